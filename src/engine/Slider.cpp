/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle rectangles.
 * Pointer presses and drags become a fraction of the slider's width, then a value. Every change of
 * value goes through Set, which clamps, stores, redraws and then notifies.
 */
#include "engine/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The bounds may be given in reverse, so they are sorted before clamping.
    const float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = math::Clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float c = Clamp(v);
    const bool changed = c != value_;
    value_ = c;
    // Redrawn even when the value is unchanged, because a new minimum or maximum moves its
    // fraction. Listeners run last and see the new value and visuals.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    // Works for a reversed range too: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
    return math::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r ? r->handle<RectTransform>() : Handle<RectTransform>();
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r ? r->handle<RectTransform>() : Handle<RectTransform>();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* f = fill_.get()) {
        f->SetAnchorMin({0, f->anchorMin().y});
        f->SetAnchorMax({t, f->anchorMax().y});
    }
    if (RectTransform* h = handleRect_.get()) {
        h->SetAnchorMin({t, h->anchorMin().y});
        h->SetAnchorMax({t, h->anchorMax().y});
    }
}

void Slider::FromPointer(Vector2 screen) {
    const RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    const Vector3 local = rt->InverseTransformPoint({screen.x, screen.y, 0});
    const Rect r = rt->rect();
    if (r.width <= 0) return;
    // With a left edge at -50 and a width of 200, local x 0 gives 50 / 200 = 0.25.
    SetNormalizedValue(math::Clamp01((local.x - r.xMin()) / r.width));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // Checked again because the base handler's early return does not stop this one.
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

}  // namespace engine
