#include "platform/render/ShadowMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace mh {

void ShadowMap::makeTarget(int size) {
    size_ = size;
    depth_ = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, depth_.get());
    // 16 bits still resolve millimetres over the sun's depth range, at half the memory of 24.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    // Compared in the sampler, with the four nearest texels blended by the hardware.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!framebuffer_) framebuffer_ = gl::makeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.get(), 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

glm::mat4 ShadowMap::begin(const glm::mat4& view, const glm::mat4& projection,
                           const glm::vec3& toSun, int size) {
    if (size != size_) makeTarget(size);
    // The first stretch of the view: its corners, from the near plane to kReach metres out.
    const glm::vec4 reach = projection * glm::vec4(0, 0, kReach, 1);
    const float farNdc = std::min(reach.z / reach.w, 1.0f);
    const glm::mat4 toWorld = glm::inverse(projection * view);
    std::array<glm::vec3, 8> corners;
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 8; ++i) {
        glm::vec4 p = toWorld * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? farNdc : -1, 1);
        corners[std::size_t(i)] = glm::vec3(p) / p.w;
        centre += corners[std::size_t(i)] / 8.0f;
    }
    float radius = 1.0f;
    for (const glm::vec3& c : corners)
        radius = std::max(radius, glm::length(c - centre));
    radius = std::ceil(radius);
    // Snap the centre to whole texels across the sun's view.
    const glm::vec3 up = std::abs(toSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 light = glm::lookAt(glm::vec3(0), -toSun, up);
    const float texel = 2.0f * radius / float(size);
    glm::vec3 inLight = glm::vec3(light * glm::vec4(centre, 1));
    inLight.x = std::floor(inLight.x / texel) * texel;
    inLight.y = std::floor(inLight.y / texel) * texel;
    centre = glm::vec3(glm::inverse(light) * glm::vec4(inLight, 1));
    // Reach back toward the sun far enough for tall casters outside the view.
    const float back = radius + 120.0f;
    light = glm::lookAt(centre + toSun * back, centre, up);
    const glm::mat4 lightProjection =
        glm::ortho(-radius, radius, -radius, radius, 0.5f, back + radius);
    const glm::mat4 viewProjection = lightProjection * light;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    return viewProjection;
}

void ShadowMap::end(int windowWidth, int windowHeight) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
}

} // namespace mh
