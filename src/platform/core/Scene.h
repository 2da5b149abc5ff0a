#pragma once

#include "platform/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace mh {

/// The objects of one loaded scene. A builder fills it; the engine then wakes it.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    /// Creates a root object. In a live scene it is woken when it gets components (see Engine).
    GameObject& createObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    /// True once the engine has woken the scene: objects added from then on wake at once.
    bool live() const { return live_; }

    /// The first object of that name, shown or not (depth first, in scene order).
    GameObject* findByName(std::string_view name) const;

private:
    friend class Engine;
    friend class GameObject;
    void adoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> releaseRoot(GameObject& object);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool live_ = false;
};

} // namespace mh
