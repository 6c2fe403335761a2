// The index of the purchase screen: groups and series tabs of the types on
// sale, the cell the screen opens on, the tutorial's target and the lease list.
#include <gtest/gtest.h>

#include <vector>

#include "fleet/FleetFixture.h"
#include "fleet/PurchaseCatalogue.h"

namespace {

using Cell = PurchaseCatalogue::Cell;

class PurchaseCatalogueTest : public FleetFixture {
protected:
    void SetUp() override {
        FleetFixture::SetUp();
        for (auto& t : gm->aircraftTypes) t.availableUntilMonth = 0;
        gm->currentMonth = 100;
    }
    void Place(int type, int group, int series, int from = 0, bool leasable = false) {
        AircraftType& t = Define(type, 2);
        t.groupIndex = group;
        t.seriesIndex = series;
        t.availableFromMonth = from;
        t.leasable = leasable;
    }
};

TEST_F(PurchaseCatalogueTest, GroupsAndTabsHoldOnlyTypesOnSale) {
    Place(30, 1, 0);
    Place(31, 1, 0, 0, true);
    Place(32, 1, 2, 101);  // on sale from next month: counted nowhere
    Place(33, 3, 1, 0, true);
    Place(34, 5, 8);  // a series without a label
    gm->aircraftTypes[35] = gm->aircraftTypes[33];
    gm->aircraftTypes[35].availableUntilMonth = 100;  // its last month was the one before

    EXPECT_EQ(PurchaseCatalogue::Groups(*gm), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(PurchaseCatalogue::GroupCounts(*gm)[1], 2);
    EXPECT_EQ(PurchaseCatalogue::Tabs(*gm, 1), (std::vector<int32_t>{0})) << "one tab, the other nine inactive";
    EXPECT_TRUE(PurchaseCatalogue::Tabs(*gm, 5).empty());
    EXPECT_EQ(PurchaseCatalogue::TypesOf(*gm, {1, 0}), (std::vector<int32_t>{30, 31}));
    EXPECT_EQ(PurchaseCatalogue::LeaseList(*gm), (std::vector<int32_t>{31, 33}));
    EXPECT_EQ(PurchaseCatalogue::GroupName(*gm, 1), "Type");
}

TEST_F(PurchaseCatalogueTest, TheScreenOpensOnTheFirstTabOrBackAtTheOrdersType) {
    Place(40, 4, 2);
    Place(41, 2, 1);
    EXPECT_EQ(PurchaseCatalogue::InitialSelection(*gm), (Cell{2, 1}));
    gm->selection.aircraftType = 40;
    gm->order.returnToPurchaseList = true;
    EXPECT_EQ(PurchaseCatalogue::InitialSelection(*gm), (Cell{4, 2}));
}

TEST_F(PurchaseCatalogueTest, TheTutorialTargetsTypeZeroOrElseFifteenOrElseACardTheScreenShows) {
    Place(0, 0, 3);
    Place(15, 0, 3);
    gm->tutorialActive = true;
    PurchaseCatalogue::SetTutorialTarget(*gm);
    EXPECT_EQ(gm->tutorialPending, 0);
    EXPECT_EQ(gm->tutorialArg, 0);

    gm->aircraftTypes[0].availableFromMonth = 200;
    Place(9, 0, 3);
    Place(12, 0, 3);
    Place(13, 0, 2);
    PurchaseCatalogue::SetTutorialTarget(*gm);
    EXPECT_EQ(gm->tutorialPending, 15);
    EXPECT_EQ(gm->tutorialArg, 2) << "types 9 and 12 come before its card";
    EXPECT_EQ(PurchaseCatalogue::InitialSelection(*gm), (Cell{0, 3}));

    // Neither on sale: the first passenger type of the first tab, whose card
    // the screen shows (a freighter before it in its cell is passed by).
    gm->aircraftTypes[15].availableFromMonth = 200;
    Place(22, 0, 1);
    gm->aircraftTypes[22].cabinClasses = 0;
    Place(24, 0, 1);
    PurchaseCatalogue::SetTutorialTarget(*gm);
    EXPECT_EQ(gm->tutorialPending, 24);
    EXPECT_EQ(gm->tutorialArg, 1);
    EXPECT_EQ(PurchaseCatalogue::InitialSelection(*gm), (Cell{0, 1}));
}

}  // namespace
