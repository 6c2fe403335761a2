#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

// The container of the airport view on the world map (GlobalRegistry::mapView):
// other screens show or hide it, and showing it refreshes the airport view
// when one was asked for. Until the airport view's own screens are there it
// holds the selected airport's summary and the way back to the map.
// The root itself stays active (messages reach only active objects); what
// shows and hides is its content.
class MapViewRoot : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> content;
    // The airport view under this root; it answers RefreshAll.
    engine::Handle<engine::Behaviour> airportView;

    void Start() override;
    void SetVisible(bool show);
    // Hands RefreshAll on to the airport view: what every airport screen and
    // dialog sends (GlobalRegistry::mapView) after it changed something.
    void RefreshAirportView();
    // Leaves the airport view for the map and its HUD.
    void BackToMap();

    const engine::MessageTable& Messages() const override;

private:
    void SetVisibleMessage(int show) { SetVisible(show != 0); }
};

// The selected airport's name with its country, and its two demand figures.
class AirportSummaryPanel : public engine::Behaviour {
public:
    engine::Handle<engine::Text> titleText, demandAText, demandBText;
    engine::Handle<engine::Button> actionButton;
    // The tutorial step at which the panel's action is offered.
    static constexpr int TutorialActionStep = 22;

    void Start() override;
    void Refresh();

    const engine::MessageTable& Messages() const override;
};
