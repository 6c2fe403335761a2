#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

enum class KeyCode {
    None,
    Backspace,
    Delete,
    Tab,
    Return,
    Escape,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    D,
    S,
    W,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // window pixels, origin at the lower left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The frame's input as the game reads it. The mouse stands in for the touch
// screen: while its left button is down (and in the frame it comes up) it is
// touch 0. The arrow keys (or W, A, S, D), and the mouse moved while the right
// button is held, stand in for tilting the device (the accelerometer).
//
// The window backend and tests queue raw events; each frame takes the queued
// events in order up to the first press or release of a button or key, so no
// press is lost between two frames and each lands where the pointer was.
class Input {
public:
    // The virtual button of the primary pointer (left mouse button, touch 0).
    static constexpr std::string_view kPressButton = "Press";

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    static Touch GetTouch(int index);

    // Virtual buttons by name: "Press" (the primary pointer), "Submit" (Return), "Cancel" (Escape).
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // The text typed this frame (UTF-8).
    static const std::string& inputString();

    // Gravity as the device would feel it: (0, 0, -1) lying flat; x grows when
    // tilted right, y when tilted away from the player.
    static Vector3 acceleration();

    // ---- for the window backend and tests ----
    static void QueuePointerMove(Vector2 windowPixels);
    static void QueuePointerButton(int button, bool down);
    static void QueueWheel(Vector2 delta);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(std::string utf8);
    static void SetMousePresent(bool present);

    // Engine internals.
    static void BeginFrame(float unscaledDeltaTime);
    static void Reset();
};

}  // namespace engine
