#pragma once

#include <string>
#include <vector>

namespace mh::test {

struct ScriptResult {
    std::string output;
    int failed = 0;
    int passed = 0;
};

/// Runs a script in this process on a fresh scripted runtime (store in memory unless
/// `prefsPath` is given), as `mudhaul --headless --script` would.
/// `timeSources` are the reward clock's web sources (none: the device clock).
ScriptResult runScript(const std::string& script, const std::string& prefsPath = {},
                       const std::vector<std::string>& timeSources = {});

} // namespace mh::test
