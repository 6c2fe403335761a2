#pragma once

#include <array>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Selectable.h"

class GameManager;

// The month-transition window over the map after each month end: it steps the
// globe's selection back, locks the map and hides the HUD's parts, slides its
// panels in, pages between two pages with Next and Back, and on the closing
// Next tidies up after the month turn (the view back on the player's airline,
// the routes redrawn, the company-level window, the month report when it is
// due, the money figures) before it unlocks the map and goes.
class MapViewController : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = "map/MapViewController";
    // The method the page-turn slide calls when it ends.
    static constexpr std::string_view PageTurnDone = "ApplyPageVisibility";
    static constexpr float SlideInDelay = 0.1f;
    static constexpr float SlideSeconds = 0.5f;

    GameManager* manager = nullptr;
    std::array<engine::Handle<engine::GameObject>, 3> sidePanelBAnchors;
    std::array<engine::Handle<engine::GameObject>, 2> sidePanelAAnchors;
    std::array<engine::Handle<engine::GameObject>, 2> dropPanelAAnchors;
    std::array<engine::Handle<engine::GameObject>, 2> dropPanelBAnchors;
    engine::Handle<engine::GameObject> firstPageExtra;
    engine::Handle<engine::GameObject> sidePanelA;
    engine::Handle<engine::GameObject> dropPanelA;
    engine::Handle<engine::GameObject> dropPanelB;
    engine::Handle<engine::GameObject> sidePanelB;
    engine::Handle<engine::GameObject> secondPagePanel;
    engine::Handle<engine::Button> backButton;
    int page = 0;
    bool showingSecondPage = false;

    void Start() override;
    void BeginMonthView();
    // Next: to the second page, or the closing press.
    void FinishMonthView();
    // Back: from the second page to the first.
    void PreviousPage();
    void ApplyPageVisibility();
    void UpdateBackButton();

    const engine::MessageTable& Messages() const override;
    static void RegisterPrefab();

private:
    engine::Coroutine SlideIn();
    void Close();
    void Slide(const engine::Handle<engine::GameObject>& panel, const engine::Handle<engine::GameObject>& anchor,
               bool vertical, bool callBack = false);
};
