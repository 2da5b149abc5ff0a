// Cost of a commit point of the preferences store on a real file: the few keys a level end
// writes, and a whole save's worth of changed keys at once.
#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace mh;

void BM_PrefsCommit(benchmark::State& state) {
    Log::setEcho(false);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("mudhaul-prefs-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const int changed = static_cast<int>(state.range(0));
    {
        PrefsStore store(dir / "prefs.sqlite");
        std::vector<std::string> keys;
        for (int i = 0; i < changed; ++i)
            keys.push_back("Key" + std::to_string(i));
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (const std::string& key : keys)
                store.setInt(key, round);
            store.commit();
        }
    }
    std::filesystem::remove_all(dir);
    state.counters["keys"] = changed;
}

BENCHMARK(BM_PrefsCommit)->Arg(3)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
