// The HUD in the running world scene: the date, the panel kinds and the menu
// table they come from, the menu groups, the rival view, the map buttons, the
// locks and the server replies.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Selectable.h"
#include "engine/Time.h"
#include "engine/UiHarness.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerReplies.h"
#include "persistence/WorkerJob.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"
#include "support/LoopbackServer.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/HudMenu.h"
#include "ui/MonthReportRule.h"
#include "ui/PooledListView.h"
#include "ui/ScreenPaths.h"
#include "ui/ScreenStandIns.h"
#include "ui/WorldFixture.h"

using engine::UiHarness;

namespace {

// Stands where the world-map camera will be, and keeps what it is asked to zoom to.
class ZoomRecorder : public engine::Behaviour {
public:
    // In order of arrival; an empty list means that no zoom was asked for.
    std::vector<float> targets;
    void ZoomTo(float target) { targets.push_back(target); }
    const engine::MessageTable& Messages() const override {
        // The HUD reaches the map camera by message name, so answering to "ZoomTo" is enough for
        // this recorder to take its place.
        static const engine::MessageTable table =
            engine::MessageTable::For<ZoomRecorder>().On("ZoomTo", &ZoomRecorder::ZoomTo);
        return table;
    }
};

// Runs the world scene with its HUD on a new standard game; the step after making the game lets
// the HUD take it up before a test looks.
class GameHudTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gm = &NewStandardGame();
        Step(1);
    }
    // Reads the state the menu group has reached, not the groupOpen flag. The flag changes at
    // once, the state only as frames pass, so step before asking.
    bool GroupShown(int g) { return Hud().menuGroups[static_cast<size_t>(g)]->currentState() == "Open"; }
    // The screens `open` made: the root objects, and the objects right under the HUD root (where
    // the airport lists open), there afterwards that were not before (notices and message windows aside).
    template <class F>
    std::vector<engine::GameObject*> Opened(F&& open) {
        // Takes a snapshot of the candidate objects. With no HUD root `under` is null, and the
        // parent test then lets through root objects alone. Objects already destroyed are left
        // out, so a screen on its way out is not counted.
        auto roots = [] {
            const engine::Behaviour* hudRoot = GlobalRegistry::hudRoot.get();
            const engine::Transform* under = hudRoot ? &hudRoot->transform() : nullptr;
            std::set<engine::GameObject*> found;
            for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Untagged"))
                if ((!o->transform().parent() || o->transform().parent() == under) && !o->isDestroyed() &&
                    o->name() != "NoticePlate" && o->name() != "MessagePopup")
                    found.insert(o);
            return found;
        };
        // Compares the snapshots from before and after by pointer, so a second screen with the
        // same name still counts as new. The two steps give the screen time to appear; one that
        // opens and is destroyed within them is not reported.
        const auto before = roots();
        open();
        Step(2);
        std::vector<engine::GameObject*> made;
        for (engine::GameObject* o : roots())
            if (!before.count(o)) made.push_back(o);
        return made;
    }
    GameManager* gm = nullptr;
};

TEST_F(GameHudTest, TheDateIsTheYearAndTheMonthOfTheGameMonth) {
    // Months count from 0 at the start of 1960: the year is 1960 plus month / 12, the month shown
    // is month % 12 plus 1. So 131 gives 1960 + 10 and 11 + 1, "Month 12" of 1970.
    struct Case {
        int month;
        const char* year;
        const char* monthText;
    } cases[] = {{0, "1960", "Month 1"}, {11, "1960", "Month 12"}, {120, "1970", "Month 1"}, {131, "1970", "Month 12"}};
    for (const Case& c : cases) {
        gm->currentMonth = c.month;
        Hud().ShowDate();
        EXPECT_EQ(Hud().yearText->text(), c.year) << c.month;
        EXPECT_EQ(Hud().monthText->text(), c.monthText) << c.month;
    }
}

TEST_F(GameHudTest, EachPanelKindOpensItsScreenOrItsQuestionAndClosesTheOpenGroups) {
    // A row names a screen, a message, or neither. Kinds 6, 7 and NoPanel have neither: they do
    // nothing but close the open groups.
    struct Case {
        int kind;
        std::string_view screen;  // the screen asked for (none built yet: the notice names it)
        int message;              // or the message shown
    } cases[] = {
        {0, ScreenPaths::CompanyReport, 0},     {1, ScreenPaths::FinanceReport, 0},
        {2, ScreenPaths::CompanyAirportList, 0}, {3, ScreenPaths::OwnedAirportList, 0},
        {4, ScreenPaths::RouteList, 0},         {5, ScreenPaths::FleetByType, 0},
        {8, ScreenPaths::RivalRanking, 0},      {9, ScreenPaths::Staff, 0},
        {10, {}, 207},                          {11, ScreenPaths::AircraftPurchase, 0},
        {12, ScreenPaths::AircraftShop, 0},     {13, ScreenPaths::AircraftPurchase, 0},
        {14, ScreenPaths::CompanyList, 0},      {15, {}, 8},
        {6, {}, 0},                             {7, {}, 0},
        {GameHud::NoPanel, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Opens a group first, so that each kind has one to close.
        Hud().ToggleMenuGroup(0);
        ASSERT_TRUE(Hud().groupOpen[0]);
        // Raised before each row, so that a flag found lowered afterwards was cleared by the kind
        // under test.
        gm->screens.routePlanClosed = gm->lists.routes.airportOnly = gm->order.returnToPurchaseList = true;
        gm->firstRun = 0;  // the shop opens only on a first run
        // -1 stands for no message; without it the number left by an earlier row could pass for
        // this one's.
        gm->dialogMessageId = -1;
        engine::LogCapture log;
        const auto opened = Opened([&] { Hud().OpenPanel(c.kind); });
        EXPECT_FALSE(Hud().groupOpen[0]) << "every kind closes the open groups";
        EXPECT_FALSE(GroupShown(0));
        // The rule table decides which outcome to expect, so a screen that gets built moves to the
        // other branch without a change to the cases.
        if (!c.screen.empty() && ScreenPaths::IsNotBuiltYet(c.screen)) {
            EXPECT_TRUE(log.Contains(std::string(c.screen) + " is not available yet"));
            EXPECT_TRUE(Shown("Not available yet"));
        } else {
            EXPECT_FALSE(log.Contains("not available yet"));
        }
        EXPECT_EQ(opened.empty(), c.screen.empty() || ScreenPaths::IsNotBuiltYet(c.screen)) << "a screen built opens";
        // Removed so that the next row's screen is not opened over this one.
        for (engine::GameObject* o : opened) engine::GameObject::Destroy(o);
        EXPECT_EQ(gm->dialogMessageId, c.message ? c.message : -1);
        Hud().CloseDialog();
        // What the kind clears before its screen opens (a screen that opened may change them again).
        if (opened.empty()) {
            // Kinds 2 and 3, the two airport lists, clear the first flag, and kind 4, the route
            // list, the second; the other kinds must leave both as they were.
            EXPECT_EQ(gm->screens.routePlanClosed, c.kind != 2 && c.kind != 3);
            EXPECT_EQ(gm->lists.routes.airportOnly, c.kind != 4);
        }
        if (opened.empty() || c.kind == 11 || c.kind == 12) {
            EXPECT_EQ(gm->order.returnToPurchaseList, c.kind != 11 && c.kind != 12);
        }
        Step(60);  // the notice has gone
    }
}

TEST_F(GameHudTest, EveryItemOfTheMenuTableIsAButtonOfItsGroupThatOpensItsScreen) {
    gm->currentMonth = 120;          // the Airline group opens
    gm->airportStates[7].owner = 1;  // and the Airports group
    gm->firstRun = 1;                // and the shop
    Step(30);
    ASSERT_TRUE(ClickText("Click to close")) << "the month's level window, over the top items";
    Step(30);
    std::vector<std::string_view> screens;
    for (const HudMenu::Group& group : HudMenu::Bar())
        for (const HudMenu::Panel& panel : group.items) screens.push_back(panel.screen);
    for (const HudMenu::Panel& panel : HudMenu::OtherPanels()) screens.push_back(panel.screen);
    ScreenStandIns standIns(screens);
    const engine::Transform* hudRoot = &GlobalRegistry::hudRoot.get()->transform();
    auto opensItsScreen = [&](const HudMenu::Panel& panel, const std::function<void()>& open) {
        standIns.made.clear();
        open();
        Step(1);
        ASSERT_EQ(standIns.made.size(), 1u);
        EXPECT_EQ(standIns.made[0].first, panel.screen);
        EXPECT_EQ(standIns.made[0].second->transform().parent() == hudRoot, panel.underHudRoot);
        engine::GameObject::Destroy(standIns.made[0].second);
        Step(1);
    };

    const auto& bar = HudMenu::Bar();
    for (size_t g = 0; g < bar.size(); ++g)
        for (const HudMenu::Panel& panel : bar[g].items) {
            SCOPED_TRACE(panel.caption);
            // The place of a group in the bar table is also its number in the HUD, so g serves for
            // both.
            Hud().ToggleMenuGroup(static_cast<int>(g));
            Step(6);
            engine::GameObject* button = engine::UiScript::FindInteractableByText(panel.caption);
            ASSERT_NE(button, nullptr) << "the open group shows it";
            // Guards against a button with the same caption elsewhere on the HUD passing for the
            // group's own.
            EXPECT_TRUE(button->transform().IsChildOf(&Hud().menuGroups[g]->transform()));
            // A negative number means that the item has no place in menuButtons; extraCaption
            // below works in the same way for extraLabels.
            if (panel.button >= 0) {
                EXPECT_EQ(&Hud().menuButtons[static_cast<size_t>(panel.button)]->gameObject(), button);
            }
            if (panel.extraCaption >= 0) {
                const engine::Text* caption = Hud().extraLabels[static_cast<size_t>(panel.extraCaption)];
                EXPECT_TRUE(caption->transform().IsChildOf(&button->transform()));
            }
            opensItsScreen(panel, [&] { UiHarness::Click(*button); });
            // Opening a panel must close its group. The loop relies on it too: the next item's
            // toggle opens the group only if it is closed by then.
            EXPECT_FALSE(Hud().groupOpen[g]);
        }
    for (const HudMenu::Panel& panel : HudMenu::OtherPanels()) {
        SCOPED_TRACE(panel.kind);
        // These panels have no item in the bar, so they are opened by their kind.
        opensItsScreen(panel, [&] { Hud().OpenPanel(panel.kind); });
    }
}

TEST_F(GameHudTest, TheFleetLimitAndTheShopGuardTheirKinds) {
    // 7000 is the first fleet size refused: message 73 carries the number as its argument, and
    // 6999 below still opens the purchase screen.
    gm->fleetCount[0] = 7000;
    Hud().OpenPanel(13);
    EXPECT_EQ(gm->dialogMessageId, 73);
    EXPECT_EQ(gm->dialogArgument, "7000");
    Hud().CloseDialog();
    gm->fleetCount[0] = 6999;
    engine::LogCapture log;
    EXPECT_EQ(Opened([&] { Hud().OpenPanel(13); }).size(), 1u) << "the purchase screen";
    EXPECT_FALSE(log.Contains("not available yet"));
    // With firstRun set, kind 10 opens the shop; with it at 0 the same kind answers with message
    // 207, as the table of kinds above has it.
    gm->firstRun = 1;
    const auto shop = Opened([&] { Hud().OpenPanel(10); });
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(shop[0]->name(), "InAppVC") << "the shop, named for the store's messages";
}

TEST_F(GameHudTest, MenuGroupsOpenOneAtATimeTheAirlineGroupFrom1970AndAirportsOnlyWithOne) {
    // Month 119 is the twelfth month of 1969, the last one refused; 120 is the first month of
    // 1970.
    gm->currentMonth = 119;
    Hud().ToggleMenuGroup(2);
    EXPECT_EQ(gm->dialogMessageId, 135);
    EXPECT_FALSE(Hud().groupOpen[2]);
    Hud().CloseDialog();
    gm->currentMonth = 120;
    Hud().ToggleMenuGroup(2);
    Step(6);
    EXPECT_TRUE(Hud().groupOpen[2]);
    EXPECT_TRUE(GroupShown(2));
    EXPECT_TRUE(Shown("Staff"));

    // Without an airport of its own, the airports group opens the airport list instead.
    {
        // The airlines' group 2 is still open here, so this shows two things at once: group 1
        // stays closed with the list in its place, and the group open before closes all the same.
        const auto opened = Opened([&] { Hud().ToggleMenuGroup(1); });
        EXPECT_FALSE(Hud().groupOpen[1]);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0]->name(), "CompanyAirportList");
        EXPECT_FALSE(Hud().groupOpen[2]) << "and the open group closes";
        engine::GameObject::Destroy(opened[0]);
        Step(1);
    }
    // With one airport owned, group 1 opens as a group. Toggling 3 right after must close it
    // again, and the step lets both groups reach their new states.
    gm->airportStates[7].owner = 1;
    Hud().ToggleMenuGroup(1);
    Hud().ToggleMenuGroup(3);
    Step(1);
    EXPECT_FALSE(Hud().groupOpen[1]);
    EXPECT_TRUE(Hud().groupOpen[3]);
    EXPECT_FALSE(GroupShown(1));
    EXPECT_TRUE(GroupShown(3));
    Hud().ToggleMenuGroup(3);
    Step(1);
    EXPECT_FALSE(GroupShown(3));

    // An open airports group closes even when its airports were sold meanwhile,
    // without opening the airport list (whose opening would close it again, for ever).
    Hud().ToggleMenuGroup(1);
    ASSERT_TRUE(Hud().groupOpen[1]);
    gm->airportStates[7].owner = 0;
    // Kind 6 has no screen of its own, so all it can show here is whether closing the group makes
    // something appear.
    EXPECT_TRUE(Opened([&] { Hud().OpenPanel(6); }).empty());
    EXPECT_FALSE(Hud().groupOpen[1]);

    // Hidden and shown again, an open group comes back open.
    Hud().ToggleMenuGroup(0);
    HudSwitcher::instance()->SetVisible(false, false);
    Step(1);
    HudSwitcher::instance()->SetVisible(true, true);
    Step(1);
    // Asks for the state the group shows, since the flag alone would not tell whether the group
    // was opened again on the screen.
    EXPECT_TRUE(GroupShown(0));
}

TEST_F(GameHudTest, TheAirportListCoversTheHudUntilTheHudComesBackAndClosesIt) {
    const auto opened = Opened([&] { Hud().OpenPanel(2); });
    ASSERT_EQ(opened.size(), 1u);
    engine::GameObject* list = opened[0];
    // The list calls out through this static hook, which is set from outside the list, so it is
    // checked before it is used.
    ASSERT_TRUE(PooledListView::hideHudForPopup) << "the HUD scene joins the list to the switcher";
    PooledListView::hideHudForPopup(*list);  // as a tap on an airport row does
    EXPECT_FALSE(HudSwitcher::instance()->gameObject().activeSelf());
    // Hiding the HUD also registers the list as the open popup; that entry is how the switcher can
    // find it when the HUD returns.
    ASSERT_TRUE(GlobalRegistry::openPopup.get());
    EXPECT_EQ(&GlobalRegistry::openPopup.get()->gameObject(), list);
    HudSwitcher::instance()->SetVisible(true, true);
    Step(1);
    EXPECT_TRUE(HudSwitcher::instance()->gameObject().activeSelf());
    // An empty action still runs two steps, so this also proves that no new screen follows the
    // HUD's return.
    EXPECT_TRUE(Opened([] {}).empty());
    EXPECT_EQ(engine::GameObject::Find("CompanyAirportList"), nullptr) << "the list went with the HUD's return";
}

TEST_F(GameHudTest, TheRivalViewShowsARivalInPlayAndComesBack) {
    // 0 can mean "none chosen" because airline 0 is the player's own and no rival has that number.
    ASSERT_EQ(gm->selection.lastViewedRival, 0) << "no rival chosen yet";
    // With rival 1 out of play the search has to go on to 2, which tells it apart from one that
    // simply takes the first rival.
    gm->companies[1].active = 0;
    Hud().ToggleRivalView();
    Step(1);
    EXPECT_EQ(gm->selection.viewedCompany, 2) << "the first rival still in play, never the player's own airline";
    EXPECT_TRUE(Shown(gm->companyNames[2]));
    EXPECT_TRUE(Shown("Passengers"));
    EXPECT_FALSE(Shown("Cash"));
    // The two buttons are held back in different ways: 9 is hidden altogether, while 0 stays in
    // sight and is greyed. Coming back has to undo both.
    EXPECT_FALSE(Hud().menuButtons[9]->gameObject().activeSelf()) << "the month ends only in the own view";
    EXPECT_FALSE(Hud().menuButtons[0]->IsInteractable());
    EXPECT_TRUE(Hud().rivalBanner);
    EXPECT_TRUE(Shown("Own airline"));

    Hud().ToggleRivalView();
    Step(1);
    EXPECT_EQ(gm->selection.viewedCompany, 0);
    EXPECT_TRUE(Shown("Velmora Air"));
    EXPECT_TRUE(Shown("Cash"));
    EXPECT_TRUE(Hud().menuButtons[9]->gameObject().activeSelf());
    EXPECT_TRUE(Hud().menuButtons[0]->IsInteractable());
    EXPECT_FALSE(Hud().rivalBanner);

    // Takes airlines 1 to 24 out of play, so the search finds nobody and the view must stay on
    // airline 0.
    for (int c = 1; c < 25; ++c) gm->companies[c].active = 0;
    Hud().ToggleRivalView();
    EXPECT_EQ(gm->selection.viewedCompany, 0) << "with no rival left there is nothing to view";
}

TEST_F(GameHudTest, AnyRivalIsViewedFromTheRankingAndTheAirlinesOverTheMap) {
    ASSERT_GE(gm->rivalCount, 3);
    // The third rival is worth the most of all: it heads the ranking.
    gm->companyValue[3] = 1'000'000'000;
    Hud().OpenPanel(8);
    Step(3);
    ASSERT_NE(UiHarness::Find("RivalRankingScreen"), nullptr);
    // Row 0 is the top of the ranking, here airline 3; the tap must pass on the airline in the row
    // and not the row's number.
    ASSERT_TRUE(UiHarness::Click("RivalRankingScreen/Sheet/Viewport/Content/RankingRow0"));
    Step(5);
    EXPECT_EQ(UiHarness::Find("RivalRankingScreen"), nullptr);
    EXPECT_EQ(gm->selection.viewedCompany, 3);
    EXPECT_TRUE(Hud().rivalBanner);
    ASSERT_TRUE(Hud().companyPicker) << "every airline in play to view next";

    // Over the map: another rival, then the player's own airline.
    const std::string picker = "CompanyPickerList/Container/Company";
    // The picker's buttons end in the airline's number, so "Company2" is rival 2 and "Company0"
    // the player's own.
    ASSERT_TRUE(UiHarness::Click(picker + "2"));
    Step(1);
    EXPECT_EQ(gm->selection.viewedCompany, 2);
    EXPECT_EQ(gm->selection.lastViewedRival, 2);
    EXPECT_TRUE(Shown(gm->companyNames[2]));
    EXPECT_TRUE(Hud().rivalBanner);
    ASSERT_TRUE(UiHarness::Click(picker + "0"));
    Step(1);
    // Choosing the own airline ends the view but leaves lastViewedRival at 2, which is why the
    // HUD's button further down returns to 2 and not to the first rival.
    EXPECT_EQ(gm->selection.viewedCompany, 0);
    EXPECT_FALSE(Hud().rivalBanner);
    EXPECT_FALSE(Hud().companyPicker);
    EXPECT_TRUE(Hud().menuButtons[9]->gameObject().activeSelf());
    // The HUD's own button goes back to the rival last chosen.
    Hud().ToggleRivalView();
    EXPECT_EQ(gm->selection.viewedCompany, 2);
}

TEST_F(GameHudTest, MapButtonsCycleAndStoreTheirSettingsUnlessTheHudIsBusy) {
    // The levels are 0, 1 and 2, and the step after 2 goes back to 0. Starting at 2 tests the wrap
    // first; the three presses that follow lead round to 0 again, the value the locked case
    // expects to find unchanged.
    gm->qualityLevel = 2;
    Hud().CycleQualityLevel();
    EXPECT_EQ(gm->qualityLevel, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::QualityLevel, -1), 0);
    EXPECT_TRUE(Shown("Passenger routes"));
    Hud().CycleQualityLevel();
    EXPECT_TRUE(Shown("Freight routes"));
    Hud().CycleQualityLevel();
    Hud().CycleQualityLevel();
    const bool high = gm->highQuality;
    Hud().ToggleHighQuality();
    EXPECT_NE(gm->highQuality, high);
    // The detail button switches the world network, and says so.
    EXPECT_TRUE(Shown(gm->highQuality ? "Network on" : "Network off"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::HighQuality, -1), gm->highQuality ? 1 : 0);
    // While the HUD is locked both presses must do nothing: the level stays 0 and highQuality
    // keeps the value it was switched to.
    gm->screens.hudLocked = true;
    Hud().CycleQualityLevel();
    Hud().ToggleHighQuality();
    EXPECT_EQ(gm->qualityLevel, 0);
    EXPECT_NE(gm->highQuality, high);

    // The target is the next of 15, 30, 45 and 60 strictly above the present view, with 60 as the
    // ceiling: 14.9 goes to 15, 15 itself to 30, and 80 comes back to 60.
    struct Zoom {
        float fov, target;
    } zooms[] = {{14.9f, 15}, {15, 30}, {29.9f, 30}, {30, 45}, {45, 60}, {80, 60}};
    for (const Zoom& z : zooms) EXPECT_EQ(GameHud::ZoomOutTarget(z.fov), z.target) << z.fov;

    // The zoom-out button reads the main camera and asks the world-map camera.
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr) << "the globe's camera";
    // The view is read from the main camera but the request goes to the registered map camera, so
    // the two are separate objects here.
    auto* recorder = engine::GameObject::Create("MapCamera")->AddComponent<ZoomRecorder>();
    GlobalRegistry::mapCamera = recorder->handle<engine::Behaviour>();
    camera->SetFieldOfView(45);
    Hud().ZoomOutStep();
    EXPECT_TRUE(recorder->targets.empty()) << "not while the HUD is busy";
    gm->screens.hudLocked = false;
    Hud().ZoomOutStep();
    // One entry only: the press made during the lock was dropped, not kept for later. From 45 the
    // next stop is 60.
    EXPECT_EQ(recorder->targets, (std::vector<float>{60}));

    // As wide as the view goes, the zoom-out button is greyed; zoomed in, it is usable again.
    for (const auto& [fov, usable] : {std::pair{60.0f, false}, std::pair{45.0f, true}, std::pair{60.4f, false}}) {
        camera->SetFieldOfView(fov);
        // The button follows the camera from frame to frame, so its state is read a step after the
        // view changes.
        Step(1);
        EXPECT_EQ(Hud().zoomOutButton->IsInteractable(), usable) << fov;
    }
}

TEST_F(GameHudTest, TheTutorialLocksEveryButtonAndTheEndOfThePeriodTheMenusThatPlayOn) {
    // True locks here and false frees: after this call the buttons are disabled and the visit
    // badge is hidden, and the call with false brings both back.
    Hud().SetButtonsInteractable(true);
    // Some places in the table may be empty, so null entries are passed over.
    for (engine::Button* b : Hud().menuButtons)
        if (b) {
            EXPECT_FALSE(b->enabled());
        }
    EXPECT_FALSE(Hud().visitBadge->gameObject().activeSelf());
    Hud().SetButtonsInteractable(false);
    for (engine::Button* b : Hud().menuButtons)
        if (b) {
            EXPECT_TRUE(b->enabled());
        }
    EXPECT_TRUE(Hud().visitBadge->gameObject().activeSelf()) << "a visit is left this month";

    // Called with all buttons enabled, so those found disabled afterwards were locked by this
    // call: 0 and 6 to 9, with the badge hidden as well.
    Hud().SetMenuButtonsInteractable();
    for (size_t i = 0; i < Hud().menuButtons.size(); ++i) {
        if (!Hud().menuButtons[i]) continue;
        const bool locked = i == 0 || i == 6 || i == 7 || i == 8 || i == 9;
        EXPECT_EQ(Hud().menuButtons[i]->enabled(), !locked) << i;
    }
    EXPECT_FALSE(Hud().visitBadge->gameObject().activeSelf());
}

TEST_F(GameHudTest, RepliesActOnlyForTheRequestTheHudWaitsFor) {
    // The requests go out (to an address where nothing answers); the replies are handed in here.
    GameManager::serverBaseUrl = LoopbackServer::RefusedBase();
    gm->secondBalance = 5;
    // The panel to open once the charge is accepted; kind 14 is the company list.
    Hud().pendingPanelKind = 14;
    // A reply no request asked for changes nothing.
    Hud().OnReply(ServerReplies::Read(std::string(GameHud::ChargeOkReply), ReplyReader::Text));
    EXPECT_EQ(gm->secondBalance, 5);

    // Sets the number of the open message and then answers Yes, as if the player had pressed it in
    // window 78. The HUD decides by that number which request to send.
    gm->dialogMessageId = 78;
    Hud().OnMessageYes();
    EXPECT_TRUE(Hud().awaitingReply());
    EXPECT_EQ(Hud().requestKind, 0);
    gm->dialogMessageId = 22;
    Hud().OnMessageYes();
    EXPECT_EQ(Hud().requestKind, 0) << "a second request waits until the first is answered";
    // The accepted charge takes 2 from the balance, 5 to 3, and ends the wait. The same reply
    // handed in again therefore finds no request open and must not take another 2.
    Hud().OnReply(ServerReplies::Read(std::string(GameHud::ChargeOkReply), ReplyReader::Text));
    EXPECT_EQ(gm->secondBalance, 3);
    EXPECT_NE(engine::GameObject::Find("CompanyListScreen"), nullptr) << "the panel paid for opens";
    Hud().OnReply(ServerReplies::Read(std::string(GameHud::ChargeOkReply), ReplyReader::Text));
    EXPECT_EQ(gm->secondBalance, 3) << "one reply per request";

    gm->dialogMessageId = 78;
    Hud().OnMessageYes();
    // Text other than the agreed reply counts as a refusal: nothing is charged, and message 15
    // carries the text as its argument.
    Hud().OnReply(ServerReplies::Read("refused", ReplyReader::Text));
    EXPECT_EQ(gm->secondBalance, 3);
    EXPECT_EQ(gm->dialogMessageId, 15);
    EXPECT_EQ(gm->dialogArgument, "refused");
    Hud().CloseDialog();

    // A long refusal is shortened for its window, as every other screen does.
    gm->dialogMessageId = 78;
    Hud().OnMessageYes();
    const std::string long_(16 * 1024, 'R');
    Hud().OnReply(ServerReplies::Read(long_, ReplyReader::Text));
    // Compared with the shared Shorten and not with a fixed length, so the limit can change in one
    // place.
    EXPECT_EQ(gm->dialogArgument, ServerReplies::Shorten(long_));
    Step();
    Hud().CloseDialog();

    // A reply that comes after the HUD stopped waiting is not taken.
    gm->dialogMessageId = 78;
    Hud().OnMessageYes();
    // 930 steps take the HUD past the end of its wait, so the good reply below comes too late to
    // charge anything.
    Step(31 * 30);
    Hud().OnReply(ServerReplies::Read(std::string(GameHud::ChargeOkReply), ReplyReader::Text));
    EXPECT_EQ(gm->secondBalance, 3);
}

// Through the server: a charge's reply still being read when the HUD stops
// waiting for it is not taken when it comes; the next charge's is.
TEST_F(GameHudTest, AReplyReadOnlyAfterTheHudStoppedWaitingIsNotTaken) {
    LoopbackServer server;
    GameManager::serverBaseUrl = server.GameBase();
    gm->secondBalance = 5;
    Hud().pendingPanelKind = 14;
    // Releases the held jobs when the test ends, even when an ASSERT leaves it early; a hold left
    // on would reach into later tests.
    struct LetGo {
        ~LetGo() { WorkerJobs::Hold(false); }
    } letGo;
    WorkerJobs::Hold(true);
    // Other jobs may be running already, so the waits below compare with this count and not with
    // zero.
    const int before = WorkerJobs::running.load();
    gm->dialogMessageId = 78;
    Hud().OnMessageYes();
    // Waits until the job has started, so that the HUD's time runs out while the reply is in work
    // and not before the request is under way.
    ASSERT_TRUE(PumpUntil([&] { return WorkerJobs::running.load() > before; }));
    Step(31 * 30);
    WorkerJobs::Hold(false);
    ASSERT_TRUE(PumpUntil([&] { return WorkerJobs::running.load() == before; }));
    // The finished job's reply gets two more steps to be handed over, so an unchanged balance
    // means it was turned away and not merely still to come.
    Step(2);
    EXPECT_EQ(gm->secondBalance, 5);

    gm->dialogMessageId = 78;
    Hud().OnMessageYes();
    EXPECT_TRUE(PumpUntil([&] { return gm->secondBalance == 3; }));
    // Both charges reached the server; the difference between them lies only in what the HUD did
    // with the replies.
    EXPECT_EQ(server.Count("game/" + std::string(ServerProtocol::ChargeRequestPath)), 2u);
}

TEST_F(GameHudTest, TheHudSceneOpensTheLevelWindowAndTheMonthReportOnlyWhenTheyAreDue) {
    // Each row changes one condition against the first, which has both windows due. The report
    // needs unread news, a month it was not yet shown for and a period still running. The level
    // window goes away only when coming from the airport scene.
    struct Case {
        const char* how;
        std::string scene;  // the scene the world and HUD scenes are entered from
        int reportMonth;
        int unread;
        int month;
        bool levelWindow, monthReport;
    } cases[] = {
        {"a new month with news", std::string(SceneNames::Title), 0, 2, 5, true, true},
        {"its report already seen", std::string(SceneNames::Title), 5, 2, 5, true, false},
        {"nothing unread", std::string(SceneNames::Title), 0, 0, 5, true, false},
        {"the period over", std::string(SceneNames::Title), 0, 2, 840, true, false},
        {"back from the airport scene", std::string(SceneNames::Airport), 0, 2, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each value a row depends on is set again, since the scenes change some of them:
        // periodOver is set by the fourth row and currentSceneName ends as the world scene.
        engine::PlayerPrefs::SetInt(PrefKey::ReportMonth, c.reportMonth);
        gm->eventUnread = c.unread;
        gm->currentMonth = c.month;
        gm->endMonth = 840;
        gm->currentSceneName = c.scene;
        gm->periodOver = false;
        engine::LogCapture log;
        // The world replaces what was loaded and the HUD is added to it; loaded the usual way, the
        // HUD would replace the world.
        engine::SceneManager::LoadScene(SceneNames::World);
        engine::SceneManager::LoadScene(SceneNames::Hud, engine::LoadSceneMode::Additive);
        Step(2);
        EXPECT_EQ(CompanyLevelPopup::instance() != nullptr, c.levelWindow);
        EXPECT_EQ(GlobalRegistry::monthReport.get() != nullptr, c.monthReport);
        // Closes the report, if there is one, so that the next row does not find it still
        // registered.
        GlobalRegistry::Send(GlobalRegistry::monthReport, MonthReportRule::CloseMessage);
        // The end month itself already counts as over: 840 sets the flag, 5 does not.
        EXPECT_EQ(gm->periodOver, c.month >= 840);
        EXPECT_EQ(gm->currentSceneName, SceneNames::World);
    }
}

TEST_F(GameHudTest, TheVisitBadgeSpendsTheMonthsVisitOnTheAirportSceneWhoseBackLeadsToTheWorld) {
    EXPECT_TRUE(Hud().visitBadge->gameObject().activeSelf());
    // The visit goes to the selected airport, so the airline's home is selected before the badge
    // is pressed.
    gm->selection.airport = gm->companyHomeAirport[0];
    Hud().visitBadge->Press();
    Step(1);
    // The badge asks first. The visit is spent on Yes, and the steps after it let the airport
    // scene load.
    EXPECT_EQ(gm->dialogMessageId, 204);
    ASSERT_TRUE(ClickText("Yes"));
    Step(3);
    EXPECT_EQ(gm->companies[0].sceneVisits, 0) << "the month's visit is spent";
    ASSERT_TRUE(engine::SceneManager::IsLoaded(SceneNames::Airport));
    EXPECT_NE(engine::UiHarness::TextOf("AirportSceneScreen/TopBar/Caption").find(gm->airports[gm->companyHomeAirport[0]].name),
              std::string::npos);
    // Levels count from 0 and layouts from 1, so an airport of level 0 shows "Layout1".
    EXPECT_NE(engine::UiHarness::Find("AirportScene/AirportView/LayoutAnchor/Layout" +
                                      std::to_string(gm->airportStates[gm->companyHomeAirport[0]].level + 1)),
              nullptr)
        << "the visited airport's layout";
    // Going back must load both the world and the HUD. The HUD that comes back reads the spent
    // visit, so its badge stays hidden.
    ASSERT_TRUE(engine::UiHarness::Click("AirportSceneScreen/BackButton"));
    Step(3);
    EXPECT_TRUE(engine::SceneManager::IsLoaded(SceneNames::World));
    EXPECT_TRUE(engine::SceneManager::IsLoaded(SceneNames::Hud));
    EXPECT_FALSE(Hud().visitBadge->gameObject().activeSelf()) << "no visit left this month";
}

}  // namespace
