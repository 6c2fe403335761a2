// The company report: the count of its four figures from last month's value
// to this month's, and what it shows before and after.
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "reports/CompanyReportScreen.h"
#include "reports/ReportFixture.h"

namespace {

using CR = CompanyReportScreen;

TEST(CompanyReportCountTest, EachFigureArrivesInItsStepsWhileItsChangeCountsUpFromZero) {
    struct Case {
        int64_t before, now, step;
        int steps;  // steps that move the figure
    } cases[] = {
        {1'000'000, 400'000, 10'000, 60},  // a fall counts down, its change up
        {100, 150, 1, 50},                 // a change below 120 moves one at a time
        {0, 7'000'000'000, 116'666'666, 61},
        {-500, 500, 16, 63},
        {250, 250, 0, 0},  // unchanged: never moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        CR::Figure f{c.now, c.before, c.before, 0, 0, false};
        CR::StartCount(f, 60);
        EXPECT_EQ(f.moving, c.now != c.before);
        EXPECT_EQ(f.step, c.step);
        int steps = 0;
        int64_t lastChange = 0;
        while (CR::CountStep(f)) {
            ++steps;
            EXPECT_GE(f.shownChange, lastChange) << "the change only counts up";
            lastChange = f.shownChange;
            ASSERT_LE(steps, 1000);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(f.shown, c.now);
        EXPECT_EQ(f.shownChange, c.now > c.before ? c.now - c.before : c.before - c.now);
        EXPECT_FALSE(f.moving);
    }
}

class CompanyReportTest : public ReportTest {};

TEST_F(CompanyReportTest, TheScreenCountsFrameByFrameToThisMonthsFigures) {
    Company& c = gm->companies[0];
    c.monthEndCash = {400'000, 1'000'000};
    c.valueHistory[0] = c.valueHistory[1] = 2'500'000;
    c.passengerHistory[0] = 150;
    c.passengerHistory[1] = 100;
    c.monthProfit = 0;
    auto* report = Open<CR>(CR::PrefabPath);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->arrows[CR::Cash], CR::Fall);
    EXPECT_EQ(report->arrows[CR::Value], CR::Same);
    EXPECT_EQ(report->arrows[CR::Passengers], CR::Rise);
    EXPECT_EQ(report->resultLabel->text(), "Break-even");
    EXPECT_EQ(report->valueLabels[CR::Value]->text(), "$2.5B");
    EXPECT_EQ(report->changeLabels[CR::Value]->text(), "$0");
    // The first step ran with the start.
    EXPECT_EQ(report->valueLabels[CR::Cash]->text(), "$990M");
    EXPECT_EQ(report->changeLabels[CR::Cash]->text(), "$10M");
    engine::UiHarness::Step(30);
    EXPECT_EQ(report->valueLabels[CR::Cash]->text(), "$690M");
    EXPECT_EQ(report->valueLabels[CR::Passengers]->text(), "131");
    engine::UiHarness::Step(40);
    EXPECT_EQ(report->valueLabels[CR::Cash]->text(), "$400M");
    EXPECT_EQ(report->changeLabels[CR::Cash]->text(), "$600M");
    EXPECT_EQ(report->valueLabels[CR::Passengers]->text(), "150");
    EXPECT_EQ(report->changeLabels[CR::Passengers]->text(), "50");
    EXPECT_EQ(report->valueLabels[CR::Value]->text(), "$2.5B");
}

}  // namespace
