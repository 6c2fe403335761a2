#include "engine/Runtime.h"

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Mesh.h"
#include "engine/ObjectStore.h"
#include "engine/PlayerPrefs.h"
#include "engine/Render.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {

namespace {

// Calls `f` on every behaviour of every active object that lived when the
// pass began; objects made during the pass wait for the next frame. Most
// objects of a scene hold no behaviour (lines, markers), so whether an object
// is active is asked only of those that do.
template <class F>
void ForEachBehaviour(F&& f) {
    auto& objects = ObjectStore::objects();
    const size_t count = objects.size();
    for (size_t i = 0; i < count && i < objects.size(); ++i) {
        GameObject* o = objects[i].get();
        if (o->isDestroyed() || o->behaviourCount() == 0) continue;
        bool active = false, asked = false;
        const size_t components = o->components().size();
        for (size_t c = 0; c < components; ++c) {
            Behaviour* b = o->components()[c]->asBehaviour();
            if (!b || !b->awoken()) continue;
            if (!asked) {
                asked = true;
                active = o->activeInHierarchy();
            }
            if (!active) break;
            f(*b);
        }
    }
}

}  // namespace

void Runtime::Step(double seconds) {
    inFrame_ = true;
    Time::Advance(seconds);
    Input::BeginFrame(Time::unscaledDeltaTime());
    // Transfers move on before anything of the frame looks at them.
    Http::Poll();
    ForEachBehaviour([](Behaviour& b) {
        if (!b.started() && b.enabled()) b.RunStart();
    });
    EventSystem::Process();
    ForEachBehaviour([](Behaviour& b) {
        if (b.started() && b.enabled()) b.Update();
    });
    Tween::Update(Time::deltaTime(), Time::unscaledDeltaTime());
    Audio::Update(Time::unscaledDeltaTime());
    ForEachBehaviour([](Behaviour& b) {
        if (b.started() && b.enabled()) b.LateUpdate();
    });
    ForEachBehaviour([](Behaviour& b) { b.ResumeCoroutines(false); });
    ForEachBehaviour([](Behaviour& b) { b.ResumeCoroutines(true); });
    ObjectStore::FlushDestroyed();
    SceneManager::ApplyPendingLoads();
    SaveChangedPreferences();
    inFrame_ = false;
}

void Runtime::SaveChangedPreferences() {
    // Written (atomically) in the frame they changed in, so that a crash or a
    // kill loses none; a failure is logged once until a write succeeds again.
    static bool failing = false;
    if (!PlayerPrefs::HasUnsavedChanges()) return;
    if (PlayerPrefs::Save()) {
        failing = false;
    } else if (!failing) {
        failing = true;
        Debug::LogWarning(fmt::format("the preferences could not be written to {}", PlayerPrefs::path()));
    }
}

void Runtime::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

namespace {
std::function<void()> keepResponsiveHook;
}

void Runtime::Run(const Hooks& hooks) {
    using clock = std::chrono::steady_clock;
    if (hooks.keepResponsive) SetKeepResponsive(hooks.keepResponsive);
    FixedStep logic(Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 30);
    auto last = clock::now();
    bool first = true;
    for (;;) {
        const bool closed = hooks.pumpEvents && !hooks.pumpEvents();
        if ((closed || quitRequested_) && SendApplicationQuit()) break;
        if (Application::targetFrameRate() > 0) logic.SetRate(Application::targetFrameRate());
        const auto now = clock::now();
        int frames = logic.Advance(std::chrono::duration<double>(now - last).count());
        last = now;
        if (first) frames = frames > 0 ? frames : 1;
        first = false;
        for (int i = 0; i < frames && !quitRequested_; ++i) Step(logic.step());
        // Nothing changes between logic frames, so there is nothing new to draw.
        if (frames > 0 && hooks.render) hooks.render();
        std::this_thread::sleep_for(std::chrono::duration<double>(logic.untilNext()));
    }
    Shutdown();
    if (hooks.keepResponsive) SetKeepResponsive(nullptr);
}

void Runtime::SendApplicationPause(bool paused) {
    ForEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Runtime::Shutdown() {
    SendApplicationPause(true);
    // What the pause handlers stored goes to disk with the rest.
    if (PlayerPrefs::HasUnsavedChanges() && !PlayerPrefs::Save())
        Debug::LogWarning(fmt::format("the preferences could not be written to {}", PlayerPrefs::path()));
}

bool Runtime::SendApplicationQuit() {
    quitRequested_ = false;
    quitCancelled_ = false;
    ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
    const bool quit = !quitCancelled_;
    quitCancelled_ = false;
    return quit;
}

void Runtime::KeepResponsive() {
    if (keepResponsiveHook) keepResponsiveHook();
}

void Runtime::SetKeepResponsive(std::function<void()> hook) { keepResponsiveHook = std::move(hook); }

void Runtime::ResetForTests() {
    ObjectStore::DestroyAllNow();
    SceneManager::Reset();
    Time::Reset();
    Input::Reset();
    Tween::Reset();
    EventSystem::Reset();
    Screen::ResetForTests();
    Shader::ResetForTests();
    Renderer::SetInvertCulling(false);
    quitRequested_ = false;
    quitCancelled_ = false;
    inFrame_ = false;
}

}  // namespace engine
