#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

#include <string_view>

// The container of the airport view on the world map (GlobalRegistry::mapView):
// other screens show or hide it, and showing it refreshes the airport view
// when one was asked for. Its content holds the selected airport's summary
// and the airport view, which it instantiates from its prefab by path.
// The root itself stays active (messages reach only active objects); what
// shows and hides is its content.
class MapViewRoot : public engine::Behaviour {
public:
    // The airport view's way back, which the summary offers at its tutorial step.
    static constexpr std::string_view BackButtonPath = "AirportPanel/BackButton";

    engine::Handle<engine::GameObject> content;
    // The airport view under this root; it answers RefreshAll.
    engine::Handle<engine::Behaviour> airportView;

    void Start() override;
    void SetVisible(bool show);
    // Hands RefreshAll on to the airport view: what every airport screen and
    // dialog sends (GlobalRegistry::mapView) after it changed something.
    void RefreshAirportView();
    // Instantiates the airport view's prefab in the content, when it is registered.
    void PlaceAirportView();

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
