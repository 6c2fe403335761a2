/*
 * Gives a scene object a randomly chosen aircraft in a company's colours. Awake finds the game
 * manager, which Build needs; Build then removes the old model, draws a type, makes and paints its
 * model, and leaves the height and offsets in fields for the derived class to place the host with.
 * When Build returns false those fields keep their earlier values, but the previous model is
 * already on its way out.
 */
#include "scenes3d/SceneAircraftHost.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "ui/Livery.h"

using engine::Debug;
using engine::GameObject;

void SceneAircraftHost::Awake() {
    if (GameObject* object = GameObject::FindWithTag(GameConstants::GameManagerTag))
        manager = object->GetComponent<GameManager>();
}

void SceneAircraftHost::RemoveModel() {
    for (int i = 0; i < transform().childCount(); ++i) {
        GameObject& old = transform().GetChild(i)->gameObject();
        // Goes by the name MakeModel gives, so other children of the host survive a rebuild.
        if (old.name() == ModelChildName && !old.isDestroyed()) GameObject::Destroy(&old);
    }
}

bool SceneAircraftHost::Build(int referenceType, float baseHeight) {
    RemoveModel();
    if (!manager) {
        Debug::LogError(fmt::format("{}: no world state, no aircraft", gameObject().name()));
        return false;
    }
    GameManager& gm = *manager;
    // The list holds the passenger types on sale this month; with none there
    // is nothing to draw from (its first entry would be a stale type).
    const int listed = std::min(gm.sceneTypeCount, GameConstants::SceneTypeListCapacity);
    if (listed < 1) {
        Debug::Log(fmt::format("{}: no passenger type on sale, no aircraft", gameObject().name()));
        return false;
    }
    // The upper bound is exclusive: with 3 listed types h is 0, 1 or 2.
    const int h = engine::Random::Range(0, listed);
    const int t = gm.sceneTypeList[static_cast<size_t>(h)];
    // Both numbers index the type table, the reference one only at the end, so they are checked
    // together before anything is made.
    if (t < 0 || t >= GameConstants::AircraftTypeCount || referenceType < 0 ||
        referenceType >= GameConstants::AircraftTypeCount) {
        Debug::LogError(fmt::format("{}: aircraft type {} (against {}) is not in the catalogue", gameObject().name(), t,
                                    referenceType));
        return false;
    }
    const AircraftType& type = gm.aircraftTypes[static_cast<size_t>(t)];
    GameObject* model = MakeModel(transform(), type);
    if (!model) return false;

    Livery::Materials materials = Livery::Match(*model);
    liveryParts = materials.parts;
    logoMaterial = materials.logo;

    // Any company in play may own it; the player only when it flies to this airport.
    const int airport = gm.selection.airport;
    // Contains comes first so that the flights are read only for an entry that exists.
    const bool playerFlies = gm.companyAirports.Contains(GameConstants::PlayerCompany, airport) &&
                             gm.companyAirports[GameConstants::PlayerCompany][static_cast<size_t>(airport)].weeklyFlights >= 1;
    // Company 0 is the player. With four companies the draw is 0 to 3 when the player flies here,
    // otherwise 1 to 3.
    const int lower = playerFlies ? 0 : 1;
    const int company = engine::Random::Range(lower, std::min(gm.companyCount, GameConstants::CompanyCapacity));
    Livery::Paint(materials, gm, company, Livery::SceneAircraft);

    const Size size = SizeOf(type, gm.aircraftTypes[static_cast<size_t>(referenceType)], baseHeight);
    groundHeight = size.groundHeight;
    offsetX = size.offsetX;
    offsetZ = size.offsetZ;
    return true;
}

// Differences from the reference type become distances, and a type equal to it gets no offsets.
// With a base height of 8.5, a sceneValueC larger by 3.53 adds 2 and gives 10.5, unless the
// minimum is higher; a sceneValueA larger by 6 gives offsetZ -2.
SceneAircraftHost::Size SceneAircraftHost::SizeOf(const AircraftType& type, const AircraftType& ref, float baseHeight) {
    return {std::max(baseHeight + (type.sceneValueC - ref.sceneValueC) / 1.765f, MinGroundHeight),
            (ref.sceneValueB - type.sceneValueB) / 31.48f, (ref.sceneValueA - type.sceneValueA) / 3};
}

GameObject* SceneAircraftHost::MakeModel(engine::Transform& host, const AircraftType& type) {
    const auto prefab = engine::Resources::LoadPrefab(std::string(Livery::ModelPrefabPrefix) + type.name);
    if (!prefab) return nullptr;  // logged by the loader
    GameObject* model = engine::Instantiate(*prefab);
    if (!model) return nullptr;
    // RemoveModel finds the model by this name at the next Build.
    model->SetName(std::string(ModelChildName));
    model->transform().SetParent(&host);
    // Set after the parent, because these values are relative to the host: the model sits at its
    // origin and moves and turns with it.
    model->transform().SetLocalPosition({0, 0, 0});
    model->transform().SetLocalEulerAngles({0, 0, 0});
    model->transform().SetLocalScale({ModelScale, ModelScale, ModelScale});
    model->SetLayer(ModelLayer);
    return model;
}
