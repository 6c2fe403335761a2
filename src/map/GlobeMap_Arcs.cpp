// The route arcs on the globe: the viewed company's routes, the world
// network, the focus view of one airport and the pick highlights.
#include <cmath>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Application.h"
#include "map/GlobeMap.h"
#include "state/GameManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr engine::Color HighlightColour{1, 1, 0, 1};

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

bool GlobeMap::NetworkShown() const { return manager && (manager->highQuality || pickValueA >= 0); }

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

void GlobeMap::DrawArc(std::vector<Vector3>& points, LineList& list, int a, int b, const std::string& name, int kind,
                       engine::Color colour) {
    GameObject* markerA = Marker(a);
    GameObject* markerB = Marker(b);
    const auto positionA = MarkerPosition(a);
    const auto positionB = MarkerPosition(b);
    if (!markerA || !markerB || !positionA || !positionB) return;
    if (points.size() < 2) points.resize(ArcPointCount);
    // The ends stand a little above the markers, along their outward axes.
    const Vector3 anchor1 = *positionA + markerA->transform().forward() * 0.01f;
    const Vector3 anchor2 = *positionB + markerB->transform().forward() * 0.01f;
    points[0] = anchor1;
    points[1] = anchor2;

    GameObject* object = GameObject::Create(name, &transform());
    auto* line = object->AddComponent<engine::Line3D>();
    line->SetPoints(points);
    line->SetWidth(WidthOf(kind));
    list.push_back(line->handle<engine::Line3D>());

    // The arc rises with the distance: its controls lie on the end directions
    // turned a third of the way towards each other, L from the centre.
    const float r = Radius();
    const float theta = Vector3::Angle(anchor1, anchor2);
    const float length = r * 3.0f * 1.7f + r * 3.0f * (-0.7f) * std::cos(theta * 0.017453292f / 2.1f);
    const Vector3 centre = transform().position();
    const Vector3 e1 = anchor1 - centre, e2 = anchor2 - centre;
    const Vector3 axis = Vector3::Cross(e1, e2);
    const Vector3 forward = engine::Quaternion::AngleAxis(theta / 3, axis) * e1;
    const Vector3 backward = engine::Quaternion::AngleAxis(-theta / 3, axis) * e1;
    const bool forwardNearer = (forward - e2).magnitude() < (backward - e2).magnitude();
    const Vector3 d1 = Vector3::Normalize(forwardNearer ? forward : backward);
    const Vector3 d2 = Vector3::Normalize(engine::Quaternion::AngleAxis(forwardNearer ? -theta / 3 : theta / 3, axis) * e2);

    line->SetColor(colour);
    line->MakeCurve(anchor1, d1 * length, anchor2, d2 * length);
    line->Draw();

    switch (kind) {
        case RouteArc:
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

void GlobeMap::DrawRoutes() {
    if (engine::SystemInfo::systemMemorySize() < SmallDeviceMemory) lineBudget = 2000;
    if (!manager) return;
    const int mode = DisplayMode();
    if (mode > 1) return;
    const int viewed = ViewedCompany();
    const int count = manager->RouteTableSize(viewed);
    const engine::Color base = mode == 0 ? routeColourPassenger : routeColourFreight;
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
            if (networkLinesDrawn + routeLinesDrawn >= budget) return;
            if (manager->airportPairs[static_cast<size_t>(i)][static_cast<size_t>(j)].a[static_cast<size_t>(mode)] > 0)
                DrawArc(points, networkLines, i, j, std::to_string(networkLinesDrawn), NetworkArc, colour);
        }
}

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

void GlobeMap::SetNetworkVisible() {
    if (!manager) return;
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
                networkLinesDrawn = 0;
            }
            SetContainersAlpha(networkContainers, 0);
        }
    }
}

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
                mode == 0 ? routeColourPassenger : routeColourFreight);
    }
    const engine::Color colour = mode == 0 ? networkColourPassenger : networkColourFreight;
    drawn = 0;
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

void GlobeMap::StyleHighlightLine(int routeKind) {
    if (!manager || routeKind != DisplayMode() || highlightLines.empty()) return;
    engine::Line3D* line = highlightLines.front().get();
    if (line) {
        line->SetWidth(WidthOf(RouteArc));
        line->SetColor(routeKind == 1 ? routeColourFreight : routeColourPassenger);
        PlaceUnder(line->gameObject(), Container(routeContainers, 1));
        line->gameObject().SetName(std::to_string(routeLinesDrawn));
        routeLines.push_back(highlightLines.front());
    }
    highlightLines.erase(highlightLines.begin());
    ++routeLinesDrawn;
}
