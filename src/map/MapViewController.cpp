#include "map/MapViewController.h"

#include "engine/Debug.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/TweenKit.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/CompanyStatusBar.h"
#include "ui/HudSwitcher.h"
#include "ui/MonthReportRule.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"
#include "ui/TutorialHooks.h"

using engine::GameObject;

const engine::MessageTable& MapViewController::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<MapViewController>()
                                                  .On(std::string(PageTurnDone), &MapViewController::ApplyPageVisibility)
                                                  .On("FinishMonthView", &MapViewController::FinishMonthView)
                                                  .On("PreviousPage", &MapViewController::PreviousPage);
    return table;
}

void MapViewController::Start() { BeginMonthView(); }

void MapViewController::BeginMonthView() {
    manager = GameManager::instance();
    if (!manager) return;
    if (manager->screens.globeMode) GlobalRegistry::Send(GlobalRegistry::globeMap, "ShowPanel", 0);
    manager->screens.mapInputLock = true;
    if (HudSwitcher* hud = HudSwitcher::instance()) hud->HideChildren();
    StartCoroutine(SlideIn(), "SlideIn");
}

void MapViewController::Slide(const engine::Handle<GameObject>& panel, const engine::Handle<GameObject>& anchor,
                              bool vertical, bool callBack) {
    GameObject* p = panel.get();
    GameObject* a = anchor.get();
    if (!p || !a) return;
    const engine::Vector3 target = a->transform().position();
    engine::Hashtable args = engine::TweenKit::ArgsToHashtable(
        {vertical ? "y" : "x", vertical ? target.y : target.x, "time", SlideSeconds, "easetype", "easeOutCubic",
         "islocal", false});
    if (callBack) {
        args["oncomplete"] = std::string(PageTurnDone);
        args["oncompletetarget"] = &gameObject();
    }
    engine::HashTween::MoveTo(p, args);
}

engine::Coroutine MapViewController::SlideIn() {
    co_await engine::WaitForSeconds{SlideInDelay};
    const auto place = [](const engine::Handle<GameObject>& panel, const engine::Handle<GameObject>& anchor) {
        GameObject* p = panel.get();
        GameObject* a = anchor.get();
        if (p && a && p->rectTransform() && a->rectTransform())
            p->rectTransform()->SetAnchoredPosition(a->rectTransform()->anchoredPosition());
    };
    place(sidePanelA, sidePanelAAnchors[0]);
    place(dropPanelA, dropPanelAAnchors[0]);
    place(dropPanelB, dropPanelBAnchors[0]);
    place(sidePanelB, sidePanelBAnchors[0]);
    page = 1;
    Slide(sidePanelA, sidePanelAAnchors[1], false);
    Slide(dropPanelA, dropPanelAAnchors[1], true);
    Slide(dropPanelB, dropPanelBAnchors[static_cast<size_t>(page)], true);
    Slide(sidePanelB, sidePanelBAnchors[1], false);
    UpdateBackButton();
}

void MapViewController::FinishMonthView() {
    // Before the slide-in has placed the panels a press would run ahead of it
    // (and the slide-in would then aim at an anchor past the panels' two).
    if (page < 1) return;
    if (page == 1) {
        page = 2;
        showingSecondPage = true;
        Slide(sidePanelA, sidePanelAAnchors[0], false, true);
        Slide(dropPanelA, dropPanelAAnchors[0], true);
        Slide(sidePanelB, sidePanelBAnchors[0], false);
        UpdateBackButton();
    } else {
        Close();
    }
    TutorialHooks::OnEvent(manager, TutorialEvent::MonthTransitionEnded);
}

void MapViewController::Close() {
    if (manager) {
        manager->selection.viewedCompany = 0;
        manager->StartUnloadUnusedAssets();
    }
    GlobalRegistry::Send(GlobalRegistry::globeMap, "RefreshRoutes");
    if (CompanyLevelPopup* window = CompanyLevelPopup::instance()) window->ShowOrClose();
    if (auto prefab = engine::Resources::LoadPrefab(CompanyLevelPopup::PrefabPath)) engine::Instantiate(*prefab);
    if (HudSwitcher* hud = HudSwitcher::instance()) hud->ShowChildren();
    if (manager && MonthReportRule::IsDue(*manager)) {
        // A report still open from an earlier month makes way for the new one.
        GlobalRegistry::Send(GlobalRegistry::monthReport, MonthReportRule::CloseMessage);
        ScreenBase::OpenScreenIfBuilt(ScreenPaths::MonthReport);
    }
    if (CompanyStatusBar* bar = CompanyStatusBar::instance()) bar->ShowMoney();
    if (manager) manager->screens.mapInputLock = false;
    GameObject::Destroy(&gameObject());
}

void MapViewController::PreviousPage() {
    if (page != 2) return;
    showingSecondPage = false;
    ApplyPageVisibility();
    Slide(sidePanelA, sidePanelAAnchors[1], false);
    Slide(dropPanelA, dropPanelAAnchors[1], true);
    Slide(sidePanelB, sidePanelBAnchors[1], false);
    page = 1;
    UpdateBackButton();
}

void MapViewController::ApplyPageVisibility() {
    for (const auto* panel : {&firstPageExtra, &sidePanelA, &dropPanelA, &sidePanelB})
        if (GameObject* o = panel->get()) o->SetActive(!showingSecondPage);
    if (GameObject* o = secondPagePanel.get()) o->SetActive(showingSecondPage);
}

void MapViewController::UpdateBackButton() {
    if (page < 1) return;
    engine::Button* back = backButton.get();
    if (!back) return;
    back->gameObject().SetActive(page != 1 && TutorialHooks::Usable(manager, TutorialLock::TransitionBack));
}
