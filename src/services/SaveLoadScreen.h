#pragma once

#include <array>
#include <string_view>

#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// Saves the running game into slots 0-4, loads any of slots 0-5 (5 is the
// autosave), deletes a slot, or, with the action switch turned, writes a
// slot's save into a bug-report mail. The opener sets GameManager::saveListMode
// (0 save, 1 load) before opening it.
//
// A load reads and checks the whole file before the world changes: a bad file
// shows MessageId::LoadFailed and the game in play goes on as it was.
class SaveLoadScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::SaveLoad;
    // The name BugReportMailer::Find looks for, and the method it receives the slot by.
    static constexpr std::string_view ObjectName = "SaveLoadScreen";
    static constexpr std::string_view MailMessage = "SendBugReport";
    static constexpr int SlotCount = 6;
    static constexpr int FirstYear = 1960;

    engine::Text* titleText = nullptr;
    engine::Text* hintText = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* enterGameButton = nullptr;
    // Hidden once a load has succeeded, when the screen leads into the game: the action switch.
    engine::GameObject* hiddenAfterLoad = nullptr;
    engine::Button* modeButton = nullptr;
    std::array<engine::Button*, SlotCount> slotButtons{};
    std::array<engine::Text*, SlotCount> statusLines{};
    std::array<engine::Text*, SlotCount> dateLines{};
    std::array<engine::Text*, SlotCount> nameLines{};
    std::array<engine::Text*, SlotCount> detailLines{};
    std::array<engine::Button*, SlotCount> slotActionButtons{};
    int chosenSlot = 0;
    // 0 the action buttons delete, 1 they mail the slot.
    int actionMode = 0;

    void Start() override;
    void RefreshSlots();
    void OnSlotChosen(int slot);
    void OnSlotAction(int slot);
    void OnToggleActionMode();
    void EnterGame();
    void Close();
    void OnMessageYes() override;
    void OnMessageClosed() override;

    // "1962, month 3" for game month 26.
    static std::string DateLine(int month);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    bool SaveMode() const;
    void PaintActions();
};
