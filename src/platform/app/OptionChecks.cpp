/*
 * Checks for command-line values, and a last pass over the finished option list. The validators
 * follow CLI11's convention: an empty string accepts the value, other text is the refusal shown to
 * the user. finishOptions() works on options already added, so later ones get neither the finite
 * check nor the default in their help.
 */
#include "platform/app/OptionChecks.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mh {
namespace {

/// The type name carries the descriptions of the option's checks after a ':'.
bool isNumberType(const std::string& typeName) {
    // Without a colon, find() returns npos and substr() keeps the whole name.
    const std::string type = typeName.substr(0, typeName.find(':'));
    return type == "FLOAT" || type == "INT" || type == "UINT" || type == "NUMBER";
}

CLI::Validator finiteNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const char* begin = text.c_str();
            char* end = nullptr;
            // Text that does not start with a number leaves end at begin and passes; this check
            // refuses only values such as "1e999", which overflows to infinity.
            double value = std::strtod(begin, &end);
            // strtod reads "nan", "inf" and overflowing numbers too, which is the point here.
            if (end != begin && !std::isfinite(value)) return "not a finite number: " + text;
            return {};
        },
        "", "finite");
}

} // namespace

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The fourth field catches trailing text: "1920x1080" fills three, "1920x1080p" four and
    // "1920x" two, so only the first passes.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X'))
        return std::nullopt;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return std::nullopt;
    return std::pair{w, h};
}

CLI::Validator webAddress() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::string lower;
            for (char c : text.substr(0, 8))
                lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The scheme's length doubles as the index where the host starts, and 0 means neither
            // scheme matched.
            std::size_t hostAt = lower.rfind("https://", 0) == 0  ? 8
                                 : lower.rfind("http://", 0) == 0 ? 7
                                                                  : 0;
            if (hostAt == 0) return "not an http:// or https:// address: " + text;
            if (hostAt == text.size() || text[hostAt] == '/' || text[hostAt] == ':')
                return "the address has no host: " + text;
            for (char c : text)
                if (std::isspace(static_cast<unsigned char>(c)) ||
                    std::iscntrl(static_cast<unsigned char>(c)))
                    return "the address holds a space or a control character";
            return {};
        },
        "URL", "web address");
}

void finishOptions(CLI::App& cli) {
    for (CLI::Option* option : cli.get_options()) {
        if (isNumberType(option->get_type_name())) option->check(finiteNumber());
        if (option == cli.get_help_ptr() || option == cli.get_version_ptr()) continue;
        std::string description = option->get_description();
        // A description that already mentions a default keeps its own wording.
        if (description.empty() || description.find("default") != std::string::npos) continue;
        std::string value = option->get_default_str();
        if (option->get_type_name().empty())
            value = "off"; // a flag
        else if (value.empty())
            value = "none";
        option->description(description + " (default " + value + ")");
    }
}

} // namespace mh
