#include "ui/ModalKeys.h"

#include "engine/GameObject.h"
#include "engine/Selectable.h"
#include "engine/Time.h"
#include "ui/DialogFrame.h"

namespace {

engine::Button* FirstUsable(const std::vector<engine::Button*>& buttons) {
    for (engine::Button* b : buttons)
        if (b && b->gameObject().activeInHierarchy() && b->IsInteractable()) return b;
    return nullptr;
}

}  // namespace

void ModalKeys::Start() { firstFrame_ = engine::Time::frameCount() + 1; }

void ModalKeys::Update() {
    if (engine::Time::frameCount() < firstFrame_) return;
    const DialogFrame::Key key = DialogFrame::KeyPressed(*this);
    if (key == DialogFrame::Key::None) return;
    if (engine::Button* b = FirstUsable(key == DialogFrame::Key::Confirm ? confirm : cancel)) b->Press();
}
