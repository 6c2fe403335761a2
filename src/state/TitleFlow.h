#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "ui/ScreenBase.h"

class GameManager;
namespace engine {
class GameObject;
}

// The persistent boot and title flow: it carries the player from the first
// scene to the game and back. It keeps its first instance across scene loads;
// later copies destroy themselves when they wake.
class TitleFlow : public ScreenBase {
public:
    // Scene names.
    static constexpr std::string_view LoaderScene = "boot";
    static constexpr std::string_view TitleScene = "title";
    static constexpr std::string_view NewGameScene = "newgame";
    static constexpr std::string_view WorldScene = "world";
    static constexpr std::string_view HudScene = "hud";
    static constexpr std::string_view AirportScene = "airport";
    // Tags and names of the build.
    static constexpr std::string_view Tag = "TitleFlow";
    static constexpr std::string_view ObjectName = "_TitleFlow";
    static constexpr std::string_view WorldReceiverTag = "WorldReceiver";
    // What the world scene's receiver is sent after Yes to message 14.
    static constexpr std::string_view ContinueAnswerMessage = "OnContinueAnswer";
    static constexpr std::string_view WaitPanelPath = "ui/TitleFlowWaitPanel";
    static constexpr std::string_view OverlayPath = "ui/TitleFlowOverlay";
    static constexpr int TargetFrameRate = 30;
    static constexpr int ContinueSlot = 6;

    // Copies the stored settings (language, sound and music, graphics, the two
    // option values and the online credentials) into the world state, once per
    // process: the first call copies and returns true, later calls do nothing.
    // The world state's start-up calls it before its first string-table load, so
    // that the stored language selects the texts; the title flow's own start
    // finds it done.
    static bool CopySettings(GameManager& manager);
    static bool settingsCopied() { return settingsCopied_; }

    // The scene the game is in. The boot scene only hands over: while it is
    // loaded beside the title, the title is the scene that counts.
    static std::string ActiveSceneName();

    // Makes the scene object that carries the flow, with its name and tag.
    static TitleFlow* CreateSceneObject();
    // The kept instance (registry slot 16), else the object found by its tag.
    static TitleFlow* instance();

    int instanceNumber = 0;
    engine::Handle<engine::GameObject> waitPanel;
    engine::Handle<engine::GameObject> overlay;
    engine::Handle<engine::GameObject> worldReceiver;

    void Awake() override { SingleInstanceGuard(); }
    void Start() override;
    void OnApplicationPause(bool paused) override;
    const engine::MessageTable& Messages() const override;

    void SingleInstanceGuard();
    void EnterGameScenes();
    void ReturnToTitle();
    engine::Coroutine ResetAndLoadTitle();
    void FindWorldReceiver();
    void ForwardMessage(const std::string& method);
    // By GameManager::titleMode: 0 the question 14, 1 the error 75, 2 the error 196, else nothing.
    void ShowTitleModeMessage();
    void OnMessageYes() override;
    void ShowWaitPanel();
    void HideWaitPanel();
    void ShowOverlay();
    void HideOverlay();

    // The two panels' prefabs (a dimmed screen with a note).
    static void RegisterPrefabs();

    static void ResetForTests() {
        settingsCopied_ = false;
        instanceCounter_ = 0;
    }

private:
    static inline bool settingsCopied_ = false;
    static inline int instanceCounter_ = 0;
    bool kept_ = false;
};
