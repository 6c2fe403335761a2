#include "scenes3d/TakeoffCutscene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "scenes3d/AircraftMotion.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "ui/Livery.h"
#include "ui/TutorialHooks.h"

using engine::Debug;
using engine::Vector3;
using namespace AircraftMotion;

namespace {

constexpr float kRadToDeg = 57.29578f;
// The camera stands north of the runway, a little above the ground, and rolls
// west with the aircraft until it lifts off; then it stays and turns after it.
constexpr float kCameraLead = 240, kCameraFirstX = -420, kCameraLastX = -1350;
constexpr float kCameraSide = 150, kCameraHeight = 22;
// The field of view keeps the aircraft about this wide in the picture (half
// of it, in scene units) while it climbs away, within these bounds.
constexpr float kFramedHalfWidth = 50, kNarrowestView = 9, kWidestView = 40;

}  // namespace

void TakeoffCutscene::Start() {
    if (!LoadModel()) {
        Close();  // nothing to watch: straight back to the map
        return;
    }
    SetStartPose();
    if (manager) manager->PlaySound(SoundId::TakeOff);
}

bool TakeoffCutscene::LoadModel() {
    RemoveModel();
    if (!manager) {
        Debug::LogError("take-off: no world state, no aircraft");
        return false;
    }
    GameManager& gm = *manager;
    const int company = gm.selection.viewedCompany;
    const int index = gm.routePlan.fleetIndexes[0];
    if (company < 0 || company >= GameConstants::CompanyCapacity || index < 0 || index >= gm.FleetSize(company)) {
        Debug::LogError(fmt::format("take-off: company {} has no aircraft {}", company, index));
        return false;
    }
    const int t = gm.fleets[company][static_cast<size_t>(index)].typeIndex;
    if (t < 0 || t >= GameConstants::AircraftTypeCount) {
        Debug::LogError(fmt::format("take-off: aircraft type {} is not in the catalogue", t));
        return false;
    }
    const AircraftType& type = gm.aircraftTypes[static_cast<size_t>(t)];
    Debug::Log(fmt::format("take-off: {}", type.name));
    engine::GameObject* model = MakeModel(transform(), type);
    if (!model) return false;
    Livery::Materials materials = Livery::Match(*model);
    Livery::Paint(materials, gm, GameConstants::PlayerCompany, Livery::TakeoffModel);
    liveryParts = materials.parts;
    logoMaterial = materials.logo;
    groundHeight = SizeOf(type, gm.aircraftTypes[ReferenceType], BaseHeight).groundHeight;
    return true;
}

void TakeoffCutscene::SetStartPose() {
    transform().SetPosition({StartX, groundHeight, RunwayZ});
    SetHeading(transform(), 270);
    speed = 60;
    state = TakeoffRun;
    FollowWithCamera();
}

void TakeoffCutscene::Step() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    const auto snapX = [&t](float x) {
        Vector3 p = t.position();
        p.x = x;
        t.SetPosition(p);
    };
    const auto slerpPitch = [&](float pitch, float factor) {
        targetRotation = PitchWest(pitch);
        SlerpTowards(t, targetRotation, factor);
    };
    switch (state) {
        case TakeoffRun:
            if (speed < topSpeed) speed *= 1.01f;
            MoveLeftWorld(t, speed, dt);
            if (t.position().x < NoseUpX) {
                slerpPitch(-10, dt);
                MoveUpWorld(t, 6, dt);
            }
            if (t.position().x <= LiftOffX) {
                snapX(LiftOffX);
                state = ClimbOut;
            }
            break;
        case ClimbOut:
            if (speed < topSpeed) speed *= 1.01f;
            MoveLeftWorld(t, speed, dt);
            slerpPitch(-16, dt);
            MoveUpWorld(t, 12, dt);
            if (t.position().x <= AwayX) {
                snapX(AwayX);
                state = Closing;
            }
            break;
        case Closing: Close(); return;
        default: return;
    }
    FollowWithCamera();
}

void TakeoffCutscene::FollowWithCamera() {
    engine::GameObject* eye = cameraObject.get();
    if (!eye) return;
    const Vector3 p = transform().position();
    const Vector3 at{std::clamp(p.x + kCameraLead, kCameraLastX, kCameraFirstX), groundHeight + kCameraHeight,
                     RunwayZ + kCameraSide};
    eye->transform().SetPosition(at);
    eye->transform().LookAt(p);
    if (auto* camera = eye->GetComponent<engine::Camera>()) {
        const float distance = std::max((p - at).magnitude(), 1.0f);
        const float view = 2 * std::atan(kFramedHalfWidth / distance) * kRadToDeg;
        camera->SetFieldOfView(std::clamp(view, kNarrowestView, kWidestView));
    }
}

void TakeoffCutscene::OnDestroy() {
    // Cut short (the map's view shown or hidden before the aircraft was
    // away), the take-off has ended all the same for the tutorial waiting on it.
    // The world is looked up afresh: at a shutdown it may have gone first.
    if (!closed_) TutorialHooks::OnEvent(GameManager::instance(), TutorialEvent::TakeOffEnded);
}

void TakeoffCutscene::Close() {
    if (closed_) return;
    closed_ = true;
    if (manager) {
        manager->screens.airportViewOpen = false;
        manager->screens.airportDialogOpen = false;
        TutorialHooks::OnEvent(manager, TutorialEvent::TakeOffEnded);
    }
    // The map as the route's opening left it, the globe back behind it.
    GlobalRegistry::Send(GlobalRegistry::mapView, SceneNames::AirportStage::TakeoffEndedMessage);
}

void TakeoffCutscene::Hide() { gameObject().SetActive(false); }
