#include "ui/SceneMusicStarter.h"

#include "engine/Debug.h"
#include "state/GameManager.h"
#include "state/SceneNames.h"

void SceneMusicStarter::Awake() { manager = GameManager::instance(); }

void SceneMusicStarter::OnApplicationPause(bool paused) {
    if (!manager || manager->screens.screenMusicActive) return;
    if (SceneNames::Active() != SceneNames::World) return;
    if (paused) {
        engine::Debug::Log("music: the game went to the back");
        return;
    }
    engine::Debug::Log("music: the game is back in front; the music starts again");
    manager->PauseMusic();
    manager->PlayMusic();
}
