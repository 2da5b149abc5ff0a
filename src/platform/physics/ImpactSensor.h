#pragma once

#include "platform/core/Behaviour.h"

#include <array>
#include <glm/vec3.hpp>

namespace mh {

/// A knock the body took, told apart from driving by how fast its velocity changed.
struct Impact {
    enum class Kind {
        Bump,    // a rut or a kerb: felt, not a crash
        Landing, // came down hard: the change points mostly up
        Crash,   // ran into something
    };
    Kind kind = Kind::Bump;
    /// Velocity change beyond what gravity and driving account for, m/s.
    float speedChange = 0.0f;
    glm::vec3 position{0.0f};
};

/// Watches the RigidBody on its object at every physics step and reports impacts. It compares
/// the velocity with the one a tenth of a second before, so a landing that the springs spread
/// over several steps still counts once; engines and brakes change it by far less. Sound and
/// camera shake read the count of impacts each frame; the body is never touched.
class ImpactSensor : public Behaviour {
    MH_COMPONENT(ImpactSensor)

    /// Changes in m/s beyond gravity and driving from which an impact counts, and is a crash.
    float bumpThreshold = 1.0f;
    float crashThreshold = 4.0f;
    /// After an impact the next one waits this long (one crash is one report, not five).
    float quietTime = 0.25f;

    /// Impacts so far, and the latest (a reader compares the count with the one it last saw).
    int impacts() const { return impacts_; }
    const Impact& lastImpact() const { return last_; }

    void onEnable() override { samples_ = 0; }
    void fixedUpdate() override;

private:
    static constexpr int kWindow = 6;
    std::array<glm::vec3, kWindow> history_{};
    int next_ = 0;
    int samples_ = 0;
    glm::vec3 lastPosition_{0.0f};
    float quietLeft_ = 0.0f;
    int impacts_ = 0;
    Impact last_;
};

} // namespace mh
