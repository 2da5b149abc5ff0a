#pragma once

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/Http.h"
#include "platform/store/DateTime.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UiInput.h"
#include "rewards/CloudClockBuilder.h"
#include "rewards/RewardSettings.h"
#include "support/EngineFixture.h"
#include "support/SilentListener.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace mh::test {

/// A world-time service on the loopback interface, on its own thread. Each path answers one
/// way; every request is counted.
class TimeServer {
public:
    TimeServer() {
        answer("/datetime",
               R"({"abbreviation":"UTC","datetime":"2024-05-01T13:45:30.123456+00:00",)"
               R"("day_of_week":3,"utc_offset":"+00:00"})");
        answer("/current",
               R"({"$id":"1","currentDateTime":"2024-05-01T13:45Z","utcOffset":"00:00:00",)"
               R"("isDayLightSavingsTime":false,"dayOfTheWeek":"Wednesday",)"
               R"("timeZoneName":"UTC","currentFileTime":133590159000000000,)"
               R"("ordinalDate":"2024-122","serviceResponse":null})");
        answer("/both-empty", R"({"datetime":"","currentDateTime":""})");
        answer("/garbage", "<html>502 Bad Gateway</html>");
        answer("/wrong-type", R"({"datetime":20240501})");
        answer("/bad-date", R"({"datetime":"01/05/2024 13:45"})");
        answer("/empty-body", "");
        answer("/not-a-day", R"({"datetime":"2024-13-01T13:45:30.123456+00:00"})");
        answer("/too-early", R"({"datetime":"1999-05-01T13:45:30.123456+00:00"})");
        answer("/too-late", R"({"datetime":"2999-05-01T13:45:30.123456+00:00"})");
        server_.Get("/missing", [this](const httplib::Request& req, httplib::Response& res) {
            count(req.path);
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/big", [this](const httplib::Request& req, httplib::Response& res) {
            count(req.path);
            res.set_content(std::string(1024 * 1024, ' '), "application/json");
        });
        // One request per connection: a kept-alive one would hold up stop() for seconds.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TimeServer() {
        server_.stop();
        thread_.join();
    }
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests(const std::string& path) {
        std::lock_guard lock(mutex_);
        return counts_[path];
    }

private:
    void answer(const std::string& path, std::string body) {
        server_.Get(path, [this, body](const httplib::Request& req, httplib::Response& res) {
            count(req.path);
            res.set_content(body, "application/json");
        });
    }
    void count(const std::string& path) {
        std::lock_guard lock(mutex_);
        ++counts_[path];
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, int> counts_;
};

/// 2024-05-01 10:20:30 UTC: what the device clock reads at the start of every test.
inline DateTime testStart() {
    return *DateTime::fromOffset(CivilTime{2024, 5, 1, 10, 20, 30, 0}, 0);
}

/// An engine with an empty in-memory store, a device clock standing still at testStart(),
/// a fresh web lookup, an idle pointer and an HTTP client with short time-outs.
class RewardFixture : public EngineFixture {
protected:
    RewardFixture() : store(""), http(HttpSettings{1, 1, 64 * 1024, {}}) {
        Prefs::setCurrent(&store);
        Http::setCurrent(&http);
        DeviceClock::set(testStart());
        CloudClockBuilder::reset();
        RewardSettings::current() = RewardSettings{};
        // A pointer left pressed by an earlier scripted run would click into these scenes.
        Input::reset();
        UiInput::reset();
    }
    ~RewardFixture() override {
        // Steps still waiting on a transfer go before the client does.
        engine.reset();
        CloudClockBuilder::reset();
        DeviceClock::useSystemClock();
    }

    /// Runs frames, polling HTTP as the frame loop does and letting real time pass, until
    /// `done` holds; false if it does not within a few seconds.
    bool runUntil(const std::function<bool()>& done, double realSeconds = 8.0) {
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            http.poll();
            engine->frame(kStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    int countLog(LogLevel level, const std::string& prefix) const {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.level == level && line.text.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    PrefsStore store;
    Http http;
};

} // namespace mh::test
