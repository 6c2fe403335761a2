/*
 * Runs the world scene's overlay: menus, map buttons, switching to a rival's view, the month end
 * and server requests. Nearly all state lives in GameManager; the methods here change it, then
 * redraw captions or send named messages to the globe and map camera through GlobalRegistry.
 * Screens open through OpenPanel, which looks a kind up in the HudMenu table and then closes the
 * open groups. Questions come back through OnMessageYes, which picks its action by the dialog's
 * message id. A server request must go through SendRequestOfKind, because OnReply drops replies
 * that nothing is waiting for.
 */
#include "ui/GameHud.h"

#include <algorithm>

#include <fmt/format.h>

#include "actions/company/UseSceneVisit.h"
#include "actions/game/EndMonth.h"
#include "actions/game/SpendPoints.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "persistence/NativeBridge.h"
#include "persistence/ServerReplies.h"
#include "simulation/MonthTurn.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/PrefKey.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/CompanyStatusBar.h"
#include "ui/HudMenu.h"
#include "ui/HudSwitcher.h"
#include "ui/ScreenPaths.h"
#include "ui/TitleFlow.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

// A request is tried five times with 5 s each: past this the HUD stops waiting.
constexpr float ReplyTimeoutSeconds = 30.0f;
// What an accepted charge request costs.
constexpr int32_t ChargePoints = 2;


// Does nothing for a button that is missing or has no caption, so callers can pass HUD parts that
// were never built.
void SetCaption(engine::Button* button, const std::string& text) {
    if (!button) return;
    if (engine::Text* caption = UiKit::Caption(*button)) caption->SetText(text);
}


}  // namespace

// The level is clamped before it is used as an index: a stored level of 5 shows caption 2, and -1
// shows caption 0. In the detail pair, index 0 is the "on" caption.
void GameHud::ShowQualityButtons() {
    if (!manager) return;
    SetCaption(qualityButton, qualitySprites[static_cast<size_t>(std::clamp(manager->qualityLevel, 0, 2))]);
    SetCaption(highQualityButton, highQualitySprites[manager->highQuality ? 0 : 1]);
}

GameHud* GameHud::instance() { return GlobalRegistry::Get<GameHud>(GlobalRegistry::gameHud); }

// Registers the HUD first, so that instance() finds it even if the manager is missing and the rest
// is skipped. The order of the later steps matters: RefreshVisitBadge may show the badge, and both
// locking calls below hide it again. The other way round, the badge would reappear on a locked
// HUD. The tutorial's lock takes precedence over the one for a finished period.
void GameHud::Init() {
    GlobalRegistry::gameHud = handle<engine::Behaviour>();
    if (!manager) return;
    ApplyLanguage();
    ShowMoneyPanel();
    RefreshVisitBadge();
    if (manager->tutorialActive)
        SetButtonsInteractable(true);
    else if (manager->periodOver)
        SetMenuButtonsInteractable();
}

// Months are counted from 0, which is January 1960. For example, 121 gives 121 / 12 + 1960 = 1970
// and 121 % 12 + 1 = 2, so February 1970.
void GameHud::ShowDate() {
    if (!manager) return;
    const int year = manager->currentMonth / 12 + 1960;
    const int month = manager->currentMonth % 12 + 1;
    // Gives the fallback pattern when there is no table or the table's text is empty, so the date
    // stays readable without any language data.
    auto format = [this](std::string_view key, std::string_view fallback) {
        const std::string& text = labelTable ? labelTable->Get(key) : std::string();
        return text.empty() ? std::string(fallback) : text;
    };
    if (yearText) yearText->SetText(TextTable::Insert(format("year_format", "{0}"), {std::to_string(year)}));
    if (monthText) monthText->SetText(TextTable::Insert(format("month_format", "Month {0}"), {std::to_string(month)}));
}

void GameHud::ShowMoneyPanel() {
    if (optionalPanel && manager) optionalPanel->SetActive(manager->screens.optionalPanelShown);
}

// Besides the badge's visibility, this updates its count. SetButtonsInteractable decides
// visibility as well, so calling this on a locked HUD can bring the badge back.
void GameHud::RefreshVisitBadge() {
    if (!visitBadge || !manager) return;
    const int visits = manager->companies[GameConstants::PlayerCompany].sceneVisits;
    visitBadge->gameObject().SetActive(visits >= 1);
    if (visitBadgeText) visitBadgeText->SetText(std::to_string(visits));
}

void GameHud::ApplyLanguage() {
    if (!manager) return;
    // A language without a HUD table of its own shows the English captions, not the last language's.
    labelTable = TextTable::ForLanguage("strings/texts", LabelTablePrefix, manager->language);
    // Without a table the buttons and the date keep the text they already show.
    if (!labelTable) return;
    // The menus' captions follow the language by themselves (LocalisedText). The map buttons: the captions that follow what they switch, and those that stay.
    for (size_t i = 0; i < qualitySprites.size(); ++i) qualitySprites[i] = labelTable->Get(fmt::format("route_display_{}", i));
    highQualitySprites = {labelTable->Get("network_on"), labelTable->Get("network_off")};
    // Each caption names where the button leads, not what is shown now: index 0, used in the own
    // view, offers the rival, and index 1 offers the way back.
    viewSprites = {labelTable->Get("view_rival"), labelTable->Get("own_airline")};
    ShowQualityButtons();
    SetCaption(rivalViewButton, viewSprites[manager->selection.viewedCompany > 0 ? 1 : 0]);
    SetCaption(zoomOutButton, labelTable->Get("zoom_out"));
    SetCaption(visitBadge, labelTable->Get("visit_airport"));
    ShowDate();
}

namespace {
// Starts at the label itself and climbs its parents, returning the nearest button; a null label or
// one outside any button gives nullptr.
engine::Button* ButtonAbove(engine::Text* label) {
    for (engine::Transform* t = label ? &label->transform() : nullptr; t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<engine::Button>()) return b;
    return nullptr;
}
}  // namespace

// Mind the parameter: true greys the buttons and false makes them usable. The zoom-out button is
// left out on purpose of its own rule, since Update sets its look from the camera.
void GameHud::SetButtonsInteractable(bool locked) {
    for (engine::Button* b : menuButtons) ButtonLook::Set(b, !locked);
    for (engine::Text* label : extraLabels) ButtonLook::Set(ButtonAbove(label), !locked);
    for (engine::Button* b : {lockButton, qualityButton, highQualityButton, rivalViewButton}) ButtonLook::Set(b, !locked);
    if (!visitBadge) return;
    // The badge is hidden while locked, not greyed, and unlocking shows it only if a visit is
    // left.
    visitBadge->gameObject().SetActive(
        !locked && manager && manager->companies[GameConstants::PlayerCompany].sceneVisits > 0);
}

// Touches just the tutorial groups' buttons, the first extra caption's button and the next-month
// button. Everything else keeps its present look, so a general lock has to come before this call,
// not after it.
void GameHud::ApplyTutorialLocks() {
    if (!manager || !manager->tutorialActive) return;
    const bool aircraft = TutorialHooks::Usable(manager, TutorialLock::AircraftMenu);
    for (const HudMenu::Group& group : HudMenu::Bar()) {
        if (!group.tutorialGroup) continue;
        if (group.button >= 0 && static_cast<size_t>(group.button) < menuButtons.size())
            ButtonLook::Set(menuButtons[static_cast<size_t>(group.button)], aircraft);
    }
    // The first extra caption's button is the menu's Buy, where the tutorial goes next.
    ButtonLook::Set(ButtonAbove(extraLabels[0]), aircraft);
    if (NextMonthButton < menuButtons.size())
        ButtonLook::Set(menuButtons[NextMonthButton], TutorialHooks::Usable(manager, TutorialLock::NextMonth));
}

// Only ever disables: five menu buttons are greyed by index and the visit badge is hidden. Turning
// them on again takes another call, such as SetButtonsInteractable(false).
void GameHud::SetMenuButtonsInteractable() {
    for (size_t i : {0u, 6u, 7u, 8u, 9u})
        if (i < menuButtons.size()) ButtonLook::Disable(menuButtons[i]);
    if (visitBadge) visitBadge->gameObject().SetActive(false);
}

// Fires the animation only. The groupOpen flag stays as it is, so a group that was open is still
// closed by the loop at the end of OpenPanel.
void GameHud::CollapseGroup(int group) {
    if (group >= 0 && static_cast<size_t>(group) < menuGroups.size() && menuGroups[static_cast<size_t>(group)])
        menuGroups[static_cast<size_t>(group)]->SetTrigger(CollapseTrigger);
}

// The month-end kind asks its question directly instead of going through the menu table. Closing
// the groups comes last and also runs without a manager, which is why ToggleRivalView can pass
// NoPanel just to clear the menus.
void GameHud::OpenPanel(int kind) {
    if (manager) {
        if (kind == MonthEndPanel)
            AskNextMonth();
        else if (const HudMenu::FoundPanel found = HudMenu::Find(kind); found.panel)
            OpenPanelRow(*found.panel, found.group);
    }
    // Every kind closes the open menu groups, also one that opens nothing.
    for (size_t g = 0; g < groupOpen.size(); ++g)
        if (groupOpen[g]) ToggleMenuGroup(static_cast<int>(g));
}

// The caller must have checked the manager, as it is dereferenced here without a test. The row's
// steps run in a fixed order: collapse, before, check, open. So the collapse and the before step
// take effect even when the check then refuses, while the sound and the screen follow only on
// success.
void GameHud::OpenPanelRow(const HudMenu::Panel& panel, int group) {
    if (panel.collapse) CollapseGroup(group);
    if (panel.before) panel.before(*manager);
    if (panel.check)
        if (const actions::Verdict verdict = panel.check(*manager); !verdict.ok()) {
            ShowRefusal(2, verdict);
            return;
        }
    manager->PlaySound(SoundId::Select);
    // A null parent is passed on when the row does not ask for the HUD root or when no root is
    // registered.
    engine::Behaviour* root = panel.underHudRoot ? GlobalRegistry::hudRoot.get() : nullptr;
    OpenScreen(panel.screen, root ? &root->transform() : nullptr);
}

// Closes an open group or opens a closed one, keeping at most one open. A group without an
// animator is ignored and its flag left alone. The flags are indexed by group, so groupOpen needs
// an entry for each entry of menuGroups.
void GameHud::ToggleMenuGroup(int group) {
    if (group < 0 || static_cast<size_t>(group) >= menuGroups.size() || !menuGroups[static_cast<size_t>(group)]) return;
    const size_t g = static_cast<size_t>(group);
    engine::Animator* animator = menuGroups[g];
    // Both triggers are cleared first, so that one still pending from an earlier tap cannot play
    // after the new one.
    animator->ResetTrigger(OpenTrigger);
    animator->ResetTrigger(CloseTrigger);
    const HudMenu::Group* menu = g < HudMenu::Bar().size() ? &HudMenu::Bar()[g] : nullptr;
    // The gate applies to opening a group only: an open group always closes,
    // even when its airports were sold meanwhile (otherwise closing it would open
    // the airport list, whose opening closes the open groups, and so on for ever).
    if (!groupOpen[g] && menu && menu->gate && manager) {
        const HudMenu::GroupGate gate = menu->gate(*manager);
        if (gate.message) {
            ShowMessage(2, gate.message);
            return;
        }
        // The gate can send the player to a panel instead of the group. This group is still
        // flagged closed, so the OpenPanel call closes other open groups without coming back to
        // this one.
        if (gate.panelInstead) {
            CollapseGroup(group);
            OpenPanel(*gate.panelInstead);
            return;
        }
    }
    if (groupOpen[g]) {
        animator->SetTrigger(CloseTrigger);
    } else {
        if (manager) manager->PlaySound(SoundId::MenuOpen);
        animator->SetTrigger(OpenTrigger);
        // The nested calls find their group open and take the closing branch, which has no loop of
        // its own, so the recursion goes one level deep.
        for (size_t other = 0; other < groupOpen.size(); ++other)
            if (other != g && groupOpen[other]) ToggleMenuGroup(static_cast<int>(other));
        if (menu && menu->tutorialGroup) TutorialHooks::OnEvent(manager, TutorialEvent::AircraftMenuOpened);
    }
    // Flipped only once a transition was triggered; a refusal by the gate returns earlier and
    // leaves the group closed.
    groupOpen[g] = !groupOpen[g];
}

// Fires the open trigger without touching the flags. ToggleMenuGroup would not do here, because it
// would close these groups.
void GameHud::ReopenOpenGroups() {
    for (size_t g = 0; g < groupOpen.size() && g < menuGroups.size(); ++g) {
        if (!groupOpen[g] || !menuGroups[g]) continue;
        menuGroups[g]->ResetTrigger(OpenTrigger);
        menuGroups[g]->ResetTrigger(CloseTrigger);
        menuGroups[g]->SetTrigger(OpenTrigger);
    }
}

// The three lists have different lengths, so each is checked separately: button 9, for instance,
// has neither a frame nor a label.
void GameHud::SetMenuButtonShown(size_t index, bool shown) {
    if (index < menuButtons.size() && menuButtons[index]) menuButtons[index]->gameObject().SetActive(shown);
    if (index < menuButtonFrames.size() && menuButtonFrames[index]) menuButtonFrames[index]->SetActive(shown);
    if (index < menuLabels.size() && menuLabels[index]) menuLabels[index]->gameObject().SetActive(shown);
}

// Menus are closed before the view changes. Entering the rival view sets the selection, cuts down
// the menu and adds the banner and picker; leaving it undoes each of these. A HUD part hidden in
// one branch therefore needs its counterpart in the other.
void GameHud::ToggleRivalView() {
    OpenPanel(NoPanel);
    if (CompanyStatusBar* bar = CompanyStatusBar::instance(); bar && bar->IsMenuOpen()) bar->CloseMenu();
    if (!manager) return;
    GameManager& gm = *manager;
    if (gm.screens.globeMode) GlobalRegistry::Send(GlobalRegistry::globeMap, GlobeShowPanel, 0);
    gm.PlaySound(SoundId::Toggle);
    if (gm.selection.viewedCompany == 0) {
        // The rival last looked at, or the first still in play when none was chosen
        // (or that one has gone): the rival view never shows the player's own airline.
        int rival = gm.selection.lastViewedRival;
        // The remembered company must lie from FirstRival up to, but not including, CompanyLimit
        // and still be active. If not, the loop takes the first active rival, with 0 standing for
        // none found.
        if (rival < gm.FirstRival() || rival >= gm.CompanyLimit() || !gm.CompanyActive(rival)) {
            rival = 0;
            for (int c = gm.FirstRival(); c < gm.CompanyLimit() && rival == 0; ++c)
                if (gm.CompanyActive(c)) rival = c;
        }
        if (rival == 0) {
            engine::Debug::Log("HUD: no rival in play to view");
            // Leaves before any selection or button is changed, so the own view stays intact.
            return;
        }
        gm.selection.viewedCompany = rival;
        gm.selection.lastViewedRival = rival;
        if (visitBadge) visitBadge->gameObject().SetActive(false);
        if (!menuButtons.empty()) ButtonLook::Disable(menuButtons[0]);
        // Hides the buttons from index 7 up, the next-month button among them, while button 0 is
        // only greyed. Leaving the rival view restores the same range.
        for (size_t i = 7; i < menuButtons.size(); ++i) SetMenuButtonShown(i, false);
        engine::Behaviour* root = GlobalRegistry::hudRoot.get();
        // The handle check prevents a second banner. If the prefab cannot be loaded the handle
        // stays empty and the view still switches.
        if (!rivalBanner)
            if (auto prefab = engine::Resources::LoadPrefab(RivalBannerPath))
                if (GameObject* banner = engine::Instantiate(*prefab, root ? &root->transform() : nullptr))
                    rivalBanner = banner->handle();
        // Every airline in play to view next, over the map and under the
        // HUD's own buttons and menus, which stay on top of it.
        if (!companyPicker && engine::Resources::HasPrefab(ScreenPaths::CompanyPicker))
            if (auto prefab = engine::Resources::LoadPrefab(ScreenPaths::CompanyPicker))
                if (GameObject* picker = engine::Instantiate(*prefab, root ? &root->transform() : nullptr)) {
                    picker->transform().SetAsFirstSibling();
                    companyPicker = picker->handle();
                }
    } else {
        gm.selection.viewedCompany = 0;
        if (visitBadge) visitBadge->gameObject().SetActive(gm.companies[GameConstants::PlayerCompany].sceneVisits > 0);
        if (!menuButtons.empty()) ButtonLook::Enable(menuButtons[0]);
        for (size_t i = 7; i < menuButtons.size(); ++i) SetMenuButtonShown(i, true);
        if (GameObject* banner = rivalBanner.get()) GameObject::Destroy(banner);
        // The handle is emptied at once, so the next switch to a rival creates a new banner
        // without depending on when the old one is really destroyed.
        rivalBanner.reset();
        if (GameObject* picker = companyPicker.get()) GameObject::Destroy(picker);
        companyPicker.reset();
    }
    SetCaption(rivalViewButton, viewSprites[gm.selection.viewedCompany > 0 ? 1 : 0]);
    ShowViewedCompany();
}

// None of these calls carries a company number, so selection.viewedCompany has to be set before
// this runs.
void GameHud::ShowViewedCompany() {
    if (CompanyStatusBar* bar = CompanyStatusBar::instance()) bar->Refresh();
    GlobalRegistry::Send(GlobalRegistry::globeMap, GlobeRefreshMarkerColours);
    GlobalRegistry::Send(GlobalRegistry::globeMap, GlobeRefreshRoutes);
    GlobalRegistry::Send(GlobalRegistry::mapCamera, CameraRefreshLabels);
    if (manager) manager->StartUnloadUnusedAssets();
}

// Ignores a company out of range, out of play or already viewed. A change between the own view and
// a rival goes through ToggleRivalView, while a change between rivals needs no new buttons, banner
// or picker.
void GameHud::ViewCompany(int company) {
    if (!manager || company < 0 || company >= manager->CompanyLimit() || !manager->CompanyActive(company)) return;
    GameManager& gm = *manager;
    if (company == gm.selection.viewedCompany) return;
    // Into the rival view or out of it: the HUD changes its look as for its own button.
    if (company == GameConstants::PlayerCompany || gm.selection.viewedCompany == GameConstants::PlayerCompany) {
        // ToggleRivalView takes no argument and picks lastViewedRival, so the wanted rival is
        // handed over by storing it first.
        if (company != GameConstants::PlayerCompany) gm.selection.lastViewedRival = company;
        ToggleRivalView();
        return;
    }
    // From one rival to another: only whose figures show changes.
    gm.PlaySound(SoundId::Toggle);
    gm.selection.viewedCompany = company;
    gm.selection.lastViewedRival = company;
    ShowViewedCompany();
}

// Toggles only while a rival is viewed, so calling it in the own view changes nothing but the
// button's visibility. ToggleViewFromScreen differs in that it switches either way.
void GameHud::ReturnToOwnView() {
    GameHud* hud = instance();
    if (!hud) return;
    if (hud->rivalViewButton) hud->rivalViewButton->gameObject().SetActive(true);
    if (hud->manager && hud->manager->selection.viewedCompany > 0) hud->ToggleRivalView();
}

void GameHud::ToggleViewFromScreen() {
    GameHud* hud = instance();
    if (!hud) return;
    if (hud->rivalViewButton) hud->rivalViewButton->gameObject().SetActive(true);
    hud->ToggleRivalView();
}

void GameHud::CycleQualityLevel() {
    if (!manager || manager->screens.hudLocked) return;
    manager->PlaySound(SoundId::Toggle);
    // Steps 0, 1, 2 and back to 0. A stored value outside that range also goes to 0, which keeps
    // the index in the next line valid.
    manager->qualityLevel = manager->qualityLevel < 0 || manager->qualityLevel >= 2 ? 0 : manager->qualityLevel + 1;
    SetCaption(qualityButton, qualitySprites[static_cast<size_t>(manager->qualityLevel)]);
    manager->StartUnloadUnusedAssets();
    GlobalRegistry::Send(GlobalRegistry::globeMap, GlobeRefreshRoutes);
    engine::PlayerPrefs::SetInt(PrefKey::QualityLevel, manager->qualityLevel);
}

void GameHud::ToggleHighQuality() {
    if (!manager || manager->screens.hudLocked) return;
    manager->PlaySound(SoundId::Toggle);
    manager->highQuality = !manager->highQuality;
    SetCaption(highQualityButton, highQualitySprites[manager->highQuality ? 0 : 1]);
    manager->StartUnloadUnusedAssets();
    GlobalRegistry::Send(GlobalRegistry::globeMap, GlobeFadeRouteLabels);
    // Stored as 1 or 0, whereas the caption index above runs the other way, with 0 for on.
    engine::PlayerPrefs::SetInt(PrefKey::HighQuality, manager->highQuality ? 1 : 0);
}

// Gives the next wider step. The comparisons are strict, so a view exactly on a step moves on: 20
// goes to 30, 30 goes to 45, and from 45 up the target is 60.
float GameHud::ZoomOutTarget(float f) {
    if (f < 15) return 15;
    if (f < 30) return 30;
    if (f < 45) return 45;
    return 60;
}

// The zoom out does what the zoom coroutine does: nothing for a target of the same whole degree.
bool GameHud::CanZoomOut(float f) { return static_cast<int>(ZoomOutTarget(f)) != static_cast<int>(f); }

void GameHud::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!zoomOutButton || !camera) return;
    const int shown = CanZoomOut(camera->fieldOfView()) ? 1 : 0;
    // The button is restyled only when the answer changes. zoomOutShown_ starts at -1, which
    // matches neither 0 nor 1, so the first frame with a camera sets the look. Code that restyled
    // this button elsewhere would go unnoticed until the next change.
    if (shown == zoomOutShown_) return;
    zoomOutShown_ = shown;
    ButtonLook::Set(zoomOutButton, shown == 1);
}

void GameHud::ZoomOutStep() {
    if (!manager || manager->screens.hudLocked) return;
    manager->PlaySound(SoundId::MenuOpen);
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The world-map camera zooms out towards the target at its zoom-out speed.
    GlobalRegistry::Send(GlobalRegistry::mapCamera, CameraZoomTo, ZoomOutTarget(camera->fieldOfView()));
}

// No new question is put while a month is already being turned.
void GameHud::AskNextMonth() {
    if (monthEndRunning_) return;
    ShowMessage(3, MessageId::AskEndMonth);
}

void GameHud::AskOnlineAccount() { ShowMessage(3, MessageId::AskLeaveOnlineGame); }

void GameHud::AskAirportScene() { ShowMessage(3, MessageId::AskVisitAirport); }

// The handle keeps it to one panel at a time, so a repeated call adds nothing.
void GameHud::ShowWaitPanel() {
    if (waitPanel) return;
    if (auto prefab = engine::Resources::LoadPrefab(WaitPanelPath))
        if (GameObject* panel = engine::Instantiate(*prefab)) waitPanel = panel->handle();
}

void GameHud::HideWaitPanel() {
    if (GameObject* panel = waitPanel.get()) GameObject::Destroy(panel);
    waitPanel.reset();
}

// Runs the month end after the player's yes. The flag set here blocks a second turn until the last
// line clears it, so an added early return must clear it too. The waiting panel, shown by the
// caller, is hidden only after the turn, the screen updates and the autosave.
engine::Coroutine GameHud::MonthEndRoutine() {
    monthEndRunning_ = true;
    // What the map view showed over the map (the summary of a route just
    // opened) belongs to the month that ends.
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 0);
    // The waiting panel is drawn in the frames of this wait, before the turn holds up one.
    co_await engine::WaitForSeconds{MonthEndDelay};
    engine::Runtime::KeepResponsive();
    // The turn comes before the badge refresh, the broadcast and the autosave, all of which are
    // meant to work on the new month.
    if (manager) actions::Perform(*manager, EndMonth{});
    engine::Runtime::KeepResponsive();
    if (GameHud* hud = instance()) hud->RefreshVisitBadge();
    BroadcastUi();
    OpenScreenIfBuilt(ScreenPaths::MonthTransition);
    MonthTurn::Autosave();
    HideWaitPanel();
    monthEndRunning_ = false;
}

// Shows the map view again, the counterpart of the SetVisible 0 that MonthEndRoutine sends.
void GameHud::ReturnToMap() {
    if (!manager) return;
    manager->screens.airportViewOpen = false;
    manager->PlaySound(SoundId::BackToMap);
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 1);
    if (manager->screens.globeMode) GlobalRegistry::Send(GlobalRegistry::globeMap, GlobeShowPanel, 0);
}

void GameHud::StartNamedCoroutine(int direction) {
    StartCoroutine(SlideRoutine(direction), "SlideRoutine");
}

// Moves the parts by fixed steps over 20 frames, so the distance does not depend on the frame
// rate. With d = 1 panel A travels 20 * 6 = 120 units, panel B and the badge 400, and panel C 140
// upwards or downwards by the sign of d. The steps are added to the current positions, so only a
// run with the opposite sign brings the parts back.
engine::Coroutine GameHud::SlideRoutine(int d) {
    co_await engine::EndOfFrame{};
    co_await engine::NextFrame{};
    engine::RectTransform* badge = visitBadge ? visitBadge->gameObject().rectTransform() : nullptr;
    const float fd = static_cast<float>(d);
    for (int frame = 0; frame < 20; ++frame) {
        if (slidePanelA) slidePanelA->SetAnchoredPosition(slidePanelA->anchoredPosition() + engine::Vector2{6 * fd, 0});
        if (slidePanelB) slidePanelB->SetAnchoredPosition(slidePanelB->anchoredPosition() + engine::Vector2{20 * fd, 0});
        if (badge) badge->SetAnchoredPosition(badge->anchoredPosition() + engine::Vector2{20 * fd, 0});
        if (slidePanelC) slidePanelC->SetAnchoredPosition(slidePanelC->anchoredPosition() + engine::Vector2{0, 7 * fd});
        co_await engine::NextFrame{};
    }
}

void GameHud::SendRequestOfKind(int kind, const OutgoingRequest& request) {
    // One request at a time: a reply is only ever matched to the request it answers.
    if (awaitingReply_ && engine::Time::unscaledTime() - replySentAt_ <= ReplyTimeoutSeconds) {
        // A request sent at second 100 blocks others up to and including second 130. After that it
        // counts as lost, and a new one may replace it even though no reply came.
        engine::Debug::LogWarning(fmt::format("HUD: request {} not sent, an earlier one is still waiting", request.path));
        return;
    }
    // Kind, flag and time are recorded before sending, so that a reply arriving during the call
    // would already be expected.
    requestKind = kind;
    awaitingReply_ = true;
    replySentAt_ = engine::Time::unscaledTime();
    SendRequest(request);
}

void GameHud::OnMessageYes() {
    PanelBase::OnMessageYes();
    if (!manager) return;
    switch (manager->dialogMessageId) {
        case MessageId::AskEndMonth:
            // Checked again here, since the question may have been on screen before a turn began.
            if (monthEndRunning_) return;
            TutorialHooks::OnEvent(manager, TutorialEvent::MonthEndConfirmed);
            manager->PlaySound(SoundId::Select);
            ShowWaitPanel();
            StartCoroutine(MonthEndRoutine(), "MonthEndRoutine");
            break;
        case MessageId::AskLeaveOnlineGame:
            SendRequestOfKind(1, ServerRequests::Leave(*manager));
            break;
        case MessageId::AskOpenShopForPoints:
            OpenScreen(ScreenPaths::Shop);
            break;
        case MessageId::AskSpendTwoPoints:
            // The balance is checked before the request goes: a charge the
            // server accepts is then always paid.
            if (const auto verdict = SpendPoints{ChargePoints}.Check(*manager); !verdict.ok())
                StartDelayedCall(3, verdict.message());
            else
                SendRequestOfKind(0, ServerRequests::Charge(*manager));
            break;
        case MessageId::AskOpenSystemSettings:
            // The system's page of the game's settings: on the desktop, the game's own settings.
            NativeBridge::OpenAppSettings();
            break;
        case MessageId::AskVisitAirport:
            // Kind 2 sends nothing to the server; it is the mark GoToAirportScene requires before
            // it acts.
            requestKind = 2;
            GoToAirportScene();
            break;
        default:
            break;
    }
}

void GameHud::OnMessageClosed() {
    PanelBase::OnMessageClosed();
    if (!manager) return;
    const int id = manager->dialogMessageId;
    // Only the two notices that the player has left an online game lead on to the title; closing
    // any other message ends here.
    if (id != MessageId::PeriodOverLeftOnline && id != MessageId::LeftOnlineGame) return;
    // Set before the message is sent, because the message itself carries no mode.
    manager->titleMode = 4;
    if (GameObject* flow = GameObject::FindWithTag(TitleFlow::Tag))
        flow->SendMessage(TitleFlowMessage, engine::SendMessageOptions::DontRequireReceiver);
}

// Accepts a reply only while a charge or leave request is waiting and at most 30 seconds old.
// Success is an exact match with the protocol's word, and any other text is shown to the player as
// a refusal.
void GameHud::OnReply(const ServerReply& reply) {
    const bool expected = awaitingReply_ && engine::Time::unscaledTime() - replySentAt_ <= ReplyTimeoutSeconds &&
                          (requestKind == 0 || requestKind == 1);
    if (!expected) {
        engine::Debug::LogWarning("HUD: a server reply that no request of the HUD waits for is ignored");
        return;
    }
    // Cleared before the reply is acted on, so whatever it leads to can send a request of its own.
    awaitingReply_ = false;
    if (!manager) return;
    if (requestKind == 0) {
        if (reply.text == ChargeOkReply) {
            // The points are taken only now, after the server's consent. SendRequestOfKind was
            // reached only with a sufficient balance, but the action can still refuse, and then
            // the pending panel stays closed.
            if (const auto done = actions::Perform(*manager, SpendPoints{ChargePoints}); !done.ok()) {
                ShowRefusal(3, done.verdict);
                return;
            }
            BroadcastUi();
            // Set before OpenPanel, so that the checks and the screen it runs can already see the
            // accepted charge.
            manager->screens.chargeAccepted = true;
            OpenPanel(pendingPanelKind);
        } else {
            // The argument has to be in place before the message that displays it is opened.
            manager->dialogArgument = TextTable::Insert(ReplyErrorFormat, {reply.shortened});
            ShowMessage(2, MessageId::ServerRefused);
        }
        return;
    }
    if (reply.text == AccountOkReply) {
        // The stored entry is cleared and saved at once, ahead of the notice whose closing sends
        // the player to the title.
        engine::PlayerPrefs::SetInt(PrefKey::JoinedEntryId, -1);
        engine::PlayerPrefs::Save();
        ScreenBase::StartNamedCoroutine(
            1, manager->periodOver ? MessageId::PeriodOverLeftOnline : MessageId::LeftOnlineGame, 1);
    } else {
        manager->dialogArgument = TextTable::Insert(ReplyErrorFormat, {reply.shortened});
        StartDelayedCall(2, MessageId::ServerRefused);
    }
}

void GameHud::GoToAirportScene() {
    if (requestKind != 2 || !manager) return;
    // Tested before UseSceneVisit is performed, so a missing scene does not cost the player a
    // visit.
    if (!engine::SceneManager::HasScene(SceneNames::Airport)) {
        ShowNotAvailable("the 3D airport scene");
        return;
    }
    if (const auto done = actions::Perform(*manager, UseSceneVisit{}); !done.ok()) {
        ShowRefusal(2, done.verdict);
        return;
    }
    ShowWaitPanel();
    // From here the switch is certain, so the map's selection, locks and modes are reset and the
    // registry slots of windows are emptied. The waiting panel is not hidden on this path and
    // stays up while the scene loads.
    manager->selection.tappedAirport = -1;
    manager->screens.hudLocked = false;
    manager->screens.globeMode = false;
    manager->screens.airportShowroom = false;
    for (GlobalRegistry::Slot* slot : {&GlobalRegistry::openPopup, &GlobalRegistry::openPopupB,
                                       &GlobalRegistry::financeReport, &GlobalRegistry::monthReport,
                                       &GlobalRegistry::smallWindow, &GlobalRegistry::tutorial})
        slot->reset();
    manager->PauseMusic();
    engine::SceneManager::LoadSceneAsync(SceneNames::Airport);
}

// Maps the names used by senders to methods; the strings must keep matching what is sent, even if
// a method is renamed. The table is static and built on the first call, so all HUDs share it.
// StartNamedCoroutine is overloaded, and the cast picks the version taking one int.
const engine::MessageTable& GameHud::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<GameHud>()
            .Include(ScreenBase::Messages())
            .On("ShowDate", &GameHud::ShowDate)
            .On("ShowMoneyPanel", &GameHud::ShowMoneyPanel)
            .On("RefreshVisitBadge", &GameHud::RefreshVisitBadge)
            .On("ApplyLanguage", &GameHud::ApplyLanguage)
            .On("ShowQualityButtons", &GameHud::ShowQualityButtons)
            .On("SetMenuButtonsInteractable", &GameHud::SetMenuButtonsInteractable)
            .On("OpenPanel", &GameHud::OpenPanel)
            .On("ToggleRivalView", &GameHud::ToggleRivalView)
            .On("ReturnToMap", &GameHud::ReturnToMap)
            .On("StartNamedCoroutine", static_cast<void (GameHud::*)(int)>(&GameHud::StartNamedCoroutine))
            .On("StopWorker", &GameHud::StopWorker);
    return table;
}
