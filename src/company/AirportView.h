#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "company/AirportViewRules.h"
#include "engine/Handle.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

class AirportDetailPanel;

// The overlay of the world map that shows the selected airport: the player's
// slots and six facilities there with their fees and how full they are, the
// detail panel of the airport itself, and the buttons that open the airport's
// screens over the map (slots, facilities, switches, ownership, businesses,
// upgrade, the companies there) and leave it (back, done, the route list).
// It sits under the map view root, which shows it and hands it RefreshAll,
// and it shows the player's records whatever company is viewed. Out of
// airport mode it shows the route being planned instead.
class AirportView : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportView;
    static constexpr std::string_view TablePrefix = "AirportView";
    static constexpr std::string_view RoutePlanTablePrefix = "AirportViewPlan";
    // The sibling that holds the airport's summary (it answers "Refresh").
    static constexpr std::string_view SummaryName = "AirportSummary";
    static constexpr std::string_view RefreshMessage = "RefreshAll";

    // The animator's parameter that the toggle sets: the airport on display.
    static constexpr std::string_view SceneShownParameter = "SceneShown";
    static constexpr float SlideSeconds = 0.3f;

    struct Row {
        engine::Button* button = nullptr;
        engine::Image* mark = nullptr;  // the held or none look
        engine::Text* markGlyph = nullptr;
        engine::Text* feeText = nullptr;
        engine::Text* flightsText = nullptr;  // the slot row only
        engine::Text* countText = nullptr;
        engine::Slider* bar = nullptr;
        engine::Image* barFill = nullptr;
        engine::Text* usageText = nullptr;
    };

    // ---- the prefab's parts ----
    AirportDetailPanel* detailPanel = nullptr;
    engine::Handle<engine::GameObject> summaryPanel;
    engine::GameObject* airportPanel = nullptr;
    engine::GameObject* routePlanPanel = nullptr;
    Row slotRow;
    std::array<Row, AirportViewRules::FacilityCount> facilityRows{};
    engine::Text* routePlanLabelA = nullptr;
    engine::Text* routePlanLabelB = nullptr;
    engine::Text* routePlanText = nullptr;
    engine::Text* routePlanLabelC = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* doneButton = nullptr;
    engine::Button* routeListButton = nullptr;
    engine::Button* companiesButton = nullptr;
    engine::Button* toggleButton = nullptr;
    engine::Animator* animator = nullptr;
    // The rows' plate, which slides aside with the detail panel and the summary.
    engine::GameObject* rowsPanel = nullptr;

    // ---- state ----
    int32_t totalFuelTanks = 0;
    // The 3D airport behind the view (its scene dresser's object), handed over
    // by the map view root with the airport's stage.
    engine::Handle<engine::GameObject> sceneDresser;
    // The scene dresser's display flag: the airport on display, its props
    // shown and the view's panels slid aside; off, the panels cover it.
    bool propsShown = false;
    TextTable strings;
    int32_t loadedLanguage = -1;
    // The texts that only change with the language, with their keys.
    std::vector<std::pair<engine::Text*, std::string>> fixedTexts;

    void Awake() override;
    void OnEnable() override;
    const engine::MessageTable& Messages() const override;

    void RefreshAll();
    void SumAirportCounts();
    void RefreshTexts();
    void RefreshRoutePlan();

    void OnSlotsButton();
    void OnFacilityButton(int kind);
    void OnSwitchButton(int kind);
    void OnAirportButton();
    void OpenAirportPanelA();  // the businesses
    void OpenAirportPanelB();  // the upgrade
    void OpenAirportPanelC();  // the companies at the airport
    void OnRouteListButton();
    void OnToggleButton();
    void SetSceneDresser(engine::Transform* stage);
    void OnBackButton();
    void OnDoneButton();

    static void RegisterPrefab();

private:
    void LoadTexts();
    // Shows the panels of the mode; true in airport mode.
    bool LayOut();
    engine::GameObject* OpenOver(std::string_view path);
    // Leaving airport mode: the sound, and the view's and its screens' flags cleared.
    void Leave(int sound);
    // Hides the map view root and brings the HUD back.
    void BackToHud(bool closePopups);
    void FindSummary();
    void SetUpAnimator();
    void Slide(bool aside);
    void PutPanelsHome();
    void SendDresser(std::string_view message, const engine::MessageArg& arg = {});
    void ShowToggle();
    engine::Vector2 detailHome_, rowsHome_, summaryHome_;
};
