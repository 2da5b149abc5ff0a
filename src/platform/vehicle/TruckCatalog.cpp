/*
 * Builds truck settings and a surface table from JSON by laying the file's values over built-in
 * defaults. Both readers first pass the path to parseFile, which yields a JSON object or nothing;
 * with nothing, the defaults go back as they are. Otherwise a Fields object, which carries the
 * path for its messages, checks each value and writes it to its target only when it fits. A
 * missing field is therefore silent, while a bad one is logged, and either way the default stays.
 */
#include "platform/vehicle/TruckCatalog.h"

#include "platform/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace mh {
namespace {

using nlohmann::json;

/// Typed reads from one file; a value of the wrong kind logs a line naming file and field.
class Fields {
public:
    explicit Fields(std::string file) : file_(std::move(file)) {}

    // Leaves out untouched unless the value is a number of at least low, so the caller must have
    // put the default there beforehand. With low left at 0, negative numbers are refused.
    void number(const json& o, const char* key, float& out, const std::string& where,
                float low = 0.0f) const {
        const json* v = find(o, key);
        if (!v) return;
        if (!v->is_number() || !(v->get<float>() >= low))
            return bad(where, key, "a number of at least " + trim(low));
        out = v->get<float>();
    }
    void integer(const json& o, const char* key, int& out, const std::string& where) const {
        const json* v = find(o, key);
        if (!v) return;
        // The value is compared as long long before it is narrowed, so a number too big for int is
        // refused rather than cut short. The upper bound is 1073741824, and 1200.0 fails because
        // the JSON library holds it as a floating-point number.
        if (!v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > 1 << 30)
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
                 const std::string& where) const {
        const json* v = find(o, key);
        if (!v) return false;
        // Good elements are gathered aside and their count is compared with the array's, so a
        // single bad one rejects the whole list: [4.2, 0, 1.6] keeps two of three and fails. out
        // changes only on success; false means absent or bad.
        std::vector<float> got;
        if (v->is_array())
            for (const json& x : *v)
                if (x.is_number() && x.get<float>() > 0.0f) got.push_back(x.get<float>());
        if (!v->is_array() || got.size() != v->size() || got.empty() || (n && got.size() != n)) {
            bad(where, key,
                n ? "a list of " + std::to_string(n) + " positive numbers"
                  : "a list of positive numbers");
            return false;
        }
        out = std::move(got);
        return true;
    }
    const json& object(const json& o, const char* key, const std::string& where) const {
        // Returned by reference for a missing or wrong section, so it has to outlive the call.
        // Every lookup in it finds nothing, which leaves the whole section at its defaults without
        // a further message per field.
        static const json empty = json::object();
        const json* v = find(o, key);
        if (!v) return empty;
        if (!v->is_object()) {
            bad(where, key, "an object");
            return empty;
        }
        return *v;
    }
    // Only logs. The message is true because callers leave their target unchanged when they come
    // here.
    void bad(const std::string& where, const char* key, const std::string& wanted) const {
        Log::error(file_ + ": " + where + "." + key + " must be " + wanted +
                   "; the default is used.");
    }

private:
    // The pointer refers into o and is valid only as long as o is. A key that is present with the
    // value null is still found, so it fails the caller's type check and is logged instead of
    // counting as missing.
    static const json* find(const json& o, const char* key) {
        auto it = o.find(key);
        return it == o.end() ? nullptr : &*it;
    }
    // std::to_string writes six decimals, so 0.5 arrives as 0.500000 and leaves as 0.5. For
    // 100.000000 the stripping ends at the point, which keeps the zeros of 100, and the point
    // itself goes next.
    static std::string trim(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    std::string file_;
};

std::optional<json> parseFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::error("Vehicle data " + path + " cannot be read; the defaults are used.");
        return std::nullopt;
    }
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // check turns into the same result as a wrong top-level type.
    json data = json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        Log::error("Vehicle data " + path + " is not a JSON object; the defaults are used.");
        return std::nullopt;
    }
    return data;
}

// Starts from default settings and overwrites them field by field, so a truck entry needs to name
// only what differs. The where text grows with each section, which makes a message read like
// trucks[0].engine.idleRpm.
TruckSettings readTruck(const Fields& f, const json& t, const std::string& where) {
    TruckSettings s;
    f.text(t, "name", s.name, where);
    f.integer(t, "price", s.price, where);
    std::vector<float> v;
    if (f.numbers(t, "paint", v, 3, where)) s.paint = {v[0], v[1], v[2], 1.0f};
    if (f.numbers(t, "bodySize", v, 3, where)) s.bodySize = {v[0], v[1], v[2]};
    f.number(t, "groundClearance", s.groundClearance, where);
    f.number(t, "mass", s.mass, where, 100.0f);
    f.number(t, "centerOfMassHeight", s.centerOfMassHeight, where);
    f.number(t, "wheelbase", s.wheelbase, where, 0.5f);
    f.number(t, "track", s.track, where, 0.5f);
    f.number(t, "dragArea", s.dragArea, where);

    // Both a missing field and "rear" leave s.drive as TruckSettings sets it; only "all" changes
    // it.
    std::string drive = "rear";
    f.text(t, "drive", drive, where);
    if (drive == "all")
        s.drive = DriveLayout::AllWheels;
    else if (drive != "rear")
        f.bad(where, "drive", "\"rear\" or \"all\"");

    const std::string ew = where + ".engine";
    const json& e = f.object(t, "engine", where);
    if (auto it = e.find("torqueCurve"); it != e.end()) {
        std::vector<TorquePoint> curve;
        // Once false, ok stays false, so one bad pair drops the whole curve and the default curve
        // remains. The size and type tests come before the reads of p[0] and p[1], and the rpm
        // must strictly rise: [[800, 300], [800, 350]] fails at its second pair.
        bool ok = it->is_array() && !it->empty();
        for (const json& p : ok ? *it : json::array()) {
            ok = ok && p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number() &&
                 p[1].get<float>() >= 0 && (curve.empty() || p[0].get<float>() > curve.back().rpm);
            if (ok) curve.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        if (ok)
            s.engine.torqueCurve = std::move(curve);
        else
            f.bad(ew, "torqueCurve", "a list of [rpm, Nm] pairs with rising rpm");
    }
    f.number(e, "idleRpm", s.engine.idleRpm, ew, 100.0f);
    f.number(e, "maxRpm", s.engine.maxRpm, ew, 500.0f);
    f.number(e, "brakingTorque", s.engine.brakingTorque, ew);

    const std::string gw = where + ".gears";
    const json& g = f.object(t, "gears", where);
    f.numbers(g, "ratios", s.transmission.gearRatios, 0, gw);
    f.number(g, "reverse", s.transmission.reverseRatio, gw, 0.1f);
    f.number(g, "finalDrive", s.transmission.finalDrive, gw, 0.1f);
    f.number(g, "shiftUpRpm", s.transmission.shiftUpRpm, gw);
    f.number(g, "shiftDownRpm", s.transmission.shiftDownRpm, gw);
    f.number(g, "shiftTime", s.transmission.shiftTime, gw);

    const std::string tw = where + ".grip";
    const json& grip = f.object(t, "grip", where);
    f.number(grip, "peak", s.tyre.grip, tw);
    f.number(grip, "sliding", s.tyre.slidingGrip, tw);
    f.number(grip, "peakSlipRatio", s.tyre.peakSlipRatio, tw, 0.01f);
    f.number(grip, "peakSlipAngle", s.tyre.peakSlipAngle, tw, 0.5f);

    const std::string sw = where + ".suspension";
    const json& su = f.object(t, "suspension", where);
    // The minimum keeps the radius above zero, because Truck::fixedUpdate divides by it to turn
    // brake torque into a holding force.
    f.number(su, "wheelRadius", s.wheel.radius, sw, 0.1f);
    f.number(su, "wheelMass", s.wheel.mass, sw, 1.0f);
    f.number(su, "travel", s.wheel.suspensionTravel, sw, 0.05f);
    f.number(su, "stiffness", s.wheel.stiffness, sw, 1000.0f);
    f.number(su, "damping", s.wheel.damping, sw);
    f.number(su, "antiRoll", s.antiRoll, sw);

    const std::string bw = where + ".brakes";
    const json& b = f.object(t, "brakes", where);
    f.number(b, "torque", s.brakeTorque, bw);
    f.number(b, "frontShare", s.frontBrakeShare, bw);
    f.number(b, "handbrake", s.handbrakeTorque, bw);

    const std::string stw = where + ".steering";
    const json& st = f.object(t, "steering", where);
    f.number(st, "maxAngle", s.maxSteerAngle, stw);
    f.number(st, "highSpeedAngle", s.highSpeedSteerAngle, stw);
    f.number(st, "fadeSpeed", s.steerFadeSpeed, stw);
    f.number(st, "rate", s.steerRate, stw);
    return s;
}

} // namespace

const TruckSettings& TruckCatalog::at(int index) const {
    // The fallback to the first truck needs a list that is not empty, which the default entry and
    // read both provide.
    if (index >= 0 && index < count()) return trucks[std::size_t(index)];
    Log::error("There is no truck " + std::to_string(index) + " of " + std::to_string(count()) +
               "; truck 0 drives instead.");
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
    // The default truck goes only now that the list is known to have entries. Each entry adds
    // exactly one truck, so the catalog never ends up empty.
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
    // The same index picks the name and the slot in table.kinds, so the names must follow the
    // order of that array. A kind added without a name would leave a null pointer here.
    static constexpr std::array<const char*, kSurfaceKinds> kNames{"dirt", "grass", "rock", "mud",
                                                                   "water"};
    for (std::size_t i = 0; i < kSurfaceKinds; ++i) {
        const json& k = f.object(*data, kNames[i], "surfaces");
        const std::string where = std::string("surfaces.") + kNames[i];
        SurfaceSettings& s = table.kinds[i];
        f.number(k, "grip", s.grip, where);
        f.number(k, "rollingResistance", s.rollingResistance, where);
        f.number(k, "sinking", s.sinking, where);
        f.number(k, "drag", s.drag, where);
    }
    // These two belong to the whole table, so they stand at the top level of the file beside the
    // surface sections.
    f.number(*data, "waterDrag", table.waterDrag, "surfaces");
    f.number(*data, "waterGripLoss", table.waterGripLoss, "surfaces");
    return table;
}

} // namespace mh
