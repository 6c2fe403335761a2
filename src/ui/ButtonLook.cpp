#include "ui/ButtonLook.h"

#include "engine/Image.h"
#include "engine/Selectable.h"

namespace {
void Tint(engine::Button* button, engine::Color colour) {
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic())) image->SetColor(colour);
}
}  // namespace

void ButtonLook::Disable(engine::Button* button) {
    if (!button) return;
    button->SetEnabled(false);
    Tint(button, {0.5f, 0.5f, 0.5f, 1.0f});
}

void ButtonLook::Enable(engine::Button* button) {
    if (!button) return;
    button->SetEnabled(true);
    Tint(button, engine::Color::white());
}

void ButtonLook::Set(engine::Button* button, bool on) {
    if (on)
        Enable(button);
    else
        Disable(button);
}
