#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {
class Button;
}

// An integer kept inside [minValue, maxValue] by a minus and a plus button,
// each greyed out while the value sits on its limit. With enableRepeat a held
// button steps once, pauses four ticks, then steps every tick; without it a
// press gives exactly one step. onValueChanged follows every applied step.
class RepeatStepper : public engine::Behaviour {
public:
    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;
    bool held = false;
    bool enableRepeat = false;
    float heldTime = 0;
    float repeatInterval = 0.1f;
    int32_t value = 0;
    int32_t minValue = 0;
    int32_t maxValue = 10;
    int32_t step = 1;
    engine::Event<> onValueChanged;

    int32_t MinValue() const { return minValue; }
    void SetMinValue(int32_t v) { minValue = v; }
    int32_t MaxValue() const { return maxValue; }
    void SetMaxValue(int32_t v) { maxValue = v; }
    int32_t Step() const { return step; }
    void SetStep(int32_t v) { step = v; }
    int32_t Value() const { return value; }
    // Writes the value only: no looks, no event.
    void SetValue(int32_t v) { value = v; }

    void Start() override { RefreshButtons(); }
    void Update() override;

    void Decrement() { Apply(-1); }
    void Increment() { Apply(+1); }
    void RefreshButtons();
    void Release() { held = false; }

private:
    void Apply(int direction);
    engine::Coroutine Repeat(int direction);
};
