#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

// The root of the HUD scene (registry slot 0). When the scene starts it opens
// the tutorial, or the monthly company-level window and the month report; it
// hides the whole HUD while a full-screen popup covers it and brings it back,
// destroying those popups, with the menu groups as they were.
class HudSwitcher : public engine::Behaviour {
public:
    static constexpr std::string_view ObjectName = "HudRoot";
    // Above the globe's pick panel (15), below the status bar (20): the HUD's
    // menus and the airport lists it opens inside itself cover the globe's
    // search field and cards.
    static constexpr int SortingOrder = 16;
    // Sent to the globe when the HUD comes back with its routes to redraw.
    static constexpr std::string_view RefreshRoutesMessage = "RefreshRoutes";
    // Sent to the world-map camera when the HUD hides: back to its plain mode.
    static constexpr std::string_view CameraModeMessage = "SetMode";

    // When set, the next showing of the HUD redraws the globe's routes, then clears it.
    bool routesDirty = false;
    // The three HUD parts the month transition hides while it runs.
    engine::Handle<engine::GameObject> childA, childB, childC;

    void Start() override;
    const engine::MessageTable& Messages() const override;

    void SetVisible(bool show, bool closePopups);
    // Hides the HUD while the popup waits behind what covers it (the airport
    // view); the popup hides with the HUD and comes back with it, or goes when
    // the HUD comes back with its popups closed.
    void HideForPopup(engine::GameObject* popup);
    void HideForPopups(engine::GameObject* first, engine::GameObject* second);
    void ShowChildren();
    void HideChildren();

    // The registered switcher, if any.
    static HudSwitcher* instance();
    // The HUD scene: this root with the HUD below it, and the status bar.
    static void BuildScene();

private:
    void KeepWithHud(engine::GameObject* popup);
};
