// The airlines at an airport: who is listed, fifteen rows for twenty, and
// the popup's two ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "reports/DetailListPopup.h"
#include "reports/ReportScreens.h"
#include "simulation/SimFixture.h"
#include "state/MessageIds.h"
#include "ui/MessagePopup.h"
#include "ui/UiFixture.h"

namespace {

using engine::UiHarness;
using uitest::OpenWindows;

// Checks the airlines listed at one airport twice over: as the records computed from the game
// state, and as the popup that shows them through a fixed pool of reused rows. SetUp registers the
// prefabs, selects the airport and marks its view and dialog as open. A test then fills
// companyAirports before it calls Open, so that the popup has its data when it appears.
class AirportCompaniesTest : public SimFixture {
protected:
    static constexpr int Airport = 4;

    void SetUp() override {
        SimFixture::SetUp();
        ReportScreens::Register();
        MessagePopup::RegisterPrefab();
        gm->selection.airport = Airport;
        gm->screens.airportViewOpen = true;
        gm->screens.airportDialogOpen = true;
        UiHarness::Step();
    }
    // Gives nullptr when the prefab or its component is missing, so callers assert before they use
    // it. Three frames run first, so the texts are read after the popup has had time to fill them.
    DetailListPopup* Open() {
        const auto prefab = engine::Resources::LoadPrefab(DetailListPopup::PrefabPath);
        engine::GameObject* o = prefab ? engine::Instantiate(*prefab) : nullptr;
        UiHarness::Step(3);
        return o ? o->GetComponent<DetailListPopup>() : nullptr;
    }
};

TEST_F(AirportCompaniesTest, AirlinesInPlayWithSlotsOrSlotsComingAreListedInCompanyOrder) {
    gm->companyAirports[0][Airport] = CompanyAirport{.slots = 30, .weeklyFlights = 14};
    gm->companyAirports[1][Airport] = CompanyAirport{.slots = 0, .scratch = 5};   // taking some this month
    gm->companyAirports[2][Airport] = CompanyAirport{.slots = 0, .weeklyFlights = 3};  // none held: not
    gm->companyAirports[3][Airport] = CompanyAirport{.slots = 12};
    gm->companies[3].active = 0;  // out of play: not, whatever it holds
    // Company 0 qualifies by its 30 slots and company 1 by its scratch of 5 alone. Weekly flights
    // without slots do not list company 2, and 12 slots do not list an inactive company 3.
    const std::vector<AirportCompanyRow> rows = DetailListPopup::Records(*gm, Airport);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].companyName, "Company 0");
    EXPECT_EQ(rows[0].slots, 30);
    EXPECT_EQ(rows[0].weeklyFlights, 14);
    EXPECT_EQ(rows[1].companyName, "Company 1");
    EXPECT_TRUE(DetailListPopup::Records(*gm, -1).empty());
    EXPECT_TRUE(DetailListPopup::Records(*gm, GameConstants::AirportSlots).empty());

    DetailListPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->list.rows[0]->GetComponent<AirportCompanyRowView>()->slotsText->text(), "30");
    // Two records fill rows 0 and 1, so the next pooled row has to be switched off.
    EXPECT_FALSE(popup->list.rows[2]->activeSelf());
    EXPECT_EQ(popup->emptyText->text(), "");
}

TEST_F(AirportCompaniesTest, FifteenRowsServeTwentyAirlines) {
    gm->companyCount = 20;
    for (int c = 0; c < 20; ++c) {
        gm->companies[c].active = 1;
        // Slots run from 1 to 20, a different number for each airline, so a row's text tells which
        // record it shows.
        gm->companyAirports[c][Airport] = CompanyAirport{.slots = 1 + c};
    }
    DetailListPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->list.rows.size(), 15u);
    // Scrolling by all 20 row heights goes past the end. The first row stops at 20 - 15 = 5, where
    // the whole pool still has records, and the last row shows record 5 + 14 = 19, whose slots are
    // 20.
    popup->list.content->SetLocalPosition(popup->list.contentStart +
                                          engine::Vector3{0, 20.0f * static_cast<float>(popup->list.rowHeight), 0});
    UiHarness::Step();
    EXPECT_EQ(popup->list.firstRow, 5);
    EXPECT_EQ(popup->list.rows.back()->GetComponent<AirportCompanyRowView>()->slotsText->text(), "20");
}

TEST_F(AirportCompaniesTest, CloseOnlyClosesBackLeavesTheAirportViewAndSaysWhoseViewItIs) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back);
        // Both flags are set again in each pass because closing the popup clears at least one of
        // them.
        gm->screens.airportViewOpen = true;
        gm->screens.airportDialogOpen = true;
        DetailListPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(UiHarness::Click(back ? "DetailListPopup/Sheet/BackButton" : "DetailListPopup/Sheet/CloseButton"));
        UiHarness::Step();
        EXPECT_EQ(engine::GameObject::Find("DetailListPopup"), nullptr);
        EXPECT_FALSE(gm->screens.airportDialogOpen);
        EXPECT_EQ(gm->screens.airportViewOpen, !back);
        const std::vector<MessagePopup*> windows = OpenWindows();
        ASSERT_EQ(windows.size(), back ? 1u : 0u);
        if (!back) continue;
        EXPECT_EQ(windows[0]->messageId, MessageId::ViewingOwnAirline) << "the window outlives the popup";
        windows[0]->Close();
        UiHarness::Step();
    }
}

}  // namespace
