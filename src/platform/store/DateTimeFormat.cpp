/*
 * Writes and reads date-times as text. Reading has two stages: compile() turns a pattern into
 * tokens, logging and refusing what it cannot support, and match() walks those tokens over the
 * text with one shared position, filling calendar fields and perhaps an offset. DateTime then
 * judges whether the fields name a real moment, so the layout is checked here and the calendar
 * there. parseRoundTrip keeps one compiled pattern for the saved form; parseWithPattern compiles
 * its pattern on each call, so an unusable one is logged each time.
 */
#include "platform/store/DateTimeFormat.h"

#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace mh {
namespace {

enum class Field { Year, Month, Day, Hour, Minute, Second, Fraction, Offset, Literal };

struct Token {
    Field field;
    int length = 0; // digits to read, or the z-run length for an offset
    char literal = 0;
};

struct Pattern {
    std::vector<Token> tokens;
    bool acceptsZulu = false;
};

// Checks the run length as well as the letter, so yy or a single d is an error in the pattern and
// not a field of another width.
std::optional<Field> fieldOf(char letter, int run) {
    switch (letter) {
    case 'y':
        if (run == 4) return Field::Year;
        break;
    case 'M':
        if (run == 2) return Field::Month;
        break;
    case 'd':
        if (run == 2) return Field::Day;
        break;
    case 'H':
        if (run == 2) return Field::Hour;
        break;
    case 'm':
        if (run == 2) return Field::Minute;
        break;
    case 's':
        if (run == 2) return Field::Second;
        break;
    case 'f':
        if (run <= 7) return Field::Fraction;
        break;
    case 'z':
        if (run <= 3) return Field::Offset;
        break;
    }
    return std::nullopt;
}

bool isPatternLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's' || c == 'f' ||
           c == 'z';
}

void rejectPattern(std::string_view pattern, std::string_view why) {
    Log::error("Date-time pattern \"" + std::string(pattern) +
               "\" cannot be used: " + std::string(why));
}

// Splits the pattern into runs of one letter, quoted text, escapes and single literals. HH:mm
// yields an Hour of 2, a literal colon and a Minute of 2; HHHH is one run of 4 and is refused.
std::optional<Pattern> compile(std::string_view pattern, bool acceptsZulu) {
    Pattern compiled{{}, acceptsZulu};
    unsigned seen = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            const std::size_t close = pattern.find('\'', i + 1);
            if (close == std::string_view::npos) {
                rejectPattern(pattern, "a quote is not closed");
                return std::nullopt;
            }
            // Text between quotes is taken as it stands, backslashes included; an empty pair adds
            // nothing.
            for (std::size_t k = i + 1; k < close; ++k)
                compiled.tokens.push_back({Field::Literal, 0, pattern[k]});
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 == pattern.size()) {
                rejectPattern(pattern, "it ends in a backslash");
                return std::nullopt;
            }
            compiled.tokens.push_back({Field::Literal, 0, pattern[i + 1]});
            i += 2;
        } else if (isPatternLetter(c)) {
            std::size_t end = i;
            while (end < pattern.size() && pattern[end] == c)
                ++end;
            const int run = static_cast<int>(end - i);
            const std::optional<Field> field = fieldOf(c, run);
            if (!field) {
                rejectPattern(pattern, "a run of " + std::to_string(run) + " '" + c +
                                           "' is not a supported field");
                return std::nullopt;
            }
            // One bit per field: a second dd would otherwise overwrite the value read by the
            // first.
            const unsigned bit = 1u << static_cast<unsigned>(*field);
            if (seen & bit) {
                rejectPattern(pattern, std::string("the field '") + c + "' appears twice");
                return std::nullopt;
            }
            seen |= bit;
            compiled.tokens.push_back({*field, run, 0});
            i = end;
        } else {
            compiled.tokens.push_back({Field::Literal, 0, c});
            ++i;
        }
    }
    return compiled;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads between `least` and `most` ASCII digits.
std::optional<int> readDigits(std::string_view text, std::size_t& at, int least, int most) {
    // Callers ask for at most seven digits, so the value stays below 10,000,000 and fits an int.
    // The position has moved even when too few digits are found; callers then give up on the whole
    // text.
    int value = 0;
    int count = 0;
    while (count < most && at < text.size() && isDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    if (count < least) return std::nullopt;
    return value;
}

/// A z-run: z is +h or +hh, zz is +hh, zzz is +hh:mm.
std::optional<int> readOffset(std::string_view text, std::size_t& at, int run, bool acceptsZulu) {
    if (at >= text.size()) return std::nullopt;
    if (acceptsZulu && text[at] == 'Z') {
        ++at;
        return 0;
    }
    if (text[at] != '+' && text[at] != '-') return std::nullopt;
    const int sign = text[at] == '-' ? -1 : 1;
    ++at;
    // A single z takes one or two hour digits, the longer runs exactly two. Hours up to 99 pass
    // here; DateTime::fromOffset refuses more than 14 h, which lets match() report them as out of
    // range.
    const std::optional<int> hours = readDigits(text, at, run == 1 ? 1 : 2, 2);
    if (!hours) return std::nullopt;
    int minutes = 0;
    if (run == 3) {
        if (at >= text.size() || text[at] != ':') return std::nullopt;
        ++at;
        const std::optional<int> mm = readDigits(text, at, 2, 2);
        if (!mm || *mm > 59) return std::nullopt;
        minutes = *mm;
    }
    // -05:30 gives -(5 * 60 + 30) = -330; the sign covers the minutes too.
    return sign * (*hours * 60 + minutes);
}

// Takes the tokens in order, and each must find its text or the match fails. outOfRange is set to
// true here but not cleared, so the caller clears it first.
std::optional<DateTime> match(std::string_view text, const Pattern& pattern,
                              bool* outOfRange = nullptr) {
    CivilTime fields;
    std::optional<int> offset;
    std::size_t at = 0;
    for (const Token& token : pattern.tokens) {
        if (token.field == Field::Literal) {
            if (at >= text.size() || text[at] != token.literal) return std::nullopt;
            ++at;
            continue;
        }
        if (token.field == Field::Offset) {
            offset = readOffset(text, at, token.length, pattern.acceptsZulu);
            if (!offset) return std::nullopt;
            continue;
        }
        const std::optional<int> value = readDigits(text, at, token.length, token.length);
        if (!value) return std::nullopt;
        switch (token.field) {
        case Field::Year:
            fields.year = *value;
            break;
        case Field::Month:
            fields.month = *value;
            break;
        case Field::Day:
            fields.day = *value;
            break;
        case Field::Hour:
            fields.hour = *value;
            break;
        case Field::Minute:
            fields.minute = *value;
            break;
        case Field::Second:
            fields.second = *value;
            break;
        case Field::Fraction: {
            std::int64_t ticks = *value;
            // Scales to seven digits, the 100 ns tick: 123456 read with six f becomes 1234560, and
            // 5 read with one f becomes 5000000.
            for (int scale = token.length; scale < 7; ++scale)
                ticks *= 10;
            fields.fraction = ticks;
            break;
        }
        case Field::Offset:
        case Field::Literal:
            break;
        }
    }
    // Text left over after the last token is no match.
    if (at != text.size()) return std::nullopt;
    std::optional<DateTime> date =
        offset ? DateTime::fromOffset(fields, *offset) : DateTime::fromLocal(fields);
    // The layout fitted, so a missing date means the calendar or the offset range refused it.
    if (!date && outOfRange) *outOfRange = true;
    return date;
}

} // namespace

std::string formatRoundTrip(const DateTime& time) {
    const CivilTime t = time.civil();
    const int offset = time.offsetMinutes();
    // The sign is printed apart from the hours, or an offset of -30 minutes would lose it: it
    // comes out as -00:30.
    const int magnitude = std::abs(offset);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", t.year,
                  t.month, t.day, t.hour, t.minute, t.second, static_cast<long long>(t.fraction),
                  offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

std::optional<DateTime> parseRoundTrip(std::string_view text) {
    // Dereferenced unchecked because the pattern is a constant that compile() accepts; an edit
    // must keep it one that it accepts.
    static const Pattern roundTrip = *compile("yyyy-MM-dd'T'HH:mm:ss.fffffffzzz", false);
    return match(text, roundTrip);
}

std::optional<DateTime> parseWithPattern(std::string_view text, std::string_view pattern,
                                         bool* outOfRange) {
    if (outOfRange) *outOfRange = false;
    const std::optional<Pattern> compiled = compile(pattern, true);
    if (!compiled) return std::nullopt;
    return match(text, *compiled, outOfRange);
}

} // namespace mh
