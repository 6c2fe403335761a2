#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

// Covers the screen with a colour, loads another scene while it is covered,
// and uncovers it again. Made on the first request and kept across scene
// loads; it draws its own cover above every canvas.
class SceneFader : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "_SceneFader";
    static constexpr int CoverSortingOrder = 30000;

    // The scenes by build index, for FadeToSceneIndex.
    static inline std::vector<std::string> buildScenes;

    std::string sceneName;  // empty: load by index
    int sceneIndex = 0;
    bool fading = false;
    // The cover fraction of the running fade: 0 uncovered, 1 covered.
    float cover() const { return cover_; }

    static SceneFader* Instance();
    static bool IsFading();
    // Both are ignored while a fade runs. The colour's alpha is not used: the
    // cover fraction is the alpha.
    static void FadeToScene(const std::string& name, float fadeOutSeconds, float fadeInSeconds, engine::Color colour);
    static void FadeToSceneIndex(int index, float fadeOutSeconds, float fadeInSeconds, engine::Color colour);

    void Awake() override;
    void OnDestroy() override;
    void StartFade(float fadeOutSeconds, float fadeInSeconds, engine::Color colour);
    void DrawQuad(engine::Color colour);

private:
    engine::Coroutine FadeRoutine(float fadeOutSeconds, float fadeInSeconds, engine::Color colour);
    static inline SceneFader* instance_ = nullptr;
    engine::Image* quad_ = nullptr;
    float cover_ = 0;
};
