#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "persistence/FileResult.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The menu of the title scene: New game, Continue, Load and Quit, captioned
// from the title's string table in the player's language. On the very first
// launch it clears every stored preference.
class TitleScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "ui/TitleScreen";
    static constexpr std::string_view SaveLoadScreenPath = ScreenPaths::SaveLoad;
    static constexpr std::string_view InformationScreenPath = ScreenPaths::Information;
    // The string table of the title: this prefix and the language index, in the texts asset.
    static constexpr std::string_view TextsAsset = "strings/texts";
    static constexpr std::string_view TablePrefix = "Title";
    static constexpr int LoadSlotCount = 6;  // slots 0 to 5: the player's five and the autosave

    engine::Text* captionA = nullptr;  // New game
    engine::Text* captionB = nullptr;  // Continue
    engine::Text* captionC = nullptr;  // Load
    engine::Text* quitCaption = nullptr;
    engine::GameObject* mainPanel = nullptr;
    engine::Button* loadButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::GameObject* subPanel = nullptr;
    engine::Handle<engine::GameObject> titleFlowObject;

    void Awake() override;
    void Start() override { Open(); }
    const engine::MessageTable& Messages() const override;

    void FirstRunReset();
    void Open();
    engine::Coroutine SubPanelRoutine();
    void RefreshSlots();
    void SetSubPanel(bool show);
    void NewGame();
    void Continue();
    void Load();
    void Quit();
    void ClickSound();

    // The two calls the title makes into the save games: whether a slot's file
    // exists, and the load of a slot.
    static bool SlotExists(int slot);
    static FileResult LoadSlot(int slot);

    static void RegisterPrefab();
};
