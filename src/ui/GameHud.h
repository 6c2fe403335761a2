#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerRequests.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace HudMenu {
struct Panel;
}

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The overlay of the world scene (registry slot 6): the date, the menu
// buttons in their animated groups, the map buttons, the switch between the
// player's company and a rival, the 3D-scene visit badge and the month end.
// It opens most screens of the game by a panel kind.
class GameHud : public PanelBase {
public:
    // Resource paths of the HUD's own prefabs.
    static constexpr std::string_view PrefabPath = "ui/GameHud";
    static constexpr std::string_view WaitPanelPath = "ui/HudWaitPanel";
    static constexpr std::string_view RivalBannerPath = "ui/RivalBanner";
    // The HUD's captions: this prefix followed by the language index.
    static constexpr std::string_view LabelTablePrefix = "GameHud";
    // Animator triggers of a menu group.
    static constexpr std::string_view OpenTrigger = "Open";
    static constexpr std::string_view CloseTrigger = "Close";
    static constexpr std::string_view CollapseTrigger = "Collapse";
    // Seconds the waiting panel is on screen before the month turn holds up the frame.
    static constexpr float MonthEndDelay = 1.0f;
    // Panel kind that only closes the open menu groups (any kind without a panel does).
    static constexpr int NoPanel = -2;
    // The livery editor, from the airline's menu.
    static constexpr int LiveryPanel = 16;
    // The milestone rewards, from the reward badge.
    static constexpr int RewardsPanel = 17;
    // The kind that asks the month-end question, as the next-month button does.
    static constexpr int MonthEndPanel = 15;
    // Messages to the globe and the world-map camera (registry slots 5 and 4).
    static constexpr std::string_view GlobeShowPanel = "ShowPanel";
    static constexpr std::string_view GlobeRefreshRoutes = "RefreshRoutes";
    static constexpr std::string_view GlobeRefreshMarkerColours = "RefreshMarkerColours";
    static constexpr std::string_view GlobeFadeRouteLabels = "FadeRouteLabels";
    static constexpr std::string_view CameraRefreshLabels = "RefreshLabels";
    static constexpr std::string_view CameraZoomTo = "ZoomTo";
    // What an accepted leave or charge request answers (the protocol's words).
    static constexpr std::string_view AccountOkReply = ServerProtocol::AccountOkReply;
    static constexpr std::string_view ChargeOkReply = ServerProtocol::ChargeOkReply;
    // Sent to the title flow when the player has left an online game.
    static constexpr std::string_view TitleFlowMessage = "ShowTitleModeMessage";
    static constexpr std::string_view ReplyErrorFormat = "{0}";

    // The index of the next-month button among the menu buttons.
    static constexpr size_t NextMonthButton = 9;
    // Menu buttons by index; an index whose button is not in the HUD is empty.
    std::vector<engine::Button*> menuButtons;
    // A frame behind each menu button, shown and hidden with it (none for 9).
    std::vector<engine::GameObject*> menuButtonFrames;
    // Captions of menu buttons 0 to 8.
    std::vector<engine::Text*> menuLabels;
    // Two further captions; their buttons are locked with the menu.
    std::array<engine::Text*, 2> extraLabels{};
    // The menu groups, each with its animator.
    std::vector<engine::Animator*> menuGroups;
    std::vector<bool> groupOpen;
    // The reward badge: shown only while GameManager::screens.optionalPanelShown
    // is set; it opens the milestone rewards.
    engine::GameObject* optionalPanel = nullptr;
    // The parts moved by the HUD slide.
    engine::RectTransform* slidePanelC = nullptr;
    engine::RectTransform* slidePanelB = nullptr;
    engine::RectTransform* slidePanelA = nullptr;
    // The pictures of three buttons, drawn as captions: the rival-view button
    // (own company, rival), the route display by level, the detail (on, off).
    std::array<std::string, 2> viewSprites{};
    std::array<std::string, 3> qualitySprites{};
    std::array<std::string, 2> highQualitySprites{};
    engine::Button* rivalViewButton = nullptr;
    engine::Button* lockButton = nullptr;
    engine::Button* qualityButton = nullptr;
    engine::Button* highQualityButton = nullptr;
    // Greyed while the view is as wide as it goes: there is nothing to zoom out to.
    engine::Button* zoomOutButton = nullptr;
    engine::Button* visitBadge = nullptr;
    engine::Text* visitBadgeText = nullptr;
    engine::Text* yearText = nullptr;
    engine::Text* monthText = nullptr;
    std::optional<TextTable> labelTable;
    engine::Handle<engine::GameObject> rivalBanner;
    engine::Handle<engine::GameObject> companyPicker;  // shown with the banner
    // The panel kind to open once an accepted charge request comes back.
    int pendingPanelKind = NoPanel;
    // Which request the next reply answers: 0 charge, 1 account, 2 the 3D scene.
    int requestKind = 0;

    void Start() override { Init(); }
    void Update() override;
    const engine::MessageTable& Messages() const override;

    void Init();
    void ShowDate();
    void ShowMoneyPanel();
    void RefreshVisitBadge();
    void ApplyLanguage();
    // The route-display and detail buttons as the settings stand (the settings screen changes them too).
    void ShowQualityButtons();
    void SetButtonsInteractable(bool locked);
    // While the tutorial runs: its aircraft menu and the next-month button
    // usable exactly at the steps that lead there.
    void ApplyTutorialLocks();
    void SetMenuButtonsInteractable();
    // The panel of a kind in the HUD's menu table (ui/HudMenu.h).
    void OpenPanel(int kind);
    void ToggleMenuGroup(int group);
    void ToggleRivalView();
    // The view goes to `company` (0 the player's own), the HUD changing its
    // look as for the rival-view button; a company out of play is not viewed.
    void ViewCompany(int company);
    // A screen hands the view over as it leaves: the rival-view button is
    // shown again and the view toggles (ToggleRivalView). Nothing without a HUD.
    static void ToggleViewFromScreen();
    // A screen that leaves for the map: the rival-view button is shown again
    // and, while a rival is viewed, the view returns to the player's company.
    static void ReturnToOwnView();
    void CycleQualityLevel();
    void ToggleHighQuality();
    void ZoomOutStep();
    void AskNextMonth();
    void AskOnlineAccount();
    void AskAirportScene();
    void ShowWaitPanel();
    void HideWaitPanel();
    void StopWorker() { HideWaitPanel(); }
    void ReturnToMap();
    void StartNamedCoroutine(int direction);
    using ScreenBase::StartNamedCoroutine;
    void OnMessageYes() override;
    void OnMessageClosed() override;
    void OnReply(const ServerReply& reply) override;
    void GoToAirportScene();
    // Sets the open trigger again on every open group (the HUD came back).
    void ReopenOpenGroups();

    // The target field of view of the zoom-out button from the camera's field of view now.
    static float ZoomOutTarget(float fieldOfView);
    // Whether the zoom-out button would change that field of view.
    static bool CanZoomOut(float fieldOfView);

    // True while a server request of this HUD waits for its reply.
    bool awaitingReply() const { return awaitingReply_; }

    // The registered HUD, if any.
    static GameHud* instance();
    // The HUD, its waiting panel and the rival-view banner.
    static void RegisterPrefabs();

private:
    engine::Coroutine MonthEndRoutine();
    engine::Coroutine SlideRoutine(int direction);
    void CollapseGroup(int group);
    // The status bar, the globe and its labels show the viewed company.
    void ShowViewedCompany();
    void OpenPanelRow(const HudMenu::Panel& panel, int group);
    void SendRequestOfKind(int kind, const OutgoingRequest& request);
    void SetMenuButtonShown(size_t index, bool shown);

    bool awaitingReply_ = false;
    float replySentAt_ = 0;
    int zoomOutShown_ = -1;  // the zoom-out button's look: -1 not set yet, 0 greyed, 1 usable
    bool monthEndRunning_ = false;
};
