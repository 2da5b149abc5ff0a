#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

/// One word of a script line; quoted words keep their spaces and are marked as quoted.
struct ScriptToken {
    std::string text;
    bool quoted = false;
};

/// Splits a script line into words. `"..."` is one word (with \" and \\ escapes); `#` outside
/// quotes starts a comment. Returns nothing for an unterminated quote.
std::optional<std::vector<ScriptToken>> tokenizeScriptLine(std::string_view line);

} // namespace mh
