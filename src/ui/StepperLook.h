#pragma once

#include <cstdint>

#include "engine/Image.h"
#include "engine/Selectable.h"

// The limit looks of the steppers: a button whose limit the value sits on is
// not interactable and greyed; otherwise interactable and white.
struct StepperLook {
    static void One(engine::Button* button, bool atLimit) {
        if (!button) return;
        button->SetInteractable(!atLimit);
        if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic()))
            image->SetColor(atLimit ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color::white());
    }
    static void Apply(engine::Button* minus, engine::Button* plus, int32_t value, int32_t minValue, int32_t maxValue) {
        One(minus, value == minValue);
        One(plus, value == maxValue);
    }
};
