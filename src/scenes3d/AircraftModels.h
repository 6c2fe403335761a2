#pragma once

#include <span>
#include <string_view>

#include "scenes3d/AircraftMesh.h"

struct AircraftType;
namespace engine {
class GameObject;
}

// The aircraft models: one prefab per type, under Livery::ModelPrefabPrefix
// followed by the type's name, made from the type's figures the first time a
// type is asked for and kept. An instance is a root object whose renderer
// holds the body with its materials (the livery's names among them, shared
// until a painter takes its own copies) and the three gear parts below it.
// A name that is no type of the catalogue is a missing prefab.
class AircraftModels {
public:
    // Registers the prefab family; safe to call again (the models made so far are kept).
    static void Register();

    // The catalogue models are made from: the world state's, or, without
    // one (the landing mini-game), the aircraft types asset read once.
    static std::span<const AircraftType> Catalogue();
    // The meshes of the type of that name, made on first use; nullptr when no type has it.
    static const AircraftMesh* MeshesOf(std::string_view typeName);
    // A new instance of the type's model; nullptr when no type has that name.
    static engine::GameObject* Instantiate(std::string_view typeName);

    // Forgets the models made so far (tests that change the catalogue).
    static void ClearForTests();
};
