/*
 * Turns the aircraft's power and speed into pitch and volume for two looping sources, and plays a
 * third once on touch-down. Start makes the sources, sets their levels and then starts the loops;
 * Update follows the flight model from there.
 */
#include "scenes3d/landing/EngineAudio.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes3d/AirportSounds.h"
#include "scenes3d/landing/FlightPhysics.h"
#include "state/GameManager.h"

namespace {

// Zero as the divisor gives silence instead of a division by zero; negative power, as in reverse
// thrust, also clamps to 0.
float Clamp01Ratio(float a, float b) { return b == 0 ? 0 : std::clamp(a / b, 0.0f, 1.0f); }

engine::AudioSource* Source(engine::GameObject& o, std::string_view clip, bool loop, float near, float far) {
    auto* source = o.AddComponent<engine::AudioSource>();
    source->SetClip(engine::Resources::LoadAudioClip(clip));
    source->SetLoop(loop);
    source->playOnAwake = false;
    source->spatialBlend = 1;
    source->minDistance = near;
    source->maxDistance = far;
    return source;
}

}  // namespace

EngineAudio::Levels EngineAudio::For(float power, float maxPower, float forwardSpeed, float speed) {
    const float share = Clamp01Ratio(power, maxPower);
    // Power 20 of 40 at 50 m/s straight ahead gives engine pitch 0.4 + 0.8 + 0.1 = 1.3 at full
    // volume, and wind pitch 0.4 at volume 0.25.
    return {LowPitch + (HighPitch - LowPitch) * share + forwardSpeed * SpeedPitchFactor,
            Clamp01Ratio(power, maxPower * EngineVolumeScale), WindBasePitch + speed * WindPitchFactor,
            Clamp01Ratio(speed, WindMaxSpeed) * WindVolume};
}

void EngineAudio::Start() {
    const GameManager* gm = GameManager::instance();
    if ((gm && gm->soundOn == 0) || !flight) {
        SetEnabled(false);
        return;
    }
    engine_ = Source(gameObject(), AirportSounds::EnginePath, true, 50, 1000);
    wind_ = Source(gameObject(), AirportSounds::WindPath, true, 10, 100);
    touchdown_ = Source(gameObject(), AirportSounds::TouchdownPath, false, 10, 400);
    // Sets the levels before the loops are first heard.
    Update();
    engine_->Play();
    wind_->Play();
}

void EngineAudio::Update() {
    if (!engine_ || !flight) return;
    const Levels l = For(flight->GetEnginePower(), flight->GetMaxEnginePower(), flight->GetForwardSpeed(),
                         flight->body().velocity().magnitude());
    engine_->SetPitch(l.enginePitch);
    engine_->SetVolume(l.engineVolume);
    wind_->SetPitch(l.windPitch);
    wind_->SetVolume(l.windVolume);
}

void EngineAudio::OnDisable() {
    // The loops are muted, not stopped, so the next Update brings them back. Sources are missing
    // if Start turned the sounds off.
    if (engine_) engine_->SetVolume(0);
    if (wind_) wind_->SetVolume(0);
}

void EngineAudio::PlayTouchdown() {
    if (touchdown_ && enabled()) touchdown_->Play();
}
