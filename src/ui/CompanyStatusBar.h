#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ScreenBase.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The bar at the top of the world view (registry slot 7): the viewed
// company's name and emblem, the player's cash and company value counted
// towards new figures after every change, a rival's key figures while a rival
// is viewed, the unread-news badge, and a slide-out menu with the save, load,
// information and quit entries. It is the receiver of ScreenBase::BroadcastUi.
class CompanyStatusBar : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "ui/CompanyStatusBar";
    // The emblem of a company: this path format with its logo number.
    static constexpr std::string_view LogoPathFormat = "emblems/{0}";
    // The bar's string table; the news badge's entry in it.
    static constexpr std::string_view TablePrefix = "StatusBar";
    static constexpr std::string_view NewsBadgeKey = "new";
    static constexpr std::string_view SubMenuCollapseTrigger = "Collapse";
    static constexpr std::string_view MenuEase = "easeOutQuad";
    static constexpr float MenuSeconds = 0.2f;
    // Its height across the top of the canvas, canvas units.
    static constexpr float BarHeight = 64;
    // Where the value text stands in the own and in a rival's view.
    static constexpr float OwnValueX = 401;
    static constexpr float RivalValueX = 582;
    static constexpr float ValueY = -25;
    // The record entry screen is set up by these messages.
    static constexpr std::string_view RecordEntryFieldMessage = "SetField";
    static constexpr std::string_view RecordEntrySetupMessage = "Setup";
    static constexpr std::string_view RecordEntryKey = "Company record";
    static constexpr int ContinueSlot = 6;
    // The sub-menu's entries by number; any other number opens what the regions entry opens.
    static constexpr int HelpSubItem = 0;
    static constexpr int MonthReportSubItem = 1;
    static constexpr int RegionsSubItem = 2;

    engine::GameObject* ownPanel = nullptr;
    std::array<engine::GameObject*, 2> viewPanels{};
    engine::Transform* menuPanel = nullptr;
    std::array<engine::Transform*, 2> menuAnchors{};
    // The menu button's picture closed [0] and open [1], drawn as a glyph.
    std::array<std::string, 2> menuSprites{};
    engine::Button* menuButton = nullptr;
    engine::Image* logoImage = nullptr;
    engine::Text* logoInitial = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* cashText = nullptr;
    // The points of the online service, with their caption: shown in the own
    // view only when a game server is configured (points come from nowhere else).
    engine::GameObject* pointsPanel = nullptr;
    engine::Text* pointsText = nullptr;
    engine::Text* valueText = nullptr;
    engine::Text* rankText = nullptr;
    engine::Text* routeCountText = nullptr;
    engine::Text* passengersText = nullptr;
    engine::Text* freightText = nullptr;
    std::vector<engine::Button*> menuItemButtons;
    std::vector<engine::Animator*> subMenuAnimators;
    engine::GameObject* newsBadge = nullptr;
    engine::Text* newsBadgeText = nullptr;
    int64_t shownCash = 0;
    int64_t shownValue = 0;
    int32_t shownSecondBalance = 0;
    int64_t countSteps = 20;
    int64_t cashStep = 0;
    int64_t valueStep = 0;
    bool cashChanging = false;
    bool valueChanging = false;
    bool menuOpen = false;

    void Start() override;
    const engine::MessageTable& Messages() const override;

    void ShowIdentity();
    void ShowMoney();
    // The points figure, shown in the own view while a game server is configured.
    void ShowPoints();
    void TrackMoney();
    void SetPanelActive();
    void SetButtonsInteractable(bool locked);
    void Refresh();
    void OpenMenuPanel();
    void CloseMenu();
    bool IsMenuOpen() const { return menuOpen; }
    // The entries of the menu's table (ui/HudMenu.h) by their numbers.
    void OpenMenuItem(int item);
    void OpenSubMenuItem(int index);
    void OpenShop();
    void OpenRecordEntry();
    void StartNamedCoroutine(int direction);
    using ScreenBase::StartNamedCoroutine;
    void EmptyHook() {}
    void OnMessageYes() override;

    // The registered status bar, if any.
    static CompanyStatusBar* instance();
    static void RegisterPrefab();

private:
    engine::Coroutine CountUp();
    engine::Coroutine SlideRoutine(int direction);
    void QuitToTitle();
};
