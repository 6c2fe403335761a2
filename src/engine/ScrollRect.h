#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/EventSystem.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

// A scroll view: the content rectangle is dragged (or moved by the wheel)
// inside the viewport and always kept covering it: it never leaves a gap at an
// edge, and content smaller than the viewport sits at its top left. After a
// drag it glides on with its speed, slowing by the deceleration rate (the
// fraction of speed kept per second).
class ScrollRect : public Behaviour, public PointerHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content);
    // The visible area; its own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = math::Clamp01(rate); }
    // Canvas units per wheel notch.
    float scrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float units) { sensitivity_ = units; }
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }
    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // 0 at the left, 1 at the right.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    Event<Vector2> onValueChanged;  // (horizontal, vertical) normalized position

    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view, content;  // in the viewport's local space
    };
    bool GetBounds(Bounds& b) const;
    // How far the content must move (viewport space) to cover the viewport.
    Vector2 Overshoot(const Bounds& b, Vector2 move) const;
    // Moves the content by a viewport-space offset, clamped; returns the offset applied.
    Vector2 MoveContent(Vector2 offset);
    Vector2 ViewportPoint(Vector2 screen) const;

    Handle<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true, inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 40.0f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 lastPointer_;
    Vector2 dragMoved_;
    Vector2 lastNormalized_{-1, -1};
};

}  // namespace engine
