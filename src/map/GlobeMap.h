#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Line3D.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "ui/PanelBase.h"
#include "ui/Theme.h"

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
// argument HighlightMarker, ForwardSelection, FocusAirport, StyleHighlightLine,
// SelectAirport, PickFromSearch, ConfirmPick, ShowPanel, ShowAirportInfo,
// OpenAirportView; and UpdateAirportCaption, ToggleStopMode, OpenAirportDetail.
//
// The selection (GlobeMap_Picks.cpp): a tapped airport's info panel slides
// in; the first two usable airports tapped are the ends of a route to plan,
// shown on two cards; stop mode turns the second into a stop and asks for a
// third airport beyond it; the confirm buttons open the planning screen, or
// the information of a route the player already flies between the two.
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
    // The routes of a viewed rival; the player's own wear the livery (PlayerArcColour).
    engine::Color routeColourRival = Theme::ArcViewedRival;
    engine::Color routeColourNew{0, 210.0f / 255.0f, 1, 1};
    engine::Color networkColourPassenger = Theme::ArcNetwork;
    engine::Color networkColourFreight = Theme::ArcNetworkFreight;
    int lineBudget = 4000;
    // How high an arc rises halfway, in globe radii: a little for the shortest
    // hop, and this much more for one halfway round the world.
    static constexpr float ArcLiftMin = 0.02f;
    static constexpr float ArcLiftPerHalfTurn = 0.12f;

    // ---- set by the scene ----
    std::array<std::shared_ptr<engine::Material>, 4> markerMaterials;
    std::array<std::shared_ptr<engine::Mesh>, 4> markerMeshes;
    std::array<std::shared_ptr<engine::Material>, 2> globeMaterials;  // graphics detail off, on
    // Land and sea in two colours (the plain texture), which the Earth's coasts are cut sharp along up close.
    std::shared_ptr<engine::Texture2D> coastEdge;
    engine::Handle<engine::GameObject> labelParent;
    std::vector<engine::Handle<engine::GameObject>> routeContainers;
    std::vector<engine::Handle<engine::GameObject>> networkContainers;
    engine::Handle<engine::GameObject> focusRouteContainer;
    engine::Handle<engine::GameObject> focusNetworkContainer;
    // Selection cursors: 0 a tap with no first pick, 1 with one, 2 in stop mode.
    std::array<engine::Handle<engine::GameObject>, 3> cursors;
    // The camera rig turned to face the player's home airport when no world-map camera is registered.
    engine::Handle<engine::GameObject> cameraPivot;
    // The coastlines and borders drawn over the Earth up close (built when the globe starts).
    engine::Handle<engine::Behaviour> earthLines;
    // The new-game setup's home-airport picker (it answers SelectFromGlobe with an airport index).
    engine::Handle<engine::Behaviour> homePicker;

    // ---- built at start ----
    std::vector<engine::Handle<engine::GameObject>> markers;  // index = airport slot
    std::vector<engine::Handle<engine::GameObject>> labels;
    engine::Vector3 markerScale{0.75f, 0.75f, 1.05f};
    std::vector<engine::Vector3> arcPoints;
    // Markers keep their size on the screen whatever the zoom: they are drawn
    // markerViewScale times markerScale, which follows the width of the view
    // (1 at the widest). Each stands where markerRest says at scale 1, sunk
    // MarkerSink into the globe, and sinks less as it shrinks, so that even
    // the smallest stands out of the surface.
    static constexpr float MarkerSink = 0.0025f;
    static constexpr float WidestView = 60;
    float markerViewScale = 1;
    std::vector<engine::Vector3> markerRest;

    // ---- the five line lists ----
    using LineList = std::vector<engine::Handle<engine::Line3D>>;
    LineList routeLines, networkLines, focusRouteLines, focusNetworkLines, highlightLines;
    int routeLinesDrawn = 0;
    int networkLinesDrawn = 0;

    // ---- the legend of the arcs (set by the scene: GlobePickPanel) ----
    struct LegendRow {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::Image> swatch;
        engine::Handle<engine::Text> text;
    };
    enum LegendRowIndex { LegendRoutes = 0, LegendNew = 1, LegendNetwork = 2 };
    engine::Handle<engine::GameObject> legend;
    std::array<LegendRow, 3> legendRows;
    // The table of the legend's names.
    static constexpr std::string_view LegendTablePrefix = "GlobeMap";
    // The legend's entries fill two columns, row by row.
    static constexpr float LegendRowHeight = 24;
    static constexpr float LegendColumnWidth = 196;
    static constexpr float LegendPadding = 5;

    // ---- pick state (the selection on the globe) ----
    int pickA = -1, pickValueA = -1, pickB = -1, pickValueB = -1, pickC = -1, pickValueC = -1;
    int highlightedMarker = -1;
    int lastPickValue = -1;
    int stopMode = 0;
    // The planner of a route with a stop was opened from stop mode and has
    // not ended yet.
    bool stopPlanOpen = false;
    int focusMode = 0;

    // ---- the selection's panels (set by the scene: GlobePickPanel) ----
    // A pick card: its object, the airport's code and name.
    struct Card {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::Text> code, name;
    };
    engine::Handle<engine::GameObject> infoPanel;
    std::array<engine::Handle<engine::GameObject>, 2> infoAnchors;  // 0 out of sight, 1 shown
    engine::Handle<engine::Text> countryText, demandAText, demandBText, codeText, levelText, capacityText, inUseText;
    // The pick indicator: its face and glyph show PickSprite; the graphic beside it is enabled for usable airports.
    engine::Handle<engine::Image> pickIndicator;
    engine::Handle<engine::Text> pickIndicatorGlyph;
    engine::Handle<engine::Image> pickGraphic;
    engine::Handle<engine::Button> airportButton;
    std::array<Card, 2> cards;
    engine::Handle<engine::GameObject> distancePanel;
    engine::Handle<engine::Text> distanceText;
    // Stop mode's third set and its caption.
    Card stopCard;
    engine::Handle<engine::GameObject> stopDistancePanel;
    engine::Handle<engine::Text> stopDistanceText;
    engine::Handle<engine::Text> captionText;
    // Everything that moves down when stop mode makes room for the stop card.
    std::vector<engine::Handle<engine::GameObject>> cardGroup;
    engine::Handle<engine::Button> confirmButton, altConfirmButton, stopButton;
    engine::Handle<engine::Text> stopButtonCaption;
    engine::Handle<engine::GameObject> optionPanel;

    // Pick values and their limits.
    static constexpr int Unusable = -1;
    static constexpr int NoSlot = -2;
    static constexpr int MinRouteKm = 150;
    // Stop routes: both legs together longer than this, and the ends farther apart than StopDirectKm.
    static constexpr int StopTotalKm = 13000;
    static constexpr int StopDirectKm = 10000;
    // Caption cases of stop mode; CaptionNone is the name of an empty caption.
    enum CaptionCase { CaptionNone = 0, CaptionChooseEnd = 1, CaptionTooShort = 2, CaptionOffPath = 3, CaptionTooNear = 4 };
    static constexpr std::string_view CaptionNoneName = "none";
    // The sprites of the pick indicator.
    enum PickSprite { SpriteUnusable = 0, SpriteUsable = 1, SpriteStored = 2 };
    // Anchored y of the cards outside and in stop mode.
    static constexpr float CardsY = 190;
    static constexpr float StopModeCardsY = -120;
    static constexpr float InfoSlideSeconds = 0.2f;
    // The pick sprite shown now, and the caption case (for tests and the language change).
    int pickSprite = SpriteUnusable;

    // ---- set-up, markers, labels ----
    void Start() override;
    void Init();
    // The local position on the sphere of an airport's longitude and latitude; zero without a manager.
    engine::Vector3 AirportToSphere(int airport) const;
    // The world position of a marker; none (logged) for an index outside the markers.
    std::optional<engine::Vector3> MarkerPosition(int airport) const;
    // The markers' scale now (the marker pop grows from it).
    engine::Vector3 MarkerScale() const { return markerScale * markerViewScale; }
    // The markers' view scale for a field of view (degrees).
    static float ViewScale(float fieldOfView);
    void FitMarkersToView(float fieldOfView);
    // From this field of view inward the Earth's texels are larger than the
    // window's pixels, and its coasts are cut sharp (EdgeShading); wider, the
    // edge texture is let go, so the renderer need not hold it.
    static constexpr float SharpCoastFieldOfView = 30;
    void SharpenCoasts(float fieldOfView);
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
    // The points of an arc from `from` to `to` (world positions) about the
    // globe's centre: along the great circle between them, rising with the
    // angle they span, highest halfway, never below the lower of the two ends.
    static void ArcPoints(engine::Vector3 centre, float radius, engine::Vector3 from, engine::Vector3 to,
                          std::vector<engine::Vector3>& points);
    // The colour of the viewed company's route arcs: the player's livery, or the viewed rival's highlight.
    engine::Color RouteColour() const;
    // The player's arcs: the livery's most colourful part, lifted so that it reads on sea and land.
    engine::Color PlayerArcColour() const;
    // Shows the legend's rows for the arcs on the globe now.
    void RefreshLegend();

    // ---- selection and route picks ----
    void SelectAirport(int airport);
    void PickFromSearch(int value);
    void ConfirmPick(int routeKind);
    void ToggleStopMode();
    // Back to the two picks: the stop and its leg dropped.
    void LeaveStopMode();
    void Update() override;
    void ShowPanel(int kind);
    void ShowAirportInfo(int airport);
    void UpdateAirportCaption();
    void OpenAirportView(int value);
    void OpenAirportDetail();
    void SetConfirmEnabled(bool on);
    int Distance(int a, int b) const;
    int PickValue(int airport) const;
    bool Usable(int airport) const;
    // The stop rules for legs f (first to stop) and g (stop to end) and the
    // direct distance h: the caption case, CaptionNone when the route may be planned.
    static int StopCase(int f, int g, int h);
    // The distance as shown: whole km, or miles rounded half to even.
    static std::string DistanceText(int km, bool miles);
    static std::string CaptionText(int captionCase, bool miles);
    bool SecondCardShown() const;
    bool StopCardShown() const;

    const engine::MessageTable& Messages() const override;

private:
    void PickNextAirport(int airport);
    // Makes the airport the pick held in `pick` beside the kept one, with its arc and card.
    void TakePick(int kept, int airport, int& pick, int& value, int card, void (GlobeMap::*drawArc)(bool));
    // Lets the pick in `pick` go, back to the indicator of the one kept.
    void DropPick(int& pick, int& value, int keptValue, int card);
    void UpdatePickState(int value);
    void FillCard(int card, int airport, int value);
    void ClearCard(int card);
    void ClearSelection();
    // The stop and second-confirm buttons, which the option panel keeps off
    // while the tutorial runs, back once it has ended.
    void UnlockTutorialButtons();
    void ShowOptionPanel(bool on, int value);
    void ResetPickIndicator(int value);
    void MarkPickedMarker(int kept, int airport);
    void SlideInfoPanel(bool in);
    void AlignCursor(int cursor, int airport);
    void SetCaption(int captionCase);
    // The cards at their height for stop mode or for two picks.
    void PlaceCards(bool stop);
    void SetPickSprite(int sprite, engine::Color colour);
    void SetButtonOn(const engine::Handle<engine::Button>& button, bool on);
    int NameFontSize() const;

    void SetLook(int airport, int look);
    void TintIfExhausted(int airport);
    int DisplayMode() const;
    int ViewedCompany() const;
    void DestroyLines(LineList& list);
    void SetContainersAlpha(const std::vector<engine::Handle<engine::GameObject>>& containers, float alpha);
    void FaceHomeAirport();
    engine::GameObject* Marker(int airport) const;
};
