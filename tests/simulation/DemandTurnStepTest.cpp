#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "simulation/DemandTurnStep.h"
#include "simulation/RouteSimulation.h"
#include "simulation/SimFixture.h"
#include "state/ConstantData.h"
#include "state/ConstantTables.h"
#include "state/RouteOps.h"

namespace {

using Counts = std::array<int32_t, 3>;

// One pair, Home-Far, 1000 km apart on the equator, between two airports of
// the same demand (480 scaled, so the premium share is 1000 / 83200 + 0.1).
// Every company's service standard is the same. Routes carry a fare at the
// class reference, quality 0 and age over ten months, so that a route's
// attractiveness is 0.6 unless a test changes that.
class DemandTurnStepTest : public SimFixture {
protected:
    static constexpr int Home = 20;
    static constexpr int Far = 21;
    static constexpr int Special = 94;
    static constexpr int Month = 100;  // May

    void SetUp() override {
        SimFixture::SetUp();
        gm->currentMonth = Month;
        for (auto& e : gm->worldEvents) e = WorldEvent{};
        gm->seasonalEventTargets = {-1, -1};
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c) gm->companyRegionFloat[c].fill(100.0f);
        gm->airports[Home].position = {0.0f, 0.0f};
        float lon = 2.0f * 1000.5f / 12756.0f;
        gm->airports[Far].position = {lon, 0.0f};
        for (int i = 0; i < 1000 && gm->GetDistance(Home, Far) < 1000; ++i) gm->airports[Far].position[0] += 1e-6f;
        for (int i = 0; i < 1000 && gm->GetDistance(Home, Far) > 1000; ++i) gm->airports[Far].position[0] -= 1e-6f;
        ASSERT_EQ(gm->GetDistance(Home, Far), 1000);
        for (const int a : {Home, Far}) {
            gm->airportFlag[a] = 1;
            gm->airports[a].state = 1;
            gm->airports[a].country = 0;
            gm->airports[a].demandAScaled = 480.0f;
            gm->airports[a].demandBScaled = 480.0f;
        }
        DefineType(Special, 100, 1'000'000, 1);
        fare = gm->GetStandardFare(Home, Far, 0);
        freightFare = gm->GetStandardFare(Home, Far, 1);
    }

    // A served passenger route of company c with room for everyone.
    int Serve(int c, int kind = 0, int type = TypeA, int weeklyFlights = 10) {
        const int id = gm->fleetCount[c] + 1;
        AddAircraft(c, id, type, gm->routeCount[c] + 1);
        const int r = AddRoute(c, gm->routeCount[c] + 1, Home, Far, {id}, 0, weeklyFlights);
        Route& route = RouteAt(c, r);
        route.kind = kind;
        route.seatsOffered = kind == 0 ? Counts{1'000'000, 1'000'000, 1'000'000} : Counts{1'000'000, 0, 0};
        const int32_t f = kind == 0 ? fare : freightFare;
        route.fares = {f, static_cast<int32_t>(static_cast<float>(f) * 2.5f), f * 5};
        route.quality = 0;
        route.openMonth = 0;
        route.passengers = {-1, -1, -1};
        return r;
    }

    void Run(int kind) {
        Reindex();
        RouteSimulation::RebuildPairTable(*gm);
        DemandTurnStep::ComputeDemand(*gm, kind);
    }

    // The month's demand of the pair by class, from its base demand.
    std::array<float, 3> PassengerDemand() const {
        const float f = static_cast<float>(RouteOps::BaseDemand(*gm, 0, Home, Far, 1000)) *
                        ConstantTables::SeasonFactorTable[Month % 12];
        const float g = (1000.0f / 83200.0f + 0.1f) * std::sqrt(1.0f * 1.0f);
        return {(1.0f - 1.2f * g) * f, g * f, 0.2f * g * f};
    }

    // Attractiveness of a route set up by Serve in class k: 0.6, a little more
    // in business, whose fare rounds below its reference.
    float H(int k) const {
        const float reference = static_cast<float>(fare) * ConstantData::ClassFactorTable[k];
        const float own = k == 1 ? static_cast<float>(static_cast<int32_t>(static_cast<float>(fare) * 2.5f)) : reference;
        return 1.0f * (1.0f * ((2.0f - (own / reference * 0.85f + 0.15f)) * 0.6f));
    }

    int32_t fare = 0;
    int32_t freightFare = 0;
};

TEST_F(DemandTurnStepTest, ALoneRouteWithRoomCarriesItsAttractivenessShareOfTheDemand) {
    const int r = Serve(1);
    Run(0);
    const auto d = PassengerDemand();
    ASSERT_GT(d[1], 10.0f);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(RouteAt(1, r).passengers[k], static_cast<int32_t>(d[k] * H(k))) << k;
}

TEST_F(DemandTurnStepTest, CompaniesOnOnePairShareItsDemandByWeightAndSpillOverFullRoutes) {
    const int a = Serve(1, 0, TypeA, 10);  // weight 0.6 x 30
    const int b = Serve(2, 0, TypeA, 40);  // weight 0.6 x 60
    const int c = Serve(3, 0, TypeA, 10);
    RouteAt(3, c).seatsOffered[0] = 50;  // full at once
    Run(0);
    const float d = PassengerDemand()[0];
    // First pass: shares 30 : 60 : 30; the full route takes its seats and its
    // turned-away demand (50 / 0.6 = 83 passengers) leaves the pair.
    ASSERT_GT(d * 30.0f / 120.0f * 0.6f, 50.0f);
    EXPECT_EQ(RouteAt(3, c).passengers[0], 50);
    const float left = d - static_cast<float>(static_cast<int32_t>(50.0f / 0.6f));
    EXPECT_EQ(RouteAt(1, a).passengers[0], static_cast<int32_t>(left * 18.0f / 54.0f * 0.6f));
    EXPECT_EQ(RouteAt(2, b).passengers[0], static_cast<int32_t>(left * 36.0f / 54.0f * 0.6f));
    // Business goes by the same weights with nobody full.
    const float h1 = H(1);
    EXPECT_EQ(RouteAt(2, b).passengers[1],
              static_cast<int32_t>(PassengerDemand()[1] * (h1 * 60.0f) / (h1 * 30.0f + h1 * 60.0f + h1 * 30.0f) * h1));
}

TEST_F(DemandTurnStepTest, TheSpecialTypeFirstHalvesAttractivenessAndTriplesTheReferenceFare) {
    const int special = Serve(1, 0, Special);
    const int second = Serve(2);  // the special type only in its second slot
    AddAircraft(2, 9, Special, 2);
    RouteAt(2, second).aircraftIds[1] = 9;
    gm->companyRegionFloat[2].fill(100.0f);
    Run(0);
    // At a third of its reference: 0.5 x (2 - (1/3 x 0.85 + 0.15)) x 0.6.
    const float hSpecial =
        0.5f * (1.0f * ((2.0f - (static_cast<float>(fare) / (static_cast<float>(fare) * 3.0f) * 0.85f + 0.15f)) * 0.6f));
    const float d = PassengerDemand()[0];
    const float wSpecial = hSpecial * 30.0f;
    const float wNormal = 0.6f * 30.0f;
    const float sum = wSpecial + wNormal;
    EXPECT_EQ(RouteAt(1, special).passengers[0], static_cast<int32_t>(d * wSpecial / sum * hSpecial));
    EXPECT_EQ(RouteAt(2, second).passengers[0], static_cast<int32_t>(d * wNormal / sum * 0.6f));
}

TEST_F(DemandTurnStepTest, EconomyDemandNeverFallsBelowZero) {
    // A premium share above 1 / 1.2 would make economy demand negative.
    for (const int a : {Home, Far}) gm->airports[a].demandAScaled = 480.0f * 8.0f;
    const int r = Serve(1);
    Run(0);
    EXPECT_EQ(RouteAt(1, r).passengers[0], 0);
    EXPECT_GT(RouteAt(1, r).passengers[1], 0);
}

TEST_F(DemandTurnStepTest, MonthsBeyondTheDeflatorCurveUseItsLastEntry) {
    const int r = Serve(1);
    gm->companyRegionFloat[1] = {60, 70, 80, 90, 100, 110};
    gm->currentMonth = 849;
    Run(0);
    const Counts atEnd = RouteAt(1, r).passengers;
    gm->currentMonth = 849 + 12 * 20;  // the same month of the year
    Run(0);
    EXPECT_EQ(RouteAt(1, r).passengers, atEnd);
    EXPECT_GT(atEnd[0], 0);
}

TEST_F(DemandTurnStepTest, RoutesOutsideTheAllocationKeepLastMonthsCounts) {
    struct Case {
        const char* what;
        void (*spoil)(GameManager&, Route&);
    };
    const Case cases[] = {
        {"no weekly flights", [](GameManager&, Route& r) { r.weeklyFlights = 0; }},
        {"origin not in play", [](GameManager& gm, Route&) { gm.airportFlag[Home] = 0; }},
        {"origin not open", [](GameManager& gm, Route&) { gm.airports[Home].state = 0; }},
        {"pair nearer than 150 km", [](GameManager& gm, Route&) { gm.airports[Far].position = {0.02f, 0.0f}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const int r = Serve(1);
        c.spoil(*gm, RouteAt(1, r));
        Run(0);
        EXPECT_EQ(RouteAt(1, r).passengers, (Counts{-1, -1, -1}));
    }
}

TEST_F(DemandTurnStepTest, OnlyTheLaterOfTwoRoutesOfOneCompanyOnAPairTakesPart) {
    const int earlier = Serve(1);
    const int later = Serve(1);
    RouteAt(1, later).airports = {Far, Home};
    Run(0);
    EXPECT_EQ(RouteAt(1, earlier).passengers, (Counts{-1, -1, -1}));
    EXPECT_EQ(RouteAt(1, later).passengers[0], static_cast<int32_t>(PassengerDemand()[0] * 0.6f));
}

TEST_F(DemandTurnStepTest, AFreightCallWritesClassZeroOnly) {
    const int r = Serve(1, 1, TypeFreighter);
    RouteAt(1, r).seatsOffered = {1'000'000, 5, 5};
    Run(1);
    const float f = static_cast<float>(RouteOps::BaseDemand(*gm, 1, Home, Far, 1000));
    EXPECT_EQ(RouteAt(1, r).passengers[0], static_cast<int32_t>(f * 0.6f));
    EXPECT_EQ(RouteAt(1, r).passengers[1], -1);
    EXPECT_EQ(RouteAt(1, r).passengers[2], -1);
}

TEST_F(DemandTurnStepTest, EventsAtAnEndScaleThePairDemand) {
    struct Case {
        int kind;
        int startOffset;  // from the current month
        float factor;
    };
    // Kind 5 running: -70 %; the month before it starts: -20 %; freight feels 0.3 of it.
    const Case cases[] = {{0, 0, 0.3f}, {0, 1, 0.8f}, {1, 0, 0.79f}, {1, 1, 0.94f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.startOffset);
        SetUp();
        gm->worldEvents[0] = WorldEvent{Far, 5, Month + c.startOffset, 3};
        const int r = Serve(1, c.kind, c.kind == 0 ? TypeA : TypeFreighter);
        Run(c.kind);
        const float base = static_cast<float>(RouteOps::BaseDemand(*gm, c.kind, Home, Far, 1000));
        const float season = c.kind == 0 ? ConstantTables::SeasonFactorTable[Month % 12] : 1.0f;
        const float modifier = c.kind == 0 ? (c.startOffset == 0 ? -70.0f : -20.0f) * 0.01f + 1.0f
                                           : (c.startOffset == 0 ? -70.0f : -20.0f) * 0.003f + 1.0f;
        EXPECT_FLOAT_EQ(modifier, c.factor);
        float f = base * (modifier * 1.0f) * season;
        if (c.kind == 0) f = (1.0f - 1.2f * ((1000.0f / 83200.0f + 0.1f) * 1.0f)) * f;
        EXPECT_EQ(RouteAt(1, r).passengers[0], static_cast<int32_t>(f * 0.6f));
    }
}

TEST_F(DemandTurnStepTest, AirportBusinessesLegsAndLoungesRaiseCountsBeforeTheCapThenSeasonsCut) {
    const int r = Serve(1);
    Route& route = RouteAt(1, r);
    route.legIndex = 1;
    gm->companyAirports[1][Home].businessC = 1;
    gm->companyAirports[1][Far].businessC = 1;
    gm->companyAirports[1][Home].facilityC = 1;
    gm->companyAirports[1][Far].facilityC = 1;
    const auto d = PassengerDemand();
    const int32_t first = static_cast<int32_t>(d[2] * 0.6f);
    route.seatsOffered[2] = first + 2;  // the lounges lift first class past its seats
    Run(0);
    auto raise = [](int32_t p, bool lounges) {
        p = static_cast<int32_t>(1.14f * static_cast<float>(p));
        p = static_cast<int32_t>(static_cast<float>(p) * 1.1f);
        if (lounges) p = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(static_cast<float>(p) * 1.15f)) * 1.15f);
        return p;
    };
    EXPECT_EQ(route.passengers[0], raise(static_cast<int32_t>(d[0] * 0.6f), false));
    EXPECT_EQ(route.passengers[1], raise(static_cast<int32_t>(d[1] * H(1)), true));
    EXPECT_EQ(route.passengers[2], first + 2);

    gm->seasonalEventTargets = {Far, Home};
    gm->seasonalEventValues = {0.5f, 0.9f};
    Run(0);
    EXPECT_EQ(route.passengers[2], static_cast<int32_t>(static_cast<float>(first + 2) * 0.5f));
}

TEST_F(DemandTurnStepTest, RoutesThatAllFillUpCarryExactlyTheirSeats) {
    const int a = Serve(1);
    const int b = Serve(2);
    RouteAt(1, a).seatsOffered[0] = 10;
    RouteAt(2, b).seatsOffered[0] = 10;
    gm->companyAirports[1][Home].businessC = 1;  // not applied: the class ends full
    Run(0);
    EXPECT_EQ(RouteAt(1, a).passengers[0], 10);
    EXPECT_EQ(RouteAt(2, b).passengers[0], 10);
}

}  // namespace
