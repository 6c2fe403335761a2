#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class Transform;
}

// The keys of a modal window: Return presses its first shown, usable button of
// `confirm` (Yes, OK, Apply), Escape its first of `cancel` (No, Close, OK),
// while the window is the top one of those that take keys. A window opened
// by a key press takes keys from the next frame on, so one press never opens
// and answers it.
class ModalKeys : public engine::Behaviour {
public:
    std::vector<engine::Button*> confirm;
    std::vector<engine::Button*> cancel;
    // A window over others that answers only Escape lets Return through to
    // the window below it.
    bool takesReturn = true;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // A shown window under this root takes the key, Escape or else Return
    // (the HUD, the globe and the bars around them take none, so keys pass
    // them to the window below).
    static bool TakesKeys(const engine::Transform& root, bool escape);

private:
    int firstFrame_ = 0;
};
