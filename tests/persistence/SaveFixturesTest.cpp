// Saves written by earlier builds must keep loading into the very game they
// hold. Each file under tests/fixtures/saves was written by `velmora sim
// --save` (the _vN copies by the writer of that older layout) and is never
// rewritten: a change of the save walk that misreads one fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SimRunner.h"
#include "engine/Application.h"
#include "engine/File.h"
#include "persistence/GameFiles.h"
#include "persistence/SaveText.h"
#include "state/SaveVersion.h"
#include "state/StateTest.h"
#include "support/SimRun.h"

using velmora::app::SimOptions;
using velmora::app::SimReport;

namespace {

struct Fixture {
    const char* file;
    const char* loaded;     // the digest of the world as loaded
    const char* yearLater;  // and after twelve month turns drawn from seed 9
};

constexpr Fixture Fixtures[] = {
    {"three_rivals_1963.dat", "ba24dbdd15040241", "e86e5e076a619928"},
    {"ten_rivals_1968.dat", "2c33c2e5680ec928", "416633a8954c45d5"},
    {"custom_start_1980.dat", "c79afb50c7cdffd7", "f0678f2e5ee45ebd"},
    // The same game as the first, in the layouts before the month-turn tail,
    // before the auto-assign flag and before the month's profit and the route tag.
    {"three_rivals_1963_v136.dat", "fb3415a315372061", "a8c19b79bf316f91"},
    {"three_rivals_1963_v130.dat", "fb3415a315372061", "a8c19b79bf316f91"},
    {"three_rivals_1963_v100.dat", "2e6bc055e49d5538", "a8c19b79bf316f91"},
};

std::string FixturePath(const char* file) { return std::string(VELMORA_TEST_FIXTURES) + "/saves/" + file; }

std::string Plain(const std::string& path) {
    return save::Unscramble(engine::File::ReadAllText(path).value_or(""), GameFiles::ScrambleKey());
}

// The save text with its save time left out: what the game is, not when it was saved.
std::vector<std::string> GameFields(const std::string& plain) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = plain.find('|', from)) != std::string::npos; from = at + 1)
        fields.push_back(plain.substr(from, at - from));
    fields.push_back(plain.substr(from));
    if (fields.size() > 1) fields[1].clear();
    return fields;
}

class SaveFixturesTest : public StateTest {};

TEST_F(SaveFixturesTest, EachOldSaveLoadsIntoItsGameAndPlaysOnAsItDid) {
    for (const Fixture& f : Fixtures) {
        SimOptions options;
        options.loadFile = FixturePath(f.file);
        options.report = SimReport::None;
        options.months = 0;
        const SimRun loaded = RunSimFresh(options);
        ASSERT_EQ(loaded.status, 0) << f.file << ": " << loaded.err;
        EXPECT_EQ(loaded.digest(), std::string("digest: ") + f.loaded + "\n") << f.file;

        options.months = 12;
        options.seed = 9;
        options.check = true;
        const SimRun played = RunSimFresh(options);
        ASSERT_EQ(played.status, 0) << f.file << ": " << played.err;
        EXPECT_EQ(played.digest(), std::string("digest: ") + f.yearLater + "\n") << f.file;
    }
}

// A file of the layout before the random stream's position, loaded and saved
// again, gives back its own text: the layout's number and the position at the
// end are all the newer layout adds. Saved once more, the text stays the same.
TEST_F(SaveFixturesTest, ASaveLoadedAndSavedAgainIsTheSameText) {
    for (const char* file : {"three_rivals_1963.dat", "ten_rivals_1968.dat", "custom_start_1980.dat"}) {
        SimOptions options;
        options.loadFile = FixturePath(file);
        options.report = SimReport::None;
        options.months = 0;
        options.saveFile = engine::Application::persistentDataPath() + "/fixture_again.dat";
        const SimRun run = RunSimFresh(options);
        ASSERT_EQ(run.status, 0) << file << ": " << run.err;
        std::vector<std::string> was = GameFields(Plain(FixturePath(file)));
        std::vector<std::string> now = GameFields(Plain(*options.saveFile));
        ASSERT_EQ(was[0], "137");
        ASSERT_EQ(now[0], std::to_string(SaveVersion::Current));
        ASSERT_EQ(now.size(), was.size() + 3) << file;
        EXPECT_EQ(std::vector<std::string>(now.end() - 3, now.end()), (std::vector<std::string>{"True", "1", "0"}))
            << "the runner's draws from its seed, none made yet";
        now.resize(was.size());
        was[0] = now[0];
        EXPECT_TRUE(was == now) << file;

        options.loadFile = options.saveFile;
        options.saveFile = engine::Application::persistentDataPath() + "/fixture_again_twice.dat";
        ASSERT_EQ(RunSimFresh(options).status, 0) << file;
        EXPECT_TRUE(GameFields(Plain(*options.loadFile)) == GameFields(Plain(*options.saveFile))) << file;
    }
}

}  // namespace
