/*
 * Turns drag, wheel, glide and normalized-position requests into offsets in the viewport's local
 * space and passes them to MoveContent, the one place that repositions the content. GetBounds
 * measures the current layout afresh for each request, and Overshoot supplies the correction that
 * keeps the content against the edges. Pointer handlers move the content at once, while LateUpdate
 * derives the speed from the distance gathered in dragMoved_, runs the glide after release and
 * reports position changes to listeners.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace engine {

void ScrollRect::SetContent(RectTransform* c) { content_ = c ? c->handle<RectTransform>() : Handle<RectTransform>(); }

void ScrollRect::SetViewport(RectTransform* v) { viewport_ = v ? v->handle<RectTransform>() : Handle<RectTransform>(); }

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return gameObject().rectTransform();
}

// Boxes the content's four transformed corners, so scaled or rotated content is measured by its
// enclosing upright rectangle. On false, b is left untouched.
bool ScrollRect::GetBounds(Bounds& b) const {
    RectTransform* v = viewport();
    RectTransform* c = content_.get();
    if (!v || !c) return false;
    b.view = v->rect();
    const auto corners = c->GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& w : corners) {
        const Vector3 p = v->InverseTransformPoint(w);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    b.content = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// With a view spanning x 0 to 100 and content 0 to 300, a move of +20 would open a gap at the
// left, so fix.x is -20 and the sum cancels out.
Vector2 ScrollRect::Overshoot(const Bounds& b, Vector2 m) const {
    const Rect c{b.content.x + m.x, b.content.y + m.y, b.content.width, b.content.height};
    const Rect& v = b.view;
    Vector2 fix;
    if (c.width <= v.width)
        fix.x = v.xMin() - c.xMin();  // narrow content sits at the left
    else if (c.xMin() > v.xMin())
        fix.x = v.xMin() - c.xMin();
    else if (c.xMax() < v.xMax())
        fix.x = v.xMax() - c.xMax();
    if (c.height <= v.height)
        fix.y = v.yMax() - c.yMax();  // short content sits at the top
    else if (c.yMax() < v.yMax())
        fix.y = v.yMax() - c.yMax();
    else if (c.yMin() > v.yMin())
        fix.y = v.yMin() - c.yMin();
    return fix;
}

Vector2 ScrollRect::MoveContent(Vector2 offset) {
    Bounds b;
    if (!GetBounds(b)) return {};
    if (!horizontal_) offset.x = 0;
    if (!vertical_) offset.y = 0;
    Vector2 applied = offset + Overshoot(b, offset);
    if (!horizontal_) applied.x = Overshoot(b, {0, applied.y}).x;  // a fixed axis is still kept in bounds
    if (!vertical_) applied.y = Overshoot(b, {applied.x, 0}).y;
    if (applied == Vector2{}) return applied;
    // GetBounds succeeded, so neither pointer is null here.
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    // Viewport-space offset into the content's parent space.
    const Vector3 w0 = v->TransformPoint({0, 0, 0});
    // Only the difference between the two converted points is used, which cancels translation and
    // leaves scale and rotation.
    const Vector3 w1 = v->TransformPoint({applied.x, applied.y, 0});
    const Transform* parent = c->parent();
    const Vector3 p0 = parent ? parent->InverseTransformPoint(w0) : w0;
    const Vector3 p1 = parent ? parent->InverseTransformPoint(w1) : w1;
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2{p1.x - p0.x, p1.y - p0.y});
    return applied;
}

// The screen position is taken directly as a world point at z 0.
Vector2 ScrollRect::ViewportPoint(Vector2 screen) const {
    const RectTransform* v = viewport();
    if (!v) return screen;
    const Vector3 p = v->InverseTransformPoint({screen.x, screen.y, 0});
    return {p.x, p.y};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    dragging_ = true;
    velocity_ = {};
    dragMoved_ = {};
    lastPointer_ = ViewportPoint(e.pressPosition);  // the way to the drag threshold counts too
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    const Vector2 now = ViewportPoint(e.position);
    // Adds the clamped movement, not the pointer's travel, so pushing against an edge builds up no
    // speed.
    dragMoved_ += MoveContent(now - lastPointer_);
    lastPointer_ = now;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    velocity_ = {};
    // A notch up shows what is above: the content moves down.
    Vector2 d{-e.scrollDelta.x * sensitivity_, -e.scrollDelta.y * sensitivity_};
    // With only horizontal scrolling on, the vertical wheel drives x: one notch up at sensitivity
    // 40 moves the content 40 right.
    if (!vertical_ && horizontal_) d = {e.scrollDelta.y * sensitivity_, 0};
    MoveContent(d);
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        if (dt > 0) {
            const Vector2 speed = dragMoved_ / dt;
            // Blending smooths uneven frames: a 0.02 s frame contributes 20%, and 0.1 s or longer
            // replaces the old speed. Holding the pointer still pulls the velocity towards zero.
            velocity_ = Vector2::Lerp(velocity_, speed, std::min(1.0f, dt * 10.0f));
        }
        dragMoved_ = {};
    } else if (inertia_ && velocity_.sqrMagnitude() > 0 && dt > 0) {
        const Vector2 wanted = velocity_ * dt;
        const Vector2 applied = MoveContent(wanted);
        // An edge stops the glide along that axis.
        if (std::fabs(applied.x - wanted.x) > 1e-3f) velocity_.x = 0;
        if (std::fabs(applied.y - wanted.y) > 1e-3f) velocity_.y = 0;
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 falls to 135 after one second.
        velocity_ = velocity_ * std::pow(deceleration_, dt);
        if (velocity_.magnitude() < 1.0f) velocity_ = {};
    } else if (!inertia_) {
        velocity_ = {};
    }
    const Vector2 n{horizontalNormalizedPosition(), verticalNormalizedPosition()};
    if (!(n == lastNormalized_)) {
        // The initial -1, -1 lies outside the 0 to 1 range, so the first pass merely records the
        // position without an event.
        const bool first = lastNormalized_ == Vector2{-1, -1};
        lastNormalized_ = n;
        if (!first) onValueChanged.Invoke(n);
    }
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return 0;
    const float range = b.content.height - b.view.height;
    if (range <= 0) return 1;
    // For a view from y 0 to 100 and content 300 high, a content bottom at -200 gives 200 / 200 =
    // 1, and at 0 gives 0.
    return math::Clamp01((b.view.yMin() - b.content.yMin()) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Bounds b;
    if (!GetBounds(b)) return;
    const float range = b.content.height - b.view.height;
    if (range <= 0) return;
    const float wantedMin = b.view.yMin() - math::Clamp01(value) * range;
    const bool was = vertical_;
    // MoveContent drops offsets on a disabled axis, so the flag is raised for this call and then
    // restored. Listeners hear of the change from LateUpdate.
    vertical_ = true;
    MoveContent({0, wantedMin - b.content.yMin()});
    vertical_ = was;
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return 0;
    const float range = b.content.width - b.view.width;
    // Content that fits counts as being at the left, whereas the vertical version returns 1 for
    // the top.
    if (range <= 0) return 0;
    return math::Clamp01((b.view.xMin() - b.content.xMin()) / range);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    Bounds b;
    if (!GetBounds(b)) return;
    const float range = b.content.width - b.view.width;
    if (range <= 0) return;
    const float wantedMin = b.view.xMin() - math::Clamp01(value) * range;
    const bool was = horizontal_;
    horizontal_ = true;
    MoveContent({wantedMin - b.content.xMin(), 0});
    horizontal_ = was;
}

}  // namespace engine
