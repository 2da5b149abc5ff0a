#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <array>
#include <glm/vec3.hpp>

namespace mh {

/// Wears tracks into the shown terrain under the wheels of its object: the children named
/// "WheelFL", "WheelFR", "WheelRL" and "WheelRR", wherever one rolls on the ground.
class WheelTracks : public Behaviour {
    MH_COMPONENT(WheelTracks)

    /// A wheel whose centre is within this many metres of the ground touches it.
    float reach = 0.9f;
    /// How dark one pass makes the ground (0..1).
    float strength = 0.12f;

    void start() override;
    void update() override;

private:
    std::array<Ref<GameObject>, 4> wheels_;
    std::array<glm::vec3, 4> last_{};
};

} // namespace mh
