#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Line3D.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "state/GameConstants.h"
#include "ui/PanelBase.h"

// The 3D globe of the world scene and of the new-game setup scene: one marker
// per airport slot placed on the sphere from the airport's longitude and
// latitude, a pool of name labels (placed by the world-map camera), the
// markers' looks, the globe's surface material, and the route arcs of the
// viewed company, of the world network, of the focus view of one airport and
// of the airports being picked for a new route. It sits on the globe object
// (whose sphere collider gives the radius) and registers itself in
// GlobalRegistry::globeMap. The globe's centre is the world origin.
//
// Other screens reach it by message through the registry: RefreshRoutes,
// SetNetworkVisible (also as FadeRouteLabels), RefreshMarkerColours,
// ApplyGlobeMaterial, ApplyLineWidths, HideUnopenedMarkers, and with an int
// argument HighlightMarker, ForwardSelection, FocusAirport, StyleHighlightLine.
class GlobeMap : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "map/GlobeMap";
    static constexpr std::string_view MarkerPrefabPath = "map/GlobeMarker";
    static constexpr std::string_view LabelPrefabPath = "map/AirportLabel";
    // Markers are named the prefix and the airport index ("Marker12"); a label
    // showing an airport takes the same name, an idle one IdleLabelName.
    static constexpr std::string_view MarkerNamePrefix = "Marker";
    static constexpr std::string_view IdleLabelName = "IdleLabel";
    static constexpr std::string_view HighlightLineName = "PickHighlight";
    // Scene tags of the sphere and of the markers, for the camera's ray casts.
    static constexpr std::string_view GlobeTag = "Globe";
    static constexpr std::string_view MarkerTag = "Marker";

    static constexpr int MarkerCount = GameConstants::AirportSlots;
    static constexpr int LabelCount = 80;
    static constexpr int ArcPointCount = 15;
    // Company route arcs per draw, and route arcs per route and network container.
    static constexpr int RouteArcLimit = 2000;
    static constexpr int RoutesPerContainer = 1000;
    static constexpr int NetworkPerContainer = 1080;
    // Below this much system memory (MB) the line budget drops and labels lose their shadows.
    static constexpr int SmallDeviceMemory = GameConstants::MemoryThresholdMb;

    // Marker looks, by index into markerMaterials and markerMeshes.
    enum Look { HomeLook = 0, PlainLook = 1, OwnedLook = 2, SelectedLook = 3 };
    // Arc kinds of DrawArc.
    enum ArcKind { RouteArc = 0, NetworkArc = 1, FocusRouteArc = 2, FocusNetworkArc = 3, HighlightArc = 4 };

    static std::string MarkerName(int airport);
    // The airport of a marker's (or label's) name; -1 when the name is not one.
    static int AirportFromName(std::string_view name);

    GlobeMap();

    // ---- arc colours and the line budget ----
    engine::Color routeColourPassenger{1, 1, 1, 1};
    engine::Color routeColourFreight{1, 1, 0, 1};
    engine::Color routeColourNew{0, 210.0f / 255.0f, 1, 1};
    engine::Color networkColourPassenger{0.5f, 0.5f, 0.5f, 1};
    engine::Color networkColourFreight{0.5f, 0.5f, 0, 1};
    int lineBudget = 4000;

    // ---- set by the scene ----
    std::array<std::shared_ptr<engine::Material>, 4> markerMaterials;
    std::array<std::shared_ptr<engine::Mesh>, 4> markerMeshes;
    std::array<std::shared_ptr<engine::Material>, 2> globeMaterials;  // graphics detail off, on
    engine::Handle<engine::GameObject> labelParent;
    std::vector<engine::Handle<engine::GameObject>> routeContainers;
    std::vector<engine::Handle<engine::GameObject>> networkContainers;
    engine::Handle<engine::GameObject> focusRouteContainer;
    engine::Handle<engine::GameObject> focusNetworkContainer;
    // Selection cursors: 0 a tap with no first pick, 1 with one, 2 in stop mode.
    std::array<engine::Handle<engine::GameObject>, 3> cursors;
    // The camera rig turned to face the player's home airport when no world-map camera is registered.
    engine::Handle<engine::GameObject> cameraPivot;
    // The new-game setup's home-airport picker (it answers SelectFromGlobe with an airport index).
    engine::Handle<engine::Behaviour> homePicker;

    // ---- built at start ----
    std::vector<engine::Handle<engine::GameObject>> markers;  // index = airport slot
    std::vector<engine::Handle<engine::GameObject>> labels;
    engine::Vector3 markerScale{0.75f, 0.75f, 1.05f};
    std::vector<engine::Vector3> arcPoints;

    // ---- the five line lists ----
    using LineList = std::vector<engine::Handle<engine::Line3D>>;
    LineList routeLines, networkLines, focusRouteLines, focusNetworkLines, highlightLines;
    int routeLinesDrawn = 0;
    int networkLinesDrawn = 0;

    // ---- pick state (the selection on the globe) ----
    int pickA = -1, pickValueA = -1, pickB = -1, pickValueB = -1, pickC = -1, pickValueC = -1;
    int highlightedMarker = -1;
    int lastPickValue = -1;
    int stopMode = 0;
    int focusMode = 0;

    // ---- set-up, markers, labels ----
    void Start() override;
    void Init();
    // The local position on the sphere of an airport's longitude and latitude; zero without a manager.
    engine::Vector3 AirportToSphere(int airport) const;
    // The world position of a marker; none (logged) for an index outside the markers.
    std::optional<engine::Vector3> MarkerPosition(int airport) const;
    engine::Vector3 MarkerScale() const { return markerScale; }
    int LabelPoolSize() const { return LabelCount; }
    engine::Transform& GlobeTransform() const { return transform(); }
    float Radius() const;
    void ApplyGlobeMaterial();
    void RestoreMarkerLook(int airport);
    void RefreshMarkerColours();
    void HighlightMarker(int airport);
    void HideUnopenedMarkers();
    void ForwardSelection(int airport);

    // ---- arcs ----
    void DrawArc(std::vector<engine::Vector3>& points, LineList& list, int a, int b, const std::string& name,
                 int kind, engine::Color colour);
    void DrawRoutes();
    void DrawPairArcs(std::vector<engine::Vector3>& points, int budget);
    void RefreshRoutes();
    void SetNetworkVisible();
    void FocusAirport(int airport);
    void ApplyLineWidths();
    void DrawPickHighlight(bool draw);
    void DrawStopLegHighlight(bool draw);
    void StyleHighlightLine(int routeKind);
    // Whether the network layer shows: the player's switch, or a usable first pick.
    bool NetworkShown() const;
    static float WidthOf(int kind);

    const engine::MessageTable& Messages() const override;

private:
    void SetLook(int airport, int look);
    void TintIfExhausted(int airport);
    int DisplayMode() const;
    int ViewedCompany() const;
    void DestroyLines(LineList& list);
    void SetContainersAlpha(const std::vector<engine::Handle<engine::GameObject>>& containers, float alpha);
    void FaceHomeAirport();
    engine::GameObject* Marker(int airport) const;
};
