// Runs every script in tests/e2e/scripts/ through the built game, as a player's session would
// run: `mudhaul --headless --script FILE`, which must end with "N passed, 0 failed".

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Built from this source file's path, so the scripts are read from the source tree and needn't be
// copied to the build folder.
fs::path scriptsDirectory() {
    return fs::path(__FILE__).parent_path() / "scripts";
}

/// The game binary of this build: src/mudhaul beside the tests/ folder this test runs from.
fs::path gameBinary() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "mudhaul";
}

std::vector<fs::path> scripts() {
    std::vector<fs::path> out;
    // With an error code, a missing folder gives an empty list instead of an exception while the
    // tests are being registered.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scriptsDirectory(), ec))
        if (entry.path().extension() == ".script") out.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the order of the tests the same from run to
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

struct ScriptRun {
    std::string output;
    int exitCode = -1;
};

// Wraps a path for the shell. A single quote inside closes the string, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'.
std::string quoted(const fs::path& p) {
    std::string s = "'";
    for (char c : p.string())
        s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return s + "'";
}

ScriptRun runScript(const fs::path& script) {
    ScriptRun run;
    const std::string command =
        quoted(gameBinary()) + " --headless --script " + quoted(script) + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        run.output.append(buffer.data(), n);
    // Taken out of the pointer first, so the pipe is closed once and its status kept; after a
    // signal the exit code stays -1.
    int status = pclose(pipe.release());
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

class ScriptsTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(ScriptsTest, EveryCheckPasses) {
    ASSERT_TRUE(fs::exists(gameBinary())) << gameBinary() << " is not built";
    ScriptRun run = runScript(GetParam());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(" passed, 0 failed\n"), std::string::npos) << run.output;
    // The line break in front matters: "10 passed" also contains "0 passed" but has a 1 before it.
    EXPECT_EQ(run.output.find("\n0 passed"), std::string::npos) << "a script checks something";
}

// GoogleTest allows letters, digits and underscores in these names, so "a-b" becomes "a_b". Two
// scripts that differ in such characters alone would clash.
std::string testName(const ::testing::TestParamInfo<fs::path>& info) {
    std::string name = info.param.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The folder is read when the test program runs, so a new script joins in without a rebuild.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptsTest, ::testing::ValuesIn(scripts()), testName);

TEST(FrontEndScriptTest, IsDeterministic) {
    ASSERT_TRUE(fs::exists(gameBinary())) << gameBinary() << " is not built";
    const fs::path script = scriptsDirectory() / "front_end.script";
    ScriptRun first = runScript(script);
    ScriptRun second = runScript(script);
    // The whole output is compared, so any changing value printed by the game, such as a time or
    // an address, would fail this test.
    EXPECT_EQ(first.output, second.output);
}

} // namespace
