// The fleet screens' rules on small fleets: the list's seven sort orders with
// their ties and their reversal, where an aircraft stands (a route serial of 0
// or one that names no route is idle), the fleet by type, the positions after
// aircraft left the fleet, and what the detail screen offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/fleet/SellAircraft.h"
#include "fleet/AircraftDetailRules.h"
#include "fleet/AircraftOptionsScreen.h"
#include "fleet/FleetFixture.h"
#include "fleet/FleetLayout.h"
#include "fleet/FleetListRules.h"

namespace {

using Status = FleetListRules::Status;

// Builds small fleets from compact rows and checks what FleetListRules and AircraftDetailRules
// make of them. The list state in gm->lists.fleet ties the calls together: Sort and TypeRanking
// write the positions, AircraftAt reads a row back, and AfterRemoval and SelectShown bring list
// and selection into line after a sale. The filter and the sort therefore have to be set before
// sorting. Expected values are fleet indexes, so the order of the rows handed to SetPlanes
// matters.
class FleetListRulesTest : public FleetFixture {
protected:
    // One aircraft as the rules see it. A delivery of 0 means delivered, a positive one months
    // still to wait, and -1 an aircraft that is waiting; a serial counts as a route when one of
    // the player's routes carries it; a book value of 0 marks a lease.
    struct Plane {
        int type;
        int32_t delivery, serial, range, life, book, condition;
    };
    // Two routes, from Bravo to Zulu (serial 1) and from Alpha to Yankee (serial 2).
    void SetUp() override {
        // The base set-up comes first: it assigns gm and empties the player's fleet.
        FleetFixture::SetUp();
        const char* names[4] = {"Bravo", "Zulu", "Alpha", "Yankee"};
        for (int i = 0; i < 4; ++i) gm->airports[i + 1].name = names[i];
        gm->routeCount[Player] = 2;
        gm->routes[Player][0].serial = 1;
        gm->routes[Player][0].airports = {1, 2};
        gm->routes[Player][1].serial = 2;
        gm->routes[Player][1].airports = {3, 4};
    }
    void SetPlanes(const std::vector<Plane>& planes) {
        gm->fleetCount[Player] = 0;
        for (const Plane& p : planes) {
            // AddAircraft raises the fleet count, so the new aircraft is at count - 1. Its default
            // book value, service life and serial are then replaced by the row's.
            AddAircraft(1, p.type);
            Aircraft& a = gm->fleets[Player][gm->fleetCount[Player] - 1];
            a.deliveryMonths = p.delivery;
            a.routeSerial = p.serial;
            a.range = p.range;
            a.serviceLifeMonths = p.life;
            a.bookValue = p.book;
            a.condition = p.condition;
        }
    }
    // The fleet of the sort cases: passenger aircraft of two types and a freighter.
    void SetSortFleet() {
        SetPlanes({
            {Passenger, 0, 1, 5000, 200, 500'000, 700},   // 0 Bravo - Zulu
            {TwoClass, 2, -1, 6000, 240, 900'000, 800},   // 1 on order
            {Passenger, 0, 0, 5000, 100, 500'000, 700},   // 2 idle: serial 0
            {TwoClass, -1, -1, 4000, 150, 0, 600},        // 3 waiting, leased
            {Passenger, 0, 2, 7000, 100, 300'000, 900},   // 4 Alpha - Yankee
            {Passenger, 0, 99, 4000, 50, 500'000, 500},   // 5 idle: serial 99 names no route
            {Freighter, 0, -1, 3000, 240, 700'000, 700},  // 6 a freighter
        });
    }
    // Kind 0 lists the passenger types and kind 1 the freighters.
    void ListAllTypes(int kind) {
        gm->lists.fleet.allTypes = true;
        gm->selection.typeFilter = -1;
        gm->routePlan.kind = kind;
    }
    // The type filter decides here; routePlan.kind keeps its last value.
    void ListType(int type) {
        gm->lists.fleet.allTypes = false;
        gm->selection.typeFilter = type;
    }
};

TEST_F(FleetListRulesTest, SevenSortOrdersKeepFleetOrderOnTiesAndTurnWholeWhenReversed) {
    SetSortFleet();
    ListAllTypes(0);
    // For kinds 3 to 6 (range, service life, book value, condition) the unreversed order puts the
    // largest value first, so `descending` true shows the smallest first. Kind 4 gives 240, 200,
    // 150, 100, 100, 50, with the two of 100 months in fleet order.
    const struct {
        int kind;
        bool descending;
        std::vector<int32_t> order;
    } cases[] = {
        {0, false, {0, 1, 2, 3, 4, 5}},
        {0, true, {5, 4, 3, 2, 1, 0}},
        {1, false, {0, 2, 4, 5, 1, 3}},  // Type 20 before Type 21
        {2, false, {1, 3, 2, 5, 4, 0}},  // on order, waiting, idle, then Alpha before Bravo
        {3, false, {4, 1, 0, 2, 3, 5}},  // the longest range first
        {3, true, {5, 3, 2, 0, 1, 4}},   // the ties turned round too
        {4, false, {1, 0, 3, 2, 4, 5}},
        {5, false, {1, 0, 2, 5, 4, 3}},
        {6, false, {4, 1, 0, 2, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.descending ? " descending" : ""));
        EXPECT_EQ(FleetListRules::Order(*gm, c.kind, c.descending), c.order);
    }
    ListType(Passenger);
    EXPECT_EQ(FleetListRules::Order(*gm, 1, false), (std::vector<int32_t>{0, 2, 4, 5})) << "one type: fleet order";
    ListAllTypes(1);
    EXPECT_EQ(FleetListRules::Order(*gm, 3, false), std::vector<int32_t>{6}) << "the freighters";
}

TEST_F(FleetListRulesTest, PositionsFindTheirAircraftAndTheKeptSortFollows) {
    SetSortFleet();
    ListAllTypes(0);
    gm->lists.fleet.sort = {2, false};
    const std::vector<int32_t> order = FleetListRules::Sort(*gm);
    for (int32_t p = 0; p < static_cast<int32_t>(order.size()); ++p) {
        // positions is the inverse of the order: that is 1, 3, 2, 5, 4, 0 here, so aircraft 1 has
        // position 0 and aircraft 0 has position 5.
        EXPECT_EQ(gm->lists.fleet.positions[static_cast<std::size_t>(order[static_cast<std::size_t>(p)])], p);
        EXPECT_EQ(FleetListRules::AircraftAt(*gm, p), order[static_cast<std::size_t>(p)]);
    }
    // The freighter's 0 is also the first row's position, so positions alone can't tell an
    // unlisted aircraft from the first one listed.
    EXPECT_EQ(gm->lists.fleet.positions[6], 0) << "an aircraft not listed";
    EXPECT_EQ(FleetListRules::AircraftAt(*gm, 6), -1);
    EXPECT_EQ(gm->lists.fleet.savedSort.kind, 2);
    const Status statuses[] = {Status::OnRoute, Status::OnOrder, Status::Idle, Status::Waiting,
                               Status::OnRoute, Status::Idle,    Status::Idle};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(FleetListRules::StatusOf(*gm, Player, gm->fleets[Player][i]), statuses[i]) << i;
}

TEST_F(FleetListRulesTest, TheFleetByTypeRanksByTypeAndCountsEachKind) {
    // Types 12 and 40 lie on either side of the freighter's 22, so its place in the ranking shows.
    Define(40, 3);
    Define(12, 2);
    SetPlanes({{40, 0, 1, 0, 240, 500'000, 0}, {12, 0, -1, 0, 240, 0, 0}, {40, 3, -1, 0, 240, 0, 0},
               {Freighter, 0, -1, 0, 240, 500'000, 0}, {40, 0, 77, 0, 240, 500'000, 0}});
    ListAllTypes(0);
    const std::vector<FleetListRules::TypeRow> rows = FleetListRules::TypeRanking(*gm);
    // Positions cover the whole fleet, including the freighter that gets no row: it takes position
    // 1, between type 12 and the three aircraft of type 40.
    const auto& positions = gm->lists.fleet.positions;
    EXPECT_EQ((std::vector<int32_t>{positions[0], positions[1], positions[2], positions[3], positions[4]}),
              (std::vector<int32_t>{2, 0, 3, 1, 4})) << "by type (the freighter is type 22), then fleet order";
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].type, 12);
    EXPECT_EQ((std::vector<int32_t>{rows[0].delivered, rows[0].onRoutes(), rows[0].idle, rows[0].onOrder, rows[0].leased}),
              (std::vector<int32_t>{1, 0, 1, 0, 1}));
    // Leased overlaps the other counts: the one leased aircraft of this type is still on order.
    // The two delivered are one on a route and one idle.
    EXPECT_EQ(rows[1].type, 40);
    // On a route, on order and leased, and idle: serial 77 names no route.
    EXPECT_EQ((std::vector<int32_t>{rows[1].delivered, rows[1].onRoutes(), rows[1].idle, rows[1].onOrder, rows[1].leased}),
              (std::vector<int32_t>{2, 1, 1, 1, 1}));
    ListAllTypes(1);
    const std::vector<FleetListRules::TypeRow> freight = FleetListRules::TypeRanking(*gm);
    ASSERT_EQ(freight.size(), 1u);
    EXPECT_EQ(freight[0].type, Freighter);
}

TEST_F(FleetListRulesTest, AfterABulkSaleTheListIsSortedAgainNotShifted) {
    // A list of the passenger type at its fourth row; the bulk sale takes two
    // of its aircraft and two of another type.
    SetPlanes({{TwoClass, 0, -1, 0, 50, 500'000, 0},
               {Passenger, 0, -1, 0, 50, 500'000, 0},
               {Passenger, 0, -1, 0, 240, 500'000, 0},
               {TwoClass, 0, -1, 0, 60, 500'000, 0},
               {Passenger, 0, 1, 0, 10, 500'000, 0},
               {Passenger, 0, -1, 0, 100, 500'000, 0}});
    ListType(Passenger);
    // Reversed service life puts the shortest first: aircraft 4, 1, 5 and 2 with 10, 50, 100 and
    // 240 months, so row 3 holds aircraft 2.
    gm->lists.fleet.sort = {4, true};
    gm->lists.fleet.rowCount = static_cast<int32_t>(FleetListRules::Sort(*gm).size());
    gm->lists.fleet.shownRow = 3;
    ASSERT_EQ(FleetListRules::AircraftAt(*gm, 3), 2);
    gm->selection.aircraft = 5;
    // The four idle aircraft with 50 to 100 months left are sold. The one with 240 months stays,
    // and so does the one with 10, because it flies a route. They move up to indexes 0 and 1.
    ASSERT_TRUE(actions::Perform(*gm, SellAircraft{5, true}).ok());
    ASSERT_EQ(gm->fleetCount[Player], 2);

    // Has to follow the sale, since the stored positions and the shown row 3 still describe the
    // old fleet. Taking one row off per aircraft sold would leave 4 - 4 = 0 rows instead of 2.
    FleetListRules::AfterRemoval(*gm);
    EXPECT_EQ(gm->lists.fleet.rowCount, 2) << "the aircraft listed now, not one fewer per aircraft sold";
    EXPECT_EQ(gm->lists.fleet.shownRow, 0);
    // The shortest service life first: the one on its route, then the one of 240 months.
    EXPECT_EQ(FleetListRules::AircraftAt(*gm, 0), 1);
    EXPECT_EQ(FleetListRules::AircraftAt(*gm, 1), 0);
    // The selection still holds index 5, which is past the end of the fleet; SelectShown replaces
    // it with the aircraft in the shown row.
    EXPECT_TRUE(FleetListRules::SelectShown(*gm));
    EXPECT_EQ(gm->selection.aircraft, 1);
}

TEST_F(FleetListRulesTest, TheDetailOffersWhatTheAircraftAllows) {
    const struct {
        const char* what;
        Plane plane;
        // The values stand in the order route, cabin, options, sell.
        AircraftDetailRules::Buttons buttons;
        AircraftDetailRules::SellCaption caption;
    } cases[] = {
        {"leased and idle", {Passenger, 0, -1, 0, 200, 0, 0}, {false, false, false, true},
         AircraftDetailRules::SellCaption::GiveBack},
        {"on order", {Passenger, 3, -1, 0, 240, 500'000, 0}, {false, false, false, false},
         AircraftDetailRules::SellCaption::Sell},
        {"waiting", {Passenger, -1, -1, 0, 240, 500'000, 0}, {false, false, false, true},
         AircraftDetailRules::SellCaption::SellWaiting},
        {"on a route", {Passenger, 0, 1, 0, 200, 500'000, 0}, {true, true, true, false},
         AircraftDetailRules::SellCaption::Sell},
        {"its route gone", {Passenger, 0, 99, 0, 200, 500'000, 0}, {false, true, true, true},
         AircraftDetailRules::SellCaption::Sell},
        {"a freighter", {Freighter, 0, -1, 0, 200, 500'000, 0}, {false, false, true, true},
         AircraftDetailRules::SellCaption::Sell},
        {"no service life", {Passenger, 0, -1, 0, 0, 500'000, 0}, {false, false, false, true},
         AircraftDetailRules::SellCaption::Sell},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlanes({c.plane});
        const Aircraft& a = gm->fleets[Player][0];
        const AircraftDetailRules::Buttons b = AircraftDetailRules::ButtonsOf(*gm, Player, a);
        EXPECT_EQ(b.route, c.buttons.route);
        EXPECT_EQ(b.cabin, c.buttons.cabin);
        EXPECT_EQ(b.options, c.buttons.options);
        EXPECT_EQ(b.sell, c.buttons.sell);
        EXPECT_EQ(AircraftDetailRules::SellCaptionOf(a), c.caption);
    }
    SetPlanes({{Passenger, 0, -1, 0, 200, 500'000, 0}});
    Aircraft& a = gm->fleets[Player][0];
    // This aircraft is idle with service life left, so the fitted options alone take the button
    // away.
    a.engineOption = 3;
    a.extraOption = 1;
    EXPECT_FALSE(AircraftDetailRules::ButtonsOf(*gm, Player, a).options) << "every option fitted";
    gm->routePlan.detailFromRouteScreen = true;
    EXPECT_FALSE(AircraftDetailRules::ButtonsOf(*gm, Player, a).sell) << "the route screens hold fleet indexes";
    // Cleared again so that the rival case fails on ownership and not on this flag.
    gm->routePlan.detailFromRouteScreen = false;
    const AircraftDetailRules::Buttons rival = AircraftDetailRules::ButtonsOf(*gm, 1, a);
    EXPECT_FALSE(rival.route || rival.cabin || rival.options || rival.sell) << "a rival's aircraft";
}

TEST_F(FleetListRulesTest, TheDetailsLinesOfRefitAndOptions) {
    const TextTable names = FleetLayout::LoadTexts(AircraftOptionsScreen::TablePrefix, gm);
    SetPlanes({{Passenger, 0, -1, 0, 200, 500'000, 0}});
    Aircraft& a = gm->fleets[Player][0];
    gm->currentMonth = 30;
    // Month 30 less month 10 gives 20. The other rows give -1: a refit month of 0, a refit in the
    // current month, which does not count as 0 months, and an aircraft not yet delivered.
    const struct {
        int32_t refitMonth, delivery, since;
    } refits[] = {{10, 0, 20}, {0, 0, -1}, {30, 0, -1}, {10, 2, -1}};
    for (const auto& r : refits) {
        a.refitMonth = r.refitMonth;
        a.deliveryMonths = r.delivery;
        EXPECT_EQ(AircraftDetailRules::MonthsSinceRefit(*gm, a), r.since) << r.refitMonth << " " << r.delivery;
    }
    // The engine's name comes first and the extra option follows after a comma; the fallback text
    // passed in appears when neither is fitted.
    const struct {
        int32_t engine, extra;
        const char* line;
    } options[] = {{0, 0, "None"},
                   {2, 1, "Powerful engines, Extra fuel tanks"},
                   {0, 1, "Extra fuel tanks"},
                   {3, 0, "High-performance engines"}};
    for (const auto& o : options) {
        a.engineOption = o.engine;
        a.extraOption = o.extra;
        EXPECT_EQ(AircraftDetailRules::OptionsLine(names, "None", a), o.line);
    }
}

}  // namespace
