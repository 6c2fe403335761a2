#pragma once

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "map/MapPointer.h"

// The camera control of the 3D airport view, a flat scene seen from above:
// one finger drags the scene (the rig moves over the ground, and glides on
// after a release), a pinch zooms (the field of view, with the zoom mount
// pushed along its local z to match), the pinching fingers' twist turns the
// view about the vertical, and their midpoint drags like one finger. The rig
// stays within PanBound of the origin in x and z. Touches are ignored while a
// dialog is open over the view (GameManager::screens.airportDialogOpen); a glide
// already under way still runs out.
//
// On the desktop the left mouse button is the finger and the wheel and a
// trackpad pinch are the pinch (engine::Input::pinch); drags and pinches
// are in canvas units. The component sits on the object that the twist turns,
// which is the rig itself or its parent, so that drags follow the view.
class AirportViewCamera : public engine::Behaviour {
public:
    static constexpr float PanBound = 1200;
    // The zoom mount's distance along its z: ZoomMountBase - ZoomMountPerDegree x field of view.
    static constexpr float ZoomMountBase = 580;
    static constexpr float ZoomMountPerDegree = 10;

    // ---- set in the scene ----
    engine::Handle<engine::GameObject> rig;
    engine::Handle<engine::Camera> viewCamera;
    engine::Handle<engine::GameObject> zoomMount;

    // ---- state ----
    float panStep = 0;                // world units per canvas unit this frame
    engine::Vector2 touchPosition;    // window pixels
    engine::Vector2 lastPanPosition;  // window pixels: the previous drag sample or pinch centre
    engine::Vector2 panVelocity;      // canvas units: the last drag step, decaying
    float panBound = PanBound;
    float minFov = 10;
    float maxFov = 90;
    float pinchDelta = 0;  // the spread of this frame's pinch, canvas units, times pinchSensitivity
    float pinchSensitivity = 1.0f;
    bool panning = false;

    void Start() override { pinchSensitivity = 1.0f; }
    void Update() override;

    // Moves the rig by a drag step (canvas units), so that the scene follows the finger.
    void Move(engine::Vector2 step);

    // Puts the control on the 3D airport stage's camera rig, wired to its
    // zoom mount and camera (found by their names); nullptr when the stage
    // has no rig of that name.
    static AirportViewCamera* AttachTo(engine::GameObject& stage);

private:
    void TouchBegan();
    void TouchMoved();
    void TouchEnded();
    void Pinch();
    float FieldOfView() const;

    MapPointer::PinchGesture pinchGesture_;
};
