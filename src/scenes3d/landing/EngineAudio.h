#pragma once

#include "engine/Behaviour.h"

namespace engine {
class AudioSource;
}
class FlightPhysics;

// The landing aircraft's sounds: the engines, whose pitch climbs with the
// power and the speed and whose volume is full from half power up; the rush
// of air, rising with the speed to its top at 100 m/s; and the thump of a
// good touch-down. With the game's sound effects off it stays silent.
class EngineAudio : public engine::Behaviour {
public:
    static constexpr float LowPitch = 0.4f, HighPitch = 2.0f, SpeedPitchFactor = 0.002f;
    static constexpr float WindBasePitch = 0.2f, WindPitchFactor = 0.004f, WindMaxSpeed = 100;
    static constexpr float EngineVolumeScale = 0.5f, WindVolume = 0.5f;

    struct Levels {
        float enginePitch = 0, engineVolume = 0, windPitch = 0, windVolume = 0;
    };
    // For the engine power, its most, the forward speed and the whole speed.
    static Levels For(float power, float maxPower, float forwardSpeed, float speed);

    // Set before Start; silent without it.
    FlightPhysics* flight = nullptr;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void PlayTouchdown();

private:
    engine::AudioSource* engine_ = nullptr;
    engine::AudioSource* wind_ = nullptr;
    engine::AudioSource* touchdown_ = nullptr;
};
