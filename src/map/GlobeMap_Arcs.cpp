// The route arcs on the globe: the viewed company's routes, the world
// network, the focus view of one airport and the pick highlights.
#include <cmath>
#include <string>

#include <algorithm>

#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "map/GlobeMap.h"
#include "state/GameManager.h"
#include "ui/Livery.h"
#include "ui/ScreenTexts.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr engine::Color HighlightColour{1, 1, 0, 1};

// A negative index or one past the last container gives null, and PlaceUnder then leaves the line
// where it is. Such arcs are still drawn, under the globe itself, but SetContainersAlpha can't
// fade them.
engine::GameObject* Container(const std::vector<engine::Handle<GameObject>>& containers, int index) {
    return index >= 0 && static_cast<size_t>(index) < containers.size() ? containers[static_cast<size_t>(index)].get()
                                                                         : nullptr;
}

void PlaceUnder(GameObject& line, GameObject* container) {
    if (container) line.transform().SetParent(&container->transform());
}

}  // namespace

float GlobeMap::WidthOf(int kind) {
    if (kind == HighlightArc) return 4;
    if (kind == RouteArc || kind == FocusRouteArc) return 2;
    return 1.5f;
}

int GlobeMap::DisplayMode() const { return manager ? manager->qualityLevel : 2; }

// At lower quality the world network still appears once the first pick holds a value of zero or
// more.
bool GlobeMap::NetworkShown() const { return manager && (manager->highQuality || pickValueA >= 0); }

// Destroys the object that carries the line, not just the component, and skips handles whose line
// is already gone. The counters routeLinesDrawn and networkLinesDrawn are left alone, so a caller
// that empties those lists must reset them itself.
void GlobeMap::DestroyLines(LineList& list) {
    for (const auto& line : list)
        if (engine::Line3D* l = line.get()) GameObject::Destroy(&l->gameObject());
    list.clear();
}

void GlobeMap::SetContainersAlpha(const std::vector<engine::Handle<GameObject>>& containers, float alpha) {
    for (const auto& c : containers)
        if (GameObject* o = c.get())
            if (auto* group = o->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

// Turns the start direction step by step around the axis of the great circle, while the height
// runs evenly from r1 to r2 with a sine hump on top. Halfway, it is the mean of r1 and r2 plus the
// full lift. A buffer of two points or more keeps its size and can be reused.
void GlobeMap::ArcPoints(Vector3 centre, float radius, Vector3 from, Vector3 to, std::vector<Vector3>& points) {
    if (points.size() < 2) points.resize(ArcPointCount);
    const Vector3 e1 = from - centre, e2 = to - centre;
    const float r1 = e1.magnitude(), r2 = e2.magnitude();
    const float theta = Vector3::Angle(e1, e2);
    // The plane of the great circle; for ends on opposite sides any plane through both will do.
    Vector3 axis = Vector3::Cross(e1, e2);
    // The cross product's length is r1 * r2 * sin(theta), so this tests for a sine below one
    // millionth, whatever the globe's scale. It also catches ends in the same direction, where the
    // turn is next to nothing and the axis hardly matters.
    if (axis.magnitude() < 1e-6f * r1 * r2) {
        axis = Vector3::Cross(e1, Vector3::up());
        // A start straight above or below the centre is parallel to up and gives zero again; the x
        // axis is perpendicular to up, so this second try works.
        if (axis.magnitude() < 1e-6f * r1) axis = Vector3::Cross(e1, Vector3{1, 0, 0});
    }
    // Longer arcs rise higher: for ends a quarter turn apart, theta is 90 and the lift is the
    // radius times the sum of ArcLiftMin and half of ArcLiftPerHalfTurn.
    const float lift = radius * (ArcLiftMin + ArcLiftPerHalfTurn * theta / 180.0f);
    const Vector3 start = Vector3::Normalize(e1);
    const size_t last = points.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        const Vector3 direction = engine::Quaternion::AngleAxis(theta * t, axis) * start;
        const float height = r1 + (r2 - r1) * t + lift * std::sin(180.0f * engine::math::kDeg2Rad * t);
        points[i] = centre + direction * height;
    }
    // The ends exactly where they were asked for.
    points.front() = from;
    points.back() = to;
}

// If either marker or its position is missing, nothing is drawn and no counter moves. The kind
// picks the width and the container, while the list passed in takes the handle and so decides when
// the arc is destroyed.
void GlobeMap::DrawArc(std::vector<Vector3>& points, LineList& list, int a, int b, const std::string& name, int kind,
                       engine::Color colour) {
    GameObject* markerA = Marker(a);
    GameObject* markerB = Marker(b);
    const auto positionA = MarkerPosition(a);
    const auto positionB = MarkerPosition(b);
    if (!markerA || !markerB || !positionA || !positionB) return;
    // The ends stand a little above the markers, along their outward axes.
    const Vector3 anchor1 = *positionA + markerA->transform().forward() * 0.01f;
    const Vector3 anchor2 = *positionB + markerB->transform().forward() * 0.01f;
    // The arc is worked out in world units, so the globe's radius has to be scaled as well. One
    // axis is enough as long as the globe is scaled evenly.
    ArcPoints(transform().position(), Radius() * transform().lossyScale().x, anchor1, anchor2, points);

    GameObject* object = GameObject::Create(name, &transform());
    auto* line = object->AddComponent<engine::Line3D>();
    line->SetPoints(points);
    line->SetWidth(WidthOf(kind));
    line->SetColor(colour);
    line->Draw();
    list.push_back(line->handle<engine::Line3D>());

    switch (kind) {
        case RouteArc:
            // Integer division fills the containers in turn: arcs 0 to RoutesPerContainer - 1 go
            // to container 0 and the next one starts container 1. The count must go up after the
            // division, or the first container would come out one short.
            PlaceUnder(*object, Container(routeContainers, routeLinesDrawn / RoutesPerContainer));
            ++routeLinesDrawn;
            break;
        case NetworkArc:
            PlaceUnder(*object, Container(networkContainers, networkLinesDrawn / NetworkPerContainer));
            ++networkLinesDrawn;
            break;
        case FocusNetworkArc:
            PlaceUnder(*object, focusNetworkContainer.get());
            break;
        default:  // focus routes and highlights
            PlaceUnder(*object, focusRouteContainer.get());
            break;
    }
}

// Adds to the lists without emptying them; RefreshRoutes clears the old arcs and counters first.
// Routes are drawn before the network so that they take their share of the budget first.
void GlobeMap::DrawRoutes() {
    if (engine::SystemInfo::systemMemorySize() < SmallDeviceMemory) lineBudget = 2000;
    if (!manager) return;
    const int mode = DisplayMode();
    if (mode > 1) {
        RefreshLegend();
        return;
    }
    const int viewed = ViewedCompany();
    const int count = manager->RouteTableSize(viewed);
    const engine::Color base = RouteColour();
    for (int r = 0; r < count && routeLinesDrawn < RouteArcLimit; ++r) {
        const Route& route = manager->routes[static_cast<size_t>(viewed)][static_cast<size_t>(r)];
        if (route.kind != mode) continue;
        // A rival's route opened last month stands out.
        const bool fresh = viewed >= 1 && route.openMonth == manager->currentMonth - 1;
        DrawArc(arcPoints, routeLines, route.airports[0], route.airports[1], std::to_string(routeLinesDrawn), RouteArc,
                fresh ? routeColourNew : base);
    }
    if (NetworkShown()) DrawPairArcs(arcPoints, lineBudget);
    SetNetworkVisible();
}

// One row for each kind of arc the globe shows now: the viewed company's
// routes, a rival's routes of last month, the world network.
void GlobeMap::RefreshLegend() {
    GameObject* plate = legend.get();
    if (!plate) return;
    const bool arcs = manager && DisplayMode() <= 1;
    plate->SetActive(arcs);
    if (!arcs) return;
    const int viewed = ViewedCompany();
    const bool rival = viewed != GameConstants::PlayerCompany;
    const TextTable texts = ScreenTexts::Load(LegendTablePrefix, manager->language);
    const std::string owner = rival ? manager->companyNames[static_cast<size_t>(viewed)] : texts.Get("your_routes");
    const std::pair<bool, std::pair<Color, std::string>> rows[3] = {
        {true, {RouteColour(), owner}},
        {rival, {routeColourNew, texts.Get("opened_last_month")}},
        {NetworkShown(),
         {DisplayMode() == 0 ? networkColourPassenger : networkColourFreight, texts.Get("world_network")}}};
    // The entries shown fill two columns row by row; the plate fits them.
    int shown = 0;
    for (size_t i = 0; i < legendRows.size(); ++i) {
        const LegendRow& row = legendRows[i];
        if (GameObject* o = row.object.get()) {
            o->SetActive(rows[i].first);
            if (rows[i].first) {
                // With two entries already placed, 2 % 2 and 2 / 2 put the third in the left
                // column of the second row. Hidden rows don't advance the count, so they leave no
                // gap.
                o->rectTransform()->SetAnchoredPosition({LegendPadding + static_cast<float>(shown % 2) * LegendColumnWidth,
                                                         -LegendPadding - static_cast<float>(shown / 2) * LegendRowHeight});
                ++shown;
            }
        }
        if (engine::Image* swatch = row.swatch.get()) swatch->SetColor(rows[i].second.first.WithAlpha(1));
        if (engine::Text* text = row.text.get()) text->SetText(rows[i].second.second);
    }
    auto* rect = plate->rectTransform();
    rect->SetSizeDelta({rect->sizeDelta().x, 2 * LegendPadding + static_cast<float>((shown + 1) / 2) * LegendRowHeight});
}

Color GlobeMap::RouteColour() const {
    return ViewedCompany() == GameConstants::PlayerCompany ? PlayerArcColour() : routeColourRival;
}

// Picks the livery part with the widest gap between its strongest and weakest channel; on a tie
// the earlier part stays. A part of (0, 0, 0.4) has a gap of 0.4, beats the 0.15 floor and comes
// out as (0.25, 0.25, 1).
Color GlobeMap::PlayerArcColour() const {
    if (!manager) return Theme::Orange;
    Color best = Theme::Orange;
    float bestChroma = 0.15f;  // greys and near-greys leave the orange
    for (int part = 0; part < Livery::PartCount; ++part) {
        const Color c = Livery::PartColour(*manager, GameConstants::PlayerCompany, part);
        const float chroma = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
        if (chroma > bestChroma) best = c, bestChroma = chroma;
    }
    // As bright as the colour goes, then a little towards white: a dark navy
    // or a deep green would vanish into the sea or the land.
    const float top = std::max({best.r, best.g, best.b});
    const auto lift = [top](float v) { return std::clamp(v / top, 0.0f, 1.0f) * 0.75f + 0.25f; };
    return {lift(best.r), lift(best.g), lift(best.b), 1};
}

// Every airport pair served by a route of the displayed kind, until route and
// network arcs together reach the budget. In display mode 2 (no arcs) the pair
// table, which counts the two route kinds only, is not read at all.
void GlobeMap::DrawPairArcs(std::vector<Vector3>& points, int budget) {
    if (!manager) return;
    const int mode = DisplayMode();
    if (mode != 0 && mode != 1) return;
    const engine::Color colour = mode == 0 ? networkColourPassenger : networkColourFreight;
    for (int i = 0; i < MarkerCount - 1; ++i)
        for (int j = i + 1; j < MarkerCount; ++j) {
            // The budget is shared: with a budget of 2000 and 300 route arcs drawn, 1700 are left
            // for the network.
            if (networkLinesDrawn + routeLinesDrawn >= budget) return;
            if (manager->airportPairs[static_cast<size_t>(i)][static_cast<size_t>(j)].a[static_cast<size_t>(mode)] > 0)
                DrawArc(points, networkLines, i, j, std::to_string(networkLinesDrawn), NetworkArc, colour);
        }
}

// Highlight arcs are left standing. The focus arcs are destroyed with the rest, so an open focus
// view is drawn again here: around the second pick in stop mode, otherwise around the first pick
// or the tapped airport.
void GlobeMap::RefreshRoutes() {
    DestroyLines(routeLines);
    DestroyLines(networkLines);
    DestroyLines(focusRouteLines);
    DestroyLines(focusNetworkLines);
    routeLinesDrawn = networkLinesDrawn = 0;
    DrawRoutes();
    if (focusMode == 1 && manager) {
        if (pickA == -1)
            FocusAirport(manager->selection.tappedAirport);
        else
            FocusAirport(stopMode != 0 ? pickB : pickA);
    }
}

// In the focus view just the alpha of the focus network changes, as FocusAirport has already faded
// the world network out. Outside it the network is drawn when first needed and destroyed when
// hidden.
void GlobeMap::SetNetworkVisible() {
    if (!manager) return;
    RefreshLegend();
    const bool shown = NetworkShown();
    if (focusMode == 1) {
        if (GameObject* c = focusNetworkContainer.get())
            if (auto* group = c->GetComponent<engine::CanvasGroup>()) group->SetAlpha(shown ? 1 : 0);
    } else if (focusMode == 0) {
        if (shown) {
            if (networkLines.empty()) DrawPairArcs(arcPoints, lineBudget);
            SetContainersAlpha(networkContainers, 1);
        } else {
            if (!networkLines.empty()) {
                DestroyLines(networkLines);
                // Resetting the count with the list gives the budget back; otherwise the next
                // DrawPairArcs could stop early.
                networkLinesDrawn = 0;
            }
            SetContainersAlpha(networkContainers, 0);
        }
    }
}

// The general arcs are faded out, not destroyed, so ClearSelection can bring them back by alpha.
// The old focus arcs go before the mode and marker checks, so a mode without arcs or a missing
// marker leaves an empty view.
void GlobeMap::FocusAirport(int airport) {
    if (!manager) return;
    focusMode = 1;
    SetContainersAlpha(networkContainers, 0);
    SetContainersAlpha(routeContainers, 0);
    if (GameObject* c = focusNetworkContainer.get())
        if (auto* group = c->GetComponent<engine::CanvasGroup>()) group->SetAlpha(NetworkShown() ? 1 : 0);
    DestroyLines(focusRouteLines);
    DestroyLines(focusNetworkLines);
    const int mode = DisplayMode();
    if (mode > 1 || !Marker(airport)) return;

    const int viewed = ViewedCompany();
    const int count = manager->RouteTableSize(viewed);
    int drawn = 0;
    for (int r = 0; r < count; ++r) {
        const Route& route = manager->routes[static_cast<size_t>(viewed)][static_cast<size_t>(r)];
        if (route.kind != mode || (route.airports[0] != airport && route.airports[1] != airport)) continue;
        DrawArc(arcPoints, focusRouteLines, route.airports[0], route.airports[1], std::to_string(drawn++), FocusRouteArc,
                RouteColour());
    }
    const engine::Color colour = mode == 0 ? networkColourPassenger : networkColourFreight;
    drawn = 0;
    // The pair table is read with the lower index first, as in DrawPairArcs, while the arc itself
    // starts at the focused airport. For airport 5 the loops read (5, 6), (5, 7) and so on, then
    // (4, 5) down to (0, 5).
    auto pair = [&](int i, int j, int other) {
        if (manager->airportPairs[static_cast<size_t>(i)][static_cast<size_t>(j)].a[static_cast<size_t>(mode)] > 0)
            DrawArc(arcPoints, focusNetworkLines, airport, other, std::to_string(drawn++), FocusNetworkArc, colour);
    };
    for (int i = airport + 1; i < MarkerCount; ++i) pair(airport, i, i);
    for (int d = airport - 1; d >= 0; --d) pair(d, airport, d);
}

void GlobeMap::ApplyLineWidths() {
    const std::pair<LineList*, int> lists[] = {{&routeLines, RouteArc},
                                               {&networkLines, NetworkArc},
                                               {&focusRouteLines, FocusRouteArc},
                                               {&focusNetworkLines, FocusNetworkArc},
                                               {&highlightLines, HighlightArc}};
    for (const auto& [list, kind] : lists)
        for (const auto& line : *list)
            if (engine::Line3D* l = line.get()) {
                l->SetWidth(WidthOf(kind));
                l->Draw();
            }
}

// Slot 0 of highlightLines holds the arc between the first two picks and slot 1 the leg from pickB
// to pickC. Redrawing the first clears both.
void GlobeMap::DrawPickHighlight(bool draw) {
    DestroyLines(highlightLines);
    if (draw) DrawArc(arcPoints, highlightLines, pickA, pickB, std::string(HighlightLineName), HighlightArc, HighlightColour);
}

void GlobeMap::DrawStopLegHighlight(bool draw) {
    if (highlightLines.size() > 1) {
        if (engine::Line3D* second = highlightLines[1].get()) GameObject::Destroy(&second->gameObject());
        highlightLines.erase(highlightLines.begin() + 1);
    }
    if (draw) DrawArc(arcPoints, highlightLines, pickB, pickC, std::string(HighlightLineName), HighlightArc, HighlightColour);
}

// Hands the first highlight over to the route arcs: it takes their look, name and list, and the
// erase drops the old handle without destroying the object. RefreshRoutes destroys it later. With
// fewer than two route containers the line keeps its present parent.
void GlobeMap::StyleHighlightLine(int routeKind) {
    if (!manager || routeKind != DisplayMode() || highlightLines.empty()) return;
    engine::Line3D* line = highlightLines.front().get();
    if (line) {
        line->SetWidth(WidthOf(RouteArc));
        line->SetColor(RouteColour());
        PlaceUnder(line->gameObject(), Container(routeContainers, 1));
        line->gameObject().SetName(std::to_string(routeLinesDrawn));
        routeLines.push_back(highlightLines.front());
    }
    highlightLines.erase(highlightLines.begin());
    ++routeLinesDrawn;
}
