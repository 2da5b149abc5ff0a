#pragma once

#include <string>
#include <string_view>

namespace mh {

/// Decodes UTF-8; each malformed byte becomes U+FFFD, so broken text still shows where it broke.
std::u32string decodeUtf8(std::string_view text);

} // namespace mh
