// The particle emitter: what it emits and when, how a particle flies, grows
// and fades, how it is drawn on a canvas and by a camera, and the effect that
// removes itself after its emitter's duration.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiSupport.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleAutoDestroy.h"
#include "engine/ParticleEmitter.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/UiHarness.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ParticleEmitterTest : public EngineTest {};

TEST_F(ParticleEmitterTest, ABurstFliesInItsConeFallsAndDiesAndTheOneShotEffectGoes) {
    Random::SeedForTests(5);
    const int before = Random::Range(0, 1'000'000);
    Random::SeedForTests(5);
    const auto generators = Random::position().created;

    GameObject* o = GameObject::Create("Sparks");
    auto* e = o->AddComponent<ParticleEmitter>();
    e->settings.burst = 20;
    e->settings.speed = {2, 4};
    e->settings.spread = 30;
    e->settings.direction = {1, 0, 0};
    e->settings.gravity = {0, -10, 0};
    e->settings.life = {0.5f, 1};
    e->settings.destroyWhenDone = true;
    Runtime::Step(0);  // Start plays it
    ASSERT_EQ(e->particles().size(), 20u);
    EXPECT_FALSE(e->emitting());  // a burst alone emits nothing after it

    // The particles draw from the emitter's own generator: the game's draws go on as if it were not there.
    EXPECT_EQ(Random::Range(0, 1'000'000), before);
    EXPECT_EQ(Random::position().created, generators);

    std::vector<Vector3> start;
    for (const auto& p : e->particles()) {
        EXPECT_EQ(p.position, Vector3::zero());
        EXPECT_GE(p.velocity.magnitude(), 2 - 1e-4f);
        EXPECT_LE(p.velocity.magnitude(), 4 + 1e-4f);
        EXPECT_LE(Vector3::Angle({1, 0, 0}, p.velocity), 30.01f);
        start.push_back(p.velocity);
    }
    e->Simulate(0.25f);
    for (size_t i = 0; i < start.size(); ++i) {
        const Vector3 expected = start[i] * 0.25f + Vector3{0, -10, 0} * (0.5f * 0.25f * 0.25f);
        EXPECT_NEAR((e->particles()[i].position - expected).magnitude(), 0, 1e-5f);
    }

    Handle<GameObject> handle = o->handle();
    Runtime::StepFrames(31);  // a little over a second: every life is over
    EXPECT_FALSE(handle);
}

TEST_F(ParticleEmitterTest, TheRateEmitsForTheDurationAndALoopStartsAgainWithItsBurst) {
    struct Case {
        bool loop;
        int burst;
        float seconds;
        size_t emitted;
    } cases[] = {
        {false, 0, 0.5f, 5},   // 10 a second
        {false, 0, 3.0f, 10},  // one second's worth, then it stops
        {false, 4, 1.0f, 14},
        {true, 3, 2.5f, 3 + 10 + 3 + 10 + 3 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        GameObject* o = GameObject::Create("Fountain");
        auto* e = o->AddComponent<ParticleEmitter>();
        e->settings.rate = 10;
        e->settings.duration = 1;
        e->settings.loop = c.loop;
        e->settings.burst = c.burst;
        e->settings.life = {100, 100};
        e->Play();
        for (float t = 0; t < c.seconds; t += 0.25f) e->Simulate(0.25f);
        EXPECT_EQ(e->particles().size(), c.emitted);
        EXPECT_EQ(e->emitting(), c.loop || c.seconds < 1);
        GameObject::Destroy(o);
    }
}

TEST_F(ParticleEmitterTest, AnEffectGoesAfterItsEmittersDurationAndOneWithoutAnEmitterStays) {
    // A duration of 0 goes in the next frame; one of a second after 30 frames.
    struct Case {
        float duration;
        int frames;
    } cases[] = {{0, 1}, {1, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        GameObject* effect = GameObject::Create("Sparks");
        auto* emitter = effect->AddComponent<ParticleEmitter>();
        emitter->settings.duration = c.duration;
        emitter->settings.rate = 20;
        emitter->settings.playOnStart = false;
        auto* destroy = effect->AddComponent<ParticleAutoDestroy>();
        UiHarness::Step(1);
        destroy->Begin();
        EXPECT_TRUE(emitter->emitting() || c.duration == 0);
        const auto handle = effect->handle();
        UiHarness::Step(c.frames - 1);
        if (c.frames > 1) {
            EXPECT_NE(handle.get(), nullptr) << "not before its time";
        }
        UiHarness::Step(c.frames > 1 ? 2 : 1);
        EXPECT_EQ(handle.get(), nullptr);
    }
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<ParticleAutoDestroy>()->Begin();
    UiHarness::Step(3);
    EXPECT_EQ(GameObject::Find("Bare"), bare);
}

TEST_F(ParticleEmitterTest, AParticleGoesFromItsStartSizeAndColourToItsEndOnesOverItsLife) {
    auto* e = GameObject::Create("Glow")->AddComponent<ParticleEmitter>();
    e->settings.startSize = {10, 10};
    e->settings.endSizeFactor = 0.5f;
    e->settings.startColor = {1, 0, 0, 1};
    e->settings.endColor = {0, 0, 1, 0};
    e->settings.life = {2, 2};
    e->SetColor({1, 1, 1, 0.5f});  // the graphic's own colour on top
    e->Emit(1);
    const auto& p = e->particles().front();
    EXPECT_FLOAT_EQ(e->SizeOf(p), 10);
    e->Simulate(1);
    EXPECT_FLOAT_EQ(e->SizeOf(p), 7.5f);
    EXPECT_EQ(e->ColorOf(p), Color(0.5f, 0, 0.5f, 0.25f));
    e->Simulate(1);
    EXPECT_TRUE(e->particles().empty());
}

TEST_F(ParticleEmitterTest, OnACanvasAParticleIsARoundDotAndInASceneADiscFacingTheCamera) {
    // On a canvas, in its units: 100 a second to the right for half a second.
    GameObject* canvas = uitest::MakeCanvas();
    GameObject* holder = GameObject::CreateUI("Burst", &canvas->transform());
    holder->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* flat = holder->AddComponent<ParticleEmitter>();
    flat->settings.planar = true;
    flat->settings.direction = {1, 0, 0};
    flat->settings.spread = 0;
    flat->settings.speed = {100, 100};
    flat->settings.startSize = {12, 12};
    flat->settings.endSizeFactor = 1;
    flat->Emit(1);
    flat->Simulate(0.5f);
    const DrawList& ui = Renderer::BuildFrame();
    ASSERT_EQ(ui.vertices.size(), 4u);
    const float scale = static_cast<float>(Screen::width()) / 1280;
    for (const UiVertex& v : ui.vertices) {
        EXPECT_NEAR(v.radius, 6 * scale, 1e-3f);
        EXPECT_NEAR(v.halfWidth, 6 * scale, 1e-3f);
        EXPECT_NEAR(v.x - v.localX, Screen::width() / 2.0f + 50 * scale, 1e-2f);
        EXPECT_NEAR(v.y - v.localY, Screen::height() / 2.0f, 1e-2f);
    }
    GameObject::Destroy(canvas);
    Runtime::Step(0);

    // In a scene, in world units: a camera at (0, 0, -3) looking along +z, 60 degrees high.
    Screen::SetSize(1280, 720);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(Camera::kMainCameraTag);
    eye->transform().SetPosition({0, 0, -3});
    eye->AddComponent<Camera>();
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleEmitter>();
    sparks->settings.startSize = {0.2f, 0.2f};
    sparks->Emit(2);
    const DrawList& list = Renderer::BuildFrame();
    ASSERT_EQ(list.passes.size(), 1u);
    ASSERT_EQ(list.passes[0].batchCount, 1u);
    const DrawBatch& batch = list.batches[list.passes[0].firstBatch];
    EXPECT_TRUE(batch.depthTest);
    EXPECT_EQ(batch.indexCount, 2u * 6);
    // 0.1 units at 3 units' distance: 360 pixels are 3 tan 30 degrees.
    const float radius = 0.1f * 360 / (3 * std::tan(30 * math::kDeg2Rad));
    for (const UiVertex& v : list.vertices) {
        EXPECT_NEAR(v.radius, radius, 0.05f);
        EXPECT_NEAR(v.x - v.localX, 640, 0.05f);
        EXPECT_NEAR(v.y - v.localY, 360, 0.05f);
    }
}

}  // namespace
