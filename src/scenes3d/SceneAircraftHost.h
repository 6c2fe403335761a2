#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine
class GameManager;
struct AircraftType;

// What the twelve aircraft of the 3D airport scene share (the parked and the
// taxiing ones derive from it): the model build. Build draws a passenger type
// on sale and a company, puts the type's model under the host painted in that
// company's livery, and works out the three figures by which the host places
// the model on its ground.
class SceneAircraftHost : public engine::Behaviour {
public:
    static constexpr std::string_view ModelChildName = "AircraftModel";
    static constexpr int ModelLayer = 8;
    static constexpr float ModelScale = 1.2f;
    static constexpr float MinGroundHeight = 2.5f;

    GameManager* manager = nullptr;  // found by the manager's tag when the host wakes
    std::array<std::shared_ptr<engine::Material>, 8> liveryParts;
    std::shared_ptr<engine::Material> logoMaterial;
    float groundHeight = 0;  // height of the model above the host's ground level
    float offsetX = 0;       // sideways shift of the model for its size
    float offsetZ = 0;       // lengthwise shift of the model for its size

    void Awake() override;
    // Builds the model against the reference type's size; false, with a log
    // line, when there is no model to show (no type on sale, or its model is
    // missing), and the host then leaves its placing alone.
    bool Build(int referenceType, float baseHeight);
    // Takes away the model an earlier build put under the host.
    void RemoveModel();

    // The three figures that place a type's model against a reference type:
    // the height of its origin over the ground, and its shifts sideways and lengthwise.
    struct Size {
        float groundHeight, offsetX, offsetZ;
    };
    static Size SizeOf(const AircraftType& type, const AircraftType& reference, float baseHeight);
    // The type's model made the child of `host` (named ModelChildName, at its
    // origin, scaled and on the scene aircraft's layer); nullptr, logged, when it has none.
    static engine::GameObject* MakeModel(engine::Transform& host, const AircraftType& type);
};
