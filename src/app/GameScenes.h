#pragma once

namespace velmora::app {

// The game's scenes and prefabs, and its start.
class GameScenes {
public:
    // Registers every scene builder and prefab the title flow uses, and installs
    // the autosave's writer into the month turn. Safe to call again.
    static void RegisterAll();
    // Registers the prefabs of every screen folder (and the sprites and models
    // they show), each folder through its own function; no scene and no hook.
    static void RegisterScreens();
    // Loads the first scene: the world state, the title flow and the loader,
    // which brings up the title.
    static void Boot();
};

}  // namespace velmora::app
