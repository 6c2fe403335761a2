/*
 * Plays the music and the sound effects through two players that are created on first use.
 * PlayMusic picks the clip for the active scene and, in the world scene, starts a routine that
 * waits out the track, draws another and calls PlayMusic again. musicTrackCoroutine is the shared
 * mark that such a routine is waiting, so whatever stops or ends the routine also clears it.
 */
#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "state/GameAudio.h"
#include "state/GameManager.h"
#include "state/SceneNames.h"

using engine::AudioClip;
using engine::Resources;

namespace {
constexpr const char* TrackRoutineName = "MusicTrackRoutine";
}

void GameManager::EnsureAudio() {
    if (musicSource && soundSource) return;
    GameAudio::RegisterClips();
    musicSource = gameObject().AddComponent<engine::AudioSource>();
    soundSource = gameObject().AddComponent<engine::AudioSource>();
    for (int i = 0; i < GameConstants::SoundCount; ++i)
        soundClips[static_cast<size_t>(i)] = Resources::Load<AudioClip>(GameAudio::SoundPath(i));
}

void GameManager::PlaySound(int index) {
    // Tested before EnsureAudio, so with effects off no players are created and no clips loaded.
    if (soundOn == 0) return;
    if (index < 0 || index >= GameConstants::SoundCount) {
        engine::Debug::LogError(fmt::format("no sound effect {}", index));
        return;
    }
    EnsureAudio();
    if (const auto& clip = soundClips[static_cast<size_t>(index)]) soundSource->PlayOneShot(clip, soundVolume);
}

void GameManager::PlayMusic() {
    if (musicOn == 0 || screens.ownMusicPlaying) return;
    EnsureAudio();
    // Taken before the clip may change, so that the test further down can tell a resumed tune from
    // a new one.
    const std::string previous = musicSource->clip() ? musicSource->clip()->name() : std::string();
    const std::string scene = SceneNames::Active();
    const bool inWorld = scene == SceneNames::World;
    if (scene == SceneNames::Title || scene == SceneNames::NewGame) {
        // A routine left waiting would draw a new track and call PlayMusic in the middle of the
        // title tune.
        if (musicTrackCoroutine) {
            StopCoroutine(TrackRoutineName);
            musicTrackCoroutine = {};
        }
        auto tune = Resources::Load<AudioClip>(GameAudio::TitleTunePath);
        // Setting the clip that is already on would stop it; the name test below resumes it instead.
        if (tune != musicSource->clip()) musicSource->SetClip(tune);
        musicSource->SetLoop(true);
    } else if (inWorld) {
        auto track = Resources::Load<AudioClip>(GameAudio::WorldTrackPath(musicTrackNumber));
        if (track != musicSource->clip()) musicSource->SetClip(track);
        // The track has to end by itself, since MusicTrackRoutine brings on the next one.
        musicSource->SetLoop(false);
    }
    musicSource->SetVolume(musicVolume);
    const auto& clip = musicSource->clip();
    if (!clip) return;
    // The same tune, playing or paused, goes on from its position; a changed clip that is not
    // playing starts through Play.
    if (clip->name() == previous && (musicSource->isPlaying() || musicSource->isPaused())) {
        musicSource->UnPause();
    } else if (!musicSource->isPlaying()) {
        musicSource->Play();
    }
    if (!musicTrackCoroutine && inWorld) {
        engine::Debug::Log(
            fmt::format("music: {} ({:.1f} s), at {:.1f} s", clip->name(), clip->length(), musicSource->time()));
        musicTrackCoroutine = StartCoroutine(TrackRoutineName);
    }
}

void GameManager::PauseMusic() {
    if (SceneNames::Active() == SceneNames::World) {
        // The routine waits by time, not by the player, so it would run out during the pause. The
        // next PlayMusic in the world scene starts a new one for the time left.
        StopCoroutine(TrackRoutineName);
        musicTrackCoroutine = {};
    }
    if (musicSource) musicSource->Pause();
}

engine::Coroutine GameManager::MusicTrackRoutine() {
    // A clip of 180 s that stands at 60 s leaves a wait of 120 s.
    const float left = musicSource && musicSource->clip() ? musicSource->clip()->length() - musicSource->time() : 0;
    co_await engine::WaitForSeconds{left};
    // Cleared before the PlayMusic call below, which starts the next routine only when no id is
    // held.
    musicTrackCoroutine = {};
    const int32_t last = musicTrackNumber;
    // The next track is never the one that just ended.
    do {
        musicTrackNumber = engine::Random::Range(1, GameAudio::WorldTrackCount + 1);
    } while (musicTrackNumber == last);
    PlayMusic();
}

void GameManager::StartUnloadUnusedAssets() {
    StartCoroutine(UnloadUnusedAssetsRoutine(), "UnloadUnusedAssetsRoutine");
}

engine::Coroutine GameManager::UnloadUnusedAssetsRoutine() {
    co_await engine::EndOfFrame{};
    Resources::UnloadUnusedAssets();
}

const engine::MessageTable& GameManager::Messages() const {
    // Built on the first call and shared by all instances. PlayMusic starts the track routine by
    // name alone, so its entry here has to use the same name.
    static const engine::MessageTable table =
        engine::MessageTable::For<GameManager>()
            .On(TrackRoutineName, &GameManager::MusicTrackRoutine)
            .On("UnloadUnusedAssetsRoutine", &GameManager::UnloadUnusedAssetsRoutine)
            .On("PlayMusic", &GameManager::PlayMusic)
            .On("PauseMusic", &GameManager::PauseMusic)
            .On("PlaySound", &GameManager::PlaySound);
    return table;
}
