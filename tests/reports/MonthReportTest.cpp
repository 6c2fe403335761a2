// The month report: when it opens, what it shows, and what its close leaves
// behind in the preferences and the registry.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "map/MapViewController.h"
#include "reports/MonthReportScreen.h"
#include "reports/ReportFixture.h"
#include "state/GlobalRegistry.h"
#include "state/NumberFormat.h"
#include "state/PrefKey.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/MonthReportRule.h"

namespace {

// Checks first the bare rule that decides whether a report is due, then the screen itself, and
// last the month transition that opens it. The rule weighs the month stored at the last close
// against the current month, the unread events and the end of the period. Opening the screen
// clears the unread count and fills the registry slot; closing stores the month and empties the
// slot. Tests that ask the rule again after an opening must therefore set the unread count anew.
TEST(MonthReportRuleTest, DueForAnUnseenMonthWithUnreadEventsWhileThePeriodRuns) {
    // A month is unseen when it differs from the dismissed one, not only when it is later: 7
    // dismissed in month 5 is still due. Month 0 against a stored 0 is not due, even with an
    // unread event.
    struct Case {
        int dismissed, month, unread;
        bool over, due;
    } cases[] = {
        {0, 5, 1, false, true},  {4, 5, 3, false, true},   {5, 5, 1, false, false},
        {0, 5, 0, false, false}, {0, 5, 1, true, false},   {0, 0, 1, false, false},
        {7, 5, 1, false, true},  {5, 5, 0, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthReportRule::IsDue(c.dismissed, c.month, c.unread, c.over), c.due)
            << c.dismissed << " " << c.month << " " << c.unread << " " << c.over;
}

class MonthReportTest : public ReportTest {};

// Pages the month-transition window to its close, once its panels are in.
void PageToClose(MapViewController* transition) {
    engine::UiHarness::Step(6);
    // The first call turns to the second page, and the second closes the window, which lets the
    // month report open.
    transition->FinishMonthView();
    transition->FinishMonthView();
}

TEST_F(MonthReportTest, ShowsTheNewMonthAndEachWorldFigureWithItsChangeAndMarksTheEventsRead) {
    // Months count from 0 at the start of 1960: 119 is 9 x 12 + 11, so month 12 of 1969, and 120
    // starts 1970. A change is shown without its sign, as the trend carries the direction: 96.5
    // after 100 gives "3.50" and a fall. No change leaves the label empty. The fuel's 1.25 shows
    // as $1.2K, not $1.3K.
    struct Case {
        int month;
        const char* date;
        float economyNow, economyBefore, fuelNow, fuelBefore;
        int economyTrend, fuelTrend;
        const char *economyChange, *fuelChange;
    } cases[] = {
        {0, "Month 1, 1960", 100, 100, 260, 260, MonthReportScreen::Unchanged, MonthReportScreen::Unchanged, "", ""},
        {119, "Month 12, 1969", 96.5f, 100, 260.5f, 260, MonthReportScreen::EconomyFell, MonthReportScreen::FuelRose,
         "3.50", "$0.5K"},
        {120, "Month 1, 1970", 101.25f, 100, 258.75f, 260, MonthReportScreen::EconomyRose, MonthReportScreen::FuelFell,
         "1.25", "$1.2K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        gm->currentMonth = c.month;
        // Index 0 of a history is the current month and index 1 the month before it.
        gm->economyHistory[0] = c.economyNow;
        gm->economyHistory[1] = c.economyBefore;
        gm->fuelPriceHistory[0] = c.fuelNow;
        gm->fuelPriceHistory[1] = c.fuelBefore;
        gm->eventUnread = 4;
        auto* report = Open<MonthReportScreen>(MonthReportScreen::PrefabPath);
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->dateLabel->text(), c.date);
        EXPECT_EQ(report->economyValueLabel->text(), fmt::format("{:.2f}", c.economyNow)) << "the value stays";
        EXPECT_EQ(report->economyTrend, c.economyTrend);
        EXPECT_EQ(report->economyChangeLabel->text(), c.economyChange);
        EXPECT_EQ(report->fuelValueLabel->text(), NumberFormat::FormatMoneyPrice(c.fuelNow));
        EXPECT_EQ(report->fuelTrend, c.fuelTrend);
        EXPECT_EQ(report->fuelChangeLabel->text(), c.fuelChange);
        EXPECT_EQ(report->captionLabels[1]->text(), "World economy");
        EXPECT_EQ(gm->eventUnread, 0);
        EXPECT_EQ(GlobalRegistry::monthReport.get(), report);
        // Closes this case's report, so that the next case opens its own into an empty slot.
        report->SaveMonth();
        engine::UiHarness::Step();
    }
}

TEST_F(MonthReportTest, ClosingStoresTheMonthAndEmptiesTheSlotWithOrWithoutAManager) {
    gm->currentMonth = 42;
    gm->eventUnread = 1;
    auto* report = Open<MonthReportScreen>(MonthReportScreen::PrefabPath);
    ASSERT_NE(report, nullptr);
    // A handle turns null once the object is destroyed, where the plain report pointer would be
    // left dangling.
    const engine::Handle<engine::GameObject> object = report->gameObject().handle();
    ASSERT_TRUE(engine::UiHarness::Click("MonthReportScreen/Sheet/CloseButton"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::ReportMonth), 42);
    // The slot is empty at once, while the object itself lasts until the next step.
    EXPECT_EQ(GlobalRegistry::monthReport.get(), nullptr);
    engine::UiHarness::Step();
    EXPECT_EQ(object.get(), nullptr);
    // Opening the report marked the events read; with one unread again, only the stored month 42
    // can keep the rule from being due.
    gm->eventUnread = 1;
    EXPECT_FALSE(MonthReportRule::IsDue(*gm)) << "the same month's report does not come back";

    // A report that lost its manager stores 0, so the report comes back, and
    // still leaves the slot empty: the next month transition must not reach it.
    gm->eventUnread = 1;
    // Opened directly, without asking the rule, which would refuse month 42 a second time.
    report = Open<MonthReportScreen>(MonthReportScreen::PrefabPath);
    ASSERT_NE(report, nullptr);
    report->manager = nullptr;
    report->SaveMonth();
    report->SaveMonth();  // a second close of the same report does nothing more
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::ReportMonth, -1), 0);
    EXPECT_EQ(GlobalRegistry::monthReport.get(), nullptr);
    engine::UiHarness::Step();
    gm->eventUnread = 1;
    EXPECT_TRUE(MonthReportRule::IsDue(*gm));
}

TEST_F(MonthReportTest, TheEndOfAMonthTransitionReplacesAReportStillOpenWithTheNewMonths) {
    gm->currentMonth = 8;
    gm->eventUnread = 2;
    auto* old = Open<MonthReportScreen>(MonthReportScreen::PrefabPath);
    ASSERT_NE(old, nullptr);
    const engine::Handle<engine::GameObject> oldObject = old->gameObject().handle();

    // The month moves on while the report of month 8 is still open and holds the slot.
    gm->currentMonth = 9;
    gm->eventUnread = 1;
    MapViewController::RegisterPrefab();
    CompanyLevelPopup::RegisterPrefab();
    auto* transition = Open<MapViewController>(ScreenPaths::MonthTransition);
    ASSERT_NE(transition, nullptr);
    PageToClose(transition);
    engine::UiHarness::Step();
    EXPECT_EQ(oldObject.get(), nullptr);
    auto* fresh = GlobalRegistry::Get<MonthReportScreen>(GlobalRegistry::monthReport);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->dateLabel->text(), "Month 10, 1960");

    // With the period over no report opens, whatever is unread.
    fresh->SaveMonth();
    engine::UiHarness::Step();
    // Month 10 differs from the stored 9 and events are unread, so the ended period alone holds
    // the report back.
    gm->currentMonth = 10;
    gm->eventUnread = 3;
    gm->periodOver = true;
    transition = Open<MapViewController>(ScreenPaths::MonthTransition);
    PageToClose(transition);
    engine::UiHarness::Step();
    EXPECT_EQ(GlobalRegistry::monthReport.get(), nullptr);
}

}  // namespace
