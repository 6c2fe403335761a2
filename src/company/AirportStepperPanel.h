#pragma once

#include "engine/Coroutine.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
}

// A panel of the airport view whose count is set with a minus and a plus
// button held down: the press steps at once; held, the count steps again
// every 0.05 s once half a second has passed, until the button is released or
// the step is refused. The panel decides each step and greys its buttons.
class AirportStepperPanel : public PanelBase {
public:
    static constexpr float RepeatInterval = 0.05f;
    static constexpr float HoldBeforeRepeat = 0.5f;

    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;
    bool holding = false;
    float holdTime = 0;
    int heldDirection = 0;  // -1 minus, +1 plus, 0 none

    void Update() override;
    void CheckPress();
    void CheckRelease();
    void StopHold();
    // Stops the hold when its button is the one that reached its limit.
    void StopHoldAtLimit(int direction);

protected:
    // One step down (-1) or up (+1) when the panel allows it; true when stepped.
    virtual bool StepBy(int direction) = 0;
    virtual bool HoldAllowed() const { return true; }

private:
    engine::Coroutine Repeat(int direction);
    engine::CoroutineId repeat_{};
    bool inRepeat_ = false;
};
