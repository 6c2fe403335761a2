#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

// The wind arrow of the landing game: the wind's heading, read once at start,
// shown relative to where the flown aircraft points. A calm (no wind) leaves
// the arrow unturned. The landing scene gives it the aircraft and the wind.
class LookAtHelper : public engine::Behaviour {
public:
    static constexpr std::string_view ArrowPrefabPath = "ui/WindArrow";
    static constexpr std::string_view ArrowChildName = "Arrow";
    static constexpr float NoWind = 1000;

    engine::Handle<engine::Transform> aircraft;  // the flown aircraft
    std::function<engine::Vector3()> wind;       // the wind's velocity
    std::string arrowPrefab{ArrowPrefabPath};
    engine::Transform* arrow = nullptr;
    float heading = NoWind;  // degrees about the vertical

    void Start() override;
    void Update() override;

    static void RegisterPrefab();
};
