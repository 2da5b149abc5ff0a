#pragma once

#include "platform/core/Component.h"
#include "platform/core/HandlerTable.h"
#include "platform/core/Task.h"

#include <string>

namespace mh {

/// A component with hooks the engine calls. Hooks run only while the behaviour is enabled and
/// its object is shown, except that delayed calls still run while the object is hidden.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    Behaviour* asBehaviour() final { return this; }

    /// The handlers of this class by name (buttons, delayed calls, the script runner).
    virtual const HandlerTable& handlers() const;

    // Hooks, in the order the engine calls them over an object's life.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onGUI() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}

    /// Calls the handler `name` after `delay` seconds of game time.
    void invoke(const std::string& name, float delay);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    /// Runs a timed step until its first wait; it goes on after each Update while this
    /// behaviour's object is shown, and ends with the object.
    void startCoroutine(Task task);
    void stopAllCoroutines();

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableDelivered_ = false;
};

} // namespace mh
