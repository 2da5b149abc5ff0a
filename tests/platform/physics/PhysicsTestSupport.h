/*
 * Shared helpers for the physics tests: builders that put ground, boxes and trigger volumes into a
 * scene, and a behaviour that records trigger enters as text. The builders return references to
 * objects the scene holds, so a test can adjust them further while that scene is loaded.
 */
#pragma once

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace mh::test {

/// Writes every trigger enter it hears as "self<-other" into a shared list.
class EnterRecorder : public Behaviour {
    MH_COMPONENT(EnterRecorder)
    std::vector<std::string>* out = nullptr;
    void onTriggerEnter(GameObject& other) override {
        if (out) out->push_back(gameObject().name() + "<-" + other.name());
    }
};

// `top` is the height of the walking surface: the slab is 1 m thick, so its centre goes half a
// metre lower.
inline GameObject& ground(Scene& s, float top = 0.0f) {
    GameObject& g = s.createObject("Ground");
    g.transform().setPosition({0, top - 0.5f, 0});
    g.addComponent<BoxCollider>().size = {200, 1, 200};
    return g;
}

// With `body` false the box gets a collider but no RigidBody, which makes it fixed scenery such as
// a wall.
inline GameObject& box(Scene& s, std::string name, glm::vec3 position,
                       glm::vec3 size = glm::vec3(1.0f), bool body = true) {
    GameObject& b = s.createObject(std::move(name));
    b.transform().setPosition(position);
    b.addComponent<BoxCollider>().size = size;
    if (body) b.addComponent<RigidBody>();
    return b;
}

inline GameObject& triggerBox(Scene& s, std::string name, glm::vec3 position, glm::vec3 size) {
    GameObject& t = s.createObject(std::move(name));
    t.transform().setPosition(position);
    auto& c = t.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = true;
    return t;
}

} // namespace mh::test
