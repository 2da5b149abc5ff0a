#pragma once

#include "platform/app/ScriptTokenizer.h"
#include "platform/core/Log.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace mh {

class GameObject;
class Runtime;

/// Drives a whole session from a script, one command a line, and reports each check:
/// "PASS line N: ..." / "FAIL line N: ...", then "N passed, M failed".
class ScriptRunner {
public:
    /// `log` is a capture begun before the runtime came up, so `expect log` also sees what the
    /// store and the services logged while they opened.
    ScriptRunner(Runtime& runtime, float step, std::ostream& out, const LogCapture& log);

    /// Runs every line; returns the number of failed checks.
    int run(std::istream& script);
    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    using Args = std::vector<ScriptToken>;
    using Command = void (ScriptRunner::*)(const Args&);

    void execute(const Args& args);
    void pass(const std::string& what);
    void fail(const std::string& what);
    void advanceFrames(long n);
    /// Objects called NAME, in scene order; "A/B/NAME" narrows to those inside an object B that
    /// is inside an object A (at any depth), for names that stand in several places.
    std::vector<GameObject*> objectsNamed(const std::string& nameOrPath, bool includeHidden) const;
    /// The first shown object called NAME, or with "tag:TAG" the first shown one with that tag.
    GameObject* objectOrTagged(const std::string& name) const;

    void cmdBoot(const Args&);
    void cmdLoad(const Args&);
    void cmdFrames(const Args&);
    void cmdSeconds(const Args&);
    void cmdRealtime(const Args&);
    void cmdClick(const Args&);
    void cmdCall(const Args&);
    void cmdKey(const Args&);
    void cmdAxis(const Args&);
    void cmdPrefs(const Args&);
    void cmdAds(const Args&);
    void cmdClock(const Args&);
    void cmdApp(const Args&);
    void cmdAutopilot(const Args&);
    void cmdSeed(const Args&);
    void cmdExpect(const Args&);
    void cmdPrint(const Args&);

    void expectScene(const Args&);
    void expectPrefs(const Args&);
    void expectShown(const Args&);
    void expectText(const Args&);
    void expectLog(const Args&);
    void expectAds(const Args&);
    void expectTimescale(const Args&);
    void expectNear(const Args&);
    void expectSpeed(const Args&);

    Runtime& runtime_;
    float step_;
    std::ostream& out_;
    const LogCapture& log_;
    std::size_t logCursor_ = 0;
    int line_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    std::vector<std::string> keysToRelease_;
    static const std::map<std::string, Command>& commands();
};

} // namespace mh
