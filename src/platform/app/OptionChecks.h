#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <utility>

namespace mh {

/// "1920x1080" → (1920, 1080); sizes outside 64..16384 are refused.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

/// Accepts only http:// and https:// addresses with a host, no spaces or control characters,
/// so a mistyped option or the next flag is never taken for an address.
CLI::Validator webAddress();

/// Gives every option the checks and help text it needs whatever its author remembered: numbers
/// must be finite ("nan" and "inf" pass a range check), and each help line ends with the
/// option's default. Call once every option has been added.
void finishOptions(CLI::App& cli);

} // namespace mh
