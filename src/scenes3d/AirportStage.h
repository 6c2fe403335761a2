#pragma once

#include <string_view>

#include "state/SceneNames.h"

namespace engine {
class GameObject;
}

// The 3D airport scene's fixed set of objects, in the order of the scene's
// content: the sun and the sky, the camera on its rig (the map adds the
// touch control to the rig), the airport view's objects (the layout's
// anchor, the three runways, the six taxiing and six parked aircraft, the
// props' anchors and placeholders and the three businesses), the take-off
// view's objects, the scenery's anchor and the airport's hum; and on the root
// the dresser that fits them to an airport when the scene starts. As made,
// every aircraft and runway is off: the dresser switches on what the airport has.
class AirportStage {
public:
    static constexpr std::string_view PrefabPath = SceneNames::AirportStage::PrefabPath;
    static constexpr std::string_view RootName = SceneNames::AirportStage::Root;
    static constexpr std::string_view RigName = SceneNames::AirportStage::Rig;
    static constexpr std::string_view ZoomMountName = SceneNames::AirportStage::ZoomMount;
    static constexpr std::string_view CameraName = SceneNames::AirportStage::Camera;
    static constexpr std::string_view RunwayPrefabPath = "airport/runway";
    // The camera's field of view as the scene starts, and where its rig stands.
    static constexpr float FieldOfView = 40;

    // Registers the stage and everything it and the dresser load: layouts,
    // runways, scenery, props and sounds.
    static void Register();
    static engine::GameObject* Build();
};
