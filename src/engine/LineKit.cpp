#include "engine/LineKit.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {
Handle<GameObject>& Shared() {
    static Handle<GameObject> shared;
    return shared;
}
}  // namespace

Line2D::Line2D() {
    raycastTarget_ = false;
    color_ = Color::white();
}

void Line2D::Draw() {
    local_.clear();
    const RectTransform* rt = rectTransform();
    for (const Vector2& p : points_) {
        const Vector3 l = rt ? rt->InverseTransformPoint({p.x, p.y, 0}) : Vector3(p);
        local_.push_back({l.x, l.y});
    }
    drawn_ = true;
}

void Line2D::Populate(MeshBuilder& mesh) {
    if (!drawn_ || local_.size() < 2) return;
    const float ppu = mesh.pixelsPerUnit() > 0 ? mesh.pixelsPerUnit() : 1;
    const float w = std::fmax(width_, 0.5f) / ppu;  // units
    const float fringe = 1.0f / ppu;                 // room for the smoothed edge
    SegmentCapsule quad;
    for (size_t i = 1; i < local_.size(); ++i)
        if (quad.Build(local_[i - 1], local_[i], w, fringe))
            mesh.AddQuad(quad.corners, quad.frame, quad.halfSize, quad.radius, color_);
}

bool SegmentCapsule::Build(Vector2 a, Vector2 b, float width, float fringe) {
    const Vector2 d = b - a;
    const float len = d.magnitude();
    if (len <= 1e-6f) return false;
    const Vector2 dir = d / len;
    const Vector2 n{-dir.y, dir.x};
    const float halfLen = len / 2 + width / 2 + fringe;
    const float halfW = width / 2 + fringe;
    const Vector2 c = (a + b) * 0.5f;
    corners[0] = c - dir * halfLen - n * halfW;
    corners[1] = c - dir * halfLen + n * halfW;
    corners[2] = c + dir * halfLen + n * halfW;
    corners[3] = c + dir * halfLen - n * halfW;
    frame[0] = {-halfLen, -halfW};
    frame[1] = {-halfLen, halfW};
    frame[2] = {halfLen, halfW};
    frame[3] = {halfLen, -halfW};
    halfSize = {len / 2 + width / 2, width / 2};
    radius = width / 2;
    return true;
}

GameObject* LineKit::SharedCanvas() {
    if (GameObject* o = Shared().get(); o && !o->isDestroyed()) return o;
    GameObject* o = CreateCanvas(kSharedCanvasName, 0);
    Shared() = o->handle();
    return o;
}

int LineKit::SharedSortingOrder() { return SharedCanvas()->GetComponent<Canvas>()->sortingOrder(); }

void LineKit::SetSharedSortingOrder(int order) { SharedCanvas()->GetComponent<Canvas>()->SetSortingOrder(order); }

GameObject* LineKit::CreateCanvas(std::string name, int sortingOrder) {
    GameObject* o = GameObject::CreateUI(std::move(name));
    o->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return o;
}

Line2D* LineKit::MakeLine(std::string name, std::vector<Vector2> points, float width, GameObject* canvas) {
    if (!canvas) canvas = SharedCanvas();
    GameObject* o = GameObject::CreateUI(std::move(name), &canvas->transform());
    o->rectTransform()->Stretch();
    auto* line = o->AddComponent<Line2D>();
    line->SetPoints(std::move(points));
    line->SetWidth(width);
    return line;
}

}  // namespace engine
