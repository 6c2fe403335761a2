#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

class WaterQuality;

// Feeds the forward direction of another object (the sun) to the water's material.
class RotationTint : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> source;
    engine::Handle<WaterQuality> waterQuality;

    void Start() override;
    void Update() override;
};
