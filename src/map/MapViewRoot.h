#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

#include <string_view>
#include <vector>

// The container of the airport view on the world map (GlobalRegistry::mapView):
// other screens show or hide it, and showing it refreshes the airport view
// when one was asked for. Its content holds the selected airport's summary
// and the airport view, which it instantiates from its prefab by path.
// The root itself stays active (messages reach only active objects); what
// shows and hides is its content.
//
// Shown in airport mode it puts the 3D airport behind the view: a new stage
// of the airport scene each time (dressed for the selected airport as it
// starts), with the airport view's touch camera on its rig, handed to the
// airport view for its props; meanwhile the globe sleeps (its camera and its
// control), so the frame draws the airport alone. Hidden, the stage goes.
//
// After a new route it plays the take-off instead: a stage dressed as the
// take-off view, its own camera following the aircraft, the globe's camera
// asleep meanwhile and the panels left where they are. When the aircraft is
// away the stage goes and the globe wakes; any show or hide before then ends
// the take-off too.
class MapViewRoot : public engine::Behaviour {
public:
    // The airport view's way back, which the summary offers at its tutorial step.
    static constexpr std::string_view BackButtonPath = "AirportPanel/BackButton";

    engine::Handle<engine::GameObject> content;
    // The airport view under this root; it answers RefreshAll.
    engine::Handle<engine::Behaviour> airportView;

    void Start() override;
    void SetVisible(bool show);
    // The take-off of the route just opened, behind the map's panels and
    // what the view shows of the new route; ended, the globe comes back.
    void PlayTakeoff();
    void EndTakeoff();
    bool takeoffShown() const { return takeoff_; }
    // Hands RefreshAll on to the airport view: what every airport screen and
    // dialog sends (GlobalRegistry::mapView) after it changed something.
    void RefreshAirportView();
    // Instantiates the airport view's prefab in the content, when it is registered.
    void PlaceAirportView();
    // The 3D airport behind the view, while it is shown in airport mode.
    engine::Handle<engine::GameObject> airportStage;
    // What the airport view sends the stage to (its dresser's object).
    static constexpr std::string_view SetSceneDresserMessage = "SetSceneDresser";

    const engine::MessageTable& Messages() const override;

private:
    void SetVisibleMessage(int show) { SetVisible(show != 0); }
    void ShowStage();
    void HideStage();
    // The globe's camera and its control, and (for the airport view) the
    // globe's panels beside this root, put to sleep under the stage (those
    // that were shown come back).
    void WakeGlobe(bool awake, bool panels = true);
    std::vector<engine::Handle<engine::GameObject>> sleeping_;
    bool takeoff_ = false;  // the stage shows the take-off
};

// The selected airport's name with its country, and its two demand figures.
class AirportSummaryPanel : public engine::Behaviour {
public:
    engine::Handle<engine::Text> titleText, demandAText, demandBText;
    engine::Handle<engine::Button> actionButton;

    void Start() override;
    void Refresh();

    const engine::MessageTable& Messages() const override;
};
