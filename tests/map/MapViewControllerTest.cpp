// The month-transition window: its pages, what its closing press leaves
// behind, and when that press opens the month report.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/UiHarness.h"
#include "map/MapViewController.h"
#include "reports/ReportFixture.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/ScreenPaths.h"

namespace {

// Drives the window by calling its press methods directly and stepping frames between them.
// Opening it locks map input and leaves page at 0; the slide-in brings page 1, FinishMonthView
// goes on to page 2, and a further call there closes the window. A press counts only once the
// panels are in, so the tests call SlideIn before each press they expect to work. The outcome is
// read from the window's fields and from state that outlives it: gm, the saved preferences and
// GlobalRegistry.
class MapViewControllerTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        MapViewController::RegisterPrefab();
        CompanyLevelPopup::RegisterPrefab();
    }
    MapViewController* OpenWindow() { return Open<MapViewController>(ScreenPaths::MonthTransition); }
    // Past the slide-in's wait and its slides.
    static void SlideIn() { engine::UiHarness::Step(24); }
    // False for a destroyed object as well as a hidden one. It reads the object's own active flag,
    // so a hidden parent does not make it false.
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o.get() && o->activeSelf(); }
};

TEST_F(MapViewControllerTest, NextPagesOnAndClosesBackReturnsAndAnEarlyNextIsIgnored) {
    // Starts away from 0 so that the reset made by the closing press can be seen at the end.
    gm->selection.viewedCompany = 3;
    MapViewController* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Taken while the window is alive: the raw pointer can't be used after the closing press, but
    // the handle then reads null.
    const engine::Handle<engine::GameObject> object = window->gameObject().handle();
    EXPECT_TRUE(gm->screens.mapInputLock);

    // Before the panels are in, Next does nothing.
    window->FinishMonthView();
    EXPECT_EQ(window->page, 0);
    SlideIn();
    ASSERT_EQ(window->page, 1);
    EXPECT_EQ(window->sidePanelA->rectTransform()->anchoredPosition().x,
              window->sidePanelAAnchors[1]->rectTransform()->anchoredPosition().x);
    EXPECT_FALSE(Shown(window->backButton->gameObject().handle()));
    window->PreviousPage();  // nothing before page 2
    EXPECT_EQ(window->page, 1);

    window->FinishMonthView();
    // The page number changes with the press itself; the panels are checked only after their
    // slide.
    EXPECT_EQ(window->page, 2);
    SlideIn();
    EXPECT_FALSE(Shown(window->sidePanelA));
    EXPECT_FALSE(Shown(window->firstPageExtra));
    EXPECT_TRUE(Shown(window->secondPagePanel));
    EXPECT_TRUE(Shown(window->dropPanelB));
    EXPECT_TRUE(Shown(window->backButton->gameObject().handle()));

    window->PreviousPage();
    EXPECT_EQ(window->page, 1);
    EXPECT_TRUE(Shown(window->sidePanelA));
    EXPECT_FALSE(Shown(window->secondPagePanel));
    SlideIn();

    window->FinishMonthView();
    SlideIn();
    EXPECT_TRUE(gm->screens.mapInputLock) << "the map stays locked until the closing press";
    window->FinishMonthView();
    engine::UiHarness::Step();
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_FALSE(gm->screens.mapInputLock);
    EXPECT_EQ(gm->selection.viewedCompany, 0);
}

TEST_F(MapViewControllerTest, TheTutorialStepsOnWithEachPressAndKeepsBackHidden) {
    gm->tutorialActive = true;
    gm->tutorialStep = 31;
    MapViewController* window = OpenWindow();
    SlideIn();
    window->FinishMonthView();
    EXPECT_EQ(gm->tutorialStep, 32);
    // On page 2 without the tutorial this button is shown.
    EXPECT_FALSE(Shown(window->backButton->gameObject().handle()));
    SlideIn();
    window->FinishMonthView();
    EXPECT_EQ(gm->tutorialStep, 33);
}

// Rows two and three each change one value of the first row, so each shows that its condition
// alone keeps the report shut. The last has 2 unread and a new month, yet the ended period still
// wins.
TEST_F(MapViewControllerTest, TheClosingPressOpensTheMonthReportOnlyWhenItIsDue) {
    struct Case {
        int dismissed, month, unread;
        bool over, opens;
    } cases[] = {
        {4, 5, 1, false, true},   // a new month with news
        {5, 5, 1, false, false},  // its report was dismissed already
        {4, 5, 0, false, false},  // nothing new happened
        {4, 5, 2, true, false},   // the period is over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dismissed << " " << c.month << " " << c.unread << " " << c.over);
        engine::PlayerPrefs::SetInt(PrefKey::ReportMonth, c.dismissed);
        gm->currentMonth = c.month;
        gm->eventUnread = c.unread;
        gm->periodOver = c.over;
        MapViewController* window = OpenWindow();
        SlideIn();
        window->FinishMonthView();
        SlideIn();
        window->FinishMonthView();
        engine::UiHarness::Step();
        EXPECT_EQ(GlobalRegistry::monthReport.get() != nullptr, c.opens);
        // The registry outlives the window, so a report left open here would make the next row's
        // null check fail.
        if (engine::Behaviour* report = GlobalRegistry::monthReport.get()) engine::GameObject::Destroy(&report->gameObject());
        engine::UiHarness::Step();
    }
}

}  // namespace
