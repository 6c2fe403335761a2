#include "map/MapViewRoot.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "ui/ButtonLook.h"
#include "ui/HudSwitcher.h"

const engine::MessageTable& MapViewRoot::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<MapViewRoot>()
            .On("SetVisible", &MapViewRoot::SetVisibleMessage)
            .On("RefreshAll", &MapViewRoot::RefreshAirportView);
    return table;
}

void MapViewRoot::Start() {
    GlobalRegistry::mapView = handle<engine::Behaviour>();
    if (engine::GameObject* view = content.get()) view->SetActive(false);
}

void MapViewRoot::SetVisible(bool show) {
    if (engine::GameObject* view = content.get()) view->SetActive(show);
    GameManager* gm = GameManager::instance();
    if (gm && gm->airportViewActive()) RefreshAirportView();
}

void MapViewRoot::RefreshAirportView() {
    if (engine::Behaviour* view = airportView.get())
        view->gameObject().SendMessage("RefreshAll", {}, engine::SendMessageOptions::DontRequireReceiver);
}

void MapViewRoot::BackToMap() {
    if (GameManager* gm = GameManager::instance()) {
        gm->airportViewActive() = false;
        gm->PlaySound(23);
    }
    if (engine::GameObject* view = content.get()) view->SetActive(false);
    if (HudSwitcher* hud = HudSwitcher::instance()) hud->SetVisible(true, false);
}

const engine::MessageTable& AirportSummaryPanel::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<AirportSummaryPanel>().On("Refresh", &AirportSummaryPanel::Refresh);
    return table;
}

void AirportSummaryPanel::Start() {
    GameManager* gm = GameManager::instance();
    if (gm && gm->airportViewActive()) Refresh();
}

void AirportSummaryPanel::Refresh() {
    const GameManager* gm = GameManager::instance();
    if (!gm) return;
    const int a = gm->selectedAirport;
    if (a < 0 || a >= GameConstants::AirportSlots) return;
    const Airport& airport = gm->airports[static_cast<size_t>(a)];
    const std::string country = airport.country >= 0 && airport.country < GameConstants::CountryCount
                                    ? gm->countryNames[static_cast<size_t>(airport.country)]
                                    : std::string();
    if (engine::Text* t = titleText.get()) t->SetText(country.empty() ? airport.name : fmt::format("{}, {}", airport.name, country));
    if (engine::Text* t = demandAText.get()) t->SetText(std::to_string(static_cast<long>(airport.demandAScaled)));
    if (engine::Text* t = demandBText.get()) t->SetText(std::to_string(static_cast<long>(airport.demandBScaled)));
    if (gm->tutorialActive) ButtonLook::Set(actionButton.get(), gm->tutorialStep == TutorialActionStep);
}
