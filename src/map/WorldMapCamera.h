#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "map/MapPointer.h"

class GameManager;
class GlobeMap;

// Turns the player's pointer into motion of the world globe. It sits on the
// camera pivot of the globe's rig, whose Euler angles (-pitch, yaw, 0) decide
// from where the main camera looks at the globe, and registers itself in
// GlobalRegistry::mapCamera. Each frame it turns the globe by one-finger drags
// (with inertia), zooms by pinches (the field of view), selects the airport of
// a tapped marker, resets the globe's info panel on a tap on empty globe, and
// gives the airports on screen the globe's pooled name labels once zoomed in
// far enough. Screens drive it through ZoomTo and TurnToAirport.
//
// On the desktop the left mouse button is the finger, the wheel and a
// trackpad pinch are the pinch (engine::Input::pinch), the arrow keys drag
// and + and - pinch. Distances on the screen (tap radii, drag steps, pinch
// spreads) are in canvas units, so a high-DPI window feels like any other.
//
// Messages by name: RefreshLabels, SetMode (int: 0 or 1), ZoomTo (float: the
// target field of view, at the zoom-out button's speed), TurnToAirport (int:
// an airport, over TurnSeconds).
class WorldMapCamera : public engine::Behaviour {
public:
    static constexpr int LabelLimit = 80;
    // The turn's limits, in degrees.
    static constexpr float PitchLimit = 65;
    static constexpr float YawStepLimit = 25;
    // The field of view's range, and the widest view that still shows labels.
    static constexpr float MinFieldOfView = 3;
    static constexpr float MaxFieldOfView = 60;
    static constexpr int LabelFieldOfView = 30;
    // Markers farther than this from the camera are on the far side of the globe.
    static constexpr float LabelDepthLimit = 2.5f;
    // How far a release may land from the press and still be a tap (canvas units).
    static constexpr float MarkerTapRadius = 30;
    static constexpr float BackgroundTapRadius = 20;
    // Route lines are redrawn thin when a pinch ends zoomed in past the first,
    // and thick again when one ends zoomed out past the second.
    static constexpr float ThinLinesFieldOfView = 20;
    static constexpr float ThickLinesFieldOfView = 40;
    // The zoom-out button's speed, the default of ZoomTo by message.
    static constexpr float ZoomOutSpeed = 3;
    static constexpr float TurnSeconds = 2;
    // Per frame while a key is held: an arrow's drag and a + or -'s pinch spread (canvas units).
    static constexpr float KeyDragStep = 24;
    static constexpr float KeyPinchStep = 20;
    // Canvas units kept clear around each marker drawn, and between labels.
    static constexpr float MarkerClearance = 7;
    static constexpr float LabelSpacing = 3;

    // ---- set in the scene ----
    // Element 0 is the reference: its alpha (exactly 0 or 1) tells whether the labels show.
    std::vector<engine::Handle<engine::CanvasGroup>> labelGroups;
    engine::Handle<GlobeMap> globe;

    // ---- state ----
    std::vector<int> visibleAirports;  // airports on the screen, ascending, at most LabelLimit
    // The airports that have a label now, in the order they were placed: by
    // priority, each where it meets no other label, marker or interface.
    std::vector<int> labelledAirports;
    engine::Handle<engine::Camera> mapCamera;
    engine::Vector3 labelScalePerFov{0.00005f, 0.00005f, 0.00008f};
    // Window pixels: the previous drag sample (or pinch centre), the current touch.
    engine::Vector2 lastPanPosition;
    engine::Vector2 touchPosition;
    // Where a touch on a marker, or on the globe or empty space, began; none between touches.
    std::optional<engine::Vector2> markerTapStart;
    std::optional<engine::Vector2> backgroundTapStart;
    // The last drag step, canvas units; it decays for the inertia.
    engine::Vector2 panVelocity;
    engine::Ray tapRay;
    // The objects the touch's ray hit, nearest first, except that the marker
    // chosen under the finger comes first.
    std::vector<engine::Handle<engine::GameObject>> tapHits;
    int labelFontSmall = 18;  // the name's type size, and for languages 0, 2 and 3
    int labelFontLarge = 20;
    float panStep = 0;  // degrees per canvas unit this frame
    float pinchSensitivity = 1.0f;
    float pinchDelta = 0;  // the spread of this frame's pinch, canvas units, times pinchSensitivity
    bool panning = false;
    bool pinching = false;
    float pinchStartFov = 60;
    float lastFov = 60;
    int visibleAirportCount = 0;  // on-screen airports of the last collection, at most LabelLimit + 1
    float panSpeed = 2.5f;
    float pitch = 0;  // degrees, -65 .. 65
    float yaw = 0;    // degrees, -360 .. 360
    bool thinLines = false;
    float zoomTarget = 0;
    int zoomDirection = -1;
    bool inputSuspended = false;

    void Start() override;
    void Update() override;
    const engine::MessageTable& Messages() const override;

    bool GetMode() const { return inputSuspended; }
    void SetMode(bool suspended) { inputSuspended = suspended; }
    // Heads the field of view for `target`, faster by 1 a frame up to
    // `maxSpeed` and slower again over the last third; a new zoom replaces a
    // running one. Nothing when the two have the same integer part.
    void ZoomTo(float target, float maxSpeed);
    // Turns the globe over `seconds` until the airport's marker faces the
    // camera; touches are ignored meanwhile. A new turn replaces a running one.
    void TurnToAirport(int airport, float seconds);
    void PlaceLabels(bool force);
    // A forced PlaceLabels on the camera in GlobalRegistry::mapCamera.
    static void RefreshLabels();
    // Takes the pitch and yaw from the pivot's Euler angles (x, y).
    void WrapAngles(float x, float y);
    // Turns the globe by a drag step (canvas units).
    void Turn(engine::Vector2 step);
    bool LabelsShown() const;
    float FieldOfView() const;

private:
    void ForcePlaceLabels() { PlaceLabels(true); }
    void SetModeMessage(int suspended) { SetMode(suspended != 0); }
    void ZoomOutTo(float target) { ZoomTo(target, ZoomOutSpeed); }
    void TurnToAirportMessage(int airport) { TurnToAirport(airport, TurnSeconds); }
    void FitViewBelowStatusBar() const;
    void TouchBegan(const GameManager* gm);
    void TouchMoved(const GameManager* gm);
    void TouchEnded(GameManager* gm);
    void KeyDrag(const GameManager* gm);
    void Pinch(const GameManager* gm);
    void CollectVisibleAirports(const GameManager* gm);
    void FieldOfViewChange();
    void SwitchLabels();
    void StartDrag();
    void ChooseMarkerUnderTouch(const std::vector<engine::GameObject*>& hits);
    bool TutorialAllows(const GameManager& gm, int airport) const;
    void SelectMarker(GameManager* gm, engine::GameObject& marker, int airport);
    void SetFieldOfView(float fov);
    void AnimateCursors() const;
    void PlaceLabel(const GameManager* gm, engine::GameObject& label, int airport) const;
    // Moves a placed label to the first free place beside its marker; false when there is none.
    bool FitLabel(engine::GameObject& label, engine::Vector2 marker, const std::vector<engine::Rect>& taken,
                  engine::Rect& placed) const;
    engine::Coroutine ZoomRoutine(float speed, float third, float maxSpeed);
    engine::Coroutine TurnRoutine(engine::Vector3 euler, float seconds);
    engine::Coroutine MarkerPop(engine::Handle<engine::GameObject> marker);

    // The view the labels were last laid out for, and the interface they kept clear of.
    struct PlacedView {
        engine::Quaternion rotation;
        float fieldOfView = 0;
        std::vector<int> airports;
        std::vector<engine::Rect> covered;
        bool operator==(const PlacedView& o) const {
            return rotation.x == o.rotation.x && rotation.y == o.rotation.y && rotation.z == o.rotation.z &&
                   rotation.w == o.rotation.w && fieldOfView == o.fieldOfView && airports == o.airports &&
                   covered == o.covered;
        }
    };
    std::optional<PlacedView> placedView_;
    engine::CoroutineId zoom_{};
    engine::CoroutineId turn_{};
    MapPointer::PinchGesture pinchGesture_;
};
