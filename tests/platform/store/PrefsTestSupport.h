#pragma once

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <variant>

namespace mh::test {

using PrefsValue = std::variant<int, std::string>;
using PrefsMap = std::map<std::string, PrefsValue>;

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mudhaul-prefs-XXXXXX");
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline PrefsMap contents(const PrefsStore& store) {
    PrefsMap out;
    for (const auto& e : store.entries()) {
        if (e.isInt) {
            out[e.key] = e.intValue;
        } else {
            out[e.key] = e.stringValue;
        }
    }
    return out;
}

/// What a fresh open of the file finds, as the next run of the game would see it.
inline PrefsMap contentsOnDisk(const std::filesystem::path& file) {
    return contents(PrefsStore(file));
}

inline int errorCount(const LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines())
        n += line.level == LogLevel::Error;
    return n;
}

/// Quiet log for every store test; lines are still captured.
class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() { Log::setEcho(false); }
    ~PrefsTest() override { Log::setEcho(true); }

    TempDir dir;
    std::filesystem::path file = dir.path() / "save" / "prefs.db";
    LogCapture log;
};

} // namespace mh::test
