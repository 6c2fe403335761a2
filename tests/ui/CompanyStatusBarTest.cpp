// The status bar in the running world scene: the count to new figures, the
// menu and its entries from the menu table, and the news badge the month turn raises.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Debug.h"
#include "engine/UiHarness.h"
#include "simulation/HistoryTurnSteps.h"
#include "support/ScreenProbe.h"
#include "ui/HudMenu.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"
#include "ui/ScreenStandIns.h"
#include "ui/WorldFixture.h"

namespace {

class CompanyStatusBarTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gm = &NewStandardGame();
        // One frame lets the new game's scene start before a test reads or drives the bar.
        Step(1);
    }
    GameManager* gm = nullptr;
};

TEST_F(CompanyStatusBarTest, FiguresCountToTheirNewValuesInTwentySteps) {
    struct Case {
        // The step is the distance divided by 20, at least 1. A remainder costs one more frame:
        // UINT64_MAX / 20 leaves 15 over, so the widest change takes 21 frames. That distance does
        // not fit in int64_t, so it has to be taken as unsigned.
        int64_t from, to, step;
        int steps;  // frames in which the figure moves, the first at once
    } cases[] = {
        {1000, 1019, 1, 19},          // 19 / 20 rounds to 0: at least 1
        {0, 200000, 10000, 20},       //
        {500000, 100000, 20000, 20},  // a drop steps down and stops exactly
        {5, -5, 1, 10},               // into debt
        {INT64_MAX, INT64_MIN, static_cast<int64_t>(UINT64_MAX / 20), 21},  // no overflow at the ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        gm->companyMoney[0] = c.from;
        // Puts the starting figure on the bar at once, so that the broadcast below counts from it
        // and not from where the previous case stopped.
        Bar().ShowMoney();
        gm->companyMoney[0] = c.to;
        ScreenBase::BroadcastUi();
        EXPECT_EQ(Bar().cashStep, c.step);
        // The broadcast already makes the first move, before any frame is stepped. It has to be
        // counted here or each total would be one short.
        int steps = Bar().shownCash != c.from ? 1 : 0;
        // The limit of 30 lies above the longest case, 21, so a count that stalls fails the checks
        // below instead of looping for ever.
        for (int frame = 0; frame < 30 && Bar().shownCash != c.to; ++frame) {
            const int64_t before = Bar().shownCash;
            Step(1);
            ++steps;
            // Each frame must move towards the target and may not pass it, whichever way the
            // figure goes.
            EXPECT_TRUE(c.to > c.from ? Bar().shownCash > before && Bar().shownCash <= c.to
                                      : Bar().shownCash < before && Bar().shownCash >= c.to);
        }
        EXPECT_EQ(Bar().shownCash, c.to);
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(Bar().cashChanging) << "until a frame starts on the figure";
        // The frame that reaches the figure leaves the flag set. Only the next one, which starts
        // on the final figure, clears it.
        Step(1);
        EXPECT_FALSE(Bar().cashChanging);
    }
    // Nothing changed, nothing counts.
    Bar().ShowMoney();
    ScreenBase::BroadcastUi();
    EXPECT_FALSE(Bar().cashChanging || Bar().valueChanging);
    EXPECT_FALSE(Bar().IsCoroutineRunning("CountUp"));
}

TEST_F(CompanyStatusBarTest, TheMenuSlidesInAndItsEntriesOpenTheirScreensOrAskToQuit) {
    // Taken before the menu opens, as the place it must be back at after closing.
    const float closedX = Bar().menuPanel->position().x;
    Bar().OpenMenuPanel();
    EXPECT_TRUE(Bar().IsMenuOpen());
    Step(10);
    EXPECT_NEAR(Bar().menuPanel->position().x, Bar().menuAnchors[1]->position().x, 0.5f);
    EXPECT_TRUE(Shown("Quit to title"));
    Bar().CloseMenu();
    EXPECT_FALSE(Bar().IsMenuOpen());
    EXPECT_FLOAT_EQ(Bar().menuPanel->position().x, closedX) << "at once, without the slide";

    struct Case {
        int item;
        std::string_view screen;
        int saveListMode;
        const char* opened;  // the root of a screen that is built
    } cases[] = {{0, ScreenPaths::Settings, -1, "SettingsScreen"},
                 {1, ScreenPaths::NewsList, -1, "NewsListScreen"},
                 {2, ScreenPaths::Information, -1, "InformationScreen"},
                 {3, ScreenPaths::SaveLoad, 0, "SaveLoadScreen"},
                 {4, ScreenPaths::SaveLoad, 1, "SaveLoadScreen"},
                 {5, {}, -1, nullptr},
                 {6, ScreenPaths::NewsCarousel, -1, "NewsCarousel"},
                 {-1, {}, -1, nullptr},
                 {9, {}, -1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Neither value is one an entry sets: the save list uses 0 and 1 and the quit question
        // 180. What is read afterwards therefore comes from this entry and not from the one
        // before.
        gm->saveListMode = -1;
        gm->dialogMessageId = -1;
        engine::LogCapture log;
        if (!Bar().IsMenuOpen()) Bar().OpenMenuPanel();
        Bar().OpenMenuItem(c.item);
        EXPECT_FALSE(Bar().IsMenuOpen()) << "what the entry opens is not drawn under the menu";
        // Items -1 and 9 lie outside the menu and behave like item 5: no screen opens and the quit
        // question comes up.
        if (c.screen.empty()) {
            EXPECT_EQ(gm->dialogMessageId, 180) << "any other entry asks to quit to the title";
            Bar().CloseDialog();
        } else if (c.opened) {
            engine::GameObject* screen = engine::UiHarness::Find(c.opened);
            ASSERT_NE(screen, nullptr);
            // Save and load share one screen and differ only in the mode, so the screen of item 3
            // must be gone before item 4 looks for its own.
            engine::GameObject::Destroy(screen);
        } else {
            EXPECT_TRUE(log.Contains(std::string(c.screen) + " is not available yet"));
        }
        EXPECT_EQ(gm->saveListMode, c.saveListMode);
        Step(1);
    }
}

TEST_F(CompanyStatusBarTest, EveryEntryOfTheMenuTableIsAButtonOfTheMenuThatOpensItsScreen) {
    std::vector<std::string_view> screens;
    for (const HudMenu::Entry& entry : HudMenu::StatusBarMenu())
        if (!entry.screen.empty()) screens.push_back(entry.screen);
    // Stands in for the screens named in the table and records each one made with its path, so the
    // test can tell which screen a click opened without building the real one.
    ScreenStandIns standIns(screens);
    for (const HudMenu::Entry& entry : HudMenu::StatusBarMenu()) {
        SCOPED_TRACE(entry.caption);
        if (!Bar().IsMenuOpen()) {
            Bar().OpenMenuPanel();
            // Ten frames bring the panel to its open place, so the button is looked for and
            // clicked where a player would find it.
            Step(10);
        }
        engine::GameObject* button = engine::UiScript::FindInteractableByText(entry.caption);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->transform().IsChildOf(Bar().menuPanel));
        // Both records are emptied before the click, so a screen or question left from the
        // previous entry cannot pass for this one's.
        standIns.made.clear();
        gm->dialogMessageId = -1;
        ASSERT_TRUE(engine::UiHarness::Click(*button));
        Step(1);
        if (entry.screen.empty()) {
            EXPECT_TRUE(standIns.made.empty());
            EXPECT_EQ(gm->dialogMessageId, 180) << "an entry without a screen asks to quit";
            Bar().CloseDialog();
        } else {
            // Exactly one: an entry that opened its screen twice would fail here too.
            ASSERT_EQ(standIns.made.size(), 1u);
            EXPECT_EQ(standIns.made[0].first, entry.screen);
            engine::GameObject::Destroy(standIns.made[0].second);
        }
        Step(1);
    }
}

TEST_F(CompanyStatusBarTest, MonthReportOpensOneReportAndNeverASecondOverIt) {
    auto reports = [] {
        size_t n = 0;
        // Screens carry the default tag, so this search reaches them. Objects already marked as
        // destroyed are left out, since they may still be listed until the frame ends.
        for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Untagged"))
            n += o->name() == "MonthReportScreen" && !o->isDestroyed() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(reports(), 0u);
    // The second press comes while the first report is still open and must leave the count at 1.
    for (int press = 0; press < 2; ++press) {
        Bar().OpenSubMenuItem(CompanyStatusBar::MonthReportSubItem);
        Step(1);
        EXPECT_EQ(reports(), 1u) << press;
    }
}

TEST_F(CompanyStatusBarTest, ThePointsShowOnlyWithAGameServer) {
    // The balance is set before the first broadcast, so the panel is hidden for want of a server
    // and not for want of points.
    gm->secondBalance = 1'250;
    ScreenBase::BroadcastUi();
    EXPECT_FALSE(screenprobe::Shown("StatusBar/OwnPanel/PointsPanel")) << "no server: no points to show";
    GameManager::serverBaseUrl = "http://127.0.0.1:9/";
    ScreenBase::BroadcastUi();
    EXPECT_TRUE(screenprobe::Shown("StatusBar/OwnPanel/PointsPanel"));
    EXPECT_EQ(engine::UiHarness::TextOf("StatusBar/OwnPanel/PointsPanel/Points"), "1,250");
    EXPECT_EQ(engine::UiHarness::TextOf("StatusBar/OwnPanel/PointsPanel/Points caption/Text"), "Points");
    // The address is static and outlives this test's world, so leaving it set would show the
    // points panel in later tests of the same process. The checks above are EXPECTs, so a failed
    // one still reaches this line.
    GameManager::serverBaseUrl.clear();
}

TEST_F(CompanyStatusBarTest, TheNewsBadgeFollowsTheUnreadNews) {
    gm->newsUnread = false;
    Bar().SetPanelActive();
    EXPECT_FALSE(Bar().newsBadge->activeSelf());
    // No frame and no broadcast follows before the badge is read, so adding the item has to raise
    // it directly.
    HistoryTurnSteps::AddNews(*gm, 1, 0, 0, 0, gm->currentMonth + 1);
    EXPECT_TRUE(Bar().newsBadge->activeSelf()) << "a news item raises the badge at once";
    EXPECT_TRUE(Shown("New"));
}

}  // namespace
