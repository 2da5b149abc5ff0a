// The longest per-frame poll while an HTTPS lookup runs against a loopback TLS server that holds
// its answer for 50 ms: the poll must never wait on the handshake, the certificate store or the
// answer. Reported as the counter longest_poll_ms (and the lookup's own time). Argument 0 trusts
// the system's certificate store, as the game does (the loopback certificate is then refused,
// after the whole store has been loaded); 1 trusts the loopback certificate alone.
#include "platform/services/Http.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <httplib.h>
#include <thread>

namespace {

using namespace mh;
using Clock = std::chrono::steady_clock;

std::string tlsFile(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "support" /
            "tls" / name)
        .string();
}

void HttpsLookupLongestPoll(benchmark::State& state) {
    httplib::SSLServer server(tlsFile("loopback.crt").c_str(), tlsFile("loopback.key").c_str());
    server.Get("/time", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        res.set_content(R"({"datetime":"2024-05-01T13:45:30.123456+00:00"})", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/time";

    double longest = 0.0;
    int answered = 0;
    for (auto _ : state) {
        // A fresh client each time, as a fresh run of the game has: nothing cached yet.
        HttpSettings settings;
        if (state.range(0) == 1) settings.caFile = tlsFile("loopback.crt");
        Http http(settings);
        auto request = http.get(url);
        while (!request->isDone()) {
            const auto start = Clock::now();
            http.poll();
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the rest of a frame
        }
        answered += !request->hasError();
    }
    state.counters["longest_poll_ms"] = longest;
    state.counters["answered"] = answered;
    server.stop();
    thread.join();
}
BENCHMARK(HttpsLookupLongestPoll)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
