#pragma once

// The new-game setup scene: the setup panel, the airport filter, the home
// airport picker over the globe and the airline setup, one after another;
// the airline setup's confirm starts the game from those choices.
namespace velmora::app {

class NewGameScene {
public:
    NewGameScene() = delete;
    static void Build();
};

}  // namespace velmora::app
