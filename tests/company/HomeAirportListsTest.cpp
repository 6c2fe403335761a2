#include <gtest/gtest.h>

#include <vector>

#include "company/HomeAirportLists.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

namespace {

// A small world: every airport closed and out of play but the few a test opens.
class HomeAirportListsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        ASSERT_TRUE(gm->NewGameReset());
        for (Airport& a : gm->airports) a.state = 0;
        gm->airportFlag.fill(0);
        for (int c = 0; c < HomeAirportLists::Countries; ++c) gm->countryRegion[c] = c % 6;
    }
    void Open(int airport, int country, const std::string& name, int flag = 1, int state = 1) {
        gm->airports[airport].country = country;
        gm->airports[airport].name = name;
        gm->airports[airport].state = state;
        gm->airportFlag[airport] = flag;
    }
    GameManager* gm = nullptr;
};

TEST_F(HomeAirportListsTest, RanksByNameWithTiesByIndexAndClosesUpEmptyRegions) {
    // Region 0 has no selectable airport: one closed, one out of play.
    Open(1, 0, "Closed", 1, 0);
    Open(2, 6, "Out of play", 0, 1);
    // Region 1: countries 1, 7 and 13; 7 and 13 share a name.
    gm->countryNames[1] = "Norway";
    gm->countryNames[7] = "Austria";
    gm->countryNames[13] = "Austria";
    Open(10, 1, "Oslo");
    Open(11, 7, "Vienna");
    Open(12, 7, "Graz");
    Open(13, 7, "Graz");
    Open(14, 7, "salzburg");  // case does not put it before upper case letters' names
    Open(15, 13, "Linz");
    // Region 4: one country.
    gm->countryNames[4] = "Chile";
    Open(20, 4, "Santiago");

    HomeAirportLists lists;
    lists.Recount(*gm);
    EXPECT_EQ(lists.regionCountryCount[0], 0);
    EXPECT_EQ(lists.regionCountryCount[1], 3);
    EXPECT_EQ(lists.ListedRegions(), (std::vector<int>{1, 4}));
    EXPECT_EQ(lists.regionRow[1], 0);
    EXPECT_EQ(lists.regionRow[4], 1);
    EXPECT_EQ(lists.FirstRegion(), 1);
    EXPECT_EQ(lists.CountriesOf(*gm, 1), (std::vector<int>{7, 13, 1}));
    EXPECT_EQ(lists.countryAirportCount[7], 4);
    EXPECT_EQ(lists.AirportsOf(*gm, 7), (std::vector<int>{12, 13, 14, 11}));
    EXPECT_EQ(lists.CountryAt(*gm, 1, 3), -1);
    EXPECT_EQ(lists.AirportAt(*gm, 7, 4), -1);
    EXPECT_TRUE(lists.CountriesOf(*gm, 0).empty());
}

TEST_F(HomeAirportListsTest, NoSelectableAirportListsNothingAndFallsBackToRegion0) {
    Open(5, 3, "Closed", 1, 0);
    HomeAirportLists lists;
    lists.Recount(*gm);
    EXPECT_TRUE(lists.ListedRegions().empty());
    EXPECT_EQ(lists.FirstRegion(), 0);
    EXPECT_EQ(lists.AirportAt(*gm, lists.CountryAt(*gm, 0, 0), 0), -1);
}

}  // namespace
