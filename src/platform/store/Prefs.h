#pragma once

#include <string>

namespace mh {

class PrefsStore;

/// Process-wide facade the game's behaviours call; routes to the current store.
class Prefs {
public:
    /// nullptr: an in-memory fallback store is used.
    static void setCurrent(PrefsStore* store);
    static PrefsStore& current();

    static int getInt(const std::string& key);
    static int getInt(const std::string& key, int defaultValue);
    static void setInt(const std::string& key, int value);
    static std::string getString(const std::string& key);
    static void setString(const std::string& key, const std::string& value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void save();

private:
    friend class PrefsStore;
    /// A store that goes away stops being current, so the facade never points at a dead one.
    static void detach(const PrefsStore* store);
};

} // namespace mh
