#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// The game's music and effects, synthesised in code: there are no recordings.
// Everything is quiet (peaks well below full scale) and short effects are a
// tenth to half a second, so overlapping effects never clip.
class GameAudio {
public:
    static constexpr const char* TitleTunePath = "music/title";
    // The ranking's own tune, looped while the ranking is open.
    static constexpr const char* RankingTunePath = "music/ranking";
    // The world tracks: the format applied to the track number 1 to 4.
    static constexpr const char* WorldTrackFormat = "music/world_{}";
    static constexpr int WorldTrackCount = 4;
    static constexpr int SampleRate = 22050;

    static std::string WorldTrackPath(int track);
    static std::string SoundPath(int index);

    // Registers every clip with the resources (each is made on its first load).
    // Safe to call again.
    static void RegisterClips();

    // The makers, open for tests of the sound itself.
    static std::shared_ptr<engine::AudioClip> MakeSound(int index);
    static std::shared_ptr<engine::AudioClip> MakeTitleTune();
    static std::shared_ptr<engine::AudioClip> MakeRankingTune();
    static std::shared_ptr<engine::AudioClip> MakeWorldTrack(int track);
};
