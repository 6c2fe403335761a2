#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Button;
}

// Turns a long press on one of up to four buttons into step messages sent to
// the screen on the same object, faster and faster while the press lasts.
// Buttons 0 and 2 send EvenStepMessage, 1 and 3 OddStepMessage, with the pair
// number (index / 2). A short press is left to the buttons' own clicks.
class PressHoldButton : public engine::Behaviour {
public:
    static constexpr std::string_view EvenStepMessage = "OnHoldStepEven";
    static constexpr std::string_view OddStepMessage = "OnHoldStepOdd";

    engine::Handle<engine::Behaviour> target;
    std::vector<engine::Button*> buttons;
    std::vector<bool> repeatEnabled;
    int32_t pressedIndex = -1;
    bool pressing = false;
    bool repeating = false;
    bool holdReached = false;
    bool holdWaiting = false;
    float holdDelay = 0.3f;
    float startInterval = 0.15f;
    float interval = 0;
    float intervalStep = -0.01f;
    engine::Handle<engine::GameObject> lastPressed;
    // Buttons from this index on send nothing.
    int buttonLimit = 4;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void ToggleRepeat(int index);
    void DumpState() const;

private:
    engine::Coroutine HoldWait();
    engine::Coroutine RepeatRoutine(int index);
    engine::CoroutineId holdWaitId_;
    engine::CoroutineId repeatId_;
};
