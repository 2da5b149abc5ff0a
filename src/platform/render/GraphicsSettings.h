#pragma once

#include <glm/vec2.hpp>

namespace mh {

/// How much the renderer draws. The settings screen writes these and they apply at once; a
/// slow machine turns shadows and scatter down here.
struct GraphicsSettings {
    enum class Shadows { Off, Low, High };

    Shadows shadows = Shadows::High;
    float drawDistance = 1200.0f; // metres to the far clip and the end of the fog
    float scatterDensity = 1.0f;  // 0..1 of the props a map scatters
    bool vsync = true;
    bool fullscreen = false;
    glm::ivec2 resolution{1280, 720}; // window size in pixels when not full screen

    /// The settings of this run.
    static GraphicsSettings& current();
    /// Texels along one side of the sun's shadow map; 0 with shadows off.
    int shadowMapSize() const;
};

} // namespace mh
