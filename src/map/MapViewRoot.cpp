/*
 * Shows and hides the airport view over the world map and swaps the globe for a 3D airport stage
 * behind it. SetVisible and PlayTakeoff both put their stage in the one airportStage handle, with
 * takeoff_ telling which kind is up, and HideStage is the way out of either. WakeGlobe turns the
 * map camera off while a stage stands and on again afterwards; sleeping_ lists the panels to bring
 * back. AirportSummaryPanel reads the selected airport from GameManager and fills its texts on
 * Refresh.
 */
#include "map/MapViewRoot.h"

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "map/AirportViewCamera.h"
#include "map/WorldMapCamera.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SceneNames.h"
#include "ui/ButtonLook.h"
#include "ui/ScreenPaths.h"
#include "ui/TutorialHooks.h"

// The table is built on the first call and shared by all instances. SetVisible goes through an int
// wrapper, where 0 hides and any other value shows.
const engine::MessageTable& MapViewRoot::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<MapViewRoot>()
            .On("SetVisible", &MapViewRoot::SetVisibleMessage)
            .On(std::string(SceneNames::AirportStage::PlayTakeoffMessage), &MapViewRoot::PlayTakeoff)
            .On(std::string(SceneNames::AirportStage::TakeoffEndedMessage), &MapViewRoot::EndTakeoff)
            .On("RefreshAll", &MapViewRoot::RefreshAirportView);
    return table;
}

void MapViewRoot::Start() {
    GlobalRegistry::mapView = handle<engine::Behaviour>();
    // A view that is already set is kept; only an empty handle gets one built from the prefab.
    if (!airportView) PlaceAirportView();
    if (engine::GameObject* view = content.get()) view->SetActive(false);
}

void MapViewRoot::PlaceAirportView() {
    engine::GameObject* parent = content.get();
    if (!parent || !engine::Resources::HasPrefab(ScreenPaths::AirportView)) return;
    engine::GameObject* view = engine::Instantiate(*engine::Resources::LoadPrefab(ScreenPaths::AirportView),
                                                   &parent->transform());
    if (!view) return;
    // Under the summary, which stands on the view's free place.
    view->transform().SetAsFirstSibling();
    // Set before the summary is wired, so a missing back button or summary costs only that link
    // and the view still gets its refreshes.
    airportView = view->GetComponent<engine::Behaviour>()->handle<engine::Behaviour>();
    // The summary's action is the view's way back.
    engine::Transform* back = view->transform().Find(BackButtonPath);
    engine::Transform* summary = parent->transform().Find("AirportSummary");
    if (!back || !summary) return;
    auto* button = back->gameObject().GetComponent<engine::Button>();
    if (auto* panel = summary->gameObject().GetComponent<AirportSummaryPanel>(); panel && button)
        panel->actionButton = button->handle<engine::Button>();
}

void MapViewRoot::SetVisible(bool show) {
    // A take-off stage fills airportStage, and ShowStage returns early when that is set, which
    // would leave the take-off standing behind the airport view.
    if (takeoff_) HideStage();
    // The content is switched on before the stage is made, because ShowStage sends the view a
    // message that an inactive object would miss.
    if (engine::GameObject* view = content.get()) view->SetActive(show);
    GameManager* gm = GameManager::instance();
    if (show && gm && gm->screens.airportViewOpen)
        ShowStage();
    else
        HideStage();
    if (gm && gm->screens.airportViewOpen) RefreshAirportView();
}

void MapViewRoot::ShowStage() {
    using Names = SceneNames::AirportStage;
    // A stage that already stands is kept, so showing twice neither doubles it nor puts the panels
    // to sleep again.
    if (airportStage || !engine::Resources::HasPrefab(Names::PrefabPath)) return;
    engine::GameObject* stage = engine::Instantiate(*engine::Resources::LoadPrefab(Names::PrefabPath));
    if (!stage) return;
    airportStage = stage->handle();
    AirportViewCamera::AttachTo(*stage);
    if (engine::Behaviour* view = airportView.get())
        view->gameObject().SendMessage(SetSceneDresserMessage, engine::MessageArg(stage->transform()),
                                       engine::SendMessageOptions::DontRequireReceiver);
    WakeGlobe(false);
}

void MapViewRoot::PlayTakeoff() {
    using Names = SceneNames::AirportStage;
    // This also clears an airport stage and wakes the panels it put to sleep, since the take-off
    // leaves them on show.
    HideStage();
    if (!engine::Resources::HasPrefab(Names::PrefabPath)) return;
    engine::GameObject* stage = engine::Instantiate(*engine::Resources::LoadPrefab(Names::PrefabPath));
    if (!stage) return;
    airportStage = stage->handle();
    takeoff_ = true;
    stage->SendMessage(Names::DressTakeoffMessage, {}, engine::SendMessageOptions::DontRequireReceiver);
    WakeGlobe(false, false);
}

void MapViewRoot::EndTakeoff() {
    // If a show or hide came first, takeoff_ is already false and a late end message must not take
    // down the airport view's stage.
    if (takeoff_) HideStage();
}

void MapViewRoot::HideStage() {
    takeoff_ = false;
    engine::GameObject* stage = airportStage.get();
    if (!stage) return;
    engine::GameObject::Destroy(stage);
    // Emptied at once, so that a ShowStage right after it finds no stage and builds a new one.
    airportStage.reset();
    WakeGlobe(true);
}

void MapViewRoot::WakeGlobe(bool awake, bool panels) {
    if (auto* control = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera)) {
        control->SetEnabled(awake);
        if (engine::Camera* camera = control->mapCamera.get()) camera->SetEnabled(awake);
    }
    if (awake) {
        for (auto& h : sleeping_)
            if (engine::GameObject* o = h.get()) o->SetActive(true);
        sleeping_.clear();
        return;
    }
    engine::Transform* panel = transform().parent();
    if (!panel || !panels) return;
    for (int i = 0; i < panel->childCount(); ++i) {
        engine::GameObject& o = panel->GetChild(i)->gameObject();
        // Panels already hidden stay off the list, or waking would show them. Of four children,
        // one being this root and one hidden, two go to sleep and the same two come back.
        if (&o == &gameObject() || !o.activeSelf()) continue;
        o.SetActive(false);
        sleeping_.push_back(o.handle());
    }
}

void MapViewRoot::RefreshAirportView() {
    if (engine::Behaviour* view = airportView.get())
        view->gameObject().SendMessage("RefreshAll", {}, engine::SendMessageOptions::DontRequireReceiver);
}

const engine::MessageTable& AirportSummaryPanel::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<AirportSummaryPanel>().On("Refresh", &AirportSummaryPanel::Refresh);
    return table;
}

void AirportSummaryPanel::Start() {
    GameManager* gm = GameManager::instance();
    if (gm && gm->screens.airportViewOpen) Refresh();
}

void AirportSummaryPanel::Refresh() {
    const GameManager* gm = GameManager::instance();
    if (!gm) return;
    const int a = gm->selection.airport;
    // Without a valid selection the texts stay as they were.
    if (a < 0 || a >= GameConstants::AirportSlots) return;
    const Airport& airport = gm->airports[static_cast<size_t>(a)];
    // A country index out of range gives an empty string, and the title is then the airport's name
    // alone, without the comma.
    const std::string country = airport.country >= 0 && airport.country < GameConstants::CountryCount
                                    ? gm->countryNames[static_cast<size_t>(airport.country)]
                                    : std::string();
    if (engine::Text* t = titleText.get()) t->SetText(country.empty() ? airport.name : fmt::format("{}, {}", airport.name, country));
    // The cast cuts off any fraction: 12.9 would show as 12.
    if (engine::Text* t = demandAText.get()) t->SetText(std::to_string(static_cast<long>(airport.demandAScaled)));
    if (engine::Text* t = demandBText.get()) t->SetText(std::to_string(static_cast<long>(airport.demandBScaled)));
    // Outside the tutorial the button's look is not touched here.
    if (gm->tutorialActive) ButtonLook::Set(actionButton.get(), TutorialHooks::Waits(gm, TutorialEvent::AirportViewLeft));
}
