#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

// The country round the airport, made in code, one kind per scenery name of
// the scene dresser: temperate fields and woods with a pond, dry sand and
// scrub under mesas with an oasis pool, a tropical coast with palms and the
// sea south of the airport, cold snow and pines under mountains, and a city
// beyond a river. The ponds and seas are water of the water components: the
// pond a single reflecting surface, the sea tiles that share one reflection,
// the pool and the river plain water whose waves move by the game's time.
// Trees, rocks and buildings stand clear of the airport's grounds.
class AirportScenery {
public:
    // The object whose forward direction the sea's glint follows (the stage's sun).
    static constexpr std::string_view SunName = "Sun";
    // Nothing of the scenery stands within these bounds but the ground.
    static constexpr float AirportWest = -1400, AirportEast = 1300, AirportSouth = -800, AirportNorth = 720;

    // The prefab family under the dresser's scenery prefix.
    static void Register();
    // The scenery of a kind's name; nullptr for a name that is none of them.
    static engine::GameObject* Make(std::string_view kind);
};
