#pragma once

#include "engine/Behaviour.h"

// The waves of plain water, without helper cameras: each frame the wave
// offset of the object's material moves by its wave speed and scale with the
// game's time, wrapped into [0, 1).
class MaterialColorPulse : public engine::Behaviour {
public:
    void Update() override;
};
