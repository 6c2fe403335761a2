#pragma once

namespace engine {
class Button;
}

// Switches a button between its usable and its greyed-out look. A greyed
// button no longer reacts to clicks.
class ButtonLook {
public:
    static void Disable(engine::Button* button);
    static void Enable(engine::Button* button);
    static void Set(engine::Button* button, bool on);
};
