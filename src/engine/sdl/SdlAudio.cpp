/*
 * Plays audio clips through SDL_mixer, and mixes voices whose pitch is not 1 itself in the mixer's
 * post-mix callback. Play turns a clip into the device's format, cached per clip, and hands the
 * voice to one of these two routes. Ids for both come from one counter, so the later calls look
 * among the pitched voices first and then among the mixer's channels. The callback runs on SDL's
 * audio thread, which is why the pitched voices sit behind a mutex. The device has to be open
 * before the backend is made, and the backend gone before the device is closed.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "engine/Audio.h"
#include "engine/Debug.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlPlatform.h"

namespace engine::sdl {

namespace {

// Both the rate the device is opened at and the rate Convert resamples to: the samples reach the
// mixer raw, so the two have to agree.
constexpr int kRate = 44100;
// The most chunks the mixer plays at once; voices at another pitch take no channel and do not
// count.
constexpr int kChannels = 32;

// Clips turned into the device's format: 16-bit stereo at 44.1 kHz.
using Pcm = std::vector<Sint16>;

// Resamples by blending the two nearest input frames. A clip of 100 frames at 22050 Hz has a ratio
// of 0.5 and gives 200 frames; output frame 3 reads position 1.5, halfway between input frames 1
// and 2.
std::shared_ptr<Pcm> Convert(const AudioClip& clip) {
    auto pcm = std::make_shared<Pcm>();
    const int inFrames = clip.frames();
    const double ratio = static_cast<double>(clip.frequency()) / kRate;
    const int outFrames = static_cast<int>(std::floor(inFrames / ratio));
    pcm->resize(static_cast<size_t>(outFrames) * 2);
    const auto& s = clip.samples();
    const int ch = clip.channels();
    for (int i = 0; i < outFrames; ++i) {
        const double pos = i * ratio;
        // Both neighbours are held to the last frame: in that example output frame 199 reads
        // position 99.5, where frame 100 does not exist, so frame 99 is blended with itself.
        const int a = std::min(static_cast<int>(pos), inFrames - 1);
        const int b = std::min(a + 1, inFrames - 1);
        const float t = static_cast<float>(pos - a);
        for (int c = 0; c < 2; ++c) {
            // Anything but stereo gives its first channel to both sides.
            const int sc = ch == 2 ? c : 0;
            const float v = s[static_cast<size_t>(a * ch + sc)] * (1 - t) + s[static_cast<size_t>(b * ch + sc)] * t;
            (*pcm)[static_cast<size_t>(i) * 2 + static_cast<size_t>(c)] =
                static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        }
    }
    return pcm;
}

// Voices at a pitch other than 1 are mixed by us, after the mixer's own
// channels, reading their clip at their rate: the mixer plays chunks only at
// the speed they were made for.
class PitchedVoices {
public:
    // The position keeps its fraction, so a rate of 0.5 moves on by half a frame. The shared
    // samples stay alive as long as the voice does, even if the cache drops them.
    struct Voice {
        std::shared_ptr<Pcm> pcm;
        double position = 0;  // frames
        float rate = 1, volume = 1;
        bool loop = false, paused = false, ended = false;
    };

    // Called with the mixer's channels already summed in the stream, so voices are added to what
    // is there and never overwrite it.
    static void Mix(void* self, Uint8* stream, int bytes) {
        auto& voices = *static_cast<PitchedVoices*>(self);
        std::lock_guard<std::mutex> hold(voices.mutex_);
        auto* out = reinterpret_cast<Sint16*>(stream);
        const int frames = bytes / static_cast<int>(2 * sizeof(Sint16));
        for (auto& [id, v] : voices.voices_) {
            if (v.paused || v.ended || !v.pcm) continue;
            const auto& in = *v.pcm;
            const double count = static_cast<double>(in.size() / 2);
            for (int i = 0; i < frames; ++i) {
                // Blending reads the frame after the current one, so a voice ends or wraps one
                // frame early. A clip of fewer than two frames ends even when looped, as there is
                // nothing to blend.
                if (v.position >= count - 1) {
                    if (!v.loop || count < 2) {
                        v.ended = true;
                        break;
                    }
                    // Keeps the overshoot, so the loop does not drift: with 101 frames, position
                    // 100.5 goes on at 0.5.
                    v.position = std::fmod(v.position, count - 1);
                }
                const size_t a = static_cast<size_t>(v.position);
                const float t = static_cast<float>(v.position - static_cast<double>(a));
                for (int c = 0; c < 2; ++c) {
                    const float sample = in[a * 2 + static_cast<size_t>(c)] * (1 - t) + in[(a + 1) * 2 + static_cast<size_t>(c)] * t;
                    // Summed as int because two loud samples can pass 16 bits: 30000 + 10000 is
                    // held at 32767 instead of wrapping to a negative value.
                    const int mixed = out[i * 2 + c] + static_cast<int>(sample * v.volume);
                    out[i * 2 + c] = static_cast<Sint16>(std::clamp(mixed, -32768, 32767));
                }
                v.position += v.rate;
            }
        }
    }

    void Add(int id, Voice v) {
        std::lock_guard<std::mutex> hold(mutex_);
        voices_[id] = std::move(v);
    }
    bool Has(int id) {
        std::lock_guard<std::mutex> hold(mutex_);
        return voices_.count(id) != 0;
    }
    void Remove(int id) {
        std::lock_guard<std::mutex> hold(mutex_);
        voices_.erase(id);
    }
    // Runs the change under the lock, so the callback never sees it half done. The change must not
    // call back into this class, since the mutex cannot be locked twice by one thread. False means
    // the id is not here, and the caller goes on to the mixer's channels.
    template <class F>
    bool With(int id, F change) {
        std::lock_guard<std::mutex> hold(mutex_);
        auto it = voices_.find(id);
        if (it == voices_.end()) return false;
        change(it->second);
        return true;
    }
    // A paused voice still counts as playing; one that has ended does not, even before it is
    // reaped.
    bool Playing(int id) {
        std::lock_guard<std::mutex> hold(mutex_);
        auto it = voices_.find(id);
        return it != voices_.end() && !it->second.ended;
    }
    // The callback only marks voices as ended, since it is walking the map at the time; they are
    // erased here.
    void Reap() {
        std::lock_guard<std::mutex> hold(mutex_);
        for (auto it = voices_.begin(); it != voices_.end();) it = it->second.ended ? voices_.erase(it) : std::next(it);
    }
    void Clear() {
        std::lock_guard<std::mutex> hold(mutex_);
        voices_.clear();
    }

private:
    std::mutex mutex_;
    std::map<int, Voice> voices_;
};

class MixerBackend : public AudioBackend {
public:
    // The mixer keeps this address, so the backend must stay where it is until the destructor
    // unhooks it.
    MixerBackend() { Mix_SetPostMix(&PitchedVoices::Mix, &pitched_); }
    // The callback is unhooked before its voices go, and the channels are halted before the chunks
    // they read are freed.
    ~MixerBackend() override {
        Mix_SetPostMix(nullptr, nullptr);
        pitched_.Clear();
        Mix_HaltChannel(-1);
        for (auto& [id, v] : voices_) Mix_FreeChunk(v.chunk);
    }

    // Returns 0 when nothing plays: no clip, an empty one, a start at or past the end, or no free
    // channel. Real ids start at 1.
    int Play(const std::shared_ptr<AudioClip>& clip, float from, float volume, bool loop, float pitch) override {
        Reap();
        if (!clip || clip->frames() == 0) return 0;
        std::shared_ptr<Pcm> pcm = PcmFor(clip);
        const size_t frames = pcm->size() / 2;
        // Seconds to frames: 0.5 is frame 22050, and a negative start counts as 0.
        const size_t start = std::min(frames, static_cast<size_t>(std::max(0.0f, from) * kRate));
        if (start >= frames) return 0;
        // Within 0.001 of normal speed the mixer does the work, and SetPitch then returns false
        // for that voice.
        if (std::fabs(pitch - 1.0f) > 1e-3f) {
            PitchedVoices::Voice v;
            v.pcm = pcm;
            v.position = static_cast<double>(start);
            v.rate = pitch;
            v.volume = std::clamp(volume, 0.0f, 1.0f);
            v.loop = loop;
            const int id = ++nextId_;
            pitched_.Add(id, std::move(v));
            return id;
        }
        // The chunk points into the samples without copying them, so the voice has to hold them
        // for as long as the chunk exists.
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm->data() + start * 2),
                                             static_cast<Uint32>((frames - start) * 2 * sizeof(Sint16)));
        if (!chunk) return 0;
        // A loop that starts part-way plays to the end once; the source then starts it again from the top.
        const int channel = Mix_PlayChannel(-1, chunk, loop && start == 0 ? -1 : 0);
        // No channel was free. No voice will own the chunk, so it is freed here.
        if (channel < 0) {
            Mix_FreeChunk(chunk);
            return 0;
        }
        // Set for each voice, because a channel keeps the volume of whatever played on it before.
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        const int id = ++nextId_;
        voices_[id] = {channel, chunk, pcm};
        return id;
    }

    void Stop(int id) override {
        pitched_.Remove(id);
        auto it = voices_.find(id);
        if (it == voices_.end()) return;
        // The channel may be playing a later voice by now, which must not be halted; the chunk is
        // ours to free either way.
        if (Owns(it->second)) Mix_HaltChannel(it->second.channel);
        Mix_FreeChunk(it->second.chunk);
        voices_.erase(it);
    }

    void Pause(int id) override {
        if (pitched_.With(id, [](PitchedVoices::Voice& v) { v.paused = true; })) return;
        if (auto* v = Find(id)) Mix_Pause(v->channel);
    }
    void Resume(int id) override {
        if (pitched_.With(id, [](PitchedVoices::Voice& v) { v.paused = false; })) return;
        if (auto* v = Find(id)) Mix_Resume(v->channel);
    }
    void SetVolume(int id, float volume) override {
        volume = std::clamp(volume, 0.0f, 1.0f);
        if (pitched_.With(id, [volume](PitchedVoices::Voice& v) { v.volume = volume; })) return;
        if (auto* v = Find(id)) Mix_Volume(v->channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
    bool SetPitch(int id, float pitch) override {
        // A chunk of the mixer's plays at its own speed: the source starts it again among ours.
        return pitched_.With(id, [pitch](PitchedVoices::Voice& v) { v.rate = pitch; });
    }
    bool IsPlaying(int id) override { return pitched_.Playing(id) || Find(id) != nullptr; }

private:
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
        std::shared_ptr<Pcm> pcm;  // the chunk plays from this memory
    };

    // Channels are reused: once a voice on channel 3 ends, a later one may play there with another
    // chunk. The chunk alone is not proof, since a finished channel still reports its last one. A
    // paused channel counts as playing.
    static bool Owns(const Voice& v) { return Mix_GetChunk(v.channel) == v.chunk && Mix_Playing(v.channel); }

    Voice* Find(int id) {
        auto it = voices_.find(id);
        return it != voices_.end() && Owns(it->second) ? &it->second : nullptr;
    }

    // Frees the chunks of voices that have ended.
    void Reap() {
        pitched_.Reap();
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (!Owns(it->second)) {
                Mix_FreeChunk(it->second.chunk);
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
        // Drops the samples of clips that are gone; voices still playing them hold their own
        // share.
        for (auto it = cache_.begin(); it != cache_.end();) it = it->first.expired() ? cache_.erase(it) : std::next(it);
    }

    // Matches the very same clip object, not equal contents. An expired entry locks to null and
    // cannot match, as Play has turned null away.
    std::shared_ptr<Pcm> PcmFor(const std::shared_ptr<AudioClip>& clip) {
        for (auto& [weak, pcm] : cache_)
            if (weak.lock() == clip) return pcm;
        auto pcm = Convert(*clip);
        cache_.emplace_back(clip, pcm);
        return pcm;
    }

    std::map<int, Voice> voices_;
    PitchedVoices pitched_;
    std::vector<std::pair<std::weak_ptr<AudioClip>, std::shared_ptr<Pcm>>> cache_;
    int nextId_ = 0;
};

// Outlives the backend, so a second install reuses the open device and a second shutdown closes
// nothing.
bool mixerOpen = false;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// The ALSA library writes every failed attempt at a device straight to
// stderr, several lines a start on a machine without sound. SDL opens it by
// its library name, so a handler set on that library beforehand keeps it
// quiet; whether there is sound is logged once, by us.
void QuietAlsa() {
    static bool quiet = false;
    if (quiet) return;
    quiet = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA, no messages; the library stays loaded otherwise, and its handler with it
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsaMessage);
}

// Returns false so that a caller can log and fail in one statement.
bool Silent(const char* reason) {
    Debug::Log(fmt::format("sound: no sound device ({}); the game plays silently", reason));
    return false;
}

}  // namespace

bool InstallAudioBackend() {
    if (!mixerOpen) {
        QuietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silent(SDL_GetError());
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
            // Logged before the subsystem is shut down, while the error text is still that of the
            // failed open.
            const bool silent = Silent(Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return silent;
        }
        Mix_AllocateChannels(kChannels);
        mixerOpen = true;
    }
    Audio::SetBackend(std::make_unique<MixerBackend>());
    return true;
}

void ShutdownAudio() {
    Audio::SetBackend(nullptr);  // halts and frees the voices first
    if (mixerOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mixerOpen = false;
}

}  // namespace engine::sdl
