#include "map/HoldRepeatButtonGroup.h"

#include "engine/GameObject.h"

void HoldRepeatButtonGroup::Start() {
    PressHoldButton::Start();
    if (target) return;
    for (const auto& component : gameObject().components())
        if (auto* receiver = dynamic_cast<engine::Behaviour*>(component.get()); receiver && receiver != this) {
            target = receiver->handle<engine::Behaviour>();
            return;
        }
}
