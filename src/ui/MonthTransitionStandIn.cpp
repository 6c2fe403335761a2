/*
 * Locks map input and hides the HUD for a short wait, then runs the closing steps of a month
 * transition once and removes its own object. Start sets the lock and starts the Run coroutine,
 * which calls Finish after Seconds. Finish shows the HUD again and releases the lock near its end,
 * so the map stays locked while the follow-up windows are opened. Each singleton is tested for
 * null before use.
 */
#include "ui/MonthTransitionStandIn.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/CompanyStatusBar.h"
#include "ui/HudSwitcher.h"
#include "ui/MonthReportRule.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

void MonthTransitionStandIn::Start() {
    if (GameManager* gm = GameManager::instance()) gm->mapInputLock = true;
    if (HudSwitcher* hud = HudSwitcher::instance()) hud->HideChildren();
    StartCoroutine(Run(), "Run");
}

engine::Coroutine MonthTransitionStandIn::Run() {
    co_await engine::WaitForSeconds{Seconds};
    Finish();
}

void MonthTransitionStandIn::Finish() {
    // Finish is public and may be called before the wait in Run ends; the flag stops a second call
    // from opening windows or advancing the tutorial again.
    if (finished_) return;
    finished_ = true;
    GameManager* gm = GameManager::instance();
    if (gm) {
        gm->viewedCompany = 0;
        gm->StartUnloadUnusedAssets();
    }
    GlobalRegistry::Send(GlobalRegistry::globeMap, "RefreshRoutes");
    if (CompanyLevelPopup* window = CompanyLevelPopup::instance()) window->ShowOrClose();
    if (auto prefab = engine::Resources::LoadPrefab(CompanyLevelPopup::PrefabPath)) engine::Instantiate(*prefab);
    if (HudSwitcher* hud = HudSwitcher::instance()) hud->ShowChildren();
    if (gm && MonthReportRule::IsDue(*gm)) {
        // A report still open from an earlier month makes way for the new one.
        GlobalRegistry::Send(GlobalRegistry::monthReport, MonthReportRule::CloseMessage);
        ScreenBase::OpenScreenIfBuilt(ScreenPaths::MonthReport);
    }
    if (CompanyStatusBar* bar = CompanyStatusBar::instance()) bar->ShowMoney();
    // Both ends count: step 31 becomes 32 and step 32 becomes 33, while 33 is left alone.
    if (gm && gm->tutorialActive && gm->tutorialStep >= FirstTutorialStep && gm->tutorialStep <= LastTutorialStep) {
        gm->PlaySound(6);
        gm->tutorialStep += 1;
        GlobalRegistry::Send(GlobalRegistry::tutorial, "ShowStep", gm->tutorialStep);
    }
    if (gm) gm->mapInputLock = false;
    engine::GameObject::Destroy(&gameObject());
}

namespace {
engine::GameObject* BuildStandIn() {
    auto* root = engine::GameObject::Create("MonthTransition");
    root->AddComponent<MonthTransitionStandIn>();
    return root;
}
}  // namespace

void MonthTransitionStandIn::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(ScreenPaths::MonthTransition), BuildStandIn);
}
