/*
 * Polls touch and mouse each frame to tell a held button from a click, and leaves the timing to
 * two coroutines. Update finds the selected button and, if its repeat is enabled, starts HoldWait;
 * once that has set holdReached, Update raises pressing. LateUpdate then starts RepeatRoutine,
 * which sends steps to the target until pressing drops or a release stops it.
 */
#include "ui/PressHoldButton.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Selectable.h"
#include "ui/ScreenBase.h"

using engine::EventSystem;
using engine::Input;

void PressHoldButton::Start() {
    // Repeating is off for every button until ToggleRepeat turns it on.
    repeatEnabled.assign(buttons.size(), false);
    if (auto* screen = GetComponent<ScreenBase>()) target = screen->handle<engine::Behaviour>();
}

void PressHoldButton::Update() {
    const int touches = Input::touchCount();
    if (touches > 1) {
        // A second finger does not steal the held button.
        EventSystem::SetSelectedGameObject(lastPressed.get());
        return;
    }
    const bool touchEnded = touches > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Ended;
    const bool touchStill = touches > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Stationary;
    if (touchEnded || Input::GetMouseButtonUp(0)) {
        EventSystem::SetSelectedGameObject(nullptr);
        holdReached = holdWaiting = repeating = false;
        pressedIndex = -1;
        // A release before holdDelay has passed ends the wait here, so holdReached stays false and
        // the next press waits in full again.
        if (holdWaitId_) StopCoroutine(holdWaitId_);
        if (repeatId_) StopCoroutine(repeatId_);
        holdWaitId_ = {};
        repeatId_ = {};
    } else if (touchStill || Input::GetMouseButton(0)) {
        engine::GameObject* selected = EventSystem::currentSelectedGameObject();
        for (size_t i = 0; i < buttons.size(); ++i) {
            engine::Button* button = buttons[i];
            if (button && selected && selected == &button->gameObject()) {
                lastPressed = selected->handle();
                if (i < repeatEnabled.size() && repeatEnabled[i]) {
                    if (holdReached) {
                        pressing = true;
                        // Without leaving the loop, a later button that is not the selected one
                        // would set pressing back to false.
                        break;
                    }
                    if (!holdWaiting) {
                        pressedIndex = static_cast<int32_t>(i);
                        holdWaitId_ = StartCoroutine(HoldWait());
                        break;
                    }
                    continue;
                }
            }
            pressing = false;
        }
    } else {
        pressing = false;
    }
}

void PressHoldButton::LateUpdate() {
    if (pressing && !repeating) repeatId_ = StartCoroutine(RepeatRoutine(pressedIndex));
}

engine::Coroutine PressHoldButton::HoldWait() {
    holdWaiting = true;
    co_await engine::WaitForSeconds{holdDelay};
    holdReached = true;
    holdWaiting = false;
    interval = startInterval;
}

engine::Coroutine PressHoldButton::RepeatRoutine(int index) {
    repeating = true;
    for (;;) {
        // Looked at only between steps: if pressing drops during a wait, that wait still ends in a
        // step.
        if (!pressing) {
            repeating = false;
            co_return;
        }
        // With the default values the waits are 0.14, 0.13 and so on down to 0 at about the
        // fifteenth, where max holds them. HoldWait resets the interval for each new hold.
        interval = std::max(interval + intervalStep, 0.0f);
        co_await engine::WaitForSeconds{interval};
        // Button 2 sends the even message and button 3 the odd one, both with pair number 1; index
        // -1, no button, sends nothing.
        if (index >= 0 && index < buttonLimit) {
            if (engine::Behaviour* receiver = target.get())
                receiver->gameObject().SendMessage(index % 2 == 0 ? EvenStepMessage : OddStepMessage,
                                                   engine::MessageArg(index / 2));
        }
    }
}

void PressHoldButton::ToggleRepeat(int index) {
    if (index < 0 || static_cast<size_t>(index) >= repeatEnabled.size()) return;
    repeatEnabled[static_cast<size_t>(index)] = !repeatEnabled[static_cast<size_t>(index)];
}

void PressHoldButton::DumpState() const {
    engine::Debug::Log("----------------");
    for (const bool on : repeatEnabled) engine::Debug::Log(fmt::format("repeat enabled: {}", on ? "yes" : "no"));
    engine::Debug::Log(fmt::format("hold reached: {}, hold waiting: {}", holdReached, holdWaiting));
    engine::Debug::Log("----------------");
}
