// The monthly company-level window: the level rules, the months left, the
// fades and the tap, and the registry slot that never holds a window gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Resources.h"
#include "state/GlobalRegistry.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/ScreenPaths.h"
#include "ui/WorldFixture.h"

namespace {

TEST(CompanyLevelRulesTest, OneLevelAMonthOnceTheValuePassesTheNextThreshold) {
    // Levels 1 to 4 rise at 500,000, 1,000,000, 2,000,000 and 4,000,000, the threshold itself
    // included, and level 5 is the top. A value of 5,000,000 at level 1 still gives only level 2,
    // because a call moves up one level at most.
    struct Case {
        int level;
        int64_t value;
        int next;
    } cases[] = {
        {1, 500'000, 2},   {1, 499'999, 1},   {2, 999'999, 2},   {2, 1'000'000, 3}, {3, 2'000'000, 4},
        {4, 4'000'000, 5}, {5, 90'000'000, 5}, {1, 5'000'000, 2}, {4, 3'999'999, 4}, {1, -10, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(CompanyLevelPopup::NextLevel(c.level, c.value), c.next) << c.level << " " << c.value;
}

TEST(CompanyLevelRulesTest, MonthsLeftInTheLastTenYearsTheLastMonthAndTheEnd) {
    using R = CompanyLevelPopup::Remaining;
    // With the end at 840, months 720 to 838 count as months left, 839 is the last month and 840
    // the end. Outside 720 to 840 there is no notice.
    const int end = 840;
    struct Case {
        int month;
        R remaining;
    } cases[] = {{end - 121, R::None}, {end - 120, R::MonthsLeft}, {end - 2, R::MonthsLeft}, {end - 1, R::LastMonth},
                 {end, R::PeriodEnds}, {end + 1, R::None},         {0, R::None}};
    for (const Case& c : cases) EXPECT_EQ(CompanyLevelPopup::RemainingFor(c.month, end), c.remaining) << c.month;
    // Five months are left here. Comparing the month with end - 120 in int would pass below
    // INT32_MIN, so the rule has to hold without that subtraction overflowing.
    EXPECT_EQ(CompanyLevelPopup::RemainingFor(INT32_MIN, INT32_MIN + 5), R::MonthsLeft) << "no wrap at the int limit";
}

class CompanyLevelPopupTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gm = &NewStandardGame();
        // The window the HUD opened at start goes; each test opens its own.
        CompanyLevelPopup::instance()->ShowOrClose();
        // The closed window is destroyed only as the frame runs, so without this step it would
        // still be there when a test opens its own.
        Step(1);
    }
    // Loads the window from its prefab and runs one frame before fetching it through the slot. The
    // reference is good only until the window is destroyed, so tests must not use it after a close
    // has run its course.
    CompanyLevelPopup& Open() {
        engine::Instantiate(*engine::Resources::LoadPrefab(CompanyLevelPopup::PrefabPath));
        Step(1);
        return *CompanyLevelPopup::instance();
    }
    GameManager* gm = nullptr;
};

TEST_F(CompanyLevelPopupTest, FadesInIgnoresAnEarlyTapAndAppliesTheRiseWhenTapped) {
    // Level 2 at exactly 1,000,000 is due for level 3, and 120 months before the end is the first
    // month with a notice, so one window shows both.
    gm->companies[0].level = 2;
    gm->companyValue[0] = 1'000'000;
    gm->currentMonth = gm->endMonth - 120;
    CompanyLevelPopup& window = Open();
    EXPECT_TRUE(window.contentPanels[1]->activeSelf()) << "a rise to level 3 has its own content";
    EXPECT_TRUE(window.remainingText->text().find("120") != std::string::npos);
    window.TapToClose();
    Step(15);
    ASSERT_EQ(CompanyLevelPopup::instance(), &window) << "a tap while it fades in does nothing";
    EXPECT_GE(window.fader->alpha(), 1.0f);
    EXPECT_EQ(gm->companies[0].level, 2) << "the level rises when the window closes";

    window.TapToClose();
    Step(9);
    EXPECT_NE(CompanyLevelPopup::instance(), nullptr) << "ten frames to fade out";
    Step(2);
    EXPECT_EQ(gm->companies[0].level, 3);
    EXPECT_EQ(CompanyLevelPopup::instance(), nullptr);
}

TEST_F(CompanyLevelPopupTest, TheSlotIsEmptyTheMomentTheWindowGoesWhicheverWayItGoes) {
    struct Case {
        const char* how;
        bool periodOver;
        int level;
        int64_t value;
    } cases[] = {{"no rise", false, 1, 100}, {"a rise", false, 1, 600'000}, {"the period over", true, 1, 600'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        gm->periodOver = c.periodOver;
        gm->companies[0].level = c.level;
        gm->companyValue[0] = c.value;
        CompanyLevelPopup& window = Open();
        window.ShowOrClose();
        EXPECT_FALSE(GlobalRegistry::smallWindow) << "empty in the same frame, before the window is destroyed";
        Step(1);
        EXPECT_EQ(engine::UiHarness::Find("PeriodEndPanel") != nullptr, c.periodOver) << "the period's end follows";
        // The panel would otherwise stay in the scene and be found by a later look for it.
        if (engine::GameObject* end = engine::UiHarness::Find("PeriodEndPanel")) engine::GameObject::Destroy(end);
        EXPECT_EQ(gm->companies[0].level, c.periodOver || c.value < 500'000 ? 1 : 2) << "no rise once the period is over";
        Step(1);
    }
    // Destroyed from outside, it leaves the slot too.
    gm->periodOver = false;
    // This way out does not go through ShowOrClose, so the slot has to be emptied by the
    // destruction itself, which is why it is checked after a frame and not at once.
    engine::GameObject::Destroy(&Open().gameObject());
    Step(1);
    EXPECT_FALSE(GlobalRegistry::smallWindow);
}

}  // namespace
