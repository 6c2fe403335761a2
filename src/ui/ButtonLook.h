#pragma once

namespace engine {
class Button;
}

// Switches a button between its usable and its greyed-out look. A greyed
// button no longer reacts to clicks. Greyed, its face and caption (the child
// "Label" of a UiKit button) take the theme's grey face and the dark caption
// that still reads on it; usable again, the colours it had before.
class ButtonLook {
public:
    static void Disable(engine::Button* button);
    static void Enable(engine::Button* button);
    static void Set(engine::Button* button, bool on);

    // Only the colours of the face and the caption, for looks that switch the
    // button off by other means (the steppers' interactable flag).
    static void Paint(engine::Button* button, bool greyed);
};
