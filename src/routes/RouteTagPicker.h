#pragma once

#include <functional>

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

// The five colours a player tags his routes with, as a small plate of round
// buttons ("TagPicker", children "Tag1" to "Tag5"); the caller places it and
// is told the colour chosen (1 to 5).
class RouteTagPicker {
public:
    RouteTagPicker() = delete;

    static engine::GameObject* Build(engine::GameObject& parent, engine::Behaviour& owner, std::function<void(int)> choose);
};
