#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

// Sound as samples: interleaved floats in [-1, 1]. The game's clips are
// synthesised, so a clip is made from samples rather than read from a file.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int channels = 1, int frequency = 44100);
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    const std::vector<float>& samples() const { return samples_; }
    int frames() const { return static_cast<int>(samples_.size()) / channels_; }
    float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int frequency_;
};

// Where sound goes: nowhere (headless, or no audio device), or SDL_mixer.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts playing at `pitch` times the clip's speed (and pitch); returns a
    // voice id (0: nothing plays).
    virtual int Play(const std::shared_ptr<AudioClip>& clip, float fromSeconds, float volume, bool loop,
                     float pitch) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // A new speed for a voice that plays; false when the device cannot change
    // it while it plays (the source then starts the voice again at its time).
    virtual bool SetPitch(int voice, float pitch) {
        (void)voice, (void)pitch;
        return false;
    }
    virtual bool IsPlaying(int voice) = 0;  // false once a voice has ended
};

// How a sound in the scene fades with its distance from the listener.
enum class AudioRolloffMode {
    Logarithmic,  // full inside the near distance, then near / distance, held from the far distance on
    Linear,       // full inside the near distance, down to silence at the far distance
};

// Where a scene's sounds are heard from: the first active one (on the
// camera). Without one, sounds of the scene play at their own volume.
class AudioListener : public Behaviour {
public:
    static AudioListener* main();
    void OnAttached() override;
};

// A player of clips on an object: one clip with play, pause, resume, stop,
// time and loop, and one-shots that overlap it (effects do not stop music).
// Its playing time runs on real time, so it keeps going while the game's time
// scale is 0, and is the same with or without a sound device.
//
// A sound of the scene (spatialBlend 1) fades with its distance from the
// listener by its roll-off; its pitch plays the clip faster and higher (2:
// an octave up, twice as fast) or slower and lower.
class AudioSource : public Behaviour {
public:
    static constexpr float MinPitch = 0.05f, MaxPitch = 3.0f;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);  // stops what plays
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // Starts its clip from the top whenever it is switched on (a scene's loops).
    bool playOnAwake = false;
    // 0: heard alike everywhere; 1: a sound of the scene, by its distance.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    // How much its pitch would bend as it passes; kept, the mixer bends none.
    float dopplerLevel = 1;
    // The volume it plays at now: its own, faded by the distance to the listener.
    float effectiveVolume() const;
    // The fade at `distance` (1 inside the near distance).
    static float Rolloff(AudioRolloffMode mode, float distance, float minDistance, float maxDistance);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);

    void Play();     // from the beginning
    void Pause();
    void UnPause();  // goes on where it paused
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine internals: advances the playing time, and follows the listener.
    void Advance(float seconds);

private:
    void StartVoice();
    void StopVoice();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float voiceVolume_ = -1;  // what the voice was last given
    float pitch_ = 1;
    float voicePitch_ = 1;
    bool loop_ = false;
    bool playing_ = false, paused_ = false;
    float time_ = 0;
    int voice_ = 0;
    struct OneShot {
        int voice;
        float left;  // seconds
    };
    std::vector<OneShot> oneShots_;
};

class Audio {
public:
    static void SetBackend(std::unique_ptr<AudioBackend> backend);  // nullptr: the null backend
    static AudioBackend& backend();
    static bool hasDevice();
    // Engine internals.
    static void Update(float unscaledSeconds);
};

}  // namespace engine
