#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"

namespace engine {
class GameObject;
}

// The persistent boot and title flow: it carries the player from the first
// scene to the game and back. It keeps its first instance across scene loads;
// later copies destroy themselves when they wake.
class TitleFlow : public ScreenBase {
public:
    // Tags and names of the build.
    static constexpr std::string_view Tag = "TitleFlow";
    static constexpr std::string_view ObjectName = "_TitleFlow";
    static constexpr std::string_view WorldReceiverTag = "WorldReceiver";
    // What the world scene's receiver is sent after Yes to MessageId::AskContinue.
    static constexpr std::string_view ContinueAnswerMessage = "OnContinueAnswer";
    static constexpr std::string_view WaitPanelPath = "ui/TitleFlowWaitPanel";
    static constexpr std::string_view OverlayPath = "ui/TitleFlowOverlay";
    static constexpr int TargetFrameRate = 30;
    static constexpr int ContinueSlot = 6;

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
    // A desktop game has no pause before it goes: leaving it in a game scene
    // writes the continue slot first. When that fails the player is told and
    // the game stays open; closing it once more quits without the save.
    void OnApplicationQuit() override;
    const engine::MessageTable& Messages() const override;

    void SingleInstanceGuard();
    void EnterGameScenes();
    void ReturnToTitle();
    engine::Coroutine ResetAndLoadTitle();
    // The new game from the choices the setup left in the freshly reset world:
    // the first month set up, the pre-run played, then the game scenes.
    void StartNewGame();
    void NewGameSetup();
    // One month turn a frame behind the waiting panel, which shows the years
    // done of the years asked; then the game scenes.
    engine::Coroutine PreRunMonths();
    void ShowPreRunProgress();
    static constexpr std::string_view PreRunTablePrefix = "PreRun";
    static constexpr float PreRunCardWidth = 860;
    // "n of m years done" of the pre-run, by the table's format.
    static std::string PreRunProgressText(const GameManager& gm, const TextTable& texts);
    // The share of the pre-run's months played, 0 to 1: the waiting panel's bar.
    static float PreRunShare(const GameManager& gm);
    void FindWorldReceiver();
    void ForwardMessage(const std::string& method);
    // By GameManager::titleMode: 0 the question 14, 1 the error 75, 2 the error 196, else nothing.
    void ShowTitleModeMessage();
    void OnMessageYes() override;
    void ShowWaitPanel();
    void HideWaitPanel();
    void ShowOverlay();
    void HideOverlay();

    // The two panels' prefabs (a dimmed screen with a note), and the same
    // cover as the waiting popup of server requests.
    static void RegisterPrefabs();

    static void ResetForTests() { instanceCounter_ = 0; }

private:
    static inline int instanceCounter_ = 0;
    bool kept_ = false;
    bool quitSaveFailed_ = false;
    std::optional<TextTable> preRunTexts_;
};
