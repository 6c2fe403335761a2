// What the screens report moves the tutorial on only when its step waits for
// it, and the events in the order a player meets them lead from the welcome to
// the last step.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/StateTest.h"
#include "ui/TutorialHooks.h"

namespace {

using E = TutorialEvent;

class ShownSteps : public engine::Behaviour {
public:
    GameManager* gm = nullptr;
    std::vector<int> shown;
    void ShowStep() { shown.push_back(gm->tutorialStep); }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table =
            engine::MessageTable::For<ShownSteps>().On(std::string(TutorialHooks::ShowStepMessage), &ShownSteps::ShowStep);
        return table;
    }
};

class TutorialHooksTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        gm->tutorialActive = true;
        tutorial = engine::GameObject::Create("Tutorial")->AddComponent<ShownSteps>();
        tutorial->gm = gm;
        GlobalRegistry::tutorial = tutorial->handle<engine::Behaviour>();
    }
    void TearDown() override {
        GlobalRegistry::tutorial.reset();
        StateTest::TearDown();
    }
    GameManager* gm = nullptr;
    ShownSteps* tutorial = nullptr;
};

TEST_F(TutorialHooksTest, AnEventMovesTheStepOnOnlyWhereTheStepWaitsForIt) {
    struct Case {
        int step;
        E event;
        int messageId;
        int after;
    } cases[] = {
        {0, E::Next, -1, 1},
        {6, E::AircraftMenuOpened, -1, 7},
        {6, E::Next, -1, 6},  // the next button is gone once the player must act
        {7, E::CardFlipped, -1, 7},
        {8, E::CardFlipped, -1, 9},
        {13, E::AircraftOrdered, -1, 15},  // the order passes by step 14
        {14, E::MessageClosed, MessageId::AskEndMonth, 15},
        {21, E::MessageClosed, MessageId::AskEndMonth, 21},
        {21, E::MessageClosed, MessageId::WelcomeSlots, 22},
        {20, E::AirportEntered, -1, 22},  // no window shows the welcome message step 21 waits for
        {28, E::RouteNoticeShown, -1, 29},
        {28, E::MultiLegCommitted, -1, 29},
        {29, E::AirportViewDone, -1, 30},
        {29, E::TakeOffEnded, -1, 30},
        {30, E::MonthTransitionEnded, -1, 30},
        {31, E::MonthTransitionEnded, -1, 32},
        {32, E::MonthTransitionEnded, -1, 33},
        {34, E::Next, -1, 34},
    };
    for (const Case& c : cases) {
        gm->tutorialStep = c.step;
        tutorial->shown.clear();
        const bool moved = TutorialHooks::OnEvent(gm, c.event, c.messageId);
        EXPECT_EQ(gm->tutorialStep, c.after) << "step " << c.step << " event " << static_cast<int>(c.event);
        EXPECT_EQ(moved, c.after != c.step);
        EXPECT_EQ(tutorial->shown, moved ? std::vector<int>{c.after} : std::vector<int>{});
    }
}

TEST_F(TutorialHooksTest, NothingMovesWithoutARunningTutorial) {
    gm->tutorialActive = false;
    gm->tutorialStep = 8;
    EXPECT_FALSE(TutorialHooks::OnEvent(gm, E::CardFlipped));
    EXPECT_EQ(gm->tutorialStep, 8);
    EXPECT_FALSE(TutorialHooks::Waits(gm, E::CardFlipped));
    EXPECT_TRUE(TutorialHooks::Usable(gm, TutorialLock::NextMonth));
    EXPECT_FALSE(TutorialHooks::OnEvent(nullptr, E::CardFlipped));
}

TEST_F(TutorialHooksTest, ThePlayersWayThroughTheGameLeadsFromTheWelcomeToTheLastStep) {
    const std::vector<E> way{
        E::Next, E::Next, E::Next, E::Next, E::Next, E::Next,  // the welcome's pages
        E::AircraftMenuOpened, E::PurchaseScreenOpened, E::CardFlipped, E::TypeChosen, E::AircraftBought,
        E::CabinChosen, E::OptionsChosen, E::AircraftOrdered, E::FirstAirportPicked, E::SecondAirportPicked,
        E::RouteAirportsConfirmed, E::PlanAirportOpened, E::SlotsOpened, E::AirportEntered, E::AirportViewLeft, E::NewRouteOpened, E::RouteAircraftPicked, E::RouteSetupOpened, E::MultiLegOpened,
        E::Next, E::MultiLegCommitted, E::AirportViewDone, E::MonthEndConfirmed, E::MonthTransitionEnded,
        E::MonthTransitionEnded, E::Next,
    };
    gm->tutorialStep = 0;
    for (E e : way) {
        const int before = gm->tutorialStep;
        const int id = before == 21 ? MessageId::WelcomeSlots : -1;
        EXPECT_TRUE(TutorialHooks::OnEvent(gm, e, id)) << "step " << before << " event " << static_cast<int>(e);
    }
    EXPECT_EQ(gm->tutorialStep, 34);
    std::vector<int> expected;
    for (int s = 1; s <= 34; ++s)
        if (s != 14 && s != 21) expected.push_back(s);
    EXPECT_EQ(tutorial->shown, expected);
}

}  // namespace
