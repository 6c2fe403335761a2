#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {

class NullAudioBackend : public AudioBackend {
public:
    int Play(const std::shared_ptr<AudioClip>&, float, float, bool) override { return 0; }
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) override { return false; }
};

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    bool device = false;
    std::vector<std::weak_ptr<Component>> sources;
};

AudioState& A() {
    static AudioState s;
    return s;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels == 2 ? 2 : 1),
      frequency_(frequency > 0 ? frequency : 44100) {
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    A().device = backend != nullptr;
    A().backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

AudioBackend& Audio::backend() { return *A().backend; }
bool Audio::hasDevice() { return A().device; }

void Audio::Update(float dt) {
    auto& list = A().sources;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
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
    if (voice_) Audio::backend().SetVolume(voice_, volume_);
}

void AudioSource::StartVoice() {
    StopVoice();
    if (clip_) voice_ = Audio::backend().Play(clip_, time_, volume_, loop_);
    // Registered once it plays, so that its time runs.
    auto& list = A().sources;
    const auto self = weak_from_this();
    if (std::none_of(list.begin(), list.end(), [&](const auto& w) { return !w.owner_before(self) && !self.owner_before(w); }))
        list.push_back(self);
}

void AudioSource::StopVoice() {
    if (voice_) Audio::backend().Stop(voice_);
    voice_ = 0;
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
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

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = 0;
    StopVoice();
}

void AudioSource::SetTime(float seconds) {
    const float len = clip_ ? clip_->length() : 0;
    time_ = math::Clamp(seconds, 0, len);
    if (playing_ && !paused_) StartVoice();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    const int v = Audio::backend().Play(clip, 0, math::Clamp01(volume_ * volumeScale), false);
    oneShots_.push_back({v, clip->length()});
    auto& list = A().sources;
    const auto self = weak_from_this();
    if (std::none_of(list.begin(), list.end(), [&](const auto& w) { return !w.owner_before(self) && !self.owner_before(w); }))
        list.push_back(self);
}

void AudioSource::Advance(float dt) {
    for (auto& s : oneShots_) s.left -= dt;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.left <= 0; }),
                    oneShots_.end());
    if (!playing_ || paused_ || !clip_) return;
    const float len = clip_->length();
    time_ += dt;
    if (time_ >= len) {
        if (!loop_ || len <= 0) {
            Stop();
            return;
        }
        time_ = std::fmod(time_, len);
    }
    // A looping voice started part-way through plays to the end once; start it again from the top.
    if (loop_ && voice_ && !Audio::backend().IsPlaying(voice_)) {
        time_ = 0;
        StartVoice();
    }
}

void AudioSource::OnDisable() {
    Stop();
    for (auto& s : oneShots_) Audio::backend().Stop(s.voice);
    oneShots_.clear();
}

void AudioSource::OnDestroy() { OnDisable(); }

}  // namespace engine
