// The local leaderboard: the link the title flow carries, the best company
// value of each airline kept whole past 32 bits, the file it lives in, and
// the view that lists it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/UiHarness.h"
#include "persistence/GameCenterLink.h"
#include "persistence/LocalLeaderboard.h"
#include "services/LeaderboardScreen.h"
#include "state/GameConstants.h"
#include "state/GlobalRegistry.h"
#include "support/TempDataFolder.h"
#include "ui/TitleFlow.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::UiHarness;
namespace fs = std::filesystem;

namespace {

// Follows scores from report to view: the link takes them by direct call or text message,
// LocalLeaderboard keeps them in a file, and the screen lists that file. Each test works in its
// own temporary data folder, and the link is signed in when the title flow starts, which reporting
// and opening the view both need. A score belongs to the player company's name at the moment it is
// reported.
constexpr std::string_view Board = GameCenterLink::LeaderboardId;

class LeaderboardTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The flow's instance is static, so one left by an earlier test must go before a new one
        // is created.
        TitleFlow::ResetForTests();
        data_ = std::make_unique<TempDataFolder>("velmora-board");
        LeaderboardScreen::RegisterPrefab();
    }
    void TearDown() override {
        UiTest::TearDown();
        // The folder goes last, after the UI that may still use its files.
        data_.reset();
    }
    // The title flow started as the boot scene starts it, with its link signed in.
    GameCenterLink* StartLink() {
        TitleFlow::CreateSceneObject();
        UiHarness::Step(2);
        return GlobalRegistry::Get<GameCenterLink>(GlobalRegistry::gameCenter);
    }
    std::unique_ptr<TempDataFolder> data_;
};

TEST_F(LeaderboardTest, TheLinkKeepsEachAirlinesBestValueWholePast32Bits) {
    GameCenterLink* link = StartLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->gameObject().GetComponent<TitleFlow>(), TitleFlow::instance());
    EXPECT_TRUE(gm->gameCenterSignedIn);

    gm->companyNames[GameConstants::PlayerCompany] = "Northwind";
    // Cut to 32 bits this would read back as 705032827, so a narrowing on the way shows.
    const int64_t big = 5'000'000'123LL;  // past 2^32
    // The company-level window's message form, then lower values that must not replace it.
    link->gameObject().SendMessage("ReportScore", engine::MessageArg(fmt::format("{}`{}", Board, big)));
    link->ReportScore(big - 1, Board);
    link->gameObject().SendMessage("ReportScore", engine::MessageArg(fmt::format("{}`12x", Board)));
    gm->companyNames[GameConstants::PlayerCompany] = "Southwind";
    // One more than a signed 32-bit integer holds, filed under the new airline name as a second
    // entry.
    link->ReportScore(2'147'483'648LL, Board);
    link->ReportScore(-7, "another.board");

    const auto entries = LocalLeaderboard::Read(Board);
    // Four reports named this board, yet one entry per airline remains, with its best value.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].airline, "Northwind");
    EXPECT_EQ(entries[0].score, big);
    EXPECT_EQ(entries[0].date, LocalLeaderboard::Today());
    EXPECT_EQ(entries[1].score, 2'147'483'648LL);
    EXPECT_EQ(LocalLeaderboard::Read("another.board").size(), 1u);

    // Signed out, nothing is reported and the view does not open.
    link->OnSignIn(false);
    EXPECT_FALSE(gm->gameCenterSignedIn);
    // Twice the best value would take first place if a signed-out link still wrote it.
    link->ReportScore(big * 2, Board);
    link->gameObject().SendMessage("ShowLeaderboard");
    UiHarness::Step();
    EXPECT_EQ(LocalLeaderboard::Read(Board)[0].score, big);
    EXPECT_EQ(GameObject::Find("LeaderboardScreen"), nullptr);
}

TEST_F(LeaderboardTest, TheViewListsTheFileBestFirstAndSkipsWhatItCannotRead) {
    // One entry per line: board, airline, value and date, split by tabs. The second line has no
    // number and the third no date, so two of the four remain; the better one stands last, so
    // plain file order would fail.
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(LocalLeaderboard::FilePath(),
                                                  std::string(Board) + "\tSkyline\t3000000000\t2026-12-01\n" +
                                                  std::string(Board) + "\tBroken\tlots\t2026-12-01\n" +
                                                  std::string(Board) + "\tNo date\t5\tyesterday\n" +
                                                  std::string(Board) + "\tHarbour Air\t9123456789\t2026-12-24\n"));
    GameCenterLink* link = StartLink();
    ASSERT_NE(link, nullptr);
    link->gameObject().SendMessage("ShowLeaderboard");
    UiHarness::Step();
    ASSERT_NE(GameObject::Find("LeaderboardScreen"), nullptr);
    EXPECT_EQ(UiHarness::TextOf("LeaderboardScreen/Card/Row0/Airline/Text"), "Harbour Air");
    // Values count thousands of dollars: 9123456789 thousand are about 9.1 trillion.
    EXPECT_EQ(UiHarness::TextOf("LeaderboardScreen/Card/Row0/Value/Text"), "$9.1T");
    EXPECT_EQ(UiHarness::TextOf("LeaderboardScreen/Card/Row1/Airline/Text"), "Skyline");
    EXPECT_EQ(UiHarness::TextOf("LeaderboardScreen/Card/Row1/Date/Text"), "2026-12-01");
    // The third row stays blank, since the two unreadable lines take up no row.
    EXPECT_EQ(UiHarness::TextOf("LeaderboardScreen/Card/Row2/Airline/Text"), "");
    EXPECT_FALSE(UiHarness::Find("LeaderboardScreen/Card/Empty/Text")->activeSelf());
    ASSERT_TRUE(UiHarness::Click("LeaderboardScreen/Card/CloseButton"));
    UiHarness::Step();
    EXPECT_EQ(GameObject::Find("LeaderboardScreen"), nullptr);
}

}  // namespace
