#pragma once

#include "platform/core/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The debug log: process-wide, written from the main thread only.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    /// Adds a sink for as long as the returned connection lives.
    [[nodiscard]] static Connection addSink(Sink sink);

    /// Echo to stderr (on by default; tests and scripted runs turn it off).
    static void setEcho(bool on);

    static const char* levelName(LogLevel level);
};

/// Keeps every line logged while it lives; tests and the script runner read it.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    Connection sink_;
};

} // namespace mh
