/*
 * Keeps the scene tree consistent while objects are created, moved, shown, hidden and copied.
 * Ownership runs downwards through unique_ptrs, while parent_ and scene_ are plain back pointers
 * that must be updated with each move. Changes that may alter a lookup tell the engine, and
 * changes of effective visibility in a live scene make it wake or put to sleep the object. Without
 * a current engine the tree still works, only without these notices.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace mh {
namespace {

void notifyStructureChanged() {
    if (auto* engine = Engine::tryCurrent()) engine->markStructureChanged();
}

bool inLiveScene(const GameObject& go) {
    return go.scene() && go.scene()->live();
}

} // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, so no component outlives what it may point into.
    children_.clear();
    components_.clear();
}

void GameObject::setTag(std::string tag) {
    tag_ = std::move(tag);
    notifyStructureChanged(); // a lookup by tag may now find another object
}

// One hidden ancestor is enough to hide the object, whatever its own flag says.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* go = this; go; go = go->parent_)
        if (!go->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    // Compared before and after because the flag alone does not decide: under a hidden parent both
    // are false, and the engine is not called.
    bool was = activeInHierarchy();
    active_ = active;
    bool now = activeInHierarchy();
    if (was == now || !inLiveScene(*this)) return;
    if (auto* engine = Engine::tryCurrent()) {
        if (now)
            engine->wake(*this);
        else
            engine->sleep(*this);
    }
}

GameObject& GameObject::addChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    child->parent_ = this;
    child->scene_ = scene_;
    children_.push_back(std::move(child));
    // No wake here: the new child has no components yet, and attach wakes it when one arrives.
    notifyStructureChanged();
    return *children_.back();
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    // Moving under itself or a descendant would make a cycle, cut off from the scene and owning
    // itself.
    if (newParent == parent_ || newParent == this ||
        (newParent && newParent->isDescendantOf(*this)))
        return;
    // Read before the relinking, as the world pose depends on the old parent.
    glm::vec3 pos = transform_.position();
    glm::quat rot = transform_.rotation();
    bool was = activeInHierarchy();

    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](auto& c) { return c.get() == this; });
        if (it == siblings.end()) {
            // A parent that does not list this object: moving it would lose it for good.
            Log::error("\"" + name_ + "\" is not among the children of its parent \"" +
                       parent_->name_ + "\"; it stays where it is.");
            return;
        }
        // Ownership is taken out before the erase; erasing the full pointer would destroy this
        // object in the middle of its own method.
        self = std::move(*it);
        siblings.erase(it);
    } else if (scene_) {
        self = scene_->releaseRoot(*this);
    }
    if (!self) return; // not owned by anything: a template being built

    parent_ = newParent;
    if (newParent) {
        // The whole subtree follows, since the new parent may belong to another scene.
        setSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else if (scene_) {
        scene_->adoptRoot(std::move(self));
    }
    if (worldPositionStays)
        transform_.setPositionAndRotation(pos, rot);
    else
        transform_.changed(); // the same local pose under a new parent is a move all the same
    notifyStructureChanged();

    bool now = activeInHierarchy();
    // A move between two shown parents runs no hooks; one from a shown to a hidden parent puts the
    // object to sleep.
    if (was != now && inLiveScene(*this)) {
        if (auto* engine = Engine::tryCurrent()) {
            if (now)
                engine->wake(*this);
            else
                engine->sleep(*this);
        }
    }
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::findInTree(std::string_view name) {
    if (name_ == name) return this;
    for (auto& c : children_)
        if (auto* found = c->findInTree(name)) return found;
    return nullptr;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* go = parent_; go; go = go->parent_)
        if (go == &ancestor) return true;
    return false;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // The owner is set before the wake, so hooks run by it can already reach their object.
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    notifyStructureChanged();
    if (inLiveScene(*this) && activeInHierarchy()) {
        if (auto* engine = Engine::tryCurrent()) engine->wake(*this);
    }
    (void)c;
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->setSceneRecursive(scene);
}

std::unique_ptr<GameObject> GameObject::cloneTree() const {
    // Opened before the first copy is made, because references register themselves on
    // construction. It is applied only once the tree is complete: a component may refer to a
    // sibling that is copied after it.
    RefRemapScope scope;
    auto copy = cloneInto(scope);
    scope.apply();
    return copy;
}

std::unique_ptr<GameObject> GameObject::cloneInto(RefRemapScope& scope) const {
    auto copy = std::make_unique<GameObject>(name_);
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->active_ = active_;
    copy->transform_.localPosition_ = transform_.localPosition_;
    copy->transform_.localRotation_ = transform_.localRotation_;
    copy->transform_.localScale_ = transform_.localScale_;
    // Objects and components have separate handles, so both are mapped for references to either
    // kind.
    scope.map(handle(), copy->handle());
    for (auto& c : components_) {
        auto cc = c->clone();
        scope.map(c->handle(), cc->handle());
        if (Behaviour* b = cc->asBehaviour()) {
            // A copy must go through its own hooks, even when the source has already been awoken
            // and started.
            b->awoken_ = false;
            b->started_ = false;
            b->onEnableDelivered_ = false;
        }
        cc->owner_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (auto& child : children_) {
        auto cchild = child->cloneInto(scope);
        cchild->parent_ = copy.get();
        copy->children_.push_back(std::move(cchild));
    }
    return copy;
}

} // namespace mh
