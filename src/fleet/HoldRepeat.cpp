#include "fleet/HoldRepeat.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Selectable.h"

using engine::Input;

int HoldRepeat::PressedOn(engine::Button* first, engine::Button* second) {
    if (Input::touchCount() != 1 || Input::GetTouch(0).phase != engine::TouchPhase::Began) return 0;
    engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    if (!selected) return 0;
    if (first && selected == &first->gameObject()) return 1;
    if (second && selected == &second->gameObject()) return 2;
    return 0;
}

bool HoldRepeat::Released() {
    return Input::touchCount() >= 1 && Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

engine::Coroutine HoldRepeat::Run(std::function<void()> step) {
    holding = true;
    repeatInterval = FirstRepeat;
    for (;;) {
        if (!holding) co_return;
        step();
        co_await engine::WaitForSeconds{repeatInterval};
        repeatInterval = NextRepeats;
    }
}
