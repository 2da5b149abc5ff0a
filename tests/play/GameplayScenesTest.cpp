/*
 * Loads the game's gameplay scenes and checks what they hold, then feeds malformed JSON to the
 * readers of the level data. The scene tests write the chosen level and truck to the store before
 * loading, then look objects up by name or tag and search the captured log for errors. The reader
 * tests run without an engine: they call the gameplay functions directly and compare both the
 * returned values and the logged lines.
 */
#include "PlayFixture.h"
#include "platform/terrain/Terrain.h"
#include "scenes/GameplayData.h"
#include "scenes/SceneCatalog.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// The game's own gameplay scenes, built from the level data in data/levels.
class GameplayScenesTest : public PlayFixture {
protected:
    // GoogleTest builds a new fixture for each test, so the scenes are registered before any test
    // body loads one by name.
    GameplayScenesTest() { registerGameScenes(registry); }

    bool errorsLogged() const {
        for (auto& line : log.lines())
            if (line.level == LogLevel::Error) return true;
        return false;
    }
    // Counts the objects named `prefix` plus 0 to `upTo` - 1, hidden ones included. A gap in the
    // numbering does not end the count.
    int count(const std::string& prefix, int upTo) const {
        int n = 0;
        for (int i = 0; i < upTo; ++i)
            n += engine->findIncludingHidden(prefix + std::to_string(i)) != nullptr;
        return n;
    }
};

TEST_F(GameplayScenesTest, EveryGameplaySceneHoldsWhatItsSetupIndexes) {
    struct Case {
        const char* scene;
        std::vector<std::pair<std::string, int>> arrays;
    };
    const Case cases[] = {
        {"CarrerMode", {{"helps", 25}, {"levels", 25}, {"Vehicles", 5}, {"spawnpoints", 13}}},
        {"MainLevel", {{"Levels", 15}, {"PlayerCars", 5}, {"spawnPoints", 15}}},
        {"RaceMode",
         {{"Levels", 9},
          {"PlayerCars", 5},
          {"Aicars", 3},
          {"spawnPoints", 9},
          {"Aispawnpoints", 9}}},
        {"FreeMode", {{"PlayerCars", 5}, {"spawnPoints", 9}}},
    };
    // Both choices are set once and hold for every case. Trucks are numbered from 0, so 4 is the
    // last of the five, and the name check at the end expects that digit.
    store->setInt("CarrerModeCurrentLevel", 4);
    store->setInt("CurrentVehicle", 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        log.clear();
        ASSERT_TRUE(engine->loadSceneNow(c.scene));
        // Looks one number past the expected end: for 25 "helps" it tries helps0 to helps25, so a
        // surplus helps25 would make the count 26.
        for (auto& [prefix, n] : c.arrays)
            EXPECT_EQ(count(prefix, n + 1), n) << prefix;
        // Gives the truck time to come to rest before its height is compared; an error logged
        // while the scene runs fails the case too.
        simulate(6.0);
        EXPECT_FALSE(errorsLogged());
        // The chosen truck is out, on the ground, and the one the game finds by its tag.
        GameObject* truck = engine->findWithTag("Vehicle");
        ASSERT_NE(truck, nullptr);
        // The ground is the level's terrain: the truck stands on it, give or take its springs.
        const glm::vec3 at = truck->transform().position();
        // Stops the test here if either pointer is null, since the next line goes through both.
        ASSERT_TRUE(Terrain::shown && Terrain::shown->map);
        EXPECT_NEAR(at.y, Terrain::shown->map->height(at.x, at.z), 0.5f);
        EXPECT_EQ(truck->name().back(), '4');
    }
}

// Levels are numbered from 1 here, and one tagged goal of any of the three kinds is enough.
TEST_F(GameplayScenesTest, EachCareerLevelHasSomethingToDo) {
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE(level);
        store->setInt("CarrerModeCurrentLevel", level);
        engine->loadSceneNow("CarrerMode");
        frames(1);
        bool checkpoint = engine->findWithTag("Checkpoint") != nullptr;
        bool target = engine->findWithTag("Target1") != nullptr;
        bool finish = engine->findWithTag("Finish") != nullptr;
        EXPECT_TRUE(checkpoint || target || finish);
    }
}

TEST_F(GameplayScenesTest, WithoutLevelDataTheScenesStillBuild) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "mudhaul-no-levels";
    std::filesystem::create_directories(empty);
    // The variable belongs to the whole process, so it is unset at the end; otherwise later tests
    // would read the empty folder as well.
    setenv("MUDHAUL_DATA_DIR", empty.c_str(), 1);
    store->setInt("CarrerModeCurrentLevel", 1);
    for (const char* scene : {"CarrerMode", "MainLevel", "RaceMode", "FreeMode"}) {
        SCOPED_TRACE(scene);
        log.clear();
        ASSERT_TRUE(engine->loadSceneNow(scene));
        simulate(1.0);
        // One line for the level file; the truck and surface files, gone too, say so themselves.
        int errors = 0;
        for (auto& line : log.lines())
            errors += line.level == LogLevel::Error && line.text.starts_with("Level data");
        EXPECT_EQ(errors, 1);
        EXPECT_NE(engine->findWithTag("Vehicle"), nullptr);
    }
    unsetenv("MUDHAUL_DATA_DIR");
}

TEST(GameplayDataTest, BadEntriesAreReportedAndLeftOut) {
    LogCapture log;
    Log::setEcho(false);
    gameplay::DataReader reader("test.json");
    // Each bad value fails differently: a point with two numbers, a string for a point, a
    // coordinate beyond 100000 m, a word for a yaw, a count above the largest 32-bit int
    // (2147483647) and a number for a name.
    const auto data = nlohmann::json::parse(R"({
        "points": [[1, 2, 3], [1, 2], "x", [1, 2, 1e300], [4, 5, 6]],
        "start": {"position": [7, 8, 9], "yaw": "north"},
        "count": 4000000000,
        "name": 12
    })");
    auto points = reader.points(data, "points", "level");
    EXPECT_EQ(points, (std::vector<glm::vec3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_TRUE(log.contains(
        "test.json: level.points[1] is not a point [x, y, z] within 100000 m; it is left out."));
    EXPECT_EQ(
        log.count(
            "test.json: level.points[3] is not a point [x, y, z] within 100000 m; it is left out."),
        1);
    // The default applies field by field: the position comes from the data, while the unreadable
    // yaw keeps the default's 45.
    auto pose = reader.pose(reader.field(data, "start"), {{0, 0, 0}, 45}, "start");
    EXPECT_EQ(pose.position, glm::vec3(7, 8, 9));
    EXPECT_EQ(pose.yaw, 45.0f);
    EXPECT_TRUE(log.contains("test.json: start.yaw is not a number; it is left out."));
    EXPECT_EQ(reader.integer(data, "count", 3), 3);
    EXPECT_EQ(reader.text(data, "name", "none"), "none");
    EXPECT_TRUE(reader.list(data, "missing").empty());
    // An index past the end gives null, not an exception.
    EXPECT_TRUE(reader.item(reader.list(data, "points"), 99).is_null());
}

TEST(GameplayDataTest, ALevelListReadsItsFilesAndNothingOutsideTheLevelsFolder) {
    LogCapture log;
    Log::setEcho(false);
    const auto levels = gameplay::loadLevelList(nlohmann::json::parse(
        R"(["career/01.json", "../levels/career.json", "/etc/passwd", {"help": "here"}, 7])"));
    // Refused entries stay as nulls, so the entries after them keep their positions.
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_TRUE(levels[0].contains("help"));
    EXPECT_TRUE(levels[1].is_null());
    EXPECT_TRUE(levels[2].is_null());
    EXPECT_EQ(levels[3]["help"], "here");
    EXPECT_EQ(levels[4], 7); // not a level: the scene's reader skips it like any bad entry
    EXPECT_TRUE(log.contains(
        "Level data \"../levels/career.json\" is not a plain file name under levels/; it is "
        "left out."));
}

} // namespace
} // namespace mh::test
