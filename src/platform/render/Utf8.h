#pragma once

#include <string>
#include <string_view>

namespace mh {

/// Decodes UTF-8 into `out` (emptied first, keeping its room); each malformed byte becomes
/// U+FFFD, so broken text still shows where it broke.
void decodeUtf8(std::string_view text, std::u32string& out);
/// The same into a new string.
std::u32string decodeUtf8(std::string_view text);

} // namespace mh
