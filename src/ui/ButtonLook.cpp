#include "ui/ButtonLook.h"

#include "engine/Image.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

void ButtonLook::Paint(engine::Button* button, bool greyed) {
    if (!button) return;
    if (auto* face = dynamic_cast<engine::Image*>(button->targetGraphic()))
        face->SetColor(greyed ? Theme::DisabledFace : Theme::ButtonFace);
    if (engine::Text* caption = UiKit::Caption(*button))
        caption->SetColor(greyed ? Theme::DisabledCaption : Theme::ButtonCaption);
}

void ButtonLook::Disable(engine::Button* button) {
    if (!button) return;
    button->SetEnabled(false);
    Paint(button, true);
}

void ButtonLook::Enable(engine::Button* button) {
    if (!button) return;
    button->SetEnabled(true);
    Paint(button, false);
}

void ButtonLook::Set(engine::Button* button, bool on) {
    if (on)
        Enable(button);
    else
        Disable(button);
}
