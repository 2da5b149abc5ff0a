#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace mh {

/// Spent copies of effect templates (hidden by their ParticleDestroy), shown again by the next
/// burst of the same template instead of copying it anew, so a checkpoint's payout builds no
/// objects once each template has had its first copies.
class BurstPool {
public:
    /// A shown copy of `original` at the world pose (a spent one when there is one, else a new
    /// one); nullptr without a template.
    static GameObject* show(const Ref<GameObject>& original, const glm::vec3& position,
                            const glm::quat& rotation);
    /// Makes spent copies of `original` until `count` wait, their meshes read, so that even the
    /// level's first bursts build nothing.
    static void prepare(const Ref<GameObject>& original, int count);

private:
    struct Copy {
        Ref<GameObject> original;
        Ref<GameObject> copy;
    };
    static std::vector<Copy>& copies();
    static void forgetGone();
};

} // namespace mh
