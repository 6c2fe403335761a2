#pragma once

#include <vector>

namespace engine {
class GameObject;
}

// The airport layouts, made in code from the numbers the scene's aircraft
// follow: one layout per airport level (variant 1 for level 0 up to variant 8
// for level 7) with its apron, the taxiway along z = 102, the connectors to
// the runways at both ends (x = -1073 and 847), the lead-in line of every
// gate of the level from the taxiway to its stand, the stand marks of the
// parked aircraft, gate lounges with their boarding bridges behind the
// gates, the terminal behind them all (growing with the level), the control
// tower and the service roads. Runways are objects of their own (one prefab,
// placed at z = 246, 402 and 558). Nothing is built where an aircraft stands
// or moves, nor on the places of the player's props.
class AirportLayouts {
public:
    static constexpr float RunwayHalfWidth = 22;
    static constexpr float RunwayWestX = -1250, RunwayEastX = 1100;
    static constexpr float TaxiwayZ = 102;
    static constexpr float WestConnectorX = -1073, EastConnectorX = 847;
    // The footprint of a building on the ground plane.
    struct Area {
        float x0, x1, z0, z1;
        bool Overlaps(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && z0 < o.z1 && o.z0 < z1; }
    };

    // The prefab family of the layouts (variant 1 to 8) and the runway's prefab.
    static void Register();
    static engine::GameObject* MakeLayout(int level);
    static engine::GameObject* MakeRunway();

    // Where buildings may not stand at a level: every gate's aircraft and its
    // lead-in, every parked stand, the props' places, and the taxiways.
    static std::vector<Area> KeepClear(int level);
    // The footprints of the buildings the layout of a level puts up.
    static std::vector<Area> Buildings(int level);
};
