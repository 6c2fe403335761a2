#pragma once

#include <string_view>

#include "engine/Behaviour.h"

class GameManager;

// Starts the world's music again when the game comes back to the front,
// unless a screen plays music of its own.
class SceneMusicStarter : public engine::Behaviour {
public:
    GameManager* manager = nullptr;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
};
