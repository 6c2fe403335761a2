#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The date dial of a wait: a hand turning clockwise at 240 degrees a second,
// the current game date beside it, and a progress bar with a marker at its end.
class ClockDial : public engine::Behaviour {
public:
    static constexpr std::string_view DateSeparator = " / ";

    engine::Transform* hand = nullptr;  // turned about z
    engine::Text* dateLabel = nullptr;
    engine::GameObject* startObject = nullptr;  // shown at progress 0
    engine::RectTransform* mask = nullptr;      // clips the bar; pivot at its left edge
    engine::Transform* marker = nullptr;
    engine::RectTransform* bar = nullptr;  // the bar inside the mask
    float speed = 240;                     // degrees per second
    float angle = 0;
    float barWidth = 0;  // the mask's width at start: the whole bar

    void Start() override;
    void Update() override;
    // 0 to 1: the mask shows that much of the bar and the marker stands 3 units inside its end.
    void SetProgress(float fraction);
};
