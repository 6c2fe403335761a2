#include "ui/ButtonLook.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

namespace {

// The colours a button showed before it was first greyed, so that it gets its
// own look back: a white face with a teal caption, or a coloured face with a
// white one.
struct OwnLook : engine::Component {
    engine::Color face = Theme::ButtonFace;
    engine::Color caption = Theme::ButtonCaption;
};

}  // namespace

void ButtonLook::Paint(engine::Button* button, bool greyed) {
    if (!button) return;
    auto* face = dynamic_cast<engine::Image*>(button->targetGraphic());
    engine::Text* caption = UiKit::Caption(*button);
    auto* own = button->GetComponent<OwnLook>();
    if (greyed && !own) {
        own = button->gameObject().AddComponent<OwnLook>();
        if (face) own->face = face->color();
        if (caption) own->caption = caption->color();
    }
    if (!own) return;  // never greyed: it shows its own look already
    if (face) face->SetColor(greyed ? Theme::DisabledFace : own->face);
    if (caption) caption->SetColor(greyed ? Theme::DisabledCaption : own->caption);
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
