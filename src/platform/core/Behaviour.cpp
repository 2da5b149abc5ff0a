/*
 * Forwards a behaviour's delayed calls, timed steps and enabled changes to the current engine,
 * which keeps the queues and decides which hooks follow.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace mh {

// Only the enabled setting is copied; the awoken, started and onEnable flags begin false, so a
// clone gets its own awake and start.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // With no engine, only the setting changes and no hook runs.
    if (auto* engine = Engine::tryCurrent()) engine->behaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return onEnableDelivered_;
}

const HandlerTable& Behaviour::handlers() const {
    static const HandlerTable none;
    return none;
}

void Behaviour::invoke(const std::string& name, float delay) {
    Engine::current().invoke(*this, name, delay);
}

void Behaviour::cancelInvoke(const std::string& name) {
    Engine::current().cancelInvoke(*this, &name);
}

void Behaviour::cancelInvoke() {
    Engine::current().cancelInvoke(*this, nullptr);
}

bool Behaviour::isInvoking(const std::string& name) const {
    return Engine::current().isInvoking(*this, name);
}

void Behaviour::startCoroutine(Task task) {
    Engine::current().startCoroutine(*this, std::move(task));
}

void Behaviour::stopAllCoroutines() {
    Engine::current().stopCoroutines(*this);
}

} // namespace mh
