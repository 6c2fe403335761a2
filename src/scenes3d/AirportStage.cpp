/*
 * Assembles the airport stage as one tree of objects: sun, sky, camera rig, runways, aircraft,
 * props, the take-off view and the anchor for the scenery. The dresser component is added first,
 * because the rest of the build stores handles in it, and through these it reaches the parts
 * later. Runways, aircraft, businesses and the take-off objects are built switched off, so a fresh
 * stage shows none of them until they are activated. Registering the stage also registers the
 * sounds, layouts, props and scenery that belong with it.
 */
#include "scenes3d/AirportStage.h"

#include <cmath>
#include <string>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "scenes3d/AirportLayouts.h"
#include "scenes3d/AirportProps.h"
#include "scenes3d/AirportSceneDresser.h"
#include "scenes3d/AirportScenery.h"
#include "scenes3d/AirportSounds.h"
#include "scenes3d/AnimatedAircraft.h"
#include "scenes3d/MeshMaker.h"
#include "scenes3d/ParkedAircraft.h"
#include "scenes3d/SceneLooks.h"
#include "scenes3d/TakeoffCutscene.h"
#include "ui/GameLayers.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979323846f;
// The anchors hold their props one unit up (the props' feet at their local
// y = 1), so they stand a unit below the ground; the scenery's are 2 down.
constexpr float kAnchorY = -1, kSceneryY = 1.8f;
// Has to lie beyond the country's corners, about 9900 from the origin, and within the camera's far
// plane of 14000, or the sky would cut into the ground or be clipped away.
constexpr float kDomeRadius = 11000;

GameObject* Child(GameObject& parent, const std::string& name, Vector3 local = {}) {
    GameObject* o = GameObject::Create(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return o;
}

// A dome of sky round the scene, its picture running from the zenith down
// to a little below the horizon, so that no edge of the world shows.
GameObject* SkyDome(GameObject& parent) {
    // Rings run from the zenith downwards, each a row of vertices; neighbouring rows are then
    // joined by quads.
    MeshMaker mm;
    constexpr int rings = 10, sides = 24;
    std::vector<std::uint32_t> index;
    for (int r = 0; r <= rings; ++r) {
        // Steps of 9.5 degrees, from 90 at the first ring to -5 at the last.
        const float elevation = (90 - 95.0f * static_cast<float>(r) / rings) * kPi / 180;
        // One vertex more than there are sides: the last stands where the first does but ends the
        // picture at 1 instead of 0, so the picture is not squeezed backwards into the closing
        // strip.
        for (int k = 0; k <= sides; ++k) {
            const float a = 2 * kPi * static_cast<float>(k) / sides;
            const Vector3 p{std::cos(elevation) * std::cos(a), std::sin(elevation), std::cos(elevation) * std::sin(a)};
            // The normals point inwards, since the dome is seen from inside. The picture reaches
            // its lower edge at ring 9, 4.5 degrees above the horizon, and the last ring repeats
            // that edge.
            index.push_back(mm.Add(p * kDomeRadius, p * -1.0f, {static_cast<float>(k) / sides, std::min(1.0f, static_cast<float>(r) / (rings - 1))}));
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int k = 0; k < sides; ++k) {
            // A row holds 25 vertices, so ring 2, side 3 is entry 53.
            const auto at = [&](int i, int j) { return index[static_cast<size_t>(i * (sides + 1) + j)]; };
            mm.Quad(SceneLooks::Sky, at(r, k), at(r, k + 1), at(r + 1, k + 1), at(r + 1, k));
        }
    GameObject* dome = SceneLooks::MakeModel("Sky", mm, GameLayers::AirportScene);
    dome->transform().SetParent(&parent.transform(), false);
    // Centred close to the camera rig, so the sky is about equally far on all sides.
    dome->transform().SetLocalPosition({400, 0, -100});
    return dome;
}

engine::AudioSource* Sound(GameObject& o, std::string_view clip, bool inScene) {
    auto* source = o.AddComponent<engine::AudioSource>();
    source->SetClip(engine::Resources::LoadAudioClip(clip));
    source->SetLoop(true);
    source->playOnAwake = true;
    source->SetVolume(inScene ? 0.8f : 0.5f);
    // A sound in the scene comes from its object's place and fades with distance, from 80 units on
    // out to 2500. The ambience skips this and is only set quieter.
    if (inScene) {
        source->spatialBlend = 1;
        source->minDistance = 80;
        source->maxDistance = 2500;
    }
    return source;
}

// The component type decides which aircraft the object hosts; everything else is the same for
// taxiing and parked ones. Each carries its own engine sound, so switching the object on or off
// takes both together.
template <class Host>
GameObject* Aircraft(GameObject& parent, const char* name) {
    GameObject* o = Child(parent, name);
    o->SetLayer(GameLayers::SceneAircraft);
    Sound(*o, AirportSounds::EnginePath, true);
    o->AddComponent<Host>();
    o->SetActive(false);
    return o;
}

// Without a registered prefab an empty object takes the runway's place, so callers always get
// something to position, switch and hold. Names count from 1: index 0 becomes "Runway1".
GameObject* Runway(GameObject& parent, int j, float z) {
    const auto prefab = engine::Resources::LoadPrefab(AirportStage::RunwayPrefabPath);
    GameObject* runway = prefab ? engine::Instantiate(*prefab, &parent.transform()) : Child(parent, "Runway");
    runway->SetName("Runway" + std::to_string(j + 1));
    runway->transform().SetLocalPosition({0, 0, z});
    return runway;
}

engine::Handle<GameObject> Held(GameObject* o) { return o ? o->handle() : engine::Handle<GameObject>(); }

// Fills the dresser's prop slots. The loops run over the prop tables but index the dresser's
// arrays, so those must have at least as many entries.
void BuildProps(GameObject& view, AirportSceneDresser& dresser) {
    GameObject* props = Child(view, "Props");
    dresser.propsRoot = props->handle();
    for (size_t k = 0; k < AirportProps::FuelTanks.size(); ++k) {
        const Vector3 p = AirportProps::FuelTanks[k].position;
        dresser.facilityDAnchors[k] = Child(*props, "FuelTanksAnchor" + std::to_string(k + 1), {p.x, kAnchorY, p.z})->handle();
    }
    // The references lead straight to the dresser's slots, so writing to one in the loop below
    // sets the dresser's own handle.
    struct Switched {
        const AirportProps::Place& place;
        const char* anchor;
        const char* lot;
        engine::Handle<GameObject>& anchorSlot;
        engine::Handle<GameObject>& lotSlot;
    };
    for (const Switched& s : {Switched{AirportProps::CargoTerminal, "CargoTerminalAnchor", "CargoTerminalLot",
                                       dresser.facilityEAnchor, dresser.facilityEPlaceholder},
                              Switched{AirportProps::Hangar, "HangarAnchor", "HangarLot", dresser.maintenanceAnchor,
                                       dresser.maintenancePlaceholder}}) {
        const Vector3 p = s.place.position;
        s.anchorSlot = Child(*props, s.anchor, {p.x, kAnchorY, p.z})->handle();
        // The lot is 6 units smaller on each side than the place it marks: a half width of 50
        // gives 44.
        GameObject* lot = AirportProps::MakeLot(s.place.halfWidth - 6, s.place.halfDepth - 6);
        lot->SetName(s.lot);
        lot->transform().SetParent(&props->transform(), false);
        // The lot stands at the place's own height, whereas the anchor takes only its x and z and
        // sits at the common anchor height.
        lot->transform().SetLocalPosition(p);
        s.lotSlot = lot->handle();
    }
    for (size_t b = 0; b < AirportProps::Businesses.size(); ++b) {
        GameObject* business = AirportProps::MakeBusiness(static_cast<int>(b));
        // The index picks the letter: 0 gives "BusinessA", 1 gives "BusinessB".
        business->SetName(std::string("Business") + static_cast<char>('A' + b));
        business->transform().SetParent(&props->transform(), false);
        business->transform().SetLocalPosition(AirportProps::Businesses[b].position);
        business->SetActive(false);
        dresser.businessObjects[b] = business->handle();
    }
}

}  // namespace

GameObject* AirportStage::Build() {
    GameObject* root = GameObject::Create(std::string(RootName));
    auto* dresser = root->AddComponent<AirportSceneDresser>();

    GameObject* sun = Child(*root, std::string(AirportScenery::SunName));
    // The light falls downwards to the south and west, from behind the camera, so the sides facing
    // the viewer are lit. The sea finds this object by its name and takes its glint's direction
    // from it.
    sun->transform().SetLocalRotation(Quaternion::LookRotation({-0.45f, -0.75f, -0.55f}));
    sun->AddComponent<engine::Light>()->intensity = 0.85f;
    SkyDome(*root);

    // The camera looks south over the runways to the apron and the terminal.
    GameObject* rig = Child(*root, std::string(RigName), {420, 0, -100});
    // Half a turn makes the rig's local forward point south, so a negative local z below means
    // north of the rig.
    rig->transform().SetLocalEulerAngles({0, 180, 0});
    // The mount's place depends on the field of view: a narrower view puts it further forward, a
    // wider one further back.
    GameObject* mount = Child(*rig, std::string(ZoomMountName), {0, 0, 580 - 10 * FieldOfView});
    GameObject* eye = Child(*mount, std::string(CameraName), {0, 300, -980});
    // Tilts the camera so that it looks at the rig's origin on the ground. At a field of view of
    // 40 degrees the mount would be at 180, the eye 800 away and 300 up, and the tilt about 20.6
    // degrees. The formula repeats the mount's and the eye's offsets, so a change to those must be
    // made here too.
    eye->transform().SetLocalEulerAngles({std::atan2(300.0f, 980 - (580 - 10 * FieldOfView)) * 180 / kPi, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(FieldOfView);
    camera->nearClipPlane = 2;
    camera->farClipPlane = 14000;
    camera->depth = 1;  // over any camera of the scene it is shown in
    // Only the layers that the stage and its scenery use; an object on another layer would not be
    // drawn by this camera.
    camera->cullingMask = (1u << GameLayers::Water) | (1u << GameLayers::SceneAircraft) | (1u << GameLayers::AirportScene);
    camera->backgroundColor = SceneLooks::Get(SceneLooks::Sky)->color;
    eye->AddComponent<engine::AudioListener>();

    GameObject* view = Child(*root, "AirportView");
    dresser->airportViewObject = view->handle();
    dresser->layoutAnchor = Child(*view, "LayoutAnchor", {0, kAnchorY, 0})->handle();
    for (int j = 0; j < 3; ++j) {
        // The three runways take their places from classes 0, 2 and 4, so changing the figures of
        // those classes moves the runways as well.
        const float z = AnimatedAircraft::Figures(static_cast<AnimatedAircraft::Class>(2 * j)).runwayZ;
        GameObject* runway = Runway(*view, j, z);
        runway->SetActive(false);
        dresser->runwayObjects[static_cast<size_t>(j)] = runway->handle();
    }
    // The order in the list is the slot order, A to F, for the taxiing and the parked aircraft
    // alike.
    dresser->taxiingAircraft = {Held(Aircraft<AnimatedAircraftA>(*view, "AnimatedAircraftA")),
                                Held(Aircraft<AnimatedAircraftB>(*view, "AnimatedAircraftB")),
                                Held(Aircraft<AnimatedAircraftC>(*view, "AnimatedAircraftC")),
                                Held(Aircraft<AnimatedAircraftD>(*view, "AnimatedAircraftD")),
                                Held(Aircraft<AnimatedAircraftE>(*view, "AnimatedAircraftE")),
                                Held(Aircraft<AnimatedAircraftF>(*view, "AnimatedAircraftF"))};
    dresser->parkedAircraft = {Held(Aircraft<ParkedAircraftA>(*view, "ParkedAircraftA")),
                               Held(Aircraft<ParkedAircraftB>(*view, "ParkedAircraftB")),
                               Held(Aircraft<ParkedAircraftC>(*view, "ParkedAircraftC")),
                               Held(Aircraft<ParkedAircraftD>(*view, "ParkedAircraftD")),
                               Held(Aircraft<ParkedAircraftE>(*view, "ParkedAircraftE")),
                               Held(Aircraft<ParkedAircraftF>(*view, "ParkedAircraftF"))};
    BuildProps(*view, *dresser);

    // The take-off view: its runway, and what the take-off shows on it.
    GameObject* takeoff = Child(*root, "Takeoff");
    // This runway is left switched on itself; its parent is off, so activating the parent alone
    // brings it up.
    Runway(*takeoff, 0, AnimatedAircraft::Figures(AnimatedAircraft::Class::A).runwayZ);
    takeoff->SetActive(false);
    dresser->takeoffObject = takeoff->handle();
    GameObject* extra = Child(*root, "TakeoffExtra");
    extra->SetLayer(GameLayers::SceneAircraft);
    // The cutscene is handed the camera's object, so the camera has to be built before it.
    extra->AddComponent<TakeoffCutscene>()->cameraObject = eye->handle();
    extra->SetActive(false);
    dresser->takeoffExtraObject = extra->handle();

    dresser->sceneryAnchor = Child(*root, "SceneryAnchor", {0, kSceneryY, 0})->handle();
    Sound(*Child(*root, "Ambience"), AirportSounds::AmbiencePath, false);
    return root;
}

// Build looks up its runway and sounds by path when it runs, so these registrations must be in
// place before the stage is first instantiated.
void AirportStage::Register() {
    AirportSounds::Register();
    AirportLayouts::Register();
    AirportProps::Register();
    AirportScenery::Register();
    engine::Resources::RegisterPrefab(std::string(PrefabPath), Build);
}
