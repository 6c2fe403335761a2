#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Animator;
}

// Button events that set one of two triggers of the animator on its object.
class AnimatorTriggerSender : public engine::Behaviour {
public:
    static constexpr std::string_view FirstTrigger = "First";
    static constexpr std::string_view SecondTrigger = "Second";

    engine::Animator* animator = nullptr;

    void Start() override;
    void FireFirst();
    void FireSecond();

    const engine::MessageTable& Messages() const override;
};
