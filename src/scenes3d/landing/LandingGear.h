#pragma once

#include "engine/Math.h"

class FlightPhysics;

// The landing gear of the landing game's aircraft. The gear lever sets the
// request; when the gear stands still and the request differs from the
// flight model's gear-down flag, the three gear parts swing for 6 s, and only
// when they arrive is the flag inverted: until then the gear counts as not
// yet moved. A request changed during a swing is kept and followed by a
// second swing once the first has ended.
class LandingGear {
public:
    static constexpr float SwingSeconds = 6;
    static constexpr int PartCount = 3;

    void SetGearRequest(bool down) { gearDownRequested_ = down; }
    // Asks for the gear down and puts the parts down at once; a swing already
    // running still ends with its flag inversion.
    void ResetGear();
    // Once a frame, with the frame's scaled time.
    void Update(float dt, FlightPhysics& flight);

    bool gearAnimating() const { return gearAnimating_; }
    bool gearDownRequested() const { return gearDownRequested_; }
    // The object shown only in the air.
    bool airborneObjectActive() const { return airborneObjectActive_; }
    // How far the gear is folded away: 0 down, 1 up.
    float retraction() const { return retraction_; }
    // The local rotation (Euler degrees) of gear part 0, 1 or 2 at a retraction.
    static engine::Vector3 PartAngles(int part, float retraction);

private:
    bool gearAnimating_ = false;
    bool gearDownRequested_ = false;
    bool airborneObjectActive_ = true;
    // The gear of a new aircraft is up.
    float retraction_ = 1;
    float swingFrom_ = 1;
    float swingTo_ = 1;
    float swingElapsed_ = 0;
};
