/*
 * Turns a Plan into the files of one map. writeMap has build sample the ground on a regular grid,
 * height and material weights together, then packs the heights into 16 bits, assembles the JSON
 * and saves both images through writePng. In build a sample passes through a fixed chain: noise,
 * the plan's shape hook, ruts, mud pits, ponds, rim, then materials and the paint hook. The order
 * matters, because later steps work on the height the earlier ones left. A plan overrides the
 * defaults through those hooks and through its extra keys, merged last.
 */
#include "MapWriter.h"

#include "RouteIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <png.h>

namespace mapgen {
namespace {

using nlohmann::json;

// Expects h rows packed without padding, w * channels * depth / 8 bytes each. One channel is
// written as grey, anything else as RGBA, so channels must be 1 or 4.
bool writePng(const std::filesystem::path& file, int w, int h, int channels, int depth,
              const void* rows) {
    FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so this has to be set before the calls below
    // that can fail; it frees the structs and closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), depth,
                 channels == 1 ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (depth == 16) png_set_swap(png); // our samples are little-endian in memory
    const std::size_t stride = std::size_t(w) * std::size_t(channels) * std::size_t(depth / 8);
    for (int y = 0; y < h; ++y)
        png_write_row(png, static_cast<png_const_bytep>(rows) + stride * std::size_t(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

// Samples run row by row, x fastest: sample (ix, iz) is height[iz * nx + ix], with its four
// material bytes from 4 times that index, in Paint's order.
struct Grid {
    int nx, nz;
    std::vector<float> height;
    std::vector<std::uint8_t> material;
};

Grid build(const Plan& plan) {
    Grid g;
    // One more sample than there are intervals, so both edges get one: 1560 m at 2.5 m spacing is
    // 624 intervals and 625 samples.
    g.nx = int(std::round(plan.size.x / plan.spacing)) + 1;
    g.nz = int(std::round(plan.size.y / plan.spacing)) + 1;
    g.height.resize(std::size_t(g.nx) * std::size_t(g.nz));
    g.material.resize(g.height.size() * 4);
    const float half = plan.trackWidth * 0.5f, shoulder = 22.0f;
    // From half + shoulder outward off is already 1 (6 + 22 = 28 m for the default track), so
    // greater distances need not be told apart.
    RouteIndex index(plan.routes, plan.origin, plan.size, half + shoulder);
    const float waterLevel = 0.0f;
    for (int iz = 0; iz < g.nz; ++iz)
        for (int ix = 0; ix < g.nx; ++ix) {
            glm::vec2 p = plan.origin + glm::vec2(float(ix), float(iz)) * plan.spacing;
            float d = index.distance(p, half + shoulder);
            float off = smooth01((d - half) / shoulder); // 0 on the track, 1 in the wild
            // The broad swell the tracks ride on, and hills only beside them.
            float swell = plan.rolling * (fbm(p.x, p.y, 420.0f, 2, plan.seed) * 0.5f + 0.5f);
            // The added 0.15 lets hills stand wherever the noise is above -0.15; the rest is held
            // flat at zero instead of sinking into hollows.
            float hill = std::max(0.0f, fbm(p.x, p.y, 160.0f, 4, plan.seed + 1) + 0.15f);
            float bumps = fbm(p.x, p.y, 14.0f, 2, plan.seed + 2) * 0.4f;
            float h = 2.0f + swell + off * (plan.hills * hill + bumps);
            // The hook replaces the height outright, but ruts, pits, ponds and the rim below still
            // apply to what it returns.
            if (plan.shape) h = plan.shape(p, off, h);
            // Worn ruts: the middle of the track sits a little lower than its edges.
            float rut = 1.0f - smooth01(d / half);
            // 12 cm at the centre line, 6 cm half-way out, nothing at the track's edge.
            h -= 0.12f * rut;
            float mud = 0.0f;
            for (const Spot& s : plan.mudPits) {
                // Overlapping pits add their depths, while the mud takes the strongest. The mud
                // spreads past the hole: a pit of radius 9 m is dug out to 9 m but muddy out to
                // 12.6 m.
                float k = 1.0f - smooth01(glm::length(p - s.at) / s.radius);
                h -= s.depth * k;
                mud = std::max(mud,
                               smooth01(1.6f * (1.0f - glm::length(p - s.at) / (s.radius * 1.4f))));
            }
            float wet = 0.0f;
            for (const Spot& s : plan.ponds) {
                float r = glm::length(p - s.at) / s.radius;
                // A bowl below the water, dug only where no track runs.
                float bowl = (1.0f - smooth01(r * 1.6f - 0.6f)) * (s.depth + h - waterLevel + 0.3f);
                // With off at 1 the middle lands at s.depth + 0.3 m below the water whatever the
                // ground was: a depth of 2 gives -2.3 m. The bowl fades out at the radius.
                h -= bowl * off;
                // Fully wet out to the radius, then fading to nothing at a third beyond it, which
                // makes the muddy shore.
                wet = std::max(wet, 1.0f - smooth01((r - 1.0f) * 3.0f));
            }
            // The rim: cubic, so it starts gently and ends in a wall no tyre climbs (a square
            // is never steeper than 2 h / w: a heavy truck at speed drove up that and away).
            const glm::vec2 far = plan.origin + plan.size;
            const float edge = std::min(std::min(p.x - plan.origin.x, far.x - p.x),
                                        std::min(p.y - plan.origin.y, far.y - p.y));
            const float rim = std::max(0.0f, 1.0f - edge / plan.rimWidth);
            // Peaks along it, so it stands as a range of hills, not a wall.
            const float peaks =
                0.8f + 0.8f * (fbm(p.x, p.y, 140.0f, 3, plan.seed + 4) * 0.5f + 0.5f);
            // Not scaled by off, so the rim lifts tracks too; a route keeps its ground only where
            // it stays rimWidth or more from the edges. With the defaults, 40 m in gives 90 *
            // 0.125 = 11.25 m before the peaks factor.
            h += plan.rimHeight * peaks * rim * rim * rim;
            g.height[std::size_t(iz) * std::size_t(g.nx) + std::size_t(ix)] = h;

            // Materials: a worn dirt track, grass in the wild, rock on high and steep ground,
            // mud in the pits and along the shores.
            float patch = fbm(p.x, p.y, 40.0f, 3, plan.seed + 3) * 0.5f + 0.5f;
            // The track's dirt runs out at off = 0.625; beyond that only noise patches remain, at
            // a quarter weight or less.
            float dirt = std::max(1.0f - off * 1.6f, 0.25f * smooth01((patch - 0.55f) * 5.0f));
            float grass = off * (1.0f - dirt);
            // The height test is scaled by off to keep rock off the tracks, the rim's is not. With
            // an 80 m rim, rock begins 64 m from the edge and is full from 32 m.
            float rock =
                std::max(off * smooth01((h - 2.0f - plan.rolling - plan.hills * 0.45f) / 4.0f),
                         smooth01(rim * 2.5f - 0.5f));
            float shore = wet * off;
            Paint w{dirt * (1.0f - mud), grass * (1.0f - mud) * (1.0f - rock) * (1.0f - shore),
                    std::max(mud, shore * 0.8f), rock};
            // Unlike the shape hook, this one sees the finished height, rim included. Its weights
            // need not add up to one but must not be negative, as they become unsigned bytes
            // below.
            if (plan.paint) plan.paint(p, off, h, w);
            float sum = w[0] + w[1] + w[2] + w[3];
            // A sample left without any weight becomes plain dirt, which also avoids dividing by
            // zero.
            if (sum <= 0) w[0] = sum = 1.0f;
            for (std::size_t c = 0; c < 4; ++c)
                g.material[(std::size_t(iz) * std::size_t(g.nx) + std::size_t(ix)) * 4 + c] =
                    std::uint8_t(std::lround(255.0f * w[c] / sum));
        }
    return g;
}

// The default props. The density keys name the same materials as Paint. A plan with its own
// "propSets" in extra replaces this list whole.
json propSets() {
    return json::array({{{"name", "trees"},
                         {"meshes", {"tree_pine", "tree_round"}},
                         {"density", {{"grass", 14}, {"dirt", 2}}},
                         {"minScale", 0.8},
                         {"maxScale", 1.4},
                         {"collider", "capsule"},
                         {"keepOff", 9}},
                        {{"name", "bushes"},
                         {"meshes", {"bush"}},
                         {"density", {{"grass", 30}, {"dirt", 8}, {"mud", 4}}},
                         {"collider", "none"},
                         {"keepOff", 7}},
                        {{"name", "rocks"},
                         {"meshes", {"rock"}},
                         {"density", {{"rock", 30}, {"grass", 2}}},
                         {"minScale", 0.6},
                         {"maxScale", 2.0},
                         {"collider", "hull"},
                         {"keepOff", 8}},
                        {{"name", "grass"},
                         {"meshes", {"grass_tuft"}},
                         {"density", {{"grass", 160}}},
                         {"collider", "none"},
                         {"keepOff", 5}}});
}

} // namespace

bool writeMap(const Plan& plan, const std::filesystem::path& maps) {
    Grid g = build(plan);
    // lo and hi are iterators into g.height, read again by the printf at the end, so the vector
    // must not be resized in between.
    auto [lo, hi] = std::minmax_element(g.height.begin(), g.height.end());
    // Whole metres with at least one to spare, so the scale is never zero, even on flat ground.
    // Heights from -2.3 to 94.2 give base -3 and scale 99; a reader gets metres back as base +
    // sample / 65535 * scale.
    const float base = std::floor(*lo), scale = std::ceil(*hi - base + 1.0f);
    std::vector<std::uint16_t> samples(g.height.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::uint16_t(std::lround((g.height[i] - base) / scale * 65535.0f));
    const std::filesystem::path dir = maps / plan.name;
    std::filesystem::create_directories(dir);
    json d = {{"size", {plan.size.x, plan.size.y}},
              {"origin", {plan.origin.x, plan.origin.y}},
              {"baseHeight", base},
              {"heightScale", scale},
              {"seed", plan.seed},
              {"waterLevel", 0.0}};
    d["sun"] = {{"direction", {-0.5, 0.62, -0.6}}, {"color", {1.0, 0.93, 0.8}}};
    d["sky"] = {{"zenith", {0.3, 0.5, 0.8}},
                {"horizon", {0.74, 0.8, 0.86}},
                {"ground", {0.32, 0.29, 0.24}}};
    d["fog"] = {{"distance", 650}};
    d["propSets"] = plan.props ? propSets() : json::array();
    json routes = json::array();
    for (const Route& r : plan.routes) {
        json line = json::array();
        for (glm::vec2 p : r.points)
            line.push_back({std::round(p.x * 10) / 10, std::round(p.y * 10) / 10});
        routes.push_back(line);
    }
    d["routes"] = routes;
    d["routeWidth"] = plan.trackWidth;
    // Has to come after the defaults: a key in extra replaces the whole value under the same key,
    // such as "fog" or "routes", and the others stay.
    d.update(plan.extra);
    std::ofstream(dir / "map.json") << d.dump(1) << "\n";
    // The && stops at the first failure, so material.png is not attempted if height.png fails.
    bool ok = writePng(dir / "height.png", g.nx, g.nz, 1, 16, samples.data()) &&
              writePng(dir / "material.png", g.nx, g.nz, 4, 8, g.material.data());
    std::printf("%s: %d x %d samples, %.0f to %.0f m\n", plan.name.c_str(), g.nx, g.nz, *lo, *hi);
    return ok;
}

} // namespace mapgen
