/*
 * Tests the level checker from three sides: the data the game ships, small faulty files built on
 * the spot, and ready-made drive results. The shipped-data test runs the static checks over the
 * source tree and expects an empty list. The fixture tests write a map, a career list and a level
 * into a temporary folder, break something, and compare the checker's lines word for word, so a
 * changed message or an extra fault fails them. The verdict tests drive no truck: they hand
 * made-up outcomes to the drive checks. The fixture folder must be complete before a Checker is
 * built on it.
 */
#include "levelcheck/LevelCheck.h"

#include "levelcheck/Drive.h"
#include "platform/core/Log.h"
#include "platform/terrain/MapLoader.h"
#include "platform/terrain/PropScatter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <png.h>
#include <string>
#include <vector>

namespace mh::test {
namespace {

namespace fs = std::filesystem;
using levelcheck::Checker;
using levelcheck::Rules;
using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Without the variable the working directory counts as the source tree, so the tests must then run
// from its root.
fs::path sourceDir() {
    const char* dir = std::getenv("MUDHAUL_SOURCE_DIR");
    return fs::path(dir ? dir : ".");
}

/// The static checks over every level, track and free-roam file the game ships: not one fault.
TEST(ShippedLevelsTest, EveryShippedFilePassesTheStaticChecks) {
    Log::setEcho(false);
    Checker checker(sourceDir() / "data", levelcheck::careerRules());
    const std::vector<std::string> faults = levelcheck::lines(checker.checkAll());
    // Prints the faults one per line, as they are easier to read that way than inside the
    // matcher's single failure message.
    for (const std::string& line : faults)
        std::printf("%s\n", line.c_str());
    EXPECT_THAT(faults, IsEmpty());
}

// ---- Fixtures: a small map and level files in a temporary data folder ------------------------

/// Writes a PNG of `channels` channels of `depth` bits, rows of `pixels` along z.
void writePng(const fs::path& file, int width, int height, int depth, int channels,
              const std::vector<std::uint16_t>& pixels) {
    // `pixels` must hold width * height * channels values, row after row; nothing here checks its
    // length.
    FILE* out = std::fopen(file.string().c_str(), "wb");
    // A fatal assertion leaves just this helper: the caller goes on without the picture, and the
    // test then fails a second time on the missing file.
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth,
                 channels == 1 ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t bytes = std::size_t(depth / 8);
    // One row is packed at a time. The 101-sample, 16-bit grey height map needs 101 * 1 * 2 = 202
    // bytes a row, the 100-texel RGBA material map 100 * 4 * 1 = 400.
    std::vector<png_byte> row(std::size_t(width * channels) * bytes);
    for (int y = 0; y < height; ++y) {
        for (std::size_t i = 0; i < std::size_t(width * channels); ++i) {
            const std::uint16_t v = pixels[std::size_t(y * width * channels) + i];
            if (bytes == 2) {
                row[2 * i] = png_byte(v >> 8); // big-endian, as PNG stores them
                row[2 * i + 1] = png_byte(v & 0xff);
            } else {
                // At 8 bits only the low byte is kept, so callers must pass values of 0 to 255.
                row[i] = png_byte(v);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last bytes to disk; the checker opens the same picture soon after.
    std::fclose(out);
}

/// Heights of the fixture map: level ground 1 m over the water, an 80 % slope in one corner, a
/// pond 2 m deep in another.
float fixtureHeight(float x, float z) {
    // The ramp rises along x from 1 m at x = -90 to 33 m at x = -50. Tests use its centre (-70,
    // 70), 17 m high and 20 m from each edge, so the drop at the rim does not enter the measured
    // grade.
    if (x >= -90 && x <= -50 && z >= 50 && z <= 90) return 1.0f + 0.8f * (x + 90.0f);
    // The pond's centre, (75, -75), lies 15 m from its edges. With the water level at 0 a floor at
    // -2 gives the 2.00 m the deep-water test expects.
    if (x >= 60 && x <= 90 && z >= -90 && z <= -60) return -2.0f;
    return 1.0f;
}
// Rocks grow only on a patch of rock ground, away from the route down the middle.
bool rockGround(float x, float z) {
    // The patch begins 20 m from the route, which runs along x = 0, so the checkpoints and starts
    // on that line stay clear of rocks.
    return x >= 20 && x <= 40 && z >= -40 && z <= -20;
}

// Gives each test a data folder of its own with a map and a career list, but no level files: a
// test writes the level it needs. Most then spoil one thing in it, so that the expected lines show
// just what that change causes.
class LevelCheckFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        // The test's name is part of the folder name, which keeps tests running side by side out
        // of each other's files.
        dir = fs::temp_directory_path() /
              ("mudhaul-levelcheck-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left, since an old level file
        // would add faults of its own.
        fs::remove_all(dir);
        // The folders must exist before anything is written: an ofstream does not create them, and
        // a failed write here raises no error.
        fs::create_directories(dir / "levels" / "career");
        fs::create_directories(dir / "maps" / "fixture");
        // The scattered rocks use the game's real meshes through a link. remove_all deletes the
        // link itself and does not follow it, so clearing the folder leaves the source tree's
        // meshes alone.
        fs::create_directory_symlink(sourceDir() / "data" / "meshes", dir / "meshes");
        writeMap();
        json list;
        list["map"] = "fixture";
        list["truckStart"] = {{"position", {0, 0, -80}}, {"yaw", 0}};
        // The thirteen spawnpoints share the truck's start on level ground, so a test that moves
        // one of them gets a fault for that one alone.
        for (int i = 0; i < 13; ++i)
            list["spawnpoints"].push_back({{"position", {0, 0, -80}}, {"yaw", 0}});
        // The list names career/01.json to career/25.json although none is written yet. checkFile
        // on a single level gives no lines for the absent ones, as the fault-free test shows.
        for (int i = 1; i <= 25; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "career/%02d.json", i);
            list["levels"].push_back(name);
        }
        // Kept as a member so that a test can change an entry and write the list again.
        career = list;
        write("career.json", career);
    }
    void TearDown() override { fs::remove_all(dir); }

    void writeMap() {
        constexpr int kSamples = 101; // 2 m apart over 200 m
        constexpr float kBase = -5.0f, kScale = 50.0f;
        std::vector<std::uint16_t> heights;
        for (int iz = 0; iz < kSamples; ++iz)
            for (int ix = 0; ix < kSamples; ++ix) {
                const float h =
                    fixtureHeight(-100.0f + 2.0f * float(ix), -100.0f + 2.0f * float(iz));
                // Stores a height as its share of the 50 m range above -5 m. Level ground at 1 m
                // gives 6 / 50 * 65535, rounded to 7864. Heights must stay within -5 to 45 m or
                // the 16-bit value wraps; the fixture's run from -2 to 33 m.
                heights.push_back(std::uint16_t(std::lround((h - kBase) / kScale * 65535.0f)));
            }
        writePng(dir / "maps" / "fixture" / "height.png", kSamples, kSamples, 16, 1, heights);
        constexpr int kTexels = 100;
        std::vector<std::uint16_t> materials;
        for (int iz = 0; iz < kTexels; ++iz)
            for (int ix = 0; ix < kTexels; ++ix) {
                // Texels are read at their centres, unlike the height samples, which sit on the
                // grid's corners: the first texel covers x from -100 to -98 and asks for -99. That
                // is why 100 texels span the same 200 m as 101 samples.
                const bool rock = rockGround(-100.0f + 2.0f * (float(ix) + 0.5f),
                                             -100.0f + 2.0f * (float(iz) + 0.5f));
                // Rock ground goes into the fourth channel and the rest into the first, with
                // exactly one of them full in any texel, so the edge of the patch is sharp.
                materials.insert(materials.end(), {std::uint16_t(rock ? 0 : 255), 0, 0,
                                                   std::uint16_t(rock ? 255 : 0)});
            }
        writePng(dir / "maps" / "fixture" / "material.png", kTexels, kTexels, 8, 4, materials);
        // The size and origin here must agree with the sample counts and steps used above.
        // Otherwise the slope, the pond and the rocks would lie elsewhere than the tests'
        // coordinates say.
        json map = {{"size", {200, 200}},
                    {"origin", {-100, -100}},
                    {"baseHeight", kBase},
                    {"heightScale", kScale},
                    {"waterLevel", 0.0},
                    {"seed", 5},
                    {"routeWidth", 12},
                    {"routes", {{{0, -95}, {0, 95}}}},
                    {"propSets",
                     {{{"name", "rocks"},
                       {"meshes", {"rock"}},
                       {"collider", "hull"},
                       {"density", {{"rock", 200}}},
                       {"keepOff", 8}}}}};
        std::ofstream(dir / "maps" / "fixture" / "map.json") << map.dump(1);
    }

    void write(const std::string& name, const json& data) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a checker reads it.
        std::ofstream(dir / "levels" / name) << data.dump(1);
    }

    /// The career's rules with the truck figures fixed, so no line hangs on data/trucks.json.
    static Rules rules() {
        // The expected messages quote these figures: 0.36 appears as "36 %", wadingDepth as "0.50
        // m" and startSpacing as "5.6 m", which is twice truckReach. Changing one means changing
        // the texts that quote it.
        Rules r = levelcheck::careerRules();
        r.maxGrade = 0.36f;
        r.gradeRadius = 5.0f;
        r.wadingDepth = 0.5f;
        r.goalClearance = 1.4f;
        r.startClearance = 2.8f;
        r.bodyBottom = 0.75f;
        r.bodyTop = 1.25f;
        r.reachMargin = 0.25f;
        r.truckReach = 2.8f;
        r.startSpacing = 5.6f;
        return r;
    }

    std::vector<std::string> check(const std::string& name, const Rules& r = rules()) {
        // A new Checker for each call reads the files as they stand now, so a test may write,
        // check, and check again under other rules.
        Checker checker(dir, r);
        return levelcheck::lines(checker.checkFile(dir / "levels" / name));
    }
    // Built the same way as the path given to checkFile and with forward slashes, since the
    // expected lines begin with it.
    std::string file(const std::string& name) const {
        return (dir / "levels" / name).generic_string();
    }

    /// Career level 1 as the career has it: two checkpoints down the route, nothing in the way.
    static json levelOne() {
        // Chain, checkpointCount and help text all say 2, as the career does for level 1. A test
        // that alters one of them must alter the others too, or expect a line for the mismatch.
        return {{"checkpoints", {{0, 0, -40}, {0, 0, 0}}},
                {"checkpointCount", 2},
                {"help", "Level 1: drive through the 2 checkpoints."}};
    }

    fs::path dir;
    json career;
};

// The base case for the tests below: because the unchanged level gives no line, the faults they
// see come from their own edits.
TEST_F(LevelCheckFixture, AWellMadeLevelHasNoFault) {
    write("career/01.json", levelOne());
    EXPECT_THAT(check("career/01.json"), IsEmpty());
}

TEST_F(LevelCheckFixture, AGoalOffTheMap) {
    json level = levelOne();
    // The map ends at z = 100, so 150 is 50 m outside. A single line is expected: a point off the
    // map gets no further verdict on its ground.
    level["checkpoints"][1] = {0, 0, 150};
    write("career/01.json", level);
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(file("career/01.json") +
                            ": level 1, checkpoint 2 of 2 at (0.0, 150.0): lies off the map "
                            "\"fixture\" (x -100.0 to 100.0, z -100.0 to 100.0)"));
}

TEST_F(LevelCheckFixture, AGoalOnGroundTooSteep) {
    json level = levelOne();
    // The middle of the ramp, where the ground climbs 0.8 m per metre: 80 % against the 36 % in
    // rules().
    level["checkpoints"][1] = {-70, 0, 70};
    write("career/01.json", level);
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(file("career/01.json") +
                            ": level 1, checkpoint 2 of 2 at (-70.0, 70.0): stands on a 80 % "
                            "grade; the trucks take 36 %"));
}

TEST_F(LevelCheckFixture, AGoalUnderWaterTooDeep) {
    json level = levelOne();
    level["checkpoints"][1] = {75, 0, -75};
    write("career/01.json", level);
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(file("career/01.json") +
                            ": level 1, checkpoint 2 of 2 at (75.0, -75.0): stands in 2.00 m of "
                            "water; the trucks wade 0.50 m"));
}

TEST_F(LevelCheckFixture, AGoalInsideAScatteredRock) {
    // A rock the map's scatter puts on the rock patch, with no other one near it.
    auto map = MapLoader::load(dir / "maps" / "fixture");
    // Places the props here just as the checker will need them. The test relies on the same map
    // giving the same rocks both times.
    const auto placed = PropScatter::place(*map);
    ASSERT_FALSE(placed.empty());
    const PropPlacement* lone = nullptr;
    for (const PropPlacement& p : placed) {
        bool alone = true;
        // Compares each rock with the others on the ground plane. A neighbour within 6 m rules it
        // out, because the goal might then touch two rocks and the one expected line would not
        // hold.
        for (const PropPlacement& q : placed)
            if (&p != &q && glm::length(glm::vec2(p.position.x - q.position.x,
                                                  p.position.z - q.position.z)) < 6.0f)
                alone = false;
        // The last lone rock wins; which one does not matter. The pointer refers into `placed`,
        // which must stay alive and unchanged while it is used.
        if (alone) lone = &p;
    }
    ASSERT_NE(lone, nullptr);
    json level = levelOne();
    level["checkpoints"][1] = {lone->position.x, 0, lone->position.z};
    write("career/01.json", level);
    // The goal stands on the rock's own centre, so the same text serves for both positions in the
    // message. It uses the checker's own metres() so that the rounding agrees.
    const std::string at = "(" + levelcheck::metres(lone->position.x) + ", " +
                           levelcheck::metres(lone->position.z) + ")";
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(file("career/01.json") + ": level 1, checkpoint 2 of 2 at " + at +
                            ": stands inside a \"rocks\" prop at " + at));
}

TEST_F(LevelCheckFixture, AGoalInsideTheLevelsOwnProp) {
    json level = levelOne();
    // The outer braces make a list of one prop. Centred on z = 2 and 10 m long, it covers z from
    // -3 to 7 and x from -3 to 3, so the goal at (0, 0) is inside although it is not at the prop's
    // centre.
    level["props"] = {{{"position", {0, 1, 2}}, {"size", {6, 2, 10}}, {"yaw", 0}}};
    write("career/01.json", level);
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(file("career/01.json") +
                            ": level 1, checkpoint 2 of 2 at (0.0, 0.0): stands inside the "
                            "level's prop 1 of 1 at (0.0, 2.0)"));
}

TEST_F(LevelCheckFixture, AGoalTheTrucksPassOverOrUnder) {
    json level = levelOne();
    // A checkpoint's height counts from the ground, not from the map's zero: on ground at 1 m, a y
    // of 3 is reported as 3.0 m over the ground. The volume is 5 m high, so a y of -6 puts its top
    // at -1.0 m. The 1.0 m limits fit bodyTop 1.25 less reachMargin 0.25, and bodyBottom 0.75 plus
    // 0.25.
    level["checkpoints"][0] = {0, 3, -40};
    level["checkpoints"][1] = {0, -6, 0};
    write("career/01.json", level);
    const std::string f = file("career/01.json");
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(f + ": level 1, checkpoint 1 of 2 at (0.0, -40.0): is raised 3.0 m: "
                                "its volume starts 3.0 m over the ground, above the trucks' "
                                "bodies (1.0 m at most)",
                            f + ": level 1, checkpoint 2 of 2 at (0.0, 0.0): is sunk 6.0 m: its "
                                "volume ends -1.0 m over the ground, below the trucks' bodies "
                                "(1.0 m at least)"));
}

TEST_F(LevelCheckFixture, ACountTheCareerDoesNotHave) {
    json level = levelOne();
    // Chain, count and help are raised to 3 together, so the file agrees with itself and only the
    // career's own figure of 2 speaks against it. That is why the editor's rules find nothing.
    level["checkpoints"].push_back({0, 0, 40});
    level["checkpointCount"] = 3;
    level["help"] = "Level 1: drive through the 3 checkpoints.";
    write("career/01.json", level);
    const std::string f = file("career/01.json");
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(f + ": level 1: its chain holds 3 checkpoints; the career counts 2",
                            f + ": level 1: its help names 3; the career counts 2"));
    // A player's level has no career tables to agree with.
    EXPECT_THAT(check("career/01.json", levelcheck::editorRules()), IsEmpty());
}

TEST_F(LevelCheckFixture, ACheckpointCountTheChainDoesNotHold) {
    json level = levelOne();
    // Only the declared count changes; the chain and the help still say 2, so neither comparison
    // with the career adds a line.
    level["checkpointCount"] = 3;
    write("career/01.json", level);
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(file("career/01.json") +
                            ": level 1: checkpointCount is 3 but the chain holds 2 checkpoints: "
                            "the level never finishes"));
}

TEST_F(LevelCheckFixture, ATargetChainWithoutAFinish) {
    write("career/01.json",
          {{"targets", {{0, 0, -40}, {0, 0, 0}}}, {"help", "Level 1: hit the 2 targets."}});
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(file("career/01.json") +
                            ": level 1: holds a target chain without a finish: nothing ends the "
                            "level"));
}

TEST_F(LevelCheckFixture, AGoalReachedAsTheOneBeforeIs) {
    json level = levelOne();
    // The first checkpoint is at z = -40, so this one is 3 m further on, still within a truck's
    // reach as it passes the first.
    level["checkpoints"][1] = {0, 0, -37};
    write("career/01.json", level);
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(file("career/01.json") +
                            ": level 1, checkpoint 2 of 2 at (0.0, -37.0): stands 3.0 m from "
                            "checkpoint 1 of 2: the truck passing that one is in this one as it "
                            "appears"));
}

TEST_F(LevelCheckFixture, AGoalAtTheStart) {
    json level = levelOne();
    // Level 1 starts at z = -80, 2 m behind this goal.
    level["checkpoints"][0] = {0, 0, -78};
    write("career/01.json", level);
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(file("career/01.json") +
                            ": level 1, checkpoint 1 of 2 at (0.0, -78.0): stands 2.0 m from the "
                            "start: the truck is in it as the level starts"));
}

TEST_F(LevelCheckFixture, AStartPointOnGroundTooSteep) {
    // Level 9 starts at spawnpoint 0 (NewGameManager::rowFor).
    career["spawnpoints"][0]["position"] = {-70, 0, 70};
    write("career.json", career);
    json level = {{"checkpointCount", 7}, {"help", "Level 9: drive through the 7 checkpoints."}};
    // Seven goals 20 m apart, from z = -60 to z = 60, match the count and the help, which leaves
    // the start as the sole fault.
    for (int i = 0; i < 7; ++i)
        level["checkpoints"].push_back({0, 0, -60 + 20 * i});
    write("career/09.json", level);
    EXPECT_THAT(check("career/09.json"),
                ElementsAre(file("career.json") +
                            ": level 9, start (spawnpoint 0) at (-70.0, 70.0): stands on a 80 % "
                            "grade; the trucks take 36 %"));
}

TEST_F(LevelCheckFixture, ABadPointAndABrokenMap) {
    json level = levelOne();
    // One bad point causes three lines: the point itself, then two counts, because the chain
    // shrinks to 1 while the file and the career still say 2. The unknown map adds its own line
    // first and does not stop the other checks, as flat ground takes its place.
    level["checkpoints"][1] = "here";
    level["map"] = "nowhere";
    write("career/01.json", level);
    const std::string f = file("career/01.json");
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(f + ": map \"nowhere\": Map \"nowhere\" has no files in " +
                                (dir / "maps" / "nowhere").string() + "; the ground is flat.",
                            f + ": level 1, checkpoint 2 of 2: is not a point [x, y, z]; the game "
                                "leaves it out",
                            f + ": level 1: checkpointCount is 2 but the chain holds 1 "
                                "checkpoints: the level never finishes",
                            f + ": level 1: its chain holds 1 checkpoints; the career counts 2"));
}

TEST_F(LevelCheckFixture, AMapTheGameCannotUseIsOneFault) {
    // Opening the stream empties the good picture written in SetUp, so the folder and map.json
    // stay valid and the height map alone is unreadable.
    std::ofstream(dir / "maps" / "fixture" / "height.png") << "not a picture";
    json level = levelOne();
    // Without the real map a position cannot be judged, so this goal must not add a second line.
    level["checkpoints"][1] = {0, 0, 150}; // off the real map, not off the flat stand-in
    write("career/01.json", level);
    // Only the start of the line is compared, which leaves what follows "is not a PNG image" open.
    // The fault belongs to career.json, where the level gets its map from.
    EXPECT_THAT(check("career/01.json"),
                ElementsAre(::testing::StartsWith(
                    file("career.json") + ": map \"fixture\": Map \"fixture\": " +
                    (dir / "maps" / "fixture" / "height.png").string() + " is not a PNG image")));
}

TEST_F(LevelCheckFixture, ALevelFileNoListNames) {
    write("career/99.json", levelOne());
    Checker checker(dir, rules());
    const auto all = levelcheck::lines(checker.checkAll());
    // Looks for one line among possibly many: none of the 25 listed levels has been written, so
    // checkAll may have more to report.
    EXPECT_THAT(all, Contains(file("career/99.json") + ": is not listed in " + file("career.json") +
                              ": no scene plays it"));
}

TEST_F(LevelCheckFixture, ARaceTrack) {
    json track = {{"player", {{"position", {0, 0, -80}}, {"yaw", 0}}},
                  {"opponent", {{"position", {2, 0, -80}}, {"yaw", 0}}},
                  {"waypoints", {{0, 0, 0}, {0, 0, 80}}}};
    write("race.json", {{"map", "fixture"}, {"tracks", {track}}});
    Rules r = rules();
    // The file holds one track, so the expected number is lowered to 1 to keep a count fault out
    // of the result.
    r.raceTracks = 1;
    const std::string f = file("race.json");
    // The track has no destination, and its two starts are 2 m apart side by side, under the 5.6 m
    // that startSpacing asks for.
    EXPECT_THAT(check("race.json", r),
                ElementsAre(f + ": track 0: has no destination: the race cannot be won",
                            f + ": track 0, opponent start at (2.0, -80.0): stands 2.0 m from the "
                                "player's start; two trucks need 5.6 m"));
}

TEST_F(LevelCheckFixture, AFreeRoamStartOnACheckpoint) {
    write("free.json",
          {{"map", "fixture"},
           {"spawnPoints",
            {{{"position", {0, 0, -80}}, {"yaw", 0}}, {{"position", {0, 0, 40}}, {"yaw", 0}}}},
           {"checkpoints", {{0, 0, 0}, {0, 0, 42}}}});
    Rules r = rules();
    r.freeStartPoints = 2;
    // spawnPoint 1 counts from 0 and checkpoint 2 from 1: these are the second entries of both
    // lists, at z = 40 and z = 42, 2 m apart.
    EXPECT_THAT(check("free.json", r),
                ElementsAre(file("free.json") +
                            ": free roam, spawnPoint 1 at (0.0, 40.0): is within reach of "
                            "checkpoint 2 of 2: the truck collects it as it starts"));
}

TEST_F(LevelCheckFixture, AnOpenDestinationOnTheWay) {
    // The targets stand at z = -40 and z = 40 with the destination halfway at 0, so a truck going
    // straight from one to the other runs through it.
    write("mainlevel.json", {{"map", "fixture"},
                             {"levels",
                              {{{"start", {{"position", {0, 0, -80}}, {"yaw", 0}}},
                                {"targets", {{0, 0, -40}, {0, 0, 40}}},
                                {"destination", {0, 0, 0}}}}}});
    Rules r = rules();
    r.mainLevels = 1;
    EXPECT_THAT(check("mainlevel.json", r),
                ElementsAre(file("mainlevel.json") +
                            ": level 1, destination at (0.0, 0.0): lies on the way from target 1 "
                            "of 2 to target 2 of 2: open from the start, it ends the level before "
                            "its turn"));
}

// ---- The drive's verdicts ---------------------------------------------------------------------

levelcheck::Playable levelAt(float limit) {
    // The limit is the level's time in seconds, which the verdicts compare with the drive and
    // quote in their messages.
    return {"levels/career/01.json", "level 1", levelcheck::Playable::Mode::Career, 1, limit};
}

// A drive that reached the "Win" scene after its last goal; the timed-out outcome below swaps the
// last two flags.
levelcheck::DriveOutcome won(double seconds) {
    return {true, "Win", seconds, true, false};
}

TEST(DriveVerdictTest, TheLevelMustEndThroughItsLastGoalInTime) {
    const Rules r = levelcheck::careerRules();
    EXPECT_THAT(levelcheck::checkDrive(r, levelAt(60), 0, won(40.0)), IsEmpty());
    // A won drive still fails when it is slower than the limit: 61.0 s against 60.0 s.
    EXPECT_THAT(levelcheck::lines(levelcheck::checkDrive(r, levelAt(60), 2, won(61.0))),
                ElementsAre("levels/career/01.json: level 1, drive with truck 2: takes 61.0 s; "
                            "the level gives 60.0 s"));
    // The outcome lasted 65.0 s, but the message quotes the level's 60.0 s limit.
    levelcheck::DriveOutcome timedOut{true, "CarrerMode", 65.0, false, true};
    EXPECT_THAT(levelcheck::lines(levelcheck::checkDrive(r, levelAt(60), 0, timedOut)),
                ElementsAre("levels/career/01.json: level 1, drive with truck 0: the time ran "
                            "out before the last goal (60.0 s)"));
}

TEST(DriveVerdictTest, TheTimeBandIsARuleOfItsOwn) {
    Rules r = levelcheck::careerRules();
    ASSERT_FALSE(r.timeBand); // asked for (--time-band, the drive test), not assumed
    const auto fast = won(10.0);
    EXPECT_THAT(levelcheck::checkTimeBand(r, levelAt(60), fast, nullptr), IsEmpty());
    r.timeBand = true;
    const auto slower = won(12.0);
    // For a 60 s career level the band runs from 0.35 * 60 = 21 s to 0.85 * 60 = 51 s, and truck
    // 0's 10 s falls below it. Truck 4's 12 s is below it too, but that truck is only compared
    // with truck 0, which it has to beat.
    EXPECT_THAT(levelcheck::lines(levelcheck::checkTimeBand(r, levelAt(60), fast, &slower)),
                ElementsAre("levels/career/01.json: level 1, drive with truck 0: takes 10.0 s, "
                            "under the band of 21.0 s to 51.0 s (35 to 85 % of 60.0 s)",
                            "levels/career/01.json: level 1, drive with truck 4: takes 12.0 s, "
                            "no faster than truck 0's 10.0 s"));
    // A race has a band of its own, 40 to 55 s. The career's shares of the same 60 s would have
    // given 21 to 51 s.
    levelcheck::Playable race{"levels/race.json", "track 3", levelcheck::Playable::Mode::Race, 3,
                              60.0f};
    EXPECT_THAT(levelcheck::lines(levelcheck::checkTimeBand(r, race, won(57.0), nullptr)),
                ElementsAre("levels/race.json: track 3, drive with truck 2: takes 57.0 s, over "
                            "the band of 40.0 s to 55.0 s"));
}

TEST(DriveVerdictTest, ARaceRunsAgainstTheShortestCareerTime) {
    // The race's timer follows the career level chosen last: level 1's minute is the least.
    EXPECT_EQ(levelcheck::raceTimerLevel(levelcheck::careerRules()), 1);
}

} // namespace
} // namespace mh::test
