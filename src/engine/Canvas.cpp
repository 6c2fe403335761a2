/*
 * Registers each canvas in a process-wide list from construction to destruction, and derives the
 * scale and size of canvas units from the window. Attaching marks the object's rectangle as a
 * canvas; the root test looks for such marks on the ancestors, and the drawing order is rebuilt
 * from the list on each call.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace engine {

namespace {
// Never destroyed: canvases that outlive static destruction (an exit() with objects alive) still unregister.
std::vector<Canvas*>& Live() {
    static auto* live = new std::vector<Canvas*>();
    return *live;
}
unsigned long long nextSequence = 0;
}  // namespace

Canvas::Canvas() : sequence_(++nextSequence) { Live().push_back(this); }

Canvas::~Canvas() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Canvas::OnAttached() {
    if (auto* rt = gameObject().rectTransform()) {
        rt->rootCanvas_ = handle<Canvas>();
        rt->Stretch();  // fills its parent when it is nested
    }
}

float Canvas::ScaleFactor() { return static_cast<float>(Screen::width()) / kReferenceWidth; }

// A 1920 by 1080 window has a scale of 1.5, so the size is 1280 by 720.
Vector2 Canvas::ReferenceSize() { return {kReferenceWidth, static_cast<float>(Screen::height()) / ScaleFactor()}; }

bool Canvas::isRootCanvas() const {
    // Starts at the parent, because the canvas's own rectangle carries the mark too.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* rt = dynamic_cast<const RectTransform*>(t); rt && rt->rootCanvas_) return false;
    return true;
}

const std::vector<Canvas*>& Canvas::all() { return Live(); }

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Live())
        if (c->isActiveAndEnabled() && !c->gameObject().isDestroyed() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        // Sequence numbers differ between canvases, so equal orders fall back to creation order.
        return a->sequence_ < b->sequence_;
    });
    return roots;
}

}  // namespace engine
