#pragma once

#include <string>
#include <string_view>

namespace mh {

/// The name of a value in the preferences store. The constructor is explicit so that a key is
/// spelled once, in a header of constants, and a misspelt constant fails to compile; keys of
/// numbered things are made from a named key with a suffix.
class PrefKey {
public:
    explicit PrefKey(std::string name) : name_(std::move(name)) {}

    /// This key with text appended: "BusStatus" + "1", "LastReward" + "_2".
    PrefKey withSuffix(std::string_view suffix) const {
        return PrefKey(name_ + std::string(suffix));
    }
    /// The key exactly as stored.
    const std::string& name() const { return name_; }

    friend bool operator==(const PrefKey&, const PrefKey&) = default;

private:
    std::string name_;
};

} // namespace mh
