#include "platform/render/DataDirectory.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace mh::test {
namespace {

namespace fs = std::filesystem;

/// A scratch tree: an installed prefix (bin/, share/mudhaul/), a build tree and a source data/.
class DataDirectoryTest : public ::testing::Test {
protected:
    DataDirectoryTest() {
        root = fs::temp_directory_path() / ("mudhaul-datadir-" + std::to_string(getpid()));
        fs::remove_all(root);
        for (const char* dir : {"prefix/bin", "build/src", "source/data/levels", "named/levels",
                                "env/levels", "empty"})
            fs::create_directories(root / dir);
    }
    ~DataDirectoryTest() override { fs::remove_all(root); }

    void installData() { fs::create_directories(root / "prefix/share/mudhaul/levels"); }

    DataDirectoryPlaces places(const char* executable) const {
        DataDirectoryPlaces p;
        p.executable = root / executable;
        p.installed = root / "elsewhere/share/mudhaul";
        p.buildTree = root / "build";
        p.sourceData = root / "source/data";
        return p;
    }

    fs::path root;
};

TEST_F(DataDirectoryTest, EachPlaceInTurn) {
    // An installed program finds the data beside it, wherever the tree was moved.
    installData();
    EXPECT_EQ(findDataDirectory(places("prefix/bin/mudhaul")).found, root / "prefix/share/mudhaul");

    // A named place comes first: the command line, then the environment.
    DataDirectoryPlaces p = places("prefix/bin/mudhaul");
    p.environment = root / "env";
    EXPECT_EQ(findDataDirectory(p).found, root / "env");
    p.commandLine = root / "named";
    EXPECT_EQ(findDataDirectory(p).found, root / "named");

    // The prefix compiled in, when nothing is beside the program.
    p = places("build/src/mudhaul");
    p.installed = root / "prefix/share/mudhaul";
    EXPECT_EQ(findDataDirectory(p).found, root / "prefix/share/mudhaul");

    // Only a program inside its build tree falls back to the source tree.
    EXPECT_EQ(findDataDirectory(places("build/src/mudhaul")).found, root / "source/data");
    fs::remove_all(root / "prefix/share");
    DataDirectorySearch outside = findDataDirectory(places("prefix/bin/mudhaul"));
    EXPECT_FALSE(outside.ok());
}

TEST_F(DataDirectoryTest, NoDataNamesWhereItLookedInOneLine) {
    DataDirectorySearch s = findDataDirectory(places("prefix/bin/mudhaul"));
    ASSERT_FALSE(s.ok());
    const std::string line = s.failure();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find((root / "prefix/share/mudhaul").string()), std::string::npos) << line;
    EXPECT_NE(line.find((root / "elsewhere/share/mudhaul").string()), std::string::npos) << line;
    EXPECT_EQ(line.find("source"), std::string::npos) << line; // not a build tree
}

TEST_F(DataDirectoryTest, ANamedPlaceWithoutDataStopsTheSearch) {
    installData();
    for (bool fromCommandLine : {true, false}) {
        DataDirectoryPlaces p = places("prefix/bin/mudhaul");
        (fromCommandLine ? p.commandLine : p.environment) = root / "empty";
        DataDirectorySearch s = findDataDirectory(p);
        EXPECT_FALSE(s.ok()) << fromCommandLine;
        EXPECT_NE(s.failure().find((root / "empty").string()), std::string::npos) << s.failure();
        EXPECT_NE(s.failure().find(fromCommandLine ? "--data-dir" : "MUDHAUL_DATA_DIR"),
                  std::string::npos);
    }
}

} // namespace
} // namespace mh::test
