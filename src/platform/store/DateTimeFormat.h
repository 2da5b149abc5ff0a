#pragma once

#include "platform/store/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace mh {

/// The pattern web time sources are read with unless they name their own.
inline constexpr std::string_view kDefaultTimeFormat = "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz";

/// The saved form, local time with its offset: 2024-05-01T13:45:30.1234567+02:00.
std::string formatRoundTrip(const DateTime& time);

/// Reads exactly the saved form (seven fractional digits, a +hh:mm or -hh:mm offset, nothing
/// before or after) and returns it as device local time; nullopt for anything else.
std::optional<DateTime> parseRoundTrip(std::string_view text);

/// Reads `text` laid out as `pattern` and returns it as device local time. Pattern letters:
/// yyyy (four digits), MM dd HH mm ss (two digits each), a run of n f (exactly n digits of the
/// second, n up to 7), z / zz / zzz (offset as +h or +hh, +hh, +hh:mm; a "Z" in their place
/// means UTC, as services reporting UTC often write). 'Quoted' text and a backslash-escaped
/// character stand for themselves, as does every other character. The whole text must match,
/// in ASCII digits whatever the device language. Without an offset the text is local time;
/// date fields the pattern lacks read as 0001-01-01. An unusable pattern logs an error.
/// `outOfRange`, when given, tells a text that matches but names no moment of the calendar
/// (month 13, 30 February, an offset beyond 14 h) from one that does not match.
std::optional<DateTime> parseWithPattern(std::string_view text, std::string_view pattern,
                                         bool* outOfRange = nullptr);

} // namespace mh
