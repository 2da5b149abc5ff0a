/*
 * Turns a command line into one run of the game. App::main parses the arguments into an
 * AppOptions, settles the state the whole process shares (link addresses, log sink, save lock,
 * data directory, random seed) and then hands the options and the game to a single runner: script,
 * profile, windowed or headless. That set-up comes first because the runners build their runtime
 * on top of it. The log file and the save lock are locals of main, so they last until the runner
 * returns, and the runner's result becomes the exit status.
 */
#include "platform/app/App.h"

#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessRun.h"
#include "platform/app/OptionChecks.h"
#include "platform/app/ProfileRun.h"
#include "platform/app/Runtime.h"
#include "platform/app/ScriptRunner.h"
#include "platform/app/WindowRun.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/DataDirectory.h"
#include "platform/services/Links.h"
#include "platform/store/SaveLock.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <random>

namespace mh {
namespace {

/// Copies every log line to a file for as long as it lives.
class LogFile {
public:
    explicit LogFile(const std::optional<std::filesystem::path>& path) {
        if (!path) return;
        // Appending keeps the lines of earlier runs when the same file is named again.
        out_.open(*path, std::ios::app);
        // A file that cannot be opened does not end the run: no sink is added and the object stays
        // idle.
        if (!out_) {
            Log::error("Cannot write the log file " + path->string() +
                       "; logging to the terminal only.");
            return;
        }
        // The sink holds `this`, so the object must stay where it was built for as long as the
        // connection lasts.
        sink_ = Log::addSink([this](const LogLine& l) {
            // std::endl flushes each line, so the file is current even if the run ends abruptly.
            out_ << "[" << Log::levelName(l.level) << "] " << l.text << std::endl;
        });
    }

private:
    std::ofstream out_;
    // Declared after out_ and therefore destroyed before it: the connection goes while the stream
    // it writes to still exists.
    Connection sink_;
};

// Needs options.script to be set, as it is dereferenced unchecked. The status is 2 when the script
// cannot be opened, 1 when the runner returns anything but zero, else 0.
int runScript(const AppOptions& options, const Game& game, const LogCapture& log) {
    std::ifstream file(*options.script);
    if (!file) {
        std::cerr << "Cannot read the script " << options.script->string() << "\n";
        return 2;
    }
    // The runner reports on std::cout and gets the log lines through `log`; the echo is switched
    // off before the runtime is built, so start-up is covered too.
    Log::setEcho(false);
    Runtime runtime(game, runtimeConfigFor(options));
    ScriptRunner runner(runtime, options.step, std::cout, log);
    return runner.run(file) == 0 ? 0 : 1;
}

} // namespace

// Options are bound by reference and written during cli.parse; a field whose option is absent
// keeps its AppOptions default. When a status comes back, `options` may be only partly filled.
std::optional<int> App::parseCommandLine(int argc, const char* const* argv, AppOptions& options,
                                         std::ostream& out, std::ostream& err) {
    CLI::App cli{"Mudhaul: off-road trucks against the clock, in races and in free roam."};
    cli.set_version_flag("-v,--version", std::string("mudhaul ") + MUDHAUL_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window, with a fixed time step");
    cli.add_option("--script", options.script, "Run a script of commands (headless) and report")
        ->check(CLI::ExistingFile);
    // default_str changes the help text only: options.prefs stays unset, so later code can still
    // tell whether a store was named.
    cli.add_option("--prefs", options.prefs, "The preferences store file")
        ->default_str(defaultPrefsPath().string());
    cli.add_option("--data-dir", options.dataDir,
                   "The game's data folder (default: MUDHAUL_DATA_DIR, else share/mudhaul beside "
                   "the program, else the install prefix's)");
    cli.add_option("--log", options.logFile, "Also write the log to this file");
    cli.add_option("--frames", options.frames,
                   "Stop after this many frames (default: two seconds headless, 90 frames for a "
                   "screenshot, else when the window closes)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--step", options.step, "Fixed time step of headless runs, in seconds")
        ->capture_default_str()
        ->check(CLI::Range(0.001f, 0.25f));
    cli.add_option("--rate-url", options.rateUrl, "Address the rate button opens")
        ->check(webAddress());
    cli.add_option("--more-games-url", options.moreGamesUrl, "Address the more-games button opens")
        ->check(webAddress());
    // One address per flag: "--time-source A --time-source B" yields A, B in that order, and a
    // word following A is not swallowed into the list.
    cli.add_option("--time-source", options.timeSources,
                   "A web time source of the reward clock (repeatable; tried in order; default: "
                   "the built-in ones)")
        ->allow_extra_args(false)
        ->check(webAddress());
    cli.add_flag("--device-clock", options.deviceClock,
                 "Rewards read the device clock, not the web");
    cli.add_option("--seed", options.seed,
                   "Seed of the game's random numbers (default: 1 in scripted, headless and "
                   "profile runs, else a new one each run)");
    // The field has three states: these two callbacks write true or false, and with neither flag
    // it stays unset, leaving the choice to the settings. Giving both is a parse error.
    auto* fullscreen = cli.add_flag_callback(
        "--fullscreen", [&] { options.fullscreen = true; }, "Windowed: fill the screen");
    cli.add_flag_callback(
           "--windowed", [&] { options.fullscreen = false; },
           "Windowed: a window, not the whole screen")
        ->excludes(fullscreen);
    cli.add_flag("--no-sound", options.noSound, "Windowed: open no sound device");
    cli.add_option_function<std::string>(
           "--screensize,--size",
           [&](const std::string& text) {
               // "1920x1080" becomes (1920, 1080), while "50x50" falls below the minimum of 64 and
               // is refused. The throw happens inside cli.parse, so the catch below reports it
               // like any other bad option.
               auto size = parseWindowSize(text);
               if (!size)
                   throw CLI::ValidationError("--screensize",
                                              "expected WIDTHxHEIGHT, e.g. 1920x1080");
               options.windowSize = glm::ivec2(size->first, size->second);
           },
           "Window size in pixels, WIDTHxHEIGHT (default: as last set in the game, else 1280x720)")
        ->type_name("WxH");
    cli.add_option(
        "--screenshot", options.screenshot,
        "Windowed: run --frames frames (default 90) at the fixed step and save the last as a PNG");
    cli.add_option("--scene", options.scene,
                   "Windowed: open this scene right after the start-up's first frame");
    cli.add_option(
        "--profile", options.profile,
        "Play SCENE[:LEVEL] unpaced, driven by the autopilot, and report where the frames go");
    cli.add_option("--profile-time", options.profileTime,
                   "Seconds of game time a profile run measures (default 20)")
        ->check(CLI::Range(0.1f, 3600.0f));
    cli.add_option("--profile-json", options.profileJson,
                   "Also write the profile's figures to this file as JSON");
    cli.add_flag("--demo", options.demo,
                 "Windowed: the autopilot plays career levels, races and free roam in turn until a "
                 "key, click, touch or gamepad button opens the menu (the save is not touched)");
    finishOptions(cli);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here as ParseErrors too: exit prints them to `out` with
        // status 0, and real mistakes to `err` with a non-zero one.
        return cli.exit(e, out, err);
    }
    return std::nullopt;
}

int App::main(int argc, char** argv, const Game& game) {
    // A script's "expect log" sees every line of the run, those of start-up included.
    std::optional<LogCapture> startLog(std::in_place);
    AppOptions options;
    // Tests whether a status is present, not its value: help returns 0 and must still end the run.
    if (auto status = parseCommandLine(argc, argv, options, std::cout, std::cerr)) return *status;

    if (!options.rateUrl.empty()) Links::settings().rateUrl = options.rateUrl;
    if (!options.moreGamesUrl.empty()) Links::settings().moreGamesUrl = options.moreGamesUrl;
    LogFile logFile(options.logFile);
    // Only a script reads the early capture, so other runs drop it here; runScript's dereference
    // of startLog below relies on this same condition.
    if (!options.script) startLog.reset();

    // Two games on one save would each write back what they loaded over the other's progress.
    std::optional<SaveLock> saveLock;
    // An empty path means the store lives in memory, as in a scripted run without --prefs, and
    // there is nothing to lock.
    if (const std::filesystem::path save = runtimeConfigFor(options).prefsPath; !save.empty()) {
        saveLock = SaveLock::acquire(save);
        if (!saveLock) return 3;
    }

    DataDirectorySearch data =
        findDataDirectory(DataDirectoryPlaces::forThisProcess(options.dataDir));
    if (!data.ok()) {
        Log::error(data.failure());
        return 2;
    }
    // Must precede the runners: a windowed profile, for one, takes its renderer's data folder from
    // AssetPaths.
    AssetPaths::useDataDirectory(data.found);
    Log::info("Data directory: " + data.found.string());

    // Play differs from run to run; every run the program drives by itself repeats exactly.
    const bool played = !options.script && !options.headless && !options.profile;
    // An explicit seed wins in every mode: "--headless --seed 7" uses 7, plain "--headless" uses
    // 1.
    Random::seed(options.seed.value_or(played ? std::random_device{}() : 1u));

    // The order sets precedence: a script wins over --profile, and --profile is tested before
    // --headless, so both together give a profile without a window.
    if (options.script) return runScript(options, game, *startLog);
    if (options.profile) return runProfile(options, game);
    if (!options.headless) return runWindowed(options, game);
    if (options.screenshot || options.scene)
        Log::warning("--screenshot and --scene need a window; ignored in a headless run.");
    return runHeadless(options, game);
}

} // namespace mh
