#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class GameManager;

// The 3D airport scene shown on its own (a visit from the HUD, the fleet's
// scene link, the title's showroom): a caption naming what it shows, a hint
// for the camera, and the way back, to the world and the HUD, or to the
// title from the showroom. As the scene opens it fits the stage to what it
// shows: the title's showroom, or the airport of the game's selection (the
// player's home airport when none is selected) with its traffic.
class AirportSceneScreen : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = "scenes3d/AirportSceneScreen";
    static constexpr std::string_view TablePrefix = "AirportScene";

    engine::Text* caption = nullptr;
    engine::Text* hint = nullptr;
    engine::Button* backButton = nullptr;
    // Flies the landing game (not in the showroom).
    engine::Button* landButton = nullptr;

    // Dresses the stage before its dresser starts.
    void Awake() override;
    void Start() override;
    void OnBack();
    void OnLand();

    // The airport a visit shows: the selected one when it is in play, else the player's home airport.
    static int VisitedAirport(const GameManager& gm);
    static void RegisterPrefab();

private:
    GameManager* manager = nullptr;
};
