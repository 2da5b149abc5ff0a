#pragma once

#include "platform/render/FontAtlas.h"
#include "platform/render/GlResources.h"
#include "platform/render/InstancedMeshRenderer.h"
#include "platform/render/MinimapRenderer.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TerrainTextures.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/render/UiBatcher.h"
#include "platform/render/WorldRenderer.h"

#include <filesystem>
#include <future>
#include <glm/vec2.hpp>
#include <memory>

namespace mh {

class Engine;
class Font;
class FramePresenter;
struct CanvasFit;
struct UiDrawItem;

struct RendererConfig {
    std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// The title face; texts set in it fall back to the reading face when it cannot be read.
    std::filesystem::path displayFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    /// Where data/sprites/ is looked for; empty: no sprites, plain colours only.
    std::filesystem::path dataDirectory;
    /// Bake the font atlas on a thread of its own and draw texts once it is done, so the first
    /// frame need not wait for it; otherwise create() waits (pictures that must match exactly).
    bool fontsInBackground = false;
    /// Build only what a 2D frame needs (the UI); the 3D view's shaders and the ground's
    /// pictures follow through prepareNext() between frames, the pictures painted on a thread,
    /// or all at once when a frame first shows a camera. Otherwise create() builds everything.
    /// The sprites are then read ahead on a thread too, rather than when first drawn.
    bool worldInBackground = false;
};

/// Draws a frame into the current GL context: the 3D view from the first shown camera, then
/// every shown canvas in sorting order, then the immediate-mode labels.
class Renderer {
public:
    /// The renderer, or nullptr with the reason logged when its shaders cannot be built. A font
    /// that cannot be read is logged and leaves texts undrawn.
    static std::unique_ptr<Renderer> create(const RendererConfig& config);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the engine's scene; the UI comes from the current engine's canvases. The
    /// presenter's held frame, if any, is shown once the off-screen work is sent and before the
    /// window's picture is drawn over.
    void render(const Engine& engine, glm::ivec2 drawableSize, FramePresenter* presenter = nullptr);
    /// The back buffer as drawn so far, rows from the top, fully opaque.
    static RgbaImage capture(glm::ivec2 drawableSize);
    /// What the last frame's file meshes cost.
    const MeshDrawStats& meshStats() const;
    /// Builds the next piece of the 3D view still missing, or takes the sprites read ahead;
    /// false once nothing is left to build.
    /// Meant for the frames of a splash, after the swap, so each stays on screen meanwhile.
    bool prepareNext();

private:
    Renderer(UiBatcher ui, std::filesystem::path dataDirectory);
    /// Builds everything prepareNext() has not yet; false when a shader cannot be built.
    bool prepareAll();
    void loadFonts(const std::filesystem::path& body, const std::filesystem::path& display,
                   bool fontsInBackground);
    /// Takes the baked atlas over and uploads it.
    void takeAtlas();
    /// Lays the frame's canvases, labels and minimap out into the UI batcher, drawn later.
    void collectUi(const Engine& engine, glm::ivec2 size);
    void addItem(const UiDrawItem& item, const CanvasFit& fit, int windowHeight);

    // The 3D view's parts, built after the UI; a part whose shader fails stays empty (logged).
    std::optional<SceneRenderer> scene_;
    std::optional<InstancedMeshRenderer> meshes_;
    std::optional<WorldRenderer> world_;
    std::future<TerrainTextures> pictures_;
    /// Each part is tried once, so a failing shader is reported once.
    int partsTried_ = 0;
    MinimapRenderer minimap_;
    UiBatcher ui_;
    SpriteCache sprites_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<Font> displayFont_;
    FontAtlas atlas_;
    std::unique_ptr<AtlasFace> face_;
    /// Points at face_ when the title face is missing.
    std::unique_ptr<AtlasFace> displayFace_;
    gl::Texture atlasTexture_;
    TextLayoutCache texts_;
    /// Last, so it is waited for before the fonts it reads go.
    std::future<FontAtlas> atlasBaking_;
};

} // namespace mh
