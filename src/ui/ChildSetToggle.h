#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class GameManager;

// A card that turns over: a quarter turn about its vertical axis (0.1 s), the
// two faces swapped while it stands edge-on, and the second quarter turn.
// Flip turns the front away and works only while the front is up (face 0);
// Turn, the flip's second half, also turns the card back. The back face is
// built turned half round about y, so that it reads the right way once the
// card has turned.
class ChildSetToggle : public engine::Behaviour {
public:
    static constexpr std::string_view TurnMessage = "Turn";
    static constexpr std::string_view ToggleFaceMessage = "ToggleFace";
    static constexpr float QuarterSeconds = 0.1f;

    GameManager* manager = nullptr;
    int32_t face = 0;  // 0 the front is up
    engine::GameObject* front = nullptr;
    engine::GameObject* back = nullptr;
    engine::Button* button = nullptr;  // unlocked at the tutorial's card step

    void Start() override;
    void Flip();
    // The flip, which also tells the tutorial the card was turned (and then
    // unlocks the card's button when the tutorial was waiting for it).
    void FlipWithTutorial();
    void Turn();
    void ToggleFace();

    const engine::MessageTable& Messages() const override;
};
