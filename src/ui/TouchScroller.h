#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// A range picker: a track of 7 equal steps with a left and a right handle
// dragged by one finger. A handle snaps to whole steps (100 units on the
// 700-unit track) and stays two steps from the other; a fill spans the range
// between them. The new-game setup reads the steps 0 to 7 of the two handles.
// The finger's movement is taken in canvas units, so the handle follows it on
// any window.
class TouchScroller : public engine::Behaviour {
public:
    static constexpr float TrackWidth = 700;
    static constexpr int Steps = 7;
    static constexpr float StepWidth = 100;
    static constexpr float MinimumSpacing = 200;

    engine::RectTransform* fill = nullptr;
    engine::RectTransform* track = nullptr;
    engine::RectTransform* leftHandle = nullptr;       // anchored at the track's left edge: x from 0 up
    engine::RectTransform* rightHandle = nullptr;      // anchored at its right edge: x from -700 up to 0
    engine::RectTransform* dragProxy = nullptr;        // anchored at its left edge; follows the finger freely
    engine::Vector2 touchPosition, lastTouchPosition;  // window pixels
    float leftStep = 0;
    float rightStep = 7;
    int dragState = 0;  // 0 none, 1 the left handle, 2 the right handle
    engine::Event<> onChanged;

    float GetStepX() const { return leftStep; }   // the left handle
    float GetStepY() const { return rightStep; }  // the right handle
    void LogSelected();
    void Update() override;

    // The picker's track, fill, handles and proxy made under `parent`, with the picker on `parent`.
    static TouchScroller* Build(engine::GameObject& parent);

private:
    void UpdateLeftStep();
    void UpdateRightStep();
    void ApplyFill();
};
