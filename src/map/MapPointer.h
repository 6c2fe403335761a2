#pragma once

#include <optional>

#include "engine/Input.h"
#include "engine/Math.h"

// What the map's cameras read of the pointer: distances in canvas units (so
// a high-DPI window drags and taps like any other), the one finger in a given
// phase, drag steps, and the desktop's pinch as a gesture that begins, moves
// and ends.
namespace MapPointer {

engine::Vector2 Units(engine::Vector2 windowPixels);
float Units(float windowPixels);

// The frame's touch while exactly one finger is down, when it is in that phase.
std::optional<engine::Touch> OneTouch(engine::TouchPhase phase);

// A drag sample: `velocity` becomes the step from `last` to `position` in
// canvas units. False when it did not move; else `last` follows and true.
bool Drag(engine::Vector2 position, engine::Vector2& last, engine::Vector2& velocity);

// The frame's pinch, unless it happens over the interface.
engine::Pinch PinchOffInterface();

// Follows a pinch from frame to frame: it begins in the first frame that
// moves it and ends in the first frame that does not.
class PinchGesture {
public:
    struct Frame {
        bool began = false;
        bool ended = false;
    };
    Frame Next(const engine::Pinch& pinch);
    bool active() const { return active_; }

private:
    bool active_ = false;
};

}  // namespace MapPointer
