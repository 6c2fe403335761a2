#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

class GameManager;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A two-faced card that turns over: a flip turns it edge-on in 0.1 s, shows
// the other face and turns it on round to 180 degrees (or back to 0). The back
// face is built turned by 180 degrees, so that it reads the right way round
// when the card has turned. While the lock is not 0 a flip is ignored.
class FlippingCard : public engine::Behaviour {
public:
    static constexpr float HalfFlipSeconds = 0.1f;
    static constexpr std::string_view SecondHalfMessage = "FlipSecondHalf";

    engine::GameObject* frontFace = nullptr;
    engine::GameObject* backFace = nullptr;
    GameManager* manager = nullptr;
    engine::Transform* cardTransform = nullptr;
    int lock = 0;

    void Start() override;
    // The first half of a flip: sound 6 and a turn to edge-on.
    virtual void Flip();
    void FlipSecondHalf();
    void ToggleLock() { lock = lock > 0 ? 0 : lock + 1; }
    // Front face up at rotation 0, as a new card is shown.
    void ShowFront();
    bool FrontShown() const;

    const engine::MessageTable& Messages() const override;
};
