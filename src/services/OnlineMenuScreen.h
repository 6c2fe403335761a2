#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/Coroutine.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

// The online part's menu: one airport's name and state, the player's two
// slots of which Company::onlineSlotCount are open, and two requests to the
// server: the menu request (after MessageId::AskSendRequest) and a further
// slot (after MessageId::AskOpenSlotForPoints), which needs 100 of the second
// balance; with less, the shop is offered (MessageId::AskOpenShopForPoints).
// The server's answers to both are not read.
//
// Panels slide in from the right edge; panels keep the numbers of the menu's
// layout: 6 is the menu request panel, 7 and 8 belong to slots 0 and 1 (the
// numbers below 6 have no panel here).
class OnlineMenuScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::OnlineMenu;
    static constexpr int PanelCount = 9;
    static constexpr int MenuPanel = 6;
    static constexpr int FirstSlotPanel = 7;
    static constexpr int SlotCount = 2;
    static constexpr int SlotPrice = 100;
    static constexpr float SlideSeconds = 0.2f;
    static constexpr float WatchSeconds = 1.0f;

    std::array<engine::GameObject*, PanelCount> panels{};
    // 2p the closed place of panel p, 2p + 1 its open place.
    std::array<engine::RectTransform*, 2 * PanelCount> panelAnchors{};
    std::array<bool, PanelCount> panelOpen{};
    std::array<engine::Button*, SlotCount> slotButtons{};
    std::array<engine::Text*, SlotCount> slotLabelsA{};
    std::array<engine::Text*, SlotCount> slotLabelsB{};
    std::array<engine::Text*, SlotCount> slotLabelsC{};
    // The open mark on a slot's button.
    std::array<engine::Text*, SlotCount> slotMarks{};
    // The second slot's button: 0 open, 1 still to be opened (a press darkens it).
    std::array<std::shared_ptr<engine::Sprite>, 2> slotSprites;
    engine::Text* airportTextLabel = nullptr;
    engine::Text* airportStateLabel = nullptr;

    void Start() override;
    void Refresh();
    void TogglePanel(int panel);
    void OpenSlot(int slot);
    void AskMenuRequest();
    void OnMessageYes() override;
    engine::Coroutine SlotWatcher();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    int OpenSlots() const;
    void Slide(int panel, bool open);
    void ShowSlot(int slot, bool shown);
};
