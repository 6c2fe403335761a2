#pragma once

#include "ui/PressHoldButton.h"

// Press-and-hold steppers for up to six buttons (three pairs): the hold and
// the ever faster repeat of PressHoldButton, sent to the component beside it
// on the same object, whatever its kind (PressHoldButton::EvenStepMessage
// for buttons 0, 2 and 4, OddStepMessage for 1, 3 and 5, with the pair).
class HoldRepeatButtonGroup : public PressHoldButton {
public:
    static constexpr int ButtonLimit = 6;

    HoldRepeatButtonGroup() { buttonLimit = ButtonLimit; }
    void Start() override;
};
