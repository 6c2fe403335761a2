/*
 * Keeps each source's playing time on its own clock and mirrors it onto backend voices. Play and
 * SetTime go through StartVoice, which asks the backend for a voice and enters the source in a
 * shared list. Audio::Update walks that list and calls Advance, which moves the time, ends or
 * wraps the clip, drops finished one-shots and follows the distance to the listener. A source's
 * own voice id of 0 means it has none, and the backend is then left alone.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {

// Its Play returns 0, so a source holds no voice while its time still runs in Advance.
class NullAudioBackend : public AudioBackend {
public:
    int Play(const std::shared_ptr<AudioClip>&, float, float, bool, float) override { return 0; }
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) override { return false; }
};

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    bool device = false;
    // Only AudioSource adds itself here, which is what makes the static_cast in Update valid.
    std::vector<std::weak_ptr<Component>> sources;
    std::vector<std::weak_ptr<Component>> listeners;
};

// Built on first use, so a backend exists for the first caller whatever the order of static
// initialisation.
AudioState& A() {
    static AudioState s;
    return s;
}

}  // namespace

// Channels other than 2 become 1 and a frequency of 0 or less becomes 44100, so frames() and
// length() never divide by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels == 2 ? 2 : 1),
      frequency_(frequency > 0 ? frequency : 44100) {
    // Drops an incomplete last frame: 5 stereo samples become 4, which is 2 frames.
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Has to come before the move below, which empties the pointer.
    A().device = backend != nullptr;
    A().backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

AudioBackend& Audio::backend() { return *A().backend; }
bool Audio::hasDevice() { return A().device; }

void Audio::Update(float dt) {
    auto& list = A().sources;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
    // Walking a copy stays valid if the list changes meanwhile, and lock() keeps each source alive
    // during its call.
    const auto copy = list;
    for (const auto& w : copy)
        if (auto c = w.lock()) static_cast<AudioSource*>(c.get())->Advance(dt);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    volume_ = math::Clamp01(v);
    if (voice_) {
        voiceVolume_ = effectiveVolume();
        Audio::backend().SetVolume(voice_, voiceVolume_);
    }
}

void AudioSource::SetPitch(float p) {
    // NaN or infinity counts as 1. The lower bound keeps the division by pitch_ in PlayOneShot
    // finite.
    pitch_ = math::Clamp(std::isfinite(p) ? p : 1.0f, MinPitch, MaxPitch);
    if (!voice_ || pitch_ == voicePitch_) return;
    if (Audio::backend().SetPitch(voice_, pitch_))
        voicePitch_ = pitch_;
    else if (playing_ && !paused_)
        StartVoice();
}

float AudioSource::Rolloff(AudioRolloffMode mode, float distance, float near, float far) {
    near = std::max(near, 1e-3f);
    far = std::max(far, near);
    // Negated so that a NaN distance also gives full volume.
    if (!(distance > near)) return 1;
    // With near 1, far 5 and distance 2, linear gives (5 - 2) / (5 - 1) = 0.75 and logarithmic 1 /
    // 2 = 0.5. At distance 10 they give 0 and 1 / 5 = 0.2.
    if (mode == AudioRolloffMode::Linear) return far > near ? math::Clamp01((far - distance) / (far - near)) : 0;
    return near / std::min(distance, far);
}

float AudioSource::effectiveVolume() const {
    const float blend = math::Clamp01(spatialBlend);
    const AudioListener* listener = blend > 0 ? AudioListener::main() : nullptr;
    if (!listener) return volume_;
    const float d = (transform().position() - listener->transform().position()).magnitude();
    // Volume 0.8, blend 0.5 and a roll-off of 0.5 give 0.8 * 0.75 = 0.6.
    return volume_ * math::Lerp(1, Rolloff(rolloffMode, d, minDistance, maxDistance), blend);
}

void AudioListener::OnAttached() { A().listeners.push_back(weak_from_this()); }

// The lock ends on return, so use the pointer at once, as effectiveVolume does, and do not keep
// it.
AudioListener* AudioListener::main() {
    auto& list = A().listeners;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
    for (const auto& w : list)
        if (auto c = w.lock())
            if (auto* l = static_cast<AudioListener*>(c.get()); l->isActiveAndEnabled() && !l->gameObject().isDestroyed())
                return l;
    return nullptr;
}

void AudioSource::StartVoice() {
    StopVoice();
    voiceVolume_ = effectiveVolume();
    voicePitch_ = pitch_;
    if (clip_) voice_ = Audio::backend().Play(clip_, time_, voiceVolume_, loop_, pitch_);
    // Registered once it plays, so that its time runs.
    auto& list = A().sources;
    const auto self = weak_from_this();
    // Two weak pointers have the same owner when neither orders before the other. A source listed
    // twice would have its time advanced twice per update.
    if (std::none_of(list.begin(), list.end(), [&](const auto& w) { return !w.owner_before(self) && !self.owner_before(w); }))
        list.push_back(self);
}

void AudioSource::StopVoice() {
    if (voice_) Audio::backend().Stop(voice_);
    voice_ = 0;
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // Set before StartVoice, which passes time_ to the backend as the starting point.
    time_ = 0;
    playing_ = true;
    paused_ = false;
    StartVoice();
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_) Audio::backend().Pause(voice_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (voice_)
        Audio::backend().Resume(voice_);
    else
        StartVoice();
}

// One-shots play on; OnDisable is what ends them.
void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = 0;
    StopVoice();
}

void AudioSource::SetTime(float seconds) {
    const float len = clip_ ? clip_->length() : 0;
    time_ = math::Clamp(seconds, 0, len);
    // The backend interface has no seek, so a playing voice is replaced by one that starts at the
    // new time.
    if (playing_ && !paused_) StartVoice();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    const int v = Audio::backend().Play(clip, 0, math::Clamp01(effectiveVolume() * volumeScale), false, pitch_);
    // Real seconds left: a 2 second clip at pitch 0.5 lasts 4. Later volume or pitch changes reach
    // only voice_, not one-shots.
    oneShots_.push_back({v, clip->length() / pitch_});
    auto& list = A().sources;
    const auto self = weak_from_this();
    if (std::none_of(list.begin(), list.end(), [&](const auto& w) { return !w.owner_before(self) && !self.owner_before(w); }))
        list.push_back(self);
}

void AudioSource::Advance(float dt) {
    // Done before the early return, so one-shots run out even while the main clip is paused or
    // stopped.
    for (auto& s : oneShots_) s.left -= dt;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.left <= 0; }),
                    oneShots_.end());
    if (!playing_ || paused_ || !clip_) return;
    const float len = clip_->length();
    time_ += dt * pitch_;
    if (time_ >= len) {
        // An empty clip stops even when looping, since fmod by 0 would make the time NaN.
        if (!loop_ || len <= 0) {
            Stop();
            return;
        }
        // Keeps the overshoot: 5.3 in a 5 second clip goes on at 0.3.
        time_ = std::fmod(time_, len);
    }
    // A looping voice started part-way through plays to the end once; start it again from the top.
    if (loop_ && voice_ && !Audio::backend().IsPlaying(voice_)) {
        time_ = 0;
        StartVoice();
    }
    // Nearer or farther from the listener than last frame.
    if (voice_ && spatialBlend > 0) {
        const float v = effectiveVolume();
        // Compared with the volume last sent, so slow drift adds up until it passes the threshold.
        if (std::fabs(v - voiceVolume_) > 1e-3f) {
            voiceVolume_ = v;
            Audio::backend().SetVolume(voice_, v);
        }
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_ && !playing_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    for (auto& s : oneShots_) Audio::backend().Stop(s.voice);
    oneShots_.clear();
}

// Harmless after an earlier OnDisable, which left no voice and no one-shots.
void AudioSource::OnDestroy() { OnDisable(); }

}  // namespace engine
