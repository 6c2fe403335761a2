/*
 * Keeps the bar's figures in step with the game state and opens screens from its menu. Start and
 * Refresh write the figures at once, while TrackMoney sets a step for cash and value and lets
 * CountUp move the shown numbers frame by frame. The shown figures are kept apart from the
 * manager's real ones, and the difference between them drives the count. Menu entries are looked
 * up in HudMenu's table; one without a screen leads to the quit question, whose yes comes back
 * through OnMessageYes and saves before anything is reset.
 */
#include "ui/CompanyStatusBar.h"

#include <fmt/format.h>

#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/TweenKit.h"
#include "persistence/GameFiles.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "state/TextTable.h"
#include "ui/ButtonLook.h"
#include "ui/HudMenu.h"
#include "ui/HudSwitcher.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TitleFlow.h"
#include "ui/UiKit.h"

using engine::GameObject;
using GameConstants::PlayerCompany;

namespace {

// |to - from| without overflow, whatever the two figures are.
uint64_t Distance(int64_t from, int64_t to) {
    // Subtracting as unsigned wraps to the right distance even across zero: from -5 to 3 gives 8.
    // A signed subtraction could overflow for figures far apart.
    return to >= from ? static_cast<uint64_t>(to) - static_cast<uint64_t>(from)
                      : static_cast<uint64_t>(from) - static_cast<uint64_t>(to);
}

// One frame of a count: `shown` moves by `step` towards `real`, never past it.
// False once the two were equal at the start of the frame.
bool StepTowards(int64_t& shown, int64_t real, int64_t step) {
    if (shown == real) return false;
    // Comparing the distance first means the addition below runs only when a full step still fits,
    // so it can neither overshoot nor overflow. With 10 left and a step of 22, the figure lands on
    // the target.
    const uint64_t left = Distance(shown, real);
    if (left <= static_cast<uint64_t>(step))
        shown = real;
    else
        shown = shown < real ? shown + step : shown - step;
    return true;
}

// From 1000 to 1450 in 20 steps gives 450 / 20 = 22; 20 frames cover 440 and the 21st takes the
// last 10. A distance below the step count would divide to 0 and never arrive, hence the minimum
// of 1. A step count of zero or less is taken as 1, and the cap keeps the result within int64_t.
int64_t StepFor(int64_t shown, int64_t real, int64_t steps) {
    const uint64_t per = Distance(shown, real) / static_cast<uint64_t>(steps > 0 ? steps : 1);
    return per < 1 ? 1 : static_cast<int64_t>(per > INT64_MAX ? INT64_MAX : per);
}

// The screen of the menu's entry that this opener opens with this number.
std::string_view ScreenOf(HudMenu::Opener opener, int number = -1) {
    // Openers without numbered entries use -1. An entry that is not found gives an empty screen
    // name.
    const HudMenu::Entry* entry = HudMenu::FindEntry(opener, number);
    return entry ? entry->screen : std::string_view();
}

void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void SetShown(engine::Text* t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

}  // namespace

CompanyStatusBar* CompanyStatusBar::instance() {
    return GlobalRegistry::Get<CompanyStatusBar>(GlobalRegistry::statusBar);
}

void CompanyStatusBar::Start() {
    // Registered before the manager is tested, so other code can find the bar even if there is
    // nothing to show yet.
    GlobalRegistry::statusBar = handle<engine::Behaviour>();
    if (!manager) return;
    // True means locked here: the menu is out of use while the tutorial runs.
    if (manager->tutorialActive) SetButtonsInteractable(true);
    ShowIdentity();
    ShowMoney();
    SetPanelActive();
}

void CompanyStatusBar::ShowIdentity() {
    if (!manager) return;
    // Clamped because the number indexes the per-company arrays below.
    const int c = std::clamp(manager->selection.viewedCompany, 0, GameConstants::CompanyCapacity - 1);
    const std::string& name = manager->companyNames[static_cast<size_t>(c)];
    if (nameText) nameText->SetText(name);
    if (!logoImage) return;
    const int logo = manager->companyLogo[static_cast<size_t>(c)];
    if (auto sprite = engine::Resources::LoadSprite(TextTable::Insert(LogoPathFormat, {std::to_string(logo)}))) {
        logoImage->SetSprite(sprite);
        // Back to white, since the fallback below may have tinted this same image, and the letter
        // must be cleared as well.
        logoImage->SetColor(Theme::White);
        if (logoInitial) logoInitial->SetText("");
        return;
    }
    // No emblem drawn for this number: a disc in the company's first livery
    // colour with the first letter of its name.
    const auto& rgb = manager->companyClassTable[static_cast<size_t>(c)][0];
    engine::Color colour{rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1};
    // A livery entry of 0, 0, 0 gets orange instead of a black disc.
    if (rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0) colour = Theme::Orange;
    logoImage->SetSprite(nullptr);
    logoImage->SetColor(colour);
    if (logoInitial) {
        logoInitial->SetText(name.empty() ? std::string() : name.substr(0, 1));
        // The letter takes whichever of white and ink contrasts more with the disc; a tie goes to
        // white.
        logoInitial->SetColor(Theme::Contrast(colour, Theme::White) >= Theme::Contrast(colour, Theme::Ink) ? Theme::White
                                                                                                           : Theme::Ink);
    }
}

// Jumps straight to the real figures. If a count is running, its next frame finds shown and real
// equal and ends.
void CompanyStatusBar::ShowMoney() {
    if (!manager) return;
    shownCash = manager->companyMoney[PlayerCompany];
    shownValue = manager->companyValue[PlayerCompany];
    if (cashText) cashText->SetText(NumberFormat::FormatMoney(shownCash));
    ShowPoints();
    if (valueText && manager->selection.viewedCompany == 0) valueText->SetText(NumberFormat::FormatMoney(shownValue));
}

void CompanyStatusBar::ShowPoints() {
    if (!manager) return;
    shownSecondBalance = manager->secondBalance;
    // Inside the own panel: a rival's view hides it with the cash.
    SetShown(pointsPanel, GameManager::OnlineServiceSetUp());
    if (pointsText) pointsText->SetText(NumberFormat::FormatInt(shownSecondBalance));
}

// Works out the step from the figure now on screen, so a change in the middle of a count carries
// on from there instead of starting over. A figure that has not changed keeps its flag and step.
void CompanyStatusBar::TrackMoney() {
    if (!manager) return;
    // Points change only by the server's word: shown at once, not counted.
    ShowPoints();
    const int64_t cash = manager->companyMoney[PlayerCompany];
    const int64_t value = manager->companyValue[PlayerCompany];
    if (cash != shownCash) {
        cashChanging = true;
        cashStep = StepFor(shownCash, cash, countSteps);
    }
    if (value != shownValue) {
        valueChanging = true;
        valueStep = StepFor(shownValue, value, countSteps);
    }
    if (cashChanging || valueChanging) StartCoroutine(CountUp(), "CountUp");
}

// Reads the real figures again each frame, so the target may move while it runs; the step changes
// only through TrackMoney. The flag falls one frame after the target is reached, because
// StepTowards reports false only when the two were equal beforehand.
engine::Coroutine CompanyStatusBar::CountUp() {
    while (cashChanging || valueChanging) {
        if (!manager) co_return;
        if (cashChanging) {
            cashChanging = StepTowards(shownCash, manager->companyMoney[PlayerCompany], cashStep);
            if (cashText) cashText->SetText(NumberFormat::FormatMoney(shownCash));
        }
        if (valueChanging) {
            valueChanging = StepTowards(shownValue, manager->companyValue[PlayerCompany], valueStep);
            // A rival's view shows the rival's value in this text.
            if (valueText && manager->selection.viewedCompany == 0)
                valueText->SetText(NumberFormat::FormatMoney(shownValue));
        }
        // Done: a routine left waiting would step the next count twice as fast.
        if (!cashChanging && !valueChanging) break;
        co_await engine::NextFrame{};
    }
}

void CompanyStatusBar::SetPanelActive() {
    if (!manager) return;
    SetShown(newsBadge, manager->newsUnread);
    SetShown(newsBadgeText, manager->newsUnread);
    // The text is fetched only while there is unread news, in the language set at that moment.
    if (newsBadgeText && manager->newsUnread) newsBadgeText->SetText(ScreenTexts::Shared(TablePrefix, manager->language).Get(NewsBadgeKey));
}

void CompanyStatusBar::SetButtonsInteractable(bool locked) {
    // Starts at 1, so the item button numbered 0 is left as it is.
    for (size_t i = 1; i < menuItemButtons.size(); ++i) ButtonLook::Set(menuItemButtons[i], !locked);
    ButtonLook::Set(menuButton, !locked);
}

// Redraws the bar for the viewed company, switching between the own and the rival layout. The own
// view ends in ShowMoney, so returning from a rival shows the current cash and value without
// counting.
void CompanyStatusBar::Refresh() {
    if (!manager) return;
    const int c = manager->selection.viewedCompany;
    // Zero and numbers out of range count as the own view, which keeps the rival indexing further
    // down between 1 and CompanyCapacity - 1.
    const bool own = c <= 0 || c >= GameConstants::CompanyCapacity;
    SetShown(viewPanels[0], own);
    SetShown(viewPanels[1], !own);
    SetShown(ownPanel, own);
    SetShown(cashText, own);
    for (engine::Text* t : {rankText, routeCountText, passengersText, freightText}) SetShown(t, !own);
    // Both views share one value text, so it has to move: x is 401 in the own view and 582 in a
    // rival's, to make room for the other four figures.
    if (valueText)
        if (auto* rt = valueText->rectTransform())
            rt->SetAnchoredPosition({own ? OwnValueX : RivalValueX, ValueY});
    if (own) {
        ShowMoney();
        ShowIdentity();
        return;
    }
    ShowIdentity();
    const Company& rival = manager->companies[static_cast<size_t>(c)];
    if (routeCountText) routeCountText->SetText(NumberFormat::FormatInt(manager->routeCount[static_cast<size_t>(c)]));
    if (passengersText) passengersText->SetText(NumberFormat::FormatInt(rival.passengersCarried));
    if (freightText) freightText->SetText(NumberFormat::FormatInt(rival.freightCarried));
    if (valueText) valueText->SetText(NumberFormat::FormatMoney(manager->companyValue[static_cast<size_t>(c)]));
    if (rankText) rankText->SetText(std::to_string(rival.ranks[0]));
}

// Toggles the menu. With the menu closed the target is 1, so the button takes the open glyph and
// the panel slides to the open anchor.
void CompanyStatusBar::OpenMenuPanel() {
    if (manager) manager->PlaySound(SoundId::MenuOpen);
    const size_t target = menuOpen ? 0 : 1;
    if (menuButton)
        if (engine::Text* caption = UiKit::Caption(*menuButton)) caption->SetText(menuSprites[target]);
    // Only x is animated, to the anchor's world position, hence "islocal" false.
    if (menuPanel && menuAnchors[target])
        engine::HashTween::MoveTo(&menuPanel->gameObject(),
                                  engine::TweenKit::ArgsToHashtable({"x", menuAnchors[target]->position().x, "time",
                                                                     MenuSeconds, "easetype", std::string(MenuEase),
                                                                     "islocal", false}));
    // Flipped at once, not when the slide ends, so a second press during the slide sends the panel
    // back.
    menuOpen = !menuOpen;
}

// Closes without a slide, whether the menu was open or not. The menu's animator also calls this on
// entering its Collapsed state.
void CompanyStatusBar::CloseMenu() {
    if (menuButton)
        if (engine::Text* caption = UiKit::Caption(*menuButton)) caption->SetText(menuSprites[0]);
    if (menuPanel && menuAnchors[0]) {
        // A slide still running would go on moving the panel after it is put back, so the tweens
        // are removed first.
        for (engine::HashTween* tween : engine::TweenKit::TweensOf(&menuPanel->gameObject()))
            GameObject::Destroy(tween);
        menuPanel->SetPosition(menuAnchors[0]->position());
    }
    menuOpen = false;
}

void CompanyStatusBar::OpenMenuItem(int item) {
    if (manager) manager->PlaySound(SoundId::Select);
    // The bar draws above the screens: what the entry opens must not come up under the menu.
    CloseMenu();
    const HudMenu::Entry* entry = HudMenu::FindEntry(HudMenu::Opener::MenuItem, item);
    // An item without a screen of its own, whatever its number, asks to quit to the title.
    if (!entry || entry->screen.empty()) {
        ShowMessage(3, MessageId::AskQuitToTitle);
        return;
    }
    // The entry's preparation has to run before its screen opens.
    if (entry->before && manager) entry->before(*manager);
    OpenScreen(entry->screen);
}

void CompanyStatusBar::OpenSubMenuItem(int index) {
    // The menu is closed through the trigger here: the animator's Collapsed state calls CloseMenu.
    // An index outside the list skips this but still opens a screen below.
    if (index >= 0 && static_cast<size_t>(index) < subMenuAnimators.size() && subMenuAnimators[static_cast<size_t>(index)])
        subMenuAnimators[static_cast<size_t>(index)]->SetTrigger(SubMenuCollapseTrigger);
    if (manager) manager->PlaySound(SoundId::Select);
    if (index == MonthReportSubItem) {
        // One report at a time: an open one (from here or at the month's start) stays the only one.
        const std::string_view path = ScreenOf(HudMenu::Opener::SubMenuItem, MonthReportSubItem);
        // Searches by the last part of the path, so "ui/Report" looks for "Report". Without a
        // slash, rfind gives npos, npos + 1 wraps to 0 and the whole path is used. This relies on
        // the open screen's object bearing that name.
        if (!GameObject::Find(std::string(path.substr(path.rfind('/') + 1)))) OpenScreen(path);
    } else if (index == HelpSubItem) {
        const HudMenu::Entry* entry = HudMenu::FindEntry(HudMenu::Opener::SubMenuItem, HelpSubItem);
        if (manager) {
            if (entry && entry->before) entry->before(*manager);
            manager->PauseMusic();
        }
        // Without the page to look at, the music goes on.
        if (!OpenScreen(entry ? entry->screen : std::string_view()) && manager) manager->PlayMusic();
    } else {
        engine::Behaviour* root = GlobalRegistry::hudRoot.get();
        // With the HUD root switched off, the airport view's flags are cleared, the map view is
        // told to hide and the HUD is brought back before the screen opens.
        if (root && !root->gameObject().activeSelf()) {
            if (manager) {
                manager->screens.airportViewOpen = false;
                manager->screens.mapFocusAirport = false;
            }
            GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 0);
            if (HudSwitcher* hud = HudSwitcher::instance()) hud->SetVisible(true, true);
        }
        OpenScreen(ScreenOf(HudMenu::Opener::SubMenuItem, RegionsSubItem), root ? &root->transform() : nullptr);
    }
}

void CompanyStatusBar::OpenShop() {
    if (manager) manager->PlaySound(SoundId::Select);
    CloseMenu();
    OpenScreen(ScreenOf(HudMenu::Opener::Shop));
}

void CompanyStatusBar::OpenRecordEntry() {
    if (!manager) return;
    CloseMenu();
    GameObject* screen = OpenScreen(ScreenOf(HudMenu::Opener::RecordEntry));
    // Without a screen there is nothing to receive the two setup messages.
    if (!screen) return;
    screen->SendMessage(RecordEntryFieldMessage, engine::MessageArg(1), engine::SendMessageOptions::DontRequireReceiver);
    // The argument is one string of two fields joined by the net separator: the key, then "0".
    screen->SendMessage(RecordEntrySetupMessage,
                        engine::MessageArg(std::string(RecordEntryKey) + std::string(GameConstants::NetSeparator) + "0"),
                        engine::SendMessageOptions::DontRequireReceiver);
}

void CompanyStatusBar::StartNamedCoroutine(int direction) {
    StartCoroutine(SlideRoutine(direction), "SlideRoutine");
}

// Shifts the bar's contents by 4 units a frame for 20 frames, 80 in all: up for 1, down for -1.
// The first two waits let the current frame finish before anything moves.
engine::Coroutine CompanyStatusBar::SlideRoutine(int d) {
    co_await engine::EndOfFrame{};
    co_await engine::NextFrame{};
    const engine::Vector2 up{0, 4.0f * static_cast<float>(d)};
    for (int frame = 0; frame < 20; ++frame) {
        // The own panel is the bar's sibling in the prefab, not its child, so it needs its own
        // pass to move along. The children are moved and the parents stay where they are.
        for (engine::Transform* parent : {&transform(), ownPanel ? &ownPanel->transform() : nullptr}) {
            if (!parent) continue;
            for (int i = 0; i < parent->childCount(); ++i)
                if (auto* rt = parent->GetChild(i)->gameObject().rectTransform())
                    rt->SetAnchoredPosition(rt->anchoredPosition() + up);
        }
        co_await engine::NextFrame{};
    }
}

void CompanyStatusBar::OnMessageYes() {
    ScreenBase::OnMessageYes();
    // Yes to some other question arrives here too, so the message number decides.
    if (manager && manager->dialogMessageId == MessageId::AskQuitToTitle) QuitToTitle();
}

// Uses the manager without testing it; OnMessageYes, its caller, has done so.
void CompanyStatusBar::QuitToTitle() {
    manager->titleMode = 3;
    // The world is reset only once it is safe in the continue slot: a game
    // that could not be written stays on screen, and the player is told.
    if (FileResult saved = GameFiles::Save(ContinueSlot); !saved) {
        engine::Debug::LogError("quit to title: the game could not be saved, so it stays open: " + saved.error());
        StartDelayedCall(2, MessageId::SaveFailed);
        return;
    }
    manager->NewGameReset();
    // The title flow runs the reset as its own coroutine if it is present. Otherwise the title
    // scene is loaded directly.
    if (GameObject* flow = GameObject::FindWithTag(TitleFlow::Tag))
        if (auto* titleFlow = flow->GetComponent<TitleFlow>()) {
            titleFlow->StartCoroutine(titleFlow->ResetAndLoadTitle(), "ResetAndLoadTitle");
            return;
        }
    engine::SceneManager::LoadScene(SceneNames::Title);
}

// The base's refresh message leads to TrackMoney, which counts, while "Refresh" redraws at once.
// The cast picks the int overload of StartNamedCoroutine, since the base's overloads are visible
// under the same name.
const engine::MessageTable& CompanyStatusBar::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<CompanyStatusBar>()
            .Include(ScreenBase::Messages())
            .On(std::string(ScreenBase::RefreshMessage), &CompanyStatusBar::TrackMoney)
            .On("ShowMoney", &CompanyStatusBar::ShowMoney)
            .On("SetPanelActive", &CompanyStatusBar::SetPanelActive)
            .On("Refresh", &CompanyStatusBar::Refresh)
            .On("OpenMenuPanel", &CompanyStatusBar::OpenMenuPanel)
            .On("CloseMenu", &CompanyStatusBar::CloseMenu)
            .On("EmptyHook", &CompanyStatusBar::EmptyHook)
            .On("StartNamedCoroutine", static_cast<void (CompanyStatusBar::*)(int)>(&CompanyStatusBar::StartNamedCoroutine));
    return table;
}
