#pragma once

#include <string_view>

// The game's named render layers, what a project's settings would name: the
// 3D views find the layer their models go on by its name, and their cameras
// draw that layer alone.
namespace GameLayers {

inline constexpr int Default = 0;
inline constexpr int Water = 4;          // water surfaces, left out of their own reflections
inline constexpr int SceneAircraft = 8;  // the aircraft of the 3D airport scene
inline constexpr int ModelView = 9;      // an aircraft model shown in a screen
inline constexpr int Badge = 10;         // the 3D company badge
inline constexpr int AirportScene = 11;  // the ground, buildings and scenery of the 3D airport scene

// The layer of that name, or -1 when the game has none of that name.
constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "Water") return Water;
    if (name == "AirportScene") return AirportScene;
    if (name == "SceneAircraft") return SceneAircraft;
    if (name == "ModelView") return ModelView;
    if (name == "Badge") return Badge;
    return -1;
}

}  // namespace GameLayers
