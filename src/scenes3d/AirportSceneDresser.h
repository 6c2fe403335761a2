#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class GameManager;

// Fits the 3D airport scene's fixed set of objects to one airport when the
// scene starts: the layout of its level, the scenery of its kind, as many
// runways (each with its two taxiing aircraft) and parked aircraft as its
// size allows, and the props of what the player owns there. The same scene
// is the stage of the take-off cut-scene, which gets the scenery alone.
//
// Every model it places is a prefab loaded by a prefix and a variant; a
// missing one is logged by the loader and stops that step, and the scene goes
// on with what was placed before it.
class AirportSceneDresser : public engine::Behaviour {
public:
    static constexpr std::string_view LayoutChildBase = "Layout";
    static constexpr std::string_view LayoutPrefabPrefix = "airport/layout/";
    static constexpr std::string_view LayoutNameFormat = "Layout{}";
    static constexpr std::string_view SceneryChildName = "Scenery";
    static constexpr std::string_view SceneryPrefabPrefix = "airport/scenery/";
    // Kinds 1 to 4 by their own name, any other kind by the fifth.
    static constexpr std::array<std::string_view, 5> SceneryKindNames = {"Temperate", "Dry", "Tropical", "Cold",
                                                                        "City"};
    static constexpr std::string_view FacilityDChildBase = "FuelTanks";
    static constexpr std::string_view FacilityDPrefabPrefix = "airport/facility_d/";
    static constexpr std::string_view FacilityEChildBase = "CargoTerminal";
    static constexpr std::string_view FacilityEPrefabPrefix = "airport/facility_e/";
    static constexpr std::string_view MaintenanceChildBase = "Hangar";
    static constexpr std::string_view MaintenancePrefabPrefix = "airport/maintenance/";

    // ---- the rules ----
    enum class View { Airport, Takeoff, None };
    static View ChooseView(bool airportViewOpen, bool periodOver, bool globeMode);
    static int LayoutVariant(int level) { return level + 1; }
    // The variant of the facility props: levels 0 to 2 give 1, 3 to 5 give 2, 6 and 7 give 3.
    static int SizeGroup(int level) { return level / 3 + 1; }
    static int ParkedCount(int level);
    static std::string_view SceneryName(int kind);
    // Runways open with the level: one up to level 1, two at levels 2 and 3, three above.
    static int RunwayCount(int level);
    // The start phases of the six taxiing aircraft: a rotation of 0 to 5 from the first.
    static std::array<int, 6> StartPhases(int first);

    // ---- set in the scene ----
    GameManager* manager = nullptr;
    engine::Handle<engine::GameObject> airportViewObject, takeoffObject, takeoffExtraObject;
    engine::Handle<engine::GameObject> layoutAnchor, sceneryAnchor;
    std::array<engine::Handle<engine::GameObject>, 3> runwayObjects;
    std::array<engine::Handle<engine::GameObject>, 6> taxiingAircraft;  // A to F
    std::array<engine::Handle<engine::GameObject>, 6> parkedAircraft;   // A to F
    std::array<engine::Handle<engine::GameObject>, 3> facilityDAnchors;
    engine::Handle<engine::GameObject> facilityEAnchor, facilityEPlaceholder;
    engine::Handle<engine::GameObject> maintenanceAnchor, maintenancePlaceholder;
    std::array<engine::Handle<engine::GameObject>, 3> businessObjects;  // A, B and C
    // Holds every prop: the display flag shows or hides it.
    engine::Handle<engine::GameObject> propsRoot;

    // The display flag: the props shown (the airport view's toggle flips it).
    bool propsShown = true;

    void Awake() override;
    // Chooses the view and dresses it.
    void Start() override;
    const engine::MessageTable& Messages() const override;

    // The airport view of the selected airport: props, layout, parked aircraft.
    void DressAirportView();
    // The take-off view: the scenery of the planned route's first airport
    // round the take-off's runway, and the take-off, which runs as it shows.
    void DressTakeoffView();
    // The props of the player's facilities at the selected airport, again
    // after each purchase there: what an earlier run built goes first.
    void BuildProps();
    void ShowFacilityObjects();
    void BuildLayout();
    void ShowParkedAircraft();
    // The scenery of the airport of the view (the selected airport, or in the
    // take-off view the first airport of the planned route).
    void BuildScenery();
    void SetDisplay(bool shown);

    // The layout of a level, with the scenery of a kind and that many
    // runways, for an airport shown without one of the game's (the showroom).
    void BuildLayoutFor(int level, int sceneryKind, int runways);

private:
    // The airport the view shows, -1 when there is none.
    int ViewedAirport();
    // The world state, found by its tag when the dresser has not woken yet
    // (a scene dressing it before its start).
    bool FindManager();
    void BuildSceneryFor(int kind);
    engine::GameObject* Place(std::string_view path, const std::string& name, engine::GameObject& anchor,
                              engine::Vector3 local);
    void SetDisplayMessage(int shown) { SetDisplay(shown != 0); }

    View view_ = View::None;
};
