#pragma once

#include "platform/render/GlResources.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace mh {

/// The sun's depth picture of what casts shadows near the camera. Each frame it is fitted
/// around the first stretch of the view, snapped to whole texels so the edges of shadows hold
/// still while the camera moves.
class ShadowMap {
public:
    /// Metres along the view that shadows reach, fading out toward the end: beyond, a tree is a
    /// few pixels tall and its shadow would not show.
    static constexpr float kReach = 75.0f;

    /// Binds the map's framebuffer at `size` texels a side (re-made when the size changes),
    /// clears it and returns the world-to-light clip matrix casters draw with.
    glm::mat4 begin(const glm::mat4& view, const glm::mat4& projection, const glm::vec3& toSun,
                    int size);
    /// Back to the window's framebuffer and viewport.
    void end(int windowWidth, int windowHeight);

    GLuint texture() const { return depth_.get(); }

private:
    void makeTarget(int size);

    gl::Texture depth_;
    gl::Framebuffer framebuffer_;
    int size_ = 0;
};

} // namespace mh
