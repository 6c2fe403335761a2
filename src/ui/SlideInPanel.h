#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// A panel whose tall content rolls up through a 616-unit window, 3 units
// every 0.02 s (game time), until its end has come into view.
class SlideInPanel : public engine::Behaviour {
public:
    static constexpr float Travel = 616;

    engine::RectTransform* content = nullptr;
    engine::Text* label = nullptr;
    std::string labelText;  // the fixed text the label shows
    engine::GameObject* panel = nullptr;
    float contentHeight = 0;
    float speed = 3;  // units per step
    bool sliding = false;

    void Start() override;
    void Show();
    void Close();

    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine Slide();
};
