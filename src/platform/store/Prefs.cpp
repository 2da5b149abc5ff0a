/*
 * Forwards static calls to one PrefsStore at a time: the one given to setCurrent, or a
 * process-long fallback built with an empty path, which keeps its values in memory and writes no
 * file. The pointer is borrowed, not owned; the store's destructor calls detach to clear it.
 */
#include "platform/store/Prefs.h"

#include "platform/store/PrefsStore.h"

namespace mh {
namespace {

PrefsStore* currentStore = nullptr;

PrefsStore& fallback() {
    static PrefsStore store{std::filesystem::path()};
    return store;
}

} // namespace

void Prefs::setCurrent(PrefsStore* store) {
    currentStore = store;
}

PrefsStore& Prefs::current() {
    return currentStore ? *currentStore : fallback();
}

void Prefs::detach(const PrefsStore* store) {
    // Another store may have become current in the meantime; that one must stay.
    if (currentStore == store) currentStore = nullptr;
}

int Prefs::getInt(const PrefKey& key) {
    return current().getInt(key.name());
}

int Prefs::getInt(const PrefKey& key, int defaultValue) {
    return current().getInt(key.name(), defaultValue);
}

void Prefs::setInt(const PrefKey& key, int value) {
    current().setInt(key.name(), value);
}

std::string Prefs::getString(const PrefKey& key) {
    return current().getString(key.name());
}

void Prefs::setString(const PrefKey& key, const std::string& value) {
    current().setString(key.name(), value);
}

bool Prefs::hasKey(const PrefKey& key) {
    return current().hasKey(key.name());
}

void Prefs::deleteKey(const PrefKey& key) {
    current().deleteKey(key.name());
}

void Prefs::save() {
    current().save();
}

} // namespace mh
