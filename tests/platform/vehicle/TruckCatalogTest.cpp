/*
 * Feeds the truck catalogue unusable and partly wrong JSON and checks both the values it falls
 * back to and the errors it logs; a last test checks how the surface table blends kinds of ground.
 * The fixture writes each text to a temporary file, hands its path to the reader and searches the
 * captured log lines. Those lines pile up until cleared, so a count only means something from a
 * known start.
 */
#include "platform/vehicle/TruckCatalog.h"

#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mh::test {
namespace {

class TruckCatalogTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run side by side off each other's file.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("trucks-" + std::to_string(::getpid()) + ".json"))
                           .string();
    LogCapture log;

    // The unnamed stream closes at the end of the statement, so the text is written out before the
    // catalogue opens the file.
    void write(const std::string& text) { std::ofstream(path) << text; }
    void TearDown() override { std::remove(path.c_str()); }
    bool mentions(const std::string& text) const {
        for (const LogLine& l : log.lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    int errors() const {
        int n = 0;
        for (const LogLine& l : log.lines())
            n += l.level == LogLevel::Error;
        return n;
    }
};

TEST_F(TruckCatalogTest, AFileThatCannotBeUsedGivesOneLineNamingItAndTheDefaultTruck) {
    struct Case {
        const char* text; // null: no file at all
        const char* says;
    };
    for (const Case& c :
         {Case{nullptr, "cannot be read"}, Case{"{\"trucks\": [", "not a JSON"},
          Case{"[1, 2]", "not a JSON object"}, Case{"{\"trucks\": []}", "no trucks"},
          Case{"{\"trucks\": 3}", "no trucks"}}) {
        log.clear();
        // Starting each case without a file makes the null case a missing file wherever it stands
        // in the list.
        std::remove(path.c_str());
        if (c.text) write(c.text);
        const TruckCatalog catalog = TruckCatalog::read(path);
        EXPECT_EQ(catalog.count(), 1) << c.says;
        EXPECT_EQ(catalog.at(0).mass, TruckSettings{}.mass);
        // This one must stop the test on failure, because the next checks read the first log line.
        ASSERT_EQ(errors(), 1) << c.says;
        EXPECT_NE(log.lines()[0].text.find(path), std::string::npos);
        EXPECT_NE(log.lines()[0].text.find(c.says), std::string::npos) << log.lines()[0].text;
    }
}

TEST_F(TruckCatalogTest, ABadFieldKeepsItsDefaultAndNamesTheTruckAndField) {
    // The second truck's values each break a different rule: text for a number, a negative price,
    // engine speeds that fall from 3000 to 1000, a gear ratio of 0, a paint of two numbers.
    write(R"({"trucks": [
        {"name": "Light", "mass": 900, "price": 150, "drive": "all",
         "engine": {"torqueCurve": [[1000, 100], [3000, 150]]}, "gears": {"ratios": [3, 1.5]}},
        {"name": "Odd", "mass": "heavy", "price": -5, "drive": "front",
         "engine": {"torqueCurve": [[3000, 100], [1000, 150]]}, "gears": {"ratios": [3, 0]},
         "paint": [1, 0]},
        7
    ]})");
    const TruckCatalog catalog = TruckCatalog::read(path);
    // The bare 7 still takes up a place, so the trucks keep the index they have in the file.
    ASSERT_EQ(catalog.count(), 3);
    const TruckSettings& light = catalog.at(0);
    EXPECT_EQ(light.name, "Light");
    EXPECT_EQ(light.mass, 900.0f);
    EXPECT_EQ(light.price, 150);
    EXPECT_EQ(light.drive, DriveLayout::AllWheels);
    EXPECT_EQ(light.engine.torqueCurve.size(), 2u);
    EXPECT_EQ(light.transmission.gearRatios, (std::vector<float>{3, 1.5f}));
    EXPECT_EQ(errors(), 7); // mass, price, drive, torque curve, ratios, paint; the non-object entry

    const TruckSettings& odd = catalog.at(1);
    const TruckSettings defaults;
    EXPECT_EQ(odd.name, "Odd");
    EXPECT_EQ(odd.mass, defaults.mass);
    EXPECT_EQ(odd.price, defaults.price);
    EXPECT_EQ(odd.drive, defaults.drive);
    EXPECT_EQ(odd.engine.torqueCurve.size(), defaults.engine.torqueCurve.size());
    EXPECT_EQ(odd.transmission.gearRatios, defaults.transmission.gearRatios);
    EXPECT_TRUE(mentions("trucks[1].mass"));
    EXPECT_TRUE(mentions("trucks[2] is not an object"));

    log.clear();
    // Comparing addresses shows that an index past the end yields the first truck itself, not a
    // copy or a fresh default.
    EXPECT_EQ(&catalog.at(7), &catalog.at(0)); // a truck index from a save is checked
    EXPECT_EQ(errors(), 1);
}

TEST(SurfaceTableTest, MixedGroundBlendsItsKindsAndWaterAddsDragAndTakesGrip) {
    const SurfaceTable table;
    SurfaceSample half;
    // Half dirt and half mud: the weights sum to 1, so each setting is the mean of the two kinds.
    half.weight = {0.5f, 0.0f, 0.0f, 0.5f, 0.0f};
    const SurfaceSettings mixed = table.blend(half);
    const SurfaceSettings& dirt = table.kinds[std::size_t(SurfaceKind::Dirt)];
    const SurfaceSettings& mud = table.kinds[std::size_t(SurfaceKind::Mud)];
    EXPECT_FLOAT_EQ(mixed.grip, (dirt.grip + mud.grip) / 2);
    EXPECT_FLOAT_EQ(mixed.sinking, (dirt.sinking + mud.sinking) / 2);

    SurfaceSample wet = SurfaceSample::only(SurfaceKind::Dirt);
    wet.waterDepth = 0.4f;
    // Only the direction is checked, so the table's numbers may change as long as water costs grip
    // and adds drag.
    EXPECT_LT(table.blend(wet).grip, dirt.grip);
    EXPECT_GT(table.blend(wet).drag, dirt.drag);

    SurfaceSample none;
    none.weight.fill(0.0f);
    EXPECT_FLOAT_EQ(table.blend(none).grip, dirt.grip); // no weights: packed dirt
}

} // namespace
} // namespace mh::test
