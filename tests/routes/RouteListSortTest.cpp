// The route list's order by each sort kind, both ways round: ties, routes
// without aircraft, the two legs of a service kept together, and legs whose
// partner is not listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "routes/RouteListSort.h"
#include "state/RouteFixture.h"

namespace {

// Builds small route tables by hand, has RouteListSort::Positions sort them and compares the rows
// with a written-out order. Each case names a sort kind, its routes as RouteSpec values and the
// route indexes expected from the top row down. Order writes the routes into company 0's table,
// calls Positions and turns the answer, one row number for each listed entry, into a list of route
// indexes. The airport names, distances and aircraft types from SetUp decide the expected orders,
// so a change there must be carried into the cases.
struct RouteSpec {
    int origin = 0, destination = 1, leg = 0;
    int quality = 0, passengers = 0, loadFactor = 0, result = 0;
    int aircraftId = -1;
};

struct Case {
    const char* what;
    int kind;
    std::vector<RouteSpec> routes;
    std::vector<int32_t> listed;  // empty: every route
    // `ascending` is the order with the descending flag off, not rising values: the quality case
    // has 90 on top there.
    std::vector<int32_t> ascending, descending;  // route indexes, top row first
};

class RouteListSortTest : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        const char* names[] = {"Oslo", "Rome", "Bern", "Kiev", "Athens", "Zurich"};
        // By name the airports run 4, 2, 3, 0, 1, 5, so an order by name cannot be mistaken for
        // one by airport index.
        for (int a = 0; a < 6; ++a) gm->airports[static_cast<size_t>(a)].name = names[a];
        // Distances from Oslo: Rome 1000, Bern 3000, Kiev 2000.
        Place(0, 0.0f, 0.0f);
        PlaceEast(1, 0, 1000);
        PlaceEast(2, 0, 3000);
        PlaceEast(3, 0, 2000);
        // The fleet: ids 7 and 9 of type "Comet", 8 of type "Argo".
        gm->aircraftTypes[0].name = "Comet";
        gm->aircraftTypes[1].name = "Argo";
        const int types[] = {0, 1, 0};
        for (int k = 0; k < 3; ++k) {
            // The ids 7 to 9 differ from the fleet indexes 0 to 2, so looking an aircraft up by
            // its id as if it were an index cannot pass.
            gm->fleets[0][static_cast<size_t>(k)].id = 7 + k;
            gm->fleets[0][static_cast<size_t>(k)].typeIndex = types[k];
        }
        gm->fleetCount[0] = 3;
    }

    // Route indexes from the top row down.
    std::vector<int32_t> Order(const Case& c, bool descending) {
        for (size_t i = 0; i < c.routes.size(); ++i) {
            const RouteSpec& s = c.routes[i];
            Route& r = gm->routes[0][i];
            // Order runs twice for each case on the same tables, so route and detail are reset
            // first; otherwise values from an earlier case would remain.
            r = {};
            r.airports = {s.origin, s.destination};
            r.legIndex = s.leg;
            r.quality = s.quality;
            r.aircraftIds.fill(-1);
            r.aircraftIds[0] = s.aircraftId;
            RouteDetail& d = gm->routeDetails[0][i];
            d = {};
            // Two figures share one number: load factor 80 with 100 passengers is stored as
            // 80000100. Passengers must stay below 1000000 or they would spill into the load
            // factor.
            d.trafficHistory[0] = s.loadFactor * 1000000 + s.passengers;
            d.resultHistory[0] = s.result;
        }
        gm->routeCount[0] = static_cast<int32_t>(c.routes.size());
        std::vector<int32_t> listed = c.listed;
        if (listed.empty())
            for (size_t i = 0; i < c.routes.size(); ++i) listed.push_back(static_cast<int32_t>(i));
        // For the listed routes {0, 3, 4}, positions {0, 2, 1} mean that route 3 is in the bottom
        // row, which gives the order {0, 4, 3}.
        const std::vector<int32_t> positions = RouteListSort::Positions(*gm, 0, listed, c.kind, descending);
        EXPECT_EQ(positions.size(), listed.size());
        std::vector<int32_t> order(listed.size(), -1);
        for (size_t e = 0; e < positions.size(); ++e) {
            const int32_t p = positions[e];
            // A row is filled once at most. After a bad position some row keeps its -1, so the
            // comparison with the expected order fails too.
            if (p < 0 || p >= static_cast<int32_t>(order.size()) || order[static_cast<size_t>(p)] != -1) {
                ADD_FAILURE() << "position " << p << " given twice or out of range";
                continue;
            }
            order[static_cast<size_t>(p)] = listed[e];
        }
        return order;
    }
};

TEST_F(RouteListSortTest, EachKindBothWaysRound) {
    // Descending is the exact mirror of ascending, ties included: the two routes of quality 50
    // come as 0, 2 and then as 2, 0. The exception is a service with both legs listed: routes 1
    // and 2 of the first airports case move as a block but stay 1, 2 both ways.
    const Case cases[] = {
        {"table order", 0, {{}, {}, {}}, {}, {0, 1, 2}, {2, 1, 0}},
        {"airports: the legs of a service stay together, first leg on top",
         1,
         {{0, 1}, {2, 0, 1}, {0, 3, 2}, {2, 4}, {4, 1}},
         {},
         {4, 3, 1, 2, 0},  // Athens-Rome, Bern-Athens, Bern-Oslo + Oslo-Kiev, Oslo-Rome
         {0, 1, 2, 3, 4}},
        {"airports: lone legs sort by themselves",
         1,
         {{4, 1, 1}, {1, 5, 2}, {2, 0, 1}, {0, 3, 2}, {3, 2}},
         {0, 3, 4},  // Athens-Rome's first leg, Oslo-Kiev's second leg, Kiev-Bern
         {0, 4, 3},
         {3, 4, 0}},
        {"distance, longest first; equal distances in table order",
         2,
         {{0, 1}, {0, 2}, {1, 0}, {0, 3}},
         {},
         {1, 3, 0, 2},
         {2, 0, 3, 1}},
        {"first aircraft's type, Z first; none and unknown aircraft last",
         3,
         {{.aircraftId = 7}, {.aircraftId = -1}, {.aircraftId = 8}, {.aircraftId = 9}, {.aircraftId = 99}},
         {},
         {0, 3, 2, 1, 4},
         {4, 1, 2, 3, 0}},
        {"quality, best first",
         4,
         {{.quality = 50}, {.quality = 70}, {.quality = 50}, {.quality = 90}},
         {},
         {3, 1, 0, 2},
         {2, 0, 1, 3}},
        {"passengers, most first",
         5,
         {{.passengers = 100, .loadFactor = 80}, {.passengers = 300, .loadFactor = 60}, {.passengers = 100, .loadFactor = 90}},
         {},
         {1, 0, 2},
         {2, 0, 1}},
        {"load factor, highest first",
         6,
         {{.passengers = 100, .loadFactor = 80}, {.passengers = 300, .loadFactor = 60}, {.passengers = 100, .loadFactor = 90}},
         {},
         {2, 0, 1},
         {1, 0, 2}},
        {"result, worst first",
         7,
         {{.result = -5}, {.result = 20}, {.result = -5}, {.result = -30}},
         {},
         {3, 0, 2, 1},
         {1, 2, 0, 3}},
        {"one route", 7, {{.result = 4}}, {}, {0}, {0}},
        {"a kind without a column keeps table order", 12, {{.quality = 1}, {.quality = 2}}, {}, {0, 1}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Order(c, false), c.ascending);
        EXPECT_EQ(Order(c, true), c.descending);
    }
}

// Calls Positions directly, because Order takes an empty list to mean every route.
TEST_F(RouteListSortTest, NoListedRouteGivesNoPosition) {
    for (int kind = 0; kind < RouteListSort::KindCount; ++kind)
        EXPECT_TRUE(RouteListSort::Positions(*gm, 0, {}, kind, true).empty()) << kind;
}

}  // namespace
