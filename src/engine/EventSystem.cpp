/*
 * Turns the frame's mouse state into calls on UI components. Process raycasts the visible
 * graphics, climbs from the topmost hit to the nearest handler of each kind, and sends hover,
 * press, drag, release and wheel events in that order, then updates the selected object. Who is
 * hovered, pressed, dragged and selected is kept between frames in one static state, which the
 * selection functions share. It needs the frame's input to be read first.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiTree.h"

namespace engine {

namespace {

enum class Kind { Press, Drag, Scroll };

// What must survive from frame to frame. Components are held by handle and looked up again before
// each call, since one may be destroyed between press and release.
struct PointerState {
    Handle<GameObject> selected;
    Handle<Component> hover;
    Handle<Component> press;
    Handle<Component> dragCandidate;
    bool dragging = false;
    bool eligibleForClick = false;
    PointerEventData data;
};

PointerState& P() {
    static PointerState state;
    return state;
}

PointerHandler* AsHandler(const Handle<Component>& h) { return h ? dynamic_cast<PointerHandler*>(h.get()) : nullptr; }

bool Handles(PointerHandler& h, Kind kind) {
    switch (kind) {
        case Kind::Press: return h.HandlesPress();
        case Kind::Drag: return h.HandlesDrag();
        case Kind::Scroll: return h.HandlesScroll();
    }
    return false;
}

// The first live, enabled handler of that kind on the object or above it.
Handle<Component> FindHandler(GameObject* start, Kind kind) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            // A disabled handler, or one about to be destroyed, does not block the search: it goes
            // on to the next component and then to the parents.
            if (b && h && b->isActiveAndEnabled() && !b->isDestroyRequested() && Handles(*h, kind))
                return c->handle<Component>();
        }
    }
    return {};
}

GameObject* TopmostHit(Vector2 p) {
    const auto hits = EventSystem::RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

void Select(GameObject* object) {
    PointerState& s = P();
    GameObject* old = s.selected.get();
    if (old == object) return;
    // Stored before the old object is told, so OnDeselect already sees the new selection.
    s.selected = object ? object->handle() : Handle<GameObject>();
    if (old)
        for (const auto& c : old->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get())) h->OnDeselect();
}

}  // namespace

GameObject* EventSystem::currentSelectedGameObject() { return P().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* object) { Select(object); }

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 p) {
    std::vector<GameObject*> hits;
    const auto graphics = CollectVisibleGraphics();
    // Graphics are listed in drawing order, so walking backwards gives the topmost first.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if (it->graphic->raycastTarget() && it->blocksRaycasts && HitsGraphic(*it, p))
            hits.push_back(&it->graphic->gameObject());
    return hits;
}

std::vector<Rect> EventSystem::CoveredAreas() {
    std::vector<Rect> areas;
    for (const VisibleGraphic& g : CollectVisibleGraphics()) {
        if (!g.drawn || g.alpha <= 0 || g.graphic->color().a <= 0) continue;
        if (const auto* text = dynamic_cast<const Text*>(g.graphic); text && text->text().empty()) continue;
        const auto* rect = g.graphic->gameObject().rectTransform();
        if (!rect) continue;
        const Rect r = rect->rect();
        // Starts inside out, so that the first corner sets both bounds.
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (const Vector2 c : {r.min(), r.max(), Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMin()}}) {
            // All four corners are needed because the axes may be turned. With origin (200, 200),
            // axisX (0, 1) and axisY (-1, 0), a local rectangle from (0, 0) to (100, 50) covers x
            // 150 to 200 and y 200 to 300.
            const Vector2 p = g.origin + g.axisX * c.x + g.axisY * c.y;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        Rect area{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        if (g.clipped) area = Rect::Intersect(area, g.clip);
        // Graphics clipped away completely leave no area.
        if (area.width > 0 && area.height > 0) areas.push_back(area);
    }
    return areas;
}

bool EventSystem::IsPointerOverGameObject() { return !RaycastAll(Input::mousePosition()).empty(); }

void EventSystem::Process() {
    PointerState& s = P();
    const Vector2 pos = Input::mousePosition();
    s.data.delta = pos - s.data.position;
    s.data.position = pos;
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    const bool moved = s.data.delta != Vector2{};
    const Vector2 wheel = Input::mouseScrollDelta();
    // The raycast is skipped in idle frames, so hover does not follow an interface that changes
    // under a still pointer.
    const bool needHit = down || up || moved || wheel != Vector2{};
    // Without a mouse nothing is hit, so hover ends and a press finds no handler.
    GameObject* top = needHit && Input::mousePresent() ? TopmostHit(pos) : nullptr;

    if (needHit) {  // hover
        Handle<Component> now = FindHandler(top, Kind::Press);
        if (!(now == s.hover)) {
            if (auto* h = AsHandler(s.hover)) h->OnPointerExit(s.data);
            s.hover = now;
            if (auto* h = AsHandler(s.hover)) h->OnPointerEnter(s.data);
        }
    }

    if (down) {
        s.data.pressPosition = pos;
        s.data.dragging = false;
        s.dragging = false;
        s.eligibleForClick = true;
        // Press and drag are searched for separately: a button inside a scroll view takes the
        // press while the view becomes the drag candidate.
        s.press = FindHandler(top, Kind::Press);
        s.dragCandidate = FindHandler(top, Kind::Drag);
        auto* selectable = s.press ? dynamic_cast<Selectable*>(s.press.get()) : nullptr;
        // Pressing anything that is not an interactable selectable clears the selection, and this
        // happens before OnPointerDown.
        Select(selectable && selectable->IsInteractable() ? &selectable->gameObject() : nullptr);
        if (auto* h = AsHandler(s.press)) h->OnPointerDown(s.data);
    }

    if (Input::GetMouseButton(0) && !down && !up) {
        // Measured from the press, not from the last frame. With the default threshold of 10, a
        // press at (100, 100) becomes a drag at (106, 108), exactly 10 pixels away.
        if (!s.dragging && s.dragCandidate && (pos - s.data.pressPosition).magnitude() >= dragThreshold_) {
            s.dragging = true;
            s.data.dragging = true;
            if (auto* h = AsHandler(s.dragCandidate)) h->OnBeginDrag(s.data);
            // When one component handles both, it keeps the press and can still be clicked after
            // the drag.
            if (!(s.dragCandidate == s.press)) {  // the drag takes the pointer from the pressed button
                s.eligibleForClick = false;
                if (auto* h = AsHandler(s.press)) h->OnPointerUp(s.data);
                // The early OnPointerUp was its last event of this press; the release must not
                // send a second one.
                s.press.reset();
            }
        }
        // Also runs in the frame the drag begins, so OnBeginDrag can be followed at once by
        // OnDrag.
        if (s.dragging && moved)
            if (auto* h = AsHandler(s.dragCandidate)) h->OnDrag(s.data);
    }

    if (up) {
        Handle<Component> pressed = s.press;
        if (auto* h = AsHandler(pressed)) {
            h->OnPointerUp(s.data);
            // The release is searched for anew: a click needs the same handler under the pointer
            // as at the press.
            if (s.eligibleForClick && FindHandler(top, Kind::Press) == pressed)
                if (auto* again = AsHandler(pressed)) again->OnPointerClick(s.data);
        }
        if (s.dragging)
            if (auto* h = AsHandler(s.dragCandidate)) h->OnEndDrag(s.data);
        s.press.reset();
        s.dragCandidate.reset();
        s.dragging = false;
        s.data.dragging = false;
    }

    if (wheel != Vector2{}) {
        s.data.scrollDelta = wheel;
        if (auto* h = AsHandler(FindHandler(top, Kind::Scroll))) h->OnScroll(s.data);
    }

    // Comes last, so an object selected by this frame's press is already updated in the same
    // frame.
    if (GameObject* sel = s.selected.get()) {
        const auto comps = sel->components();
        for (const auto& c : comps) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && b && b->isActiveAndEnabled()) h->OnUpdateSelected();
        }
    }
}

// Forgets the hover, press, drag and selection without sending exit, release, end or deselect
// calls.
void EventSystem::Reset() { P() = PointerState{}; }

}  // namespace engine
