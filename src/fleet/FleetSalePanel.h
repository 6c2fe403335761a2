#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "actions/fleet/SellAircraft.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// Selling the owned aircraft shown in the detail screen, over which it opens,
// for 60 % of its book value; a toggle widens the sale to every idle,
// delivered aircraft the player owns whose service life left is no longer
// than this one's. The confirmation names how many aircraft go and what they
// fetch, the very amount the cash receives. The detail screen under it hears
// of the sale at once, and again when the message of the finished sale closes.
class FleetSalePanel : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "fleet/FleetSalePanel";
    // The screen under the panel, told of the sale by name.
    static constexpr std::string_view DetailScreenName = "AircraftDetailScreen";

    TextTable textTable;
    engine::GameObject* confirmGroup = nullptr;
    engine::Button* toggleButton = nullptr;
    engine::Text* titleText = nullptr;
    std::array<engine::Text*, 4> captions{};
    engine::Text* priceText = nullptr;
    engine::Button* actionButton = nullptr;
    engine::Text* confirmText = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* cancelButton = nullptr;
    int32_t bulkMode = 0;  // 0 the selected aircraft only, 1 every one that goes with it
    // The sale is made: the panel only waits for its message to close.
    bool sold = false;

    void Start() override;
    void ToggleBulk();
    void ShowConfirm();
    void HideConfirm();
    void OnConfirmButton();
    void OnMessageClosed() override;
    void OnCloseButton();

    // The sale the panel offers now.
    SellAircraft Sale() const;

    static void RegisterPrefab();

private:
    void Sell();
    void ShowToggle();
};
