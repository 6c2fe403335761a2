#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Button;
}

// The keys of a modal window: Return presses its first shown, usable button of
// `confirm` (Yes, OK, Apply), Escape its first of `cancel` (No, Close, OK),
// while the window is the one on top. A window opened by a key press takes
// keys from the next frame on, so one press never opens and answers it.
class ModalKeys : public engine::Behaviour {
public:
    std::vector<engine::Button*> confirm;
    std::vector<engine::Button*> cancel;

    void Start() override;
    void Update() override;

private:
    int firstFrame_ = 0;
};
