// Which airports get the globe's pooled name labels, and where the labels stand.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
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

namespace {

// Labels go first to the airports a player looks for: those picked or tapped
// on the globe, the viewed company's home, then the airports it owns or
// holds slots at, then the busiest.
std::tuple<int, int, float, int> LabelRank(const GameManager* gm, const GlobeMap& map, int airport) {
    if (!gm) return {3, 0, 0.0f, airport};
    const auto a = static_cast<size_t>(airport);
    const int viewed = Viewed(*gm);
    int tier = 3;
    if (airport == map.pickA || airport == map.pickB || airport == map.pickC ||
        (gm->screens.globeMode && airport == gm->selection.tappedAirport))
        tier = 0;
    else if (airport == gm->companyHomeAirport[static_cast<size_t>(viewed)])
        tier = 1;
    else if (gm->airportStates[a].owner == viewed + 1 || gm->companyAirports[static_cast<size_t>(viewed)][a].slots > 0)
        tier = 2;
    // Smaller sorts first: the tier, then the most slots held, the most demand, the lowest index.
    return {tier, -gm->airportStates[a].slotsHeld, -(gm->airports[a].demandA + gm->airports[a].demandB), airport};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

engine::Rect Grown(const engine::Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.xMin(), b.xMin()), y = std::min(a.yMin(), b.yMin());
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

void Idle(GameObject& label) {
    label.SetName(std::string(GlobeMap::IdleLabelName));
    if (auto* texts = label.GetComponent<AirportLabel>()) {
        if (texts->nameText) texts->nameText->SetText({});
        for (engine::WorldText* extra : texts->extraTexts)
            if (extra) extra->SetText({});
    }
}

}  // namespace

// Every airport on the screen, by priority, gets a label where it meets no
// label placed before it, no marker and nothing of the interface (the HUD's
// bars and buttons, the map's panels): below its marker, else above, right
// or left of it; one that fits nowhere stays without. The layout depends
// on the view and the interface over it alone, so an unforced call leaves
// it while neither changed, and a panel sliding in moves the labels aside.
void WorldMapCamera::PlaceLabels(bool force) {
    if (!LabelsShown()) return;
    const GameManager* gm = GameManager::instance();
    GlobeMap* map = globe.get();
    const engine::Camera* camera = mapCamera.get();
    if (!map || !camera) return;
    PlacedView view{camera->transform().rotation(), FieldOfView(), visibleAirports, engine::EventSystem::CoveredAreas()};
    if (!force && placedView_ && *placedView_ == view) return;
    placedView_ = std::move(view);

    std::vector<int> order = visibleAirports;
    std::sort(order.begin(), order.end(),
              [gm, map](int a, int b) { return LabelRank(gm, *map, a) < LabelRank(gm, *map, b); });
    const float unit = engine::Canvas::ScaleFactor();
    std::vector<engine::Rect> taken = placedView_->covered;
    const size_t interfaceAreas = taken.size();
    std::vector<engine::Vector2> onScreen(map->markers.size());
    for (const int a : visibleAirports) {
        const Vector3 s = camera->WorldToScreenPoint(map->markers[static_cast<size_t>(a)]->transform().position());
        onScreen[static_cast<size_t>(a)] = {s.x, s.y};
        const float r = MarkerClearance * unit;
        taken.push_back({s.x - r, s.y - r, 2 * r, 2 * r});
    }

    labelledAirports.clear();
    size_t c = 0;
    for (const int a : order) {
        if (c >= map->labels.size()) break;
        GameObject* label = map->labels[c].get();
        if (!label) continue;
        const engine::Vector2 marker = onScreen[static_cast<size_t>(a)];
        // A marker the interface hides gets no label.
        if (std::any_of(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(interfaceAreas),
                        [marker](const engine::Rect& r) { return r.Contains(marker); }))
            continue;
        label->SetName(GlobeMap::MarkerName(a));
        PlaceLabel(gm, *label, a);
        engine::Rect placed;
        if (!FitLabel(*label, marker, taken, placed)) continue;
        taken.push_back(Grown(placed, LabelSpacing * unit));
        labelledAirports.push_back(a);
        ++c;
    }
    for (; c < map->labels.size(); ++c)
        if (GameObject* label = map->labels[c].get()) Idle(*label);
}

// The label's texts as the screen shows them, moved beside the marker
// (window pixels, from the lower left) to the first place free of `taken`.
bool WorldMapCamera::FitLabel(GameObject& label, engine::Vector2 marker, const std::vector<engine::Rect>& taken,
                              engine::Rect& placed) const {
    const engine::Camera* camera = mapCamera.get();
    auto* texts = label.GetComponent<AirportLabel>();
    if (!camera || !texts || !texts->nameText || texts->nameText->text().empty()) return false;
    const engine::WorldText& name = *texts->nameText;
    const Vector3 at = camera->WorldToScreenPoint(name.transform().position());
    if (at.z <= 0) return false;
    // Window pixels per world unit at the label's depth.
    const float perUnit = static_cast<float>(camera->pixelHeight()) /
                          (2 * at.z * std::tan(FieldOfView() * engine::math::kDeg2Rad * 0.5f));
    const float scale = name.transform().lossyScale().x * perUnit;
    const float lineHeight = 1.2f;
    const float w = name.preferredWidth() * scale, h = static_cast<float>(name.fontSize()) * scale * lineHeight;
    engine::Rect block{at.x - w / 2, at.y - h / 2, w, h};
    if (const engine::WorldText* extra = texts->extraTexts[0]; extra && !extra->text().empty()) {
        const Vector3 e = camera->WorldToScreenPoint(extra->transform().position());
        const float eh = static_cast<float>(extra->fontSize()) * scale * lineHeight;
        block = Union(block, {e.x, e.y - eh, extra->preferredWidth() * scale, eh});
    }

    const float gap = MarkerClearance * engine::Canvas::ScaleFactor();
    const float nameX = at.x - block.x, nameY = at.y - block.y;  // the name's middle within the block
    const engine::Vector2 corners[] = {
        {marker.x - nameX, marker.y - gap - block.height},  // below
        {marker.x - nameX, marker.y + gap},                 // above
        {marker.x + gap, marker.y - nameY},                 // right
        {marker.x - gap - block.width, marker.y - nameY},   // left
    };
    const float width = static_cast<float>(camera->pixelWidth()), height = static_cast<float>(camera->pixelHeight());
    for (const engine::Vector2 corner : corners) {
        const engine::Rect r{corner.x, corner.y, block.width, block.height};
        if (r.xMin() < 0 || r.yMin() < 0 || r.xMax() > width || r.yMax() > height) continue;
        if (std::any_of(taken.begin(), taken.end(), [&r](const engine::Rect& t) { return Overlap(r, t); })) continue;
        const engine::Vector2 shift = corner - block.min();
        const engine::Transform& eye = camera->transform();
        label.transform().SetPosition(label.transform().position() + eye.right() * (shift.x / perUnit) +
                                      eye.up() * (shift.y / perUnit));
        placed = r;
        return true;
    }
    Idle(label);
    return false;
}

// In front of its marker, facing the camera, and as large on the screen
// whatever the zoom; the name under the marker, the viewed
// company's flights and slots there under the name.
void WorldMapCamera::PlaceLabel(const GameManager* gm, GameObject& label, int airport) const {
    const GlobeMap* map = globe.get();
    const GameObject* marker = map ? map->markers[static_cast<size_t>(airport)].get() : nullptr;
    if (!marker) return;
    const float fov = FieldOfView();
    engine::Transform& t = label.transform();
    // Upright on the screen, whatever the turn of the globe under it, so that
    // names read level and their places on the screen are plain rectangles.
    t.SetPosition(marker->transform().position() + marker->transform().forward() * 0.0082f);
    if (const engine::Camera* camera = mapCamera.get()) t.SetRotation(camera->transform().rotation());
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
