#pragma once

#include <string>
#include <string_view>
#include <vector>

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
// from the title's string table in the player's language, and a second panel
// beside it: the graphics options, the language, the information screen, the
// credits page, the leaderboard and the showroom (the 3D airport scene). On
// the very first launch it clears every stored preference and shows the
// information screen once.
class TitleScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "ui/TitleScreen";
    static constexpr std::string_view SaveLoadScreenPath = ScreenPaths::SaveLoad;
    static constexpr std::string_view InformationScreenPath = ScreenPaths::Information;
    // The string table of the title: this prefix and the language index, in the texts asset.
    static constexpr std::string_view TextsAsset = "strings/texts";
    static constexpr std::string_view TablePrefix = "Title";
    static constexpr int LoadSlotCount = 6;  // slots 0 to 5: the player's five and the autosave
    // The second panel's screens.
    static constexpr std::string_view QuitDialogPath = "ui/QuitDialog";
    static constexpr std::string_view PanelAPath = "ui/OptionsPanel";
    static constexpr std::string_view PanelBPath = "ui/LanguagePicker";
    static constexpr std::string_view PanelCPath = InformationScreenPath;
    // The page the credits button opens: a page shipped with the game.
    static constexpr std::string_view ExternalPage = "credits.html";
    // Forwarded through the title flow to the world's receiver (none while the title is up).
    static constexpr std::string_view ForwardPageMessage = "ShowNewsPage";
    static constexpr std::string_view ExternalOpenedMessage = "OnExternalPageOpened";
    // What the title flow's leaderboard link answers; the button waits for one.
    static constexpr std::string_view LeaderboardMessage = "ShowLeaderboard";

    engine::Text* captionA = nullptr;  // New game
    engine::Text* captionB = nullptr;  // Continue
    engine::Text* captionC = nullptr;  // Load
    engine::Text* quitCaption = nullptr;
    engine::Text* onlineCaption = nullptr;
    engine::Text* picturesCaption = nullptr;
    engine::GameObject* mainPanel = nullptr;
    engine::Button* loadButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::GameObject* subPanel = nullptr;
    // The second panel's buttons and their captions, in the order of SubPanelKeys.
    engine::Button* leaderboardButton = nullptr;
    engine::Button* showroomButton = nullptr;
    std::vector<engine::Text*> subCaptions;
    engine::Handle<engine::GameObject> titleFlowObject;

    void Awake() override;
    void Start() override { Open(); }
    const engine::MessageTable& Messages() const override;

    void FirstRunReset();
    void Open();
    engine::Coroutine SubPanelRoutine();
    void RefreshSlots();
    // The captions in the player's language and their size; the language picker asks for it by name.
    void RefreshTexts();
    void SetSubPanel(bool show);
    void NewGame();
    void Continue();
    void Load();
    void Quit();
    // The entries the game server offers for online play.
    void OpenOnlineEntries();
    void ClickSound();
    void OpenAirportScene();
    void ForwardPage();
    void OpenExternal();
    void GameCenterButton();
    void OpenPanelA();
    void OpenPanelB();
    void OpenPanelC();

    // The two calls the title makes into the save games: whether a slot's file
    // exists, and the load of a slot.
    static bool SlotExists(int slot);
    static FileResult LoadSlot(int slot);

    static void RegisterPrefab();
};
