#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "scenes3d/SceneAircraftHost.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// A new route's first aircraft, in the player's livery, rolls along the
// runway of the airport scene's take-off view, lifts off and climbs away
// while the camera follows it; once it is out of sight it clears the airport
// view's flags, as the actions that close the airport view do, tells the
// tutorial, and the map's view puts the globe back behind what the route's
// opening left on screen. It runs when the take-off view is switched on, and
// closes once.
//
// Like the scene's taxiing aircraft the machine runs once a frame: its speed
// factor applies once a frame, its moves by the frame's time.
class TakeoffCutscene : public SceneAircraftHost {
public:
    static constexpr int ReferenceType = 28;
    static constexpr float BaseHeight = 8.5f;
    static constexpr float StartX = -550, RunwayZ = 246;
    static constexpr float NoseUpX = -650, LiftOffX = -800, AwayX = -2500;
    // The motion states; any other leaves the aircraft where it is.
    static constexpr int TakeoffRun = 15, ClimbOut = 16, Closing = 17;

    float speed = 60;
    float topSpeed = 110;
    int state = 0;
    engine::Quaternion targetRotation;
    // The scene's camera, which follows the aircraft.
    engine::Handle<engine::GameObject> cameraObject;

    // The model, the start pose, the take-off sound. Without an aircraft to
    // show the view closes at once.
    void Start() override;
    void Update() override { Step(); }
    void OnDestroy() override;
    // The model of the aircraft of the route just opened; false, logged,
    // when the fleet has no such aircraft or its type no model.
    bool LoadModel();
    void SetStartPose();
    // One frame of the machine, and the camera after it.
    void Step();
    // Clears the airport view's flags, tells the tutorial, ends the map's
    // take-off: once, whatever calls it again.
    void Close();
    bool closed() const { return closed_; }
    void Hide();

private:
    void FollowWithCamera();
    bool closed_ = false;
};
