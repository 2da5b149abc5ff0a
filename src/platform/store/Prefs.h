#pragma once

#include "platform/store/PrefKey.h"

#include <string>

namespace mh {

class PrefsStore;

/// Process-wide facade the game's behaviours call; routes to the current store.
class Prefs {
public:
    /// nullptr: an in-memory fallback store is used.
    static void setCurrent(PrefsStore* store);
    static PrefsStore& current();

    static int getInt(const PrefKey& key);
    static int getInt(const PrefKey& key, int defaultValue);
    static void setInt(const PrefKey& key, int value);
    static std::string getString(const PrefKey& key);
    static void setString(const PrefKey& key, const std::string& value);
    static bool hasKey(const PrefKey& key);
    static void deleteKey(const PrefKey& key);
    static void save();

private:
    friend class PrefsStore;
    /// A store that goes away stops being current, so the facade never points at a dead one.
    static void detach(const PrefsStore* store);
};

} // namespace mh
