#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace mh {

/// Hash for string-keyed maps that lets find() take a string_view or literal without building
/// a std::string first; use with std::equal_to<> as the key equality.
struct StringKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

} // namespace mh
