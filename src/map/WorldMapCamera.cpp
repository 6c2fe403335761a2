#include "map/WorldMapCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/TweenKit.h"
#include "map/GlobeMap.h"
#include "map/MapPointer.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "ui/CompanyStatusBar.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/TutorialTarget.h"

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

// The HUD's panel kind that only closes its open menu groups.
constexpr int CloseMenusPanelKind = -2;

void Send(const GlobalRegistry::Slot& slot, std::string_view method, const engine::MessageArg& arg = {}) {
    if (engine::Behaviour* b = slot.get())
        b->gameObject().SendMessage(method, arg, engine::SendMessageOptions::DontRequireReceiver);
}

// The keys belong to a text field while one has the focus.
bool Typing() {
    GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    const auto* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    return field && field->isFocused();
}

bool TutorialRuns(const GameManager* gm) { return gm && gm->tutorialActive; }

// Both components of a velocity below one unit: the inertia has run out.
bool AtRest(Vector2 v) { return static_cast<int>(v.x) == 0 && static_cast<int>(v.y) == 0; }

}  // namespace

const engine::MessageTable& WorldMapCamera::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<WorldMapCamera>()
                                                  .On("RefreshLabels", &WorldMapCamera::ForcePlaceLabels)
                                                  .On("SetMode", &WorldMapCamera::SetModeMessage)
                                                  .On("ZoomTo", &WorldMapCamera::ZoomOutTo)
                                                  .On("TurnToAirport", &WorldMapCamera::TurnToAirportMessage);
    return table;
}

void WorldMapCamera::Start() {
    GlobalRegistry::mapCamera = handle<engine::Behaviour>();
    inputSuspended = false;
    visibleAirports.clear();
    visibleAirports.reserve(LabelLimit);
    if (engine::Camera* camera = engine::Camera::main()) mapCamera = camera->handle<engine::Camera>();
    labelScalePerFov = {0.00005f, 0.00005f, 0.00008f};
    panSpeed = 2.5f;
    pinchSensitivity = 1.0f;
    // (Small screens get the label type 4 larger; a desktop window is a large
    // screen and keeps the base sizes, which also crowd a dense region less.)
    // The rig may have been turned before this camera woke (the globe faces the home airport).
    const Vector3 euler = transform().eulerAngles();
    WrapAngles(euler.x, euler.y);
}

float WorldMapCamera::FieldOfView() const {
    const engine::Camera* camera = mapCamera.get();
    return camera ? camera->fieldOfView() : MaxFieldOfView;
}

void WorldMapCamera::SetFieldOfView(float fov) {
    if (engine::Camera* camera = mapCamera.get()) camera->SetFieldOfView(fov);
}

bool WorldMapCamera::LabelsShown() const {
    const engine::CanvasGroup* reference = labelGroups.empty() ? nullptr : labelGroups.front().get();
    return reference && reference->alpha() == 1;
}

// The status bar covers the top of the window: the globe is projected into
// the part below it, so that the whole Earth shows at the widest view. The
// picking and the labels go through the same camera and follow.
void WorldMapCamera::FitViewBelowStatusBar() const {
    engine::Camera* camera = mapCamera.get();
    if (!camera) return;
    const CompanyStatusBar* bar = CompanyStatusBar::instance();
    const float height = static_cast<float>(camera->pixelHeight());
    const float covered = bar && bar->gameObject().activeInHierarchy() && height > 0
                              ? (CompanyStatusBar::BarHeight + Theme::Gap) * engine::Canvas::ScaleFactor() / height
                              : 0.0f;
    camera->projectionArea = {0, 0, 1, std::clamp(1 - covered, 0.5f, 1.0f)};
}

void WorldMapCamera::Update() {
    FitViewBelowStatusBar();
    GameManager* gm = GameManager::instance();
    if (!TutorialHooks::Usable(gm, TutorialLock::MapCamera)) return;
    AnimateCursors();
    panStep = panSpeed * engine::Time::deltaTime() * FieldOfView() / 60;

    TouchBegan(gm);
    TouchMoved(gm);
    KeyDrag(gm);
    TouchEnded(gm);
    Pinch(gm);
    CollectVisibleAirports(gm);
    FieldOfViewChange();

    if (AtRest(panVelocity) && !inputSuspended) {
        // At rest the view stays, but a panel may slide over it.
        if (gm && !gm->screens.hudLocked) PlaceLabels(false);
        return;
    }
    // The inertia also runs in a frame that a drag has just turned.
    if (panVelocity != Vector2{}) {
        panVelocity = panVelocity / 1.1f;
        Turn(panVelocity);
    }
    SwitchLabels();
    if (gm && !gm->screens.hudLocked) PlaceLabels(false);
}

// The selection cursors pulse with the zoom and spin.
void WorldMapCamera::AnimateCursors() const {
    const GlobeMap* map = globe.get();
    if (!map) return;
    const float scale = (FieldOfView() - 3) / 57 + 1;
    for (const auto& handle : map->cursors)
        if (GameObject* cursor = handle.get()) {
            cursor->transform().SetLocalScale({scale, scale, scale});
            cursor->transform().RotateSelf({0, 0, 1}, 50 * engine::Time::deltaTime());
        }
}

void WorldMapCamera::Turn(Vector2 step) {
    pitch = engine::math::Clamp(std::fmod(pitch + step.y * panStep, 360.0f), -PitchLimit, PitchLimit);
    // The step is capped both ways: one fast flick never spins the globe round.
    yaw = std::fmod(yaw + engine::math::Clamp(step.x * panStep, -YawStepLimit, YawStepLimit), 360.0f);
    transform().SetEulerAngles({-pitch, yaw, 0});
}

void WorldMapCamera::WrapAngles(float x, float y) {
    pitch = std::fmod(-x, 360.0f);
    yaw = std::fmod(y, 360.0f);
    if (pitch < -PitchLimit && pitch + 360 < PitchLimit)
        pitch += 360;
    else if (pitch > PitchLimit && pitch - 360 > -PitchLimit)
        pitch -= 360;
}

void WorldMapCamera::StartDrag() {
    backgroundTapStart = touchPosition;
    lastPanPosition = touchPosition;
    panning = true;
}

void WorldMapCamera::TouchBegan(const GameManager* gm) {
    if (inputSuspended) return;
    const auto touch = MapPointer::OneTouch(TouchPhase::Began);
    engine::Camera* camera = mapCamera.get();
    if (!touch || !camera) return;
    tapRay = camera->ScreenPointToRay(touch->position);
    touchPosition = touch->position;
    if (engine::EventSystem::IsPointerOverGameObject()) return;

    // A touch on the map puts the HUD's open menus and the status bar's menu away.
    Send(GlobalRegistry::gameHud, "OpenPanel", CloseMenusPanelKind);
    Send(GlobalRegistry::statusBar, "CloseMenu");
    panVelocity = {};

    std::vector<GameObject*> hits;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(tapRay, std::numeric_limits<float>::infinity(),
                                                                     engine::Physics::kDefaultLayerMask))
        if (hit.transform) hits.push_back(&hit.transform->gameObject());
    tapHits.clear();
    for (GameObject* o : hits) tapHits.push_back(o->handle());

    if (hits.empty()) {
        if (!TutorialRuns(gm)) StartDrag();
        return;
    }
    const GameObject& first = *hits.front();
    if (first.CompareTag(GlobeMap::GlobeTag)) {
        if (!TutorialRuns(gm)) StartDrag();
        return;
    }
    if (!first.CompareTag(GlobeMap::MarkerTag)) return;
    if (!gm || gm->selection.viewedCompany == GameConstants::PlayerCompany) {
        if (gm && gm->screens.mapInputLock) return;
        ChooseMarkerUnderTouch(hits);
        if (LabelsShown()) markerTapStart = touchPosition;
        // A drag may start on a marker; it is then no tap on the globe.
        lastPanPosition = touchPosition;
        panning = true;
    } else if (!TutorialRuns(gm)) {
        StartDrag();
    }
}

// Of the markers the ray meets before it enters the globe, the one drawn
// nearest to the finger, which need not be the nearest in depth: markers
// crowd where the globe curves away.
void WorldMapCamera::ChooseMarkerUnderTouch(const std::vector<GameObject*>& hits) {
    const engine::Camera* camera = mapCamera.get();
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < hits.size() && !hits[i]->CompareTag(GlobeMap::GlobeTag); ++i) {
        if (!hits[i]->CompareTag(GlobeMap::MarkerTag)) continue;
        const Vector3 s = camera->WorldToScreenPoint(hits[i]->transform().position());
        const float d = (Vector2(s.x, s.y) - touchPosition).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    std::rotate(tapHits.begin(), tapHits.begin() + static_cast<std::ptrdiff_t>(best),
                tapHits.begin() + static_cast<std::ptrdiff_t>(best) + 1);
}

void WorldMapCamera::TouchMoved(const GameManager* gm) {
    if (inputSuspended || TutorialRuns(gm)) return;
    const auto touch = MapPointer::OneTouch(TouchPhase::Moved);
    if (!touch) return;
    touchPosition = touch->position;
    if (panning && MapPointer::Drag(touchPosition, lastPanPosition, panVelocity)) Turn(panVelocity);
}

// The arrow keys drag the globe as a finger would, and leave it gliding.
void WorldMapCamera::KeyDrag(const GameManager* gm) {
    if (inputSuspended || TutorialRuns(gm) || Typing()) return;
    const auto held = [](KeyCode k) { return Input::GetKey(k) ? 1.0f : 0.0f; };
    const Vector2 step{(held(KeyCode::Left) - held(KeyCode::Right)) * KeyDragStep,
                       (held(KeyCode::Down) - held(KeyCode::Up)) * KeyDragStep};
    if (step == Vector2{}) return;
    panVelocity = step;
    Turn(step);
}

void WorldMapCamera::TouchEnded(GameManager* gm) {
    if (inputSuspended) return;
    const auto touch = MapPointer::OneTouch(TouchPhase::Ended);
    if (!touch) return;
    panning = false;
    touchPosition = touch->position;
    if (engine::EventSystem::IsPointerOverGameObject()) return;

    const bool playerViewed = !gm || gm->selection.viewedCompany == GameConstants::PlayerCompany;
    if (markerTapStart && MapPointer::Units((touchPosition - *markerTapStart).magnitude()) <= MarkerTapRadius &&
        playerViewed && !tapHits.empty()) {
        GameObject* marker = tapHits.front().get();
        if (marker && marker->CompareTag(GlobeMap::MarkerTag) && LabelsShown()) {
            const int airport = GlobeMap::AirportFromName(marker->name());
            if (airport < 0) {
                engine::Debug::LogError("map camera: a marker is named " + marker->name());
                return;
            }
            if (gm && !TutorialAllows(*gm, airport)) return;
            SelectMarker(gm, *marker, airport);
        }
    } else if (backgroundTapStart &&
               MapPointer::Units((touchPosition - *backgroundTapStart).magnitude()) <= BackgroundTapRadius) {
        if (!TutorialRuns(gm) && !pinching && gm && gm->screens.globeMode)
            Send(GlobalRegistry::globeMap, "ShowPanel", 0);
    }
    pinching = false;
    markerTapStart.reset();
    backgroundTapStart.reset();
}

// While the tutorial runs, a tap selects only the airport it asks for.
bool WorldMapCamera::TutorialAllows(const GameManager& gm, int airport) const {
    if (!gm.tutorialActive) return true;
    if (TutorialSteps::TapsHome(gm)) return airport == gm.companyHomeAirport[GameConstants::PlayerCompany];
    const std::optional<int> target = TutorialTarget::Current();
    return target && *target == airport;
}

void WorldMapCamera::SelectMarker(GameManager* gm, GameObject& marker, int airport) {
    if (gm) gm->PlaySound(SoundId::MapTap);
    GlobeMap* map = globe.get();
    if (map) marker.transform().SetLocalScale(map->MarkerScale());
    StartCoroutine(MarkerPop(marker.handle()));
    if (SceneNames::Active() == SceneNames::NewGame) {
        if (map) map->ForwardSelection(airport);
    } else {
        Send(GlobalRegistry::globeMap, "SelectAirport", airport);
    }
}

engine::Coroutine WorldMapCamera::MarkerPop(engine::Handle<GameObject> marker) {
    const GlobeMap* map = globe.get();
    const Vector3 base = map ? map->MarkerScale() : Vector3::one();
    const float view = map ? map->markerViewScale : 1.0f;
    for (const float grow : {0.1f, 0.2f, 0.1f, 0.0f}) {
        GameObject* m = marker.get();
        if (!m) co_return;
        m->transform().SetLocalScale(base + Vector3{grow, grow, grow} * view);
        if (grow != 0) co_await engine::NextFrame{};
    }
}

// Two fingers as the desktop makes them: the wheel and a trackpad pinch, and
// + and - as a pinch about the middle of the window.
void WorldMapCamera::Pinch(const GameManager* gm) {
    if (inputSuspended || TutorialRuns(gm)) return;
    engine::Pinch p = MapPointer::PinchOffInterface();
    if (!Typing()) {
        const float keys = (Input::GetKey(KeyCode::Plus) ? 1.0f : 0.0f) - (Input::GetKey(KeyCode::Minus) ? 1.0f : 0.0f);
        if (keys != 0) {
            if (!p.active) p.centre = pinchGesture_.active() ? lastPanPosition : Input::mousePosition();
            p.active = true;
            p.spread += keys * KeyPinchStep * engine::Canvas::ScaleFactor();
        }
    }

    const MapPointer::PinchGesture::Frame frame = pinchGesture_.Next(p);
    if (frame.began) {
        panVelocity = {};
        lastPanPosition = p.centre;
        pinchStartFov = FieldOfView();
        pinching = true;
    }
    if (p.active) {
        pinchDelta = MapPointer::Units(p.spread) * pinchSensitivity;
        if (pinchDelta != 0) {
            const float fov = FieldOfView();
            SetFieldOfView(engine::math::Clamp(fov - 0.15f * pinchDelta * std::sin(fov * engine::math::kDeg2Rad),
                                               MinFieldOfView, MaxFieldOfView));
        }
        if (MapPointer::Drag(p.centre, lastPanPosition, panVelocity)) Turn(panVelocity);
    } else if (frame.ended) {
        // The fingers are off: redraw the route lines if the zoom crossed into the other band.
        const float fov = FieldOfView();
        if (pinchStartFov > fov && pinchStartFov > ThinLinesFieldOfView && fov <= ThinLinesFieldOfView && !thinLines) {
            if (GlobeMap* map = globe.get()) map->ApplyLineWidths();
            thinLines = true;
        } else if (pinchStartFov < ThickLinesFieldOfView && fov >= ThickLinesFieldOfView && thinLines) {
            if (GlobeMap* map = globe.get()) map->ApplyLineWidths();
            thinLines = false;
        }
        lastPanPosition = Input::mousePosition();
        pinching = false;
    }
}

void WorldMapCamera::FieldOfViewChange() {
    const float fov = FieldOfView();
    if (fov != lastFov) {
        if (GlobeMap* map = globe.get()) {
            map->FitMarkersToView(fov);
            map->SharpenCoasts(fov);
        }
        SwitchLabels();
        PlaceLabels(true);
    }
    lastFov = fov;
}

// All labels show, or none: a crowded view (or a wide one) would bury the globe in names.
void WorldMapCamera::SwitchLabels() {
    const engine::CanvasGroup* reference = labelGroups.empty() ? nullptr : labelGroups.front().get();
    if (!reference) return;
    float alpha = reference->alpha();
    if (visibleAirportCount <= LabelLimit && alpha == 0)
        alpha = 1;
    else if (visibleAirportCount > LabelLimit && alpha == 1)
        alpha = 0;
    else
        return;
    for (const auto& group : labelGroups)
        if (engine::CanvasGroup* g = group.get()) g->SetAlpha(alpha);
}

// ---- zoom and turn ----

void WorldMapCamera::ZoomTo(float target, float maxSpeed) {
    const float fov = FieldOfView();
    if (static_cast<int>(fov) == static_cast<int>(target)) return;
    zoomDirection = static_cast<int>(fov) < static_cast<int>(target) ? 1 : -1;
    zoomTarget = target;
    // Two zooms at once would pull the one field of view two ways.
    if (zoom_) StopCoroutine(zoom_);
    zoom_ = StartCoroutine(ZoomRoutine(0, (fov - target) / 3, maxSpeed));
}

engine::Coroutine WorldMapCamera::ZoomRoutine(float speed, float third, float maxSpeed) {
    for (;;) {
        const float fov = FieldOfView();
        const float next = fov + static_cast<float>(zoomDirection) * speed;
        if (zoomDirection < 0 ? next <= zoomTarget : next >= zoomTarget) {
            SetFieldOfView(zoomTarget);
            co_await engine::NextFrame{};
            if (auto* map = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap)) map->ApplyLineWidths();
            zoom_ = {};
            co_return;
        }
        SetFieldOfView(next);
        const bool lastThird = zoomDirection > 0 ? next > zoomTarget + third : next < zoomTarget + third;
        if (lastThird)
            speed -= 1;
        else if (speed < maxSpeed)
            speed += 1;
        speed = engine::math::Clamp(speed, 1, maxSpeed);
        co_await engine::NextFrame{};
    }
}

void WorldMapCamera::TurnToAirport(int airport, float seconds) {
    const auto* map = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
    const std::optional<Vector3> marker = map ? map->MarkerPosition(airport) : std::nullopt;
    if (!marker) return;
    inputSuspended = true;
    const Vector3 euler = engine::Quaternion::LookRotation(-*marker).eulerAngles();
    // A second turn takes over: the first must not hand the input back halfway through it.
    if (turn_) StopCoroutine(turn_);
    turn_ = StartCoroutine(TurnRoutine(euler, seconds));
    if (!turn_) inputSuspended = false;  // an inactive rig turns nothing
}

engine::Coroutine WorldMapCamera::TurnRoutine(Vector3 euler, float seconds) {
    engine::TweenKit::VectorTweenFromState(&gameObject(), euler, seconds);
    co_await engine::WaitForSeconds{seconds};
    inputSuspended = false;
    const Vector3 reached = transform().eulerAngles();
    WrapAngles(reached.x, reached.y);
    turn_ = {};
}
