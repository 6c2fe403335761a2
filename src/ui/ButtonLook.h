#pragma once

namespace engine {
class Button;
}

// Switches a button between its usable and its greyed-out look. A greyed
// button no longer reacts to clicks. The looks are the theme's button faces
// with their captions (the child "Label" of a UiKit button): white with a teal
// caption, or grey with a dark grey caption that still reads on it.
class ButtonLook {
public:
    static void Disable(engine::Button* button);
    static void Enable(engine::Button* button);
    static void Set(engine::Button* button, bool on);

    // Only the colours of the face and the caption, for looks that switch the
    // button off by other means (the steppers' interactable flag).
    static void Paint(engine::Button* button, bool greyed);
};
