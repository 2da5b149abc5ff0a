/*
 * Runs a script against a Runtime, one command per line, and reports the outcome as text. The run
 * loop splits a line into tokens, looks the first word up in a command table and calls the member
 * found there; expect does the same with a second table of checks. Commands move the game on by
 * frames or change its input, prefs, advert and clock state between frames, and checks compare
 * what the game has reached with what the script wants. A failure is counted and printed but does
 * not stop the script, so later lines run on whatever state the earlier ones left.
 */
#include "platform/app/ScriptRunner.h"

#include "platform/app/Runtime.h"
#include "platform/app/ScriptDriving.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/TestAdService.h"
#include "platform/store/DateTimeFormat.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTree.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

namespace mh {
namespace {

std::string quote(const std::string& s) {
    return "\"" + s + "\"";
}

// The whole text must be the number: for "12x" stol reads two of three characters, so the result
// is empty. Text without digits and values too large for a long make stol throw, which also ends
// as an empty result.
std::optional<long> parseLong(const std::string& s) {
    try {
        std::size_t used = 0;
        long v = std::stol(s, &used);
        if (used == s.size()) return v;
    } catch (...) {
    }
    return std::nullopt;
}

// Works like parseLong, with one more test: stod accepts "inf" and "nan", and isfinite turns them
// away so that no later comparison or cast meets them.
std::optional<double> parseDouble(const std::string& s) {
    try {
        std::size_t used = 0;
        double v = std::stod(s, &used);
        if (used == s.size() && std::isfinite(v)) return v;
    } catch (...) {
    }
    return std::nullopt;
}

/// A finite number within [least, most]: beyond that a cast to frames, ticks or a float would
/// overflow.
std::optional<double> parseDoubleIn(const std::string& s, double least, double most) {
    auto v = parseDouble(s);
    if (v && *v >= least && *v <= most) return v;
    return std::nullopt;
}

// A day of play is more than any script needs; the bound keeps frame counts well inside a long.
constexpr double kMaxScriptSeconds = 86400.0;
// Ten thousand years, well inside what a time span holds.
constexpr double kMaxClockStepSeconds = 3.2e11;
// Bounds the axis command and also the value that expect timescale accepts.
constexpr double kMaxAxisValue = 1000.0;

std::optional<bool> parseBool(const std::string& s) {
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

// Walks depth first, indenting two spaces per level. The hidden mark comes from the object's own
// flag, so a child that is itself active under a hidden parent is printed without it.
void printTree(std::ostream& out, const GameObject& go, int depth) {
    out << std::string(depth * 2, ' ') << go.name() << (go.activeSelf() ? "" : " (hidden)");
    if (go.tag() != "Untagged") out << " [" << go.tag() << "]";
    for (auto& c : go.components())
        out << " <" << c->className() << ">";
    out << "\n";
    for (auto& child : go.children())
        printTree(out, *child, depth + 1);
}

// Strings come back in quotes and ints bare, so the int 5 and the string "5" never compare equal.
// expectPrefs builds its expected text in this same form.
std::string describePref(const PrefsStore& store, const std::string& key) {
    for (auto& e : store.entries())
        if (e.key == key) return e.isInt ? std::to_string(e.intValue) : quote(e.stringValue);
    return "absent";
}

} // namespace

// The step is the length of a scripted frame in seconds. It must be above zero, because cmdSeconds
// divides by it.
ScriptRunner::ScriptRunner(Runtime& runtime, float step, std::ostream& out, const LogCapture& log)
    : runtime_(runtime), step_(step), out_(out), log_(log) {}

// Built on the first call and shared by all runners. A new command needs a member taking Args and
// an entry here; the handler checks its own argument count.
const std::map<std::string, ScriptRunner::Command>& ScriptRunner::commands() {
    static const std::map<std::string, Command> table{
        {"boot", &ScriptRunner::cmdBoot},         {"load", &ScriptRunner::cmdLoad},
        {"frames", &ScriptRunner::cmdFrames},     {"seconds", &ScriptRunner::cmdSeconds},
        {"realtime", &ScriptRunner::cmdRealtime}, {"click", &ScriptRunner::cmdClick},
        {"call", &ScriptRunner::cmdCall},         {"key", &ScriptRunner::cmdKey},
        {"axis", &ScriptRunner::cmdAxis},         {"prefs", &ScriptRunner::cmdPrefs},
        {"ads", &ScriptRunner::cmdAds},           {"clock", &ScriptRunner::cmdClock},
        {"app", &ScriptRunner::cmdApp},           {"autopilot", &ScriptRunner::cmdAutopilot},
        {"seed", &ScriptRunner::cmdSeed},         {"expect", &ScriptRunner::cmdExpect},
        {"print", &ScriptRunner::cmdPrint},
    };
    return table;
}

// The line number goes up before anything can be skipped, so blank lines count and reports match
// the script's own numbering. The result is the number of failures, zero when there were none.
int ScriptRunner::run(std::istream& script) {
    std::string text;
    while (std::getline(script, text)) {
        ++line_;
        auto tokens = tokenizeScriptLine(text);
        if (!tokens) {
            fail("unterminated quote");
            continue;
        }
        if (tokens->empty()) continue;
        execute(*tokens);
    }
    out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
    return failed_;
}

// Needs at least one token, which run ensures by skipping empty lines. The handler gets the full
// list, so its first operand is args[1].
void ScriptRunner::execute(const Args& args) {
    auto it = commands().find(args[0].text);
    if (it == commands().end()) {
        fail("unknown command " + quote(args[0].text));
        return;
    }
    (this->*(it->second))(args);
}

void ScriptRunner::pass(const std::string& what) {
    ++passed_;
    out_ << "PASS line " << line_ << ": " << what << "\n";
}

void ScriptRunner::fail(const std::string& what) {
    ++failed_;
    out_ << "FAIL line " << line_ << ": " << what << "\n";
}

// Queued keys are released after the first frame, not the last: "key X" followed by "frames 10"
// holds X for one frame and leaves nine without it. With n at zero no frame runs and the keys stay
// queued.
void ScriptRunner::advanceFrames(long n) {
    for (long i = 0; i < n; ++i) {
        runtime_.frame(step_);
        for (auto& key : keysToRelease_)
            Input::releaseKey(key);
        keysToRelease_.clear();
    }
}

// Finds objects by name, or by a path whose parts may skip levels: "Menu/Play" matches a Play
// directly under Menu and also one inside Menu/Panel. Callers that want a single object take the
// first result, so the engine's visiting order decides between objects with the same name.
std::vector<GameObject*> ScriptRunner::objectsNamed(const std::string& nameOrPath,
                                                    bool includeHidden) const {
    std::vector<std::string> segments;
    std::size_t from = 0;
    for (std::size_t slash; (slash = nameOrPath.find('/', from)) != std::string::npos;
         from = slash + 1)
        segments.push_back(nameOrPath.substr(from, slash - from));
    // The piece after the last slash is added even when there is no slash at all, so segments is
    // never empty and back() below is valid.
    segments.push_back(nameOrPath.substr(from));
    auto matches = [&](const GameObject& go) {
        if (go.name() != segments.back()) return false;
        const GameObject* at = go.parent();
        // Goes from the innermost parent name outwards, climbing past ancestors that do not match.
        // Each name continues above the ancestor the previous one took, so one ancestor cannot
        // serve for two names in the path.
        for (auto seg = segments.rbegin() + 1; seg != segments.rend(); ++seg) {
            while (at && at->name() != *seg)
                at = at->parent();
            if (!at) return false;
            at = at->parent();
        }
        return true;
    };
    std::vector<GameObject*> out;
    runtime_.engine().forEachObject(
        [&](GameObject& go) {
            if (matches(go) && (includeHidden || go.activeInHierarchy())) out.push_back(&go);
        },
        includeHidden);
    return out;
}

// The prefix "tag:" switches from names to tags, so "tag:Vehicle" looks up the tag Vehicle. The
// name form considers shown objects only, and nullptr means that nothing was found.
GameObject* ScriptRunner::objectOrTagged(const std::string& name) const {
    if (name.starts_with("tag:")) return runtime_.engine().findWithTag(name.substr(4));
    auto named = objectsNamed(name, false);
    return named.empty() ? nullptr : named.front();
}

// --- Running ------------------------------------------------------------------------------

void ScriptRunner::cmdBoot(const Args&) {
    runtime_.boot();
}

void ScriptRunner::cmdLoad(const Args& a) {
    if (a.size() != 2) return fail("usage: load NAME");
    if (!runtime_.engine().loadSceneNow(a[1].text)) fail("no scene named " + quote(a[1].text));
}

void ScriptRunner::cmdFrames(const Args& a) {
    auto n = a.size() == 2 ? parseLong(a[1].text) : std::nullopt;
    if (!n || *n < 0) return fail("usage: frames N");
    advanceFrames(*n);
}

void ScriptRunner::cmdSeconds(const Args& a) {
    auto s = a.size() == 2 ? parseDoubleIn(a[1].text, 0.0, kMaxScriptSeconds) : std::nullopt;
    if (!s) return fail("usage: seconds S (0 to 86400)");
    // Rounds up so that at least the asked time is played: with a step of 0.25, 0.6 seconds gives
    // 2.4 and so 3 frames. Taking off 1e-9 keeps a quotient that rounding left just above a whole
    // number from costing an extra frame; 0.5 seconds gives 2.
    advanceFrames(static_cast<long>(std::ceil(*s / step_ - 1e-9)));
}

// Plays against the wall clock, unlike cmdSeconds: each frame is given the time measured since the
// previous one, so a slow frame is followed by a longer delta instead of lost time. Zero seconds
// runs no frame.
void ScriptRunner::cmdRealtime(const Args& a) {
    auto s = a.size() == 2 ? parseDoubleIn(a[1].text, 0.0, kMaxScriptSeconds) : std::nullopt;
    if (!s) return fail("usage: realtime S (0 to 86400)");
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    auto last = start;
    auto end = start + std::chrono::duration<double>(*s);
    while (Clock::now() < end) {
        // Sleeps until one step after the last frame or until the end, whichever comes first, so
        // the closing frame may be shorter than a step.
        std::this_thread::sleep_until(std::min(end, last + std::chrono::duration<double>(step_)));
        auto now = Clock::now();
        runtime_.frame(std::chrono::duration<float>(now - last).count());
        last = now;
    }
}

// Clicks through the real pointer path instead of calling the button directly. The checks before
// the press each name one reason why a player could not click it, and the check after the frame
// confirms that the click arrived.
void ScriptRunner::cmdClick(const Args& a) {
    if (a.size() != 2) return fail("usage: click NAME");
    const std::string& name = a[1].text;
    Button* button = nullptr;
    // The first shown match that carries a Button wins; objects with the same name but no Button
    // are passed over.
    for (GameObject* go : objectsNamed(name, false))
        if (!button) button = go->getComponent<Button>();
    if (!button) return fail("click " + quote(name) + ": no shown button of that name");
    auto* rect = button->gameObject().getComponent<RectTransform>();
    if (!rect) return fail("click " + quote(name) + ": the button is not laid out on a canvas");
    // The pointer arrives in canvas units, so the centre is where a player's finger lands.
    const glm::vec2 point = rect->canvasRect().center();
    if (!UiRect{{0.0f, 0.0f}, Canvas::kReferenceResolution}.contains(point))
        return fail("click " + quote(name) + ": its centre is off the screen");
    const UiHit hit = UiTree::raycast(point);
    if (!hit.object)
        return fail("click " + quote(name) + ": nothing catches the pointer at its centre");
    // Something else lying on top at the centre takes the pointer, and the message names it so the
    // script's writer can see what is in the way.
    if (hit.button != button)
        return fail("click " + quote(name) + ": covered by " + quote(hit.object->name()));
    if (!button->clickable())
        return fail("click " + quote(name) + ": the button is not interactable");
    // The handle and the click serial are taken before the frame runs, because the click may load
    // a scene or destroy the button. After advanceFrames only the handle is compared and the
    // button pointer is not touched again.
    const HandleId target = button->handle();
    const long before = UiInput::lastClick().serial;
    Input::setMousePosition(point);
    // Press and release are both given before the single frame below, so the full click is played
    // within it.
    Input::pressMouseButton(0);
    Input::releaseMouseButton(0);
    advanceFrames(1);
    const UiInput::Click after = UiInput::lastClick();
    // An unchanged serial means that no click was registered during the frame; a different handle
    // means that another button got it.
    if (after.serial == before || after.button != target)
        fail("click " + quote(name) +
             ": the click did not reach the button (no shown canvas feeds the pointer)");
}

void ScriptRunner::cmdCall(const Args& a) {
    if (a.size() < 2 || a.size() > 3) return fail("usage: call Class.Method [ARG]");
    const std::string& target = a[1].text;
    // Splits at the first dot, so "Shop.Buy" gives the class Shop and the handler Buy.
    auto dot = target.find('.');
    if (dot == std::string::npos) return fail("usage: call Class.Method [ARG]");
    std::string cls = target.substr(0, dot), method = target.substr(dot + 1);
    HandlerArg arg;
    if (a.size() == 3) {
        // Quotes decide the type: "3" in quotes is passed as a string and a bare 3 as an int.
        // Without a third token arg stays as default constructed.
        if (a[2].quoted)
            arg = a[2].text;
        else if (auto n = parseLong(a[2].text))
            arg = static_cast<int>(*n);
        else
            return fail("call argument must be an int or a quoted string: " + a[2].text);
    }
    Behaviour* found = nullptr;
    // Shown objects are searched before hidden ones, so a live instance on screen is preferred.
    // The walk itself is not cut short; the test on found keeps the first match while the
    // remaining objects are visited.
    for (bool includeHidden : {false, true}) {
        runtime_.engine().forEachObject(
            [&](GameObject& go) {
                for (auto& c : go.components())
                    if (!found && c->className() == cls)
                        if (auto* b = dynamic_cast<Behaviour*>(c.get())) found = b;
            },
            includeHidden);
        if (found) break;
    }
    if (!found) return fail("call " + target + ": no live " + cls);
    // A refused call is reported but does not return early, so pending changes are applied in both
    // cases.
    if (!found->handlers().call(*found, method, arg))
        fail("call " + target + ": " + cls + " has no handler " + method + " taking that argument");
    // What the handler asked for happens now that it has returned, as after a frame.
    runtime_.engine().applyPendingChanges();
}

// The key goes down at once and is queued for release by advanceFrames. Several key commands in a
// row are therefore all down during the same next frame.
void ScriptRunner::cmdKey(const Args& a) {
    if (a.size() != 2) return fail("usage: key NAME");
    Input::pressKey(a[1].text);
    keysToRelease_.push_back(a[1].text);
}

// Nothing is queued for release here, unlike with a key, so a script that wants the axis back at
// rest has to set it to 0 itself.
void ScriptRunner::cmdAxis(const Args& a) {
    auto v = a.size() == 3 ? parseDoubleIn(a[2].text, -kMaxAxisValue, kMaxAxisValue) : std::nullopt;
    if (!v) return fail("usage: axis NAME VALUE (-1000 to 1000)");
    Input::holdAxis(a[1].text, static_cast<float>(*v));
}

// Each accepted form is matched by its exact token count and returns at once; whatever falls
// through gets the usage message. A string value must be quoted, so an unquoted word after str is
// refused.
void ScriptRunner::cmdPrefs(const Args& a) {
    auto& store = runtime_.prefs();
    if (a.size() == 2 && a[1].text == "clear") return store.deleteAll();
    if (a.size() == 3 && a[1].text == "delete") return store.deleteKey(a[2].text);
    if (a.size() == 5 && a[1].text == "set" && a[3].text == "int") {
        auto n = parseLong(a[4].text);
        // The range is checked on the long before the cast, so 3000000000 is reported as a failure
        // and not stored as a wrapped value.
        if (!n || *n < INT32_MIN || *n > INT32_MAX)
            return fail("prefs set: not a 32-bit int: " + a[4].text);
        return store.setInt(a[2].text, static_cast<int>(*n));
    }
    if (a.size() == 5 && a[1].text == "set" && a[3].text == "str" && a[4].quoted)
        return store.setString(a[2].text, a[4].text);
    fail(
        "usage: prefs clear | prefs delete KEY | prefs set KEY int N | prefs set KEY str \"TEXT\"");
}

void ScriptRunner::cmdAds(const Args& a) {
    auto loaded = a.size() == 3 && a[1].text == "loaded" ? parseBool(a[2].text) : std::nullopt;
    if (!loaded) return fail("usage: ads loaded true|false");
    // Only scripted runtimes have the test service; in others the command is accepted and changes
    // nothing.
    if (auto* ads = runtime_.testAds()) ads->setLoaded(*loaded);
}

void ScriptRunner::cmdClock(const Args& a) {
    if (a.size() == 3 && a[1].text == "set") {
        // The round-trip form, or a plain date-time (local time unless an offset is given).
        std::optional<DateTime> t = parseRoundTrip(a[2].text);
        // Patterns are tried only until one fits, going from the most detailed to the plain date,
        // and a text that the round-trip parser already took skips them all.
        for (const char* pattern :
             {"yyyy-MM-dd'T'HH:mm:sszzz", "yyyy-MM-dd'T'HH:mm:ss", "yyyy-MM-dd"})
            if (!t) t = parseWithPattern(a[2].text, pattern);
        if (!t) return fail("clock set: not a date-time: " + a[2].text);
        return DeviceClock::set(*t);
    }
    if (a.size() == 3 && a[1].text == "advance") {
        // Negative steps are allowed and set the clock back: "clock advance -60" moves it one
        // minute into the past.
        auto s = parseDoubleIn(a[2].text, -kMaxClockStepSeconds, kMaxClockStepSeconds);
        if (!s)
            return fail("clock advance: not a number of seconds within 10000 years: " + a[2].text);
        return DeviceClock::advance(TimeSpan::fromSeconds(*s));
    }
    fail("usage: clock set ISO-DATE-TIME | clock advance S");
}

void ScriptRunner::cmdApp(const Args& a) {
    // The game going to the background and coming back, as a phone or a minimised window does.
    if (a.size() == 2 && (a[1].text == "pause" || a[1].text == "resume"))
        return runtime_.engine().setApplicationPaused(a[1].text == "pause");
    fail("usage: app pause|resume");
}

void ScriptRunner::cmdAutopilot(const Args& a) {
    if (a.size() != 2 || (a[1].text != "on" && a[1].text != "off"))
        return fail("usage: autopilot on|off");
    // Engaged for trucks shown later too (a setup shows the chosen one on start).
    scriptdriving::setAutopilot(a[1].text == "on");
}

void ScriptRunner::cmdSeed(const Args& a) {
    auto n = a.size() == 2 ? parseLong(a[1].text) : std::nullopt;
    // The range is checked before the cast to 32 bits, so two different accepted numbers cannot
    // end up as the same seed.
    if (!n || *n < 0 || *n > long(UINT32_MAX)) return fail("usage: seed N (0 to 4294967295)");
    Random::seed(static_cast<std::uint32_t>(*n));
}

// --- Checks -------------------------------------------------------------------------------

void ScriptRunner::cmdExpect(const Args& a) {
    if (a.size() < 2) return fail("usage: expect WHAT ...");
    // The checks receive the same full token list, so a[0] is "expect", a[1] the check's name and
    // operands begin at a[2]. That is why "expect scene NAME" asks for a size of 3.
    static const std::map<std::string, Command> checks{
        {"scene", &ScriptRunner::expectScene},
        {"prefs", &ScriptRunner::expectPrefs},
        {"shown", &ScriptRunner::expectShown},
        {"text", &ScriptRunner::expectText},
        {"log", &ScriptRunner::expectLog},
        {"ads", &ScriptRunner::expectAds},
        {"timescale", &ScriptRunner::expectTimescale},
        {"near", &ScriptRunner::expectNear},
        {"speed", &ScriptRunner::expectSpeed},
    };
    auto it = checks.find(a[1].text);
    if (it == checks.end()) return fail("unknown check " + quote(a[1].text));
    (this->*(it->second))(a);
}

void ScriptRunner::expectScene(const Args& a) {
    if (a.size() != 3) return fail("usage: expect scene NAME");
    const std::string& found = runtime_.engine().activeSceneName();
    if (found == a[2].text)
        pass("scene " + quote(found));
    else
        fail("expected scene " + quote(a[2].text) + ", found " + quote(found));
}

void ScriptRunner::expectPrefs(const Args& a) {
    if (a.size() != 4) return fail("usage: expect prefs KEY VALUE");
    std::string expected;
    if (a[3].quoted)
        expected = quote(a[3].text);
    else if (a[3].text == "absent" || parseLong(a[3].text))
        expected = a[3].text == "absent" ? "absent" : std::to_string(*parseLong(a[3].text));
    else
        return fail("expect prefs: VALUE is an int, a quoted string or absent");
    std::string found = describePref(runtime_.prefs(), a[2].text);
    if (found == expected)
        pass("prefs " + a[2].text + " " + found);
    else
        fail("expected prefs " + a[2].text + " " + expected + ", found " + found);
}

void ScriptRunner::expectShown(const Args& a) {
    auto want = a.size() == 4 ? parseBool(a[3].text) : std::nullopt;
    if (!want) return fail("usage: expect shown NAME true|false");
    // Hidden objects are included here so that "shown false" can be confirmed. An object that does
    // not exist fails for true and false alike, which keeps a misspelt name from passing as
    // hidden.
    auto named = objectsNamed(a[2].text, true);
    GameObject* go = named.empty() ? nullptr : named.front();
    if (!go)
        return fail("expected " + quote(a[2].text) + " shown " + a[3].text +
                    ", found no such object");
    bool shown = go->activeInHierarchy();
    if (shown == *want)
        pass(quote(a[2].text) + " shown " + a[3].text);
    else
        fail("expected " + quote(a[2].text) + " shown " + a[3].text + ", found " +
             (shown ? "true" : "false"));
}

void ScriptRunner::expectText(const Args& a) {
    if (a.size() != 4 || !a[3].quoted) return fail("usage: expect text NAME \"TEXT\"");
    const std::string& name = a[2].text;
    // A shown object first; a label on the object itself, else the first one inside it (a
    // button's caption).
    Text* text = nullptr;
    // Hidden objects are tried only when no shown one of that name yields a Text. Within a pass
    // the first object that gives one ends the search.
    for (bool includeHidden : {false, true}) {
        for (GameObject* go : objectsNamed(name, includeHidden)) {
            if (text) break;
            text = go->getComponent<Text>();
            if (!text) text = go->getComponentInChildren<Text>(true);
        }
        if (text) break;
    }
    if (!text)
        return fail("expected text of " + quote(name) + " " + quote(a[3].text) +
                    ", found no text of that name");
    if (text->text == a[3].text)
        pass("text of " + quote(name) + " " + quote(text->text));
    else
        fail("expected text of " + quote(name) + " " + quote(a[3].text) + ", found " +
             quote(text->text));
}

// Finds the line in order, starting where the previous expect log stopped. With A, B, C logged,
// expecting B moves the cursor to C, and a later expect for A fails although A was logged earlier.
void ScriptRunner::expectLog(const Args& a) {
    if (a.size() != 3) return fail("usage: expect log \"LINE\"");
    const auto& lines = log_.lines();
    for (std::size_t i = logCursor_; i < lines.size(); ++i) {
        if (lines[i].text == a[2].text) {
            logCursor_ = i + 1;
            return pass("log " + quote(a[2].text));
        }
    }
    // A failed search also uses up the lines it looked through, so the next expect log sees only
    // what is logged afterwards.
    logCursor_ = lines.size();
    fail("expected log " + quote(a[2].text) + ", not logged since the previous expect log");
}

void ScriptRunner::expectAds(const Args& a) {
    auto n = a.size() == 3 ? parseLong(a[2].text) : std::nullopt;
    if (!n) return fail("usage: expect ads N");
    // Without the test service the count is taken as 0, so "expect ads 0" passes there.
    int shown = runtime_.testAds() ? runtime_.testAds()->shownCount() : 0;
    if (shown == *n)
        pass("ads " + std::to_string(shown));
    else
        fail("expected ads " + std::to_string(*n) + ", found " + std::to_string(shown));
}

void ScriptRunner::expectTimescale(const Args& a) {
    auto x = a.size() == 3 ? parseDoubleIn(a[2].text, 0.0, kMaxAxisValue) : std::nullopt;
    if (!x) return fail("usage: expect timescale X");
    float found = Time::timeScale();
    std::ostringstream f;
    f << found;
    // The tolerance absorbs the gap between float and double: 0.3 held as a float differs from the
    // double 0.3 by about 1e-8 and still passes.
    if (std::abs(found - *x) < 1e-6)
        pass("timescale " + f.str());
    else
        fail("expected timescale " + a[2].text + ", found " + f.str());
}

void ScriptRunner::expectNear(const Args& a) {
    std::optional<double> v[4];
    // Tokens are read only when all seven are present, since the index runs up to a[6]. Otherwise
    // the values stay empty and the usage check below reports it.
    for (int i = 0; i < 4 && a.size() == 7; ++i)
        v[i] = parseDouble(a[3 + i].text);
    if (a.size() != 7 || !v[0] || !v[1] || !v[2] || !v[3] || *v[3] < 0)
        return fail("usage: expect near NAME X Y Z R");
    const std::string& name = a[2].text;
    GameObject* go = objectOrTagged(name);
    if (!go) return fail("expected " + quote(name) + " near, found no shown object of that name");
    const glm::vec3 want{float(*v[0]), float(*v[1]), float(*v[2])};
    const float off = glm::distance(go->transform().position(), want);
    std::ostringstream what;
    what << quote(name) + " within " << *v[3] << " m of " << want.x << " " << want.y << " "
         << want.z;
    // The radius itself counts as near: an object at 3 0 4 is 5 m from the origin, so it passes
    // with R 5 and fails with 4.9.
    if (off <= *v[3])
        pass(what.str());
    else
        fail("expected " + what.str() + ", found " + scriptdriving::describe(name, *go));
}

void ScriptRunner::expectSpeed(const Args& a) {
    auto v = a.size() == 5 ? parseDouble(a[4].text) : std::nullopt;
    if (!v || (a[3].text != ">" && a[3].text != "<"))
        return fail("usage: expect speed NAME > V | expect speed NAME < V");
    const std::string& name = a[2].text;
    GameObject* go = objectOrTagged(name);
    if (!go)
        return fail("expected speed of " + quote(name) + ", found no shown object of that name");
    const float speed = scriptdriving::speedOf(*go);
    const bool above = a[3].text == ">";
    const std::string what = "speed of " + quote(name) + " " + a[3].text + " " + a[4].text + " m/s";
    // Both comparisons are strict, so a speed equal to V fails either way. V may be negative,
    // which suits a truck's signed speed.
    if (above ? speed > *v : speed < *v)
        pass(what);
    else
        fail("expected " + what + ", found " + scriptdriving::describe(name, *go));
}

// --- Printing -----------------------------------------------------------------------------

void ScriptRunner::cmdPrint(const Args& a) {
    // The only form with three tokens is handled first. For the rest any count other than two
    // leaves the word empty, which ends in the usage failure; printing itself counts neither as a
    // pass nor as a failure.
    if (a.size() == 3 && a[1].text == "object") {
        GameObject* go = objectOrTagged(a[2].text);
        if (!go) return fail("print object " + quote(a[2].text) + ": no shown object of that name");
        out_ << scriptdriving::describe(a[2].text, *go) << "\n";
        return;
    }
    const std::string what = a.size() == 2 ? a[1].text : "";
    if (what == "scene") {
        out_ << "scene " << quote(runtime_.engine().activeSceneName()) << "\n";
        for (auto& root : runtime_.engine().activeScene().roots())
            printTree(out_, *root, 1);
        // Objects of the persistent scene are listed under their own heading, apart from the
        // active scene's tree.
        out_ << "surviving\n";
        for (auto& root : runtime_.engine().persistentScene().roots())
            printTree(out_, *root, 1);
    } else if (what == "prefs") {
        for (auto& e : runtime_.prefs().entries())
            out_ << e.key
                 << (e.isInt ? " int " + std::to_string(e.intValue)
                             : " str " + quote(e.stringValue))
                 << "\n";
    } else if (what == "log") {
        for (auto& l : log_.lines())
            out_ << "[" << Log::levelName(l.level) << "] " << l.text << "\n";
    } else {
        fail("usage: print scene|prefs|log|object NAME");
    }
}

} // namespace mh
