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
    V,
    W,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Plus,   // + and = (the same key unshifted), and the keypad's +
    Minus,  // - and the keypad's -
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // window pixels, origin at the lower left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Two fingers pinching and twisting, as the desktop gives them: the mouse
// wheel (each notch spreads the fingers by Input::kWheelNotchSpread canvas
// units, about the pointer) and a trackpad's or touch screen's pinch. It is
// active only in the frames that bring a change.
struct Pinch {
    bool active = false;
    Vector2 centre;    // window pixels, origin at the lower left
    float spread = 0;  // change of the distance between the fingers, window pixels; > 0 apart
    float twist = 0;   // turn of the finger pair, degrees, counter-clockwise on the screen
};

// The frame's input as the game reads it. The mouse stands in for the touch
// screen: while its left button is down (and in the frame it comes up) it is
// touch 0; two-finger gestures come as the frame's Pinch. The arrow keys (or
// W, A, S, D), and the mouse moved while the right button is held, stand in
// for tilting the device (the accelerometer).
//
// The window backend and tests queue raw events; each frame takes the queued
// events in order up to the first press or release of a button or key, so no
// press is lost between two frames and each lands where the pointer was.
class Input {
public:
    // The virtual button of the primary pointer (left mouse button, touch 0).
    static constexpr std::string_view kPressButton = "Press";
    // How far one wheel notch spreads the pinching fingers, in canvas units.
    static constexpr float kWheelNotchSpread = 40.0f;

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    static Touch GetTouch(int index);
    // The frame's pinch: the wheel's notches and the gestures queued, summed.
    static Pinch pinch();

    // Virtual buttons by name: "Press" (the primary pointer), "Submit" (Return), "Cancel" (Escape).
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // Held keys stay held through the system's key repeats; each repeat is a fresh GetKeyDown.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // The text typed this frame (UTF-8).
    static const std::string& inputString();
    // The text an input method is composing and has not typed yet (UTF-8),
    // empty when none, and its cursor in characters from the start; it stays
    // from frame to frame until the method changes it, types it or ends.
    static const std::string& compositionString();
    static int compositionCursor();

    // Gravity as the device would feel it: (0, 0, -1) lying flat; x grows when
    // tilted right, y when tilted away from the player.
    static Vector3 acceleration();

    // ---- for the window backend and tests ----
    static void QueuePointerMove(Vector2 windowPixels);
    static void QueuePointerButton(int button, bool down);
    static void QueueWheel(Vector2 delta);
    static void QueueKey(KeyCode key, bool down);
    // The system repeats a held key.
    static void QueueKeyRepeat(KeyCode key);
    // A pinch gesture's step: its centre (window pixels), the change of the
    // fingers' distance (window pixels) and their turn (degrees, counter-clockwise).
    static void QueuePinch(Vector2 centre, float spread, float twist);
    static void QueueText(std::string utf8);
    // The input method's composition now (empty: none any more), its cursor in characters.
    static void QueueComposition(std::string utf8, int cursor);
    static void SetMousePresent(bool present);

    // Engine internals.
    static void BeginFrame(float unscaledDeltaTime);
    static void Reset();
};

}  // namespace engine
