#include "map/AirportViewCamera.h"

#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "state/GameManager.h"
#include "state/SceneNames.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

float AirportViewCamera::FieldOfView() const {
    const engine::Camera* camera = viewCamera.get();
    return camera ? camera->fieldOfView() : maxFov;
}

void AirportViewCamera::Update() {
    const GameManager* gm = GameManager::instance();
    if (!gm || !gm->screens.airportDialogOpen) {
        panStep = engine::Time::deltaTime() * 4 * FieldOfView() / 40;
        TouchBegan();
        TouchMoved();
        TouchEnded();
        Pinch();
    }
    // The glide runs out whatever is open over the view.
    if (static_cast<int>(panVelocity.x) == 0 && static_cast<int>(panVelocity.y) == 0) return;
    panVelocity = panVelocity * 0.9f;
    Move(panVelocity);
}

void AirportViewCamera::TouchBegan() {
    const auto touch = MapPointer::OneTouch(TouchPhase::Began);
    if (!touch) return;
    touchPosition = touch->position;
    if (engine::EventSystem::IsPointerOverGameObject()) return;
    panVelocity = {};
    lastPanPosition = touchPosition;
    panning = true;
}

void AirportViewCamera::TouchMoved() {
    const auto touch = MapPointer::OneTouch(TouchPhase::Moved);
    if (!touch) return;
    touchPosition = touch->position;
    if (panning && MapPointer::Drag(touchPosition, lastPanPosition, panVelocity)) Move(panVelocity);
}

void AirportViewCamera::TouchEnded() {
    const auto touch = MapPointer::OneTouch(TouchPhase::Ended);
    if (!touch) return;
    panning = false;
    touchPosition = touch->position;
}

void AirportViewCamera::Pinch() {
    const engine::Pinch p = MapPointer::PinchOffInterface();
    const MapPointer::PinchGesture::Frame frame = pinchGesture_.Next(p);
    if (frame.ended) lastPanPosition = Input::mousePosition();  // the finger that stays
    if (!p.active) return;
    if (frame.began) {
        panVelocity = {};
        lastPanPosition = p.centre;
    }

    // The view turns with the fingers, degree for degree.
    if (p.twist != 0) transform().RotateSelf(Vector3::up(), p.twist * pinchSensitivity);

    pinchDelta = MapPointer::Units(p.spread) * pinchSensitivity;
    if (pinchDelta != 0) {
        if (engine::Camera* camera = viewCamera.get()) {
            camera->SetFieldOfView(engine::math::Clamp(camera->fieldOfView() - 0.125f * pinchDelta, minFov, maxFov));
            if (engine::GameObject* mount = zoomMount.get())
                mount->transform().SetLocalPosition({0, 0, ZoomMountBase - ZoomMountPerDegree * camera->fieldOfView()});
        }
    }
    if (MapPointer::Drag(p.centre, lastPanPosition, panVelocity)) Move(panVelocity);
}

void AirportViewCamera::Move(Vector2 step) {
    engine::GameObject* object = rig.get();
    if (!object) return;
    engine::Transform& t = object->transform();
    t.TranslateSelf({-panStep * step.x, 0, -panStep * step.y});
    // Back inside the square, on the ground.
    Vector3 p = t.position();
    if (p.x < -panBound)
        t.SetPosition({-panBound, 0, p.z});
    else if (p.x > panBound)
        t.SetPosition({panBound, 0, p.z});
    p = t.position();
    if (p.z < -panBound)
        t.SetPosition({p.x, 0, -panBound});
    else if (p.z > panBound)
        t.SetPosition({p.x, 0, panBound});
}

AirportViewCamera* AirportViewCamera::AttachTo(engine::GameObject& stage) {
    using Names = SceneNames::AirportStage;
    engine::Transform* rig = stage.transform().FindDeep(Names::Rig);
    engine::Transform* mount = stage.transform().FindDeep(Names::ZoomMount);
    engine::Transform* eye = stage.transform().FindDeep(Names::Camera);
    if (!rig) return nullptr;
    auto* control = rig->gameObject().AddComponent<AirportViewCamera>();
    control->rig = rig->gameObject().handle();
    if (mount) control->zoomMount = mount->gameObject().handle();
    if (auto* camera = eye ? eye->gameObject().GetComponent<engine::Camera>() : nullptr)
        control->viewCamera = camera->handle<engine::Camera>();
    return control;
}
