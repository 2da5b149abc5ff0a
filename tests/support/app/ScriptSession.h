#pragma once

#include <string>

namespace mh::test {

struct ScriptResult {
    std::string output;
    int failed = 0;
    int passed = 0;
};

/// Runs a script in this process on a fresh scripted runtime (store in memory unless
/// `prefsPath` is given), as `mudhaul --headless --script` would.
ScriptResult runScript(const std::string& script, const std::string& prefsPath = {});

} // namespace mh::test
