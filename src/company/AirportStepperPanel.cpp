/*
 * Turns a held minus or plus button into repeated calls of StepBy. CheckPress makes the first step
 * and starts the Repeat coroutine, which goes on until StopHold clears holding, on release or at a
 * limit.
 */
#include "company/AirportStepperPanel.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Selectable.h"

void AirportStepperPanel::Update() {
    CheckPress();
    CheckRelease();
}

void AirportStepperPanel::CheckPress() {
    if (!engine::Input::GetButtonDown(engine::Input::kPressButton) || holding || !HoldAllowed()) return;
    const engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    if (!selected) return;
    const bool minus = minusButton && selected == &minusButton->gameObject();
    const bool plus = plusButton && selected == &plusButton->gameObject();
    engine::Button* button = minus ? minusButton : plus ? plusButton : nullptr;
    if (!button || !button->enabled()) return;
    const int direction = minus ? -1 : +1;
    holdTime = 0;
    if (!StepBy(direction)) return;
    // A press that reached the limit holds nothing.
    if (!button->enabled()) {
        engine::EventSystem::SetSelectedGameObject(nullptr);
        return;
    }
    // Set before the coroutine starts, because its loop ends as soon as holding is false.
    holding = true;
    heldDirection = direction;
    repeat_ = StartCoroutine(Repeat(direction));
}

void AirportStepperPanel::CheckRelease() {
    if (engine::Input::GetButtonUp(engine::Input::kPressButton) && holding) StopHold();
}

engine::Coroutine AirportStepperPanel::Repeat(int direction) {
    while (holding) {
        co_await engine::WaitForSeconds{RepeatInterval};
        if (!holding) co_return;
        // The waits of the first half second only add up holdTime, about ten of them, and do not
        // step.
        if (holdTime < HoldBeforeRepeat)
            holdTime += RepeatInterval;
        else {
            inRepeat_ = true;
            StepBy(direction);
            inRepeat_ = false;
        }
    }
}

void AirportStepperPanel::StopHold() {
    // A step of the repeat itself may end the hold: the repeat then ends by itself.
    if (holding && !inRepeat_) StopCoroutine(repeat_);
    holding = false;
    heldDirection = 0;
    engine::EventSystem::SetSelectedGameObject(nullptr);
}

// During a press's first step holding is still false, so this does nothing then and CheckPress
// handles the limit itself.
void AirportStepperPanel::StopHoldAtLimit(int direction) {
    if (holding && heldDirection == direction) StopHold();
}
