#include <gtest/gtest.h>

#include <vector>

#include "engine/Debug.h"
#include "simulation/RouteTurnSteps.h"
#include "simulation/SimFixture.h"

using engine::LogCapture;

namespace {

class FleetLifeTest : public SimFixture {
protected:
    // The fleet steps of one month turn in their order, then the month advance.
    void MonthEnd() {
        RouteTurnSteps::AgeFleets(*gm);
        RouteTurnSteps::RetireAircraft(*gm);
        RouteTurnSteps::ServiceLifeNews(*gm);
        gm->currentMonth += 1;
    }
    const NewsItem* FindNews(int kind) const {
        for (const NewsItem& n : gm->news)
            if (n.kind == kind) return &n;
        return nullptr;
    }
};

TEST_F(FleetLifeTest, FlyingAircraftLoseBookValueAndConditionDownToTheirFloors) {
    AddRoute(0, 1, 0, 1, {1, 2, 3, 4});
    struct Case {
        const char* what;
        int bookValue, condition;
        int bookAfterOne, conditionAfterOne;
        int bookAfterTwo, conditionAfterTwo;
    };
    // Type price 1,000,000: 4,100 a month while the value is above 10,000.
    const std::vector<Case> cases = {
        {"new", 1'000'000, 100, 995'900, 95, 991'800, 90},
        {"last step below 1 %", 12'000, 52, 7'900, 50, 7'900, 50},
        {"at the floors", 10'000, 50, 10'000, 50, 10'000, 50},
        {"leased", 0, 80, 0, 75, 0, 70},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int k = AddAircraft(0, static_cast<int>(i) + 1, TypeA, 1);
        Plane(0, k).bookValue = cases[i].bookValue;
        Plane(0, k).condition = cases[i].condition;
    }
    RouteTurnSteps::Depreciation(*gm);
    EXPECT_EQ(gm->companies[0].depreciation[0], 4'100 + 4'100);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Plane(0, i).bookValue, cases[i].bookAfterOne) << cases[i].what;
        EXPECT_EQ(Plane(0, i).condition, cases[i].conditionAfterOne) << cases[i].what;
    }
    RouteTurnSteps::Depreciation(*gm);
    EXPECT_EQ(gm->companies[0].depreciation[0], 4'100);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Plane(0, i).bookValue, cases[i].bookAfterTwo) << cases[i].what;
        EXPECT_EQ(Plane(0, i).condition, cases[i].conditionAfterTwo) << cases[i].what;
    }
}

TEST_F(FleetLifeTest, IdleAndUndeliveredAircraftDoNotAge) {
    AddRoute(1, 1, 0, 1, {2});
    AddAircraft(1, 1, TypeA, -1, 100);
    AddAircraft(1, 2, TypeA, 1, 100);
    Plane(1, 1).deliveryMonths = 2;
    gm->companies[1].depreciation[0] = 777;
    for (int m = 0; m < 3; ++m) {
        RouteTurnSteps::Depreciation(*gm);
        RouteTurnSteps::CountdownA(*gm);
    }
    EXPECT_EQ(gm->companies[1].depreciation[0], 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Plane(1, i).bookValue, 1'000'000);
        EXPECT_EQ(Plane(1, i).condition, 100);
        EXPECT_EQ(Plane(1, i).serviceLifeMonths, 100);
    }
}

// The month turn ages the fleets in one walk: five months of aircraft flying,
// idle, on order for the player and a rival, near their floors and at the end
// of the grace period end as the three separate walks leave them (a delivery
// counted before the ageing would age its aircraft a month early).
TEST_F(FleetLifeTest, OneWalkAgesTheFleetsAsTheThreeWalksDo) {
    struct Outcome {
        std::vector<std::array<int32_t, 4>> aircraft;  // book value, condition, service life, delivery
        std::vector<int32_t> depreciation;
        std::vector<std::array<int32_t, 4>> news;  // kind, type, count, month
    };
    auto play = [&](bool together) {
        gm->news.clear();
        for (int c = 0; c < Companies; ++c) gm->fleetCount[c] = gm->routeCount[c] = 0;
        for (int c = 0; c < 2; ++c) {
            AddRoute(c, 1, 0, 1, {1, 2, 3});
            AddAircraft(c, 1, TypeA, 1);
            Plane(c, AddAircraft(c, 2, TypeA, 1, -59)).bookValue = 12'000;
            Plane(c, AddAircraft(c, 3, TypeB, 1)).condition = 52;
            AddAircraft(c, 4, TypeA, -1);  // idle
            // On order for the route: once delivered they fly, and age, at once.
            for (int id = 5; id <= 7; ++id)
                Plane(c, AddAircraft(c, id, id == 7 ? TypeB : TypeA, 1)).deliveryMonths = id - 3;
        }
        Outcome o;
        for (int month = 0; month < 5; ++month) {
            if (together) {
                RouteTurnSteps::AgeFleets(*gm);
            } else {
                RouteTurnSteps::Depreciation(*gm);
                RouteTurnSteps::CountdownA(*gm);
                RouteTurnSteps::DeliveryCountdown(*gm);
            }
            for (int c = 0; c < Companies; ++c) o.depreciation.push_back(gm->companies[c].depreciation[0]);
            gm->currentMonth += 1;
        }
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < gm->fleetCount[c]; ++i) {
                const Aircraft& a = Plane(c, i);
                o.aircraft.push_back({a.bookValue, a.condition, a.serviceLifeMonths, a.deliveryMonths});
            }
        for (const NewsItem& n : gm->news) o.news.push_back({n.kind, n.args[0], n.args[1], n.month});
        return o;
    };
    const int32_t month = gm->currentMonth;
    const Outcome apart = play(false);
    gm->currentMonth = month;
    const Outcome together = play(true);
    EXPECT_EQ(together.aircraft, apart.aircraft);
    EXPECT_EQ(together.depreciation, apart.depreciation);
    EXPECT_EQ(together.news, apart.news);
    EXPECT_EQ(apart.news.size(), 3u);  // the player's deliveries: two months of type A, one of type B
}

TEST_F(FleetLifeTest, TheServiceLifeCountsDownWhileFlyingAndStopsAtTheEndOfTheGracePeriod) {
    AddRoute(2, 1, 0, 1, {1, 2});
    AddAircraft(2, 1, TypeA, 1, -59);
    AddAircraft(2, 2, TypeA, 1, -60);
    RouteTurnSteps::CountdownA(*gm);
    EXPECT_EQ(Plane(2, 0).serviceLifeMonths, -60);
    EXPECT_EQ(Plane(2, 1).serviceLifeMonths, -60);
    RouteTurnSteps::CountdownA(*gm);
    EXPECT_EQ(Plane(2, 0).serviceLifeMonths, -60);
}

TEST_F(FleetLifeTest, TheEightMonthNoticeComesOnceForAFlyingAircraftAndMonthlyForAnIdleOne) {
    AddRoute(0, 1, 0, 1, {1});
    AddAircraft(0, 1, TypeA, 1, 9);
    AddAircraft(1, 1, TypeA, -1, 8);  // a rival's: never told
    MonthEnd();
    ASSERT_EQ(gm->news.size(), 1u);
    EXPECT_EQ(gm->news[0].kind, 1);
    EXPECT_EQ(gm->news[0].args, (std::array<int32_t, 3>{0, TypeA, 0}));
    EXPECT_EQ(gm->news[0].month, 101);
    MonthEnd();
    EXPECT_EQ(NewsCount(1), 1);

    AddAircraft(0, 2, TypeB, -1, 8);
    MonthEnd();
    MonthEnd();
    EXPECT_EQ(NewsCount(1), 3);
}

TEST_F(FleetLifeTest, ThePlayersOrdersArriveAMonthEarlyAndSameTypeDeliveriesShareOneItem) {
    for (int id = 1; id <= 2; ++id) Plane(0, AddAircraft(0, id, TypeA, -1)).deliveryMonths = 2;
    Plane(0, AddAircraft(0, 3, TypeB, -1)).deliveryMonths = 3;
    Plane(1, AddAircraft(1, 1, TypeB, -1)).deliveryMonths = 3;
    Plane(0, AddAircraft(0, 4, TypeA, -1)).deliveryMonths = 1;  // one month ahead: counted with the others
    gm->news.push_back(NewsItem{.kind = 17, .args = {TypeA, 5, 0}, .month = 50});  // another month's

    MonthEnd();
    EXPECT_EQ(Plane(0, 0).deliveryMonths, 0);
    EXPECT_EQ(Plane(0, 1).deliveryMonths, 0);
    const NewsItem* delivered = FindNews(17);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(Plane(0, 3).deliveryMonths, 0);
    EXPECT_EQ(delivered->args, (std::array<int32_t, 3>{TypeA, 3, 0}));
    EXPECT_EQ(delivered->month, 101);

    // Three months: the player's after two month ends, the rival's after three.
    EXPECT_EQ(Plane(0, 2).deliveryMonths, 2);
    MonthEnd();
    EXPECT_EQ(Plane(0, 2).deliveryMonths, 0);
    EXPECT_EQ(Plane(1, 0).deliveryMonths, 1);
    MonthEnd();
    EXPECT_EQ(Plane(1, 0).deliveryMonths, 0);
    EXPECT_EQ(NewsCount(17), 3);  // the old item, TypeA and TypeB
}

TEST_F(FleetLifeTest, AnOverdueAircraftOnARouteIsRemindedThenTakenOffAndSold) {
    const int j = AddRoute(0, 1, 0, 3, {1, 2, 3}, 0, 100);
    AddAircraft(0, 1, TypeA, 1, 200);
    AddAircraft(0, 2, TypeA, 1, -58);
    AddAircraft(0, 3, TypeA, 1, 200);
    Plane(0, 1).bookValue = 500'000;
    Reindex();

    MonthEnd();  // -59: reminded
    EXPECT_EQ(NewsCount(2), 1);
    EXPECT_EQ(gm->fleetCount[0], 3);
    MonthEnd();  // -60: the grace period is over
    EXPECT_EQ(NewsCount(2), 1);
    EXPECT_EQ(NewsCount(6), 1);
    ASSERT_EQ(gm->fleetCount[0], 2);
    EXPECT_EQ(Plane(0, 0).id, 1);
    EXPECT_EQ(Plane(0, 1).id, 3);
    EXPECT_EQ(RouteAt(0, j).aircraftIds, (Slots{1, 3, -1, -1, -1}));
    // Two aircraft left, each flying what the retired type's speed allows.
    EXPECT_EQ(RouteAt(0, j).weeklyFlights, 2 * gm->GetWeeklyFlights(0, 3, Mach));
    // Its book value fell by two months of depreciation before the sale.
    EXPECT_EQ(gm->companyMoney[0], (500'000 - 2 * 4'100) * 6 / 10);
    EXPECT_EQ(gm->companies[0].aircraftSales[1], gm->companyMoney[0]);
    // The id table follows the fleet, so later steps of the turn find each aircraft.
    EXPECT_EQ(gm->companyAircraftIndex[0][2], -1);
    EXPECT_EQ(gm->companyAircraftIndex[0][3], 1);
}

TEST_F(FleetLifeTest, RetiringTheOnlyAircraftOfAServiceEmptiesBothLegs) {
    AddRoute(1, 1, 0, 2, {1}, 1, 12);
    AddRoute(1, 2, 2, 4, {1}, 2, 12);
    AddAircraft(1, 1, TypeA, 1, -60);
    Reindex();
    RouteTurnSteps::RetireAircraft(*gm);
    EXPECT_EQ(gm->fleetCount[1], 0);
    EXPECT_EQ(RouteAt(1, 0).aircraftIds, (Slots{-1, -1, -1, -1, -1}));
    EXPECT_EQ(RouteAt(1, 1).aircraftIds, (Slots{-1, -1, -1, -1, -1}));
    EXPECT_EQ(RouteAt(1, 0).weeklyFlights, 0);
    EXPECT_EQ(RouteAt(1, 1).weeklyFlights, 0);
    EXPECT_TRUE(gm->news.empty());  // a rival's
    EXPECT_EQ(gm->companyMoney[1], 600'000);
}

TEST_F(FleetLifeTest, IdleOverdueAircraftAreSoldAndWrittenOffOnesJustLeave) {
    AddAircraft(0, 1, TypeA, -1, 0);
    AddAircraft(0, 2, TypeA, -1, 5);
    AddAircraft(0, 3, TypeA, -1, -20);
    Plane(0, 2).bookValue = 1;  // written off by an incident
    Reindex();
    RouteTurnSteps::RetireAircraft(*gm);
    ASSERT_EQ(gm->fleetCount[0], 1);
    EXPECT_EQ(Plane(0, 0).id, 2);
    EXPECT_EQ(gm->companyAircraftIndex[0][2], 0);
    EXPECT_EQ(NewsCount(3), 1);
    EXPECT_EQ(gm->companyMoney[0], 600'000);
}

// Serial 0 names no route: an overdue aircraft naming it is idle, sold at
// once with its notice, never reminded month after month as if it flew.
TEST_F(FleetLifeTest, AnOverdueAircraftNamingSerialZeroIsSoldAsAnIdleOne) {
    AddAircraft(0, 1, TypeA, 0, -5);
    AddAircraft(1, 1, TypeA, 0, -60);
    Reindex();
    RouteTurnSteps::RetireAircraft(*gm);
    EXPECT_EQ(gm->fleetCount[0], 0);
    EXPECT_EQ(gm->fleetCount[1], 0);
    EXPECT_EQ(NewsCount(2), 0);
    EXPECT_EQ(NewsCount(3), 1);
    EXPECT_EQ(gm->companyMoney[0], 600'000);
    EXPECT_EQ(gm->companyMoney[1], 600'000);
}

TEST_F(FleetLifeTest, TypeMilestonesOfTheNewMonthGoToTheEventLogInOrder) {
    gm->aircraftTypes[20].announceMonth = 100;
    gm->aircraftTypes[21].availableFromMonth = 100;
    gm->aircraftTypes[22].availableUntilMonth = 100;
    AircraftType& all = gm->aircraftTypes[23];
    all.announceMonth = all.availableFromMonth = all.availableUntilMonth = 100;
    gm->aircraftTypes[24].announceMonth = 101;
    RouteTurnSteps::AircraftTypeDates(*gm);
    ASSERT_EQ(gm->eventCount, 6);
    // Newest first.
    const int kinds[] = {2, 1, 0, 2, 1, 0};
    const int types[] = {23, 23, 23, 22, 21, 20};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(gm->eventLog[i].kind, kinds[i]) << i;
        EXPECT_EQ(gm->eventLog[i].args, (std::array<int32_t, 3>{types[i], 0, 0})) << i;
        EXPECT_EQ(gm->eventLog[i].month, 100) << i;
    }
}

TEST_F(FleetLifeTest, TheSceneListHoldsThePassengerTypesOnSaleThisMonth) {
    auto onSale = [&](int t, int from, int until, int classes) {
        gm->aircraftTypes[t].availableFromMonth = from;
        gm->aircraftTypes[t].availableUntilMonth = until;
        gm->aircraftTypes[t].cabinClasses = classes;
    };
    onSale(3, 100, 120, 1);  // goes on sale this month
    onSale(4, 50, 100, 2);   // its sale ended this month
    onSale(5, 50, 101, 3);
    onSale(94, 50, 200, 2);  // never shown
    onSale(TypeFreighter, 50, 200, 0);
    onSale(6, 101, 200, 1);  // not yet
    gm->sceneTypeList[2] = 99;
    RouteTurnSteps::ListAvailableTypes(*gm);
    ASSERT_EQ(gm->sceneTypeCount, 2);
    EXPECT_EQ(gm->sceneTypeList[0], 3);
    EXPECT_EQ(gm->sceneTypeList[1], 5);
}

// The list has room for 100 types: more on sale fill it and are left out,
// never written past its end.
TEST_F(FleetLifeTest, MoreThanAHundredTypesOnSaleFillTheSceneListOnly) {
    for (int t = 0; t < 120; ++t) {
        gm->aircraftTypes[t].availableFromMonth = 0;
        gm->aircraftTypes[t].availableUntilMonth = 200;
        gm->aircraftTypes[t].cabinClasses = 1;
    }
    LogCapture log;
    RouteTurnSteps::ListAvailableTypes(*gm);
    EXPECT_EQ(gm->sceneTypeCount, 100);
    EXPECT_EQ(gm->sceneTypeList[99], 100);  // type 94 is skipped
    EXPECT_TRUE(log.Contains("the scene type list is full: 19 types on sale left out"));
}

}  // namespace
