// The world as the player meets it, headless: from the title into the world
// and the HUD, a month ended through the HUD, the quit to the title and the
// closing of the window, each with the continue and autosave slots on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/Runtime.h"
#include "engine/Selectable.h"
#include "engine/UiHarness.h"
#include "map/GlobePickPanel.h"
#include "map/MapViewController.h"
#include "map/MapViewRoot.h"
#include "state/GlobalRegistry.h"
#include "persistence/GameCenterLink.h"
#include "persistence/GameFiles.h"
#include "persistence/LocalLeaderboard.h"
#include "support/FileResultAssert.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/WorldFixture.h"

using engine::SceneManager;
using engine::UiHarness;
namespace fs = std::filesystem;

namespace {

class WorldFlowTest : public WorldTest {};

TEST_F(WorldFlowTest, NewGameAndContinueBothLandOnTheWorldWithTheHud) {
    GameManager& gm = NewStandardGame();
    EXPECT_NE(GameHud::instance(), nullptr);
    EXPECT_NE(CompanyStatusBar::instance(), nullptr);
    EXPECT_NE(HudSwitcher::instance(), nullptr);
    EXPECT_FALSE(gm.tutorialActive) << "the tutorial is not built: the game starts without it";
    EXPECT_TRUE(Shown("Velmora Air"));
    EXPECT_TRUE(Shown("$300M"));
    EXPECT_EQ(Hud().yearText->text(), "1960");
    EXPECT_EQ(Hud().monthText->text(), "Month 1");
    EXPECT_NE(CompanyLevelPopup::instance(), nullptr) << "every month of play opens with the level window";
    EXPECT_EQ(gm.currentSceneName, SceneNames::World);
    ASSERT_NE(gm.musicSource->clip(), nullptr);
    EXPECT_NE(gm.musicSource->clip()->name().find("world"), std::string::npos);

    // Continue: the continue slot brings the same game back.
    ASSERT_TRUE(Done(GameFiles::Save(GameFiles::ContinueSlot)));
    TitleFlow::instance()->ReturnToTitle();
    Step(5);
    ASSERT_TRUE(UiHarness::Click("TitleScreen/MainPanel/ContinueButton"));
    Step(3);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::Hud));
    EXPECT_TRUE(Shown("Velmora Air"));
    EXPECT_EQ(Hud().yearText->text(), "1960");
}

TEST_F(WorldFlowTest, EndingAMonthShowsTheWaitFirstThenTurnsRefreshesCountsUpAndAutosaves) {
    GameManager& gm = NewStandardGame();
    int pumps = 0;
    int monthAtFirstPump = -1;
    engine::Runtime::SetKeepResponsive([&] {
        if (++pumps == 1) monthAtFirstPump = gm.currentMonth;
    });
    ASSERT_TRUE(ClickText("Next month"));
    Step(1);
    EXPECT_EQ(gm.dialogMessageId, 8);
    ASSERT_TRUE(ClickText("Yes"));
    EXPECT_TRUE(Shown("Ending the month")) << "the waiting panel is up at once";
    EXPECT_FALSE(ClickText("Next month")) << "and takes every click";
    Step(25);
    EXPECT_EQ(gm.currentMonth, 0) << "the turn waits a second so that the panel is drawn";
    EXPECT_FALSE(GameFiles::SlotExists(GameFiles::AutosaveSlot));

    const int64_t cashBefore = Bar().shownCash;
    Step(6);
    EXPECT_EQ(gm.currentMonth, 1);
    EXPECT_EQ(pumps, 2) << "the window is kept answering before and after the turn";
    EXPECT_EQ(monthAtFirstPump, 0);
    EXPECT_EQ(Hud().monthText->text(), "Month 2") << "the autosave's date refresh";
    EXPECT_TRUE(GameFiles::SlotExists(GameFiles::AutosaveSlot)) << "month 1 is due with every interval";
    EXPECT_FALSE(Shown("Ending the month"));
    EXPECT_EQ(gm.companies[0].sceneVisits, 1);

    // The money counts towards the new figures over 20 frames.
    const int64_t cash = gm.companyMoney[0];
    ASSERT_NE(cash, cashBefore) << "a month costs the airline something";
    int frames = 0;
    while (Bar().shownCash != cash && frames < 40) {
        const int64_t shown = Bar().shownCash;
        Step(1);
        ++frames;
        EXPECT_TRUE(cash < cashBefore ? Bar().shownCash <= shown : Bar().shownCash >= shown) << "no overshoot";
    }
    EXPECT_EQ(Bar().shownCash, cash);
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 21);

    // The month-transition window keeps the HUD's parts hidden and the map
    // locked until it is paged to its close, which opens the next level window.
    Step(24);
    engine::GameObject* window = engine::UiHarness::Find("MapViewController");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(HudSwitcher::instance()->childA->activeSelf());
    EXPECT_TRUE(gm.screens.mapInputLock);
    window->GetComponent<MapViewController>()->FinishMonthView();
    Step(20);
    window->GetComponent<MapViewController>()->FinishMonthView();
    Step(2);
    EXPECT_TRUE(HudSwitcher::instance()->childA->activeSelf());
    EXPECT_NE(CompanyLevelPopup::instance(), nullptr);
    EXPECT_FALSE(gm.screens.mapInputLock);
    engine::Runtime::SetKeepResponsive(nullptr);
}

TEST_F(WorldFlowTest, EachMonthsLevelWindowReportsTheCompanyValueToTheLeaderboard) {
    fs::remove(LocalLeaderboard::FilePath());
    GameManager& gm = NewStandardGame();
    const auto best = [&] {
        const auto entries = LocalLeaderboard::Read(GameCenterLink::LeaderboardId);
        return entries.empty() ? int64_t{-1} : entries.front().score;
    };
    EXPECT_EQ(best(), gm.companyValue[0]) << "reported when the game is entered";
    gm.companyMoney[0] += 1'000'000;  // a company worth more than at the start
    ASSERT_TRUE(EndTheMonth());
    auto* window = engine::UiHarness::Find("MapViewController")->GetComponent<MapViewController>();
    window->FinishMonthView();
    Step(20);
    window->FinishMonthView();
    Step(2);
    ASSERT_NE(CompanyLevelPopup::instance(), nullptr);
    EXPECT_GT(gm.companyValue[0], 1'000'000);
    EXPECT_EQ(best(), gm.companyValue[0]);
}

TEST_F(WorldFlowTest, AMonthEndPutsAwayTheSummaryOfTheRouteJustOpened) {
    NewStandardGame();
    // A route's commit returns to the map with the plan's summary over it.
    GlobalRegistry::Send(GlobalRegistry::gameHud, "ReturnToMap");
    Step(2);
    MapViewRoot* root = GlobalRegistry::Get<MapViewRoot>(GlobalRegistry::mapView);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->content.get() && root->content.get()->activeSelf());
    ASSERT_TRUE(ClickText("Next month"));
    Step(1);
    ASSERT_TRUE(ClickText("Yes"));
    Step(40);
    EXPECT_FALSE(root->content.get()->activeSelf()) << "the new month starts on the plain map";
}

TEST_F(WorldFlowTest, NoButtonOfTheHudEndsAMonthWithoutTheQuestion) {
    GameManager& gm = NewStandardGame();
    gm.currentMonth = 130;  // every group can open
    // Every button the player can reach, pressed in turn, a few rounds so that
    // the items of the groups opened in one round are pressed in the next.
    std::function<void(engine::Transform&, std::vector<engine::Button*>&)> collect =
        [&](engine::Transform& t, std::vector<engine::Button*>& out) {
            if (!t.gameObject().activeInHierarchy()) return;
            if (auto* b = t.gameObject().GetComponent<engine::Button>(); b && b->IsInteractable()) out.push_back(b);
            for (int i = 0; i < t.childCount(); ++i) collect(*t.GetChild(i), out);
        };
    int pressed = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<engine::Button*> buttons;
        collect(Hud().transform(), buttons);
        for (engine::Button* b : buttons) {
            b->Press();
            ++pressed;
            Step(2);
            Hud().CloseDialog();
            Step(1);
        }
    }
    EXPECT_GT(pressed, 20);
    Step(60);
    EXPECT_EQ(gm.currentMonth, 130);
    EXPECT_EQ(Hud().Messages().Lookup("NextMonth"), nullptr);
}

TEST_F(WorldFlowTest, QuitToTitleSavesTheGameFirstAndKeepsItWhenTheSaveFails) {
    GameManager& gm = NewStandardGame();
    // The continue slot cannot be written while a folder stands in its place.
    fs::remove(GameFiles::SlotPath(GameFiles::ContinueSlot));
    fs::create_directories(GameFiles::SlotPath(GameFiles::ContinueSlot));
    gm.currentMonth = 5;
    Bar().OpenMenuItem(5);
    Step(1);
    ASSERT_TRUE(ClickText("Yes"));
    Step(15);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::World)) << "a game that was not saved stays";
    EXPECT_EQ(gm.currentMonth, 5);
    EXPECT_EQ(gm.dialogMessageId, 7);
    EXPECT_TRUE(Shown("could not be saved"));

    Bar().CloseDialog();
    fs::remove_all(GameFiles::SlotPath(GameFiles::ContinueSlot));
    Step(1);
    Bar().OpenMenuItem(5);
    Step(1);
    ASSERT_TRUE(ClickText("Yes"));
    Step(5);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::Title));
    EXPECT_TRUE(GameFiles::SlotExists(GameFiles::ContinueSlot));
    ASSERT_TRUE(Done(GameFiles::Load(GameFiles::ContinueSlot)));
    EXPECT_EQ(gm.currentMonth, 5) << "the game saved is the game left";
}

TEST_F(WorldFlowTest, LeavingTheGameWritesTheContinueSlotAndSaysSoWhenItCannot) {
    GameManager& gm = NewStandardGame();
    gm.continueSaved = true;  // a pause earlier in the game wrote it once already
    gm.currentMonth = 9;
    EXPECT_TRUE(engine::Runtime::SendApplicationQuit());
    ASSERT_TRUE(Done(GameFiles::Load(GameFiles::ContinueSlot)));
    EXPECT_EQ(gm.currentMonth, 9);

    fs::remove(GameFiles::SlotPath(GameFiles::ContinueSlot));
    fs::create_directories(GameFiles::SlotPath(GameFiles::ContinueSlot));
    EXPECT_FALSE(engine::Runtime::SendApplicationQuit()) << "the game stays open";
    Step(1);
    EXPECT_EQ(gm.dialogMessageId, 7);
    EXPECT_TRUE(Shown("could not be saved"));
    EXPECT_TRUE(engine::Runtime::SendApplicationQuit()) << "closing once more quits without the save";

    // Nothing to save on the title.
    TitleFlow::instance()->ReturnToTitle();
    Step(5);
    fs::remove_all(GameFiles::SlotPath(GameFiles::ContinueSlot));
    EXPECT_TRUE(engine::Runtime::SendApplicationQuit());
    EXPECT_FALSE(GameFiles::SlotExists(GameFiles::ContinueSlot));
}

// The script player on the real game, headless: the frames run as in the
// window, without pictures; a line that fails or a script that does not
// parse gives its own status and names the line.
TEST_F(WorldFlowTest, TheAirportListsOfTheHudCoverTheGlobesSearchField) {
    NewStandardGame();
    Step(30);
    engine::GameObject* search = UiHarness::Find("GlobePickPanel/AirportSearch/SearchField");
    ASSERT_NE(search, nullptr);
    const auto topmostIsSearch = [&] {
        const auto hits = engine::EventSystem::RaycastAll(UiHarness::CenterOf(*search));
        return !hits.empty() && hits.front()->transform().IsChildOf(&search->transform());
    };
    EXPECT_TRUE(topmostIsSearch()) << "nothing covers it on the plain globe";
    for (int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        Hud().OpenPanel(kind);
        Step(10);
        EXPECT_FALSE(topmostIsSearch()) << "the list covers the search field";
        for (const char* list : {"CompanyAirportList", "OwnedAirportList"})
            if (engine::GameObject* o = engine::GameObject::Find(list)) engine::GameObject::Destroy(o);
        Step(2);
    }
    EXPECT_GT(HudSwitcher::SortingOrder, GlobePickPanel::SortingOrder);
}

TEST_F(WorldFlowTest, AScriptPlaysTheFirstMonthAsAPlayerWould) {
    const std::string file = std::string(VELMORA_TEST_FIXTURES) + "/../scripts/first-month.script";
    std::ostringstream out, err;
    velmora::app::ScriptRunner::Hooks hooks;
    hooks.screenshot = [](const std::string&) { return true; };
    EXPECT_EQ(velmora::app::ScriptRunner::Run(file, hooks, out, err), velmora::app::ScriptRunner::Passed) << err.str();

    struct Case {
        const char* script;
        int status;
        const char* says;
    } cases[] = {
        {"wait 1\nexpect month == 3\n", velmora::app::ScriptRunner::Failed, "line 2: expect month == 3: month is"},
        {"wait 1\nexpect value = 3\n", velmora::app::ScriptRunner::Unparsable, ":2: unknown comparison"},
        {nullptr, velmora::app::ScriptRunner::Unparsable, "cannot be read"},
    };
    for (const Case& c : cases) {
        const std::string path = engine::Application::persistentDataPath() + "/case.script";
        fs::remove(path);
        if (c.script) {
            fs::create_directories(engine::Application::persistentDataPath());
            std::ofstream(path) << c.script;
        }
        std::ostringstream caseOut, caseErr;
        EXPECT_EQ(velmora::app::ScriptRunner::Run(path, hooks, caseOut, caseErr), c.status) << caseErr.str();
        EXPECT_NE(caseErr.str().find(c.says), std::string::npos) << caseErr.str();
    }
}

// A script plays on game time: a frame is drawn only when a command looks at
// its picture, and at the end; every Nth one too for a person watching.
TEST_F(WorldFlowTest, AScriptDrawsOnlyTheFramesItLooksAt) {
    const std::string path = engine::Application::persistentDataPath() + "/pictures.script";
    fs::create_directories(engine::Application::persistentDataPath());
    std::ofstream(path) << "wait-seconds 3\nscreenshot a.png\nwait 20\nscreenshot b.png\nwait 9\n";
    const struct {
        int drawEvery;
        int drawn;
    } cases[] = {{0, 3}, {10, 3 + 12}};  // the two pictures and the end; and a tenth of the other frames
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawEvery);
        int drawn = 0, presented = 0;
        std::vector<int> shotAfter;  // the frames drawn when each picture was taken
        velmora::app::ScriptRunner::Hooks hooks;
        hooks.render = [&] { ++drawn; };
        hooks.present = [&] { ++presented; };
        hooks.screenshot = [&](const std::string&) {
            shotAfter.push_back(drawn);
            return true;
        };
        hooks.drawEvery = c.drawEvery;
        std::ostringstream out, err;
        ASSERT_EQ(velmora::app::ScriptRunner::Run(path, hooks, out, err), velmora::app::ScriptRunner::Passed)
            << err.str();
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(presented, drawn);
        ASSERT_EQ(shotAfter.size(), 2u);
        if (c.drawEvery == 0) {
            EXPECT_EQ(shotAfter, (std::vector<int>{1, 2}));
        }
        engine::Runtime::ResetForTests();
    }
}

}  // namespace
