#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A countdown: once a second (game time) the count falls by one and the label
// shows it between the prefix and the suffix; at 0 the end object is shown
// and the ticking stops.
class RepeatingBlinker : public engine::Behaviour {
public:
    int32_t count = 10;
    engine::Text* label = nullptr;
    engine::GameObject* endObject = nullptr;
    std::string prefix;
    std::string suffix;

    void Start() override;
    void Tick();

private:
    engine::Coroutine Ticks();
};
