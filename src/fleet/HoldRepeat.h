#pragma once

#include <functional>
#include <initializer_list>

#include "engine/Coroutine.h"

namespace engine {
class Button;
}

// The press and hold of a pair of stepper buttons: a press steps at once, a
// held button steps again after 0.5 s and then every 0.05 s until the touch
// ends. The screen checks each frame for a press on one of its buttons and
// for the end of the touch, and runs the repeat as its own coroutine.
struct HoldRepeat {
    static constexpr float FirstRepeat = 0.5f;
    static constexpr float NextRepeats = 0.05f;

    bool holding = false;
    float repeatInterval = 0;
    int direction = 0;  // 0 none, 1 the first button (minus), 2 the second (plus)

    // On the frame a single touch begins: 1 or 2 when it began on the first or
    // the second button (the selected object of the interface), else 0.
    static int PressedOn(engine::Button* first, engine::Button* second);
    // True on the frame the first touch ends.
    static bool Released();
    // The repeat: `step` at once, then after the waits, while held.
    engine::Coroutine Run(std::function<void()> step);
    void Stop() {
        holding = false;
        direction = 0;
    }
};
