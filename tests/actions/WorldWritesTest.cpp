// No screen writes the world: every change a player makes goes through an
// action of src/actions. The check reads the screen folders' lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldWrites.h"

namespace {

namespace fs = std::filesystem;

const fs::path Source = fs::path(VELMORA_TEST_FIXTURES).parent_path().parent_path() / "src";

// The folders of the screens: ui and the screen folders of the layer table.
const std::vector<std::string> ScreenFolders{"ui",    "plugins", "services", "map",     "routes",
                                             "fleet", "company", "reports",  "scenes3d"};

TEST(WorldWritesTest, NoScreenFolderWritesTheWorld) {
    const auto fields = worldwrites::WorldFieldNames(Source / "state/SavedWorld.h");
    ASSERT_GT(fields.size(), 30u) << "the saved fields were not found in state/SavedWorld.h";
    for (const char* name : {"companyMoney", "routes", "fleets", "companyAirports", "currentMonth", "news"})
        EXPECT_NE(std::find(fields.begin(), fields.end(), name), fields.end()) << name;
    for (const auto& o : worldwrites::Find(Source, ScreenFolders, fields))
        ADD_FAILURE() << o.file << ":" << o.line << ": " << o.text
                      << "\n  (a screen changes the world through a player action of src/actions)";
}

TEST(WorldWritesTest, TheCheckFindsEachKindOfWriteAndNothingElse) {
    const fs::path tree = fs::path(VELMORA_TEST_FIXTURES) / "worldwrites/src";
    const auto fields = worldwrites::WorldFieldNames(Source / "state/SavedWorld.h");
    std::vector<int> lines;
    for (const auto& o : worldwrites::Find(tree, ScreenFolders, fields)) {
        EXPECT_EQ(o.file, "routes/Screen.h");
        lines.push_back(o.line);
    }
    // Assignments, compound assignments, increments, changing calls, std::fill,
    // changeable references and pointers to records and world tables, a loop
    // that can change a table, the lower layers' changing functions.
    EXPECT_EQ(lines, (std::vector<int>{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33}));
}

}  // namespace
