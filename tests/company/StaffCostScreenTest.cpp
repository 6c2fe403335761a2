// The staff screen headless: the needs and costs it shows for the player and
// a rival, the crew level it steps, the screens it opens, and that showing it
// changes nothing in the world.
#include <gtest/gtest.h>

#include <string>

#include "company/RunningTheCompanyFixture.h"
#include "company/StaffCostScreen.h"
#include "engine/Image.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/RegionOverview.h"
#include "simulation/StaffCosts.h"
#include "state/NumberFormat.h"

using engine::UiHarness;

namespace {

// Each test starts from the fixture's airline of London with slots and an airport in New York,
// three tanks and 20 units of fuel.
class StaffCostScreenTest : public RunningTheCompanyTest {};

TEST_F(StaffCostScreenTest, ItShowsTheNeedsAndCostsAndLeavesTheWorldAsItWas) {
    // A region with nothing to staff keeps the level it has: the screen only shows.
    int idle = 0;
    while (StaffCosts::Of(*gm, 0).regional[static_cast<size_t>(idle)] > 0) ++idle;
    // The loop stopped at the first region with a need of 0. The odd level of 5 there would show
    // up if drawing the screen tidied unstaffed regions away.
    gm->companyRegionStaffLevel[0][static_cast<size_t>(idle)] = 5;
    gm->companyStaffLevel[0] = 3;
    // Taken after the test's own edits, so a different digest below can only come from opening,
    // starting or refreshing the screen.
    const uint64_t before = Digest();
    auto* s = Open<StaffCostScreen>();
    ASSERT_NE(s, nullptr);
    s->Refresh();
    EXPECT_EQ(Digest(), before);
    EXPECT_EQ(gm->companyRegionStaffLevel[0][static_cast<size_t>(idle)], 5);

    // New York's slots and owned airport (level 2): 20 + 90 staff there, 60 crew.
    const StaffCosts::Needs needs = StaffCosts::Of(*gm, 0);
    EXPECT_EQ(s->needs.regional, needs.regional);
    // A lower bound, because other airports of the airline in the same region would add to New
    // York's 110.
    EXPECT_GE(needs.regional[static_cast<size_t>(RegionOf(far))], 110);
    EXPECT_GE(needs.crew, 60);
    EXPECT_EQ(s->crewCostText->text(), NumberFormat::FormatMoney(StaffCosts::CrewCost(needs.crew, 3)) + " a month");
    // The expected total is added up region by region, since each region's need is paid at that
    // region's own level.
    int64_t regional = 0;
    for (int r = 0; r < GameConstants::RegionCount; ++r)
        regional += StaffCosts::RegionalCost(needs.regional[static_cast<size_t>(r)],
                                             gm->companyRegionStaffLevel[0][static_cast<size_t>(r)]);
    EXPECT_EQ(s->staffCostText->text(), NumberFormat::FormatMoney(regional) + " a month");
    EXPECT_EQ(s->regionNameTexts[static_cast<size_t>(idle)]->color(), StaffCostScreen::RowInk(true));
    EXPECT_EQ(s->regionNameTexts[static_cast<size_t>(RegionOf(far))]->color(), StaffCostScreen::RowInk(false));
    EXPECT_EQ(s->tankCountText->text(), "3 tanks");
    EXPECT_EQ(s->fuelStockText->text(), "20 units");
    // Three tanks give 120 units, so a tank counts for 40.
    EXPECT_EQ(s->fuelCapacityText->text(), "120 units");
    EXPECT_EQ(s->fuelBuyPriceText->text(), "$150K a unit");
    EXPECT_TRUE(s->fuelButton->IsInteractable());
}

TEST_F(StaffCostScreenTest, ARivalsStaffAreShownWithEveryChangeGreyed) {
    // The screen shows the company selected here, so this is set before it opens.
    gm->selection.viewedCompany = 1;
    gm->companyStaffLevel[1] = 4;
    const uint64_t before = Digest();
    auto* s = Open<StaffCostScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->companyText->text(), gm->companyNames[1]);
    EXPECT_EQ(s->staffLevelText->text(), "4");
    EXPECT_FALSE(s->minusButton->IsInteractable());
    EXPECT_FALSE(s->plusButton->IsInteractable());
    EXPECT_FALSE(s->fuelButton->IsInteractable());
    EXPECT_TRUE(s->regionDialogButton->IsInteractable()) << "its regions can be looked at";
    // Called directly, past the greyed buttons: the handlers themselves have to leave a rival's
    // level alone, and the digest proves that they do.
    s->OnStaffPlus();
    s->OnStaffMinus();
    EXPECT_EQ(Digest(), before);
}

TEST_F(StaffCostScreenTest, TheCrewLevelStepsFromNoneToSevenAndTheCostFollows) {
    // One step below the top, so a single click reaches 7 and has to grey the plus button.
    gm->companyStaffLevel[0] = 6;
    auto* s = Open<StaffCostScreen>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(UiHarness::Click(s->plusButton->gameObject()));
    EXPECT_EQ(gm->companyStaffLevel[0], 7);
    EXPECT_EQ(s->staffLevelText->text(), "7");
    EXPECT_EQ(s->crewCostText->text(), NumberFormat::FormatMoney(StaffCosts::CrewCost(s->needs.crew, 7)) + " a month");
    EXPECT_FALSE(s->plusButton->IsInteractable());
    // Written straight into the game state, which the screen doesn't notice by itself. Refresh
    // brings its buttons and texts up to date before the click from 1 to 0.
    gm->companyStaffLevel[0] = 1;
    s->Refresh();
    ASSERT_TRUE(UiHarness::Click(s->minusButton->gameObject()));
    EXPECT_EQ(gm->companyStaffLevel[0], 0);
    EXPECT_EQ(s->crewCostText->text(), "$0 a month");
    EXPECT_FALSE(s->minusButton->IsInteractable());
}

TEST_F(StaffCostScreenTest, TheRegionalStaffItOpensRefreshItWhenTheyClose) {
    auto* s = Open<StaffCostScreen>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(UiHarness::Click(s->regionDialogButton->gameObject()));
    UiHarness::Step();
    auto* regions = UiHarness::Find("RegionOverview")->GetComponent<RegionOverview>();
    ASSERT_NE(regions, nullptr);
    const int r = RegionOf(far);
    const int32_t level = gm->companyRegionStaffLevel[0][static_cast<size_t>(r)];
    regions->IncreaseStaff(r);
    EXPECT_EQ(gm->companyRegionStaffLevel[0][static_cast<size_t>(r)], level + 1);
    // Copied after the level went up but before the dialog closes, so the difference checked below
    // has to come from closing it.
    const std::string shown = s->staffCostText->text();
    regions->Close();
    UiHarness::Step();
    EXPECT_NE(s->staffCostText->text(), shown) << "the staff screen shows the new level's cost";

    // The same staff screen now opens its two other panels in turn, and the fuel panel is closed
    // again before the costs are opened.
    ASSERT_TRUE(UiHarness::Click(s->fuelButton->gameObject()));
    UiHarness::Step();
    ASSERT_NE(UiHarness::Find("FuelStockPanel"), nullptr);
    ASSERT_TRUE(UiHarness::Click("FuelStockPanel/Sheet/CloseButton"));
    UiHarness::Step();
    ASSERT_TRUE(UiHarness::Click(s->costsButton->gameObject()));
    UiHarness::Step();
    EXPECT_NE(UiHarness::Find("CostItemPanel"), nullptr);
}

}  // namespace
