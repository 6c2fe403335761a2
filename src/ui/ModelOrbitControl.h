#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

// Turns a shown model by dragging: the yaw about the vertical axis on the
// model, a clamped pitch on its parent (the pivot). After a release the model
// coasts at the speed of the fling, and over 50 steps it settles back to the
// idle spin in the fling's direction and to the initial pitch; then it keeps
// spinning until the next drag. The coasting step is applied once a frame at
// the game's fixed 30 frames a second. Pointer moves are counted in canvas
// units, so a drag turns the model alike at every window size.
//
// It takes presses on its object (and those that reach it from the objects
// below it), and keeps drags for itself so that a list behind it stays put.
class ModelOrbitControl : public engine::Behaviour, public engine::PointerHandler {
public:
    // The message that hands the control its model's transform.
    static constexpr std::string_view OrbitTargetMessage = "SetTarget";
    // The settling routine, started and stopped by this name.
    static constexpr std::string_view SettleRoutine = "Settle";
    static constexpr int SettleSteps = 50;
    static constexpr float SettleStepSeconds = 0.02f;
    static constexpr float MaxCoastSpeed = 15;       // degrees a frame after a fling
    static constexpr float StillDragSpeed = 0.01f;   // the coasting speed of a release without a move

    engine::Handle<engine::Transform> pivot;  // the model's parent: carries the pitch
    engine::Handle<engine::Transform> model;  // carries the yaw
    bool dragging = false;
    float sensitivity = 4.0f;  // degrees per canvas unit moved, per second of the frame
    float spinSpeed = 1.5f;    // idle spin, degrees a frame
    float initialPitch = 10;
    float minPitch = -10;
    float maxPitch = 25;
    int pressCount = 0;
    engine::Vector2 lastPosition;
    engine::Vector2 currentPosition;
    engine::Vector2 velocity;    // a drag's last move; coasting: yaw speed (x) and pitch step (y) a frame
    engine::Vector2 settleStep;  // written by the settling routine each step
    float yaw = 0;
    float pitch = 0;
    float spinDirection = 0;

    void Awake() override;
    void Update() override;
    // Makes the model the target and its parent the pivot, turns both to the
    // current yaw and pitch, and settles from there.
    void SetTarget(engine::Transform* target);
    void OnPress();
    void Release();
    void Rotate(float dx, float dy);
    engine::Coroutine Settle();

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(engine::PointerEventData&) override { OnPress(); }

    const engine::MessageTable& Messages() const override;

private:
    void StartSettle();
};
