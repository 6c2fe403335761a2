#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Graphic;
}

// The boot sequence of the first scene: a full-screen background and a
// picture fade in, the title scene loads underneath, the music starts, both
// fade out and the loader switches itself off.
class SceneLoader : public engine::Behaviour {
public:
    // Its object's name; the object is active until the loader has finished.
    static constexpr const char* ObjectName = "SceneLoader";

    engine::Graphic* background = nullptr;  // colour tweened to white first, alpha to 0 last
    engine::Graphic* foreground = nullptr;  // shown while the title scene loads
    float fadeDuration = 0.5f;

    void Start() override { FadeInBackground(); }
    const engine::MessageTable& Messages() const override;

    void FadeInBackground();
    void FadeInForeground();
    void StartLoading();
    engine::Coroutine LoadTitleRoutine();
    void FadeOutForeground();
    void FadeOutBackground();
    void Finish();
};
