#include "ui/SceneLoader.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SceneNames.h"

using engine::Tween;

void SceneLoader::FadeInBackground() {
    if (!background) return;
    Tween::Color(*background, engine::Color::white(), fadeDuration).OnComplete([this] { FadeInForeground(); });
}

void SceneLoader::FadeInForeground() {
    if (!foreground) return;
    Tween::Fade(*foreground, 1.0f, fadeDuration).OnComplete([this] { StartLoading(); });
}

void SceneLoader::StartLoading() { StartCoroutine("LoadTitleRoutine"); }

engine::Coroutine SceneLoader::LoadTitleRoutine() {
    auto load = engine::SceneManager::LoadSceneAsync(SceneNames::Title, engine::LoadSceneMode::Additive);
    while (!load->isDone()) co_await engine::WaitForSeconds{0.01f};
    engine::Debug::Log("scene loader: the title scene is loaded");
    if (auto* gm = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager)) gm->PlayMusic();
    FadeOutForeground();
}

void SceneLoader::FadeOutForeground() {
    if (!foreground) return;
    Tween::Fade(*foreground, 0.0f, fadeDuration).OnComplete([this] { FadeOutBackground(); });
}

void SceneLoader::FadeOutBackground() {
    if (!background) return;
    Tween::Fade(*background, 0.0f, fadeDuration).OnComplete([this] { Finish(); });
}

void SceneLoader::Finish() {
    engine::Debug::Log("scene loader: done");
    gameObject().SetActive(false);
}

const engine::MessageTable& SceneLoader::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<SceneLoader>().On("LoadTitleRoutine", &SceneLoader::LoadTitleRoutine);
    return table;
}
