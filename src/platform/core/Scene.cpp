/*
 * Owns a scene's root objects and hands them over when they are reparented: releaseRoot gives up
 * ownership, adoptRoot takes it and resets the parent and scene pointers.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace mh {

Scene::~Scene() {
    // Objects point back to their scene, so they go while its other members still exist.
    roots_.clear();
}

GameObject& Scene::createObject(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    adoptRoot(std::move(object));
    return ref;
}

void Scene::adoptRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    object->setSceneRecursive(this);
    roots_.push_back(std::move(object));
    if (auto* engine = Engine::tryCurrent()) engine->markStructureChanged();
}

std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& object) {
    auto it =
        std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
    // Null tells setParent that the object is not owned here, and the move is dropped.
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    if (auto* engine = Engine::tryCurrent()) engine->markStructureChanged();
    return out;
}

GameObject* Scene::findByName(std::string_view name) const {
    for (auto& root : roots_)
        if (auto* found = root->findInTree(name)) return found;
    return nullptr;
}

} // namespace mh
