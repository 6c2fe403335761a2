#pragma once

namespace engine {

class GameObject;

// The engine's own showcase canvas, shown by the window until the game's
// scenes exist: panels with rounded corners and a gradient, text in three
// sizes, two buttons, a fill bar, a texture and a line graph. Object names are fixed so
// that the screenshot test can find every part.
class UiDemo {
public:
    static GameObject* Build();
    // Holds the pointer down on the first button (for a screenshot of its pressed look).
    static void PressFirstButton();
};

}  // namespace engine
