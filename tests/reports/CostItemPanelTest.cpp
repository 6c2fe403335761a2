// The cost items headless: the figures of the routes and fleet as they are,
// the two levels stepped and what they do to the prices and quantities, the
// question above the grade, a rival's items, and that nothing is written.
#include <gtest/gtest.h>

#include <cmath>

#include "company/RunningTheCompanyFixture.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/CostItemPanel.h"
#include "reports/CostItemRules.h"
#include "state/ConstantTables.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"

namespace {

// Opens the cost item panel, steps its two levels and compares the stored levels, figures, colours
// and buttons. For each company, companyIntA holds the price level and companyIntB the quantity
// level. A digest of the state taken before opening and compared afterwards shows that displaying
// the items changes nothing it covers. The last test calls the rules without a panel, to count
// seats on a route with broken data.
class CostItemPanelTest : public RunningTheCompanyTest {};

TEST_F(CostItemPanelTest, TheItemsFollowTheLevelsAndShowingThemWritesNothing) {
    gm->companyIntA[0] = 0;
    gm->companyIntB[0] = 0;
    gm->companies[0].grade = 4;
    // Taken after the test's own writes, so that only a change made by opening the panel can alter
    // it.
    const uint64_t before = Digest();
    auto* p = Open<CostItemPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Digest(), before) << "neither the items nor the routes' seats are written";
    EXPECT_EQ(p->priceLabels[0]->text(),
              NumberFormat::FormatMoney(ConstantTables::CostItemBasePrice[0]) + " per 1,000");
    // Button 0 steps down and button 1 up. At level 0 there is nothing below, so both down buttons
    // are off.
    EXPECT_FALSE(p->priceLevelButtons[0]->IsInteractable());
    EXPECT_FALSE(p->quantityLevelButtons[0]->IsInteractable());
    EXPECT_EQ(p->statusLabel->color(), CostItemPanel::BelowGradeColour);
    const int32_t crews = p->figures.quantity[0];
    ASSERT_GT(crews, 0);

    p->StepPriceLevel(1);
    p->StepQuantityLevel(1);
    EXPECT_EQ(gm->companyIntA[0], 1);
    EXPECT_EQ(gm->companyIntB[0], 1);
    // Each price level adds a tenth to the base price, and the cast drops the fraction: a base of
    // 1,234 at level 1 would give 1,357.4 and show 1,357. The factor is a float here to give the
    // same rounding.
    EXPECT_EQ(p->figures.price[0], static_cast<int32_t>(ConstantTables::CostItemBasePrice[0] * 1.1f));
    EXPECT_GT(p->figures.quantity[0], crews) << "0.85 of each quantity became 1.0";
    EXPECT_EQ(p->totalLabel->text(), NumberFormat::FormatMoney(CostItemRules::MonthlyCost(p->figures)) + " a month");
    // Price level 1 has reached image 1 but not image 2, so the two show the two step colours.
    EXPECT_EQ(p->StepColour(true), p->priceLevelImages[1]->color());
    EXPECT_EQ(p->StepColour(false), p->priceLevelImages[2]->color());

    // The level stands at 1, so five more steps would make 6; it stops at 4, where the up button
    // goes off.
    for (int k = 0; k < 5; ++k) p->StepQuantityLevel(1);
    EXPECT_EQ(gm->companyIntB[0], 4);
    EXPECT_FALSE(p->quantityLevelButtons[1]->IsInteractable());
}

TEST_F(CostItemPanelTest, RaisingThePriceLevelFromTheGradeUpAsksFirst) {
    gm->companies[0].grade = 1;
    // The price level equals the grade, so the next step up would pass it and has to be confirmed.
    gm->companyIntA[0] = 1;
    auto* p = Open<CostItemPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->statusLabel->color(), CostItemPanel::AtGradeColour);
    p->StepPriceLevel(1);
    ASSERT_TRUE(p->openPopup);
    EXPECT_EQ(gm->dialogMessageId, MessageId::AskRaisePriceLevel);
    EXPECT_EQ(gm->companyIntA[0], 1) << "nothing before the answer";
    p->OnMessageYes();
    EXPECT_EQ(gm->companyIntA[0], 2);
}

TEST_F(CostItemPanelTest, ARivalsItemsAreShownAndCannotBeChanged) {
    gm->selection.viewedCompany = 1;
    gm->companyIntA[1] = 3;
    const uint64_t before = Digest();
    auto* p = Open<CostItemPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->companyLabel->text(), gm->companyNames[1]);
    for (auto* b :
         {p->priceLevelButtons[0], p->priceLevelButtons[1], p->quantityLevelButtons[0], p->quantityLevelButtons[1]})
        EXPECT_FALSE(b->IsInteractable());
    EXPECT_EQ(p->figures.price[0], static_cast<int32_t>(ConstantTables::CostItemBasePrice[0] * 1.3f));
    // The steps are called directly, past the disabled buttons, so the methods themselves must
    // refuse to change a rival's levels.
    p->StepPriceLevel(1);
    p->StepQuantityLevel(0);
    EXPECT_EQ(Digest(), before);
}

TEST_F(CostItemPanelTest, SeatsAreCountedFromTheAircraftTheFleetStillHasAndNeverFromNothing) {
    Route& route = gm->routes[0][0];
    const std::vector<int64_t> seats = CostItemRules::RecountSeats(*gm, 0);
    ASSERT_EQ(seats.size(), 1u);
    // A count above zero here shows that the zero further down comes from the changes made in
    // between.
    EXPECT_GT(seats[0], 0);
    // An aircraft without speed on a route that ends where it starts, and one the fleet no longer has.
    Aircraft& plane = gm->fleets[0][gm->FindFleetIndex(0, route.aircraftIds[0])];
    plane.speed = 0;
    // Equal airports leave no distance and the aircraft has no speed, so a flight time found by
    // dividing the two would be 0 / 0. The count must come out as 0 instead.
    route.airports[1] = route.airports[0];
    route.aircraftIds[1] = 999;
    EXPECT_EQ(CostItemRules::RecountSeats(*gm, 0)[0], 0);
    const CostItems::Figures f = CostItemRules::Figures(*gm, 0);
    for (int32_t q : f.quantity) EXPECT_GE(q, 0);
}

}  // namespace
