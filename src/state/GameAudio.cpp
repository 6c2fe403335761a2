#include "state/GameAudio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/Audio.h"
#include "engine/Resources.h"
#include "state/GameConstants.h"

using engine::AudioClip;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRate = static_cast<float>(GameAudio::SampleRate);

float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// A voice colour: relative strengths of the first harmonics.
struct Timbre {
    std::array<float, 4> harmonics;
};
constexpr Timbre kBell{{1.0f, 0.0f, 0.35f, 0.12f}};
constexpr Timbre kPiano{{1.0f, 0.45f, 0.2f, 0.08f}};
constexpr Timbre kSoft{{1.0f, 0.15f, 0.0f, 0.0f}};
constexpr Timbre kHollow{{1.0f, 0.0f, 0.3f, 0.0f}};

class Buffer {
public:
    explicit Buffer(float seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}

    // One note with a quick attack and an exponential fade; `glideTo` bends the
    // pitch linearly to that frequency over the note (0: no bend).
    void Note(float start, float seconds, float freq, float amp, const Timbre& timbre, float decay = 6.0f,
              float attack = 0.006f, float glideTo = 0) {
        const size_t first = static_cast<size_t>(start * kRate);
        const size_t count = static_cast<size_t>(seconds * kRate);
        float phase = 0;
        for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float f = glideTo > 0 ? freq + (glideTo - freq) * (t / seconds) : freq;
            phase += 2 * kPi * f / kRate;
            float env = t < attack ? t / attack : std::exp(-(t - attack) * decay);
            // A short release so that no note ends with a click.
            const float left = seconds - t;
            if (left < 0.01f) env *= left / 0.01f;
            float v = 0;
            for (size_t h = 0; h < timbre.harmonics.size(); ++h)
                if (timbre.harmonics[h] != 0) v += timbre.harmonics[h] * std::sin(phase * static_cast<float>(h + 1));
            samples_[first + i] += amp * env * v;
        }
    }

    // A soft pad: slow swell and fade, for chords under the melody.
    void Pad(float start, float seconds, float freq, float amp) {
        const size_t first = static_cast<size_t>(start * kRate);
        const size_t count = static_cast<size_t>(seconds * kRate);
        for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float env = std::sin(kPi * t / seconds);
            const float w = 2 * kPi * freq * t;
            samples_[first + i] += amp * env * (std::sin(w) + 0.2f * std::sin(2 * w) + 0.1f * std::sin(w * 1.003f));
        }
    }

    // Fades the first and last moments, so that a loop has no click at its seam.
    void FadeEdges(float seconds) {
        const size_t n = std::min(samples_.size() / 2, static_cast<size_t>(seconds * kRate));
        for (size_t i = 0; i < n; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(n);
            samples_[i] *= g;
            samples_[samples_.size() - 1 - i] *= g;
        }
    }

    // Scales the whole clip so that its loudest sample is `peak`.
    std::vector<float> Normalised(float peak) {
        float most = 0;
        for (float s : samples_) most = std::max(most, std::fabs(s));
        if (most > 0)
            for (float& s : samples_) s *= peak / most;
        return std::move(samples_);
    }

private:
    std::vector<float> samples_;
};

constexpr float kEffectPeak = 0.3f;
constexpr float kMusicPeak = 0.22f;

std::shared_ptr<AudioClip> Clip(std::string name, Buffer& b, float peak) {
    return std::make_shared<AudioClip>(std::move(name), b.Normalised(peak), 1, GameAudio::SampleRate);
}

// Notes in MIDI numbers; 72 is the C above middle C.
void Effect(int index, Buffer& b) {
    switch (index) {
        case 0:  // an upgrade bought: a rising major arpeggio
            for (int i = 0; i < 4; ++i) b.Note(0.06f * i, 0.3f, Midi(72 + std::array{0, 4, 7, 12}[i]), 1, kBell, 9);
            break;
        case 1:  // take-off, route refreshed: an upward sweep
            b.Note(0, 0.45f, 300, 1, kSoft, 4, 0.05f, 900);
            break;
        case 2:  // a soft chime
            b.Note(0, 0.4f, Midi(81), 1, kBell, 8);
            break;
        case 3:  // a low two-note bell
            b.Note(0, 0.35f, Midi(67), 1, kBell, 8);
            b.Note(0.12f, 0.35f, Midi(60), 1, kBell, 8);
            break;
        case 4:  // a change confirmed: fifth up to the octave
            b.Note(0, 0.18f, Midi(79), 1, kPiano, 14);
            b.Note(0.09f, 0.3f, Midi(84), 1, kPiano, 10);
            break;
        case 5:  // a gentle pluck
            b.Note(0, 0.25f, Midi(74), 1, kPiano, 16);
            break;
        case 6:  // the general button press: a short tick
            b.Note(0, 0.05f, 1200, 1, kSoft, 60, 0.002f);
            break;
        case 7:  // closing: two notes down
            b.Note(0, 0.12f, Midi(76), 1, kSoft, 20);
            b.Note(0.07f, 0.16f, Midi(69), 1, kSoft, 18);
            break;
        case 8:  // a pack bought: a coin
            b.Note(0, 0.08f, Midi(83), 1, kBell, 20);
            b.Note(0.07f, 0.4f, Midi(88), 1, kBell, 7);
            break;
        case 9:  // an error notice: a low, hollow double knock
            b.Note(0, 0.14f, Midi(57), 1, kHollow, 18);
            b.Note(0.16f, 0.2f, Midi(56), 1, kHollow, 14);
            break;
        case 10:  // a sub-panel opens: a quick glide up
            b.Note(0, 0.12f, 500, 1, kSoft, 12, 0.01f, 800);
            break;
        case 11:  // the company goes up a level: a small fanfare
            for (int i = 0; i < 3; ++i) b.Note(0.1f * i, 0.3f, Midi(72 + std::array{0, 4, 7}[i]), 1, kPiano, 8);
            b.Note(0.3f, 0.5f, Midi(84), 1, kPiano, 5);
            break;
        case 12:  // New game, Continue: a bright chord swelling in
            for (int n : {72, 76, 79, 84}) b.Note(0, 0.6f, Midi(static_cast<float>(n)), 1, kBell, 5, 0.03f);
            break;
        case 13:  // a display toggle: a two-part tick
            b.Note(0, 0.04f, 900, 1, kSoft, 60, 0.002f);
            b.Note(0.03f, 0.05f, 1350, 1, kSoft, 60, 0.002f);
            break;
        case 14:  // an information notice: one clear chime
            b.Note(0, 0.5f, Midi(88), 1, kBell, 6);
            break;
        case 15:  // a selection: a round pop
            b.Note(0, 0.09f, 700, 1, kSoft, 30, 0.003f);
            break;
        case 16:  // a list action: a double tick
            b.Note(0, 0.04f, 1000, 1, kSoft, 60, 0.002f);
            b.Note(0.07f, 0.04f, 1000, 1, kSoft, 60, 0.002f);
            break;
        case 17:  // a menu opens: a soft glide up
            b.Note(0, 0.16f, 400, 1, kSoft, 10, 0.01f, 600);
            break;
        case 18:  // a stepper step: a tiny blip
            b.Note(0, 0.03f, 1000, 1, kSoft, 80, 0.002f);
            break;
        case 19:  // a tap on the map: a low pop
            b.Note(0, 0.08f, 350, 1, kSoft, 35, 0.003f);
            break;
        case 20:  // the sort order changes: three quick steps
            for (int i = 0; i < 3; ++i) b.Note(0.04f * i, 0.08f, Midi(84 + std::array{0, 2, 4}[i]), 1, kSoft, 30);
            break;
        case 21:  // the company goes down a level: a minor fall
            for (int i = 0; i < 3; ++i) b.Note(0.12f * i, 0.3f, Midi(72 - std::array{0, 5, 9}[i]), 1, kPiano, 8);
            break;
        case 22:  // a yes/no question: up a fourth
            b.Note(0, 0.14f, Midi(76), 1, kBell, 14);
            b.Note(0.1f, 0.3f, Midi(81), 1, kBell, 9);
            break;
        case 23:  // back to the map: a glide down
            b.Note(0, 0.16f, 800, 1, kSoft, 10, 0.01f, 500);
            break;
        default:
            break;
    }
}

constexpr std::array<float, GameConstants::SoundCount> kEffectSeconds{
    0.5f, 0.45f, 0.4f, 0.47f, 0.39f, 0.25f, 0.05f, 0.23f, 0.47f, 0.36f, 0.12f, 0.8f,
    0.6f, 0.08f, 0.5f, 0.09f, 0.11f, 0.16f, 0.03f, 0.08f, 0.16f, 0.54f, 0.4f,  0.16f};

// A short piece: a chord per bar under an arpeggio and a few melody notes,
// made so that it ends where it began (it loops without a seam).
struct Song {
    float bpm;
    float key;                   // MIDI note of the tonic
    std::array<int, 8> chords;   // scale degrees 0..6 of each bar's chord
    std::array<int, 16> melody;  // scale steps above the tonic, -1 a rest, two per bar
    bool minor;
};

float ScaleNote(float key, int step, bool minor) {
    static constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> naturalMinor{0, 2, 3, 5, 7, 8, 10};
    const auto& scale = minor ? naturalMinor : major;
    const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    const int degree = step - octave * 7;
    return key + static_cast<float>(12 * octave + scale[static_cast<size_t>(degree)]);
}

std::shared_ptr<AudioClip> MakeSong(std::string name, const Song& song) {
    const float beat = 60.0f / song.bpm;
    const float bar = 4 * beat;
    Buffer b(bar * static_cast<float>(song.chords.size()));
    for (size_t i = 0; i < song.chords.size(); ++i) {
        const float start = bar * static_cast<float>(i);
        const int root = song.chords[i];
        // The chord held softly, an octave below the tune.
        for (int third = 0; third < 3; ++third)
            b.Pad(start, bar, Midi(ScaleNote(song.key - 12, root + 2 * third, song.minor)), 0.16f);
        b.Note(start, bar * 0.9f, Midi(ScaleNote(song.key - 24, root, song.minor)), 0.35f, kSoft, 1.2f, 0.02f);
        // Eighth-note arpeggio up and back.
        static constexpr std::array<int, 8> pattern{0, 2, 4, 7, 4, 2, 4, 2};
        for (size_t k = 0; k < pattern.size(); ++k)
            b.Note(start + beat * 0.5f * static_cast<float>(k), beat * 0.9f,
                   Midi(ScaleNote(song.key, root + pattern[k], song.minor)), 0.16f, kPiano, 5.0f);
        for (int half = 0; half < 2; ++half) {
            const int step = song.melody[i * 2 + static_cast<size_t>(half)];
            if (step < 0) continue;
            b.Note(start + bar * 0.5f * static_cast<float>(half), bar * 0.48f,
                   Midi(ScaleNote(song.key + 12, step, song.minor)), 0.3f, kBell, 2.2f, 0.01f);
        }
    }
    b.FadeEdges(0.03f);
    return Clip(std::move(name), b, kMusicPeak);
}

}  // namespace

std::string GameAudio::WorldTrackPath(int track) { return fmt::format(fmt::runtime(WorldTrackFormat), track); }

std::string GameAudio::SoundPath(int index) { return fmt::format("sounds/effect_{:02}", index); }

std::shared_ptr<AudioClip> GameAudio::MakeSound(int index) {
    if (index < 0 || index >= GameConstants::SoundCount) return nullptr;
    Buffer b(kEffectSeconds[static_cast<size_t>(index)]);
    Effect(index, b);
    return Clip(SoundPath(index), b, kEffectPeak);
}

std::shared_ptr<AudioClip> GameAudio::MakeTitleTune() {
    // An easy tune in C major: I vi IV V, twice, the second time resolving home.
    const Song song{84, 60, {0, 5, 3, 4, 0, 5, 3, 4}, {4, 2, 0, -1, 3, 5, 4, -1, 4, 7, 5, 2, 3, 1, 0, -1}, false};
    return MakeSong(TitleTunePath, song);
}

std::shared_ptr<AudioClip> GameAudio::MakeRankingTune() {
    // A bright march in D major for the standings: I IV V I, then up to vi and home.
    const Song song{116, 62, {0, 3, 4, 0, 5, 3, 4, 0}, {0, 4, 3, 5, 4, 7, 7, -1, 5, 4, 3, 5, 4, 1, 0, -1}, false};
    return MakeSong(RankingTunePath, song);
}

std::shared_ptr<AudioClip> GameAudio::MakeWorldTrack(int track) {
    static const std::array<Song, WorldTrackCount> songs{{
        {96, 62, {0, 4, 5, 3, 0, 4, 3, 4}, {2, 4, 7, -1, 5, 4, 2, -1, 4, 2, 0, 1, 3, 2, 1, -1}, false},
        {76, 57, {0, 5, 2, 6, 0, 3, 4, 4}, {0, 2, 4, -1, 2, 0, -1, 1, 4, 5, 4, 2, 1, -1, 0, -1}, true},
        {108, 65, {0, 3, 0, 4, 5, 3, 1, 4}, {4, -1, 5, 4, 2, -1, 1, 2, 3, 4, 5, -1, 4, 2, 1, -1}, false},
        {88, 55, {0, 2, 3, 4, 0, 2, 5, 4}, {7, 6, 4, -1, 5, 4, 2, -1, 4, 3, 2, 0, 1, -1, 2, -1}, false},
    }};
    if (track < 1 || track > WorldTrackCount) return nullptr;
    return MakeSong(WorldTrackPath(track), songs[static_cast<size_t>(track - 1)]);
}

void GameAudio::RegisterClips() {
    engine::Resources::RegisterAudioClip(TitleTunePath, [] { return MakeTitleTune(); });
    engine::Resources::RegisterAudioClip(RankingTunePath, [] { return MakeRankingTune(); });
    for (int t = 1; t <= WorldTrackCount; ++t)
        engine::Resources::RegisterAudioClip(WorldTrackPath(t), [t] { return MakeWorldTrack(t); });
    for (int i = 0; i < GameConstants::SoundCount; ++i)
        engine::Resources::RegisterAudioClip(SoundPath(i), [i] { return MakeSound(i); });
}
