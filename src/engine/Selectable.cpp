/*
 * Turns pointer events into pressed and hovered flags, and these with interactability into a tint
 * on the target graphic. The state is not stored but worked out at each tint. LateUpdate tints
 * again, so a changed canvas group or colour block shows without a pointer event.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // Starts at this object and climbs to the root: one enabled group that forbids interaction is
    // enough, whatever nearer groups allow.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->interactable())
                return false;
    return true;
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic ? graphic->handle<Graphic>() : Handle<Graphic>();
}

Selectable::State Selectable::currentState() const {
    // The order is the priority: a control both pressed and hovered is Pressed, and Disabled beats
    // both.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    switch (currentState()) {
        case State::Normal: g->SetStateTint(colors_.normal); break;
        case State::Highlighted: g->SetStateTint(colors_.highlighted); break;
        case State::Pressed: g->SetStateTint(colors_.pressed); break;
        case State::Disabled: g->SetStateTint(colors_.disabled); break;
    }
}

void Selectable::OnDisable() {
    // A switched-off control forgets its press and shows its plain colours.
    pressed_ = hovered_ = false;
    // Set directly, as ApplyTint would pick the disabled colour for a control that is not
    // interactable.
    if (Graphic* g = targetGraphic()) g->SetStateTint(colors_.normal);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not gated like the press, so a press is cleared even if the control was disabled meanwhile.
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
