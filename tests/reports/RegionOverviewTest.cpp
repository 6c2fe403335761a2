// The regional staff headless: each region's level within its bounds and its
// cost by the region's need, the regions with nothing to staff, and a rival's
// regions, which are only shown.
#include <gtest/gtest.h>

#include "company/RunningTheCompanyFixture.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/RegionOverview.h"
#include "simulation/StaffCosts.h"
#include "state/NumberFormat.h"

namespace {

// Opens the regional staff screen for the player or for a rival and changes levels by calling its
// increase and decrease methods with a region's index. Each change is followed from the stored
// level to the region's labels, its buttons and the monthly total, with the expected costs taken
// from StaffCosts. Calling the methods directly goes round the buttons, so the limits must hold in
// the methods too and not just in a disabled button.
class RegionOverviewTest : public RunningTheCompanyTest {};

TEST_F(RegionOverviewTest, ARegionsLevelStepsWithinItsBoundsAndCostsWhatItsNeedAsks) {
    const int r = RegionOf(far);
    const auto i = static_cast<size_t>(r);
    // Level 6 is one below the top: the first increase reaches 7 and the second has to leave it
    // there.
    gm->companyRegionStaffLevel[0][i] = 6;
    auto* o = Open<RegionOverview>();
    ASSERT_NE(o, nullptr);
    const int32_t need = StaffCosts::Of(*gm, 0).regional[i];
    EXPECT_EQ(o->regionWeights[i], need);
    o->IncreaseStaff(r);
    EXPECT_EQ(gm->companyRegionStaffLevel[0][i], 7);
    EXPECT_EQ(o->staffLevelLabels[i]->text(), "7");
    EXPECT_EQ(o->staffCostLabels[i]->text(), NumberFormat::FormatMoney(StaffCosts::RegionalCost(need, 7)) + " a month");
    EXPECT_FALSE(o->increaseButtons[i]->IsInteractable());
    o->IncreaseStaff(r);
    EXPECT_EQ(gm->companyRegionStaffLevel[0][i], 7) << "no level above 7";
    // Seven steps lead from 7 to exactly 0, where a region costs nothing whatever its need.
    for (int k = 0; k < 7; ++k) o->DecreaseStaff(r);
    EXPECT_EQ(gm->companyRegionStaffLevel[0][i], 0);
    EXPECT_EQ(o->staffCostLabels[i]->text(), "$0 a month");
    EXPECT_FALSE(o->decreaseButtons[i]->IsInteractable());

    int64_t total = 0;
    for (int64_t cost : o->regionCosts) total += cost;
    // The total is read after the last decrease, so it has to have followed the changes made since
    // the screen was opened.
    EXPECT_EQ(o->totalCostLabel->text(), NumberFormat::FormatMoney(total) + " a month");
}

TEST_F(RegionOverviewTest, ARegionWithNothingToStaffOffersNoLevelAndKeepsItsOwn) {
    // Finds the first region whose need is 0; the test relies on the fixture's world having one.
    int idle = 0;
    while (StaffCosts::Of(*gm, 0).regional[static_cast<size_t>(idle)] > 0) ++idle;
    const auto i = static_cast<size_t>(idle);
    // A level other than 0 shows that the idle region's setting is kept, while its cost is 0 all
    // the same.
    gm->companyRegionStaffLevel[0][i] = 4;
    auto* o = Open<RegionOverview>();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->regionGroups[i]->activeSelf());
    o->IncreaseStaff(idle);
    EXPECT_EQ(gm->companyRegionStaffLevel[0][i], 4);
    EXPECT_EQ(o->regionCosts[i], 0);
}

TEST_F(RegionOverviewTest, ARivalsRegionsAreShownAndCannotBeChanged) {
    gm->selection.viewedCompany = 1;
    gm->companyRegionFloat[1][0] = 55.5f;
    // Taken after the test's own writes and before the screen opens, so a change made by the
    // opening or by the refused calls below would show in the digest.
    const uint64_t before = Digest();
    auto* o = Open<RegionOverview>();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->companyLabel->text(), gm->companyNames[1]);
    EXPECT_EQ(o->regionFigureLabels[0]->text(), "55.5");
    for (int r = 0; r < RegionOverview::Regions; ++r) {
        EXPECT_FALSE(o->decreaseButtons[static_cast<size_t>(r)]->IsInteractable());
        EXPECT_FALSE(o->increaseButtons[static_cast<size_t>(r)]->IsInteractable());
        o->IncreaseStaff(r);
        o->DecreaseStaff(r);
    }
    EXPECT_EQ(Digest(), before);
}

}  // namespace
