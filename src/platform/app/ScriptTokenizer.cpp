/*
 * Cuts a script line into words in one pass, the first character of each word deciding how it is
 * read. A blank or comment-only line gives an empty list, not nullopt.
 */
#include "platform/app/ScriptTokenizer.h"

#include <cctype>

namespace mh {

std::optional<std::vector<ScriptToken>> tokenizeScriptLine(std::string_view line) {
    std::vector<ScriptToken> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            ScriptToken t{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // A backslash keeps the next character as it stands, so \" does not close the word
                // and \n gives a plain n.
                if (d == '\\' && i < line.size()) {
                    t.text += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    t.text += d;
                }
            }
            if (!closed) return std::nullopt;
            tokens.push_back(std::move(t));
        } else {
            ScriptToken t;
            // Only a space ends a bare word, so a#b stays one word.
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                t.text += line[i++];
            tokens.push_back(std::move(t));
        }
    }
    return tokens;
}

} // namespace mh
