#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

// Shows the aircraft type being browsed, unpainted, scaled against the
// reference type (shown at scale 1), turned by the orbit control on its object.
class ShowroomAircraftModel : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = "scenes3d/ShowroomAircraftModel";
    static constexpr int ReferenceType = 141;

    engine::Handle<engine::GameObject> model;

    void Start() override;
    void OnDestroy() override { ClearModel(); }
    // Destroys the model if there is one, and forgets it.
    void ClearModel();
};
