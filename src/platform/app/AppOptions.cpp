/*
 * Turns parsed options into the runtime's configuration and settles which store it opens. A path
 * from --prefs wins; without one, scripted and demo runs leave prefsPath as RuntimeConfig sets it,
 * and other runs get the per-user path.
 */
#include "platform/app/AppOptions.h"

#include "platform/app/Runtime.h"

#include <cstdlib>

namespace mh {

std::filesystem::path defaultPrefsPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // A variable that is set but empty counts as unset.
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "mudhaul" / "prefs.sqlite";
}

RuntimeConfig runtimeConfigFor(const AppOptions& options) {
    RuntimeConfig config;
    config.scripted = options.script.has_value();
    if (options.prefs)
        config.prefsPath = *options.prefs;
    else if (!config.scripted && !options.demo) // a demo must not play on the player's save
        config.prefsPath = defaultPrefsPath();
    config.timeSources = options.timeSources;
    config.deviceClock = options.deviceClock;
    return config;
}

} // namespace mh
