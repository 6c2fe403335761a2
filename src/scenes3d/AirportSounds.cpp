#include "scenes3d/AirportSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Resources.h"
#include "state/GameAudio.h"

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr int kRate = GameAudio::SampleRate;

// Noise that repeats after the loop's length, so that the loop has no seam:
// a fixed table of random values read round.
std::vector<float> LoopNoise(std::size_t n, std::uint32_t seed) {
    std::vector<float> v(n);
    for (float& x : v) {
        seed = seed * 1664525u + 1013904223u;
        x = static_cast<float>(seed >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return v;
}

// A one-pole low pass run twice round the loop, so that its start follows on from its end.
std::vector<float> LowPass(const std::vector<float>& in, float cutoff) {
    const float a = 1 - std::exp(-kTwoPi * cutoff / static_cast<float>(kRate));
    std::vector<float> out(in.size());
    float y = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < in.size(); ++i) out[i] = y += a * (in[i] - y);
    return out;
}

std::shared_ptr<engine::AudioClip> Clip(std::string name, std::vector<float> samples, float peak) {
    float most = 0;
    for (float s : samples) most = std::max(most, std::fabs(s));
    if (most > 0)
        for (float& s : samples) s *= peak / most;
    return std::make_shared<engine::AudioClip>(std::move(name), std::move(samples), 1, kRate);
}

// A tone of a whole number of cycles over the loop, near the frequency asked for.
float LoopTone(std::size_t i, std::size_t n, float frequency) {
    const float cycles = std::round(frequency * static_cast<float>(n) / static_cast<float>(kRate));
    return std::sin(kTwoPi * cycles * static_cast<float>(i) / static_cast<float>(n));
}

}  // namespace

std::shared_ptr<engine::AudioClip> AirportSounds::MakeEngine() {
    const std::size_t n = static_cast<std::size_t>(LoopSeconds * kRate);
    const auto rush = LowPass(LoopNoise(n, 7), 900);
    const auto rumble = LowPass(LoopNoise(n, 8), 120);
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i)
        s[i] = 0.9f * rush[i] + 1.4f * rumble[i] + 0.08f * LoopTone(i, n, 1860) + 0.05f * LoopTone(i, n, 3720) +
               0.06f * LoopTone(i, n, 140);
    return Clip("airport engine", std::move(s), 0.25f);
}

std::shared_ptr<engine::AudioClip> AirportSounds::MakeAmbience() {
    const std::size_t n = static_cast<std::size_t>(LoopSeconds * kRate);
    const auto wind = LowPass(LoopNoise(n, 11), 400);
    const auto far = LowPass(LoopNoise(n, 12), 60);
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The wind swells twice a loop.
        const float swell = 0.7f + 0.3f * std::sin(kTwoPi * 2 * static_cast<float>(i) / static_cast<float>(n));
        s[i] = swell * wind[i] + 1.6f * far[i];
    }
    return Clip("airport ambience", std::move(s), 0.12f);
}

std::shared_ptr<engine::AudioClip> AirportSounds::MakeWind() {
    const std::size_t n = static_cast<std::size_t>(LoopSeconds * kRate);
    const auto hiss = LowPass(LoopNoise(n, 21), 2400);
    const auto roar = LowPass(LoopNoise(n, 22), 300);
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i) s[i] = 0.6f * hiss[i] + 1.2f * roar[i];
    return Clip("landing wind", std::move(s), 0.3f);
}

std::shared_ptr<engine::AudioClip> AirportSounds::MakeTouchdown() {
    // A low thump dying away in a third of a second, with the squeal of the tyres over it.
    const std::size_t n = static_cast<std::size_t>(0.6f * kRate);
    const auto scrape = LowPass(LoopNoise(n, 31), 1500);
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kRate);
        s[i] = std::exp(-t * 12) * (std::sin(kTwoPi * 55 * t) + 0.5f * scrape[i]) + 0.15f * std::exp(-t * 5) * std::sin(kTwoPi * 1700 * t);
    }
    return Clip("landing touchdown", std::move(s), 0.6f);
}

void AirportSounds::Register() {
    engine::Resources::RegisterAudioClip(std::string(EnginePath), MakeEngine);
    engine::Resources::RegisterAudioClip(std::string(AmbiencePath), MakeAmbience);
    engine::Resources::RegisterAudioClip(std::string(WindPath), MakeWind);
    engine::Resources::RegisterAudioClip(std::string(TouchdownPath), MakeTouchdown);
}
