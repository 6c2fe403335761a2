// Which airports get the globe's pooled name labels, and where the labels stand.
#include <fmt/format.h>

#include "engine/Screen.h"
#include "engine/WorldText.h"
#include "map/AirportLabel.h"
#include "map/GlobeMap.h"
#include "map/WorldMapCamera.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"

using engine::GameObject;
using engine::Vector3;

namespace {

int Viewed(const GameManager& gm) {
    return gm.selection.viewedCompany >= 0 && gm.selection.viewedCompany < GameConstants::CompanyCapacity
               ? gm.selection.viewedCompany
               : 0;
}

// Languages whose names read well a size larger.
bool LargeType(int language) { return language == 0 || language == 2 || language == 3; }

}  // namespace

// The airports on screen in front of the globe, in index order. Only while
// the view is zoomed in to LabelFieldOfView; past LabelLimit the count stops
// one over, which hides every label.
void WorldMapCamera::CollectVisibleAirports(const GameManager* gm) {
    const float fov = FieldOfView();
    if (!gm || (fov == lastFov && static_cast<int>(panVelocity.x) == 0 && static_cast<int>(panVelocity.y) == 0 &&
                !inputSuspended))
        return;
    visibleAirportCount = 0;
    visibleAirports.clear();
    const GlobeMap* map = globe.get();
    const engine::Camera* camera = mapCamera.get();
    if (static_cast<int>(fov) > LabelFieldOfView || !map || !camera) {
        visibleAirportCount = LabelLimit + 1;
        return;
    }
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    for (size_t a = 0; a < map->markers.size(); ++a) {
        const GameObject* marker = map->markers[a].get();
        if (!marker || !marker->activeSelf()) continue;
        const Vector3 s = camera->WorldToScreenPoint(marker->transform().position());
        if (s.x <= 0 || s.y <= 0 || s.z >= LabelDepthLimit || s.x >= width || s.y >= height) continue;
        if (visibleAirportCount++ == LabelLimit) return;
        visibleAirports.push_back(static_cast<int>(a));
    }
}

void WorldMapCamera::PlaceLabels(bool force) {
    if (!LabelsShown()) return;
    const GameManager* gm = GameManager::instance();
    GlobeMap* map = globe.get();
    if (!map) return;
    size_t c = 0;
    for (; c < visibleAirports.size() && c < map->labels.size(); ++c) {
        GameObject* label = map->labels[c].get();
        if (!label) continue;
        const int airport = visibleAirports[c];
        const std::string name = GlobeMap::MarkerName(airport);
        // A label that already shows its airport stays as it is: an idle globe lays out nothing.
        if (!force && label->name() == name) continue;
        label->SetName(name);
        PlaceLabel(gm, *label, airport);
    }
    for (; c < map->labels.size(); ++c) {
        GameObject* label = map->labels[c].get();
        if (!label) continue;
        label->SetName(std::string(GlobeMap::IdleLabelName));
        if (auto* texts = label->GetComponent<AirportLabel>()) {
            if (texts->nameText) texts->nameText->SetText({});
            for (engine::WorldText* extra : texts->extraTexts)
                if (extra) extra->SetText({});
        }
    }
}

// In front of its marker, turned to face out of the globe, and as large on
// the screen whatever the zoom; the name under the marker, the viewed
// company's flights and slots there under the name.
void WorldMapCamera::PlaceLabel(const GameManager* gm, GameObject& label, int airport) const {
    const GlobeMap* map = globe.get();
    const GameObject* marker = map ? map->markers[static_cast<size_t>(airport)].get() : nullptr;
    if (!marker) return;
    const float fov = FieldOfView();
    engine::Transform& t = label.transform();
    t.SetPosition(marker->transform().position());
    t.SetRotation(marker->transform().rotation());
    t.RotateSelf(Vector3::up(), 180);
    t.TranslateSelf({0, 0, -0.0082f});
    t.SetLocalScale(labelScalePerFov * fov);

    auto* texts = label.GetComponent<AirportLabel>();
    if (!texts || !texts->nameText) return;
    engine::WorldText& name = *texts->nameText;
    name.SetFontSize(gm && LargeType(gm->language) ? labelFontLarge : labelFontSmall);
    name.SetColor(engine::Color::white());
    const auto a = static_cast<size_t>(airport);
    name.SetText(gm && gm->airportFlag[a] == 1 ? gm->airports[a].name : std::string());
    name.transform().SetLocalPosition({});
    name.transform().TranslateSelf({0, fov * -0.00014f - 0.0025f, 0});

    engine::WorldText* extra = texts->extraTexts[0];
    if (!extra) return;
    const CompanyAirport* cell = gm ? &gm->companyAirports[static_cast<size_t>(Viewed(*gm))][a] : nullptr;
    extra->SetText(!cell || cell->slots < 1 ? std::string() : fmt::format("{}/{}", cell->weeklyFlights, cell->slots));
    extra->transform().SetLocalPosition({-0.5f * name.preferredWidth(), 0, 0});
    const float size = static_cast<float>(extra->fontSize());
    extra->transform().TranslateSelf({0, fov * -0.0011f - 0.002f + fov * -0.0004f * (size * 0.0625f), 0});
}

void WorldMapCamera::RefreshLabels() {
    if (auto* camera = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera)) camera->PlaceLabels(true);
}
