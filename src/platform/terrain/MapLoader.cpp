/*
 * Turns a map folder into a TerrainMap: map.json gives the settings, height.png the ground heights
 * and material.png four bytes per pixel. The descriptor is read first because the heights are
 * scaled by its settings. The file helpers return an optional complaint, where nothing means
 * success, and load puts the map and file name before it in the log. A missing or rejected file
 * still yields a map: flat ground, or plain dirt when only the material image is absent.
 */
#include "platform/terrain/MapLoader.h"

#include "platform/core/Log.h"

#include <cmath>
#include <fstream>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stb_image.h>

namespace mh {
namespace {

using nlohmann::json;

/// Reads descriptor fields, keeping the first thing wrong with them.
class DescriptorReader {
public:
    explicit DescriptorReader(const json& data) : data_(data) {}
    const std::optional<std::string>& problem() const { return problem_; }

    // An absent key leaves out as it was, so the caller's initial value is the default. The limits
    // are inclusive, and where is the path put before the key in the message, such as "fog." for
    // "fog.distance".
    void number(const json& obj, const char* key, float& out, float lo, float hi,
                const std::string& where = {}) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo ||
            it->get<double>() > hi)
            return fail(where + key + " must be a number from " + show(lo) + " to " + show(hi));
        out = it->get<float>();
    }
    // The elements are stored as they are checked, so a bad second one leaves the first already
    // changed; load throws the settings away once a problem is recorded.
    void pair(const json& obj, const char* key, glm::vec2& out, float lo, float hi) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_array() || it->size() != 2) return fail(std::string(key) + " must be [x, z]");
        for (int i = 0; i < 2; ++i) {
            const json& v = (*it)[std::size_t(i)];
            if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo ||
                v.get<double>() > hi)
                return fail(std::string(key) + " must hold numbers from " + show(lo) + " to " +
                            show(hi));
            out[i] = v.get<float>();
        }
    }
    void colour(const json& obj, const char* key, glm::vec3& out, const std::string& where) {
        vector3(obj, key, out, 0.0f, 1.0f, where);
    }
    void vector3(const json& obj, const char* key, glm::vec3& out, float lo, float hi,
                 const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_array() || it->size() != 3) return fail(where + key + " must be three numbers");
        for (int i = 0; i < 3; ++i) {
            const json& v = (*it)[std::size_t(i)];
            if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo ||
                v.get<double>() > hi)
                return fail(where + key + " must hold numbers from " + show(lo) + " to " +
                            show(hi));
            out[i] = v.get<float>();
        }
    }
    const json& object(const json& obj, const char* key) {
        // Static because a reference is returned: an absent or mistyped key gives an object that
        // outlives the call, and lookups in it find nothing, so defaults stay.
        static const json empty = json::object();
        auto it = obj.find(key);
        if (it == obj.end()) return empty;
        if (!it->is_object()) {
            fail(std::string(key) + " must be an object");
            return empty;
        }
        return *it;
    }
    const json& array(const json& obj, const char* key) {
        static const json empty = json::array();
        auto it = obj.find(key);
        if (it == obj.end()) return empty;
        if (!it->is_array()) {
            fail(std::string(key) + " must be a list");
            return empty;
        }
        return *it;
    }
    void fail(std::string what) {
        // Later problems are dropped, so reading may go on after a failure and the message still
        // names the first one.
        if (!problem_) problem_ = std::move(what);
    }
    const json& root() const { return data_; }

private:
    // A stream prints 0.01 and 40000 in short form, where std::to_string would add trailing
    // digits.
    static std::string show(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    // Only a reference: the parsed JSON must outlive the reader.
    const json& data_;
    std::optional<std::string> problem_;
};

// Nothing for an unknown name, which readPropSets turns into a problem; the match is
// case-sensitive.
std::optional<PropCollider> colliderNamed(const std::string& name) {
    if (name == "none") return PropCollider::None;
    if (name == "box") return PropCollider::Box;
    if (name == "capsule") return PropCollider::Capsule;
    if (name == "hull") return PropCollider::Hull;
    if (name == "mesh") return PropCollider::Mesh;
    return std::nullopt;
}

void readPropSets(DescriptorReader& r, MapSettings& s) {
    const json& sets = r.array(r.root(), "propSets");
    // Stops at the first problem, including one recorded before this function was called, since
    // the settings will not be used then.
    for (std::size_t i = 0; i < sets.size() && !r.problem(); ++i) {
        const std::string where = "propSets[" + std::to_string(i) + "].";
        const json& p = sets[i];
        if (!p.is_object()) return r.fail(where + " must be an object");
        PropSet set;
        // An unnamed set is called after its index: the third one becomes "props2".
        set.name = p.value("name", "props" + std::to_string(i));
        for (const json& m : r.array(p, "meshes")) {
            if (!m.is_string()) return r.fail(where + "meshes must hold names");
            set.meshes.push_back(m.get<std::string>());
        }
        const json& density = r.object(p, "density");
        const char* kinds[] = {"dirt", "grass", "mud", "rock"};
        // The order of kinds fixes the meaning of the density slots: 0 is dirt, 1 grass, 2 mud and
        // 3 rock. A kind left out keeps its default.
        for (std::size_t k = 0; k < 4; ++k)
            r.number(density, kinds[k], set.density[k], 0.0f, 100000.0f, where + "density.");
        r.number(p, "minScale", set.minScale, 0.01f, 100.0f, where);
        r.number(p, "maxScale", set.maxScale, 0.01f, 100.0f, where);
        r.number(p, "keepOff", set.keepOff, 0.0f, 1000.0f, where);
        if (p.contains("collider")) {
            auto kind = p["collider"].is_string() ? colliderNamed(p["collider"].get<std::string>())
                                                  : std::nullopt;
            if (!kind) return r.fail(where + "collider must be none, box, capsule, hull or mesh");
            set.collider = *kind;
        }
        // Limits given the wrong way round are accepted: minScale 2 with maxScale 1 becomes 1 to
        // 2. This also covers one given limit crossing the other's default.
        if (set.maxScale < set.minScale) std::swap(set.minScale, set.maxScale);
        s.propSets.push_back(std::move(set));
    }
}

// Each route becomes a polyline of x, z points in file order. One malformed point ends the reading
// and, through the recorded problem, rejects the whole descriptor.
void readRoutes(DescriptorReader& r, MapSettings& s) {
    for (const json& route : r.array(r.root(), "routes")) {
        if (!route.is_array()) return r.fail("routes must be lists of [x, z] points");
        std::vector<glm::vec2> line;
        for (const json& p : route) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                return r.fail("routes must be lists of [x, z] points");
            line.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
        s.routes.push_back(std::move(line));
    }
    r.number(r.root(), "routeWidth", s.routeWidth, 0.0f, 200.0f);
}

// Fills the settings from their defaults and whatever the descriptor overrides. The result is only
// meaningful when problem comes back empty.
MapSettings readSettings(const json& data, std::optional<std::string>& problem) {
    MapSettings s;
    DescriptorReader r(data);
    r.pair(data, "size", s.size, 1.0f, 40000.0f);
    // Without an origin the map is centred on the world's origin.
    s.origin = -s.size * 0.5f;
    // Must follow the centring above, which it overrides: a size of [2000, 1000] gives an origin
    // of [-1000, -500] unless the key is present.
    r.pair(data, "origin", s.origin, -100000.0f, 100000.0f);
    r.number(data, "baseHeight", s.baseHeight, -10000.0f, 10000.0f);
    r.number(data, "heightScale", s.heightScale, 0.0f, 5000.0f);
    // Assigned only when the key is there, so a descriptor without one keeps the MapSettings
    // default rather than getting a level of 0.
    if (data.contains("waterLevel")) {
        float level = 0.0f;
        r.number(data, "waterLevel", level, -10000.0f, 10000.0f);
        s.waterLevel = level;
    }
    if (data.contains("seed")) {
        // The unsigned test turns away -1 and 1.5 before the conversion, and the range test keeps
        // 4294967296 from being cut down to 0.
        if (!data["seed"].is_number_unsigned() || data["seed"].get<std::uint64_t>() > 0xffffffffu)
            r.fail("seed must be a whole number from 0 to 4294967295");
        else
            s.seed = data["seed"].get<std::uint32_t>();
    }
    const json& sun = r.object(data, "sun");
    r.vector3(sun, "direction", s.toSun, -1.0f, 1.0f, "sun.");
    r.colour(sun, "color", s.sunColor, "sun.");
    // The length is tested before normalize, which would divide by almost zero for a vector such
    // as [0, 0, 0]. The test also covers the default direction when none is given.
    if (glm::length(s.toSun) < 1e-3f || s.toSun.y <= 0.0f)
        r.fail("sun.direction must point above the horizon");
    else
        s.toSun = glm::normalize(s.toSun);
    const json& sky = r.object(data, "sky");
    r.colour(sky, "zenith", s.skyColor, "sky.");
    r.colour(sky, "horizon", s.horizonColor, "sky.");
    r.colour(sky, "ground", s.groundAmbient, "sky.");
    const json& fog = r.object(data, "fog");
    r.number(fog, "distance", s.fogDistance, 10.0f, 100000.0f, "fog.");
    readPropSets(r, s);
    readRoutes(r, s);
    problem = r.problem();
    return s;
}

std::optional<std::string> readText(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be read";
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return std::nullopt;
}

// One decoded image, row after row: readHeights fills heights with one float per pixel,
// readMaterials fills rgba with four bytes per pixel.
struct Pixels {
    int width = 0, height = 0;
    std::vector<float> heights;
    std::vector<std::uint8_t> rgba;
};

// Both sides must lie between least and kMaxSamples. The readers call this on the header's size,
// before decoding allocates memory for the pixels.
std::optional<std::string> checkSize(int w, int h, int least) {
    if (w < least || h < least || w > MapLoader::kMaxSamples || h > MapLoader::kMaxSamples)
        return "is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, not " +
               std::to_string(least) + " to " + std::to_string(MapLoader::kMaxSamples) +
               " on each side";
    return std::nullopt;
}

std::optional<std::string> readHeights(const std::filesystem::path& file, const MapSettings& s,
                                       Pixels& out) {
    int w = 0, h = 0, channels = 0;
    const std::string name = file.string();
    if (!stbi_info(name.c_str(), &w, &h, &channels))
        return std::string("is not a PNG image (") + stbi_failure_reason() + ")";
    // stbi_load_16 would also accept an 8-bit image and widen it, leaving only 256 distinct height
    // steps.
    if (!stbi_is_16_bit(name.c_str())) return "is not a 16-bit image";
    // At least 2 samples a side, while a material image may be a single pixel.
    if (auto bad = checkSize(w, h, 2)) return bad;
    stbi_us* data = stbi_load_16(name.c_str(), &w, &h, &channels, 1);
    if (!data) return std::string("cannot be decoded (") + stbi_failure_reason() + ")";
    out.width = w;
    out.height = h;
    out.heights.resize(std::size_t(w) * std::size_t(h));
    // Spreads the full 16-bit range over heightScale: with baseHeight -10 and heightScale 100,
    // sample 0 gives -10 and sample 65535 gives 90.
    const float scale = s.heightScale / 65535.0f;
    for (std::size_t i = 0; i < out.heights.size(); ++i)
        out.heights[i] = s.baseHeight + float(data[i]) * scale;
    stbi_image_free(data);
    return std::nullopt;
}

std::optional<std::string> readMaterials(const std::filesystem::path& file, Pixels& out) {
    int w = 0, h = 0, channels = 0;
    const std::string name = file.string();
    if (!stbi_info(name.c_str(), &w, &h, &channels))
        return std::string("is not a PNG image (") + stbi_failure_reason() + ")";
    if (auto bad = checkSize(w, h, 1)) return bad;
    // The last argument asks for four channels whatever the file holds, so the copy below can
    // count on 4 bytes per pixel.
    stbi_uc* data = stbi_load(name.c_str(), &w, &h, &channels, 4);
    if (!data) return std::string("cannot be decoded (") + stbi_failure_reason() + ")";
    out.width = w;
    out.height = h;
    // Copied out because the buffer belongs to stb_image and is freed next.
    out.rgba.assign(data, data + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(data);
    return std::nullopt;
}

} // namespace

std::shared_ptr<const TerrainMap> MapLoader::load(const std::filesystem::path& folder) {
    const std::string name = folder.filename().string();
    const auto descriptor = folder / "map.json";
    const auto heightFile = folder / "height.png";
    const auto materialFile = folder / "material.png";
    std::error_code ec;
    // Only a folder lacking both files counts as an empty map and gets a warning. With just one of
    // them present, loading goes on and the absent one is reported as an error.
    if (!std::filesystem::exists(descriptor, ec) && !std::filesystem::exists(heightFile, ec)) {
        Log::warning("Map \"" + name + "\" has no files in " + folder.string() +
                     "; the ground is flat.");
        MapSettings flat;
        flat.name = name;
        return std::make_shared<TerrainMap>(TerrainMap::flat(std::move(flat)));
    }
    // Shared way out for files that cannot be used. The settings come by value: descriptor
    // failures pass defaults, while image failures pass those already read, so the flat map keeps
    // its size, sky and water.
    auto failed = [&](const std::filesystem::path& file, const std::string& what,
                      MapSettings settings) {
        Log::error("Map \"" + name + "\": " + file.string() + " " + what + "; the ground is flat.");
        settings.name = name;
        return std::make_shared<TerrainMap>(TerrainMap::flat(std::move(settings)));
    };

    std::string text;
    if (auto bad = readText(descriptor, text)) return failed(descriptor, *bad, {});
    // The false turns exceptions off: broken JSON comes back as a discarded value, tested next
    // together with valid JSON that is not an object.
    json data = json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object())
        return failed(descriptor, "is not a JSON object", {});
    std::optional<std::string> problem;
    MapSettings settings = readSettings(data, problem);
    if (problem) return failed(descriptor, "is wrong: " + *problem, {});
    settings.name = name;

    Pixels heights, materials;
    // Settings are passed in because the heights are stored already scaled and offset.
    if (auto bad = readHeights(heightFile, settings, heights))
        return failed(heightFile, *bad, settings);
    if (std::filesystem::exists(materialFile, ec)) {
        if (auto bad = readMaterials(materialFile, materials))
            return failed(materialFile, *bad, settings);
    } else {
        Log::warning("Map \"" + name + "\" has no material.png; its ground is all dirt.");
        // A single pixel stands for the whole map, with the first channel full and the others
        // zero, which means all dirt.
        materials.width = materials.height = 1;
        materials.rgba = {255, 0, 0, 0};
    }
    // The pixel vectors are moved, not copied, so heights and materials must not be read after
    // this.
    return std::make_shared<TerrainMap>(std::move(settings), heights.width, heights.height,
                                        std::move(heights.heights), materials.width,
                                        materials.height, std::move(materials.rgba));
}

} // namespace mh
