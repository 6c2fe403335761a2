#include "ui/RepeatStepper.h"

#include <algorithm>

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "ui/StepperLook.h"

using engine::Input;

void RepeatStepper::Update() {
    if (Input::GetButtonDown(Input::kPressButton) && !held) {
        held = true;
        heldTime = 0;
        engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
        if (minusButton && selected == &minusButton->gameObject())
            StartCoroutine(Repeat(-1));
        else if (plusButton && selected == &plusButton->gameObject())
            StartCoroutine(Repeat(+1));
    }
    // The tick already waiting still runs once after the release: that is the
    // step of a short tap.
    if (Input::GetButtonUp(Input::kPressButton) && held) held = false;
}

engine::Coroutine RepeatStepper::Repeat(int direction) {
    if (held) co_await engine::WaitForSeconds{repeatInterval};
    for (;;) {
        if (!enableRepeat || heldTime >= 0.5f || heldTime == 0) {
            Apply(direction);
            if (!enableRepeat) held = false;
        }
        if (heldTime < 0.5f) heldTime += 0.1f;
        if (!held) co_return;
        co_await engine::WaitForSeconds{repeatInterval};
    }
}

void RepeatStepper::Apply(int direction) {
    if (!StepperLook::Step(value, direction, step, minValue, maxValue)) return;
    RefreshButtons();
    onValueChanged.Invoke();
}

void RepeatStepper::RefreshButtons() { StepperLook::Apply(minusButton, plusButton, value, minValue, maxValue); }
