// The script runner headless: the month's figures a script may expect, for the
// company and for a route by its two airports; and the end of a run, which
// leaves the game as a player closing its window does: the preferences and the
// continue slot written, also when the script quits the game itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "actions/game/EndMonth.h"
#include "app/ScriptRunner.h"
#include "engine/PlayerPrefs.h"
#include "persistence/GameFiles.h"
#include "support/FirstMove.h"
#include "support/TempDataFolder.h"
#include "ui/WorldFixture.h"

namespace {

using velmora::app::ScriptRunner;

// Figure is handed no game, only a name and a pair, so it has to find the running one itself; each
// expected value is worked out here from the game's own fields.
TEST_F(WorldTest, AScriptExpectsTheMonthsIncomeProfitLoadAndPassengersAlsoOfARouteByItsAirports) {
    GameManager& gm = Start();
    const first_move::Move move = first_move::StartAndMove(gm, 0, 1, 4, 5);
    ASSERT_GE(move.destination, 0);
    // Played until the route has flown a month.
    const Route& route = gm.routes[0][0];
    // The route is held by reference, so the condition sees the figures of each month just played.
    // At most four months are tried; if nobody has flown by then, the check on passengers below
    // stops the test before it divides by the seats.
    for (int month = 0; month < 4 && route.passengers[0] + route.passengers[1] + route.passengers[2] == 0; ++month)
        ASSERT_TRUE(actions::Perform(gm, EndMonth{}).ok());
    // The first term is widened to 64 bits, which makes the whole sum 64-bit.
    const int64_t passengers = int64_t{route.passengers[0]} + route.passengers[1] + route.passengers[2];
    const int64_t seats = int64_t{route.seatsOffered[0]} + route.seatsOffered[1] + route.seatsOffered[2];
    ASSERT_GT(passengers, 0);
    const Company& company = gm.companies[0];
    const std::string home = gm.airports[static_cast<size_t>(route.airports[0])].name;
    const std::string away = gm.airports[static_cast<size_t>(route.airports[1])].name;
    // A percentage: 150 passengers on 200 seats give 75. The table compares doubles exactly, so
    // the order of multiplying and dividing can matter to the last bit.
    const double load = 100.0 * static_cast<double>(passengers) / static_cast<double>(seats);
    const struct {
        const char* figure;
        // Empty asks for the company's figure, two airport names for a route's; the same route
        // must answer in either order.
        std::vector<std::string> pair;
        // No value means there is no such figure, as for a route to an airport that does not
        // exist, which is different from a figure of zero.
        std::optional<double> value;
    } cases[] = {
        {"income", {},
         double(company.passengerRouteIncome[0]) + company.freightRouteIncome[0] + company.airportBusinessIncome[0] +
             company.ownedAirportIncome[0]},
        {"profit", {}, double(company.monthProfit)},
        {"load", {}, load},  // the only route
        {"passengers", {home, away}, double(passengers)},
        {"passengers", {away, home}, double(passengers)},
        {"load", {away, home}, load},
        {"income", {home, away}, double(gm.routeDetails[0][0].resultHistory[0])},
        {"load", {home, "Nowhere"}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The names are read only when the pair is not empty, so a row needs either none or two.
        SCOPED_TRACE(c.figure + (c.pair.empty() ? std::string() : " " + c.pair[0] + " " + c.pair[1]));
        EXPECT_EQ(ScriptRunner::Figure(c.figure, c.pair), c.value);
    }
    // With a profit of zero, the profit row would also hold for a figure that was never filled in.
    EXPECT_NE(company.monthProfit, 0);
}

// Plays whole scripts against a preference file in a folder of the test's own, so what a run
// leaves behind can be looked for on disk.
class ScriptRunnerEndTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::PlayerPrefs::UseFile((data_.path() / "prefs.json").string());
    }
    // The preference path is shared by the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override {
        engine::PlayerPrefs::UseFile(previousPrefs_);
        WorldTest::TearDown();
    }
    // Plays the script headless; the exit status, with what it wrote in `said`.
    int Run(const std::string& script) {
        const std::filesystem::path file = data_.path() / "test.script";
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before the runner opens it.
        std::ofstream(file) << script;
        std::ostringstream out, err;
        const int status = ScriptRunner::Run(file.string(), {}, out, err);
        // Both streams are joined, so a test finds a message whichever one it went to; each run
        // replaces the text of the last.
        said = out.str() + err.str();
        return status;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(data_.path() / name); }

    // The title, past a first launch's information screen, into a new game with the setup's defaults.
    static constexpr const char* IntoTheWorld =
        "wait-seconds 3\nkey Escape\nclick \"New game\"\nclick \"Next\"\nclick \"All airports\"\n"
        "click \"Play with these airports\"\nclick \"Next\"\nwait 2\n"
        "click-path \"AirlineSetupScreen/Sheet/NameField\"\ntype \"Velmora Air\"\n"
        "click-path \"AirlineSetupScreen/Sheet/LogoButton\"\nwait 3\n"
        "click-path \"EmblemPicker/Sheet/Grid/Viewport/Content/1\"\nclick \"Start the game\"\n"
        "click \"Play without it\"\nwait 10\n"
        "expect month == 0\n";

    // Read while the fixture is constructed, before SetUp points the preferences elsewhere.
    std::string previousPrefs_ = engine::PlayerPrefs::path();
    TempDataFolder data_{"script-runner"};
    std::string said;
};

TEST_F(ScriptRunnerEndTest, QuitLeavesTheGameAsAPlayerDoesWritingThePreferencesAndTheContinueSlot) {
    const std::filesystem::path continueSlot = GameFiles::SlotPath(GameFiles::ContinueSlot);
    ASSERT_EQ(Run(std::string(IntoTheWorld) + "quit\n"), ScriptRunner::Passed) << said;
    EXPECT_TRUE(Exists("prefs.json")) << "the next run is not a first launch";
    EXPECT_TRUE(std::filesystem::exists(continueSlot));

    // Lines after the quit never run, and say so.
    std::filesystem::remove(continueSlot);
    // The slot was removed just before, so finding it afterwards proves that this run wrote it.
    // The month is still 0, so the run fails because the last line was not reached, not because
    // its condition is false.
    EXPECT_EQ(Run(std::string(IntoTheWorld) + "quit\nexpect month == 0\n"), ScriptRunner::Failed);
    EXPECT_NE(said.find("expect month == 0: the game quit before this line"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::exists(continueSlot));
}

TEST_F(ScriptRunnerEndTest, TheEndOfAScriptWritesThePreferencesAsAClosedWindowDoes) {
    ASSERT_EQ(Run("wait-seconds 3\nkey Escape\nexpect-text \"New game\"\n"), ScriptRunner::Passed) << said;
    EXPECT_TRUE(Exists("prefs.json"));
}

// The second click on "Quit" answers the question that the first one opened, and the text check
// between them makes sure it is up. The wait is the seventh line, left over once the game has
// gone, hence the failed status and the number in the message.
TEST_F(ScriptRunnerEndTest, TheGamesOwnQuitQuestionEndsTheRun) {
    EXPECT_EQ(Run("wait-seconds 3\nkey Escape\nclick \"Quit\"\nwait 5\nexpect-text \"Quit Velmora\"\nclick \"Quit\"\n"
                  "wait 30\n"),
              ScriptRunner::Failed);
    EXPECT_NE(said.find("line 7: wait 30: the game quit before this line"), std::string::npos) << said;
}

TEST_F(ScriptRunnerEndTest, MonthEndsArePlayedAsAPlayerPlaysThemAndTheStatusBarShowsTheGamesFigures) {
    ASSERT_EQ(Run(std::string(IntoTheWorld) +
                  "click \"Click to close\"\nwait 3\nexpect-shown cash StatusBar/OwnPanel/Cash\nmonth-ends 2\n"
                  "expect month == 2\nwait-seconds 3\nexpect-shown cash StatusBar/OwnPanel/Cash\n"
                  "expect-shown value StatusBar/Bar/Figures/Value\n"),
              ScriptRunner::Passed)
        << said;

    // A figure the text does not show fails, naming both.
    EXPECT_EQ(Run(std::string(IntoTheWorld) + "expect-shown month StatusBar/OwnPanel/Cash\n"), ScriptRunner::Failed);
    // Only the end of the message is matched, since the text before it depends on the cash on
    // show.
    EXPECT_NE(said.find("is shown, the month is 0"), std::string::npos) << said;

    // A count of 0 or 241, a count in words, a missing path and an unknown figure are refused as
    // unparsable, a status apart from that of a line that fails in play.
    for (const char* wrong : {"month-ends 0\n", "month-ends 241\n", "month-ends two\n", "expect-shown cash\n",
                              "expect-shown speed StatusBar/OwnPanel/Cash\n"}) {
        EXPECT_EQ(Run(wrong), ScriptRunner::Unparsable) << wrong;
    }
}

}  // namespace
