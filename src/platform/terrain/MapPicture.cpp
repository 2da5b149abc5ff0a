/*
 * Paints a top-down colour image of a terrain map, one ground sample per pixel. Each pixel's
 * centre is turned into world x, z, where the four material colours are blended by weight, shaded
 * by the local slope and then tinted by water depth. Everything comes from the map's own queries,
 * so the map is only read.
 */
#include "platform/terrain/MapPicture.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace mh {

MapPicture MapPicture::draw(const TerrainMap& map, int longSide) {
    const glm::vec2 size = map.settings().size, origin = map.settings().origin;
    MapPicture p;
    // Pixels per metre, set by the longer side: 6000 by 3000 m at 512 gives 512 by 256. Neither
    // side drops below 2 pixels.
    const float along = float(std::max(longSide, 2)) / std::max(size.x, size.y);
    p.width = std::max(2, int(std::lround(size.x * along)));
    p.height = std::max(2, int(std::lround(size.y * along)));
    p.rgba.resize(std::size_t(p.width) * std::size_t(p.height) * 4);
    const glm::vec3 material[4] = {
        {0.58f, 0.45f, 0.3f}, {0.38f, 0.56f, 0.25f}, {0.33f, 0.24f, 0.16f}, {0.6f, 0.59f, 0.56f}};
    const glm::vec3 water{0.2f, 0.42f, 0.62f};
    // Lit from the north-west, as maps are, so hills read at a glance.
    const glm::vec3 light = glm::normalize(glm::vec3(-1.0f, 1.6f, 1.0f));
    const glm::vec2 step = size / glm::vec2(float(p.width), float(p.height));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const glm::vec2 at = origin + (glm::vec2(float(x), float(y)) + 0.5f) * step;
            const TerrainMap::Weights w = map.weights(at.x, at.y);
            glm::vec3 c(0.0f);
            for (int m = 0; m < 4; ++m)
                c += material[m] * w[std::size_t(m)];
            const float h = map.height(at.x, at.y);
            // Slope is the rise to the point one pixel further on. Past the map's edge height()
            // clamps, so this needs no border case.
            const float hx = map.height(at.x + step.x, at.y) - h;
            const float hz = map.height(at.x, at.y + step.y) - h;
            const glm::vec3 n = glm::normalize(glm::vec3(-hx / step.x, 1.0f, -hz / step.y));
            // Slopes facing away from the light keep 0.55 of their colour; level ground gets about
            // 0.96.
            c *= 0.55f + 0.55f * std::max(glm::dot(n, light), 0.0f);
            // Shallow water already hides over half the ground: 1 m gives 0.85, and the 0.95 cap
            // leaves a trace of the bed.
            if (float depth = map.waterDepth(at.x, at.y); depth > 0.0f)
                c = glm::mix(c, water, std::clamp(0.55f + depth * 0.3f, 0.0f, 0.95f));
            std::uint8_t* px =
                &p.rgba[(std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4];
            for (int k = 0; k < 3; ++k)
                px[k] = std::uint8_t(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
            px[3] = 255;
        }
    return p;
}

} // namespace mh
