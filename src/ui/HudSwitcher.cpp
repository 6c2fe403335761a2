/*
 * Builds the world view's HUD scene and switches the HUD on and off around the screens that cover
 * it. BuildScene makes the root with this component, the HUD and the status bar; Start then
 * registers the switcher and opens what is due on arrival. Screens that need the map call
 * HideForPopup or HideForPopups, which note them in the registry's two slots and hide the root,
 * and SetVisible brings it back and empties the slots. ShowChildren and HideChildren are the
 * lighter switch, reached by message name.
 */
#include "ui/HudSwitcher.h"

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "simulation/MonthTurn.h"
#include "state/GameAudio.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SceneNames.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/CompanyStatusBar.h"
#include "ui/GameHud.h"
#include "ui/MonthReportRule.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"
#include "ui/SortedAirportList.h"

using engine::GameObject;

// Gives nothing until Start has filled the registry slot, so callers test the result.
HudSwitcher* HudSwitcher::instance() { return GlobalRegistry::Get<HudSwitcher>(GlobalRegistry::hudRoot); }

void HudSwitcher::Start() {
    GlobalRegistry::hudRoot = handle<engine::Behaviour>();
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    if (gm->tutorialActive)
        ScreenBase::OpenScreenIfBuilt(ScreenPaths::Tutorial);
    else if (gm->currentSceneName != SceneNames::Airport) {
        // currentSceneName still names the scene the player came from, so a return from the
        // airport scene skips this whole branch. The period is settled before the report rule
        // looks at the game.
        MonthTurn::SettlePeriodOver(*gm);
        if (auto prefab = engine::Resources::LoadPrefab(CompanyLevelPopup::PrefabPath)) engine::Instantiate(*prefab);
        if (MonthReportRule::IsDue(*gm)) ScreenBase::OpenScreenIfBuilt(ScreenPaths::MonthReport);
    }
    // Only now does the name move on to this scene; set any earlier, the test above would see the
    // wrong one.
    gm->currentSceneName = SceneNames::Active();
    // Has to come before musicSource is used.
    gm->EnsureAudio();
    gm->musicSource->SetClip(nullptr);
    gm->SetMusicTrack(engine::Random::Range(1, GameAudio::WorldTrackCount + 1));
    gm->PlayMusic();
}

// Showing empties both popup slots in any case; closePopups decides whether the popups are
// destroyed first or live on unregistered. Hiding leaves the slots alone, so what HideForPopup
// stored is still there when the HUD returns.
void HudSwitcher::SetVisible(bool show, bool closePopups) {
    gameObject().SetActive(show);
    GameManager* gm = GameManager::instance();
    if (show) {
        if (closePopups) {
            for (GlobalRegistry::Slot* slot : {&GlobalRegistry::openPopup, &GlobalRegistry::openPopupB})
                if (engine::Behaviour* popup = slot->get()) GameObject::Destroy(&popup->gameObject());
        }
        GlobalRegistry::openPopup.reset();
        GlobalRegistry::openPopupB.reset();
        // A route change noted while the HUD was away is passed to the globe map once, on the way
        // back, and the flag is then cleared.
        if (routesDirty) {
            GlobalRegistry::Send(GlobalRegistry::globeMap, RefreshRoutesMessage);
            routesDirty = false;
        }
        if (GameHud* hud = GameHud::instance()) hud->ReopenOpenGroups();
    } else {
        GlobalRegistry::Send(GlobalRegistry::mapCamera, CameraModeMessage, 0);
        if (gm) gm->StartUnloadUnusedAssets();
    }
}

namespace {
// The registry keeps behaviours: a popup is registered by the first behaviour
// on its object (every screen has one).
GlobalRegistry::Slot SlotOf(GameObject* popup) {
    if (!popup) return {};
    auto* b = popup->GetComponent<engine::Behaviour>();
    return b ? b->handle<engine::Behaviour>() : GlobalRegistry::Slot{};
}
}  // namespace

void HudSwitcher::KeepWithHud(GameObject* popup) {
    // A screen made at the top level would stay over what covers the HUD:
    // under the HUD root it hides and comes back with the HUD, as the airport
    // lists already do; those, and any screen already inside, are left as they are.
    if (popup && !popup->transform().IsChildOf(&transform())) popup->transform().SetParent(&transform(), false);
}

void HudSwitcher::HideForPopup(GameObject* popup) {
    // The popup goes under the root before the root is hidden, so it disappears with the HUD. A
    // null popup is allowed and leaves its slot empty.
    KeepWithHud(popup);
    GlobalRegistry::openPopup = SlotOf(popup);
    SetVisible(false, false);
}

void HudSwitcher::HideForPopups(GameObject* first, GameObject* second) {
    KeepWithHud(first);
    KeepWithHud(second);
    GlobalRegistry::openPopupB = SlotOf(second);
    GlobalRegistry::openPopup = SlotOf(first);
    SetVisible(false, false);
}

// Touches just the three parts BuildScene found, so the root, its canvas and the date plate stay
// active. A handle that is empty is passed over.
void HudSwitcher::ShowChildren() {
    for (const auto& child : {childA, childB, childC})
        if (GameObject* o = child.get()) o->SetActive(true);
}

void HudSwitcher::HideChildren() {
    for (const auto& child : {childA, childB, childC})
        if (GameObject* o = child.get()) o->SetActive(false);
}

// The base class's messages are included so that this table adds to them and does not replace
// them.
const engine::MessageTable& HudSwitcher::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<HudSwitcher>()
                                                  .Include(Behaviour::Messages())
                                                  .On("ShowChildren", &HudSwitcher::ShowChildren)
                                                  .On("HideChildren", &HudSwitcher::HideChildren);
    return table;
}

void HudSwitcher::BuildScene() {
    GameObject* root = GameObject::CreateUI(std::string(ObjectName));
    root->AddComponent<engine::Canvas>()->SetSortingOrder(SortingOrder);
    // The switcher comes first, so that it starts (and settles the tutorial) before the HUD does.
    auto* switcher = root->AddComponent<HudSwitcher>();
    // The airport lists cover the HUD while they show an airport on the map.
    SortedAirportList::hideHudForPopup = [](GameObject& popup) {
        // The switcher is looked up at each call and not captured, because this static hook can
        // outlive the scene that set it.
        if (HudSwitcher* hud = instance()) hud->HideForPopup(&popup);
    };
    if (auto prefab = engine::Resources::LoadPrefab(GameHud::PrefabPath))
        if (GameObject* hud = engine::Instantiate(*prefab, &root->transform())) {
            // These names must match the objects made in the HUD prefab. One that is not found
            // leaves its handle empty, and ShowChildren and HideChildren then skip that part
            // without a word.
            for (auto [child, name] : {std::pair{&switcher->childA, "MenuBar"}, std::pair{&switcher->childB, "MapButtons"},
                                       std::pair{&switcher->childC, "Badges"}})
                if (engine::Transform* t = hud->transform().Find(name)) *child = t->gameObject().handle();
        }
    // Instantiated without the root as its parent, so SetVisible does not switch it off with the
    // HUD.
    if (auto prefab = engine::Resources::LoadPrefab(CompanyStatusBar::PrefabPath)) engine::Instantiate(*prefab);
}
