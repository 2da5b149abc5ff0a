#pragma once

#include "platform/render/GlResources.h"
#include "platform/render/ShaderProgram.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace mh {

/// The sun's depth picture of what casts shadows near the camera. Each frame it is fitted
/// around the first stretch of the view, snapped to whole texels so the edges of shadows hold
/// still while the camera moves.
class ShadowMap {
public:
    /// Metres along the view that shadows reach, fading out toward the end: beyond, a tree is a
    /// few pixels tall and its shadow would not show.
    static constexpr float kReach = 80.0f;

    static std::optional<ShadowMap> create();

    /// Binds the map's framebuffer at `size` texels a side (re-made when the size changes),
    /// clears it and returns the world-to-light clip matrix casters draw with.
    glm::mat4 begin(const glm::mat4& view, const glm::mat4& projection, const glm::vec3& toSun,
                    int size);
    /// Back to the window's framebuffer and viewport.
    void end(int windowWidth, int windowHeight);

    GLuint texture() const { return depth_.get(); }
    /// Between begin() and end() the map's own depth program is in use: attribute 0 the
    /// position, this uniform the model matrix of each solid.
    GLint modelUniform() const { return model_; }

private:
    explicit ShadowMap(ShaderProgram program);
    void makeTarget(int size);

    ShaderProgram program_;
    GLint model_, viewProjection_;
    gl::Texture depth_;
    gl::Framebuffer framebuffer_;
    int size_ = 0;
};

} // namespace mh
