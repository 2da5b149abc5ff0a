// Writes the game's maps: rolling hills from seeded noise, with the levels' routes worn into
// them as gentle tracks, mud pits on the way and ponds beside. Every map is rebuilt from its
// seed, so running this twice gives the same files.
//
//   mudhaul-mapgen DATA_DIR        (DATA_DIR holds levels/ and receives maps/NAME/)

#define STB_PERLIN_IMPLEMENTATION
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <png.h>
#include <stb_perlin.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A polyline on the ground. Throughout, the y of a vec2 holds the world's z.
struct Route {
    std::vector<glm::vec2> points;
};

struct Spot {
    glm::vec2 at;
    float radius;
    float depth; // metres below the ground around it
};

// What build() and writeMap() need for one map. The origin is the corner with the lowest x and z,
// and the size extends from there. Spacing and trackWidth must be above zero, because build()
// divides by both.
struct Plan {
    std::string name;
    glm::vec2 origin, size;
    float spacing;
    // build() also uses the next three numbers for further noise layers, so two maps with
    // neighbouring seeds would share some of them.
    int seed;
    float rolling; // metres of the broad swell the tracks follow too
    float hills;   // metres of the hills off the tracks
    float trackWidth = 12.0f;
    std::vector<Route> routes;
    std::vector<Spot> mudPits;
    std::vector<Spot> ponds;
    json extra = json::object(); // written into map.json as it is
    bool testground = false;
};

Plan makePlan(std::string name, glm::vec2 origin, glm::vec2 size, float spacing, int seed,
              float rolling, float hills) {
    Plan p;
    p.name = std::move(name);
    p.origin = origin;
    p.size = size;
    p.spacing = spacing;
    p.seed = seed;
    p.rolling = rolling;
    p.hills = hills;
    return p;
}

// Clamps t, then eases with zero slope at both ends, so blends start and stop without a crease.
// Callers may pass values outside 0 to 1: -2 gives 0, 0.25 gives about 0.16, and 7 gives 1.
float smooth01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Projects p onto the line and clamps to the segment's ends. Two equal points have no direction,
// so t stays 0 and the distance to a is returned instead of dividing by zero.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

/// A coarse grid of route segments so the distance to the nearest track is quick to find.
class RouteIndex {
public:
    // Lists each segment in the cells touched by its bounding box widened by `reach`. A point
    // within reach of a segment therefore finds it in its own cell, and distance() needs no
    // neighbouring cells.
    RouteIndex(const std::vector<Route>& routes, glm::vec2 origin, glm::vec2 size, float reach)
        : origin_(origin), cell_(reach) {
        // The extra cell covers the remainder and the far edge: 400 m in 28 m cells gives 14 + 1 =
        // 15.
        nx_ = int(size.x / cell_) + 1;
        nz_ = int(size.y / cell_) + 1;
        cells_.resize(std::size_t(nx_) * std::size_t(nz_));
        for (const Route& r : routes)
            for (std::size_t i = 0; i + 1 < r.points.size(); ++i) {
                glm::vec2 a = r.points[i], b = r.points[i + 1];
                segments_.push_back({a, b});
                glm::vec2 lo = glm::min(a, b) - reach, hi = glm::max(a, b) + reach;
                for (int z = cellZ(lo.y); z <= cellZ(hi.y); ++z)
                    for (int x = cellX(lo.x); x <= cellX(hi.x); ++x)
                        cells_[std::size_t(z) * std::size_t(nx_) + std::size_t(x)].push_back(
                            int(segments_.size() - 1));
            }
    }
    // Returns `far` when no listed segment is nearer. `far` must not exceed the constructor's
    // `reach`, or a segment between the two distances could be missing from the cell.
    float distance(glm::vec2 p, float far) const {
        float best = far;
        for (int s : cells_[std::size_t(cellZ(p.y)) * std::size_t(nx_) + std::size_t(cellX(p.x))])
            best = std::min(best, segmentDistance(p, segments_[std::size_t(s)].first,
                                                  segments_[std::size_t(s)].second));
        return best;
    }

private:
    // Clamping puts points beyond the map into the border cells, so widened boxes and samples on
    // the far edge still give a valid index.
    int cellX(float x) const { return std::clamp(int((x - origin_.x) / cell_), 0, nx_ - 1); }
    int cellZ(float z) const { return std::clamp(int((z - origin_.y) / cell_), 0, nz_ - 1); }
    glm::vec2 origin_;
    float cell_;
    int nx_, nz_;
    std::vector<std::vector<int>> cells_;
    std::vector<std::pair<glm::vec2, glm::vec2>> segments_;
};

// The seed becomes the second noise coordinate, so each seed reads another slice of the same 3D
// noise. Every octave halves the wavelength and the strength; four octaves weigh 1 + 0.5 + 0.25 +
// 0.125 = 1.875, so the result is not confined to -1 to 1.
float fbm(float x, float z, float wavelength, int octaves, int seed) {
    return stb_perlin_fbm_noise3(x / wavelength, float(seed) * 7.31f, z / wavelength, 2.0f, 0.5f,
                                 octaves);
}

// Writes tightly packed rows, first row at the top: one channel becomes grey, any other count
// RGBA. Returns false when the file cannot be opened or libpng raises an error.
bool writePng(const fs::path& file, int w, int h, int channels, int depth, const void* rows) {
    FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so this must come before the calls that write.
    // The second return frees the structs and closes the file.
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
    // Bytes in a row: 401 samples take 802 as 16-bit grey and 1604 as 8-bit RGBA.
    const std::size_t stride = std::size_t(w) * std::size_t(channels) * std::size_t(depth / 8);
    for (int y = 0; y < h; ++y)
        png_write_row(png, static_cast<png_const_bytep>(rows) + stride * std::size_t(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

// A missing or malformed file makes parse() throw, and main() does not catch it. As main() lays
// out its plans before writing the first map, the program then ends with the old maps untouched.
json readJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// Drops the height of an [x, y, z] array, since routes are laid on whatever ground build() makes.
// The array must hold at least three numbers.
glm::vec2 xz(const json& p) {
    return {p[0].get<float>(), p[2].get<float>()};
}

/// The truck's start point of career level L (1-based), as the career setup places it.
int careerStartPoint(int level) {
    // Entries index the spawnpoints of career.json; -1 means the level starts at truckStart.
    // Levels 1 to 8 give -1 and level 9 gives 0.
    static const int table[25] = {-1, -1, -1, -1, -1, -1, -1, -1, 0, -1, 1,  1, 2,
                                  3,  4,  5,  6,  7,  0,  8,  -1, 9, 10, 11, 12};
    return level >= 1 && level <= 25 ? table[level - 1] : -1;
}

// Appends the level's goals in driving order, with the finish or destination last, because
// neighbouring points are joined by straight track. Absent keys add nothing, so the caller may be
// left with the start alone.
void addGoals(Route& r, const json& level) {
    for (const char* key : {"checkpoints", "targets"})
        if (level.contains(key))
            for (const json& p : level[key])
                r.points.push_back(xz(p));
    for (const char* key : {"finish", "destination"})
        if (level.contains(key)) r.points.push_back(xz(level[key]));
}

// Adds the career levels first, then those of mainlevel.json. careerMud() picks routes by their
// index, so changing this order moves the mud pits.
void careerRoutes(Plan& plan, const fs::path& levels) {
    json career = readJson(levels / "career.json");
    glm::vec2 start = xz(career["truckStart"]["position"]);
    for (std::size_t i = 0; i < career["levels"].size(); ++i) {
        Route r;
        int s = careerStartPoint(int(i) + 1);
        r.points.push_back(s >= 0 ? xz(career["spawnpoints"][std::size_t(s)]["position"]) : start);
        addGoals(r, career["levels"][i]);
        // A start without goals forms no segment and would wear no track.
        if (r.points.size() > 1) plan.routes.push_back(r);
    }
    json main = readJson(levels / "mainlevel.json");
    for (const json& level : main["levels"]) {
        Route r;
        r.points.push_back(xz(level["start"]["position"]));
        addGoals(r, level);
        if (r.points.size() > 1) plan.routes.push_back(r);
    }
}

// Gives each track two routes that differ only in their first point, so both starting places lead
// onto the shared waypoints.
void raceRoutes(Plan& plan, const fs::path& levels) {
    json race = readJson(levels / "race.json");
    for (const json& track : race["tracks"]) {
        for (const char* who : {"player", "opponent"}) {
            Route r;
            r.points.push_back(xz(track[who]["position"]));
            for (const json& p : track["waypoints"])
                r.points.push_back(xz(p));
            plan.routes.push_back(r);
        }
        // A mud pit half-way along each track.
        const json& w = track["waypoints"];
        // The pit lies midway between the two middle waypoints: of six, those at index 2 and 3. A
        // track needs at least two waypoints for the first index to exist.
        plan.mudPits.push_back(
            {xz(w[w.size() / 2 - 1]) * 0.5f + xz(w[w.size() / 2]) * 0.5f, 9.0f, 0.35f});
    }
}

void freeRoutes(Plan& plan, const fs::path& levels) {
    json free = readJson(levels / "free.json");
    // The checkpoints in the order they stand, from the first start point, as one long loop.
    Route r;
    r.points.push_back(xz(free["spawnPoints"][0]["position"]));
    for (const json& p : free["checkpoints"])
        r.points.push_back(xz(p));
    plan.routes.push_back(r);
    for (const json& s : free["spawnPoints"]) {
        // A straight track from (0, 0) to each start point puts the starts on worn ground and
        // links them to one another.
        Route spoke;
        spoke.points = {{0, 0}, xz(s["position"])};
        plan.routes.push_back(spoke);
    }
}

/// Mud pits a third of the way along some career routes, where they slow but never trap.
void careerMud(Plan& plan) {
    for (std::size_t i = 0; i < plan.routes.size(); i += 3) {
        const Route& r = plan.routes[i];
        if (r.points.size() < 3) continue;
        // The pit sits midway between the route's second and third points, so on the track itself
        // and away from the start. Routes 0, 3, 6 and so on are considered.
        glm::vec2 a = r.points[1], b = r.points[2];
        plan.mudPits.push_back({glm::mix(a, b, 0.5f), 7.0f, 0.3f});
    }
}

/// The drivers' proving ground: a flat start, a 20 % dirt slope, a mud pit on the plateau,
/// a 90 degree bend, and a pond beside the start with a shallow edge and a deep middle.
void testgroundLayout(Plan& plan) {
    plan.routes.push_back(
        {{{0, 0}, {0, 60}, {0, 120}, {0, 160}, {0, 200}, {0, 240}, {80, 240}, {160, 240}}});
    plan.mudPits.push_back({{0, 190}, 10.0f, 0.35f});
    // Set through `extra` because this plan has no ponds in its list: writeMap() adds no water
    // level for the proving ground, whose pond comes from testgroundPond().
    plan.extra["waterLevel"] = 0.0;
    // These places must move together with testgroundHeight() and testgroundPond(). For example,
    // pondShallow is 24 m from the pond's centre, or 0.8 of its 30 m radius, which falls on the
    // shelf.
    plan.extra["landmarks"] = {{"start", {0, 0}},          {"slopeFoot", {0, 60}},
                               {"slopeTop", {0, 120}},     {"mudPit", {0, 190}},
                               {"bend", {0, 240}},         {"end", {160, 240}},
                               {"pondShallow", {-51, 30}}, {"pondDeep", {-75, 30}}};
    plan.extra["slopeGrade"] = 0.2;
}

// Height above the start area; build() adds its 2 m base. At z 90 this gives 30 * 0.2 = 6 m.
float testgroundHeight(glm::vec2 p) {
    // Flat to z 60, then 20 % up to z 120 (12 m), level beyond.
    float z = p.y;
    if (z <= 60) return 0.0f;
    if (z <= 120) return (z - 60) * 0.2f;
    return 12.0f;
}

/// The pond beside the start, in metres against the water: a 3 m deep middle, then a wide
/// shelf 0.4 m under water that a truck can wade, then the shore. Nothing outside it.
std::optional<float> testgroundPond(glm::vec2 p) {
    // Distance from the centre as a share of 30 m, so the shore runs out to 33 m. Halfway down the
    // inner slope, at 0.525, the bed is 1.7 m under water. The shore ends at 2 m, the base height
    // in build().
    const float r = glm::length(p - glm::vec2(-75, 30)) / 30.0f;
    if (r >= 1.1f) return std::nullopt;
    if (r < 0.45f) return -3.0f;
    if (r < 0.6f) return glm::mix(-3.0f, -0.4f, smooth01((r - 0.45f) / 0.15f));
    if (r < 0.95f) return -0.4f;
    return glm::mix(-0.4f, 2.0f, smooth01((r - 0.95f) / 0.15f));
}

// Samples run along x first, then z. Each has four material bytes, in the order dirt, grass, mud,
// rock.
struct Grid {
    int nx, nz;
    std::vector<float> height;
    std::vector<std::uint8_t> material;
};

// Shapes each sample in steps that build on one another: ground, rut, mud pits, ponds, then
// materials. The order matters, as a pond's bowl is measured from the height left by the pits, and
// rock is chosen by the final height.
Grid build(const Plan& plan) {
    Grid g;
    // Both edges carry a sample, hence the extra one: 1400 m at 2 m spacing gives 701.
    g.nx = int(std::round(plan.size.x / plan.spacing)) + 1;
    g.nz = int(std::round(plan.size.y / plan.spacing)) + 1;
    g.height.resize(std::size_t(g.nx) * std::size_t(g.nz));
    g.material.resize(g.height.size() * 4);
    const float half = plan.trackWidth * 0.5f, shoulder = 22.0f;
    // The index and the queries below share this limit. From there on `off` is 1 whatever the
    // distance, so the exact value is not needed.
    RouteIndex index(plan.routes, plan.origin, plan.size, half + shoulder);
    const float waterLevel = 0.0f;
    for (int iz = 0; iz < g.nz; ++iz)
        for (int ix = 0; ix < g.nx; ++ix) {
            glm::vec2 p = plan.origin + glm::vec2(float(ix), float(iz)) * plan.spacing;
            float d = index.distance(p, half + shoulder);
            // With a 12 m track, a point 17 m from the centre line gives (17 - 6) / 22 = 0.5, half
            // wild. Within 6 m the argument is negative and clamps to 0.
            float off = smooth01((d - half) / shoulder); // 0 on the track, 1 in the wild
            float h;
            if (plan.testground) {
                h = 2.0f + testgroundHeight(p) +
                    off * 4.0f * (fbm(p.x, p.y, 90.0f, 3, plan.seed) * 0.5f + 0.5f);
                // Taking the lower of the two lets the pond cut into the ground but never raise
                // it.
                if (auto pond = testgroundPond(p)) h = std::min(h, *pond);
            } else {
                // The broad swell the tracks ride on, and hills only beside them.
                float swell = plan.rolling * (fbm(p.x, p.y, 420.0f, 2, plan.seed) * 0.5f + 0.5f);
                // Noise below -0.15 is cut to zero, which leaves level stretches between the
                // hills.
                float hill = std::max(0.0f, fbm(p.x, p.y, 160.0f, 4, plan.seed + 1) + 0.15f);
                float bumps = fbm(p.x, p.y, 14.0f, 2, plan.seed + 2) * 0.4f;
                h = 2.0f + swell + off * (plan.hills * hill + bumps);
            }
            // Worn ruts: the middle of the track sits a little lower than its edges.
            float rut = 1.0f - smooth01(d / half);
            // 12 cm deep on the centre line, 6 cm at half the way to the edge, and nothing at the
            // edge.
            h -= 0.12f * rut;
            float mud = 0.0f;
            for (const Spot& s : plan.mudPits) {
                float k = 1.0f - smooth01(glm::length(p - s.at) / s.radius);
                h -= s.depth * k;
                // Mud is painted out to 1.4 times the radius, past the rim of the dip. Where pits
                // overlap their depths add up, but the paint takes the larger value and so stays
                // within 0 to 1.
                mud = std::max(mud,
                               smooth01(1.6f * (1.0f - glm::length(p - s.at) / (s.radius * 1.4f))));
            }
            float wet = 0.0f;
            for (const Spot& s : plan.ponds) {
                float r = glm::length(p - s.at) / s.radius;
                // A bowl below the water, dug only where no track runs.
                float bowl = (1.0f - smooth01(r * 1.6f - 0.6f)) * (s.depth + h - waterLevel + 0.3f);
                // In the wild the middle ends at the water level minus depth minus 0.3 m, whatever
                // the ground was: with depth 3 and ground at 10, the bowl is 13.3 and leaves -3.3.
                // Scaling by `off` keeps a track that crosses the pond at its own height.
                h -= bowl * off;
                // Full up to the pond's radius, then fading to nothing at a third beyond it, which
                // gives the muddy shore.
                wet = std::max(wet, 1.0f - smooth01((r - 1.0f) * 3.0f));
            }
            g.height[std::size_t(iz) * std::size_t(g.nx) + std::size_t(ix)] = h;

            // Materials: a worn dirt track, grass in the wild, rock on high and steep ground,
            // mud in the pits and along the shores.
            float patch = fbm(p.x, p.y, 40.0f, 3, plan.seed + 3) * 0.5f + 0.5f;
            // The track's dirt is gone once `off` reaches 0.625. Beyond that, noise leaves bare
            // patches of at most a quarter dirt.
            float dirt = std::max(1.0f - off * 1.6f, 0.25f * smooth01((patch - 0.55f) * 5.0f));
            float grass = off * (1.0f - dirt);
            // Rock begins above the base, the full swell and 45 % of the hills: on the career map
            // 2 + 14 + 11.7 = 27.7 m, reaching full weight 4 m higher.
            float rock = off * smooth01((h - 2.0f - plan.rolling - plan.hills * 0.45f) / 4.0f);
            float shore = wet * off;
            float w[4] = {dirt * (1.0f - mud),
                          grass * (1.0f - mud) * (1.0f - rock) * (1.0f - shore),
                          std::max(mud, shore * 0.8f), rock};
            float sum = w[0] + w[1] + w[2] + w[3];
            // Falls back to plain dirt where no material has any weight, so the division below is
            // defined.
            if (sum <= 0) w[0] = sum = 1.0f;
            for (int c = 0; c < 4; ++c)
                g.material[(std::size_t(iz) * std::size_t(g.nx) + std::size_t(ix)) * 4 +
                           std::size_t(c)] = std::uint8_t(std::lround(255.0f * w[c] / sum));
        }
    return g;
}

bool writeMap(const Plan& plan, const fs::path& maps) {
    Grid g = build(plan);
    auto [lo, hi] = std::minmax_element(g.height.begin(), g.height.end());
    // Whole metres that enclose the heights: from -3.3 to 40.2 gives base -4 and scale 46. The
    // added metre keeps the scale at 1 or more, even on a flat map, and the samples within 16
    // bits. A reader gets metres back as base + sample / 65535 * scale.
    const float base = std::floor(*lo), scale = std::ceil(*hi - base + 1.0f);
    std::vector<std::uint16_t> samples(g.height.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::uint16_t(std::lround((g.height[i] - base) / scale * 65535.0f));
    const fs::path dir = maps / plan.name;
    fs::create_directories(dir);
    json d = {{"size", {plan.size.x, plan.size.y}},
              {"origin", {plan.origin.x, plan.origin.y}},
              {"baseHeight", base},
              {"heightScale", scale},
              {"seed", plan.seed}};
    if (!plan.ponds.empty() || !plan.testground) d["waterLevel"] = 0.0;
    d["sun"] = {{"direction", {-0.5, 0.62, -0.6}}, {"color", {1.0, 0.93, 0.8}}};
    d["sky"] = {{"zenith", {0.3, 0.5, 0.8}},
                {"horizon", {0.74, 0.8, 0.86}},
                {"ground", {0.32, 0.29, 0.24}}};
    d["fog"] = {{"distance", plan.testground ? 900 : 650}};
    // Stays in the file as an empty list for the proving ground, which gets no props.
    d["propSets"] = json::array();
    if (!plan.testground) {
        d["propSets"] = json::array({{{"name", "trees"},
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
    json routes = json::array();
    for (const Route& r : plan.routes) {
        json line = json::array();
        for (glm::vec2 p : r.points)
            line.push_back({std::round(p.x * 10) / 10, std::round(p.y * 10) / 10});
        routes.push_back(line);
    }
    d["routes"] = routes;
    d["routeWidth"] = plan.trackWidth;
    // Merged last, so an entry in `extra` replaces one of the same name set above.
    d.update(plan.extra);
    std::ofstream(dir / "map.json") << d.dump(1) << "\n";
    bool ok = writePng(dir / "height.png", g.nx, g.nz, 1, 16, samples.data()) &&
              writePng(dir / "material.png", g.nx, g.nz, 4, 8, g.material.data());
    std::printf("%s: %d x %d samples, %.0f to %.0f m\n", plan.name.c_str(), g.nx, g.nz, *lo, *hi);
    return ok;
}

} // namespace

// Returns 2 for wrong usage, 1 when a map's pictures could not be written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    const fs::path data = argv[1], levels = data / "levels", maps = data / "maps";
    std::vector<Plan> plans;

    // Swell and hills are 0 because the proving ground takes its shape from testgroundHeight().
    // They still enter the rock formula, so rock there starts just above 2 m off the track.
    Plan test = makePlan("testground", {-200, -100}, {400, 400}, 1.0f, 11, 0, 0);
    test.testground = true;
    testgroundLayout(test);
    plans.push_back(test);

    Plan career = makePlan("career", {-700, -600}, {1400, 1200}, 2.0f, 23, 14.0f, 26.0f);
    careerRoutes(career, levels);
    // Must follow careerRoutes(), whose routes it reads.
    careerMud(career);
    career.ponds = {{{75, 60}, 26, 2.5f},
                    {{-90, 170}, 34, 3.0f},
                    {{-200, -60}, 40, 3.0f},
                    {{240, 250}, 45, 3.0f}};
    plans.push_back(career);

    Plan race = makePlan("race", {-1850, -200}, {3700, 820}, 2.5f, 37, 16.0f, 30.0f);
    raceRoutes(race, levels);
    // Nine ponds 400 m apart, from x -1530 to x 1670, spread along the whole strip of tracks.
    for (int i = 0; i < 9; ++i)
        race.ponds.push_back({{float(i - 4) * 400.0f + 70.0f, 150.0f}, 28.0f, 3.0f});
    plans.push_back(race);

    Plan free = makePlan("free", {-450, -450}, {900, 900}, 2.0f, 41, 12.0f, 24.0f);
    freeRoutes(free, levels);
    free.mudPits = {{{-60, -120}, 10, 0.35f}, {{130, 60}, 9, 0.3f}};
    free.ponds = {{{34, 88}, 18, 2.5f},
                  {{-70, 112}, 22, 2.5f},
                  {{50, 80}, 28, 2.5f},
                  {{-120, 0}, 36, 3.0f},
                  {{180, -180}, 50, 3.5f}};
    plans.push_back(free);

    bool ok = true;
    // writeMap() stands left of the &&, so the remaining maps are still written after one fails.
    for (const Plan& p : plans)
        ok = writeMap(p, maps) && ok;
    return ok ? 0 : 1;
}
