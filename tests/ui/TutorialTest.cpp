// The tutorial in a new game, headless: its offer, its pages, the HUD buttons
// each step opens, its texts, leaving it, and opening it again after a visit.
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/UiHarness.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/Tutorial.h"
#include "ui/WorldFixture.h"

using engine::UiHarness;

namespace {

class TutorialTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gm = &NewStandardGame(true);
        Step(1);
    }
    static Tutorial& Guide() { return *Tutorial::instance(); }
    static std::string Hint() { return Guide().stepText->text(); }
    static bool HintShown() { return Guide().hintPanel->gameObject().activeInHierarchy(); }
    static bool Usable(const engine::Button* b) { return b->enabled() && b->interactable(); }
    static bool Usable(int menuButton) { return Usable(Hud().menuButtons[static_cast<size_t>(menuButton)]); }
    GameManager* gm = nullptr;
};

TEST_F(TutorialTest, ANewGameOffersTheTutorialAndItsPagesLeadToTheAircraftMenu) {
    ASSERT_NE(Tutorial::instance(), nullptr);
    EXPECT_TRUE(gm->tutorialActive);
    EXPECT_TRUE(Shown("Start the tutorial"));
    EXPECT_TRUE(Shown("Play without it"));
    EXPECT_EQ(CompanyLevelPopup::instance(), nullptr) << "the month window waits for the tutorial's end";
    ASSERT_TRUE(ClickText("Start the tutorial"));
    Step();
    EXPECT_TRUE(HintShown());
    EXPECT_NE(Hint().find("not a single aircraft"), std::string::npos) << Hint();
    ASSERT_TRUE(ClickText("Next"));
    Step();
    EXPECT_EQ(gm->tutorialStep, 2) << "the second page leads straight on to the third";
    ASSERT_TRUE(ClickText("Next"));
    Step();
    EXPECT_EQ(gm->tutorialStep, 3);
    EXPECT_NE(Hint().find("Everything begins with an aircraft"), std::string::npos) << Hint();
    EXPECT_FALSE(Usable(8)) << "the aircraft menu stays shut on the opening pages";
    EXPECT_FALSE(Usable(Hud().rivalViewButton));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ClickText("Next"));
        Step();
    }
    EXPECT_EQ(gm->tutorialStep, 6);
    EXPECT_FALSE(Guide().introPanel->activeSelf());
    EXPECT_FALSE(Guide().nextButton->gameObject().activeSelf()) << "the player must act now";
    EXPECT_EQ(Hint(), "Open the Aircraft menu, then press Buy.");
    EXPECT_TRUE(Usable(8));
    EXPECT_FALSE(Usable(0));
    EXPECT_FALSE(Usable(GameHud::NextMonthButton));
    ASSERT_TRUE(ClickText("Aircraft"));
    Step();
    EXPECT_EQ(gm->tutorialStep, 7);
}

TEST_F(TutorialTest, LeavingAtAnyStepAsksThenUnlocksTheHudAndOpensTheMonthWindow) {
    ASSERT_TRUE(ClickText("Start the tutorial"));
    Step();
    ASSERT_TRUE(ClickText("Leave"));
    Step();
    EXPECT_EQ(gm->dialogMessageId, MessageId::AskLeaveTutorial);
    ASSERT_TRUE(ClickText("No"));
    Step();
    EXPECT_TRUE(gm->tutorialActive);
    ASSERT_TRUE(ClickText("Leave"));
    Step();
    ASSERT_TRUE(ClickText("Yes"));
    Step(2);
    EXPECT_FALSE(gm->tutorialActive);
    EXPECT_EQ(gm->tutorialDone, 1);
    EXPECT_EQ(Tutorial::instance(), nullptr);
    EXPECT_EQ(UiHarness::Find("Tutorial"), nullptr);
    EXPECT_NE(CompanyLevelPopup::instance(), nullptr);
    for (int b : {0, 8, static_cast<int>(GameHud::NextMonthButton)}) EXPECT_TRUE(Usable(b)) << b;
    EXPECT_TRUE(Usable(Hud().rivalViewButton));
}

TEST_F(TutorialTest, EscapeAsksToLeaveAsLeaveDoesAndNeverClosesTheScreenItLeadsThrough) {
    ASSERT_TRUE(ClickText("Start the tutorial"));
    Step();
    for (const char* press : {"Next", "Next", "Next", "Next", "Next", "Aircraft", "Buy"}) {
        ASSERT_TRUE(ClickText(press)) << press;
        Step(30);
    }
    ASSERT_EQ(gm->tutorialStep, 8);
    ASSERT_NE(UiHarness::Find("AircraftPurchaseScreen"), nullptr);
    UiHarness::PressKey(engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(gm->dialogMessageId, MessageId::AskLeaveTutorial);
    EXPECT_NE(UiHarness::Find("AircraftPurchaseScreen"), nullptr) << "the screen under the guide keeps its place";
    UiHarness::PressKey(engine::KeyCode::Escape);  // the question's own No
    Step(2);
    EXPECT_TRUE(gm->tutorialActive);
    EXPECT_EQ(gm->tutorialStep, 8);
    EXPECT_NE(UiHarness::Find("AircraftPurchaseScreen"), nullptr);
    // With the text box hidden there is no Leave to press, and Escape still asks.
    ASSERT_TRUE(ClickText("Aster 410A"));
    Step(30);
    ASSERT_TRUE(ClickText("Choose"));
    Step(30);
    ASSERT_FALSE(HintShown());
    UiHarness::PressKey(engine::KeyCode::Escape);
    Step(2);
    ASSERT_TRUE(ClickText("Yes"));
    Step(2);
    EXPECT_FALSE(gm->tutorialActive);
    EXPECT_EQ(Tutorial::instance(), nullptr);
}

TEST_F(TutorialTest, OpenedAgainAfterAVisitItOffersToGoOnAndShowsTheStepAsItWas) {
    ASSERT_TRUE(ClickText("Start the tutorial"));
    gm->tutorialStep = 19;
    gm->tutorialTarget = 42;
    Guide().ShowStep();
    Step();
    const std::string before = Hint();
    const auto anchor = Guide().pointer->anchorMin();
    engine::GameObject::Destroy(&Guide().gameObject());
    Step();
    ASSERT_NE(ScreenBase::OpenScreenIfBuilt(ScreenPaths::Tutorial), nullptr);
    Step();
    EXPECT_TRUE(Shown("Go on with the tutorial"));
    ASSERT_TRUE(ClickText("Go on with the tutorial"));
    Step();
    EXPECT_EQ(gm->tutorialStep, 19);
    EXPECT_EQ(Hint(), before);
    EXPECT_EQ(Guide().pointer->anchorMin(), anchor) << "placed by the steps before it";
    EXPECT_EQ(Guide().GetHintObject(), 42);
    EXPECT_FALSE(Guide().introPanel->activeSelf());
}

TEST_F(TutorialTest, StepTextsAreFilledSafelyAndAMissingOneShowsTheStepNumber) {
    Tutorial& t = Guide();
    const int home = gm->companyHomeAirport[0];
    EXPECT_EQ(t.StepText(12), "Your aircraft is based at " + gm->airports[home].name + ". Click " +
                                  gm->airports[home].name + " on the globe.");
    t.labelTable.entries["step_12"] = "{0} and {3}";
    gm->airports[home].name = "{1}";
    EXPECT_EQ(t.StepText(12), "{1} and {3}") << "a name is put in as it stands, an extra placeholder stays";
    t.labelTable.entries.erase("step_13");
    gm->tutorialStep = 16;
    t.ShowStep();
    EXPECT_EQ(t.stepText->text(), "Step 16");
}

TEST_F(TutorialTest, TheSuggestedAircraftIsDescribedByWhatItCarriesAndHowFarItFlies) {
    ASSERT_TRUE(ClickText("Start the tutorial"));
    gm->tutorialStep = 9;
    struct Case {
        int32_t type;
        std::string hint;
    };
    // Types 0 and 15 have their texts written out; type 1, suggested in a
    // period that sells neither, is described from its figures (9,260 km).
    for (const Case& c : {Case{0, "The Aster 410A carries 174 passengers and flies up to 6,700 km. Press Choose."},
                          Case{15, "The Aster 430G8 carries 189 passengers and flies up to 5,400 km. Press Choose."},
                          Case{1, "The Aster 410B carries 189 passengers and flies up to 9,300 km. Press Choose."}}) {
        gm->tutorialPending = c.type;
        Guide().ShowStep();
        EXPECT_EQ(Hint(), c.hint) << c.type;
    }
}

}  // namespace
