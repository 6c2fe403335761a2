#include "ui/ModelOrbitControl.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using engine::Quaternion;
using engine::Vector2;

namespace {

// Touch 0 (the mouse while its button is down) in canvas units.
Vector2 TouchPosition() {
    const Vector2 p = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
    const float scale = engine::Canvas::ScaleFactor();
    return scale > 0 ? Vector2{p.x / scale, p.y / scale} : p;
}

}  // namespace

void ModelOrbitControl::Awake() {
    yaw = 180;
    pitch = initialPitch;
    spinDirection = spinSpeed;
    velocity = {spinSpeed, 0};
}

void ModelOrbitControl::SetTarget(engine::Transform* target) {
    if (!target) return;
    model = target->handle<engine::Transform>();
    pivot = target->parent() ? target->parent()->handle<engine::Transform>() : engine::Handle<engine::Transform>();
    target->SetLocalRotation(Quaternion::Euler(0, yaw, 0));
    if (engine::Transform* p = pivot.get()) p->SetLocalRotation(Quaternion::Euler(-pitch, 0, 0));
    spinDirection = spinSpeed;
    StartSettle();
}

void ModelOrbitControl::OnPress() {
    if (!pivot || !model) return;
    pressCount += 1;
    if (pressCount > 1) return;
    StopCoroutine(SettleRoutine);
    dragging = true;
    lastPosition = TouchPosition();
}

void ModelOrbitControl::Update() {
    if (!pivot || !model) return;
    if (dragging) {
        if (engine::Input::touchCount() == 0 && !engine::Input::GetMouseButton(0)) {
            Release();
            return;
        }
        currentPosition = TouchPosition();
        velocity = currentPosition - lastPosition;
        Rotate(velocity.x, velocity.y);
        const float moved = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).deltaPosition.x : 0;
        if (moved != 0) spinDirection = moved > 0 ? StillDragSpeed : -StillDragSpeed;
    } else {
        velocity.x -= settleStep.x;
        velocity.y = settleStep.y;
        Rotate(velocity.x, velocity.y);
    }
}

void ModelOrbitControl::Release() {
    pressCount -= 1;
    if (pressCount > 0) return;
    pressCount = 0;
    float v = velocity.x;
    if (v == 0) {
        v = spinDirection;
        velocity.x = v;
    }
    dragging = false;
    velocity.x = engine::math::Clamp(v * sensitivity * engine::Time::deltaTime(), -MaxCoastSpeed, MaxCoastSpeed);
    StartSettle();
}

void ModelOrbitControl::Rotate(float dx, float dy) {
    if (dragging) {
        const float k = sensitivity * engine::Time::deltaTime();
        yaw -= dx * k;
        pitch -= dy * k;
    } else {
        yaw -= dx;
        pitch -= dy;
    }
    yaw = std::fmod(yaw, 360.0f);
    pitch = engine::math::Clamp(std::fmod(pitch, 360.0f), minPitch, maxPitch);
    if (engine::Transform* m = model.get()) m->SetLocalRotation(Quaternion::Euler(0, yaw, 0));
    if (engine::Transform* p = pivot.get()) p->SetLocalRotation(Quaternion::Euler(-pitch, 0, 0));
    if (dragging) lastPosition = currentPosition;
}

// One settle at a time: a new target or a release while one still runs starts
// it afresh, so the last one's end cannot cut the new one short.
void ModelOrbitControl::StartSettle() {
    StopCoroutine(SettleRoutine);
    StartCoroutine(std::string_view(SettleRoutine));
}

engine::Coroutine ModelOrbitControl::Settle() {
    const float dx = velocity.x >= 0 ? velocity.x - spinSpeed : velocity.x + spinSpeed;
    engine::Transform* p = pivot.get();
    const float a = p ? p->localRotation().eulerAngles().x : 0;  // 0 to 360
    const float wrapped = std::fmod(a, 360.0f);
    float dy = 0;
    if (wrapped >= 0 && wrapped <= 1 - minPitch)
        dy = -initialPitch - a;
    else if (wrapped <= 360 && wrapped >= 360 - maxPitch)
        dy = (360 - initialPitch) - a;
    const Vector2 step{dx / SettleSteps, dy / SettleSteps};
    settleStep = step;
    co_await engine::WaitForSeconds{SettleStepSeconds};
    for (int count = 1;; ++count) {
        if (count >= SettleSteps) {
            settleStep = {};
            co_return;
        }
        settleStep = step;
        co_await engine::WaitForSeconds{SettleStepSeconds};
    }
}

const engine::MessageTable& ModelOrbitControl::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<ModelOrbitControl>()
                                                  .On(std::string(OrbitTargetMessage), &ModelOrbitControl::SetTarget)
                                                  .On(std::string(SettleRoutine), &ModelOrbitControl::Settle);
    return table;
}
