#pragma once

#include <string>
#include <string_view>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Transform;

// Drives screens headless, through the same input path as the window: open a
// prefab, step frames, find objects by path, click, drag, type and read texts.
// Clicks land where the object is drawn, so a covered button is not clicked.
class UiHarness {
public:
    static constexpr double kFrame = 1.0 / 30.0;

    static GameObject* Open(std::string_view prefabPath, Transform* parent = nullptr);
    static void Step(int frames = 1, double seconds = kFrame);
    // "Root/Child/Grandchild": the first segment names an active object anywhere, the rest a path below it.
    static GameObject* Find(std::string_view path);
    // Window pixel at the centre of the object's rectangle.
    static Vector2 CenterOf(const GameObject& object);

    // Presses and releases the pointer over the object's centre (two frames).
    // False when there is no such object or it has no rectangle.
    static bool Click(std::string_view path);
    static bool Click(const GameObject& object);
    static void ClickAt(Vector2 windowPixel);
    // Presses at `from`, moves to `to` in `steps` frames, releases there.
    static void Drag(Vector2 from, Vector2 to, int steps = 5);
    static void PointerDown(Vector2 windowPixel);
    static void PointerUp(Vector2 windowPixel);
    static void PointerMove(Vector2 windowPixel);
    static void Wheel(Vector2 windowPixel, float notches);
    // Clicks the field to focus it, then types the text, one frame.
    static bool Type(std::string_view path, std::string_view text);
    static void PressKey(KeyCode key);

    // The text of the first Text on the object or below it; empty when none.
    static std::string TextOf(std::string_view path);
};

}  // namespace engine
