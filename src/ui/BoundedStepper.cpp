#include "ui/BoundedStepper.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "ui/StepperLook.h"

using engine::Debug;
using engine::Input;

void BoundedStepper::Update() {
    if (Input::GetButtonDown(Input::kPressButton) && !held) {
        held = true;
        Debug::Log("stepper: pressed");
        engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
        if (minusButton && selected == &minusButton->gameObject())
            StartCoroutine(Repeat(-1));
        else if (plusButton && selected == &plusButton->gameObject())
            StartCoroutine(Repeat(+1));
    }
    if (Input::GetButtonUp(Input::kPressButton) && held) {
        Debug::Log("stepper: released");
        held = false;
        StopAllCoroutines();
    }
}

engine::Coroutine BoundedStepper::Repeat(int direction) {
    Debug::Log(direction < 0 ? "stepper: stepping down" : "stepper: stepping up");
    if (held) co_await engine::WaitForSeconds{RepeatInterval};
    for (;;) {
        Apply(direction);
        if (!held) co_return;
        co_await engine::WaitForSeconds{RepeatInterval};
    }
}

void BoundedStepper::Apply(int direction) {
    if (!StepperLook::Step(value, direction, step, minValue, maxValue)) return;
    Refresh();
}

void BoundedStepper::Refresh() {
    if (valueLabel) valueLabel->SetText(std::to_string(value));
    StepperLook::Apply(minusButton, plusButton, value, minValue, maxValue);
}
