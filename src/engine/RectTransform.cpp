/*
 * Works out where a UI rectangle lies and how large it is from its anchors, pivot, anchored
 * position and size delta. Size and position are not stored but computed at each call from the
 * parent's rectangle, up the chain, so a change to a parent shows at once in its children. A root
 * canvas ends that chain: its size, position and scale come from Canvas and Screen and its own
 * layout fields are passed over. The setters solve the same equations backwards for the stored
 * fields.
 */
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace engine {

namespace {
bool IsRootCanvasRect(const RectTransform&, const Handle<Canvas>& c) { return c && c->isRootCanvas(); }
}  // namespace

// Null without a parent and also under a plain Transform; callers then lay the rectangle out
// without anchors.
RectTransform* RectTransform::parentRect() const {
    return parent() ? dynamic_cast<RectTransform*>(parent()) : nullptr;
}

// A root canvas takes its position and scale from the window, not from a parent.
bool RectTransform::ignoresParentSpace() const { return IsRootCanvasRect(*this, rootCanvas_); }

Vector2 RectTransform::anchorReference(const Rect& p) const {
    // The point between the two anchors at the pivot's fraction. With anchors 0 and 1 and pivot
    // 0.5 it is 0.5, so in a parent reaching from -50 to 50 the reference is 0.
    const Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return p.min() + Vector2::Scale(p.size(), a);
}

Vector2 RectTransform::size() const {
    if (IsRootCanvasRect(*this, rootCanvas_)) return Canvas::ReferenceSize();
    // What the anchors span plus the delta: in a parent 200 wide, anchors 0 and 1 with a delta of
    // -20 give 180.
    if (RectTransform* p = parentRect()) return Vector2::Scale(p->size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return sizeDelta_;
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    const Vector2 pv = IsRootCanvasRect(*this, rootCanvas_) ? Vector2{0.5f, 0.5f} : pivot_;
    // Puts the pivot at the origin: 100 wide with pivot 0.25 reaches from -25 to 75.
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

Vector3 RectTransform::localPosition() const {
    if (IsRootCanvasRect(*this, rootCanvas_))
        return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0};
    if (RectTransform* p = parentRect()) {
        const Vector2 ref = anchorReference(p->rect());
        return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, anchoredZ_};
    }
    return {anchoredPosition_.x, anchoredPosition_.y, anchoredZ_};
}

void RectTransform::SetLocalPosition(Vector3 v) {
    if (IsRootCanvasRect(*this, rootCanvas_)) return;  // placed by the screen
    Vector2 ref;
    if (RectTransform* p = parentRect()) ref = anchorReference(p->rect());
    // The inverse of localPosition: the reference is taken off again, so the position set is the
    // one read back while parent, anchors and pivot stay the same.
    anchoredPosition_ = Vector2{v.x, v.y} - ref;
    anchoredZ_ = v.z;
}

Vector3 RectTransform::localScale() const {
    if (IsRootCanvasRect(*this, rootCanvas_)) {
        const float s = Canvas::ScaleFactor();
        return {s, s, 1};
    }
    return localScale_;
}

// On a root canvas the value is stored, but localScale does not return it.
void RectTransform::SetLocalScale(Vector3 s) { localScale_ = s; }

// With position 10, size delta 100 and pivot 0.5 this is -40, and offsetMax is 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    // Moving the pivot by this share keeps offsetMax where it was. From position 0, size delta 100
    // and pivot 0.5, setting -30 gives a delta of 20, size delta 80 and position 10; offsetMax
    // stays 50.
    anchoredPosition_ += Vector2::Scale(delta, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 delta = v - offsetMax();
    sizeDelta_ += delta;
    // The mirror case: moving by the pivot's share keeps offsetMin in place.
    anchoredPosition_ += Vector2::Scale(delta, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    // The part the anchors span is taken off below: for 150 in a parent 200 wide with anchors 0.5
    // apart, the delta becomes 50. It is not adjusted when the parent's size changes later.
    const Vector2 parentSize = parentRect() ? parentRect()->size() : Vector2{};
    if (axis == Axis::Horizontal)
        sizeDelta_.x = s - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = s - parentSize.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::Place(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 sz) {
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    anchoredPosition_ = position;
    sizeDelta_ = sz;
}

void RectTransform::Stretch(float inset) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    anchoredPosition_ = {0, 0};
    // The inset is taken from both sides, hence twice: an inset of 10 in a parent 200 wide leaves
    // 180.
    sizeDelta_ = {-2 * inset, -2 * inset};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    for (auto& v : c) v = TransformPoint(v);
    return c;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // Goes on to the top instead of stopping at the first hit, so with nested canvases the
    // outermost one is returned.
    for (const Transform* t = this; t; t = t->parent())
        if (auto* rt = dynamic_cast<const RectTransform*>(t); rt && rt->rootCanvas_) found = rt->rootCanvas_.get();
    return found;
}

}  // namespace engine
