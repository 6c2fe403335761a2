/*
 * Plays the gear's swing over time and flips the flight model's gear flag when it ends. Update
 * starts a swing when the request and the flag disagree and moves the retraction evenly. It looks
 * at the request again only after the swing is over.
 */
#include "scenes3d/landing/LandingGear.h"

#include <algorithm>

#include "scenes3d/landing/FlightPhysics.h"

void LandingGear::ResetGear() {
    gearDownRequested_ = true;
    retraction_ = 0;
}

void LandingGear::Update(float dt, FlightPhysics& flight) {
    if (gearAnimating_) {
        swingElapsed_ += dt;
        // A little early rather than a frame late when the frames add up to the swing.
        const float t = std::min(1.0f, swingElapsed_ / (SwingSeconds - 1e-4f));
        retraction_ = swingFrom_ + (swingTo_ - swingFrom_) * t;
        if (t >= 1) {
            gearAnimating_ = false;
            flight.SetLandingFlag(!flight.GetLandingFlag());
        }
    } else if (gearDownRequested_ != flight.GetLandingFlag()) {
        gearAnimating_ = true;
        // Starting from the present retraction avoids a jump: after ResetGear with the flag still
        // false, the swing runs from 0 to 0 and only delays the flag.
        swingFrom_ = retraction_;
        swingTo_ = gearDownRequested_ ? 0.0f : 1.0f;
        swingElapsed_ = 0;
    }
    airborneObjectActive_ = !flight.GetGrounded();
}

engine::Vector3 LandingGear::PartAngles(int part, float retraction) {
    switch (part) {
        case 0: return {90 * retraction, 0, 0};
        case 1: return {0, 0, 90 * retraction};
        default: return {0, 0, -90 * retraction};  // folds the other way: 270 degrees
    }
}
