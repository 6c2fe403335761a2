#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "state/TextTable.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class GameManager;

// The part of the airport view that describes the selected airport: name and
// code, level, owner, slots in use of its capacity, this month's traffic, the
// player's routes there and which of its three businesses the player holds.
// It also shows the ownership buttons for the player's own airport or one
// without owner, and the help.
class AirportDetailPanel : public engine::Behaviour {
public:
    static constexpr int HelpTopic = 0;

    GameManager* manager = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* ownerText = nullptr;
    engine::Text* slotsHeldText = nullptr;
    engine::Text* slotCapacityText = nullptr;
    engine::Text* passengersText = nullptr;
    engine::Text* freightText = nullptr;
    engine::Text* routeCountText = nullptr;
    engine::Text* playerRoutesText = nullptr;
    engine::Text* labelA = nullptr;
    engine::Text* labelB = nullptr;
    // Hidden while the view came from a route plan: leaving by them would drop the plan.
    engine::GameObject* planHiddenObject = nullptr;
    engine::Button* planHiddenButton = nullptr;
    engine::Button* ownerButton = nullptr;
    engine::Button* ownershipButton = nullptr;
    engine::Text* ownershipCaption = nullptr;
    engine::Button* businessButton = nullptr;
    engine::Button* helpButton = nullptr;
    std::array<engine::Image*, 3> businessImages{};
    TextTable strings;
    int loadedLanguage = -1;

    void Awake() override;
    void OnEnable() override;
    void Refresh();
    void OnHelpButton();
};
