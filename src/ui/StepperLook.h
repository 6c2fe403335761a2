#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/Selectable.h"
#include "ui/ButtonLook.h"

// The limit looks of the steppers: a button whose limit the value sits on is
// not interactable and greyed; otherwise interactable and white.
struct StepperLook {
    static void One(engine::Button* button, bool atLimit) {
        if (!button) return;
        button->SetInteractable(!atLimit);
        ButtonLook::Paint(button, atLimit);
    }
    // One step of `value` toward a limit, never past it. False when it already sat on that limit.
    static bool Step(int32_t& value, int direction, int32_t step, int32_t minValue, int32_t maxValue) {
        if (direction < 0) {
            if (value <= minValue) return false;
            value = std::max(value - step, minValue);
        } else {
            if (value >= maxValue) return false;
            value = std::min(value + step, maxValue);
        }
        return true;
    }
    static void Apply(engine::Button* minus, engine::Button* plus, int32_t value, int32_t minValue, int32_t maxValue) {
        One(minus, value == minValue);
        One(plus, value == maxValue);
    }
};
