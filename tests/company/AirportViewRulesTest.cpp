// The rules of the airport view and its detail panel: the rows' figures and
// looks, which buttons can be pressed, the ownership buttons (always the
// player's, never the viewed rival's), the route count at an airport and the
// route milestone.
#include <gtest/gtest.h>

#include <string>

#include "company/AirportViewRules.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "ui/ScreenTexts.h"

namespace {

using Rules = AirportViewRules;
using Facility = Rules::Facility;

// Here and Elsewhere are airport indexes. Companion is a pick at an airport, the second half of
// what a route end is matched by.
constexpr int Here = 7, Elsewhere = 8, Companion = 3;

class AirportViewRulesTest : public StateTest {
protected:
    // The base set-up has to run before Start provides the game. The words are built from the
    // table, so the table is loaded first; it is kept too because DetailTexts reads it directly.
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        gm->selection.airport = Here;
        gm->selection.airportPick = Companion;
        gm->selection.viewedCompany = 0;
        gm->tutorialActive = false;
        table = ScreenTexts::Load("AirportView", 0);
        words = Rules::Words::From(table);
    }
    CompanyAirport& Record(int airport = Here) { return gm->companyAirports[0][airport]; }
    AirportState& State() { return gm->airportStates[Here]; }
    // Appends a player's route by raising the count first and using the old count as index. Route
    // and detail share that index, and the picks stand in the same order as the airports. Both
    // entries are replaced whole, so nothing remains from an earlier use of the place.
    Route& AddRoute(int kind, int a0, int p0, int a1, int p1) {
        const auto i = static_cast<size_t>(gm->routeCount[0]++);
        Route& r = gm->routes[0][i];
        r = Route{};
        r.kind = kind;
        r.airports = {a0, a1};
        gm->routeDetails[0][i] = RouteDetail{.pairB = {p0, p1}};
        return r;
    }

    GameManager* gm = nullptr;
    TextTable table;
    Rules::Words words;
};

// Without slots a facility button opens only for what is held: two units of B light the second
// button alone. One slot opens all six. In the tutorial the facilities stay shut whatever is held,
// and the slot button works at step 19 but not at step 20.
TEST_F(AirportViewRulesTest, FacilityButtonsOpenWithSlotsOrForWhatIsHeldAndOnlyTheSlotsAtTheirTutorialStep) {
    struct Case {
        int slots, facilityB;
        bool tutorial;
        int step;
        bool slotButton;
        std::array<bool, 6> facilities;
    } cases[] = {
        {0, 0, false, 0, true, {false, false, false, false, false, false}},
        {0, 2, false, 0, true, {false, true, false, false, false, false}},
        {1, 0, false, 0, true, {true, true, true, true, true, true}},
        {1, 2, true, 19, true, {}},  // the step that sends the player to the slots
        {1, 2, true, 20, false, {}},
    };
    for (const Case& c : cases) {
        Record().slots = c.slots;
        Record().facilityB = c.facilityB;
        gm->tutorialActive = c.tutorial;
        gm->tutorialStep = c.step;
        const Rules::Buttons b = Rules::ButtonStates(*gm);
        EXPECT_EQ(b.slots, c.slotButton) << c.slots << " slots, tutorial " << c.tutorial << " step " << c.step;
        EXPECT_EQ(b.facilities, c.facilities) << c.slots << " slots, facility B " << c.facilityB;
    }
}

// At level 0 exactly 60 is still Low and exactly 80 still High; half a point more moves up a
// colour. Level 2 raises the upper threshold to 90, and 70 is still Low there.
TEST_F(AirportViewRulesTest, UsageColoursPassTheirThresholdsOnlyWhenAboveThem) {
    struct Case {
        float utilisation;
        int staffLevel;
        Rules::Usage usage;
    } cases[] = {{60.0f, 0, Rules::Usage::Low},   {60.5f, 0, Rules::Usage::High}, {80.0f, 0, Rules::Usage::High},
                 {80.5f, 0, Rules::Usage::Full},  {90.0f, 2, Rules::Usage::High}, {90.5f, 2, Rules::Usage::Full},
                 {70.0f, 2, Rules::Usage::Low}};
    for (const Case& c : cases)
        EXPECT_EQ(Rules::UsageOf(c.utilisation, c.staffLevel), c.usage) << c.utilisation << " at level " << c.staffLevel;
}

TEST_F(AirportViewRulesTest, TheSlotRowShowsPlaceholdersWithoutSlotsAndTheShareOfSlotsFlown) {
    // Fees are in thousands, so 1200 reads as $1.2M. While no slots are held the fee is hidden
    // behind the placeholder all the same.
    State().slotFee = 1200;
    Rules::Row row = Rules::SlotRow(*gm, words);
    EXPECT_EQ(row.fee, "–");
    EXPECT_EQ(row.count, "–");
    EXPECT_TRUE(row.barShown);
    EXPECT_EQ(row.bar, 0.0f);
    EXPECT_EQ(row.usage, "–");

    Record().slots = 8;
    // Slots without flights show a real 0 for the flights but the placeholder for the share.
    Record().weeklyFlights = 0;
    row = Rules::SlotRow(*gm, words);
    EXPECT_EQ(row.fee, "$1.2M a month");
    EXPECT_EQ(row.flights, "0");
    EXPECT_EQ(row.count, "8 slots");
    EXPECT_EQ(row.usage, "–");

    Record().weeklyFlights = 2;
    row = Rules::SlotRow(*gm, words);
    // 2 flights over 8 slots.
    EXPECT_FLOAT_EQ(row.bar, 0.25f);
    EXPECT_EQ(row.usage, "25%");
    // More flights than slots (slots given up since): the bar and its text stop at full.
    Record().weeklyFlights = 12;
    row = Rules::SlotRow(*gm, words);
    EXPECT_FLOAT_EQ(row.bar, 1.0f);
    EXPECT_EQ(row.usage, "100%");
}

TEST_F(AirportViewRulesTest, UsageRowsShowTheirBarOnlyForAHeldFacilityColouredByHowFullItIs) {
    State().facilityAPrice = 40;
    // The fee is shown before the facility is held, unlike the fee of the slot row. The last
    // argument is the total of fuel tanks, which matters for row D.
    Rules::Row row = Rules::FacilityRow(*gm, Facility::A, words, 0);
    EXPECT_EQ(row.fee, "$40K a month");
    EXPECT_FALSE(row.held);
    EXPECT_FALSE(row.barShown);
    EXPECT_EQ(row.count, "");

    // Three units with a use of 0 bring up the bar but neither a percentage nor a colour; those
    // wait for a use above 0.
    Record().facilityA = 3;
    row = Rules::FacilityRow(*gm, Facility::A, words, 0);
    EXPECT_TRUE(row.held);
    EXPECT_EQ(row.count, "3");
    EXPECT_TRUE(row.barShown);
    EXPECT_EQ(row.usage, "–");
    EXPECT_FALSE(row.coloured);

    // The use is kept in percent and the bar runs from 0 to 1, so 85 becomes 0.85. That is Full at
    // the threshold of 80 and falls back to High once the threshold is 90.
    Record().utilisationA = 85.0f;
    row = Rules::FacilityRow(*gm, Facility::A, words, 0);
    EXPECT_FLOAT_EQ(row.bar, 0.85f);
    EXPECT_EQ(row.usage, "85%");
    EXPECT_TRUE(row.coloured);
    EXPECT_EQ(row.usageLevel, Rules::Usage::Full);
    gm->companyIntB[0] = 1;  // ten points more room
    EXPECT_EQ(Rules::FacilityRow(*gm, Facility::A, words, 0).usageLevel, Rules::Usage::High);

    // The switches show only whether the player has them.
    Record().maintenanceBase = 1;
    row = Rules::FacilityRow(*gm, Facility::MaintenanceBase, words, 0);
    EXPECT_TRUE(row.held);
    EXPECT_FALSE(row.barShown);
}

TEST_F(AirportViewRulesTest, TheFuelFillIsTheStockOverWhatAllThePlayersTanksHold) {
    Record().facilityD = 1;
    EXPECT_EQ(Rules::TotalFuelTanks(*gm), 1);
    // The row divides by the tank total the caller passes in and does not count the tanks itself.
    // A total of 0 gives the placeholder even when there is fuel.
    Rules::Row row = Rules::FacilityRow(*gm, Facility::D, words, 1);
    EXPECT_EQ(row.usage, "–");  // no fuel
    EXPECT_EQ(row.bar, 0.0f);
    gm->companyFuelStock[0] = 40;
    EXPECT_EQ(Rules::FacilityRow(*gm, Facility::D, words, 0).usage, "–");  // no tanks counted
    row = Rules::FacilityRow(*gm, Facility::D, words, 1);
    EXPECT_FLOAT_EQ(row.bar, 1.0f);
    EXPECT_EQ(row.usage, "100%");
    // A tank holds 40, so the stock of 40 fills one tank. With three more elsewhere the total is 4
    // and the same stock is 40 / 160, or 25 %.
    Record(Elsewhere).facilityD = 3;
    gm->companyAirports[1][Elsewhere].facilityD = 50;  // a rival's tanks hold none of the player's fuel
    EXPECT_EQ(Rules::TotalFuelTanks(*gm), 4);
    EXPECT_EQ(Rules::FacilityRow(*gm, Facility::D, words, 4).usage, "25%");
}

TEST_F(AirportViewRulesTest, OwnershipButtonsAreThePlayersAndNotOfferedWhileARivalIsViewed) {
    using Look = Rules::OwnershipLook;
    using Action = Rules::AirportAction;
    struct Case {
        // Viewed counts companies from 0, while owner is 0 for nobody and otherwise the company's
        // index plus one. Owner 1 is therefore the player, and owner 3 is the company viewed as 2.
        int viewed, owner, level, dueMonth;
        bool ownerButton;
        Look look;
        bool business;
        Action action;
    } cases[] = {
        {0, 0, 3, 0, false, Look::Buy, true, Action::Purchase},
        {0, 1, 6, 0, true, Look::Upgrade, true, Action::OwnedScreen},
        {0, 1, 7, 0, true, Look::Hidden, true, Action::OwnedScreen},
        {0, 1, 6, 101, true, Look::Hidden, true, Action::OwnedScreen},  // an upgrade is pending
        {0, 1, 6, 100, true, Look::Upgrade, true, Action::OwnedScreen},  // it takes effect this month
        {0, 1, -2, 0, true, Look::Hidden, true, Action::OwnedScreen},   // still being opened
        {0, 3, 2, 0, false, Look::Hidden, true, Action::None},          // a rival's airport
        {2, 3, 2, 0, false, Look::Hidden, false, Action::None},         // the owner is viewed
        {2, 1, 2, 0, false, Look::Hidden, false, Action::None},         // the player's, a rival viewed
        {2, 0, 2, 0, false, Look::Hidden, false, Action::None},
    };
    // An upgrade counts as pending only while its month lies ahead: against 100, a due month of
    // 101 hides the button and 100 shows it again.
    gm->currentMonth = 100;
    Record().slots = 1;
    for (const Case& c : cases) {
        gm->selection.viewedCompany = c.viewed;
        State().owner = c.owner;
        State().level = c.level;
        State().upgradeDueMonth = c.dueMonth;
        const Rules::Ownership o = Rules::OwnershipButtons(*gm);
        const std::string at = "viewed " + std::to_string(c.viewed) + ", owner " + std::to_string(c.owner) +
                               ", level " + std::to_string(c.level);
        EXPECT_EQ(o.ownerButton, c.ownerButton) << at;
        EXPECT_EQ(o.look, c.look) << at;
        EXPECT_EQ(o.businessOffered, c.business) << at;
        EXPECT_EQ(Rules::AirportButtonAction(*gm), c.action) << at;
        // CanUpgrade has to agree with the button's look in each row, so the action cannot be open
        // while the button is hidden.
        EXPECT_EQ(Rules::CanUpgrade(*gm), c.look == Look::Upgrade) << at;
    }
}

TEST_F(AirportViewRulesTest, TheBusinessButtonNeedsSlotsOrAHeldBusinessAndStaysOffInTheTutorial) {
    EXPECT_FALSE(Rules::OwnershipButtons(*gm).businessEnabled);
    Record().businessC = 1;
    EXPECT_TRUE(Rules::OwnershipButtons(*gm).businessEnabled);
    EXPECT_TRUE(Rules::CanTrade(*gm));
    // The business is taken away again so that the slot alone has to enable the button. The
    // tutorial then overrides that slot.
    Record().businessC = 0;
    Record().slots = 1;
    EXPECT_TRUE(Rules::OwnershipButtons(*gm).businessEnabled);
    gm->tutorialActive = true;
    EXPECT_FALSE(Rules::OwnershipButtons(*gm).businessEnabled);
    EXPECT_FALSE(Rules::CanTrade(*gm));
}

// The arguments are company, airport, pick and kind. Three of the four passenger routes match:
// either end will do, and the route with both ends here counts once. The fourth goes to another
// pick. Company 1 has no such route, and a company number as high as 25 also gives 0.
TEST_F(AirportViewRulesTest, CountRoutesCountsEachRouteOnceByKindAirportAndCompanion) {
    gm->routeCount[0] = 0;
    AddRoute(0, Here, Companion, Elsewhere, 0);
    AddRoute(0, Elsewhere, 0, Here, Companion);
    AddRoute(0, Here, Companion, Here, Companion);  // both ends match
    AddRoute(0, Here, Companion + 1, Elsewhere, 0);  // another pick of the airport
    AddRoute(1, Here, Companion, Elsewhere, 0);
    EXPECT_EQ(Rules::CountRoutes(*gm, 0, Here, Companion, 0), 3);
    EXPECT_EQ(Rules::CountRoutes(*gm, 0, Here, Companion, 1), 1);
    EXPECT_EQ(Rules::CountRoutes(*gm, 1, Here, Companion, 0), 0);
    EXPECT_EQ(Rules::CountRoutes(*gm, 25, Here, Companion, 0), 0);
    gm->routeCount[0] = 1;  // what lies past the count is not a route
    EXPECT_EQ(Rules::CountRoutes(*gm, 0, Here, Companion, 0), 1);
}

TEST_F(AirportViewRulesTest, TheRouteMilestoneCountsThePlayersRoutesFromTheFirstUnclaimedStep) {
    // Claimed selects the next step to reach: with 0 claimed one route is enough, with 2 claimed
    // it takes 20 and 19 fall short. After five claims even 100 routes reach nothing more.
    struct Case {
        int playerRoutes, rivalRoutes, claimed;
        bool reached;
    } cases[] = {{5, 0, 1, true}, {19, 0, 2, false}, {20, 0, 2, true}, {0, 0, 0, false},
                 {1, 0, 0, true}, {100, 0, 5, false}, {0, 100, 0, false}};
    gm->selection.viewedCompany = 1;  // the viewed rival's routes earn the player nothing
    for (const Case& c : cases) {
        gm->routeCount[0] = c.playerRoutes;
        gm->routeCount[1] = c.rivalRoutes;
        gm->globalCounters[0] = c.claimed;
        EXPECT_EQ(Rules::RouteMilestoneReached(*gm), c.reached)
            << c.playerRoutes << " routes, " << c.claimed << " claimed";
    }
}

TEST_F(AirportViewRulesTest, DetailTextsNameTheOwnerAndShowLevelsFromOne) {
    State().textA = "Harbour Field";
    State().textB = "HBF";
    // The text adds one to the stored level, below zero as well, so -2 reads as Level -1.
    State().level = -2;
    State().owner = 3;
    // Owners count from one and names from zero, so owner 3 is found at index 2.
    gm->companyNames[2] = "Third Air";
    State().slotsHeld = 1234;
    State().capacity = 2600;
    gm->routeCount[0] = 0;
    // One route has this airport at its first end and the other at its second, so both ends and
    // both kinds enter the text.
    AddRoute(0, Here, Companion, Elsewhere, 0);
    AddRoute(1, Elsewhere, 0, Here, Companion);
    Record().businessB = 1;
    Rules::Detail d = Rules::DetailTexts(*gm, table);
    EXPECT_EQ(d.name, "Harbour Field (HBF)");
    EXPECT_EQ(d.level, "Level -1");
    EXPECT_EQ(d.owner, "Third Air");
    EXPECT_EQ(d.slotsHeld, "1,234");
    // The leading space belongs to the text, because the capacity is read on directly after the
    // slots held.
    EXPECT_EQ(d.slotCapacity, " of 2,600");
    EXPECT_EQ(d.playerRoutes, "1 passenger, 1 freight, 2 in all");
    EXPECT_EQ(d.businesses, (std::array<bool, 3>{false, true, false}));
    State().owner = 0;
    EXPECT_EQ(Rules::DetailTexts(*gm, table).owner, "No owner");
}

TEST_F(AirportViewRulesTest, TheRoutePlanNamesItsAirportsInOrder) {
    gm->airports[1].name = "One";
    gm->airports[2].name = "Two";
    gm->airports[3].name = "Three";
    // The -1 is left out along with its separator. The second plan visits 3 before 2, which shows
    // that the order comes from the plan and not from the airport numbers.
    gm->routePlan.airports = {1, 2, -1};
    EXPECT_EQ(Rules::RoutePlanText(*gm, " - "), "One - Two");
    gm->routePlan.airports = {1, 3, 2};
    EXPECT_EQ(Rules::RoutePlanText(*gm, " - "), "One - Three - Two");
}

}  // namespace
