#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/Audio.h"
#include "engine/Debug.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlPlatform.h"

namespace engine::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 32;

// Clips turned into the device's format: 16-bit stereo at 44.1 kHz.
using Pcm = std::vector<Sint16>;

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
        const int a = std::min(static_cast<int>(pos), inFrames - 1);
        const int b = std::min(a + 1, inFrames - 1);
        const float t = static_cast<float>(pos - a);
        for (int c = 0; c < 2; ++c) {
            const int sc = ch == 2 ? c : 0;
            const float v = s[static_cast<size_t>(a * ch + sc)] * (1 - t) + s[static_cast<size_t>(b * ch + sc)] * t;
            (*pcm)[static_cast<size_t>(i) * 2 + static_cast<size_t>(c)] =
                static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        }
    }
    return pcm;
}

class MixerBackend : public AudioBackend {
public:
    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        for (auto& [id, v] : voices_) Mix_FreeChunk(v.chunk);
    }

    int Play(const std::shared_ptr<AudioClip>& clip, float from, float volume, bool loop) override {
        Reap();
        if (!clip || clip->frames() == 0) return 0;
        std::shared_ptr<Pcm> pcm = PcmFor(clip);
        const size_t frames = pcm->size() / 2;
        const size_t start = std::min(frames, static_cast<size_t>(std::max(0.0f, from) * kRate));
        if (start >= frames) return 0;
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm->data() + start * 2),
                                             static_cast<Uint32>((frames - start) * 2 * sizeof(Sint16)));
        if (!chunk) return 0;
        // A loop that starts part-way plays to the end once; the source then starts it again from the top.
        const int channel = Mix_PlayChannel(-1, chunk, loop && start == 0 ? -1 : 0);
        if (channel < 0) {
            Mix_FreeChunk(chunk);
            return 0;
        }
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        const int id = ++nextId_;
        voices_[id] = {channel, chunk, pcm};
        return id;
    }

    void Stop(int id) override {
        auto it = voices_.find(id);
        if (it == voices_.end()) return;
        if (Owns(it->second)) Mix_HaltChannel(it->second.channel);
        Mix_FreeChunk(it->second.chunk);
        voices_.erase(it);
    }

    void Pause(int id) override {
        if (auto* v = Find(id)) Mix_Pause(v->channel);
    }
    void Resume(int id) override {
        if (auto* v = Find(id)) Mix_Resume(v->channel);
    }
    void SetVolume(int id, float volume) override {
        if (auto* v = Find(id))
            Mix_Volume(v->channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
    bool IsPlaying(int id) override { return Find(id) != nullptr; }

private:
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
        std::shared_ptr<Pcm> pcm;  // the chunk plays from this memory
    };

    static bool Owns(const Voice& v) { return Mix_GetChunk(v.channel) == v.chunk && Mix_Playing(v.channel); }

    Voice* Find(int id) {
        auto it = voices_.find(id);
        return it != voices_.end() && Owns(it->second) ? &it->second : nullptr;
    }

    // Frees the chunks of voices that have ended.
    void Reap() {
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (!Owns(it->second)) {
                Mix_FreeChunk(it->second.chunk);
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = cache_.begin(); it != cache_.end();) it = it->first.expired() ? cache_.erase(it) : std::next(it);
    }

    std::shared_ptr<Pcm> PcmFor(const std::shared_ptr<AudioClip>& clip) {
        for (auto& [weak, pcm] : cache_)
            if (weak.lock() == clip) return pcm;
        auto pcm = Convert(*clip);
        cache_.emplace_back(clip, pcm);
        return pcm;
    }

    std::map<int, Voice> voices_;
    std::vector<std::pair<std::weak_ptr<AudioClip>, std::shared_ptr<Pcm>>> cache_;
    int nextId_ = 0;
};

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
