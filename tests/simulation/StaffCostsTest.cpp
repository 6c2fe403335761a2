// What a company's routes and airports ask of staff, and what the levels cost.
#include <gtest/gtest.h>

#include "simulation/SimFixture.h"
#include "simulation/StaffCosts.h"

namespace {

class StaffCostsTest : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        gm->airportFlag.fill(1);
        for (int a = 0; a < GameConstants::AirportSlots; ++a) {
            gm->airportStates[a] = AirportState{};
            for (int c = 0; c < Companies; ++c) gm->companyAirports[c][a] = CompanyAirport{};
        }
        // An airport of another region than airport 0.
        while (Region(far) == Region(0)) ++far;
    }
    int Region(int airport) const { return gm->countryRegion[gm->airports[airport].country]; }
    int far = 1;
};

TEST_F(StaffCostsTest, RouteEndsSlotAirportsAndOwnedAirportsNeedStaffInTheirRegionsAndCrewForTheSeats) {
    DefineType(TypeA, 150, 1'000'000, 2);
    AddAircraft(0, 7, TypeA, 1);
    AddRoute(0, 1, 0, far, {7});
    Reindex();
    gm->companyAirports[0][0].slots = 3;
    gm->companyAirports[0][far].slots = 1;
    StaffCosts::Needs needs = StaffCosts::Of(*gm, 0);
    EXPECT_EQ(needs.regional[Region(0)], 12 + 20);
    EXPECT_EQ(needs.regional[Region(far)], 12 + 20);
    EXPECT_EQ(needs.crew, 10);

    // Owning an airport of level 3 where the company also holds slots: both count.
    gm->airportStates[far].owner = 1;
    gm->airportStates[far].level = 3;
    needs = StaffCosts::Of(*gm, 0);
    EXPECT_EQ(needs.regional[Region(far)], 32 + 120);
    EXPECT_EQ(needs.crew, 10 + 80);

    // A rival's airport, an airport out of play and an aircraft that is not the company's count nothing.
    gm->airportStates[0].owner = 2;
    gm->airportFlag[far] = 0;
    RouteAt(0, 0).aircraftIds[1] = 99;
    needs = StaffCosts::Of(*gm, 0);
    EXPECT_EQ(needs.regional[Region(far)], 12);
    EXPECT_EQ(needs.crew, 10);
}

TEST_F(StaffCostsTest, ARegionCostsHalfItsNeedTimesTheLevelToTheOneAndAHalfAndTheCrewTheLevelToTheOnePointSeven) {
    const struct {
        int32_t need, level, cost;
    } regional[] = {{32, 4, 128}, {100, 3, 259}, {12, 7, 111}, {44, 2, 62}, {44, 0, 0}, {0, 7, 0}, {-5, 7, 0}};
    for (const auto& c : regional)
        EXPECT_EQ(StaffCosts::RegionalCost(c.need, c.level), c.cost) << c.need << " " << c.level;
    EXPECT_EQ(StaffCosts::CrewCost(10, 3), 64);  // 10 x 6.47
    EXPECT_EQ(StaffCosts::CrewCost(10, 0), 0);

    StaffCosts::Needs needs;
    needs.regional = {32, 0, 100, 0, 0, 0};
    needs.crew = 10;
    gm->companyStaffLevel[0] = 3;
    gm->companyRegionStaffLevel[0] = {4, 7, 3, 0, 0, 0};
    EXPECT_EQ(StaffCosts::MonthlyCost(*gm, 0, needs), 64 + 128 + 259);
}

}  // namespace
