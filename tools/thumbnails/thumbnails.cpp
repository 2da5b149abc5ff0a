// Draws the shop's truck pictures from the trucks themselves: each truck of trucks.json is built
// as the game builds it (body in its paint, trim, tyres at the wheel mounts), lit by the world's
// sun and sky, and drawn from the front right on a transparent background.
//
//   mudhaul-thumbnails DATA_DIR OUT_DIR     (writes OUT_DIR/truck_<n>.png, one per truck)
//
// Needs a display for its GL context; under a build server run it in xvfb-run.

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/GlResources.h"
#include "platform/render/InstancedMeshRenderer.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/SceneView.h"
#include "platform/render/Window.h"
#include "platform/vehicle/TruckCatalog.h"
#include "scenes/SceneMeshes.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace mh;

namespace {

constexpr int kWidth = 512, kHeight = 320; // a 1.6:1 card, sharp at the shop's size in 1080p
constexpr int kSupersample = 3;            // drawn this much larger and averaged down: smooth edges

/// Every file mesh under `go` with its frame in the truck's.
void collectMeshes(const GameObject& go, std::vector<MeshInstance>& out) {
    if (const auto* r = go.getComponent<MeshRenderer>())
        if (r->meshId() != MeshLibrary::kMissing)
            out.push_back({r->meshId(), go.transform().localToWorld(), r->tint});
    for (const auto& child : go.children())
        collectMeshes(*child, out);
}

/// The corners of the box around every copy, in the truck's frame.
std::vector<glm::vec3> boundsCorners(const std::vector<MeshInstance>& copies) {
    std::vector<glm::vec3> corners;
    for (const MeshInstance& copy : copies) {
        const MeshData* mesh = MeshLibrary::shared().mesh(copy.mesh);
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 local{i & 1 ? mesh->boundsMax.x : mesh->boundsMin.x,
                                  i & 2 ? mesh->boundsMax.y : mesh->boundsMin.y,
                                  i & 4 ? mesh->boundsMax.z : mesh->boundsMin.z};
            corners.push_back(glm::vec3(copy.model * glm::vec4(local, 1.0f)));
        }
    }
    return corners;
}

/// A view from the front right and a little above, framed so the truck fills the picture.
SceneView frame(std::vector<MeshInstance> copies) {
    SceneView view;
    const std::vector<glm::vec3> corners = boundsCorners(copies);
    glm::vec3 lo{1e9f}, hi{-1e9f};
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const float reach = glm::length(hi - lo) + 1.0f;
    // The truck faces +z: seen from here its nose points to the right of the picture.
    view.eye = centre + glm::normalize(glm::vec3(1.25f, 0.45f, 0.8f)) * reach * 2.0f;
    view.view = glm::lookAtLH(view.eye, centre, glm::vec3(0.0f, 1.0f, 0.0f));
    glm::vec2 min{1e9f}, max{-1e9f};
    for (const glm::vec3& c : corners) {
        const glm::vec3 v = glm::vec3(view.view * glm::vec4(c, 1.0f));
        min = glm::min(min, glm::vec2(v));
        max = glm::max(max, glm::vec2(v));
    }
    // A small margin, and the short side widened to the picture's shape, centred.
    glm::vec2 half = (max - min) * 0.5f * 1.04f;
    const glm::vec2 mid = (max + min) * 0.5f;
    const float aspect = float(kWidth) / float(kHeight);
    half = {std::max(half.x, half.y * aspect), std::max(half.y, half.x / aspect)};
    view.projection = glm::orthoLH_NO(mid.x - half.x, mid.x + half.x, mid.y - half.y,
                                      mid.y + half.y, 0.1f, reach * 4.0f);
    view.farClip = reach * 4.0f;
    view.instances = std::move(copies);
    // The world's sun and sky, with the sun turned to stand behind the camera's left shoulder,
    // as for a photograph: in the world it lights the truck's far side from here.
    view.lighting.toSun = glm::normalize(glm::vec3(0.5f, 0.8f, 0.35f));
    return view;
}

/// A picture drawn large, in premultiplied colour, rows bottom first as GL reads them.
struct Big {
    static constexpr int kW = kWidth * kSupersample, kH = kHeight * kSupersample;
    std::vector<glm::vec4> pixels;
};

Big premultiplied(const std::vector<unsigned char>& rgba) {
    Big big;
    big.pixels.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < big.pixels.size(); ++i) {
        const float a = rgba[i * 4 + 3] / 255.0f;
        big.pixels[i] = {rgba[i * 4] / 255.0f * a, rgba[i * 4 + 1] / 255.0f * a,
                         rgba[i * 4 + 2] / 255.0f * a, a};
    }
    return big;
}

/// One box blur pass along rows (step 1) or columns (step kW) of the alpha.
void boxBlur(std::vector<float>& a, int radius, bool rows) {
    const int lines = rows ? Big::kH : Big::kW, length = rows ? Big::kW : Big::kH;
    const std::size_t step = rows ? 1 : Big::kW;
    std::vector<float> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        const std::size_t first = rows ? std::size_t(l) * Big::kW : std::size_t(l);
        for (int i = 0; i < length; ++i)
            line[std::size_t(i)] = a[first + std::size_t(i) * step];
        float sum = 0.0f;
        for (int i = -radius; i < length; ++i) {
            if (i + radius < length) sum += line[std::size_t(i + radius)];
            if (i >= 0) a[first + std::size_t(i) * step] = sum / float(2 * radius + 1);
            if (i - radius >= 0) sum -= line[std::size_t(i - radius)];
        }
    }
}

/// The truck over a soft shadow: the blurred footprint of its flattened copy.
Big overShadow(Big truck, const Big& footprint) {
    std::vector<float> shade(footprint.pixels.size());
    for (std::size_t i = 0; i < shade.size(); ++i)
        shade[i] = footprint.pixels[i].a;
    for (int pass = 0; pass < 2; ++pass) // twice a box is near enough a bell
        for (bool rows : {true, false})
            boxBlur(shade, 6 * kSupersample, rows);
    for (std::size_t i = 0; i < shade.size(); ++i) {
        glm::vec4& p = truck.pixels[i];
        p.a += (1.0f - p.a) * 0.45f * shade[i]; // black: only the coverage grows
    }
    return truck;
}

/// The picture averaged down to the output size, with straight (not premultiplied) alpha as
/// PNGs keep it, rows from the top.
RgbaImage downsample(const Big& big) {
    RgbaImage image;
    image.width = kWidth;
    image.height = kHeight;
    image.pixels.resize(std::size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            glm::vec4 sum{0.0f};
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx)
                    sum += big.pixels[std::size_t(y * kSupersample + sy) * Big::kW +
                                      std::size_t(x * kSupersample + sx)];
            sum /= float(kSupersample * kSupersample);
            unsigned char* out = &image.pixels[(std::size_t(y) * kWidth + x) * 4];
            auto byte = [](float v) {
                return static_cast<unsigned char>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
            };
            for (int k = 0; k < 3; ++k)
                out[k] = sum.a > 0.0f ? byte(sum[k] / sum.a) : 0;
            out[3] = byte(sum.a);
        }
    image.flipRows();
    return image;
}

/// Draws one view into an offscreen colour and depth picture cleared to transparent; nothing
/// when the driver cannot make one.
std::vector<unsigned char> draw(InstancedMeshRenderer& meshes, const SceneView& view) {
    const int w = Big::kW, h = Big::kH;
    auto attach = [&](GLint format, GLenum layout, GLenum type, GLenum attachment) {
        gl::Texture texture = gl::makeTexture();
        glBindTexture(GL_TEXTURE_2D, texture.get());
        glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, layout, type, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.get(), 0);
        return texture;
    };
    const gl::Framebuffer framebuffer = gl::makeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
    const gl::Texture colour = attach(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_COLOR_ATTACHMENT0);
    const gl::Texture depth =
        attach(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_DEPTH_ATTACHMENT);
    glBindTexture(GL_TEXTURE_2D, 0);
    std::vector<unsigned char> pixels;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glViewport(0, 0, w, h);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        meshes.draw(view);
        pixels.resize(std::size_t(w) * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

/// The truck as the game builds it, in the catalog's paint.
std::vector<MeshInstance> truckCopies(int index, const TruckSettings& settings) {
    Scene scene("Thumbnail");
    GameObject& truck = scene.createObject("Truck");
    const glm::vec4 p = settings.paint;
    truckModel(truck, index, {p.r, p.g, p.b, p.a}, settings);
    std::vector<MeshInstance> copies;
    collectMeshes(truck, copies);
    return copies;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path data = argv[1], out = argv[2];
    int errors = 0;
    Connection counting = Log::addSink([&](const LogLine& line) {
        if (line.level == LogLevel::Error) ++errors;
    });

    const fs::path trucksFile = data / "trucks.json";
    if (!fs::is_regular_file(trucksFile)) {
        std::fprintf(stderr, "%s is not a file; there are no trucks to draw.\n",
                     trucksFile.c_str());
        return 1;
    }
    const TruckCatalog catalog = TruckCatalog::read(trucksFile.string());
    if (errors > 0) {
        std::fprintf(stderr, "%s has errors (above); no pictures written.\n", trucksFile.c_str());
        return 1;
    }
    MeshLibrary::shared().setDirectory(data / "meshes");

    std::string whyNot;
    auto window = Window::open("Mudhaul thumbnails", {64, 64}, whyNot, true);
    if (!window) {
        std::fprintf(stderr, "%s.\n", whyNot.c_str());
        return 1;
    }
    SDL_HideWindow(window->handle());
    auto meshes = InstancedMeshRenderer::create();
    if (!meshes) {
        std::fprintf(stderr, "The mesh shader cannot be built; no pictures written.\n");
        return 1;
    }
    std::error_code ec;
    fs::create_directories(out, ec);

    for (int i = 0; i < catalog.count(); ++i) {
        std::vector<MeshInstance> copies = truckCopies(i, catalog.trucks[std::size_t(i)]);
        const fs::path file = out / ("truck_" + std::to_string(i) + ".png");
        if (copies.empty() || errors > 0) {
            std::fprintf(stderr,
                         "Truck %d has meshes that cannot be read (above); %s not written.\n", i,
                         file.c_str());
            return 1;
        }
        const SceneView view = frame(std::move(copies));
        // Pressed flat onto the ground under the truck, for its shadow.
        SceneView flattened = view;
        const glm::mat4 press =
            glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 0.01f, 0.0f}), {1.0f, 1e-3f, 1.0f});
        for (MeshInstance& copy : flattened.instances)
            copy.model = press * copy.model;
        const std::vector<unsigned char> truck = draw(*meshes, view);
        const std::vector<unsigned char> footprint = draw(*meshes, flattened);
        if (truck.empty() || footprint.empty()) {
            std::fprintf(stderr, "The offscreen picture cannot be made; %s not written.\n",
                         file.c_str());
            return 1;
        }
        if (!downsample(overShadow(premultiplied(truck), premultiplied(footprint)))
                 .writePng(file)) {
            std::fprintf(stderr, "%s cannot be written.\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
