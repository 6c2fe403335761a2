/*
 * Builds the objects that show the landing flight under one root: ground, runways, obstacles,
 * marker, aircraft, sun and camera. Runways and obstacles take their places from LandingField,
 * while the aircraft model is scaled from its own units to metres. Build returns a LandingStage
 * holding pointers to the parts. The camera's follow component then trails the aircraft object,
 * reading nothing but its transform.
 */
#include "scenes3d/landing/LandingStage.h"

#include <algorithm>
#include <string>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "scenes3d/AircraftMesh.h"
#include "scenes3d/AircraftModels.h"
#include "scenes3d/MeshMaker.h"
#include "scenes3d/ParkedAircraft.h"
#include "scenes3d/SceneLooks.h"
#include "scenes3d/landing/LandingField.h"
#include "state/AircraftType.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "ui/GameLayers.h"
#include "ui/Livery.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kGroundHalf = 30000;
constexpr engine::Color kSky{0.52f, 0.70f, 0.90f, 1};
// Stripes repeat every 70 m, 40 painted and 30 bare.
constexpr float kStripeLength = 40, kStripeGap = 30, kStripeWidth = 1.2f;

// Takes half sizes, not full ones, and passes them on as half edges along the world axes, so these
// boxes are never turned.
void FlatBox(MeshMaker& mm, int look, Vector3 centre, Vector3 half) {
    mm.Box(look, centre, {half.x, 0, 0}, {0, half.y, 0}, {0, 0, half.z});
}

GameObject* Ground() {
    MeshMaker mm;
    mm.uvScale = SceneLooks::GroundTiling;
    mm.Face(SceneLooks::Grass, {{-kGroundHalf, 0, -kGroundHalf}, {-kGroundHalf, 0, kGroundHalf}, {kGroundHalf, 0, kGroundHalf},
                                {kGroundHalf, 0, -kGroundHalf}},
            {0, -1, 0});
    return SceneLooks::MakeModel("Ground", mm, GameLayers::AirportScene);
}

GameObject* Runways() {
    MeshMaker mm;
    mm.uvScale = SceneLooks::GroundTiling;
    const float midZ = LandingField::ThresholdZ + LandingField::RunwayLength / 2;
    const float h = LandingField::SurfaceHeight;
    for (int runway = 1; runway <= LandingField::RunwayCount; ++runway) {
        const float x = LandingField::RunwayPoint(runway).x;
        // Using half the height as both centre and half size puts the slab between 0 and
        // SurfaceHeight, so its top is where the markings lie.
        FlatBox(mm, SceneLooks::Asphalt, {x, h / 2, midZ}, {LandingField::RunwayWidth / 2, h / 2, LandingField::RunwayLength / 2});
        // The centre line and the threshold bars, a hair above the surface.
        for (float z = LandingField::ThresholdZ + 60; z + kStripeLength < LandingField::ThresholdZ + LandingField::RunwayLength;
             z += kStripeLength + kStripeGap)
            FlatBox(mm, SceneLooks::MarkingWhite, {x, h + 0.02f, z + kStripeLength / 2}, {kStripeWidth / 2, 0.02f, kStripeLength / 2});
        // Four bars on either side of the centre line, 5.5 m apart and 3 m wide. They end 35 m
        // past the threshold, clear of the first stripe at 60 m.
        for (int bar = -4; bar <= 4; ++bar)
            if (bar != 0)
                FlatBox(mm, SceneLooks::MarkingWhite, {x + bar * 5.5f, h + 0.02f, LandingField::ThresholdZ + 20},
                        {1.5f, 0.02f, 15});
    }
    return SceneLooks::MakeModel("Runways", mm, GameLayers::AirportScene);
}

GameObject* Obstacles() {
    MeshMaker mm;
    for (const auto& box : LandingField::Obstacles()) {
        const Vector3 half = box.size * 0.5f;
        // Width alone tells a mast from a building: anything under 10 m across is drawn red and
        // gets no roof.
        const bool mast = box.size.x < 10;
        FlatBox(mm, mast ? SceneLooks::Red : SceneLooks::Wall, box.center, half);
        // The roof slab is 1 m thick, centred on the top of the walls, and reaches 1 m beyond them
        // on each side.
        if (!mast) FlatBox(mm, SceneLooks::Roof, box.center + Vector3{0, half.y, 0}, {half.x + 1, 0.5f, half.z + 1});
    }
    return SceneLooks::MakeModel("Obstacles", mm, GameLayers::AirportScene);
}

GameObject* Marker() {
    MeshMaker mm;
    mm.Cone(SceneLooks::Red, {0, 0, 0}, {0, 12, 0}, 4, 12);
    return SceneLooks::MakeModel(std::string(LandingStage::MarkerName), mm, GameLayers::AirportScene);
}

// The player's first aircraft's type, or the reference type of the scene aircraft.
const AircraftType* ShownType(const GameManager* gm) {
    const auto catalogue = AircraftModels::Catalogue();
    if (catalogue.empty()) return nullptr;
    int type = ParkedAircraft::ReferenceType;
    if (gm && gm->fleetCount[GameConstants::PlayerCompany] > 0)
        type = gm->fleets[GameConstants::PlayerCompany][0].typeIndex;
    // An index beyond the catalogue becomes the last entry: 40 with 12 entries gives 11. The empty
    // check has to come first, since clamp needs an upper bound that is not below 0.
    type = std::clamp(type, 0, static_cast<int>(catalogue.size()) - 1);
    return &catalogue[static_cast<size_t>(type)];
}

}  // namespace

LandingStage LandingStage::Build(const GameManager* gm) {
    LandingStage stage;
    stage.root = GameObject::Create(std::string(RootName));
    engine::Transform& root = stage.root->transform();
    stage.headingPivot = GameObject::Create("HeadingPivot", &root);
    // The sun hangs from the pivot, so turning the pivot turns the direction of the light with it.
    GameObject* sun = GameObject::Create("Sun", &stage.headingPivot->transform());
    sun->transform().SetLocalRotation(Quaternion::LookRotation({-0.4f, -0.8f, 0.45f}));
    sun->AddComponent<engine::Light>()->intensity = 0.9f;
    for (GameObject* part : {Ground(), Runways(), Obstacles()}) part->transform().SetParent(&root, false);
    stage.marker = Marker();
    stage.marker->transform().SetParent(&root, false);

    stage.aircraft = GameObject::Create(std::string(AircraftName), &root);
    if (const AircraftType* type = ShownType(gm)) {
        // Without a type or a model the aircraft object is left empty but still exists, so the
        // camera has a target; gearParts then keeps its initial values.
        if (GameObject* model = AircraftModels::Instantiate(type->name)) {
            model->transform().SetParent(&stage.aircraft->transform(), false);
            // The model's units to the flight's metres, its wheels on the flight's wheels.
            model->transform().SetLocalScale(Vector3::one() * (1 / AircraftMesh::UnitsPerMetre));
            // The depth is in model units and needs the same division as the scale. A depth of 3 m
            // puts the model's origin 3 m above WheelBottom.
            const float wheels = AircraftMesh::WheelDepth(type->sceneValueC) / AircraftMesh::UnitsPerMetre;
            model->transform().SetLocalPosition({0, LandingAircraft::WheelBottom + wheels, 0});
            model->SetLayer(GameLayers::SceneAircraft);
            if (gm) Livery::PaintTree(*model, *gm, GameConstants::PlayerCompany, Livery::LandingAircraft);
            for (size_t g = 0; g < stage.gearParts.size(); ++g)
                stage.gearParts[g] = model->transform().FindDeep(AircraftMesh::GearNames[g]);
        }
    }

    stage.camera = GameObject::Create(std::string(CameraName), &root);
    auto* camera = stage.camera->AddComponent<engine::Camera>();
    camera->SetFieldOfView(55);
    camera->nearClipPlane = 2;
    camera->farClipPlane = 40000;
    // Only these two layers are drawn, so a part added to the stage must be on one of them to be
    // seen.
    camera->cullingMask = (1u << GameLayers::SceneAircraft) | (1u << GameLayers::AirportScene);
    camera->backgroundColor = kSky;
    stage.camera->AddComponent<engine::AudioListener>();
    stage.camera->AddComponent<SmoothFollowCamera>()->target = stage.aircraft->transform().handle<engine::Transform>();
    return stage;
}

// The position follows at once; only the roll of the view is smoothed, by blending the camera's up
// vector towards the aircraft's.
void SmoothFollowCamera::Follow() {
    engine::Transform* t = target.get();
    if (!t) return;
    const Vector3 forward = t->rotation() * Vector3::forward();
    const Vector3 up = t->rotation() * Vector3::up();
    Vector3 p = t->position() + up * height - forward * distance;
    // The offset is taken in the aircraft's own axes, so a steep climb swings the camera down
    // behind the tail; this floor stops it at LowestHeight.
    p.y = std::max(p.y, LowestHeight);
    engine::Transform& self = transform();
    self.SetPosition(p);
    const Vector3 currentUp = self.rotation() * Vector3::up();
    // The clamp makes a long frame end on the aircraft's up instead of overshooting it: with a
    // damping of 3, a frame of 0.02 s blends 6 percent and one of 0.5 s blends fully.
    const float k = std::clamp(rotationDamping * engine::Time::deltaTime(), 0.0f, 1.0f);
    const Vector3 blendedUp = Vector3::Lerp(currentUp, up, k).normalized();
    // Aiming from the position after the floor is applied keeps the aircraft in the middle of the
    // view even when the camera was held up.
    self.SetRotation(Quaternion::LookRotation(t->position() - p, blendedUp));
}
