#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// An integer kept inside [minValue, maxValue] by a minus and a plus button that
// step every 0.1 s while held, showing the value in its own label. A press
// shorter than one tick changes nothing.
class BoundedStepper : public engine::Behaviour {
public:
    static constexpr float RepeatInterval = 0.1f;

    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;
    engine::Text* valueLabel = nullptr;
    bool held = false;
    int32_t value = 0;
    int32_t minValue = 0;
    int32_t maxValue = 10;
    int32_t step = 1;

    int32_t Value() const { return value; }
    void SetValue(int32_t v) { value = v; }
    int32_t MinValue() const { return minValue; }
    void SetMinValue(int32_t v) { minValue = v; }
    int32_t MaxValue() const { return maxValue; }
    void SetMaxValue(int32_t v) { maxValue = v; }
    int32_t Step() const { return step; }
    void SetStep(int32_t v) { step = v; }

    void Update() override;
    // Writes the value into the label and re-applies the limit looks.
    void Refresh();

private:
    void Apply(int direction);
    engine::Coroutine Repeat(int direction);
};
