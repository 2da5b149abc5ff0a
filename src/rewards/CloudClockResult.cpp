/*
 * Turns the JSON text of a world-time service into a CloudClockResult. The text is parsed first,
 * then the known members are copied one by one; the first one of a wrong type ends the reading,
 * and its message is what the caller finds in `error`. Unknown members are ignored.
 */
#include "rewards/CloudClockResult.h"

#include <nlohmann/json.hpp>

namespace mh {
namespace {

using nlohmann::json;

// Services write null for members they have nothing for; that reads as absent.
bool readString(const json& object, const char* name, std::string& out, std::string& error) {
    auto it = object.find(name);
    // Returning true with `out` untouched leaves the field at its default, so a missing member is
    // no error.
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("member \"") + name + "\" is a " + it->type_name() + ", not a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool readNumber(const json& object, const char* name, double& out, std::string& error) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_number()) {
        error = std::string("member \"") + name + "\" is a " + it->type_name() + ", not a number";
        return false;
    }
    out = it->get<double>();
    return true;
}

} // namespace

std::optional<CloudClockResult> CloudClockResult::fromJson(std::string_view text,
                                                           std::string& error) {
    // With exceptions off, bad text comes back as a discarded value, which the next test turns
    // into an error message.
    json object = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (object.is_discarded()) {
        error = "the answer is not valid JSON";
        return std::nullopt;
    }
    // Valid JSON such as `[]` must stop here: a lookup by name finds nothing in it, so it would
    // pass as an answer with every member empty.
    if (!object.is_object()) {
        error = std::string("the answer is a JSON ") + object.type_name() + ", not an object";
        return std::nullopt;
    }
    CloudClockResult r;
    // The && chain stops at the first failure, so `error` names that member and is not overwritten
    // by a later one.
    bool ok = readString(object, "datetime", r.datetime, error) &&
              readString(object, "currentDateTime", r.currentDateTime, error) &&
              readString(object, "utcOffset", r.utcOffset, error) &&
              readString(object, "dayOfTheWeek", r.dayOfTheWeek, error) &&
              readString(object, "timeZoneName", r.timeZoneName, error) &&
              readNumber(object, "currentFileTime", r.currentFileTime, error) &&
              readString(object, "ordinalDate", r.ordinalDate, error) &&
              readString(object, "serviceResponse", r.serviceResponse, error);
    if (!ok) return std::nullopt;
    return r;
}

const std::string& CloudClockResult::dateTimeText() const {
    return currentDateTime.empty() ? datetime : currentDateTime;
}

} // namespace mh
