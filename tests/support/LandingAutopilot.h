#pragma once

#include "engine/Math.h"

// What the player of the landing game sees: the instruments (speed, altitude,
// climb, horizon, compass) and, through the windscreen, where the runway's
// centre line and threshold lie.
struct CockpitView {
    float speedKnots = 0;
    float altitudeFeet = 0;
    float climbFeetPerMinute = 0;
    float rollDegrees = 0;   // right wing low positive
    float pitchDegrees = 0;  // nose up positive
    // Sideways from the centre line (metres, right positive) and the track
    // across it (degrees, right positive); metres to the threshold.
    float offLine = 0;
    float trackDegrees = 0;
    float toThreshold = 0;
    bool onRunway = false;
    bool gearDown = false;
};

// The controls the player moves: the stick, the throttle, flap and brake
// sliders, the gear lever and the reverse-thrust key.
struct CockpitControls {
    float roll = 0;
    float pitch = 0;
    float throttle = 0.5f;
    float flaps = 0;
    float brake = 0;
    bool gearDown = false;
    bool reverse = false;
};

// Flies an approach and landing as a careful player would: down the glide
// path at the speeds the guidance asks, gear and flaps out in time, a flare
// over the threshold, then reverse thrust and brakes on the runway.
class LandingAutopilot {
public:
    CockpitControls Fly(const CockpitView& view, float dt);

private:
    float previousPitch_ = 0;
    float previousRoll_ = 0;
    CockpitControls controls_;
};
