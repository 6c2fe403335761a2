/*
 * Adds up the game's scaled and unscaled clocks frame by frame, and turns uneven real time into a
 * whole number of logic frames. The clocks are static and shared by all callers; a FixedStep keeps
 * its own unspent time between calls.
 */
#include "engine/Time.h"

#include <chrono>

namespace engine {

namespace {
const auto processStart = std::chrono::steady_clock::now();
}

float Time::realtimeSinceStartup() {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - processStart).count();
}

void Time::Advance(double seconds) {
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(seconds);
    deltaTime_ = static_cast<float>(seconds * timeScale_);
    unscaledTime_ += seconds;
    time_ += seconds * timeScale_;
}

FixedStep::FixedStep(int rate, int maxCatchUp) : rate_(rate < 1 ? 1 : rate), maxCatchUp_(maxCatchUp < 1 ? 1 : maxCatchUp) {}

void FixedStep::SetRate(int rate) { rate_ = rate < 1 ? 1 : rate; }

int FixedStep::Advance(double realSeconds) {
    if (realSeconds > 0) pending_ += realSeconds;
    // A hair of tolerance, so that 1/60 + 1/60 counts as one frame of 1/30.
    const double frame = step();
    int frames = static_cast<int>(pending_ / frame + 1e-6);
    // At 30 a second, 0.2 s is 6 frames; with a limit of 3 it returns 3 and drops all gathered
    // time.
    if (frames > maxCatchUp_) {
        frames = maxCatchUp_;
        pending_ = 0;
        return frames;
    }
    pending_ -= frames * frame;
    // The tolerance can count a frame slightly early, which leaves a tiny debt here.
    if (pending_ < 0) pending_ = 0;
    return frames;
}

double FixedStep::untilNext() const {
    const double left = step() - pending_;
    return left > 0 ? left : 0;
}

void Time::Reset() {
    time_ = 0;
    unscaledTime_ = 0;
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    levelLoadTime_ = 0;
}

}  // namespace engine
