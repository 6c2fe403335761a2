#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class Transform;
}

// A shadow on the ground under a flying object: its place over the ground at
// a fixed height, its heading, and squeezed by its bank and pitch.
class TransformCopier : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> target;
    float height = 5.38f;

    void Start() override { height = 5.38f; }
    void Update() override;
};
