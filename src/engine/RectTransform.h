#pragma once

#include <array>

#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class Canvas;

// The transform of a UI object: a rectangle placed inside its parent's
// rectangle by anchors (fractions of the parent's size), a pivot (fraction of
// its own size), an anchored position (of the pivot, from the anchor point) and
// a size delta (the size beyond what the anchors span). Units are canvas
// units: a screen canvas is 1280 units wide whatever the window's width.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min, anchorMax_ = max; }
    void SetAnchors(Vector2 both) { anchorMin_ = anchorMax_ = both; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    // Corner offsets from the anchors (lower left, upper right).
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Layout helpers for prefab builders.
    // Anchored at one point of the parent (both anchors there) with this pivot, position and size.
    void Place(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size);
    // Fills the parent, inset by `inset` units on every side.
    void Stretch(float inset = 0);

    // This rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    Vector2 size() const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;
    Vector3 localScale() const override;
    void SetLocalScale(Vector3 s) override;

    // The root canvas this rectangle is laid out in, if any.
    Canvas* canvas() const;

protected:
    bool ignoresParentSpace() const override;

private:
    friend class Canvas;
    RectTransform* parentRect() const;
    Vector2 anchorReference(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    float anchoredZ_ = 0;
    Vector2 sizeDelta_{100, 100};
    Handle<Canvas> rootCanvas_;  // the Canvas attached to this object, if any
};

}  // namespace engine
