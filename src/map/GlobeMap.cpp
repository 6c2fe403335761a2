/*
 * Sets up the globe and keeps its markers in step with the game state and the zoom. Start
 * registers the globe and calls Init, which fills the label pool, places a marker for each airport
 * slot, turns the camera to the player's home and, outside the setup scene, draws the routes.
 * Markers and markerRest share the airport index, and later calls find a marker through that
 * index. Looks are recomputed from the manager's ownership and slot data, while size and depth
 * follow the field of view from the stored rest positions.
 */
#include "map/GlobeMap.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/WorldText.h"
#include "map/AirportLabel.h"
#include "map/EarthLines.h"
#include "map/GlobePickPanel.h"
#include "map/GlobePrefabs.h"
#include "map/WorldMapCamera.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"
#include "state/SceneNames.h"
#include "ui/Theme.h"

using engine::GameObject;
using engine::Vector3;

namespace {

bool InSetupScene() { return SceneNames::Active() == SceneNames::NewGame; }

// Guards the indexing by airport number here, so a negative or too large index is turned away
// before it reaches an array.
bool IsAirport(int airport) { return airport >= 0 && airport < GlobeMap::MarkerCount; }

}  // namespace

std::string GlobeMap::MarkerName(int airport) { return fmt::format("{}{}", MarkerNamePrefix, airport); }

int GlobeMap::AirportFromName(std::string_view name) {
    // The inverse of MarkerName. "Marker12" gives 12, while "Marker", "Marker12x" and a number
    // outside the airport slots give -1.
    if (name.substr(0, MarkerNamePrefix.size()) != MarkerNamePrefix) return -1;
    const std::string_view digits = name.substr(MarkerNamePrefix.size());
    int airport = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), airport);
    if (error != std::errc() || end != digits.data() + digits.size() || !IsAirport(airport)) return -1;
    return airport;
}

GlobeMap::GlobeMap() : arcPoints(ArcPointCount) {}

const engine::MessageTable& GlobeMap::Messages() const {
    // Built once, on the first call, and shared by every globe. Senders reach the methods by these
    // strings, so renaming one here cuts off whoever sends it. SetNetworkVisible answers to two
    // names.
    static const engine::MessageTable table = engine::MessageTable::For<GlobeMap>()
                                                  .Include(PanelBase::Messages())
                                                  .On("RefreshRoutes", &GlobeMap::RefreshRoutes)
                                                  .On("SetNetworkVisible", &GlobeMap::SetNetworkVisible)
                                                  .On("FadeRouteLabels", &GlobeMap::SetNetworkVisible)
                                                  .On("RefreshMarkerColours", &GlobeMap::RefreshMarkerColours)
                                                  .On("ApplyGlobeMaterial", &GlobeMap::ApplyGlobeMaterial)
                                                  .On("ApplyLineWidths", &GlobeMap::ApplyLineWidths)
                                                  .On("HideUnopenedMarkers", &GlobeMap::HideUnopenedMarkers)
                                                  .On("HighlightMarker", &GlobeMap::HighlightMarker)
                                                  .On("ForwardSelection", &GlobeMap::ForwardSelection)
                                                  .On("FocusAirport", &GlobeMap::FocusAirport)
                                                  .On("StyleHighlightLine", &GlobeMap::StyleHighlightLine)
                                                  .On("SelectAirport", &GlobeMap::SelectAirport)
                                                  .On("PickFromSearch", &GlobeMap::PickFromSearch)
                                                  .On("ConfirmPick", &GlobeMap::ConfirmPick)
                                                  .On("ShowPanel", &GlobeMap::ShowPanel)
                                                  .On("ShowAirportInfo", &GlobeMap::ShowAirportInfo)
                                                  .On("OpenAirportView", &GlobeMap::OpenAirportView)
                                                  .On("OpenAirportDetail", &GlobeMap::OpenAirportDetail)
                                                  .On("ToggleStopMode", &GlobeMap::ToggleStopMode)
                                                  .On("UpdateAirportCaption", &GlobeMap::UpdateAirportCaption)
                                                  .On("UnlockTutorialButtons", &GlobeMap::UnlockTutorialButtons);
    return table;
}

void GlobeMap::Start() {
    GlobalRegistry::globeMap = handle<engine::Behaviour>();
    // The line lists are emptied before Init, because Init draws the routes; clearing them
    // afterwards would lose the handles of lines just drawn.
    routeLines.clear();
    networkLines.clear();
    focusRouteLines.clear();
    focusNetworkLines.clear();
    highlightLines.clear();
    arcPoints.assign(ArcPointCount, Vector3{});
    ApplyGlobeMaterial();
    Init();
    if (auto* lines = dynamic_cast<EarthLines*>(earthLines.get())) lines->Build(*this);
    // The world scene's globe brings the selection's panels; the setup scene has its own.
    if (manager && !InSetupScene() && !infoPanel) GlobePickPanel::Build(*this);
}

float GlobeMap::Radius() const {
    const auto* sphere = GetComponent<engine::SphereCollider>();
    // Without a sphere collider the radius falls back to 0.5.
    return sphere ? sphere->radius : 0.5f;
}

void GlobeMap::Init() {
    const auto markerPrefab = engine::Resources::LoadPrefab(MarkerPrefabPath);
    const auto labelPrefab = engine::Resources::LoadPrefab(LabelPrefabPath);
    // Small devices get cheaper labels: the prefab makes them without shadows.
    if (engine::SystemInfo::systemMemorySize() < SmallDeviceMemory) GlobePrefabs::labelShadows = false;

    // All slots start as empty handles, so Marker gives null for each one until its marker is
    // made, and the index stays the airport number throughout.
    markers.assign(MarkerCount, {});
    markerRest.assign(MarkerCount, {});
    markerViewScale = 1;
    labels.assign(LabelCount, {});
    GameObject* labelRoot = labelParent.get();
    for (int i = 0; i < LabelCount && labelPrefab; ++i) {
        GameObject* label = engine::Instantiate(*labelPrefab, labelRoot ? &labelRoot->transform() : nullptr);
        label->SetName(std::string(IdleLabelName));
        // Every device of ours is a desktop: the labels' texts all get the desktop size.
        if (auto* texts = label->GetComponent<AirportLabel>()) texts->SetFontSize(AirportLabel::DesktopFontSize);
        label->transform().SetLocalScale({0.0003f, 0.0003f, 0.0005f});
        labels[static_cast<size_t>(i)] = label->handle();
    }
    // Without a manager or a marker prefab the labels still exist, but there are no markers, and
    // neither the camera nor the routes are touched.
    if (!manager || !markerPrefab) return;

    const bool setup = InSetupScene();
    const Vector3 globePosition = transform().position();
    for (int i = 0; i < MarkerCount; ++i) {
        GameObject* marker = engine::Instantiate(*markerPrefab, &transform());
        marker->SetName(MarkerName(i));
        engine::Transform& t = marker->transform();
        t.SetLocalScale(markerScale);
        // The order of these steps matters. The marker is put on the sphere, swung 150 degrees
        // about the world's vertical axis through the origin, then turned to face straight
        // outward. Only then does a move along its own negative z push it towards the centre.
        t.SetLocalPosition(AirportToSphere(i));
        t.RotateAround({0, 0, 0}, Vector3::up(), 150);
        t.LookAt((t.position() - globePosition) * 2, Vector3::up());
        t.TranslateSelf({0, 0, -MarkerSink});  // a little into the globe
        markers[static_cast<size_t>(i)] = marker->handle();
        // Taken after the sink and in world space: this is the scale 1 position from which
        // FitMarkersToView works.
        markerRest[static_cast<size_t>(i)] = t.position();
        if (!setup) {
            // Home comes before owned, so the home airport keeps its own look even when the player
            // also owns it. The owner field holds the company index plus one.
            if (i == manager->companyHomeAirport[GameConstants::PlayerCompany])
                SetLook(i, HomeLook);
            else if (manager->airportStates[static_cast<size_t>(i)].owner == GameConstants::PlayerCompany + 1)
                SetLook(i, OwnedLook);
            TintIfExhausted(i);
        }
        // The marker is only deactivated, not left out, so its slot in markers stays valid.
        if (manager->airportFlag[static_cast<size_t>(i)] == 0) marker->SetActive(false);
    }
    // Needs the markers in place, since it reads the home marker's position.
    FaceHomeAirport();
    if (!setup) DrawRoutes();
}

float GlobeMap::ViewScale(float fieldOfView) {
    // Visible width at a given distance goes with the tangent of half the field of view. At 60
    // degrees the scale is 1; at 30 it is tan 15 / tan 30, about 0.46.
    const float half = engine::math::kDeg2Rad * 0.5f;
    return std::tan(fieldOfView * half) / std::tan(WidestView * half);
}

void GlobeMap::FitMarkersToView(float fieldOfView) {
    const float scale = ViewScale(fieldOfView);
    // The camera may ask for the same view again; the markers are then left as they are.
    if (scale == markerViewScale) return;
    markerViewScale = scale;
    for (size_t i = 0; i < markers.size() && i < markerRest.size(); ++i)
        if (GameObject* marker = markers[i].get()) {
            engine::Transform& t = marker->transform();
            t.SetLocalScale(markerScale * scale);
            // Starts from markerRest, not the current position, so repeated zooming does not add
            // up. Forward points outward, and the remaining sink is MarkerSink times scale: at
            // scale 0.46 the marker moves out by 0.00135 and stays 0.00115 deep.
            t.SetPosition(markerRest[i] + t.forward() * (MarkerSink * (1 - scale)));
        }
}

void GlobeMap::SharpenCoasts(float fieldOfView) {
    // Without a coastEdge texture the coasts are never sharp, whatever the zoom.
    const bool sharp = coastEdge && fieldOfView <= SharpCoastFieldOfView;
    // Both detail materials are kept alike, so changing the graphics detail needs no further call.
    // The texture is set only when its presence differs from what is wanted.
    for (const auto& material : globeMaterials)
        if (material && (material->GetTexture(engine::EdgeShading::Texture) != nullptr) != sharp)
            material->SetTexture(engine::EdgeShading::Texture, sharp ? coastEdge : nullptr);
}

// The camera rig looks at the globe from above the player's home airport.
void GlobeMap::FaceHomeAirport() {
    const auto home = MarkerPosition(manager->companyHomeAirport[GameConstants::PlayerCompany]);
    // With no home marker the rig keeps its direction; MarkerPosition has already logged the
    // error.
    if (!home) return;
    engine::Transform* rig = nullptr;
    auto* camera = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera);
    if (camera)
        rig = &camera->transform();
    else if (GameObject* pivot = cameraPivot.get())
        rig = &pivot->transform();
    if (!rig) return;
    // The globe's centre is the origin, so the negated marker position is the direction from the
    // marker to the centre.
    rig->SetRotation(engine::Quaternion::LookRotation(-*home));
    // The camera's own pitch and yaw follow, or its next drag would jump back.
    // (A camera that wakes after this reads them from the rig itself.)
    if (camera) {
        const Vector3 euler = rig->eulerAngles();
        camera->WrapAngles(euler.x, euler.y);
    }
}

Vector3 GlobeMap::AirportToSphere(int airport) const {
    // A missing manager or a bad index gives the zero vector, which is the globe's centre and not
    // a point on its surface.
    if (!manager || !IsAirport(airport)) return {};
    const float r = Radius();
    const float lon = manager->airports[static_cast<size_t>(airport)].position[0];
    const float lat = manager->airports[static_cast<size_t>(airport)].position[1];
    // Longitude and latitude go straight into cos and sin, so they are in radians. The poles lie
    // on local z: latitude 0 and longitude 0 give (-r, 0, 0), and latitude pi/2 gives (0, 0, r).
    return {-r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon), r * std::sin(lat)};
}

GameObject* GlobeMap::Marker(int airport) const {
    // The second check covers calls made before Init has filled the list. Callers must expect
    // null.
    if (!IsAirport(airport) || static_cast<size_t>(airport) >= markers.size()) return nullptr;
    return markers[static_cast<size_t>(airport)].get();
}

std::optional<Vector3> GlobeMap::MarkerPosition(int airport) const {
    GameObject* marker = Marker(airport);
    if (!marker) {
        engine::Debug::LogError(fmt::format("GlobeMap: no marker for airport {}", airport));
        return std::nullopt;
    }
    return marker->transform().position();
}

void GlobeMap::ApplyGlobeMaterial() {
    const int detail = engine::PlayerPrefs::GetInt(PrefKey::GraphicsDetail, PrefKey::GraphicsDetailDefault);
    // Any detail setting other than 0 picks the second material.
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(globeMaterials[detail != 0 ? 1 : 0]);
}

void GlobeMap::SetLook(int airport, int look) {
    GameObject* marker = Marker(airport);
    // An unknown airport or look is ignored. Material and mesh are changed together, as a look is
    // the pair at one index.
    if (!marker || look < 0 || look >= static_cast<int>(markerMaterials.size())) return;
    if (auto* renderer = marker->GetComponent<engine::MeshRenderer>()) {
        renderer->SetSharedMaterial(markerMaterials[static_cast<size_t>(look)]);
        renderer->SetMesh(markerMeshes[static_cast<size_t>(look)]);
    }
}

// An airport whose slots are all held is tinted red. One that has no slots at
// all (the empty slot 486, an airport not yet given its level) is not full.
void GlobeMap::TintIfExhausted(int airport) {
    // Marker also checks the index, so it has to come before airportStates is read.
    GameObject* marker = Marker(airport);
    if (!marker || !manager) return;
    const AirportState& state = manager->airportStates[static_cast<size_t>(airport)];
    // Holding more slots than the capacity counts as full too: 40 of 40 and 41 of 40 are both
    // tinted.
    if (state.capacity > 0 && state.capacity <= state.slotsHeld)
        if (auto* renderer = marker->GetComponent<engine::MeshRenderer>()) renderer->SetColor(Theme::Of(manager->colorRed));
}

int GlobeMap::ViewedCompany() const {
    const int c = manager ? manager->selection.viewedCompany : 0;
    // An index out of range falls back to company 0, so the result can index the per-company
    // arrays directly.
    return c >= 0 && c < GameConstants::CompanyCapacity ? c : 0;
}

void GlobeMap::RestoreMarkerLook(int airport) {
    if (!manager || !Marker(airport)) return;
    // Judged for the company being viewed, unlike Init, which uses the player's. The order is
    // home, then owned, then plain.
    const int viewed = ViewedCompany();
    if (airport == manager->companyHomeAirport[static_cast<size_t>(viewed)])
        SetLook(airport, HomeLook);
    else if (manager->airportStates[static_cast<size_t>(airport)].owner == viewed + 1)
        SetLook(airport, OwnedLook);
    else
        SetLook(airport, PlainLook);
    // Comes last, so that the red goes onto the look just chosen.
    TintIfExhausted(airport);
}

void GlobeMap::RefreshMarkerColours() {
    for (int i = 0; i < MarkerCount; ++i) RestoreMarkerLook(i);
}

void GlobeMap::HighlightMarker(int airport) {
    // Tapping the highlighted marker again, or naming an airport without a marker, leaves the
    // present highlight alone.
    if (airport == highlightedMarker || !Marker(airport)) return;
    // -1 means nothing has been highlighted yet. At most one marker is tracked, so the earlier one
    // is set to plain before the new one takes over.
    if (highlightedMarker >= 0) SetLook(highlightedMarker, PlainLook);
    SetLook(airport, SelectedLook);
    highlightedMarker = airport;
}

void GlobeMap::HideUnopenedMarkers() {
    // Goes by the airport's state, where Init goes by airportFlag. It only hides: a marker that is
    // already inactive is not brought back.
    if (!manager) return;
    for (int i = 0; i < MarkerCount; ++i)
        if (GameObject* marker = Marker(i); marker && manager->airports[static_cast<size_t>(i)].state == 0)
            marker->SetActive(false);
}

void GlobeMap::ForwardSelection(int airport) {
    // Without a home picker the selection is dropped, and a picker that does not handle the
    // message is not an error.
    if (engine::Behaviour* picker = homePicker.get())
        picker->gameObject().SendMessage("SelectFromGlobe", airport, engine::SendMessageOptions::DontRequireReceiver);
}
