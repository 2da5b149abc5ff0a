/*
 * Plays one level in a runtime of its own and turns the result into faults. drive prepares the
 * profile and the random seed, steps frames until the scene changes or the time is up, and learns
 * from the captured log how the level ended. checkDrive then judges whether the drive was won in
 * time, and checkTimeBand compares a won drive with the rules' pace. Both checks work on the
 * finished outcome and run nothing themselves.
 */
#include "levelcheck/Drive.h"

#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/Autopilot.h"
#include "play/TimeManager.h"
#include "state/PrefKeys.h"

#include <algorithm>
#include <cmath>

namespace mh::levelcheck {
namespace {

// Frames of two physics steps: the drives are long, the physics step stays the same.
constexpr float kFrame = 1.0f / 30.0f;
// How long past the level's time a drive waits for it to end.
constexpr double kGrace = 5.0;

/// The game in this process, scripted, with the autopilot at the wheel.
class AutopilotRun {
public:
    AutopilotRun() : runtime_(game_, config()) {
        Log::setEcho(false);
        Autopilot::setEngaged(true);
    }
    // The autopilot switch and the clock are process-wide and would otherwise carry over into
    // whatever runs next.
    ~AutopilotRun() {
        Autopilot::setEngaged(false);
        Time::reset();
    }
    AutopilotRun(const AutopilotRun&) = delete;
    AutopilotRun& operator=(const AutopilotRun&) = delete;

    Engine& engine() { return runtime_.engine(); }
    const MudhaulGame& game() const { return game_; }
    const LogCapture& log() const { return log_; }

    /// Drives `scene` until another scene opens or `seconds` of game time have gone; the game
    /// time it took, measured from the scene's first frame.
    double drive(const std::string& scene, double seconds) {
        // The negative time marks a scene that did not open; the free function drive turns it into
        // `opened`.
        if (!engine().loadSceneNow(scene)) return -1;
        const double from = Time::time();
        while (engine().activeSceneName() == scene && Time::time() - from < seconds)
            runtime_.frame(kFrame);
        return Time::time() - from;
    }

private:
    // Evaluated while runtime_ is being constructed, so clock and input are reset before the
    // runtime exists.
    static RuntimeConfig config() {
        Time::reset();
        Input::reset();
        RuntimeConfig c;
        c.scripted = true;
        return c;
    }

    // The order of these members matters: the capture is in place before the runtime is built, and
    // game_ exists before it is passed to runtime_.
    LogCapture log_;
    const MudhaulGame game_;
    Runtime runtime_;
};

// Scenes are loaded and compared by these names, so the spelling must stay exactly the game's,
// "CarrerMode" included.
const char* sceneOf(Playable::Mode mode) {
    switch (mode) {
    case Playable::Mode::Race:
        return "RaceMode";
    case Playable::Mode::MainLevel:
        return "MainLevel";
    case Playable::Mode::Career:
        break;
    }
    return "CarrerMode";
}

std::string driveBy(int truck) {
    return "drive with truck " + std::to_string(truck);
}

// Borrows the one-decimal format of metres: 41.27 gives "41.3 s".
std::string seconds(double s) {
    return metres(float(s)) + " s";
}

} // namespace

// Tries seeds in turn until the first two draws, track and then opponent, match; the order must
// stay that of the race setup. The search leaves the random source used, so the caller has to seed
// it again with the result. Without a match the result is 1.
std::uint32_t raceSeed(int track, int opponent, const Rules& rules) {
    for (std::uint32_t s = 1; s < 1000000u; ++s) {
        Random::seed(s);
        const int drawnTrack = Random::range(0, rules.raceTracks);
        const int drawnOpponent = Random::range(0, rules.raceOpponents);
        if (drawnTrack == track && drawnOpponent == opponent) return s;
    }
    return 1;
}

DriveOutcome drive(const Playable& level, int truck, int opponent, const Rules& rules) {
    const std::string scene = sceneOf(level.mode);
    const bool race = level.mode == Playable::Mode::Race;
    // The level number the scene's timer and setup read: a race's timer follows the career
    // level chosen last.
    const int career = race ? raceTimerLevel(rules) : level.number;
    AutopilotRun run;
    run.game().prepareProfile(scene, career);
    // Comes after prepareProfile, which stores vehicle 0.
    Prefs::setInt(prefkeys::CurrentVehicle, truck);
    // prepareProfile has seeded the race from its level number, so this seed must replace it, and
    // nothing may draw between here and the race's setup.
    if (race) Random::seed(raceSeed(level.number, opponent, rules));
    // The longer of the two times counts: a timer of 60 s and a limit of 75 s let the drive run
    // for 80 s.
    const double timer = std::max<double>(TimeManager::limitFor(career), level.limit);
    DriveOutcome out;
    out.seconds = run.drive(scene, timer + kGrace);
    // Has to be read before the next line clamps the negative time to zero.
    out.opened = out.seconds >= 0.0;
    out.seconds = std::max(0.0, out.seconds);
    out.scene = run.engine().activeSceneName();
    for (const LogLine& line : run.log().lines()) {
        // Goals are recognised by the exact text the game logs, so the two must change together.
        // The rfind at position 0 tests only how the line begins.
        if (line.text == "levelWin....." || line.text == "Level Complete" ||
            line.text.rfind("-------current level=", 0) == 0)
            out.throughLastGoal = true;
        if (line.text == "Fail..") out.timeUp = true;
    }
    return out;
}

Faults checkDrive(const Rules& rules, const Playable& level, int truck,
                  const DriveOutcome& outcome) {
    Faults out;
    auto fault = [&](std::string what) {
        // The truck takes the goal's place and the position stays empty, as in "FILE: level 5,
        // drive with truck 2: WHAT".
        out.push_back({level.file, level.level, driveBy(truck), {}, std::move(what)});
    };
    if (!rules.limitField.empty() && level.limit <= 0.0f)
        fault("the level gives no time under \"" + rules.limitField + "\"");
    if (!outcome.opened) {
        fault(std::string("the scene \"") + sceneOf(level.mode) + "\" does not open");
        return out;
    }
    const bool won = outcome.scene == "Win" && outcome.throughLastGoal;
    if (!won) {
        // Tested first, so that a drive that ran out of time is reported as such whatever scene it
        // ended in.
        if (outcome.timeUp)
            fault("the time ran out before the last goal (" + seconds(level.limit) + ")");
        else if (outcome.scene == sceneOf(level.mode))
            fault("does not reach the last goal in " + seconds(outcome.seconds));
        else if (outcome.scene == "Win")
            fault("\"Win\" opens after " + seconds(outcome.seconds) +
                  ", but not through the last goal");
        else
            fault("\"" + outcome.scene + "\" opens after " + seconds(outcome.seconds) +
                  (level.mode == Playable::Mode::Race ? ": the opponent was first" : ""));
        return out;
    }
    // A win can still come too late, because the drive waits for the longer time plus the grace:
    // with a timer of 60 s and a limit of 50 s, a win at 52 s is a fault.
    if (level.limit > 0.0f && outcome.seconds >= double(level.limit))
        fault("takes " + seconds(outcome.seconds) + "; the level gives " + seconds(level.limit));
    return out;
}

Faults checkTimeBand(const Rules& rules, const Playable& level, const DriveOutcome& outcome,
                     const DriveOutcome* faster) {
    Faults out;
    // The band is the career's and the race's pace; the main level's scene keeps none.
    if (!rules.timeBand || level.mode == Playable::Mode::MainLevel || outcome.scene != "Win" ||
        !outcome.throughLastGoal)
        return out;
    const bool race = level.mode == Playable::Mode::Race;
    // A race's band is given in seconds, a career level's as fractions of its limit: 0.6 to 0.9 of
    // 80 s is 48 to 72 s, both ends included.
    const double from = race ? rules.raceBandFrom : rules.bandFrom * level.limit;
    const double to = race ? rules.raceBandTo : rules.bandTo * level.limit;
    std::string band = seconds(from) + " to " + seconds(to);
    if (!race)
        band += " (" + std::to_string(int(std::lround(rules.bandFrom * 100.0f))) + " to " +
                std::to_string(int(std::lround(rules.bandTo * 100.0f))) + " % of " +
                seconds(level.limit) + ")";
    if (outcome.seconds < from || outcome.seconds > to)
        out.push_back({level.file,
                       level.level,
                       driveBy(race ? rules.raceTruck : rules.truck),
                       {},
                       "takes " + seconds(outcome.seconds) + ", " +
                           (outcome.seconds < from ? "under" : "over") + " the band of " + band});
    // The faster truck is held against the other truck's time, not the band. An equal time is a
    // fault; a drive it did not win is passed over here.
    if (!race && faster && rules.fasterTruck >= 0 && faster->scene == "Win" &&
        faster->throughLastGoal && faster->seconds >= outcome.seconds)
        out.push_back({level.file,
                       level.level,
                       driveBy(rules.fasterTruck),
                       {},
                       "takes " + seconds(faster->seconds) + ", no faster than truck " +
                           std::to_string(rules.truck) + "'s " + seconds(outcome.seconds)});
    return out;
}

} // namespace mh::levelcheck
