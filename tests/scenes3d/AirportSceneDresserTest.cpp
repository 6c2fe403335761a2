// The scene dresser: the view it chooses, the layout, scenery, runways and
// aircraft of each airport level, the props of the player's holdings, and a
// missing model that is logged while the scene opens all the same.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Debug.h"
#include "engine/Render.h"
#include "scenes3d/AirportSceneFixture.h"

using engine::GameObject;
using View = AirportSceneDresser::View;

namespace {

TEST(AirportSceneRulesTest, TheLevelChoosesLayoutSizeGroupRunwaysAndParkedAircraft) {
    struct Case {
        int level, variant, group, runways, parked;
    } cases[] = {{-1, 0, 1, 1, 0}, {0, 1, 1, 1, 0}, {1, 2, 1, 1, 1}, {2, 3, 1, 2, 2}, {3, 4, 2, 2, 2},
                 {4, 5, 2, 3, 4},  {5, 6, 2, 3, 6}, {6, 7, 3, 3, 6}, {7, 8, 3, 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(AirportSceneDresser::LayoutVariant(c.level), c.variant);
        EXPECT_EQ(AirportSceneDresser::SizeGroup(c.level), c.group);
        EXPECT_EQ(AirportSceneDresser::RunwayCount(c.level), c.runways);
        EXPECT_EQ(AirportSceneDresser::ParkedCount(c.level), c.parked);
    }
    const std::string_view names[] = {"City", "Temperate", "Dry", "Tropical", "Cold", "City", "City"};
    for (int kind = 0; kind <= 6; ++kind) EXPECT_EQ(AirportSceneDresser::SceneryName(kind), names[kind]) << kind;
    EXPECT_EQ(AirportSceneDresser::StartPhases(4), (std::array<int, 6>{4, 5, 0, 1, 2, 3}));
    EXPECT_EQ(AirportSceneDresser::ChooseView(true, false, true), View::Airport);
    EXPECT_EQ(AirportSceneDresser::ChooseView(false, true, false), View::Airport);  // the period's end shows its airport
    EXPECT_EQ(AirportSceneDresser::ChooseView(false, false, true), View::Takeoff);
    EXPECT_EQ(AirportSceneDresser::ChooseView(false, false, false), View::None);
}

TEST_F(AirportSceneTest, EachLevelGetsItsLayoutRunwaysAircraftAndTheSceneryOfItsKind) {
    gm->screens.airportViewOpen = true;
    for (int level = 0; level <= 7; ++level) {
        SCOPED_TRACE(level);
        Shown().level = level;
        Shown().assetValueFour = level % 5 + 1;
        AirportSceneDresser& d = Stage();
        const int runways = AirportSceneDresser::RunwayCount(level);
        EXPECT_NE(ChildNamed(d.layoutAnchor, "Layout" + std::to_string(level + 1)), nullptr);
        EXPECT_EQ(CountNamed(d.layoutAnchor, "Layout" + std::to_string(level + 1)), 1);
        EXPECT_NE(ChildNamed(d.sceneryAnchor, AirportSceneDresser::SceneryChildName), nullptr);
        EXPECT_EQ(ActiveOf(d.runwayObjects), runways);
        EXPECT_EQ(ActiveOf(d.taxiingAircraft), 2 * runways);
        EXPECT_EQ(ActiveOf(d.parkedAircraft), AirportSceneDresser::ParkedCount(level));
        EXPECT_TRUE(d.airportViewObject.get()->activeSelf());
        EXPECT_FALSE(d.takeoffObject.get()->activeSelf());
        // The six start phases are a rotation.
        for (int k = 1; k < 6; ++k) EXPECT_EQ(gm->regionTable[k], (gm->regionTable[0] + k) % 6);
        GameObject::Destroy(&d.gameObject());
        engine::Runtime::Step(1.0 / 30.0);
    }
}

TEST_F(AirportSceneTest, PropsFollowWhatThePlayerHoldsAndARefreshLeavesOneOfEach) {
    gm->screens.airportViewOpen = true;
    Shown().level = 6;  // the large props
    Held().facilityD = 5;  // more than the three places: three tanks
    Held().facilityE = 1;
    Held().businessB = 2;
    AirportSceneDresser& d = Stage();
    int tanks = 0;
    for (const auto& anchor : d.facilityDAnchors) tanks += CountNamed(anchor, "FuelTanks3");
    EXPECT_EQ(tanks, 3);
    EXPECT_EQ(CountNamed(d.facilityEAnchor, "CargoTerminal3"), 1);
    EXPECT_FALSE(d.facilityEPlaceholder.get()->activeSelf());
    EXPECT_EQ(CountNamed(d.maintenanceAnchor, "Hangar3"), 0);
    EXPECT_TRUE(d.maintenancePlaceholder.get()->activeSelf());
    EXPECT_EQ(ActiveOf(d.businessObjects), 1);
    EXPECT_TRUE(d.businessObjects[1].get()->activeSelf());

    // After a sale and a purchase: the cargo terminal gone and its lot back, a hangar, one tank.
    Held().facilityD = 1;
    Held().facilityE = 0;
    Held().maintenanceBase = 1;
    Held().businessB = 0;
    Held().businessC = 1;
    d.BuildProps();
    d.BuildProps();
    d.ShowFacilityObjects();
    tanks = 0;
    for (const auto& anchor : d.facilityDAnchors) tanks += CountNamed(anchor, "FuelTanks3");
    EXPECT_EQ(tanks, 1);
    EXPECT_EQ(CountNamed(d.facilityEAnchor, "CargoTerminal3"), 0);
    EXPECT_TRUE(d.facilityEPlaceholder.get()->activeSelf());
    EXPECT_EQ(CountNamed(d.maintenanceAnchor, "Hangar3"), 1);
    EXPECT_FALSE(d.maintenancePlaceholder.get()->activeSelf());
    EXPECT_FALSE(d.businessObjects[1].get()->activeSelf());
    EXPECT_TRUE(d.businessObjects[2].get()->activeSelf());

    // The display flag shows and hides them all, by message as the airport view sends it.
    d.gameObject().SendMessage("SetDisplay", 0);
    EXPECT_FALSE(d.propsRoot.get()->activeInHierarchy());
    EXPECT_FALSE(d.propsShown);
    d.gameObject().SendMessage("SetDisplay", 1);
    EXPECT_TRUE(d.propsRoot.get()->activeInHierarchy());
}

TEST_F(AirportSceneTest, WithoutAViewFlagNothingIsDressedAndTheTakeOffViewGetsTheSceneryAlone) {
    Shown().level = 7;
    AirportSceneDresser& plain = Stage();
    EXPECT_EQ(plain.layoutAnchor.get()->transform().childCount(), 0);
    EXPECT_EQ(plain.sceneryAnchor.get()->transform().childCount(), 0);
    EXPECT_EQ(ActiveOf(plain.taxiingAircraft) + ActiveOf(plain.parkedAircraft) + ActiveOf(plain.runwayObjects), 0);
    GameObject::Destroy(&plain.gameObject());
    engine::Runtime::Step(1.0 / 30.0);

    // The take-off view: the scenery of the planned route's first airport.
    gm->screens.globeMode = true;
    gm->routePlan.airports[0] = 7;
    gm->airportStates[7].assetValueFour = 3;
    AirportSceneDresser& takeoff = Stage();
    EXPECT_EQ(takeoff.layoutAnchor.get()->transform().childCount(), 0);
    GameObject* scenery = ChildNamed(takeoff.sceneryAnchor, AirportSceneDresser::SceneryChildName);
    ASSERT_NE(scenery, nullptr);
    EXPECT_NE(scenery->transform().FindDeep("Sea"), nullptr) << "kind 3: the coast";
    EXPECT_EQ(scenery->transform().localPosition(), engine::Vector3(0, -2, 0));
    EXPECT_FALSE(takeoff.airportViewObject.get()->activeSelf());
    EXPECT_TRUE(takeoff.takeoffObject.get()->activeSelf());
    EXPECT_TRUE(takeoff.takeoffExtraObject.get()->activeSelf());
}

TEST_F(AirportSceneTest, AMissingLayoutOrModelIsLoggedAndTheSceneStillOpensAndDraws) {
    gm->screens.airportViewOpen = true;
    {
        Shown().level = -1;  // a level no layout is made for
        engine::LogCapture log;
        AirportSceneDresser& d = Stage();
        EXPECT_TRUE(log.Contains("airport/layout/0"));
        // The step stopped at the layout: no scenery, no runway, the props built before it kept.
        EXPECT_EQ(d.layoutAnchor.get()->transform().childCount(), 0);
        EXPECT_EQ(d.sceneryAnchor.get()->transform().childCount(), 0);
        EXPECT_EQ(ActiveOf(d.runwayObjects), 0);
        EXPECT_TRUE(d.maintenancePlaceholder.get()->activeSelf());
        EXPECT_FALSE(engine::Renderer::BuildFrame().passes.empty()) << "the scene's camera still draws";
        GameObject::Destroy(&d.gameObject());
        engine::Runtime::Step(1.0 / 30.0);
    }
    Shown().level = 2;
    gm->aircraftTypes[28].name = "";  // the one type on sale has no model
    engine::LogCapture log;
    AirportSceneDresser& d = Stage();
    engine::Runtime::StepFrames(3);
    EXPECT_TRUE(log.Contains("prefab aircraft/ is not registered"));
    EXPECT_EQ(ActiveOf(d.parkedAircraft), 2) << "switched on, standing where the scene put them";
    EXPECT_EQ(d.parkedAircraft[0].get()->transform().localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(engine::Renderer::BuildFrame().passes.empty());
}

}  // namespace
