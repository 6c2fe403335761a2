#include "ui/SceneFader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

SceneFader* SceneFader::Instance() {
    if (!instance_) {
        auto* object = engine::GameObject::CreateUI(ObjectName);
        object->AddComponent<SceneFader>();  // its wake-up makes it the instance
    }
    return instance_;
}

bool SceneFader::IsFading() { return instance_ && instance_->fading; }

void SceneFader::FadeToScene(const std::string& name, float fadeOutSeconds, float fadeInSeconds, engine::Color colour) {
    SceneFader* fader = Instance();
    if (fader->fading) return;
    fader->sceneName = name;
    fader->StartFade(fadeOutSeconds, fadeInSeconds, colour);
}

void SceneFader::FadeToSceneIndex(int index, float fadeOutSeconds, float fadeInSeconds, engine::Color colour) {
    SceneFader* fader = Instance();
    if (fader->fading) return;
    fader->sceneName.clear();
    fader->sceneIndex = index;
    fader->StartFade(fadeOutSeconds, fadeInSeconds, colour);
}

void SceneFader::Awake() {
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    instance_ = this;
    // The cover: a canvas above every other, with one full-screen quad that
    // lets clicks through while it is clear.
    gameObject().AddComponent<engine::Canvas>()->SetSortingOrder(CoverSortingOrder);
    auto* quad = engine::GameObject::CreateUI("Cover", &transform());
    quad->rectTransform()->Stretch();
    quad_ = quad->AddComponent<engine::Image>();
    quad_->SetRaycastTarget(false);
    quad_->SetColor({0, 0, 0, 0});
}

void SceneFader::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void SceneFader::StartFade(float fadeOutSeconds, float fadeInSeconds, engine::Color colour) {
    fading = true;
    StartCoroutine(FadeRoutine(fadeOutSeconds, fadeInSeconds, colour), "FadeRoutine");
}

void SceneFader::DrawQuad(engine::Color colour) {
    if (!quad_) return;
    quad_->SetColor(colour);
    // While covering it also holds back the clicks meant for the scene below.
    quad_->SetRaycastTarget(colour.a > 0);
}

engine::Coroutine SceneFader::FadeRoutine(float fadeOutSeconds, float fadeInSeconds, engine::Color colour) {
    cover_ = 0;
    co_await engine::EndOfFrame{};
    // A zero duration covers (or uncovers) in one frame.
    const auto step = [](float seconds) { return seconds > 0 ? engine::Time::deltaTime() / seconds : 1.0f; };
    while (cover_ < 1) {
        co_await engine::NextFrame{};
        cover_ = std::clamp(cover_ + step(fadeOutSeconds), 0.0f, 1.0f);
        DrawQuad({colour.r, colour.g, colour.b, cover_});
    }
    if (!sceneName.empty()) {
        engine::SceneManager::LoadScene(sceneName);
    } else if (sceneIndex >= 0 && sceneIndex < static_cast<int>(buildScenes.size())) {
        engine::SceneManager::LoadScene(buildScenes[static_cast<size_t>(sceneIndex)]);
    } else {
        engine::Debug::LogError(fmt::format("scene fader: no scene with index {}", sceneIndex));
    }
    while (cover_ > 0) {
        co_await engine::NextFrame{};
        cover_ = std::clamp(cover_ - step(fadeInSeconds), 0.0f, 1.0f);
        DrawQuad({colour.r, colour.g, colour.b, cover_});
    }
    fading = false;
}
