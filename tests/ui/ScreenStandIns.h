#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "ui/ScreenPaths.h"

// Stand-ins for the screens at some prefab paths, each keeping the path it was
// made for, so that a test sees which path a button opened. The real prefabs
// come back, and the screens still to come go again, when it goes.
class ScreenStandIns {
public:
    explicit ScreenStandIns(std::vector<std::string_view> paths) : paths_(std::move(paths)) {
        for (std::string_view path : paths_)
            engine::Resources::RegisterPrefab(std::string(path), [this, path] {
                engine::GameObject* screen = engine::GameObject::CreateUI("StandIn");
                made.emplace_back(path, screen);
                return screen;
            });
    }
    ~ScreenStandIns() {
        for (std::string_view path : paths_)
            if (ScreenPaths::IsNotBuiltYet(path)) engine::Resources::UnregisterPrefab(path);
        velmora::app::GameScenes::RegisterAll();
    }
    ScreenStandIns(const ScreenStandIns&) = delete;
    ScreenStandIns& operator=(const ScreenStandIns&) = delete;

    // The path of each stand-in made, with the stand-in, in the order they were made.
    std::vector<std::pair<std::string_view, engine::GameObject*>> made;

private:
    std::vector<std::string_view> paths_;
};
