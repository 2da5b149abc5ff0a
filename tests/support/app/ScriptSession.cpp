/*
 * Feeds a script to a runtime built for this one call, at a fixed 1/60 s step, and returns the
 * counts and the text. Shared state is reset before the runtime starts, so runs in one process do
 * not affect each other through it.
 */
#include "support/app/ScriptSession.h"

#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/vehicle/Autopilot.h"

#include <sstream>

namespace mh::test {

ScriptResult runScript(const std::string& script, const std::string& prefsPath,
                       const std::vector<std::string>& timeSources) {
    Log::setEcho(false);
    Time::reset();
    Random::seed(1);
    Autopilot::setEngaged(false);
    RuntimeConfig config;
    config.scripted = true;
    config.prefsPath = prefsPath;
    config.timeSources = timeSources;
    std::ostringstream out;
    std::istringstream in(script);
    ScriptResult result;
    {
        LogCapture log; // before the runtime, as the game's own run captures from its start
        const MudhaulGame game;
        Runtime runtime(game, config);
        ScriptRunner runner(runtime, 1.0f / 60.0f, out, log);
        runner.run(in);
        // The counts are copied while the runner still exists; the block's end destroys it, then
        // the runtime.
        result.failed = runner.failed();
        result.passed = runner.passed();
    }
    Time::reset();
    result.output = out.str();
    return result;
}

} // namespace mh::test
