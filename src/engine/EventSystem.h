#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position;       // window pixels
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;    // wheel notches
    bool dragging = false;
};

// What a UI component answers of the pointer. The event system gives each
// event to the first component, from the topmost raycast target up through its
// parents, that is active, enabled and handles that kind of event.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPress() const { return false; }   // down, up, click, enter, exit
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesScroll() const { return false; }
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
    // The selected object's components get the frame's keys and typed text.
    virtual void OnUpdateSelected() {}
    virtual void OnDeselect() {}
};

// Routes the pointer (touch 0) to the UI: the topmost raycast target under it
// gets the press, a click is a release over the pressed component, and moving
// the pressed pointer past the drag threshold hands it to the nearest drag
// handler (a scroll view or slider), which cancels the click. A press selects
// the pressed selectable (or clears the selection).
class EventSystem {
public:
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);
    // Raycast targets under a window point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    static bool IsPointerOverGameObject();
    // The window rectangles (pixels) over which the interface draws now: the
    // bounds of every graphic shown, within its clip. An empty text covers nothing.
    static std::vector<Rect> CoveredAreas();
    static float pixelDragThreshold() { return dragThreshold_; }
    static void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Engine internals: once per frame after Input::BeginFrame.
    static void Process();
    static void Reset();

private:
    static inline float dragThreshold_ = 10.0f;
};

}  // namespace engine
