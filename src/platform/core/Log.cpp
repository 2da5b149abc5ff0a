/*
 * Sends each log line to stderr, if echo is on, and then to the registered sinks in the order they
 * were added. The state is shared by the whole process, and a sink stays registered through the
 * Connection that addSink returns.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace mh {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool echo = true;
};

// Built on first use, so logging also works during static initialization.
LogState& state() {
    static LogState s;
    return s;
}

} // namespace

void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

void Log::write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    auto& s = state();
    if (s.echo) {
        std::fprintf(stderr, "[%s] %s\n", levelName(level), line.text.c_str());
    }
    // A sink may remove itself while being called: walk a copy.
    auto sinks = s.sinks;
    for (auto& entry : sinks)
        entry.sink(line);
}

Connection Log::addSink(Sink sink) {
    auto& s = state();
    // Ids are not handed out again after a removal, so a connection removes only its own sink.
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return Connection(
        [id] { std::erase_if(state().sinks, [id](const SinkEntry& e) { return e.id == id; }); });
}

void Log::setEcho(bool on) {
    state().echo = on;
}

const char* Log::levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

LogCapture::LogCapture()
    : sink_(Log::addSink([this](const LogLine& line) { lines_.push_back(line); })) {}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

int LogCapture::count(std::string_view text) const {
    // Matches whole lines: "load" does not count "load done".
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text == text; }));
}

} // namespace mh
