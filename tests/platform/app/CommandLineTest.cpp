/*
 * Runs the command line parser in-process with made-up arguments and string streams, so no game
 * starts. The tests look at three results: whether parsing ends the run and with which status, the
 * options it filled in, and the text it wrote. An empty status means the run goes on, zero a
 * successful end such as help, and anything else a refusal. The help text is also compared with
 * the manual page, so a new option has to be added to both.
 */
#include "platform/app/App.h"
#include "platform/app/AppOptions.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mh::test {
namespace {

struct Parsed {
    std::optional<int> status; // set when the run ends at the command line
    AppOptions options;
    std::string out, err;
};

Parsed parse(std::vector<std::string> args) {
    // Takes the place of the program name, argv[0]. It has to go in before the pointers are
    // collected, because inserting moves the strings.
    args.insert(args.begin(), "mudhaul");
    // The pointers refer to the strings in args, which must stay unchanged until parsing returns.
    std::vector<const char*> argv;
    for (auto& a : args)
        argv.push_back(a.c_str());
    Parsed p;
    std::ostringstream out, err;
    p.status =
        App::parseCommandLine(static_cast<int>(argv.size()), argv.data(), p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(CommandLineTest, AcceptsWhatAPlayerTypesAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
    };
    // Limits are tried from both sides: 4294967295 is the largest 32-bit seed and one more is
    // refused. "1e999" overflows a double, and nan and inf must not pass as numbers. A URL needs
    // http or https, in upper or lower case, and a host after it; "--time-source --headless" must
    // not swallow the next option as its value.
    const Case cases[] = {
        {{}, true},
        {{"--headless", "--frames", "10", "--step", "0.02"}, true},
        {{"--step", "nan"}, false},
        {{"--step", "inf"}, false},
        {{"--step", "-inf"}, false},
        {{"--step", "1e999"}, false},
        {{"--step", "0.5"}, false}, // beyond the largest step
        {{"--frames", "nan"}, false},
        {{"--frames", "-1"}, false},
        {{"--seed", "42"}, true},
        {{"--seed", "4294967295"}, true},
        {{"--seed", "nan"}, false},
        {{"--seed", "-1"}, false},
        {{"--seed", "4294967296"}, false},
        {{"--fullscreen"}, true},
        {{"--windowed"}, true},
        {{"--fullscreen", "--windowed"}, false},
        {{"--screensize", "1920x1080"}, true},
        {{"--size", "800x600"}, true},
        {{"--screensize", "19x10"}, false},
        {{"--screensize", "widexhigh"}, false},
        {{"--no-sound"}, true},
        {{"--time-source", "https://time.example.org/api"}, true},
        {{"--time-source", "http://127.0.0.1:8080/now"}, true},
        {{"--time-source", "--headless"}, false},
        {{"--time-source", "ftp://time.example.org/"}, false},
        {{"--time-source", "time.example.org"}, false},
        {{"--time-source", "https://"}, false},
        {{"--time-source", "https://a b"}, false},
        {{"--rate-url", "file:///etc/passwd"}, false},
        {{"--more-games-url", "javascript:alert(1)"}, false},
        {{"--more-games-url", "HTTPS://shop.example.org/"}, true},
        {{"--data-dir", "/somewhere"}, true}, // checked when the run starts, not here
        {{"--no-such-option"}, false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (auto& a : c.args)
            line += a + " ";
        Parsed p = parse(c.args);
        // A refusal needs a non-zero status, since zero would look like the successful end that
        // help gives.
        if (c.accepted)
            EXPECT_FALSE(p.status.has_value()) << line << "\n" << p.err;
        else
            EXPECT_TRUE(p.status.has_value() && *p.status != 0) << line;
    }
}

TEST(CommandLineTest, OptionsLandWhereTheRunReadsThem) {
    Parsed p = parse({"--size", "800x600", "--fullscreen", "--no-sound", "--seed", "7",
                      "--time-source", "https://a.example/", "--time-source", "http://b.example/"});
    ASSERT_FALSE(p.status.has_value()) << p.err;
    EXPECT_EQ(p.options.windowSize, std::optional<glm::ivec2>(glm::ivec2(800, 600)));
    EXPECT_EQ(p.options.fullscreen, std::optional<bool>(true));
    EXPECT_TRUE(p.options.noSound);
    EXPECT_EQ(p.options.seed, std::optional<std::uint32_t>(7));
    // A repeated --time-source adds to the list, and the order given is kept.
    EXPECT_EQ(p.options.timeSources,
              (std::vector<std::string>{"https://a.example/", "http://b.example/"}));
    // Fullscreen has three states: true, false, and empty when neither flag was given, so a
    // missing flag can be told from --windowed.
    EXPECT_EQ(parse({"--windowed"}).options.fullscreen, std::optional<bool>(false));
    EXPECT_FALSE(parse({}).options.fullscreen.has_value());
}

TEST(CommandLineTest, VersionAndHelpEndTheRunSuccessfully) {
    for (const char* flag : {"-v", "--version"}) {
        Parsed p = parse({flag});
        EXPECT_EQ(p.status, std::optional<int>(0)) << flag;
        EXPECT_EQ(p.out, std::string("mudhaul ") + MUDHAUL_VERSION + "\n") << flag;
    }
    for (const char* flag : {"-h", "--help"})
        EXPECT_EQ(parse({flag}).status, std::optional<int>(0));
}

/// Every option named in the text, as "--name" (after a start of line, a space or a comma).
std::set<std::string> optionsIn(const std::string& text) {
    std::set<std::string> names;
    // After a match the search moves on by two characters, past the dashes just found; continue
    // takes the same step.
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
        // Dashes inside a word, as in "a--b", do not begin an option.
        if (at > 0 && !std::isspace(static_cast<unsigned char>(text[at - 1])) &&
            text[at - 1] != ',')
            continue;
        // The name runs on over lower-case letters and hyphens, so "--size=800x600" yields
        // "--size".
        std::size_t end = at + 2;
        while (end < text.size() &&
               (std::islower(static_cast<unsigned char>(text[end])) || text[end] == '-'))
            ++end;
        // A bare "--" has no name after it and is dropped.
        if (end > at + 2) names.insert(text.substr(at, end - at));
    }
    return names;
}

TEST(CommandLineTest, TheHelpGivesEveryOptionItsDefaultAndTheManualNamesThemAll) {
    Parsed p = parse({"--help"});
    std::istringstream lines(p.out);
    std::string line;
    int optionLines = 0;
    while (std::getline(lines, line)) {
        // Option lines begin with two spaces and a dash. Help and version are passed over because
        // they have no default to state.
        if (line.rfind("  -", 0) != 0 || line.rfind("  -h,", 0) == 0 || line.rfind("  -v,", 0) == 0)
            continue;
        ++optionLines;
        // A description may wrap: its default is on the option's line or the ones after it.
        std::string rest = line, next;
        // The search for "default" comes first, so nothing more is read once it is found and the
        // next option is left for the outer loop.
        while (rest.find("default") == std::string::npos && lines.peek() == ' ' &&
               std::getline(lines, next) && next.rfind("  -", 0) != 0)
            rest += next;
        EXPECT_NE(rest.find("default"), std::string::npos) << line;
    }
    // Keeps the loop from passing on help text in which it recognised no options.
    EXPECT_GT(optionLines, 15);

    const char* source = std::getenv("MUDHAUL_SOURCE_DIR");
    // Must stop the test here, as a std::string cannot be built from a null pointer.
    ASSERT_NE(source, nullptr);
    std::ifstream manual(std::string(source) + "/packaging/mudhaul.6");
    ASSERT_TRUE(manual) << "no manual page";
    std::stringstream text;
    text << manual.rdbuf();
    // roff writes a plain hyphen as \-.
    std::string page = text.str();
    // Erasing one character drops the backslash and keeps the hyphen: "\-\-size" becomes "--size",
    // which optionsIn can find.
    for (std::size_t at; (at = page.find("\\-")) != std::string::npos;)
        page.erase(at, 1);
    // Compared in both directions, so an option missing from either text is reported by name.
    std::set<std::string> inManual = optionsIn(page);
    for (const std::string& name : optionsIn(p.out))
        EXPECT_TRUE(inManual.count(name)) << name << " is not in the manual page";
    for (const std::string& name : inManual)
        EXPECT_TRUE(optionsIn(p.out).count(name)) << name << " is in the manual page only";
}

} // namespace
} // namespace mh::test
