#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace mh {

class Scene;

/// A node of the scene graph: name, tag, shown flag, transform, components and children.
/// Its parent owns it (or its scene, at the root).
class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// Shows or hides the object; hooks of the subtree follow (awake, onEnable, onDisable).
    void setActive(bool active);
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Creates a child (of the same scene) and returns it.
    GameObject& addChild(std::string name);
    /// Moves this object under `newParent` (nullptr: to the scene root), keeping its world pose
    /// when `worldPositionStays`.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    /// The direct child of that name, or nullptr.
    GameObject* findChild(std::string_view name) const;
    /// The first object of that name in this subtree (depth first, this object included).
    GameObject* findInTree(std::string_view name);
    bool isDescendantOf(const GameObject& ancestor) const;

    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// getComponent for a final class, told by its class name: cheaper than the cast for walks
    /// that ask every object each frame (the UI's layout and hit tests).
    template <class T> T* getComponentExact() const {
        static_assert(std::is_final_v<T>, "a subclass would not be found by its name");
        for (auto& c : components_)
            if (c->className() == T::kClassName) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* getComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>())
            out.push_back(t);
        for (auto& child : children_)
            child->getComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Scene* scene() const { return scene_; }
    bool markedForDestroy() const { return markedForDestroy_; }

    /// Deep copy of this object and its subtree: components are copied, and references that
    /// point inside the copied subtree are redirected to the copy. The copy has no parent and no
    /// scene yet; the engine's instantiate places and wakes it.
    std::unique_ptr<GameObject> cloneTree() const;

private:
    friend class Scene;
    friend class Engine;
    void attach(std::unique_ptr<Component> component);
    void setSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> cloneInto(class RefRemapScope& scope) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool markedForDestroy_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace mh
