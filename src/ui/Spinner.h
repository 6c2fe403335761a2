#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A busy indicator turning clockwise at 240 degrees a second.
class Spinner : public engine::Behaviour {
public:
    engine::Transform* rotated = nullptr;
    engine::GameObject* hideTarget = nullptr;  // what Hide switches off
    float speed = 240;
    float angle = 0;

    void Start() override;
    void Update() override;
    void Hide();
};
