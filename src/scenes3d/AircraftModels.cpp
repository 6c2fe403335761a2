/*
 * Makes aircraft models on demand from the catalogue's figures and offers them as prefabs. A
 * prefab request leads to Instantiate, which gets the type's meshes from a cache, building them on
 * a miss, and assembles a root with three gear children. Instances of a type share its meshes, and
 * all types share one set of surface materials; only the game objects are new each time.
 */
#include "scenes3d/AircraftModels.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "state/AircraftType.h"
#include "state/DataAssetReader.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "ui/Livery.h"

using engine::GameObject;
using engine::Material;

namespace {

constexpr std::string_view kAircraftTypesAsset = "data/aircraft_types";

// Keyed by type name; the transparent comparison lets a string_view be looked up without making a
// string. Adding entries leaves the pointers handed out by MeshesOf valid.
std::map<std::string, std::unique_ptr<AircraftMesh>, std::less<>>& Made() {
    static std::map<std::string, std::unique_ptr<AircraftMesh>, std::less<>> made;
    return made;
}

// The look of each surface before any livery: a white airliner with a blue
// cheat line and tail, grey wings and engines, dark glass and tyres, and an
// emblem that shows nothing.
const std::shared_ptr<Material>& MaterialOf(AircraftMesh::Surface surface) {
    static const auto materials = [] {
        std::array<std::shared_ptr<Material>, AircraftMesh::SurfaceCount> m;
        // The rows follow the order of AircraftMesh::Surface, so a surface added or moved there
        // needs the same change here.
        const engine::Color looks[AircraftMesh::SurfaceCount] = {
            {0.95f, 0.95f, 0.96f, 1}, {0.80f, 0.82f, 0.85f, 1}, {0.10f, 0.35f, 0.70f, 1}, {0.10f, 0.35f, 0.70f, 1},
            {0.75f, 0.77f, 0.80f, 1}, {0.78f, 0.80f, 0.83f, 1}, {0.78f, 0.80f, 0.83f, 1}, {0.15f, 0.18f, 0.22f, 1},
            {1.00f, 1.00f, 1.00f, 0}, {0.12f, 0.15f, 0.20f, 1}, {0.12f, 0.12f, 0.13f, 1}, {0.45f, 0.47f, 0.50f, 1},
            {0.10f, 0.10f, 0.11f, 1}};
        for (int s = 0; s < AircraftMesh::SurfaceCount; ++s) {
            auto material = std::make_shared<Material>(std::string(AircraftMesh::SurfaceName(static_cast<AircraftMesh::Surface>(s))));
            material->color = looks[s];
            // The emblem starts with alpha 0, which hides it only if the material is drawn as
            // transparent.
            material->transparent = s == AircraftMesh::Logo;
            m[static_cast<size_t>(s)] = std::move(material);
        }
        return m;
    }();
    return materials[static_cast<size_t>(surface)];
}

// Materials are matched to mesh parts by position, so the list keeps the order of part.surfaces,
// repeats included.
void Attach(GameObject& object, const AircraftMesh::Part& part) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(part.mesh);
    std::vector<std::shared_ptr<Material>> materials;
    for (AircraftMesh::Surface s : part.surfaces) materials.push_back(MaterialOf(s));
    renderer->SetSharedMaterials(std::move(materials));
}

// Catalogue rows with an empty name never match, even when the name asked for is empty. Of two
// rows with one name, the first wins.
const AircraftType* FindType(std::string_view name) {
    for (const AircraftType& t : AircraftModels::Catalogue())
        if (!t.name.empty() && t.name == name) return &t;
    return nullptr;
}

}  // namespace

std::span<const AircraftType> AircraftModels::Catalogue() {
    if (const GameManager* gm = GameManager::instance(); gm && gm->aircraftTypes.allocated())
        return {gm->aircraftTypes.begin(), gm->aircraftTypes.size()};
    // The static is filled once, so a failed read is logged once and not tried again.
    static const std::vector<AircraftType> own = [] {
        std::vector<AircraftType> types(GameConstants::AircraftTypeCount);
        const auto text = engine::Resources::LoadText(kAircraftTypesAsset);
        if (!text || !DataAssetReader::ReadAircraftTypes(kAircraftTypesAsset, text->text(), types))
            engine::Debug::LogError("aircraft models: the aircraft types asset cannot be read");
        return types;
    }();
    return own;
}

const AircraftMesh* AircraftModels::MeshesOf(std::string_view typeName) {
    auto& made = Made();
    // The cache is asked before the catalogue, so figures changed after the first build do not
    // alter a type's meshes until the cache is cleared. Unknown names are not cached.
    if (auto it = made.find(typeName); it != made.end()) return it->second.get();
    const AircraftType* type = FindType(typeName);
    if (!type) return nullptr;
    // The whole catalogue goes along because the shape of a freighter depends on whether a
    // passenger type shares its series.
    auto meshes = std::make_unique<AircraftMesh>(AircraftMesh::Build(AircraftShape::Of(*type, Catalogue())));
    return made.emplace(std::string(typeName), std::move(meshes)).first->second.get();
}

GameObject* AircraftModels::Instantiate(std::string_view typeName) {
    const AircraftMesh* meshes = MeshesOf(typeName);
    if (!meshes) return nullptr;
    GameObject* root = GameObject::Create(std::string(typeName));
    Attach(*root, meshes->body);
    for (size_t g = 0; g < meshes->gear.size(); ++g) {
        GameObject* part = GameObject::Create(std::string(AircraftMesh::GearNames[g]), &root->transform());
        // Placing the child at the hinge makes a turn of its own transform swing the gear about
        // that point.
        part->transform().SetLocalPosition(meshes->gear[g].hinge);
        Attach(*part, meshes->gear[g].part);
    }
    return root;
}

void AircraftModels::Register() {
    engine::Resources::RegisterPrefabFamily(std::string(Livery::ModelPrefabPrefix),
                                            [](std::string_view name) -> engine::Prefab::Builder {
                                                // An unknown name yields an empty builder here,
                                                // before anything is made. For a known one the inner
                                                // lambda owns a copy of the name, as the view may
                                                // not outlive this call, and the meshes wait until
                                                // the builder runs.
                                                if (!FindType(name)) return {};
                                                return [type = std::string(name)] { return Instantiate(type); };
                                            });
}

// Pointers got earlier from MeshesOf dangle after this.
void AircraftModels::ClearForTests() { Made().clear(); }
