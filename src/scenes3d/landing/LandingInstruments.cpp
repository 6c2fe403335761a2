/*
 * Turns flight readings into positions, angles and warning states. A tape needs Init before its
 * first Update, which slides by the change from the remembered value. The needle, pointer, compass
 * and horizon functions keep nothing between calls, while Guidance holds its boxes from one update
 * to the next.
 */
#include "scenes3d/landing/LandingInstruments.h"

#include <algorithm>
#include <cmath>

void InstrumentTape::Init(float value) {
    previous_ = value;
    const int b = static_cast<int>(value);
    const int c = b % step_;
    // Rounds to the nearest step, halves upwards: with a step of 20, a value of 150 puts 160 in
    // the middle and runs the labels from 300 down to 20.
    const int d = c > step_ / 2 - 1 ? step_ : 0;
    order_ = {0, 1, 2};
    for (int i = 0; i < Segments; ++i) y_[i] = SegmentSpacing - SegmentSpacing * i;
    for (int j = 0; j < Labels; ++j) labels_[j] = b - c + d + (Labels / 2) * step_ - step_ * j;
    readout_ = b;
}

void InstrumentTape::Update(float value) {
    readout_ = static_cast<int>(value);
    const float slide = (value - previous_) * unitsPerValue_;
    previous_ = value;
    for (float& y : y_) y -= slide;
    const int top = order_[0], mid = order_[1], bottom = order_[2];
    // The value has fallen, so the top segment moves below the bottom one and counts on down.
    // Labels line up only if five steps slide one spacing, as 5 × 20 × 1.8 = 180 does.
    if (y_[mid] > JumpThreshold) {
        y_[top] -= Segments * SegmentSpacing;
        const int m = labels_[LabelsPerSegment * bottom + LabelsPerSegment - 1];
        for (int k = 0; k < LabelsPerSegment; ++k) labels_[LabelsPerSegment * top + k] = m - step_ * (k + 1);
        order_ = {mid, bottom, top};
    } else if (y_[mid] < -JumpThreshold) {
        y_[bottom] += Segments * SegmentSpacing;
        const int t = labels_[LabelsPerSegment * top];
        for (int k = 0; k < LabelsPerSegment; ++k)
            labels_[LabelsPerSegment * bottom + k] = t + step_ * (LabelsPerSegment - k);
        order_ = {bottom, top, mid};
    }
}

namespace landinginstruments {

float ClimbNeedleY(float v) {
    const float e = std::abs(v);
    const float scale = e < 1 ? 31 * e : e < 2 ? 31 + 31 * (e - 1) : e < 6 ? 62 + 23 * (e - 2) / 4 : 83;
    // The 1 comes off after the sign is applied: level gives -1, a climb of 4 gives 72.5, a sink
    // of 4 gives -74.5.
    return (v < 0 ? -scale : scale) - 1;
}

float RunwayPointerAngle(float fx, float fz, float rx, float rz) {
    const float lf = std::hypot(fx, fz), lr = std::hypot(rx, rz);
    if (lf <= 0 || lr <= 0) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN. A runway square to the right
    // is 90 degrees, capped to 43 and returned as 317.
    const float cosine = std::clamp((fx * rx + fz * rz) / (lf * lr), -1.0f, 1.0f);
    const float a = std::min(43.0f, std::acos(cosine) * 57.29578f);
    // The up part of forward × to-runway: positive when the runway lies to the right.
    const float c = fz * rx - fx * rz;
    return c > 0 ? 360 - a : a;
}

float CompassCardAngle(float fx, float fz) {
    const float yaw = std::atan2(fx, fz) * 57.29578f;
    return yaw < 0 ? yaw + 360 : yaw;
}

HorizonPose Horizon(float roll, float pitch) {
    constexpr float kDegrees = 57.29578f, kUnitsPerDegree = 3.3f;
    const float along = pitch * kDegrees * kUnitsPerDegree;
    return {roll * kDegrees, {-along * std::sin(roll), along * std::cos(roll)}};
}

void Guidance::Update(float d, float startDistance, bool grounded, float knots, float feet) {
    if (d < 1280 && markerShown) markerShown = false;
    if (d < startDistance * 0.18f) {
        speed = Speed::None;
        altitude = Altitude::None;
        return;
    }
    if (!(d < 15000 && !grounded)) return;
    const float f = std::clamp((d - 1000) / (15000 - 1000), 0.0f, 1.0f);
    const float speedDiff = knots - (140 + 140 * f);
    // The tolerance widens with distance: at 8 km the targets are 210 kn within 45 and 3000 ft
    // within 225. A lit box keeps its direction until the value is back in the band.
    if (std::abs(speedDiff) > (f + 1) * 30) {
        if (speed == Speed::None) speed = speedDiff > 0 ? Speed::TooFast : Speed::TooSlow;
    } else {
        speed = Speed::None;
    }
    const float feetDiff = feet - 6000 * f;
    if (std::abs(feetDiff) > (f + 1) * 150) {
        if (altitude == Altitude::None) altitude = feetDiff > 0 ? Altitude::TooHigh : Altitude::TooLow;
    } else {
        altitude = Altitude::None;
    }
}

}  // namespace landinginstruments
