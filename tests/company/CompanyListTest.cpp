// The company list: which rivals it offers, the figures and the price of a
// row, and a take-over asked, confirmed and done through its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "company/CompanyListRules.h"
#include "company/CompanyListScreen.h"
#include "company/CompanyScreens.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "map/GlobeMap.h"
#include "map/GlobePrefabs.h"
#include "simulation/SimFixture.h"
#include "state/MessageIds.h"
#include "ui/MessagePopup.h"
#include "ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::UiHarness;
using uitest::OpenWindows;

class CompanyListTest : public SimFixture {
protected:
    // The base fixture comes first because it provides the game. The list and the message window
    // are then registered as prefabs, since the tests create both from them.
    void SetUp() override {
        SimFixture::SetUp();
        CompanyScreens::Register();
        MessagePopup::RegisterPrefab();
        UiHarness::Step();
    }
    // Company 0 is the player, so n companies mean n - 1 rivals: 15 give 14. Companies from n
    // upwards keep whatever active flag they had.
    void UseCompanies(int n) {
        gm->companyCount = n;
        gm->rivalCount = n - 1;
        for (int c = 0; c < n; ++c) gm->companies[c].active = 1;
    }
    // The companies of the rows in list order, so one comparison checks both the choice and the
    // order.
    std::vector<int> Listed() {
        std::vector<int> out;
        for (const CompanyListRow& r : CompanyListRules::Rows(*gm)) out.push_back(r.company);
        return out;
    }
    // Null when the prefab is not registered or carries no such screen. The two steps let the new
    // screen fill its rows before a test reads them.
    CompanyListScreen* Open() {
        const auto prefab = engine::Resources::LoadPrefab(CompanyListScreen::PrefabPath);
        GameObject* o = prefab ? engine::Instantiate(*prefab) : nullptr;
        UiHarness::Step(2);
        return o ? o->GetComponent<CompanyListScreen>() : nullptr;
    }
};

TEST_F(CompanyListTest, TheMarkedRivalsInPlayFromTheFirstRivalOnTenAtMost) {
    UseCompanies(15);
    EXPECT_TRUE(Listed().empty()) << "no rival marked";
    // The player is marked as well, so its absence from the list is due to the rule and not to a
    // missing mark.
    for (int c = 0; c < 15; ++c) gm->companies[c].takeoverMark = -1;
    gm->companies[4].active = 0;  // marked but out of play
    // Without the player and company 4, thirteen rivals qualify: 1 to 3 and 5 to 14. The first ten
    // end at 11, so 12 to 14 are left out.
    EXPECT_EQ(Listed(), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11})) << "never the player";
}

TEST_F(CompanyListTest, ARowCountsByKindAndPricesTheFleetAtOnePointOneInSixtyFourBits) {
    const int rival = 2;
    gm->companies[rival].takeoverMark = -1;
    // AddAircraft returns the index in the rival's fleet, used at once to set the book value. The
    // two aircraft add up to 600,000 + 400,000 = 1,000,000, and 1.1 times that is the price of
    // 1,100,000.
    gm->fleets[rival][AddAircraft(rival, 1, TypeA, -1)].bookValue = 600'000;
    gm->fleets[rival][AddAircraft(rival, 2, TypeFreighter, -1)].bookValue = 400'000;
    AddRoute(rival, 1, 1, 2, {});
    // Kind 1 makes this the freight route; the other two keep their default and count as passenger
    // routes.
    RouteAt(rival, AddRoute(rival, 2, 1, 3, {})).kind = 1;
    AddRoute(rival, 3, 2, 3, {});
    gm->companies[rival].passengerHistory[0] = 1'234;
    gm->companies[rival].monthProfit = -5'000;
    std::vector<CompanyListRow> rows = CompanyListRules::Rows(*gm);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].passengerAircraft, 1);
    EXPECT_EQ(rows[0].freighters, 1);
    EXPECT_EQ(rows[0].passengerRoutes, 2);
    EXPECT_EQ(rows[0].freightRoutes, 1);
    EXPECT_EQ(rows[0].fleetValue, 1'000'000);
    EXPECT_EQ(rows[0].price, 1'100'000);

    CompanyListScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto* view = screen->rows[0]->GetComponent<CompanyListRowView>();
    EXPECT_EQ(view->aircraftText->text(), "1 / 1") << "passenger aircraft first, freighters second";
    EXPECT_EQ(view->routesText->text(), "2 / 1");
    EXPECT_EQ(view->passengersText->text(), "1,234");
    // Money is held in thousands: -5,000 reads as five million lost, and 1,100,000 as $1.1B.
    EXPECT_EQ(view->profitText->text(), "-$5M");
    EXPECT_EQ(view->priceText->text(), "$1.1B");
    // Row objects exist beyond the rivals listed; the unused ones are hidden.
    EXPECT_FALSE(screen->rows[1]->activeSelf());

    // Book values past the int range.
    for (int i = 0; i < 2; ++i) gm->fleets[rival][i].bookValue = 2'000'000'000;
    // Rows returns computed values, so it is called again after the change. Two aircraft at
    // 2,000,000,000 make 4,000,000,000, above the 2,147,483,647 a 32-bit int can hold, and the
    // price becomes 4,400,000,000.
    rows = CompanyListRules::Rows(*gm);
    EXPECT_EQ(rows[0].fleetValue, 4'000'000'000LL);
    EXPECT_EQ(rows[0].price, 4'400'000'000LL);
}

TEST_F(CompanyListTest, TakeOverIsCheckedThenAskedThenDoneAndTheListClosesAfterTheNotice) {
    const int rival = 3;
    gm->companies[rival].takeoverMark = -1;
    gm->fleets[rival][AddAircraft(rival, 1, TypeA, 1)].bookValue = 1'000'000;
    AddRoute(rival, 1, 1, 2, {1});
    Reindex();
    // The single aircraft is worth 1,000,000, which makes the price 1,100,000; this is one less.
    gm->companyMoney[0] = 1'099'999;
    // The globe behind the list, drawing the player's routes (none yet).
    GlobePrefabs::Register();
    for (auto& flag : gm->airportFlag) flag = 1;
    GameObject* globeRoot = engine::Instantiate(*engine::Resources::LoadPrefab(GlobeMap::PrefabPath));
    UiHarness::Step();
    const auto* globe = globeRoot->transform().Find("Globe")->gameObject().GetComponent<GlobeMap>();
    // The starting point for the check after the take-over, when one line must have appeared.
    ASSERT_EQ(globe->routeLinesDrawn, 0);
    CompanyListScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->rowCount, 1);
    const std::string row = "CompanyListScreen/Window/Rows/CompanyRow0/";

    // One short of the price: refused, nothing asked, nothing charged.
    ASSERT_TRUE(UiHarness::Click(row + "TakeOverButton"));
    UiHarness::Step();
    ASSERT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(OpenWindows()[0]->messageId, MessageId::NotEnoughMoney);
    // Closed so that the next press can be checked for exactly one open window.
    OpenWindows()[0]->Close();
    UiHarness::Step();

    gm->companyMoney[0] = 1'100'000;
    ASSERT_TRUE(UiHarness::Click(row + "TakeOverButton"));
    UiHarness::Step();
    ASSERT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(OpenWindows()[0]->messageId, MessageId::AskTakeOver);
    EXPECT_NE(OpenWindows()[0]->messageText->text().find("Company 3 for $1.1B"), std::string::npos);
    EXPECT_EQ(gm->companies[rival].active, 1) << "nothing is done before the answer";
    // The answer is given by calling the screen's handler directly, and this id tells it which
    // question was answered.
    gm->dialogMessageId = MessageId::AskTakeOver;
    screen->OnMessageYes();
    // The cash equalled the price, so paying leaves exactly nothing; an equal amount is enough.
    EXPECT_EQ(gm->companyMoney[0], 0);
    EXPECT_EQ(gm->fleetCount[0], 1);
    EXPECT_EQ(gm->routeCount[0], 1);
    EXPECT_EQ(gm->companies[rival].active, 0);
    EXPECT_EQ(globe->routeLinesDrawn, 1) << "the route taken over is drawn as the player's at once";

    // The notice comes a moment later; its OK closes the list.
    UiHarness::Step(15);
    // One window again: the question is gone and the notice has taken its place.
    ASSERT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(OpenWindows()[0]->messageId, MessageId::ChangesMade);
    gm->dialogMessageId = MessageId::ChangesMade;
    screen->OnMessageClosed();
    UiHarness::Step();
    EXPECT_EQ(GameObject::Find("CompanyListScreen"), nullptr);
}

// With rivals 2 and 3 marked, row 0 is company 2 and row 1 is company 3. Pressing the second row
// shows that the button uses its row's company, not the row number.
TEST_F(CompanyListTest, ViewMakesTheRowsRivalTheOneViewedAndCloses) {
    gm->companies[2].takeoverMark = -1;
    gm->companies[3].takeoverMark = -1;
    CompanyListScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(UiHarness::Click("CompanyListScreen/Window/Rows/CompanyRow1/ViewButton"));
    EXPECT_EQ(gm->selection.lastViewedRival, 3);
    UiHarness::Step();
    EXPECT_EQ(GameObject::Find("CompanyListScreen"), nullptr);
}

}  // namespace
