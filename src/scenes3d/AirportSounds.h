#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

// The sounds of the 3D scenes, synthesised (there are no recordings): an
// aircraft's engines, a turbine's whine over a rush of air, and the
// airport's hum, a low wind with a far rumble, both looping without a seam;
// for the landing game the rush of air past the aircraft (a loop too) and
// the thump of its wheels meeting the runway.
class AirportSounds {
public:
    static constexpr std::string_view EnginePath = "airport/engine";
    static constexpr std::string_view AmbiencePath = "airport/ambience";
    static constexpr std::string_view WindPath = "landing/wind";
    static constexpr std::string_view TouchdownPath = "landing/touchdown";
    static constexpr float LoopSeconds = 3;

    // Registers the clips (each made on its first load); safe to call again.
    static void Register();
    static std::shared_ptr<engine::AudioClip> MakeEngine();
    static std::shared_ptr<engine::AudioClip> MakeAmbience();
    static std::shared_ptr<engine::AudioClip> MakeWind();
    static std::shared_ptr<engine::AudioClip> MakeTouchdown();
};
