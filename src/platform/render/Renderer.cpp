/*
 * Draws whole frames into the current GL context and builds what they need piece by piece.
 * create() makes the UI batcher at once and starts threads for the font atlas and the ground's
 * pictures; prepareNext() builds the 3D parts in a fixed order, between frames or in one go
 * through prepareAll(). render() takes over a finished atlas, gathers the view, queues the UI
 * through collectUi() and addItem(), draws the 3D parts and flushes the queued UI over them. Both
 * threads hand their results back through futures, which the calling thread collects before any
 * upload.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameProfiler.h"
#include "platform/core/Log.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/Font.h"
#include "platform/render/FramePresenter.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Gui.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace mh {
namespace {

/// The scissor box of a clip rect, or nothing when the clip covers everything.
std::optional<UiBatcher::Scissor> scissorFor(const UiRect& clip, const CanvasFit& fit,
                                             int windowHeight) {
    constexpr float kUnclipped = 1e8f;
    // All four edges must be far out: a clip open on one side only still gets a box, with that
    // edge clamped below.
    if (clip.min.x < -kUnclipped && clip.min.y < -kUnclipped && clip.max.x > kUnclipped &&
        clip.max.y > kUnclipped)
        return std::nullopt;
    glm::vec2 topLeft = fit.toWindow({clip.min.x, clip.max.y});
    glm::vec2 bottomRight = fit.toWindow({clip.max.x, clip.min.y});
    // Whole pixels, clamped so a far-off edge cannot overflow an int.
    auto px = [](float v) { return static_cast<int>(std::clamp(std::round(v), -1e6f, 1e6f)); };
    int x0 = px(topLeft.x), x1 = px(bottomRight.x);
    // GL counts scissor rows from the bottom, the window from the top: in a window 600 high, a
    // clip from 100 to 250 gives y0 = 350, y1 = 500 and a height of 150.
    int y0 = windowHeight - px(bottomRight.y), y1 = windowHeight - px(topLeft.y);
    // An inverted clip becomes an empty box, since glScissor rejects negative sizes.
    return UiBatcher::Scissor{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

} // namespace

std::unique_ptr<Renderer> Renderer::create(const RendererConfig& config) {
    auto ui = UiBatcher::create();
    if (!ui) return nullptr; // the shader errors are logged
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Renderer> renderer(new Renderer(std::move(*ui), config.dataDirectory));
    renderer->loadFonts(config.font, config.displayFont, config.fontsInBackground);
    // Painting the ground's pictures is plain arithmetic; a thread does it while shaders build.
    renderer->pictures_ =
        std::async(std::launch::async, [] { return TerrainTextures::generate(); });
    // Built here, a failing 3D shader fails create(); left for later, it only leaves the 3D view
    // undrawn.
    if (config.worldInBackground)
        renderer->sprites_.readAhead();
    else if (!renderer->prepareAll())
        return nullptr;
    return renderer;
}

Renderer::Renderer(UiBatcher ui, std::filesystem::path dataDirectory)
    : ui_(std::move(ui)), sprites_(std::move(dataDirectory)) {}

Renderer::~Renderer() = default;

const MeshDrawStats& Renderer::meshStats() const {
    static const MeshDrawStats none{};
    return meshes_ ? meshes_->stats() : none;
}

bool Renderer::prepareNext() {
    // The counter lets each case run once, which case 2 relies on: get() may be called on the
    // pictures' future a single time, and waits if they are still being painted.
    switch (partsTried_) {
    case 0:
        scene_ = SceneRenderer::create();
        break;
    case 1:
        meshes_ = InstancedMeshRenderer::create();
        break;
    case 2:
        world_ = WorldRenderer::create(pictures_.get());
        break;
    case 3:
        sprites_.takeReadAhead();
        // Every program is built: the compiler's tables of built-in functions can go (about
        // 7 MB under the software driver).
        if (epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility"))
            glReleaseShaderCompiler();
        break;
    default:
        return false;
    }
    // Counted whether or not the part was built, so a failure does not stop the parts after it:
    // four calls return true, the fifth false.
    ++partsTried_;
    return true;
}

bool Renderer::prepareAll() {
    while (prepareNext()) {
    }
    // Once everything has been tried, later calls come straight here, so asking again each frame
    // is cheap.
    return scene_ && meshes_ && world_;
}

void Renderer::loadFonts(const std::filesystem::path& body, const std::filesystem::path& display,
                         bool fontsInBackground) {
    font_ = Font::load(body);
    if (!font_) {
        Log::warning("The font " + body.string() + " cannot be read; texts are not drawn.");
        return;
    }
    displayFont_ = Font::load(display);
    if (!displayFont_)
        Log::warning("The font " + display.string() +
                     " cannot be read; titles are set in the reading face.");
    // The order gives the face numbers: 0 for the reading face and 1 for the title face, as passed
    // to AtlasFace below.
    std::vector<const Font*> faces{font_.get()};
    if (displayFont_) faces.push_back(displayFont_.get());
    // Made while atlas_ is still empty; takeAtlas() later assigns the baked atlas into that same
    // object.
    face_ = std::make_unique<AtlasFace>(*font_, atlas_, 0);
    displayFace_ = displayFont_ ? std::make_unique<AtlasFace>(*displayFont_, atlas_, 1)
                                : std::make_unique<AtlasFace>(*font_, atlas_, 0);
    // Baking the distance fields takes most of a second: the first frames go on without texts.
    atlasBaking_ = std::async(std::launch::async, [faces] { return FontAtlas::bake(faces); });
    // Waits for the bake to finish, so the very first frame has its texts.
    if (!fontsInBackground) takeAtlas();
}

void Renderer::takeAtlas() {
    // get() leaves the future invalid, which keeps render() from taking the atlas a second time.
    atlas_ = atlasBaking_.get();
    atlasTexture_ = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, atlasTexture_.get());
    // Rows are packed at one byte a texel; under GL's default alignment of 4, a row 1022 wide
    // would be read as 1024 and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.width(), atlas_.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, atlas_.pixels().data());
    // The upload has copied the pixels, and the bake that read the fonts is over.
    atlas_.releasePixels();
    font_->releaseReadPages();
    if (displayFont_) displayFont_->releaseReadPages();
    // Only level 0 exists, and GL's default minifying filter wants mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Renderer::render(const Engine& engine, glm::ivec2 size, FramePresenter* presenter) {
    // Also keeps the aspect ratio below from dividing by zero.
    if (size.x <= 0 || size.y <= 0) return;
    // valid() has to come first, as waiting on a future already taken is undefined; the zero wait
    // only polls.
    if (atlasBaking_.valid() &&
        atlasBaking_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        takeAtlas();
    auto view = SceneView::gather(engine, static_cast<float>(size.x) / static_cast<float>(size.y));
    // A camera shown before the 3D parts are built waits for them once.
    if (view && !prepareAll()) view = nullptr;
    if (view) world_->prepare(*view, *scene_, *meshes_, size);
    // The UI is laid out while the sun's map is rasterised.
    collectUi(engine, size);
    if (presenter) presenter->showHeld();
    glViewport(0, 0, size.x, size.y);
    Color clear = view ? view->background : colors::black;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // glClear obeys the depth mask: with writes off, last frame's depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (view) {
        // The ground first (see WorldRenderer::drawGround), then the props it does not hide;
        // the solids last, whose see-through ones blend over all.
        world_->drawGround(*view);
        meshes_->draw(*view);
        // The rasteriser takes the props while the solids, sky, water and UI are sent.
        glFlush();
        scene_->draw(*view, meshes_->programs());
        world_->drawAfter(*view);
    }

    FrameProfiler::Scope ui(FrameProfiler::Section::Ui);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // For colours already multiplied by their alpha: half-clear white arrives as 0.5 in all four
    // channels and adds 0.5 to half of what is behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ui_.flush(size, atlasTexture_.get());
    glDisable(GL_BLEND);
    texts_.endFrame();
}

void Renderer::collectUi(const Engine& engine, glm::ivec2 size) {
    FrameProfiler::Scope ui(FrameProfiler::Section::Ui);
    const glm::vec2 window(size);
    const CanvasFit canvas = CanvasFit::fit(window);
    minimap_.draw(engine, canvas, ui_);
    for (const auto& item : buildUiDrawList())
        addItem(item, canvas, size.y);
    const CanvasFit pixels = CanvasFit::pixels(window.y);
    for (const auto& item : buildLabelDrawList(Gui::labels(), window.y))
        addItem(item, pixels, size.y);
}

void Renderer::addItem(const UiDrawItem& item, const CanvasFit& fit, int windowHeight) {
    // Set for each item, even to nothing, so the clip of the item before does not carry over.
    ui_.clip(scissorFor(item.clip, fit, windowHeight));
    switch (item.kind) {
    case UiDrawItem::Kind::Quad: {
        // Canvas y grows upwards and window y downwards, so the top left corner pairs min.x with
        // max.y.
        glm::vec2 topLeft = fit.toWindow({item.rect.min.x, item.rect.max.y});
        glm::vec2 bottomRight = fit.toWindow({item.rect.max.x, item.rect.min.y});
        GLuint texture = item.sprite.empty() ? 0 : sprites_.texture(item.sprite);
        // An item without a sprite, or whose sprite yields no texture, is drawn as a plain
        // coloured rectangle.
        if (texture)
            ui_.sprite(topLeft, bottomRight, item.uvMin, item.uvMax, item.color, texture);
        else
            ui_.rect(topLeft, bottomRight, item.color);
        return;
    }
    case UiDrawItem::Kind::Fan: {
        GLuint texture = item.sprite.empty() ? 0 : sprites_.texture(item.sprite);
        static std::vector<glm::vec2> points, uvs; // last fan's room, reused
        points.clear();
        uvs.clear();
        // A flat rect would otherwise divide by zero in the uvs.
        const glm::vec2 size = glm::max(item.rect.size(), glm::vec2(1e-6f));
        for (glm::vec2 p : item.fan) {
            points.push_back(fit.toWindow(p));
            // v runs down from the top edge: in a rect from (0, 0) to (200, 100), the point (50,
            // 75) gets uv (0.25, 0.25).
            uvs.push_back({(p.x - item.rect.min.x) / size.x, (item.rect.max.y - p.y) / size.y});
        }
        ui_.fan(points, uvs, item.color, texture);
        return;
    }
    case UiDrawItem::Kind::Text:
        break;
    }
    if (!face_ || !atlasTexture_) return; // no font, or its atlas still baking
    // loadFonts() sets both faces together, so the check of face_ above covers displayFace_ too.
    const AtlasFace& face = item.typeface == Typeface::Display ? *displayFace_ : *face_;
    const TextLayout& layout = texts_.arrange(face, item.text, item.fontSize, item.rect.size(),
                                              item.alignment, item.object);
    for (const auto& laid : layout.glyphs) {
        // The layout is asked for by the rect's size, not its place, so its pens are moved to the
        // rect here.
        const TextLayout::Glyph g{laid.codepoint, laid.pen + item.rect.min};
        const AtlasGlyph* glyph = atlas_.find(face.face(), g.codepoint);
        if (!glyph || glyph->boxMax.x <= glyph->boxMin.x) continue;
        // Glyph boxes are in units of the font size: at size 20, a boxMax.y of 0.7 lies 14 above
        // the pen.
        glm::vec2 min = g.pen + glyph->boxMin * layout.fontSize;
        glm::vec2 max = g.pen + glyph->boxMax * layout.fontSize;
        ui_.glyph(fit.toWindow({min.x, max.y}), fit.toWindow({max.x, min.y}), glyph->uvMin,
                  glyph->uvMax, item.color);
    }
}

RgbaImage Renderer::capture(glm::ivec2 size) {
    RgbaImage image;
    image.width = std::max(size.x, 0);
    image.height = std::max(size.y, 0);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // Nothing to read for an empty or negative size, so GL is left alone.
    if (image.pixels.empty()) return image;
    // Call it before the buffers are swapped; afterwards the back buffer's contents are undefined.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Blending see-through solids lowers the stored alpha: 0.5 over 1 leaves 0.5 * 0.5 + 1 * 0.5 =
    // 0.75.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    image.flipRows();
    return image;
}

} // namespace mh
