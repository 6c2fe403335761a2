/*
 * Checks how an AudioSource keeps its own clock, mixes its volume and drives a device, and how
 * clips are loaded by path. Without a backend the source still counts time, which the first test
 * reads directly. The others install a RecordingBackend, which turns the source's calls into lines
 * of text that are compared in exact order. That log belongs to the test body, so the backend has
 * to stop writing before the body ends. The clips are silent, since only their length matters
 * here, and time moves only when a test steps the harness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UiHarness.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records what the source asks of the device.
class RecordingBackend : public AudioBackend {
public:
    // Not owned: it points at a vector in the test body and must not be written to once that
    // vector is gone.
    std::vector<std::string>* log;
    explicit RecordingBackend(std::vector<std::string>* l) : log(l) {}
    int Play(const std::shared_ptr<AudioClip>& c, float from, float volume, bool loop, float pitch) override {
        // Start time and volume are written in tenths, cut to whole numbers: 0.4 becomes "vol 4"
        // and 1.0 s becomes "from 10". Pitch is rounded to tenths instead and left out when it is
        // 1.
        log->push_back("play " + c->name() + " from " + std::to_string(static_cast<int>(from * 10)) + " vol " +
                       std::to_string(static_cast<int>(volume * 10)) + (loop ? " loop" : "") +
                       (pitch != 1 ? " pitch " + std::to_string(static_cast<int>(std::lround(pitch * 10))) : ""));
        // Voices are numbered from 1 in the order they were started, which is how "stop 1" or
        // "pause 1" in a log can be matched to its "play" line.
        return ++next;
    }
    void Stop(int v) override { log->push_back("stop " + std::to_string(v)); }
    void Pause(int v) override { log->push_back("pause " + std::to_string(v)); }
    void Resume(int v) override { log->push_back("resume " + std::to_string(v)); }
    // Kept apart from the log, so that volume updates don't disturb the exact comparisons of its
    // lines.
    void SetVolume(int v, float volume) override {
        volumes.emplace_back(v, volume);
    }
    std::vector<std::pair<int, float>> volumes;
    // The device claims that no voice ever ends, so a sound that finishes in these tests was ended
    // by the source's own count of time.
    bool IsPlaying(int) override { return true; }
    int next = 0;
};

class AudioTest : public EngineTest {
protected:
    // Removes whatever backend a test left installed, so that the next one starts without a
    // device.
    void TearDown() override {
        EngineTest::TearDown();
        Audio::SetBackend(nullptr);
    }
    // Makes a silent mono clip of 100 samples a second: 2 s are 200 samples, enough to give it the
    // right length.
    static std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
        return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 100), 0.0f), 1, 100);
    }
};

TEST_F(AudioTest, MusicTimeRunsPausesResumesAndEndsWithoutADevice) {
    GameObject* o = GameObject::Create("Music");
    auto* music = o->AddComponent<AudioSource>();
    music->SetClip(Clip("tune", 2.0f));
    EXPECT_FLOAT_EQ(music->clip()->length(), 2.0f);
    music->Play();
    UiHarness::Step(15, 0.05);  // 0.75 s
    EXPECT_NEAR(music->time(), 0.75f, 1e-4);
    music->Pause();
    // Game time stays frozen for the rest of the test, so all the progress checked below comes
    // from real time.
    Time::SetTimeScale(0);
    UiHarness::Step(10, 0.05);
    EXPECT_NEAR(music->time(), 0.75f, 1e-4);
    EXPECT_FALSE(music->isPlaying());
    music->UnPause();
    UiHarness::Step(10, 0.05);  // real time runs although game time stands still
    EXPECT_NEAR(music->time(), 1.25f, 1e-4);
    // Another 1.0 s from 1.25 s passes the end of the 2 s clip, which stops the source and puts
    // its time back to 0.
    UiHarness::Step(20, 0.05);
    EXPECT_FALSE(music->isPlaying());  // ended: no loop
    EXPECT_FLOAT_EQ(music->time(), 0);

    music->SetLoop(true);
    music->Play();
    UiHarness::Step(50, 0.05);  // 2.5 s of a 2 s loop
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 0.5f, 1e-3);
}

TEST_F(AudioTest, OneShotsOverlapTheClipAtTheirOwnVolume) {
    std::vector<std::string> log;
    Audio::SetBackend(std::make_unique<RecordingBackend>(&log));
    GameObject* o = GameObject::Create("Sound");
    auto* source = o->AddComponent<AudioSource>();
    source->SetVolume(0.8f);
    source->SetClip(Clip("tune", 5));
    source->Play();
    // A one-shot's volume is multiplied by the source's: 0.8 * 0.5 = 0.4, logged as "vol 4".
    source->PlayOneShot(Clip("click", 0.1f), 0.5f);
    source->PlayOneShot(Clip("click", 0.1f), 0.5f);
    EXPECT_EQ(source->oneShotsPlaying(), 2);
    EXPECT_TRUE(source->isPlaying());
    // The one-shots hold voices 2 and 3, yet the log shows only voice 1 paused and resumed: these
    // calls act on the source's main clip.
    source->Pause();
    source->UnPause();
    UiHarness::Step(4, 0.05);
    EXPECT_EQ(source->oneShotsPlaying(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"play tune from 0 vol 8", "play click from 0 vol 4",
                                             "play click from 0 vol 4", "pause 1", "resume 1"}));
    // The step lets the destruction take effect, and with it the main clip's voice is stopped.
    GameObject::Destroy(o);
    UiHarness::Step();
    EXPECT_EQ(log.back(), "stop 1");
}

TEST_F(AudioTest, ASoundOfTheSceneFadesWithItsDistanceFromTheListener) {
    // Gains for a near distance of 10 and a far one of 100. Logarithmic is near / distance, so 10
    // / 20 = 0.5, and linear falls evenly between the two, so (100 - 55) / (100 - 10) = 0.5.
    struct Case {
        AudioRolloffMode mode;
        float distance, gain;
    } cases[] = {
        {AudioRolloffMode::Logarithmic, 5, 1},    {AudioRolloffMode::Logarithmic, 10, 1},
        {AudioRolloffMode::Logarithmic, 20, 0.5f}, {AudioRolloffMode::Logarithmic, 1000, 0.1f},  // held from 100 on
        {AudioRolloffMode::Linear, 10, 1},         {AudioRolloffMode::Linear, 55, 0.5f},
        {AudioRolloffMode::Linear, 100, 0},        {AudioRolloffMode::Linear, 400, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AudioSource::Rolloff(c.mode, c.distance, 10, 100), c.gain, 1e-5) << c.distance;

    std::vector<std::string> log;
    auto backend = std::make_unique<RecordingBackend>(&log);
    // Audio takes ownership of the backend, so this pointer is good only until the backend is
    // replaced at the end.
    RecordingBackend* device = backend.get();
    Audio::SetBackend(std::move(backend));
    GameObject* ear = GameObject::Create("Camera");
    ear->AddComponent<AudioListener>();
    GameObject* engineSound = GameObject::Create("Aircraft");
    // The listener stands at the origin, 100 away. With a near distance of 50 the gain is 50 /
    // 100, and 0.8 * 0.5 = 0.4.
    engineSound->transform().SetPosition({0, 0, 100});
    auto* source = engineSound->AddComponent<AudioSource>();
    source->spatialBlend = 1;
    source->minDistance = 50;
    source->maxDistance = 1000;
    source->SetVolume(0.8f);
    source->SetLoop(true);
    source->SetClip(Clip("engine", 1));
    source->Play();
    EXPECT_EQ(log.back(), "play engine from 0 vol 4 loop") << "at twice the near distance, half as loud";
    engineSound->transform().SetPosition({0, 0, 400});
    // A step is needed for the new position to reach the device as a volume: 0.8 * 50 / 400 = 0.1.
    UiHarness::Step();
    ASSERT_FALSE(device->volumes.empty());
    EXPECT_NEAR(device->volumes.back().second, 0.1f, 1e-4) << "farther away, fainter";
    source->spatialBlend = 0;
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.8f) << "a sound heard alike everywhere keeps its volume";
    Audio::SetBackend(nullptr);  // before the log goes
}

TEST_F(AudioTest, APitchPlaysTheClipFasterAndAChangeMidwayGoesOnFromTheSameTime) {
    std::vector<std::string> log;
    Audio::SetBackend(std::make_unique<RecordingBackend>(&log));
    GameObject* o = GameObject::Create("Engine");
    auto* source = o->AddComponent<AudioSource>();
    source->SetClip(Clip("engine", 4));
    // The clip's time runs at real time multiplied by pitch: 0.5 s at 2 gives 1.0 s, then 0.5 s at
    // 0.5 adds 0.25 s.
    source->SetPitch(2);
    source->Play();
    UiHarness::Step(10, 0.05);  // half a second at twice the speed
    EXPECT_NEAR(source->time(), 1.0f, 1e-4);
    source->SetPitch(0.5f);  // the device cannot bend a voice: it starts again where the clip is
    UiHarness::Step(10, 0.05);
    EXPECT_NEAR(source->time(), 1.25f, 1e-4);
    EXPECT_EQ(log, (std::vector<std::string>{"play engine from 0 vol 10 pitch 20", "stop 1",
                                             "play engine from 10 vol 10 pitch 5"}));
    // A pitch above the limit is cut to MaxPitch rather than refused.
    source->SetPitch(100);
    EXPECT_FLOAT_EQ(source->pitch(), AudioSource::MaxPitch);
    Audio::SetBackend(nullptr);  // before the log goes
}

TEST_F(AudioTest, ClipsAndSpritesLoadFromRegisteredBuildersOnce) {
    int made = 0;
    Resources::RegisterAudioClip("sound/test", [&made] {
        ++made;
        return Clip("test", 0.2f);
    });
    // Both loads return the same clip, so the builder has run just once.
    auto a = Resources::Load<AudioClip>("sound/test");
    auto b = Resources::Load<AudioClip>("sound/test");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    // A path without a builder gives null, and so does one that climbs out of the resource folder.
    EXPECT_EQ(Resources::Load<AudioClip>("sound/missing"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("../outside"), nullptr);
}

}  // namespace
