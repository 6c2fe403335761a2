#pragma once

#include <array>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GameManager;

// The landing game's world as it is drawn, from our own generators: the sky,
// the grass, the three runways with their markings, the hangars and masts,
// the approach marker, and the aircraft in the player's livery with its gear.
struct LandingStage {
    static constexpr std::string_view RootName = "LandingStage";
    static constexpr std::string_view CameraName = "LandingCamera";
    static constexpr std::string_view AircraftName = "LandingAircraft";
    static constexpr std::string_view MarkerName = "ApproachMarker";

    engine::GameObject* root = nullptr;
    engine::GameObject* aircraft = nullptr;
    engine::GameObject* marker = nullptr;
    engine::GameObject* camera = nullptr;
    // Holds the sun: turned by a right angle for each flight, so that the
    // light falls on the field from another side.
    engine::GameObject* headingPivot = nullptr;
    std::array<engine::Transform*, 3> gearParts{};

    // The type shown is the player's first aircraft's, or the reference type.
    static LandingStage Build(const GameManager* gm);
};

// A camera that follows its target from behind and above in the target's own
// axes, never lower than 18 m, rolling with it smoothly.
class SmoothFollowCamera : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> target;
    // Further and higher than a small model would want: the aircraft is
    // 36 m long at this scale.
    float distance = 70;
    float height = 16;
    float rotationDamping = 3;
    static constexpr float LowestHeight = 18;

    void LateUpdate() override { Follow(); }
    void Follow();
};
