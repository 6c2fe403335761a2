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
    for (size_t i = 1; i < local_.size(); ++i) {
        const Vector2 a = local_[i - 1], b = local_[i];
        const Vector2 d = b - a;
        const float len = d.magnitude();
        if (len <= 1e-6f) continue;
        const Vector2 dir = d / len;
        const Vector2 n{-dir.y, dir.x};
        // A capsule around the segment, drawn on a quad a little larger than it.
        const float halfLen = len / 2 + w / 2 + fringe;
        const float halfW = w / 2 + fringe;
        const Vector2 c = (a + b) * 0.5f;
        const Vector2 corners[4] = {c - dir * halfLen - n * halfW, c - dir * halfLen + n * halfW,
                                    c + dir * halfLen + n * halfW, c + dir * halfLen - n * halfW};
        // The shape in the segment's own frame: along, across.
        const Vector2 frame[4] = {{-halfLen, -halfW}, {-halfLen, halfW}, {halfLen, halfW}, {halfLen, -halfW}};
        mesh.AddQuad(corners, frame, {len / 2 + w / 2, w / 2}, w / 2, color_);
    }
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
