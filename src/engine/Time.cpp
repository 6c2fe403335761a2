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

void Time::Reset() {
    time_ = 0;
    unscaledTime_ = 0;
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

}  // namespace engine
