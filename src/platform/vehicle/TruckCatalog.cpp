/*
 * Turns JSON files into truck and surface settings held to bounds the simulation can take. Two
 * templates list the plain numbers with their keys and ranges: reading runs an Entry over such a
 * list to fill the fields, and checking runs a lambda over the same list, so both share one set of
 * bounds. Fields does the typed reads and the logging, while Entry finds the nested object a
 * number sits in. Reads start from default settings and overwrite a field only after its value has
 * passed, so a failure leaves nothing to undo.
 */
#include "platform/vehicle/TruckCatalog.h"

#include "platform/core/Log.h"

#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace mh {
namespace {

using nlohmann::json;

/// The values the simulation takes for one number. The bounds are finite, so a value that holds
/// is finite too; the upper ones lie far past any truck, yet low enough that no force worked out
/// from them overflows a float.
struct Range {
    double low, high;
    // Both ends count as inside. NaN fails these comparisons, so it is refused without a test of
    // its own.
    bool holds(double v) const { return v >= low && v <= high; }
};

// 1073741824, which still fits an int, so a price within it can be narrowed from long long without
// loss.
constexpr int kMaxPrice = 1 << 30;
constexpr Range kPaint{0, 1};
constexpr Range kBodySize{0.1, 30};      // m
constexpr Range kGearRatio{0.01, 50};    // below, the truck would never move
constexpr Range kCurveRpm{0, 20000};     // rpm
constexpr Range kCurveTorque{0, 100000}; // Nm

/// Every plain number of a truck: the object of its entry that holds it (null: the entry
/// itself), its key there, its field, and the values the simulation takes.
template <class Settings, class Visit> void eachTruckNumber(Settings& s, Visit&& visit) {
    // Settings is deduced as const when usable() checks a truck and as non-const when readTruck()
    // fills one, so the same list serves both. A number added here is read and checked from then
    // on; the visitor gets a reference to the field itself.
    visit(nullptr, "groundClearance", s.groundClearance, Range{0, 3});
    visit(nullptr, "mass", s.mass, Range{100, 100000});
    visit(nullptr, "centerOfMassHeight", s.centerOfMassHeight, Range{0, 5});
    visit(nullptr, "wheelbase", s.wheelbase, Range{0.5, 20});
    visit(nullptr, "track", s.track, Range{0.5, 10});
    visit(nullptr, "dragArea", s.dragArea, Range{0, 50});
    visit("engine", "idleRpm", s.engine.idleRpm, Range{100, 20000});
    visit("engine", "maxRpm", s.engine.maxRpm, Range{500, 20000});
    visit("engine", "brakingTorque", s.engine.brakingTorque, Range{0, 100000});
    visit("gears", "reverse", s.transmission.reverseRatio, Range{0.1, 50});
    visit("gears", "finalDrive", s.transmission.finalDrive, Range{0.1, 50});
    visit("gears", "shiftUpRpm", s.transmission.shiftUpRpm, Range{0, 20000});
    visit("gears", "shiftDownRpm", s.transmission.shiftDownRpm, Range{0, 20000});
    visit("gears", "shiftTime", s.transmission.shiftTime, Range{0, 10});
    visit("grip", "peak", s.tyre.grip, Range{0, 5});
    visit("grip", "sliding", s.tyre.slidingGrip, Range{0, 1});
    visit("grip", "peakSlipRatio", s.tyre.peakSlipRatio, Range{0.01, 2});
    visit("grip", "peakSlipAngle", s.tyre.peakSlipAngle, Range{0.5, 90});
    visit("suspension", "wheelRadius", s.wheel.radius, Range{0.1, 3});
    visit("suspension", "wheelMass", s.wheel.mass, Range{1, 2000});
    visit("suspension", "travel", s.wheel.suspensionTravel, Range{0.05, 2});
    visit("suspension", "stiffness", s.wheel.stiffness, Range{1000, 1e7});
    visit("suspension", "damping", s.wheel.damping, Range{0, 1e6});
    visit("suspension", "antiRoll", s.antiRoll, Range{0, 1e7});
    visit("brakes", "torque", s.brakeTorque, Range{0, 100000});
    // A share past all of it would leave the rear axle a negative one, which spins its wheels up.
    visit("brakes", "frontShare", s.frontBrakeShare, Range{0, 1});
    visit("brakes", "handbrake", s.handbrakeTorque, Range{0, 100000});
    visit("steering", "maxAngle", s.maxSteerAngle, Range{0, 80});
    visit("steering", "highSpeedAngle", s.highSpeedSteerAngle, Range{0, 80});
    visit("steering", "fadeSpeed", s.steerFadeSpeed, Range{0, 200});
    visit("steering", "rate", s.steerRate, Range{0, 3600});
}

constexpr std::array<const char*, kSurfaceKinds> kSurfaceNames{"dirt", "grass", "rock", "mud",
                                                               "water"};

/// Every number of the surface table, in the same form.
template <class Table, class Visit> void eachSurfaceNumber(Table& t, Visit&& visit) {
    for (std::size_t i = 0; i < kSurfaceKinds; ++i) {
        // Names and kinds are matched by position alone, so kSurfaceNames must keep the order of
        // the table's kinds.
        auto& kind = t.kinds[i];
        visit(kSurfaceNames[i], "grip", kind.grip, Range{0, 5});
        visit(kSurfaceNames[i], "rollingResistance", kind.rollingResistance, Range{0, 1});
        visit(kSurfaceNames[i], "sinking", kind.sinking, Range{0, 1});
        visit(kSurfaceNames[i], "drag", kind.drag, Range{0, 10});
    }
    visit(nullptr, "waterDrag", t.waterDrag, Range{0, 10});
    visit(nullptr, "waterGripLoss", t.waterGripLoss, Range{0, 10});
}

/// Rising rpm, every point within bounds.
bool usableCurve(const std::vector<TorquePoint>& curve) {
    // Written as "not greater" so that equal rpm fails too: points at 1000, 2000 and 2000 rpm are
    // refused at the third.
    for (std::size_t i = 0; i < curve.size(); ++i)
        if (!kCurveRpm.holds(curve[i].rpm) || !kCurveTorque.holds(curve[i].torque) ||
            (i > 0 && !(curve[i].rpm > curve[i - 1].rpm)))
            return false;
    // An empty curve passes the loop untouched and has to be refused here.
    return !curve.empty();
}

/// Tested before the value is turned into a float, which a value past a float's range would
/// not survive.
bool isIn(const json& v, Range r) {
    // The kind is tested first because get<double>() throws on a value that is not a number.
    return v.is_number() && r.holds(v.get<double>());
}

// std::to_string writes six decimals, so 0.5 arrives as "0.500000" and leaves as "0.5", and 30
// goes from "30.000000" through "30." to "30". The decimal point stops the erasing before it
// reaches the zeros of a whole number such as 100.
std::string trim(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string between(Range r) {
    return "from " + trim(r.low) + " to " + trim(r.high);
}

/// Typed reads from one file; a value of the wrong kind logs a line naming file and field.
class Fields {
public:
    explicit Fields(std::string file) : file_(std::move(file)) {}

    // A missing key is silent, and a value of the wrong kind or out of range is logged. In both
    // cases `out` keeps what it held, which is how the defaults survive.
    void number(const json& o, const char* key, float& out, const std::string& where,
                Range range) const {
        const json* v = find(o, key);
        if (!v) return;
        if (!isIn(*v, range)) return bad(where, key, "a number " + between(range));
        out = float(v->get<double>());
    }
    void integer(const json& o, const char* key, int& out, const std::string& where) const {
        const json* v = find(o, key);
        if (!v) return;
        // Compared as long long before the narrowing to int, so a large value is refused instead
        // of wrapping. A number written with a decimal point, such as 5.0, is not an integer to
        // the JSON library and is refused too.
        if (!v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > kMaxPrice)
            return bad(where, key, "a whole number of at least 0");
        out = v->get<int>();
    }
    void text(const json& o, const char* key, std::string& out, const std::string& where) const {
        const json* v = find(o, key);
        if (!v) return;
        if (!v->is_string()) return bad(where, key, "a text");
        out = v->get<std::string>();
    }
    /// An array of `n` numbers (n = 0: any length of at least one).
    bool numbers(const json& o, const char* key, std::vector<float>& out, std::size_t n,
                 Range range, const std::string& where) const {
        const json* v = find(o, key);
        if (!v) return false;
        std::vector<float> got;
        if (v->is_array())
            for (const json& x : *v)
                if (isIn(x, range)) got.push_back(float(x.get<double>()));
        // Elements that fail are left out of `got`, so a shorter `got` reveals them: [0.8, "x",
        // 0.1] yields two of three and the whole list is refused. `out` is replaced entirely or
        // not at all, and a true result with n = 3 means that three elements can be indexed.
        if (!v->is_array() || got.size() != v->size() || got.empty() || (n && got.size() != n)) {
            bad(where, key,
                (n ? "a list of " + std::to_string(n) + " numbers " : "a list of numbers ") +
                    between(range));
            return false;
        }
        out = std::move(got);
        return true;
    }
    const json& object(const json& o, const char* key, const std::string& where) const {
        // Static because the function returns a reference, which must stay valid after the call.
        // Lookups in this empty object find nothing, so the fields of a missing or malformed group
        // quietly keep their defaults.
        static const json empty = json::object();
        const json* v = find(o, key);
        if (!v) return empty;
        if (!v->is_object()) {
            bad(where, key, "an object");
            return empty;
        }
        return *v;
    }
    void bad(const std::string& where, const char* key, const std::string& wanted) const {
        // A bad idle speed in the third truck reads "trucks[2].engine.idleRpm must be a number
        // from 100 to 20000" after the file name.
        Log::error(file_ + ": " + where + "." + key + " must be " + wanted +
                   "; the default is used.");
    }

private:
    static const json* find(const json& o, const char* key) {
        auto it = o.find(key);
        return it == o.end() ? nullptr : &*it;
    }
    std::string file_;
};

/// One entry of a file and the objects in it, each looked up once: one that is not an object
/// logs one line, however many fields it should have held.
class Entry {
public:
    // Keeps references to `fields` and `entry`, so both must outlive this object; only the path
    // text is its own.
    Entry(const Fields& fields, const json& entry, std::string where)
        : fields_(fields), entry_(entry), where_(std::move(where)) {}

    /// The object `group` of the entry (null: the entry itself).
    const json& in(const char* group) {
        if (!group) return entry_;
        auto [at, fresh] = groups_.try_emplace(group, nullptr);
        // Only the first request for a group calls object(), which may log. With "engine": 5, the
        // three engine numbers and the torque curve all ask for the group, yet one line appears.
        if (fresh) at->second = &fields_.object(entry_, group, where_);
        return *at->second;
    }
    std::string where(const char* group) const { return group ? where_ + "." + group : where_; }
    /// Reads one number as the lists above give it.
    void operator()(const char* group, const char* key, float& out, Range range) {
        fields_.number(in(group), key, out, where(group), range);
    }

private:
    const Fields& fields_;
    const json& entry_;
    std::string where_;
    std::map<std::string, const json*> groups_;
};

std::optional<json> parseFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::error("Vehicle data " + path + " cannot be read; the defaults are used.");
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test catches.
    json data = json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        Log::error("Vehicle data " + path + " is not a JSON object; the defaults are used.");
        return std::nullopt;
    }
    return data;
}

// Fills one truck from its JSON object `t`, which the caller has already found to be an object.
// `where` is the path used in log lines.
TruckSettings readTruck(const Fields& f, const json& t, const std::string& where) {
    TruckSettings s;
    Entry entry(f, t, where);
    f.text(t, "name", s.name, where);
    f.integer(t, "price", s.price, where);
    // Shared by both reads below. After a failed read it may still hold the paint, so it is used
    // only when numbers() returns true.
    std::vector<float> v;
    if (f.numbers(t, "paint", v, 3, kPaint, where)) s.paint = {v[0], v[1], v[2], 1.0f};
    if (f.numbers(t, "bodySize", v, 3, kBodySize, where)) s.bodySize = {v[0], v[1], v[2]};
    // Passed as an lvalue, so the groups cached during this walk are still there for the engine
    // and gears lookups below.
    eachTruckNumber(s, entry);

    // Starting from "rear" means a value that is not text is logged once by text() and not again
    // as an unknown layout.
    std::string drive = "rear";
    f.text(t, "drive", drive, where);
    if (drive == "all")
        s.drive = DriveLayout::AllWheels;
    else if (drive != "rear")
        f.bad(where, "drive", "\"rear\" or \"all\"");

    const json& e = entry.in("engine");
    if (auto it = e.find("torqueCurve"); it != e.end()) {
        std::vector<TorquePoint> curve;
        bool ok = it->is_array();
        for (const json& p : ok ? *it : json::array()) {
            // Once false, `ok` stays false and no more points are added. The array and size tests
            // come before p[0] and p[1], which may only be read from a pair.
            ok = ok && p.is_array() && p.size() == 2 && isIn(p[0], kCurveRpm) &&
                 isIn(p[1], kCurveTorque);
            if (ok) curve.push_back({float(p[0].get<double>()), float(p[1].get<double>())});
        }
        // Points within range can still be out of order, as in [[1000, 300], [900, 310]], so the
        // collected curve is tested as a whole before it replaces the default.
        if (ok && usableCurve(curve))
            s.engine.torqueCurve = std::move(curve);
        else
            f.bad(entry.where("engine"), "torqueCurve",
                  "a list of [rpm, Nm] pairs with rising rpm " + between(kCurveRpm) + " and Nm " +
                      between(kCurveTorque));
    }
    // Zero accepts any number of forward gears but not an empty list. The result can be ignored
    // because a failed read leaves the default ratios in place.
    f.numbers(entry.in("gears"), "ratios", s.transmission.gearRatios, 0, kGearRatio,
              entry.where("gears"));
    return s;
}

} // namespace

const TruckSettings& TruckCatalog::at(int index) const {
    if (index >= 0 && index < count()) return trucks[std::size_t(index)];
    Log::error("There is no truck " + std::to_string(index) + " of " + std::to_string(count()) +
               "; truck 0 drives instead.");
    // Needs at least one truck in the list. A new catalog starts with one, and read() empties the
    // list only when it has entries to put back.
    return trucks.front();
}

TruckCatalog TruckCatalog::read(const std::string& path) {
    TruckCatalog catalog;
    auto data = parseFile(path);
    if (!data) return catalog;
    auto list = data->find("trucks");
    if (list == data->end() || !list->is_array() || list->empty()) {
        Log::error("Vehicle data " + path + " lists no trucks; the defaults are used.");
        return catalog;
    }
    Fields f(path);
    catalog.trucks.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = "trucks[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) {
            Log::error(path + ": " + where + " is not an object; a default truck stands in.");
            catalog.trucks.emplace_back();
            continue;
        }
        catalog.trucks.push_back(readTruck(f, (*list)[i], where));
    }
    return catalog;
}

SurfaceTable TruckCatalog::readSurfaces(const std::string& path) {
    SurfaceTable table;
    auto data = parseFile(path);
    if (!data) return table;
    Fields f(path);
    // Null groups refer to the top level of the file, so waterDrag is reported as
    // "surfaces.waterDrag". The temporary Entry lives until the walk ends.
    eachSurfaceNumber(table, Entry(f, *data, "surfaces"));
    return table;
}

bool TruckCatalog::usable(const TruckSettings& truck) {
    bool ok = truck.price >= 0 && truck.price <= kMaxPrice &&
              usableCurve(truck.engine.torqueCurve) && !truck.transmission.gearRatios.empty();
    // The walk does not stop early; `ok` stays false after the first number out of bounds.
    eachTruckNumber(truck,
                    [&](const char*, const char*, float v, Range r) { ok = ok && r.holds(v); });
    // Covers alpha as well, which the reader sets to 1 but other code can change.
    for (int i = 0; i < 4; ++i)
        ok = ok && kPaint.holds(truck.paint[i]);
    for (int i = 0; i < 3; ++i)
        ok = ok && kBodySize.holds(truck.bodySize[i]);
    for (float r : truck.transmission.gearRatios)
        ok = ok && kGearRatio.holds(r);
    return ok;
}

bool TruckCatalog::usable(const SurfaceTable& surfaces) {
    bool ok = true;
    eachSurfaceNumber(surfaces,
                      [&](const char*, const char*, float v, Range r) { ok = ok && r.holds(v); });
    return ok;
}

} // namespace mh
