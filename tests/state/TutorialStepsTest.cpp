// The tutorial's step table: which controls each step leaves usable, what its
// texts are filled with, and the airport it sends the player to.
#include <gtest/gtest.h>

#include "state/GameConstants.h"
#include "state/RouteFixture.h"
#include "state/TutorialSteps.h"

namespace {

using Lock = TutorialLock;

TEST(TutorialStepsTest, EachLockOpensOnlyAtTheStepsThatNeedIt) {
    struct Case {
        Lock lock;
        int step;
        bool usable;
    } cases[] = {
        {Lock::AircraftMenu, 5, false},   {Lock::AircraftMenu, 6, true},   {Lock::AircraftMenu, 12, true},
        {Lock::AircraftMenu, 13, false},  {Lock::NextMonth, 29, false},    {Lock::NextMonth, 30, true},
        {Lock::NextMonth, 31, false},     {Lock::MapCamera, 14, false},    {Lock::MapCamera, 15, true},
        {Lock::GlobeSearch, 15, false},   {Lock::GlobeSearch, 16, true},   {Lock::GlobeStepBack, 28, false},
        {Lock::GlobeStepBack, 29, true},  {Lock::TransitionBack, 30, true}, {Lock::TransitionBack, 31, false},
        {Lock::TransitionBack, 32, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TutorialSteps::UsableAt(c.step, c.lock), c.usable)
            << "lock " << static_cast<int>(c.lock) << " at step " << c.step;
}

TEST(TutorialStepsTest, StepTextsTakeTheInsertedTextsOrTheAirportNames) {
    const TutorialSteps::TextArguments a{{"A", "B", "C"}, "Home", "Target"};
    using Args = std::vector<std::string>;
    struct Case {
        int text;
        Args args;
    } cases[] = {
        {6, {}}, {7, {"A", "A"}}, {8, {"A", "B", "C"}}, {12, {"Home", "Home"}},
        {13, {"Target"}}, {18, {"Target"}}, {19, {"A"}}, {25, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TutorialSteps::ArgumentsOf(c.text, a), c.args) << c.text;
}

TEST(TutorialStepsTest, EveryStepIsInTheTableAndOnlyTheLastHasNoTrigger) {
    for (int s = 0; s < TutorialSteps::Count; ++s) {
        const TutorialStep* step = TutorialSteps::Step(s);
        ASSERT_NE(step, nullptr) << s;
        EXPECT_EQ(step->triggers.empty(), step->finish) << s;
        EXPECT_LT(step->text, TutorialSteps::TextCount) << s;
        EXPECT_LT(step->picture, TutorialSteps::PictureCount) << s;
    }
    EXPECT_EQ(TutorialSteps::Step(-1), nullptr);
    EXPECT_EQ(TutorialSteps::Step(TutorialSteps::Count), nullptr);
}

// A world with only the airports a test opens: the home airport on the equator
// and the others east of it at exact distances.
class TutorialTargetTest : public RouteFixture {
protected:
    static constexpr int Home = 10;

    void SetUp() override {
        RouteFixture::SetUp();
        CloseAll();
    }
    void CloseAll() {
        for (int i = 0; i < GameConstants::AirportSlots; ++i) gm->airports[i].state = 0;
        gm->airportPairs.Clear();
        gm->companyHomeAirport[GameConstants::PlayerCompany] = Home;
        Place(Home, 0, 0);
        gm->airports[Home].state = 1;
    }

    // An open airport `km` from home with that demand and free slots.
    void Open(int airport, int km, float demand, int freeSlots = 100) {
        PlaceEast(airport, Home, km);
        gm->airports[airport].state = 1;
        gm->airports[airport].demandAScaled = demand;
        gm->airports[airport].demandBScaled = 0;
        gm->airportStates[airport].level = 0;
        gm->airportStates[airport].capacity = 200;
        gm->airportStates[airport].slotsHeld = 200 - freeSlots;
    }
    void PairRoutes(int airport, int routes) { gm->airportPairs.Write(Home, airport).a[0] = routes; }
    int Pick(int previous = 0) const { return TutorialSteps::PickTargetAirport(*gm, previous); }
};

TEST_F(TutorialTargetTest, OnlyAirportsFrom1000To5199KmQualifyAndTheMostDemandWins) {
    Open(20, 999, 900);
    Open(21, 1000, 10);
    Open(22, 5200, 900);
    EXPECT_EQ(Pick(), 21);
    Open(23, 5199, 10);
    EXPECT_EQ(Pick(), 23) << "of equal demand, the later airport";
    Open(24, 3000, 11);
    EXPECT_EQ(Pick(), 24);
    Open(25, 3000, 500, 49);
    EXPECT_EQ(Pick(), 24) << "49 free slots are too few";
    Open(26, 3000, 500);
    PairRoutes(26, 3);
    EXPECT_EQ(Pick(), 24) << "three passenger routes on the pair are too many";
    Open(27, 3000, 500);
    gm->airportStates[27].level = -1;
    EXPECT_EQ(Pick(), 24) << "an airport still being opened";
}

TEST_F(TutorialTargetTest, WithoutACandidateTheRuleIsEasedUntilAnAirportQualifies) {
    struct Airport {
        int index, km;
        float demand;
        int freeSlots = 100, pairRoutes = 0, level = 0;
    };
    struct Case {
        const char* world;
        std::vector<Airport> airports;
        int target;
    } cases[] = {
        {"every airport nearer than 1000 km", {{20, 400, 50}, {21, 700, 80}}, 21},
        {"every pair served by three routes", {{20, 2000, 50, 100, 3}, {21, 3000, 80, 100, 4}}, 21},
        {"every airport short of slots, one with a few", {{20, 2000, 90, 0}, {21, 3000, 80, 5}}, 21},
        {"every airport full", {{20, 2000, 50, 0}, {21, 300, 80, -3, 5}}, 21},
        {"the only other open airport is not usable yet", {{20, 2000, 50, 100, 0, -1}}, 7},
    };
    for (const Case& c : cases) {
        CloseAll();
        for (const Airport& a : c.airports) {
            Open(a.index, a.km, a.demand, a.freeSlots);
            PairRoutes(a.index, a.pairRoutes);
            gm->airportStates[a.index].level = a.level;
        }
        EXPECT_EQ(Pick(7), c.target) << c.world;
    }
}

}  // namespace
