#pragma once

#include <array>
#include <string_view>

#include "engine/Math.h"

// The landing game's instruments worked out from what the flight model
// reads, without drawing them: the moving tapes of speed and altitude, the
// climb needle's reach and the approach guidance.

// A tape of three segments, five labels each, that slides by a fixed number
// of units per unit of its value. When the middle segment slides more than
// 90 units off the middle, the segment at the far end jumps 540 units to the
// other end with the next five values of its neighbour, so the tape never
// runs out. At most one segment jumps in a frame.
class InstrumentTape {
public:
    static constexpr int Segments = 3;
    static constexpr int LabelsPerSegment = 5;
    static constexpr int Labels = Segments * LabelsPerSegment;
    static constexpr float SegmentSpacing = 180;
    static constexpr float JumpThreshold = 90;

    // `step` between labels, `unitsPerValue` of sliding.
    InstrumentTape(int step, float unitsPerValue) : step_(step), unitsPerValue_(unitsPerValue) {}

    // Segments back in their places, the middle label showing the value to
    // the nearest step.
    void Init(float value);
    // Slides by the change since the last value and jumps a segment if due.
    void Update(float value);

    int readout() const { return readout_; }
    float segmentY(int segment) const { return y_[segment]; }
    int label(int index) const { return labels_[index]; }
    // The segments from top to bottom.
    const std::array<int, Segments>& order() const { return order_; }

private:
    int step_;
    float unitsPerValue_;
    float previous_ = 0;
    int readout_ = 0;
    std::array<float, Segments> y_{};
    std::array<int, Labels> labels_{};
    std::array<int, Segments> order_{0, 1, 2};
};

namespace landinginstruments {

// The climb needle's reach (units up, or down for a sink) for thousands of
// feet a minute: fine near level, coarse beyond 2, stopping at 6.
float ClimbNeedleY(float thousandsOfFeetPerMinute);

// The angle (degrees) the runway pointer shows: from the nose to the runway,
// at most 43, 360 minus it when the runway lies to the right.
float RunwayPointerAngle(float forwardX, float forwardZ, float toRunwayX, float toRunwayZ);

// The compass card's turn (degrees, counter-clockwise): the heading, 0 north
// to 360, so that the card shows the heading under its top mark.
float CompassCardAngle(float forwardX, float forwardZ);

// The horizon of the attitude indicator for the bank and the pitch (radians,
// right wing low and nose down positive): turned with the bank, and moved
// 3.3 units a degree of pitch along the turned vertical.
struct HorizonPose {
    float degrees = 0;
    engine::Vector2 offset;
};
HorizonPose Horizon(float rollRadians, float pitchRadians);

// The guidance boxes of the approach: too fast or too slow, too high or too
// low against targets that fall with the distance to the runway, from 280 kn
// and 6000 ft at 15 km to 140 kn and the ground at 1 km.
struct Guidance {
    enum class Speed { None, TooFast, TooSlow };
    enum class Altitude { None, TooHigh, TooLow };
    Speed speed = Speed::None;
    Altitude altitude = Altitude::None;
    bool markerShown = true;

    // `distance` to the runway point, the distance at the start, on the
    // ground or not, the speed in knots and the altitude in feet.
    void Update(float distance, float startDistance, bool grounded, float knots, float feet);
};

}  // namespace landinginstruments
