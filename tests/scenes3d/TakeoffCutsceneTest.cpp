// The take-off of a new route's first aircraft: on the take-off view's
// runway in the player's livery, its run, lift-off and climb with the camera
// after it, closing once; and in a game, the map's view that plays it after a
// route opens and puts the globe back when the aircraft is away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Mesh.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/UiHarness.h"
#include "map/MapViewRoot.h"
#include "map/WorldMapCamera.h"
#include "scenes3d/AirportSceneFixture.h"
#include "scenes3d/TakeoffCutscene.h"
#include "state/GlobalRegistry.h"
#include "state/SceneNames.h"
#include "ui/WorldFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int Type = 21;  // not the reference type 28

// SetUp gives the player, company 0, two aircraft and plans the route with the second, so a
// cutscene that took the first entry of the fleet would show another type. The liveries differ
// between the companies to make a wrong wearer visible.
class TakeoffCutsceneTest : public AirportSceneTest {
protected:
    void SetUp() override {
        AirportSceneTest::SetUp();
        gm->fleetCount[0] = 2;
        gm->fleets[0][1].typeIndex = Type;
        gm->routePlan.fleetIndexes[0] = 1;
        gm->routePlan.airports[0] = Airport;
        // Components run from 0 to 255, so 51 reads back as 51 / 255 = 0.2. Company 3's part 0 has
        // a green of 255 and would read 1.
        for (size_t k = 0; k < 8; ++k) gm->companyClassTable[0][k] = {255, 51, 0};
        // -51 reads back as -0.2. The parked aircraft differ here: for them a negative component
        // leaves the part's own colour in place.
        gm->companyClassTable[0][2] = {-51, 102, 255};  // below 0: applied all the same
        gm->companyClassTable[3][0] = {0, 255, 0};
    }
    // The stage dressed for the take-off, as the map's view does, and started.
    TakeoffCutscene& Takeoff() {
        GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(AirportStage::PrefabPath));
        // The stage has to be dressed before the first step, because that step starts the
        // cutscene.
        root->GetComponent<AirportSceneDresser>()->DressTakeoffView();
        engine::Runtime::Step(1.0 / 30.0);
        stage = root;
        return *root->transform().Find("TakeoffExtra")->gameObject().GetComponent<TakeoffCutscene>();
    }
    GameObject* stage = nullptr;
};

TEST_F(TakeoffCutsceneTest, TheRoutesFirstAircraftRollsLiftsOffAndClimbsAwayInThePlayersLivery) {
    TakeoffCutscene& t = Takeoff();
    ASSERT_TRUE(t.liveryParts[0] && t.liveryParts[2]);
    EXPECT_FLOAT_EQ(t.liveryParts[0]->color.g, 0.2f) << "the player's colours, not a rival's";
    EXPECT_FLOAT_EQ(t.liveryParts[2]->color.r, -0.2f);
    // A type whose sceneValueC is 3.53 below that of type 28 stands 3.53 / 1.765 = 2 lower, at
    // 6.5, and no type stands below 2.5.
    const float ground =
        std::max(2.5f, 8.5f - (gm->aircraftTypes[28].sceneValueC - gm->aircraftTypes[Type].sceneValueC) / 1.765f);
    EXPECT_FLOAT_EQ(t.groundHeight, ground);
    engine::Transform& plane = t.transform();
    EXPECT_EQ(t.state, TakeoffCutscene::TakeoffRun);

    engine::GameObject* eye = t.cameraObject.get();
    ASSERT_NE(eye, nullptr);
    const float startView = eye->GetComponent<engine::Camera>()->fieldOfView();
    // Sixty growths of 1 % multiply the speed by about 1.82, which is still short of the top; the
    // sixty-first reaches it. Counting from 0 would run one frame too many and fail the first
    // check.
    int frames = 1;  // the start's frame moved it once
    for (; frames < 60; ++frames) engine::Runtime::Step(1.0 / 30.0);
    EXPECT_LT(t.speed, t.topSpeed) << "60 frames at 1 % a frame";
    engine::Runtime::Step(1.0 / 30.0);
    EXPECT_GE(t.speed, t.topSpeed);
    // The aircraft runs towards smaller x, so the loop covers the part of the run before the nose
    // comes up.
    while (plane.position().x >= TakeoffCutscene::NoseUpX) {
        EXPECT_FLOAT_EQ(plane.position().y, ground) << "the nose rises only past x = -650";
        engine::Runtime::Step(1.0 / 30.0);
    }
    while (t.state == TakeoffCutscene::TakeoffRun) engine::Runtime::Step(1.0 / 30.0);
    EXPECT_FLOAT_EQ(plane.position().x, TakeoffCutscene::LiftOffX);
    // The height has already grown by the time the state changes, since the nose rises during the
    // last stretch of the run.
    EXPECT_GT(plane.position().y, ground);
    gm->tutorialActive = true;
    // Step 29 is the one that waits for the take-off. It is set while the aircraft climbs, so the
    // closing has to look at the tutorial when it happens and not at the start.
    gm->tutorialStep = 29;
    gm->screens.airportViewOpen = true;
    for (int k = 0; k < 900 && t.state == TakeoffCutscene::ClimbOut; ++k) engine::Runtime::Step(1.0 / 30.0);
    ASSERT_EQ(t.state, TakeoffCutscene::Closing);
    // Reaching the Closing state and doing the closing are two frames: the first only changes the
    // state, the next moves the tutorial on and clears the flag.
    engine::Runtime::Step(1.0 / 30.0);
    EXPECT_EQ(gm->tutorialStep, 30);
    EXPECT_FALSE(gm->screens.airportViewOpen);
    // Left standing (nothing hid it here), it closes nothing a second time.
    gm->tutorialStep = 29;
    gm->screens.airportViewOpen = true;
    for (int k = 0; k < 5; ++k) engine::Runtime::Step(1.0 / 30.0);
    EXPECT_EQ(gm->tutorialStep, 29);
    EXPECT_TRUE(gm->screens.airportViewOpen);
    EXPECT_FLOAT_EQ(plane.position().x, TakeoffCutscene::AwayX);
    EXPECT_GT(plane.position().y, ground + 150) << "climbing away";

    // The camera has turned after the aircraft and drawn in on it.
    const Vector3 towards = (plane.position() - eye->transform().position()).normalized();
    // Both vectors have length 1, so a product above 0.99 means the camera points within about 8
    // degrees of the aircraft.
    EXPECT_GT(Vector3::Dot(eye->transform().forward(), towards), 0.99f);
    EXPECT_LT(eye->GetComponent<engine::Camera>()->fieldOfView(), startView / 2);
}

TEST_F(TakeoffCutsceneTest, WithoutAnAircraftToShowItClosesAtOnce) {
    // With two aircraft in the fleet the valid indexes are 0 and 1, so these are the nearest ones
    // outside at either end.
    for (int index : {-1, 2}) {
        gm->routePlan.fleetIndexes[0] = index;
        gm->screens.airportDialogOpen = true;
        TakeoffCutscene& t = Takeoff();
        EXPECT_TRUE(t.closed()) << index;
        EXPECT_FALSE(gm->screens.airportDialogOpen);
        EXPECT_EQ(t.state, 0) << "the machine never runs";
        GameObject::Destroy(stage);
        // The step lets the destroyed stage go before the next case builds its own.
        engine::Runtime::Step(1.0 / 30.0);
    }
}

// In a game: the map's view plays the take-off after a route opens.
class TakeoffInGameTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gm = &NewStandardGame();
        Step(5);
        gm->fleetCount[0] = 1;
        gm->fleets[0][0].typeIndex = 28;
        gm->routePlan.fleetIndexes[0] = 0;
        gm->routePlan.airports[0] = gm->companyHomeAirport[0];
        root = GlobalRegistry::Get<MapViewRoot>(GlobalRegistry::mapView);
        ASSERT_NE(root, nullptr);
    }
    static bool GlobeAwake() {
        auto* control = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera);
        // The globe counts as awake only if its control is registered and enabled and the camera
        // it drives is enabled too.
        return control && control->enabled() && control->mapCamera.get()->enabled();
    }
    // What a route screen does as the route opens.
    void Play() {
        // The HUD goes back to the map first, and only then does the map's view get the message
        // that puts the stage over it.
        GlobalRegistry::Send(GlobalRegistry::gameHud, "ReturnToMap");
        GlobalRegistry::Send(GlobalRegistry::mapView, SceneNames::AirportStage::PlayTakeoffMessage);
        Step();
    }
    bool ViewShown() const { return root->content.get()->activeSelf(); }
    GameManager* gm = nullptr;
    MapViewRoot* root = nullptr;
};

TEST_F(TakeoffInGameTest, TheTakeoffClosesOnceAndLeavesThePlayerOnTheGlobe) {
    struct Case {
        bool tutorial;
        int step, after;
    } cases[] = {{true, 29, 30}, {true, 28, 28}, {false, 29, 29}};
    // Only an active tutorial at step 29 moves on. At step 28, or with the tutorial off, the
    // number stays as it was.
    for (const Case& c : cases) {
        gm->tutorialActive = c.tutorial;
        gm->tutorialStep = c.step;
        Play();
        ASSERT_TRUE(root->takeoffShown());
        GameObject* stage = root->airportStage.get();
        ASSERT_NE(stage, nullptr);
        EXPECT_TRUE(stage->transform().Find("TakeoffExtra")->gameObject().activeSelf());
        EXPECT_FALSE(stage->transform().Find("AirportView")->gameObject().activeSelf());
        EXPECT_FALSE(GlobeAwake()) << "the stage draws the frame";
        EXPECT_NE(engine::UiHarness::Find("GlobePickPanel"), nullptr);
        EXPECT_TRUE(engine::UiHarness::Find("GlobePickPanel")->activeInHierarchy()) << "the map's panels stay";
        EXPECT_TRUE(ViewShown()) << "the new route's card over the take-off";
        // 25 seconds are enough for the whole take-off, so the stage must be gone and the globe
        // awake again.
        Step(30 * 25);
        EXPECT_EQ(root->airportStage.get(), nullptr);
        EXPECT_FALSE(root->takeoffShown());
        EXPECT_TRUE(GlobeAwake());
        EXPECT_TRUE(ViewShown()) << "back to the map as the route's opening left it";
        EXPECT_EQ(gm->tutorialStep, c.after) << c.step;
    }
}

TEST_F(TakeoffInGameTest, ATakeoffCutShortStillMovesTheTutorialWaitingOnItOn) {
    gm->tutorialActive = true;
    gm->tutorialStep = 29;
    Play();
    Step(30);
    ASSERT_EQ(gm->tutorialStep, 29);
    gm->screens.airportViewOpen = true;
    gm->selection.airport = gm->companyHomeAirport[0];
    // With the airport view marked open and an airport selected, this message makes the map's view
    // show the airport and ends the take-off one second in.
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 1);
    Step(2);
    EXPECT_FALSE(root->takeoffShown());
    EXPECT_EQ(gm->tutorialStep, 30);
    // A take-off that runs to its end clears this flag, but one cut short must leave it, since the
    // flag now belongs to the view that replaced it.
    EXPECT_TRUE(gm->screens.airportViewOpen);
}

TEST_F(TakeoffInGameTest, TheAirportViewOpenedDuringTheTakeoffEndsItAndStaysOpen) {
    Play();
    Step(30);
    gm->screens.airportViewOpen = true;
    gm->selection.airport = gm->companyHomeAirport[0];
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 1);
    Step();
    EXPECT_FALSE(root->takeoffShown());
    GameObject* stage = root->airportStage.get();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->transform().Find("AirportView")->gameObject().activeSelf());
    // This is as long as a full take-off is given above, so a closing still pending from the ended
    // one would have cleared the flag or removed the stage by now.
    Step(30 * 25);
    EXPECT_TRUE(gm->screens.airportViewOpen) << "the ended take-off closes nothing";
    EXPECT_EQ(root->airportStage.get(), stage);
}

}  // namespace
