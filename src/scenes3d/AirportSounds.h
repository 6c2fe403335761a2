#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

// The sounds of the 3D airport scene, synthesised (there are no recordings):
// an aircraft's engines, a turbine's whine over a rush of air, and the
// airport's hum, a low wind with a far rumble. Both loop without a seam.
class AirportSounds {
public:
    static constexpr std::string_view EnginePath = "airport/engine";
    static constexpr std::string_view AmbiencePath = "airport/ambience";
    static constexpr float LoopSeconds = 3;

    // Registers both clips (each made on its first load); safe to call again.
    static void Register();
    static std::shared_ptr<engine::AudioClip> MakeEngine();
    static std::shared_ptr<engine::AudioClip> MakeAmbience();
};
