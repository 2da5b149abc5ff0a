#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <string_view>

namespace mh {

class Behaviour;
class GameObject;
class Transform;

/// Something attached to a scene object. Copies of templates copy their components through
/// clone(), which the MH_COMPONENT macro writes.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    virtual std::string_view className() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    /// This component as a behaviour, or nullptr: the engine's walks ask it of every component,
    /// and a virtual call costs less than a cast through the type information.
    virtual Behaviour* asBehaviour() { return nullptr; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

} // namespace mh

/// Declares the class name and the copy of a component class; put it first in the class body.
#define MH_COMPONENT(Type)                                                                         \
public:                                                                                            \
    static constexpr std::string_view kClassName = #Type;                                          \
    std::string_view className() const override {                                                  \
        return kClassName;                                                                         \
    }                                                                                              \
    std::unique_ptr<::mh::Component> clone() const override {                                      \
        return std::make_unique<Type>(*this);                                                      \
    }
