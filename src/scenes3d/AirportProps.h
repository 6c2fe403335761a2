#pragma once

#include <array>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

// The props of the player's holdings at an airport, made in code, in three
// size groups (small, middle and large airports): fuel storage tanks, the
// cargo terminal, the maintenance hangar, and the three airport businesses
// (a hotel, a car park and a catering house), with the empty lots shown
// where a cargo terminal or a hangar is not built yet. They stand on the
// service apron west of the gates, at the places below (each a footprint the
// layouts keep clear), their feet at their anchor's height + 1.
class AirportProps {
public:
    // Where each stands, on the ground plane, and the space it may take.
    struct Place {
        engine::Vector3 position;
        float halfWidth, halfDepth;
    };
    static constexpr std::array<Place, 3> FuelTanks = {{{{-200, 0, -110}, 22, 22},
                                                        {{-200, 0, -160}, 22, 22},
                                                        {{-200, 0, -210}, 22, 22}}};
    static constexpr Place CargoTerminal{{-470, 0, -190}, 70, 48};
    static constexpr Place Hangar{{-780, 0, -200}, 92, 62};
    static constexpr std::array<Place, 3> Businesses = {{{{-330, 0, -420}, 40, 40},
                                                         {{-540, 0, -425}, 48, 40},
                                                         {{-760, 0, -420}, 50, 36}}};

    // The prefab families: a path's prefix and the size group 1 to 3 after it.
    static void Register();

    static engine::GameObject* MakeFuelTank(int group);
    static engine::GameObject* MakeCargoTerminal(int group);
    static engine::GameObject* MakeHangar(int group);
    // Business 0 (A), 1 (B) or 2 (C).
    static engine::GameObject* MakeBusiness(int business);
    // An empty fenced lot of that footprint.
    static engine::GameObject* MakeLot(float halfWidth, float halfDepth);
};
