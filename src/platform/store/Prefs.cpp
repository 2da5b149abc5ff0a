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
    if (currentStore == store) currentStore = nullptr;
}

int Prefs::getInt(const std::string& key) {
    return current().getInt(key);
}

int Prefs::getInt(const std::string& key, int defaultValue) {
    return current().getInt(key, defaultValue);
}

void Prefs::setInt(const std::string& key, int value) {
    current().setInt(key, value);
}

std::string Prefs::getString(const std::string& key) {
    return current().getString(key);
}

void Prefs::setString(const std::string& key, const std::string& value) {
    current().setString(key, value);
}

bool Prefs::hasKey(const std::string& key) {
    return current().hasKey(key);
}

void Prefs::deleteKey(const std::string& key) {
    current().deleteKey(key);
}

void Prefs::save() {
    current().save();
}

} // namespace mh
