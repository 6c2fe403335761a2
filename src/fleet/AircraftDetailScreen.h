#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Handle.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
struct Aircraft;

// The second half of the aircraft detail screen: the aircraft's figures, and
// the buttons that leave for the cabin editor and the options screen to refit
// it. The detail screen fills the figures.
class AircraftInfoPanel : public PanelBase {
public:
    engine::Handle<engine::GameObject> opener;  // the detail screen's root
    engine::GameObject* upperClassGroup = nullptr;  // the business and first-class seats: passenger types only
    std::array<engine::Image*, 3> classMarks{};
    std::array<engine::Text*, 3> seatTexts{};
    engine::Text* valueText = nullptr;
    engine::Text* lifeText = nullptr;
    engine::GameObject* conditionGroup = nullptr;
    engine::Text* conditionText = nullptr;
    engine::GameObject* leaseGroup = nullptr;  // leased aircraft only
    engine::Text* leaseText = nullptr;
    engine::Text* refitText = nullptr;
    engine::Button* cabinButton = nullptr;
    engine::Text* optionsText = nullptr;
    engine::Text* rangeText = nullptr;
    engine::Text* speedText = nullptr;
    engine::Text* fuelText = nullptr;
    engine::Text* capacityText = nullptr;
    engine::Button* optionsButton = nullptr;
    std::array<engine::Text*, 11> captionTexts{};

    void SetOpener(engine::GameObject* screen);
    void OpenCabinEditor();
    void OpenOptions();
};

// One aircraft of the player's fleet: its type and a turning model of it in
// the player's livery, where it flies, its cabin, value, service life,
// condition, options and performance. From here the player gives a leased
// aircraft back or sells an owned one (the sale panel opens over this
// screen), goes to the route it flies, refits its cabin or its options, or
// goes back to the list it came from. Opened from a row of the fleet list it
// shows the aircraft at that list position; the route screens set the
// aircraft themselves.
class AircraftDetailScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AircraftDetail;
    static constexpr std::string_view SalePanelPath = "fleet/FleetSalePanel";
    static constexpr std::string_view ModelViewPath = "scenes3d/SelectedAircraftModel";
    static constexpr std::string_view ModelShowMessage = "ShowModel";
    // The child the model view is placed in, and the view's own name.
    static constexpr std::string_view ModelFrameName = "ModelFrame";
    static constexpr std::string_view ModelChildName = "SelectedAircraftModel";
    // Sent by name by the sale panel: aircraft have left the fleet, and the
    // sale's message has closed.
    static constexpr std::string_view SoldMessage = "OnAircraftSold";
    static constexpr std::string_view SaleClosedMessage = "OnSaleClosed";
    static constexpr int HelpTopic = 1;

    TextTable textTable;
    TextTable optionNames;  // the options screen's, which names each option
    engine::Text* titleText = nullptr;
    engine::Text* typeNameText = nullptr;
    engine::Text* statusText = nullptr;
    engine::Button* routeButton = nullptr;
    engine::Button* sellButton = nullptr;
    engine::Button* backButton = nullptr;
    std::array<engine::Text*, 3> sizeCaptions{};
    std::array<engine::Text*, 3> sizeTexts{};
    engine::GameObject* modelFrame = nullptr;
    AircraftInfoPanel* infoPanel = nullptr;

    void Start() override;
    void Refresh();
    void OnSellButton();
    void OnBackButton();
    void OnCloseButton();
    void OnHelpButton();
    void OnRouteButton();
    void OnMessageYes() override;
    void OnMessageClosed() override;
    // Aircraft left the fleet: the list sorted again, and the aircraft now at
    // this screen's position shown (or none, when the list is empty).
    void OnAircraftRemoved();
    void OnAircraftSold() { OnAircraftRemoved(); }
    void OnSaleClosed() { OnBackButton(); }

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    const Aircraft* Shown() const;
    void ShowModel();
    void LoadTexts();
    void Leave();
    int company() const;
};
