#include "ui/ModalKeys.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Selectable.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/DialogFrame.h"

namespace {

engine::Button* FirstUsable(const std::vector<engine::Button*>& buttons) {
    for (engine::Button* b : buttons)
        if (b && b->gameObject().activeInHierarchy() && b->IsInteractable()) return b;
    return nullptr;
}

std::vector<const ModalKeys*>& Live() {
    static std::vector<const ModalKeys*> live;
    return live;
}

const engine::Transform& RootOf(const engine::Transform& t) {
    const engine::Transform* root = &t;
    while (root->parent()) root = root->parent();
    return *root;
}

}  // namespace

void ModalKeys::OnEnable() { Live().push_back(this); }

void ModalKeys::OnDisable() { std::erase(Live(), this); }

bool ModalKeys::TakesKeys(const engine::Transform& root, bool escape) {
    for (const ModalKeys* keys : Live())
        if (&RootOf(keys->transform()) == &root && keys->gameObject().activeInHierarchy() && (escape || keys->takesReturn))
            return true;
    return false;
}

void ModalKeys::Start() { firstFrame_ = engine::Time::frameCount() + 1; }

void ModalKeys::Update() {
    if (engine::Time::frameCount() < firstFrame_) return;
    const DialogFrame::Key key = DialogFrame::KeyPressed(*this);
    if (key == DialogFrame::Key::None) return;
    if (engine::Button* b = FirstUsable(key == DialogFrame::Key::Confirm ? confirm : cancel)) b->Press();
}
