/*
 * Checks the game's level files and reports what is wrong with them as a list of faults. The
 * constructor measures the gates first; after that a file is read, sorted into a kind and handed
 * to the checker for that kind. That checker finds the ground, turns the JSON into spots through
 * the game's own readers, tests where each spot stands and then how the goals follow one another.
 * The ground has to be set before props are built or spots are placed, because both read the map.
 * Loaded grounds and the record of reported map problems are shared by the checks of one checker.
 */
#include "levelcheck/LevelCheck.h"

#include "levelcheck/Ground.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/MeshLibrary.h"
#include "play/LevelTargetmanager.h"
#include "play/NewGameManager.h"
#include "play/TimeManager.h"
#include "scenes/GameplayData.h"
#include "scenes/GameplayScene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <set>

namespace mh::levelcheck {
namespace fs = std::filesystem;
using gameplay::DataReader;
using nlohmann::json;

namespace {

// The gates' widths as the scenes build them, the width each passes to gameplay::gate; a
// checkpoint takes the gate's own default.
constexpr float kTargetWidth = 10.0f;          // gameplay::targetChain
constexpr float kFinishWidth = 16.0f;          // CarrerModeScene
constexpr float kRaceDestinationWidth = 24.0f; // RaceModeScene
constexpr float kMainDestinationWidth = 16.0f; // MainLevelScene
// gameplay::targetChain has ten places; a finish takes the one after the last target.
constexpr int kTargetPlaces = 10;

/// A goal's trigger volume as gameplay::gate builds it on the goal's point: its width across x,
/// its depth along z, and from how high to how high over the point it reaches.
struct Volume {
    float width = 0.0f, depth = 0.0f, bottom = 0.0f, top = 0.0f;
};

// Builds a real gate in a throwaway scene and reads its box back, so the sizes follow
// gameplay::gate instead of being repeated here. Without a width the gate's default applies. A
// gate without a BoxCollider gives a volume of zeros, which leaves only the truck's reach in the
// distance tests.
Volume probeGate(std::optional<float> width) {
    Scene scene("levelcheck");
    GameObject& root = scene.createObject("probe");
    GameObject& g = width ? gameplay::gate(root, "gate", "Checkpoint", glm::vec3(0.0f),
                                           gameplay::paint::checkpoint, *width)
                          : gameplay::gate(root, "gate", "Checkpoint", glm::vec3(0.0f),
                                           gameplay::paint::checkpoint);
    Volume v;
    if (const auto* box = g.getComponent<BoxCollider>()) {
        // The gate stands on height 0, so these are heights over the goal's point. The object's
        // own height and the box's centre both count: an object at 1 with its box centred 2 higher
        // and 6 tall has its middle at 3 and reaches from 0 to 6.
        const float middle = g.transform().position().y + box->center.y;
        v.width = box->size.x;
        v.depth = box->size.z;
        v.bottom = middle - 0.5f * box->size.y;
        v.top = middle + 0.5f * box->size.y;
    }
    return v;
}

// The kind decides how much place() tests. A waypoint is done after the map and water tests, a
// start has its own clearance and height limits, and a goal is also tested for whether a truck's
// body can touch its volume.
enum class SpotKind { Start, Goal, Waypoint };

/// A goal, start point or waypoint as the file writes it.
struct Spot {
    std::string name;
    SpotKind kind = SpotKind::Goal;
    // Can differ from the file of the level: a start point taken from the career list keeps the
    // list's path, so its faults point to where the number has to be edited.
    std::string file;        // the file that writes it
    glm::vec3 written{0.0f}; // x, metres over the ground, z
    Volume volume;           // goals only
    glm::vec2 xz() const { return {written.x, written.z}; }
};

/// One level being checked: where its faults go and what it stands on.
struct Where {
    std::string file;
    std::string level;
    // Needed by props() and place(), which use it without a null test. The whole-file instances
    // that only report faults or read poses leave it null.
    std::shared_ptr<const Ground> ground;
    std::vector<Solid> props; // the level's own
    // Borrowed, so the list must outlive this object. A copy of a Where writes to the same list
    // until its pointer is changed, which careerLevel uses to silence some faults.
    Faults* out = nullptr;

    void fault(std::string what) const { out->push_back({file, level, "", {}, std::move(what)}); }
    void fault(const Spot& s, std::string what) const {
        out->push_back({s.file, level, s.name, s.xz(), std::move(what)});
    }
    void fault(const std::string& inFile, std::string goal, std::string what) const {
        out->push_back({inFile, level, std::move(goal), {}, std::move(what)});
    }
};

// Turns a rise over run into whole percent, rounded to the nearest: 0.256 reads "26 %".
std::string percent(float share) {
    return std::to_string(int(std::lround(share * 100.0f))) + " %";
}

/// A depth with two decimals ("0.52"): water counts in centimetres.
std::string centimetres(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

std::string shown(const fs::path& file) {
    return file.generic_string();
}

// Counts from one for the reader while the code counts from zero: index 0 in a list of three gives
// "1 of 3".
std::string of(std::size_t i, std::size_t n) {
    return std::to_string(i + 1) + " of " + std::to_string(n);
}

/// Sets the game's data folder while it lives, so the game's own readers read from it.
class DataDirectoryFor {
public:
    // The old folder is saved in the initialiser, before the body changes it. Instances that are
    // nested undo themselves in reverse order, so the outermost one brings back the first folder.
    explicit DataDirectoryFor(const fs::path& dir) : before_(AssetPaths::dataDirectory()) {
        AssetPaths::useDataDirectory(dir);
    }
    ~DataDirectoryFor() { AssetPaths::useDataDirectory(before_); }
    // A copy would put the old folder back a second time, possibly after someone else has set a
    // new one.
    DataDirectoryFor(const DataDirectoryFor&) = delete;
    DataDirectoryFor& operator=(const DataDirectoryFor&) = delete;

private:
    // Held by value, so it stays what it was when the data folder changes.
    fs::path before_;
};

/// The point [x, y, z] the game reads from `value`, by the game's own reader.
std::optional<glm::vec3> pointOf(const json& value) {
    LogCapture logged; // the game's reader logs what the fault here says
    // The reader looks up a named member of an object, so the bare value is wrapped under a key
    // made up for this call. Whatever the reader refuses comes back as nullopt, and the caller
    // words the fault.
    json holder = json::object();
    holder["p"] = value;
    return DataReader("").extent(holder, "p", "");
}

/// What "map" names in `source`, as gameplay::ground takes it; nullopt when it is there but not
/// a plain name.
std::optional<std::string> mapNamed(const json& source, const std::string& fallback) {
    // A missing map is no fault and gives the fallback. Only a map that is present but unusable
    // gives nullopt, so that callers can report it and then choose the fallback themselves.
    if (!source.is_object() || !source.contains("map")) return fallback;
    const json& m = source["map"];
    if (m.is_string() && AssetPaths::isSafeName(m.get<std::string>())) return m.get<std::string>();
    return std::nullopt;
}

/// Metres between the middles, across and along the axes the gates stand square to.
bool withinReach(const Spot& a, const Spot& b, float reach) {
    // Both volumes are grown to meet: half of each width plus the reach. Two gates 10 wide with a
    // reach of 3 touch when their middles are less than 13 apart in x, and the depths must meet in
    // z as well. A start has a zero volume, so against the same gate its limit is 8.
    const glm::vec2 d = glm::abs(a.xz() - b.xz());
    return d.x < 0.5f * (a.volume.width + b.volume.width) + reach &&
           d.y < 0.5f * (a.volume.depth + b.volume.depth) + reach;
}

/// Whether a truck driving straight from `a` to `b` enters `goal`'s volume on the way.
bool onTheWay(const Spot& a, const Spot& b, const Spot& goal, float halfTruck) {
    const glm::vec2 from = a.xz(), to = b.xz();
    const float length = glm::length(to - from);
    // The line is sampled at steps of at most half a metre: 7.2 m gives 15 steps of 0.48 m. At
    // least one step is taken, so two spots on the same point do not divide by zero. Both ends of
    // the line are tested too.
    const int steps = std::max(1, int(std::ceil(length / 0.5f)));
    for (int i = 0; i <= steps; ++i) {
        const glm::vec2 p = glm::mix(from, to, float(i) / float(steps));
        const glm::vec2 d = glm::abs(p - goal.xz());
        if (d.x < 0.5f * goal.volume.width + halfTruck &&
            d.y < 0.5f * goal.volume.depth + halfTruck)
            return true;
    }
    return false;
}

/// The whole numbers a text names, but for the level's own number after "Level".
std::vector<int> numbersIn(const std::string& text, int level) {
    // For level 3, "Level 3: hit 12 targets" gives only 12. Signs and decimal points are not
    // understood: "2.5" gives 2 and 5.
    std::vector<int> out;
    bool ownNumber = false;
    auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(text[i])); };
    for (std::size_t i = 0; i < text.size();) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && digit(j))
            ++j;
        // Nine digits at most are converted, since a longer run could overflow an int and make
        // stoi throw. The scan still jumps past the whole run, so the cut digits do not turn up as
        // another number.
        const int value = std::stoi(text.substr(i, std::min<std::size_t>(j - i, 9)));
        // Steps back over spaces to see which word stands before the number, so "Level 3" and
        // "level3" are both recognised, in upper or lower case.
        std::size_t k = i;
        while (k > 0 && text[k - 1] == ' ')
            --k;
        std::string before = k >= 5 ? text.substr(k - 5, 5) : "";
        for (char& c : before)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        // Only the first such mention is dropped. For level 5, "Level 5: reach 5 checkpoints"
        // still gives 5, because the second number is the count the caller is looking for.
        if (!ownNumber && value == level && before == "level")
            ownNumber = true;
        else
            out.push_back(value);
        i = j;
    }
    return out;
}

// A start's own name may carry its source, such as "start (spawnpoint 2)"; in a sentence about the
// way between goals the plain words read better.
std::string named(const Spot& s) {
    return s.kind == SpotKind::Start ? std::string("the start") : s.name;
}

} // namespace

struct Checker::Impl {
    fs::path dataDir;
    Rules rules;
    // Keyed by map name, so levels on the same map share one loaded ground. It is kept as long as
    // the checker, so a map file changed on disk in the meantime is not read again.
    std::map<std::string, std::shared_ptr<const Ground>> grounds;
    // Pairs of the file that names a map and the map's name. Kept as long as the checker, so a
    // second check of the same file by the same checker does not repeat the map's problems.
    std::set<std::pair<std::string, std::string>> reportedMaps;
    // Filled once by the checker's constructor through probeGate and only read after that.
    Volume checkpoint, target, finish, raceDestination, mainDestination;

    std::shared_ptr<const Ground> ground(const std::string& name) {
        // The lookup creates an empty entry for a new name, and the reference lets the loaded
        // ground be stored in it without a second search.
        auto& g = grounds[name];
        if (!g) g = Ground::load(dataDir, name);
        return g;
    }

    /// The ground of map `name` for a level; what went wrong loading it, once per file.
    std::shared_ptr<const Ground> groundFor(const std::string& name, const std::string& file,
                                            Faults& out) {
        auto g = ground(name);
        // insert() tells whether the pair is new, so a list with twenty levels on one map reports
        // that map's problems once. The faults carry no level name, since they belong to the file
        // as a whole.
        if (reportedMaps.insert({file, name}).second)
            for (const std::string& problem : g->problems())
                out.push_back({file, "", "", {}, "map \"" + name + "\": " + problem});
        return g;
    }

    // With a null `out` the failure is silent, for callers that only want to look. A result is
    // certain to be a JSON object, so callers may ask it for members by key without testing its
    // type first.
    static std::optional<json> read(const fs::path& file, Faults* out) {
        std::ifstream in(file);
        if (!in) {
            if (out) out->push_back({shown(file), "", "", {}, "cannot be read"});
            return std::nullopt;
        }
        // The last argument turns off exceptions: broken text gives a discarded value, which the
        // next test catches together with valid JSON that is not an object.
        json data = json::parse(in, nullptr, false);
        if (data.is_discarded() || !data.is_object()) {
            if (out) out->push_back({shown(file), "", "", {}, "is not a JSON object"});
            return std::nullopt;
        }
        return data;
    }

    /// The career.json that lists `file`, and which level it lists it as (0: none).
    struct Listing {
        fs::path list;
        // Also 0 when the list itself cannot be read. The position counts from one, as the levels
        // are numbered.
        int number = 0;
    };
    static std::optional<Listing> listing(const fs::path& file) {
        // Made absolute and normalised first, so that a bare file name or a path with ".." still
        // has its real parent folders to climb through.
        const fs::path absolute = fs::absolute(file).lexically_normal();
        for (fs::path dir = absolute.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path()) {
            // The nearest folder of this name decides: once it is found the search ends, with a
            // listing or without one. Folders further up are not tried.
            if (dir.filename() != "levels") continue;
            const fs::path list = dir / "career.json";
            std::error_code ec;
            // The list is not a level of itself, so career.json has no listing. The error code
            // keeps a path that cannot be examined from throwing.
            if (!fs::is_regular_file(list, ec) || fs::equivalent(list, absolute, ec))
                return std::nullopt;
            Listing found{list, 0};
            // List entries are compared as paths relative to the levels folder, with forward
            // slashes on any platform: a file in a subfolder matches an entry like "sub/one.json".
            // The comparison is by exact text.
            const std::string name = absolute.lexically_relative(dir).generic_string();
            if (auto data = read(list, nullptr)) {
                const json& levels = DataReader("").list(*data, "levels");
                // Runs to the end of the list, so a file listed twice gets the number of its last
                // entry.
                for (std::size_t i = 0; i < levels.size(); ++i)
                    if (levels[i].is_string() && levels[i].get<std::string>() == name)
                        found.number = int(i) + 1;
            }
            return found;
        }
        return std::nullopt;
    }

    FileKind kindOf(const fs::path& file, const json& data) const {
        // The fixed file names win over the content, then a place in career.json, and only then
        // the keys. A broken race.json is therefore still checked as a race and gets faults that
        // fit it.
        const std::string name = file.filename().string();
        if (name == "career.json") return FileKind::CareerList;
        if (name == "race.json") return FileKind::Race;
        if (name == "free.json") return FileKind::FreeRoam;
        if (name == "mainlevel.json") return FileKind::MainLevel;
        if (auto l = listing(file); l && l->number > 0) return FileKind::CareerLevel;
        if (data.contains("tracks")) return FileKind::Race;
        if (data.contains("spawnPoints")) return FileKind::FreeRoam;
        if (data.contains("truckStart") || data.contains("spawnpoints"))
            return FileKind::CareerList;
        // Both a career list and the main level have "levels". One file name among the entries
        // makes it a career list; a list with only objects, or an empty one, is taken as the main
        // level.
        if (data.contains("levels") && data["levels"].is_array()) {
            for (const json& l : data["levels"])
                if (l.is_string()) return FileKind::CareerList;
            return FileKind::MainLevel;
        }
        for (const char* key : {"checkpoints", "targets", "finish", "help"})
            if (data.contains(key)) return FileKind::CareerLevel;
        return FileKind::NotALevel;
    }

    // ---- Reading the spots ---------------------------------------------------------------

    /// The valid points of data[key] as goals named "NAME i of n"; each bad one a fault.
    std::vector<Spot> goals(const Where& w, const json& data, const char* key,
                            const std::string& name, const Volume& volume,
                            SpotKind kind = SpotKind::Goal) const {
        std::vector<Spot> out;
        // The number in a name is the place in the file, bad items included. If the second of four
        // is broken, the result holds three spots named 1, 3 and 4 of 4, so names still lead to
        // the right entry.
        const json& items = DataReader("").list(data, key);
        if (data.is_object() && data.contains(key) && !data[key].is_array())
            w.fault(std::string("\"") + key + "\" is not a list; the game reads none");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string n = name + " " + of(i, items.size());
            if (auto p = pointOf(items[i]))
                out.push_back({n, kind, w.file, *p, volume});
            else
                w.fault(w.file, n, "is not a point [x, y, z]; the game leaves it out");
        }
        return out;
    }

    std::optional<Spot> goal(const Where& w, const json& data, const char* key,
                             const std::string& name, const Volume& volume) const {
        // A missing goal is not reported here, because only the caller knows whether the level can
        // do without it. A goal that is present but broken is reported and then treated by callers
        // as missing.
        if (!data.is_object() || !data.contains(key)) return std::nullopt;
        if (auto p = pointOf(data[key])) return Spot{name, SpotKind::Goal, w.file, *p, volume};
        w.fault(w.file, name, "is not a point [x, y, z]; the game leaves it out");
        return std::nullopt;
    }

    /// A start point {"position": [x, y, z], "yaw": degrees} written in `file`; nullopt (and a
    /// fault) when it is missing or broken.
    std::optional<Spot> pose(const Where& w, const std::string& file, const json* data,
                             const std::string& name, const std::string& missing) const {
        // A null pointer stands for a member or list entry that does not exist; a JSON null counts
        // the same. The caller supplies the text, since what the game does then depends on the
        // scene.
        if (!data || data->is_null()) {
            w.fault(file, name, missing);
            return std::nullopt;
        }
        if (!data->is_object()) {
            w.fault(file, name, "is not a start point {\"position\": [x, y, z], \"yaw\": degrees}");
            return std::nullopt;
        }
        const auto p = data->contains("position") ? pointOf((*data)["position"]) : std::nullopt;
        if (!p) {
            w.fault(file, name, "has no position [x, y, z]");
            return std::nullopt;
        }
        // A bad yaw is reported but the start is still returned, so its place on the map is
        // checked as well.
        if (data->contains("yaw")) {
            LogCapture logged; // the game's reader logs what the fault here says
            // The pose is read only for what it logs. The position was accepted just above, so a
            // line logged here is put down to the yaw.
            DataReader("").pose(*data, {}, "");
            if (!logged.lines().empty()) w.fault(file, name, "has a yaw that is not a number");
        }
        // The volume stays empty: a start has no gate, and withinReach then counts only the goal's
        // size and the truck's reach.
        return Spot{name, SpotKind::Start, file, *p, {}};
    }

    /// The level's own "props" boxes, as the scene builds them.
    void props(Where& w, const json& data) const {
        // Needs w.ground, whose map the reader is given. The solids are added to w.props, so this
        // has to run before the level's spots are placed, or they would be tested against the
        // scattered props alone.
        const json& list = DataReader("").list(data, "props");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string name = "prop " + of(i, list.size());
            LogCapture logged; // the game's reader logs what the fault here says
            Scene scene("levelcheck");
            GameObject& root = scene.createObject("props");
            json one = json::object();
            // Each entry is built alone, in a list of one and a scene of its own. An entry the
            // game leaves out then shows as a scene without a child, and the fault can name its
            // number.
            one["props"] = json::array({list[i]});
            gameplay::props(root, DataReader(w.file, &w.ground->map()), one, "");
            // Points into the scene of this round and is gone when the round ends. The outline
            // taken from it is a value of its own and can be kept.
            const GameObject* built = root.children().empty() ? nullptr : root.children()[0].get();
            auto solid = built ? Solid::of(*built, "the level's " + name) : std::nullopt;
            if (solid)
                w.props.push_back(std::move(*solid));
            else
                w.fault(w.file, name,
                        "is not a box {\"position\": [x, y, z], \"size\": [x, y, z]}; the game "
                        "leaves it out");
        }
    }

    // ---- Where a spot stands -------------------------------------------------------------

    void place(const Where& w, const Spot& s) const {
        // A map the game cannot use has its own fault; its flat stand-in tells nothing.
        if (w.ground->broken()) return;
        const TerrainMap& map = w.ground->map();
        const glm::vec2 p = s.xz();
        // Off the map there is no ground to measure, so this fault is the only one told for the
        // spot. The second part of a ground position is the z of the world, here and in the map's
        // origin and size.
        if (!map.contains(p.x, p.y)) {
            const MapSettings& m = map.settings();
            w.fault(s, "lies off the map \"" + w.ground->name() + "\" (x " + metres(m.origin.x) +
                           " to " + metres(m.origin.x + m.size.x) + ", z " + metres(m.origin.y) +
                           " to " + metres(m.origin.y + m.size.y) + ")");
            return;
        }
        const float water = map.waterDepth(p.x, p.y);
        // Deeper by half a centimetre, so no depth over the limit reads as the limit.
        if (water > rules.wadingDepth + 0.005f)
            w.fault(s, "stands in " + centimetres(water) + " m of water; the trucks wade " +
                           centimetres(rules.wadingDepth) + " m");
        // The opponent drives its waypoints, which are neither goals nor starts.
        if (s.kind == SpotKind::Waypoint) return;
        // A rise of 1 m over 4 m is a grade of 0.25. The radius comes from the rules, so the slope
        // is judged over a patch of ground and not at a single point.
        const float grade = w.ground->grade(p, rules.gradeRadius);
        if (grade > rules.maxGrade)
            w.fault(s, "stands on a " + percent(grade) + " grade; the trucks take " +
                           percent(rules.maxGrade));
        // Starts and goals have separate limits. The search below uses the limit as its reach, so
        // a solid it finds is already too near, and one further off is not returned.
        const float clearance =
            s.kind == SpotKind::Start ? rules.startClearance : rules.goalClearance;
        // The nearer of the level's own props and the map's scattered ones is reported, so a spot
        // gets one such fault at most. When both are equally far, the level's own prop is named.
        std::optional<NearSolid> near = nearestSolid(w.props, p, clearance);
        if (auto scattered = nearestSolid(w.ground->solids(), p, clearance);
            scattered && (!near || scattered->distance < near->distance))
            near = scattered;
        if (near) {
            const std::string which = near->solid->name + " at (" + metres(near->solid->at.x) +
                                      ", " + metres(near->solid->at.y) + ")";
            if (near->distance <= 0.0f)
                w.fault(s, "stands inside " + which);
            else
                w.fault(s, "stands " + metres(near->distance) + " m from " + which +
                               "; a truck needs " + metres(clearance) + " m");
        }
        // Written as metres over the ground, so it compares directly with the limits without
        // asking the map for its height.
        const float y = s.written.y;
        if (s.kind == SpotKind::Start) {
            if (y < 0.0f)
                w.fault(s, "starts " + metres(-y) + " m under the ground");
            else if (y > rules.maxStartRaise)
                w.fault(s, "starts " + metres(y) + " m over the ground; the truck drops from " +
                               metres(rules.maxStartRaise) + " m at most");
            return;
        }
        // The margin narrows the band of the truck's body at both ends, so a volume must overlap
        // it clearly. With a body from 0.5 to 2.5 and a margin of 0.2 the band is 0.7 to 2.3; a
        // goal raised 4 whose volume starts 1 below its point begins at 3 and is out of reach.
        const float low = rules.bodyBottom + rules.reachMargin;
        const float high = rules.bodyTop - rules.reachMargin;
        if (y + s.volume.bottom > high)
            w.fault(s, "is raised " + metres(y) + " m: its volume starts " +
                           metres(y + s.volume.bottom) +
                           " m over the ground, above the trucks' bodies (" + metres(high) +
                           " m at most)");
        else if (y + s.volume.top < low)
            w.fault(s, "is sunk " + metres(-y) + " m: its volume ends " + metres(y + s.volume.top) +
                           " m over the ground, below the trucks' bodies (" + metres(low) +
                           " m at least)");
    }

    /// Goals each shown as the one before is reached: none may stand so near the one before
    /// (or the start) that the truck is already in it as it appears.
    void chain(const Where& w, const std::optional<Spot>& start,
               const std::vector<const Spot*>& order) const {
        // Without a valid start the first goal has nothing before it and is not tested; the later
        // ones still are, each against its neighbour in the order given.
        const Spot* before = start ? &*start : nullptr;
        for (const Spot* s : order) {
            // The test goes by the axes, while the distance in the message is the straight line
            // between the middles. Two gates 10 wide and 4 deep, with a reach of 3, are too near
            // at 12 m side by side but not at 12 m one behind the other, where the limit is 7.
            if (before && withinReach(*before, *s, rules.truckReach)) {
                const float d = glm::length(s->xz() - before->xz());
                if (before->kind == SpotKind::Start)
                    w.fault(*s, "stands " + metres(d) +
                                    " m from the start: the truck is in it as the level starts");
                else
                    w.fault(*s, "stands " + metres(d) + " m from " + before->name +
                                    ": the truck passing that one is in this one as it appears");
            }
            before = s;
        }
    }

    /// A goal shown from the start that ends the level: the way through the goals before it
    /// must not pass through it.
    void openEnd(const Where& w, const std::optional<Spot>& start,
                 const std::vector<const Spot*>& before, const Spot& end) const {
        // The way is taken as straight legs from the start through the goals in the order given.
        // Without a start it begins at the first goal. The goal clearance serves as the half width
        // of the truck.
        const Spot* from = start ? &*start : nullptr;
        for (const Spot* to : before) {
            if (from && onTheWay(*from, *to, end, rules.goalClearance)) {
                w.fault(end, "lies on the way from " + named(*from) + " to " + to->name +
                                 ": open from the start, it ends the level before its turn");
                // One leg is enough to show the fault; further legs through the same goal would
                // only repeat it.
                return;
            }
            from = to;
        }
    }

    // ---- The files -----------------------------------------------------------------------

    void careerList(const fs::path& file, const json& data, std::optional<int> only, Faults& out) {
        const std::string list = shown(file);
        // Has no ground, which is enough for faults and poses. Where a start point stands can only
        // be judged together with a level, because a level may choose its own map.
        Where top{list, "", nullptr, {}, &out};
        const std::optional<std::string> listMap = mapNamed(data, "career");
        const DataReader reader(list);
        const json& levels = reader.list(data, "levels");
        // With `only` set, a single level was asked for, so the faults of the list as a whole are
        // left out and the loop below skips the other levels.
        if (!only) {
            if (!listMap)
                top.fault("\"map\" is not a plain map name; the levels stand on \"career\"");
            if (!data.contains("truckStart"))
                top.fault("has no truckStart: the levels without a spawnpoint start at (0.0, 0.0)");
            const std::size_t points = reader.list(data, "spawnpoints").size();
            if (points < std::size_t(rules.careerStartPoints))
                top.fault("holds " + std::to_string(points) + " spawnpoints; the career takes " +
                          std::to_string(rules.careerStartPoints));
            if (levels.size() != std::size_t(rules.careerLevels))
                top.fault("lists " + std::to_string(levels.size()) + " levels; the career holds " +
                          std::to_string(rules.careerLevels));
            // The start points, once here; each level that starts at one says where it stands.
            const std::string noStart = "is missing: the truck starts at the scene's stand-in";
            // The returned spots are dropped here; the calls are made for the faults they report
            // about missing or broken entries.
            if (data.contains("truckStart"))
                pose(top, list, &data["truckStart"], "truckStart", noStart);
            const json& starts = reader.list(data, "spawnpoints");
            for (std::size_t i = 0; i < starts.size(); ++i)
                pose(top, list, &starts[i], "spawnpoint " + std::to_string(i), noStart);
            for (std::size_t i = std::size_t(rules.careerLevels); i < levels.size(); ++i)
                out.push_back({list,
                               "level " + std::to_string(i + 1),
                               "",
                               {},
                               "lies past the " + std::to_string(rules.careerLevels) +
                                   " levels the career holds; it is never played"});
        }
        // Levels past the career's count were reported above and are not checked any further. A
        // shorter list is simply walked to its end.
        const std::size_t count = std::min(levels.size(), std::size_t(rules.careerLevels));
        for (std::size_t i = 0; i < count; ++i) {
            const int number = int(i) + 1;
            if (only && *only != number) continue;
            const std::string label = "level " + std::to_string(number);
            const json& entry = levels[i];
            // A level written directly in the list has the list as its file; an entry that names a
            // file changes this below.
            std::string levelFile = list;
            json level;
            if (entry.is_string()) {
                const std::string name = entry.get<std::string>();
                {
                    // The list lies in the levels folder, so two folders up from it is the data
                    // folder that the level's name is looked up in. The inner block ends before
                    // the level is checked, so the game's data folder is restored by then.
                    DataDirectoryFor dir(fs::absolute(file).parent_path().parent_path());
                    LogCapture logged; // the game's reader logs what the fault here says
                    level = gameplay::loadLevelFile(name);
                }
                levelFile = shown(file.parent_path() / name);
                if (level.is_null()) {
                    out.push_back({list,
                                   label,
                                   "",
                                   {},
                                   "its file " + name + " cannot be read or is not a JSON object"});
                    continue;
                }
            } else if (entry.is_object()) {
                level = entry;
            } else {
                out.push_back({list, label, "", {}, "is neither a file name nor a level"});
                continue;
            }
            // The last flag is set only for a single level. When the whole list is checked, its
            // start points were already reported above.
            careerLevel(number, level, levelFile, list, data, listMap.value_or("career"),
                        only.has_value(), out);
        }
    }

    /// Career level `number` (0: one career.json does not list). `listStarts`: whether the
    /// faults of the list's start points themselves are this level's to tell (they are the
    /// list's when the whole list is checked).
    void careerLevel(int number, const json& data, const std::string& file, const std::string& list,
                     const json& listData, const std::string& listMap, bool listStarts,
                     Faults& out) {
        Where w{file, number > 0 ? "level " + std::to_string(number) : "", nullptr, {}, &out};
        // As the career scene picks it: the level's own map, else the list's.
        std::string mapName = listMap;
        // The file that names the map is the one its problems are told for. Levels that rely on
        // the list's map all pass the list here, so groundFor reports that map once and not for
        // each of them.
        std::string mapFile = list;
        if (data.contains("map")) {
            mapFile = file;
            if (auto own = mapNamed(data, "career"))
                mapName = *own;
            else {
                mapName = "career";
                w.fault("\"map\" is not a plain map name; the scene stands on \"career\"");
            }
        }
        // The ground comes first because props() gives its map to the reader.
        w.ground = groundFor(mapName, mapFile, out);
        props(w, data);

        // Where the truck starts.
        std::optional<Spot> start;
        const json* truckStart =
            listData.contains("truckStart") ? &listData["truckStart"] : nullptr;
        const std::string noStart = "is missing: the truck starts at the scene's stand-in";
        Faults told;
        // A copy for reading start points out of the list. When the list's own check has told
        // their faults, the copy writes to `told`, which is thrown away; the start is still
        // returned and placed.
        Where fromList = w;
        if (!listStarts) fromList.out = &told;
        auto row = NewGameManager::rowFor(number);
        // Without the career's tables, the level's own "start" comes first. With them, the start
        // point named in the level's row does. Either way the list's truckStart is what remains,
        // and with none of these there is no start to check.
        if (!rules.careerTables && data.contains("start")) {
            start = pose(w, file, &data["start"], "start", noStart);
        } else if (rules.careerTables && row && row->spawnpoint >= 0) {
            const json& points = DataReader("").list(listData, "spawnpoints");
            const std::size_t s = std::size_t(row->spawnpoint);
            // A start point the list lacks is this level's fault: the list holds no others.
            if (s >= points.size()) fromList.out = w.out;
            start = pose(fromList, list, s < points.size() ? &points[s] : nullptr,
                         "start (spawnpoint " + std::to_string(s) + ")", noStart);
        } else if (truckStart) {
            start = pose(fromList, list, truckStart, "start (truckStart)", noStart);
        }
        // Placed with the level's own Where and not the copy, since the same start point can be
        // fine on one level's map and props and bad on another's.
        if (start) place(w, *start);

        // What there is to do.
        const auto checkpoints = goals(w, data, "checkpoints", "checkpoint", checkpoint);
        const auto targets = goals(w, data, "targets", "target", target);
        const auto finishLine = goal(w, data, "finish", "finish", this->finish);
        for (const Spot& s : checkpoints)
            place(w, s);
        for (const Spot& s : targets)
            place(w, s);
        if (finishLine) place(w, *finishLine);
        careerCounts(w, number, data, checkpoints, targets, finishLine);

        // Each chain shows one goal at a time, from the start.
        std::vector<const Spot*> order;
        // The pointers lead into the vectors above, which are constant and so do not move while
        // the chains are tested.
        for (const Spot& s : checkpoints)
            order.push_back(&s);
        chain(w, start, order);
        order.clear();
        // Ten places in all, and a finish takes one of them: nine targets are chained with a
        // finish and ten without. The targets beyond that never appear, so they are kept out of
        // the chain, though they were placed above.
        const std::size_t room = std::size_t(kTargetPlaces - (finishLine ? 1 : 0));
        for (std::size_t i = 0; i < targets.size() && i < room; ++i)
            order.push_back(&targets[i]);
        // The finish closes the chain after the targets, or stands alone when there is nothing
        // else. Beside checkpoints without targets it is no part of a chain: careerCounts reports
        // that it is open from the start.
        if (finishLine && (!targets.empty() || checkpoints.empty())) order.push_back(&*finishLine);
        chain(w, start, order);
    }

    void careerCounts(const Where& w, int number, const json& data,
                      const std::vector<Spot>& checkpoints, const std::vector<Spot>& targets,
                      const std::optional<Spot>& finishLine) const {
        const DataReader reader(w.file);
        if (checkpoints.empty() && targets.empty() && !finishLine)
            w.fault("has nothing to do: no checkpoints, no targets and no finish");
        int count = int(checkpoints.size());
        if (!checkpoints.empty()) {
            // The smallest int is passed as the fallback, so getting it back shows that the value
            // could not be read as a whole number.
            if (data.contains("checkpointCount") &&
                reader.integer(data, "checkpointCount", INT32_MIN) == INT32_MIN)
                w.fault("checkpointCount is not a whole number; the scene counts the chain's " +
                        std::to_string(checkpoints.size()) + " checkpoints");
            // Without a usable count the number of valid checkpoints is kept, and the comparisons
            // below then find nothing to report.
            count = reader.integer(data, "checkpointCount", count);
            const std::string holds =
                " but the chain holds " + std::to_string(checkpoints.size()) + " checkpoints: ";
            // The level ends when the count is reached. With five checkpoints, a count of 6 or 0
            // never is, while a count of 3 ends the level with two still to come.
            if (count > int(checkpoints.size()) || count < 1)
                w.fault("checkpointCount is " + std::to_string(count) + holds +
                        "the level never finishes");
            else if (count < int(checkpoints.size()))
                w.fault("checkpointCount is " + std::to_string(count) + holds +
                        "the level ends at checkpoint " + std::to_string(count));
            if (!targets.empty())
                w.fault("holds a checkpoint chain and a target chain: the last checkpoint ends "
                        "the level whatever the targets");
            else if (finishLine)
                w.fault("has a finish beside its checkpoint chain: open from the start, it ends "
                        "the level before the chain");
        }
        if (!targets.empty()) {
            if (!finishLine)
                w.fault("holds a target chain without a finish: nothing ends the level");
            const std::size_t room = std::size_t(kTargetPlaces - (finishLine ? 1 : 0));
            if (targets.size() > room)
                w.fault("holds " + std::to_string(targets.size()) + " targets; a chain " +
                        (finishLine ? "with a finish takes " : "takes ") + std::to_string(room) +
                        " and leaves the rest out");
        }

        // The career's count of goals, which the level's counter shows.
        const int want = rules.careerTables ? LevelTargetmanager::targetsFor(number) : 0;
        if (want <= 0) return;
        const std::string counted = "; the career counts " + std::to_string(want);
        if (!checkpoints.empty() && int(checkpoints.size()) != want)
            w.fault("its chain holds " + std::to_string(checkpoints.size()) + " checkpoints" +
                    counted);
        if (!targets.empty() && int(targets.size()) != want)
            w.fault("its chain holds " + std::to_string(targets.size()) + " targets" + counted);
        if (checkpoints.empty() && targets.empty() && finishLine)
            w.fault("has only a finish" + counted + " checkpoints or targets");
        const std::string help = reader.text(data, "help", "");
        if (help.empty()) {
            w.fault("has no help text to name its " + std::to_string(want) + " goals");
            return;
        }
        // One matching number anywhere in the text is enough, so a help text may name a time or a
        // distance as well. If none matches, the first number found is the one quoted.
        const std::vector<int> named = numbersIn(help, number);
        if (std::find(named.begin(), named.end(), want) != named.end()) return;
        if (named.empty())
            w.fault("its help names no count" + counted);
        else
            w.fault("its help names " + std::to_string(named.front()) + counted);
    }

    void race(const fs::path& file, const json& data, Faults& out) {
        const std::string f = shown(file);
        Where top{f, "", nullptr, {}, &out};
        const auto mapName = mapNamed(data, "race");
        if (!mapName) top.fault("\"map\" is not a plain map name; the race stands on \"race\"");
        // One ground serves all tracks of the race, and its problems are told here once for the
        // file.
        auto ground = groundFor(mapName.value_or("race"), f, out);
        const json& tracks = DataReader("").list(data, "tracks");
        if (tracks.size() != std::size_t(rules.raceTracks))
            top.fault("holds " + std::to_string(tracks.size()) + " tracks; the race draws from " +
                      std::to_string(rules.raceTracks));
        for (std::size_t k = 0; k < tracks.size(); ++k) {
            // Tracks are named from zero, unlike levels, and playables() names them the same way.
            Where w{f, "track " + std::to_string(k), ground, {}, &out};
            if (k >= std::size_t(rules.raceTracks)) {
                w.fault("lies past the " + std::to_string(rules.raceTracks) +
                        " tracks the race draws from; it is never raced");
                continue;
            }
            const json& t = tracks[k];
            if (!t.is_object()) {
                w.fault("is not a track {player, opponent, waypoints, destination}");
                continue;
            }
            props(w, t);
            const std::string missing = "is missing: the truck starts at the scene's stand-in";
            auto player =
                pose(w, f, t.contains("player") ? &t["player"] : nullptr, "player start", missing);
            auto opponent = pose(w, f, t.contains("opponent") ? &t["opponent"] : nullptr,
                                 "opponent start", missing);
            // An empty volume, since a waypoint is no trigger. The kind makes place() stop after
            // the map and water tests, so waypoints may lie close to a prop or on a steep slope.
            const auto waypoints = goals(w, t, "waypoints", "waypoint", {}, SpotKind::Waypoint);
            if (waypoints.empty()) w.fault("has no waypoints: the opponent has no line to drive");
            const auto destination = goal(w, t, "destination", "destination", raceDestination);
            if (!destination) w.fault("has no destination: the race cannot be won");
            if (player) place(w, *player);
            if (opponent) place(w, *opponent);
            if (destination) place(w, *destination);
            for (const Spot& s : waypoints)
                place(w, s);
            // A chain of a single goal: it only tests that the player does not start inside the
            // destination.
            if (destination) chain(w, player, {&*destination});
            if (player && opponent) {
                // Measured between the two start points, not between the trucks' outlines, so the
                // spacing in the rules has to allow for their size. It is reported for the
                // opponent only, to tell the pair once.
                const float d = glm::length(player->xz() - opponent->xz());
                if (d < rules.startSpacing)
                    w.fault(*opponent, "stands " + metres(d) +
                                           " m from the player's start; two trucks need " +
                                           metres(rules.startSpacing) + " m");
            }
        }
    }

    void freeRoam(const fs::path& file, const json& data, Faults& out) {
        const std::string f = shown(file);
        Where w{f, "free roam", nullptr, {}, &out};
        const auto mapName = mapNamed(data, "free");
        if (!mapName) w.fault("\"map\" is not a plain map name; free roam stands on \"free\"");
        w.ground = groundFor(mapName.value_or("free"), f, out);
        props(w, data);
        const json& poses = DataReader("").list(data, "spawnPoints");
        if (poses.size() != std::size_t(rules.freeStartPoints))
            w.fault("holds " + std::to_string(poses.size()) +
                    " spawnPoints; free roam draws from " + std::to_string(rules.freeStartPoints));
        std::vector<Spot> starts;
        // A list entry exists even when it is null, so the text for a missing start says here what
        // the entry should look like. Starts that cannot be read are left out, and the others keep
        // their numbers from the file.
        for (std::size_t i = 0; i < poses.size(); ++i)
            if (auto s = pose(w, f, &poses[i], "spawnPoint " + std::to_string(i),
                              "is not a start point {\"position\": [x, y, z], \"yaw\": degrees}"))
                starts.push_back(std::move(*s));
        const auto checkpoints = goals(w, data, "checkpoints", "checkpoint", checkpoint);
        if (checkpoints.empty()) w.fault("has no checkpoints to collect");
        for (const Spot& s : starts)
            place(w, s);
        for (const Spot& s : checkpoints)
            place(w, s);
        // Every checkpoint is shown from the start.
        for (const Spot& s : starts)
            for (const Spot& c : checkpoints)
                if (withinReach(s, c, rules.truckReach)) {
                    // Leaves the loop over the checkpoints, so each start point is reported once,
                    // with the first checkpoint in its reach. All pairs matter, because the truck
                    // may begin at any of these starts.
                    w.fault(s, "is within reach of " + c.name +
                                   ": the truck collects it as it starts");
                    break;
                }
    }

    void mainLevel(const fs::path& file, const json& data, Faults& out) {
        const std::string f = shown(file);
        Where top{f, "", nullptr, {}, &out};
        const auto mapName = mapNamed(data, "career");
        if (!mapName) top.fault("\"map\" is not a plain map name; the levels stand on \"career\"");
        auto ground = groundFor(mapName.value_or("career"), f, out);
        const json& levels = DataReader("").list(data, "levels");
        if (levels.size() != std::size_t(rules.mainLevels))
            top.fault("holds " + std::to_string(levels.size()) + " levels; the scene holds " +
                      std::to_string(rules.mainLevels));
        for (std::size_t k = 0; k < levels.size(); ++k) {
            // Levels are named from one here, and the ground found above is shared by all of them.
            Where w{f, "level " + std::to_string(k + 1), ground, {}, &out};
            if (k >= std::size_t(rules.mainLevels)) {
                w.fault("lies past the " + std::to_string(rules.mainLevels) +
                        " levels the scene holds; it is never played");
                continue;
            }
            const json& level = levels[k];
            props(w, level);
            auto start = pose(w, f, level.contains("start") ? &level["start"] : nullptr, "start",
                              "is missing: the truck starts at (0.0, 0.0)");
            const auto checkpoints = goals(w, level, "checkpoints", "checkpoint", checkpoint);
            const auto targets = goals(w, level, "targets", "target", target);
            const auto destination = goal(w, level, "destination", "destination", mainDestination);
            if (!destination) w.fault("has no destination: nothing ends the level");
            if (targets.size() > std::size_t(kTargetPlaces))
                w.fault("holds " + std::to_string(targets.size()) + " targets; a chain takes " +
                        std::to_string(kTargetPlaces) + " and leaves the rest out");
            if (start) place(w, *start);
            for (const Spot& s : checkpoints)
                place(w, s);
            for (const Spot& s : targets)
                place(w, s);
            if (destination) place(w, *destination);
            // The checkpoints are shown all along and collected in any order; the targets one
            // at a time, each as the one before is hit; the destination, shown all along, ends
            // the level: the way through the checkpoints and the targets must miss it.
            std::vector<const Spot*> chained, way;
            for (const Spot& s : checkpoints)
                way.push_back(&s);
            // Only the first ten targets get a place in the chain, so the rest are no part of the
            // way either. In `way` they follow the checkpoints, in the order of the file, as one
            // possible drive through the level.
            for (std::size_t i = 0; i < targets.size() && i < std::size_t(kTargetPlaces); ++i) {
                chained.push_back(&targets[i]);
                way.push_back(&targets[i]);
            }
            chain(w, start, chained);
            // Uses the checkpoints and the targets together, while chain() above was given the
            // targets alone: checkpoints that are shown all along may stand close to each other.
            if (destination) openEnd(w, start, way, *destination);
        }
    }

    Faults file(const fs::path& path, bool listedToo) {
        Faults out;
        auto data = read(path, &out);
        if (!data) return out;
        switch (kindOf(path, *data)) {
        case FileKind::CareerList:
            careerList(path, *data, std::nullopt, out);
            break;
        case FileKind::CareerLevel: {
            auto l = listing(path);
            // A listed level takes its number, and perhaps its map and start, from the list, so it
            // is checked through the list with only its own number chosen. When all files are
            // checked it is skipped here, since the list's turn covers it.
            if (l && l->number > 0) {
                if (!listedToo) break;
                if (auto list = read(l->list, &out)) careerList(l->list, *list, l->number, out);
                break;
            }
            // Stays empty when no list is found, so the level falls back on the career's map and
            // on its own start, if the rules let it have one.
            json listData = json::object();
            if (l) {
                out.push_back({shown(path),
                               "",
                               "",
                               {},
                               "is not listed in " + shown(l->list) + ": no scene plays it"});
                // Read silently: a broken list is told when the list itself is checked. Its map
                // and start points still serve the unlisted level when they can be read.
                if (auto list = read(l->list, nullptr)) listData = *list;
            }
            // Number 0 leaves the level's name out of the faults. The flag is set because no check
            // of the whole list goes with this one, so faults in the list's start points are told
            // here.
            careerLevel(0, *data, shown(path), l ? shown(l->list) : shown(path), listData,
                        mapNamed(listData, "career").value_or("career"), true, out);
            break;
        }
        case FileKind::Race:
            race(path, *data, out);
            break;
        case FileKind::FreeRoam:
            freeRoam(path, *data, out);
            break;
        case FileKind::MainLevel:
            mainLevel(path, *data, out);
            break;
        case FileKind::NotALevel:
            out.push_back({shown(path),
                           "",
                           "",
                           {},
                           "holds no level, track or free roam that the game reads"});
            break;
        }
        return out;
    }

    float limitOf(int number, const json& level) const {
        // With no field named in the rules the limit comes from the game's own table. Otherwise
        // the level's field is read, and a level without a number in it gets 0.
        if (rules.limitField.empty()) return TimeManager::limitFor(number);
        if (level.is_object() && level.contains(rules.limitField) &&
            level[rules.limitField].is_number())
            return level[rules.limitField].get<float>();
        return 0.0f;
    }
};

Checker::Checker(fs::path dataDir, Rules rules) : impl_(std::make_unique<Impl>()) {
    impl_->dataDir = std::move(dataDir);
    impl_->rules = std::move(rules);
    // The props' shapes come from the meshes of the same data folder.
    MeshLibrary& meshes = MeshLibrary::shared();
    std::error_code ec;
    // Compares the folders themselves and not their spelling. A folder that does not exist counts
    // as different instead of throwing. The library is shared and this setting stays after the
    // checker is gone; it has to be made before the first ground is loaded.
    if (!fs::equivalent(meshes.directory(), impl_->dataDir / "meshes", ec))
        meshes.setDirectory(impl_->dataDir / "meshes");
    impl_->checkpoint = probeGate(std::nullopt);
    impl_->target = probeGate(kTargetWidth);
    impl_->finish = probeGate(kFinishWidth);
    impl_->raceDestination = probeGate(kRaceDestinationWidth);
    impl_->mainDestination = probeGate(kMainDestinationWidth);
}

// Defined here, where Impl is a complete type, because destroying the pointer to it needs its
// destructor.
Checker::~Checker() = default;

const Rules& Checker::rules() const {
    return impl_->rules;
}

const fs::path& Checker::dataDir() const {
    return impl_->dataDir;
}

Faults Checker::checkAll() {
    Faults out;
    const fs::path levels = impl_->dataDir / "levels";
    std::vector<fs::path> files;
    std::error_code ec;
    // The error code forms of the calls keep a missing or unreadable folder from throwing; an
    // error ends the walk and is reported below.
    for (auto it = fs::recursive_directory_iterator(levels, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    if (ec || files.empty()) {
        out.push_back({shown(levels), "", "", {}, "holds no level files"});
        return out;
    }
    // The order in which a folder is walked is not fixed, so sorting keeps the faults in the same
    // order from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        // A level career.json lists is checked with the list, as the level it lists it as.
        Faults faults = impl_->file(f, false);
        out.insert(out.end(), faults.begin(), faults.end());
    }
    return out;
}

Faults Checker::checkFile(const fs::path& file) {
    // The flag asks for a listed level to be checked too, since here its list does not get a turn
    // of its own.
    return impl_->file(file, true);
}

FileKind Checker::kindOf(const fs::path& file) {
    auto data = Impl::read(file, nullptr);
    // A file that cannot be read is simply not a level; checkFile is the one that says why.
    return data ? impl_->kindOf(file, *data) : FileKind::NotALevel;
}

std::vector<Playable> Checker::playables(const fs::path& file) {
    std::vector<Playable> out;
    auto data = Impl::read(file, nullptr);
    if (!data) return out;
    const Rules& rules = impl_->rules;
    const std::string f = shown(file);
    // Career levels come from two branches below, as entries of a list or as a single file, and
    // this gives both the same name, mode and time limit.
    auto career = [&](int number, const json& level, const std::string& levelFile) {
        out.push_back({levelFile, "level " + std::to_string(number), Playable::Mode::Career, number,
                       impl_->limitOf(number, level)});
    };
    switch (impl_->kindOf(file, *data)) {
    case FileKind::CareerList: {
        const json& levels = DataReader("").list(*data, "levels");
        for (std::size_t i = 0; i < levels.size() && i < std::size_t(rules.careerLevels); ++i) {
            json level = levels[i];
            std::string levelFile = f;
            if (levels[i].is_string()) {
                // Looks the level up as careerList does, two folders above the list, and puts the
                // data folder back at the end of this block.
                DataDirectoryFor dir(fs::absolute(file).parent_path().parent_path());
                LogCapture logged; // the game's reader logs what the fault here says
                level = gameplay::loadLevelFile(levels[i].get<std::string>());
                levelFile = shown(file.parent_path() / levels[i].get<std::string>());
            }
            // Entries that could not be loaded are skipped, but the number still comes from the
            // place in the list: if level 2 is broken, the next one is still level 3.
            if (level.is_object()) career(int(i) + 1, level, levelFile);
        }
        break;
    }
    case FileKind::CareerLevel:
        // A level that no list holds has no number to start it by, so it gives nothing to play.
        if (auto l = Impl::listing(file); l && l->number > 0) career(l->number, *data, f);
        break;
    case FileKind::Race: {
        const json& tracks = DataReader("").list(*data, "tracks");
        // Found once for all tracks, which share this limit when the rules name no field. With a
        // field named, limitOf reads it from each track and the timer level plays no part.
        const int timer = raceTimerLevel(rules);
        for (std::size_t k = 0; k < tracks.size() && k < std::size_t(rules.raceTracks); ++k)
            out.push_back({f, "track " + std::to_string(k), Playable::Mode::Race, int(k),
                           impl_->limitOf(timer, tracks[k])});
        break;
    }
    case FileKind::MainLevel: {
        const json& levels = DataReader("").list(*data, "levels");
        // Levels past the scene's count are left out, as mainLevel reports them as not played. The
        // index and the time limit both count from one.
        for (std::size_t k = 0; k < levels.size() && k < std::size_t(rules.mainLevels); ++k)
            out.push_back({f, "level " + std::to_string(k + 1), Playable::Mode::MainLevel,
                           int(k) + 1, impl_->limitOf(int(k) + 1, levels[k])});
        break;
    }
    case FileKind::FreeRoam:
    case FileKind::NotALevel:
        break;
    }
    return out;
}

int raceTimerLevel(const Rules& rules) {
    // 0: no career level chosen yet.
    int shortest = 0;
    // Only a strictly shorter limit replaces the one held, so the lowest level wins a tie. With
    // limits of 120, 90, 60 and 60 for levels 0 to 3 the result is 2. If no selectable level is
    // shorter than level 0, the result stays 0.
    for (int level = 1; level <= rules.selectableLevels; ++level)
        if (TimeManager::limitFor(level) < TimeManager::limitFor(shortest)) shortest = level;
    return shortest;
}

} // namespace mh::levelcheck
