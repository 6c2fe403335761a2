#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/EventSystem.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Graphic;

// The colours a selectable multiplies on its target graphic per state.
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 1};
};

// A UI control the pointer can press: tints its target graphic by state
// (normal, highlighted under the pointer, pressed, disabled). It reacts only
// while it is enabled, interactable, and no canvas group above forbids it.
class Selectable : public Behaviour, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const;
    // The graphic it tints: the one set, else the graphic on its own object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    State currentState() const;
    bool isPressed() const { return pressed_; }

    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;

    void ApplyTint();

protected:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Handle<Graphic> target_;
    ColorBlock colors_;
};

// A push button: its click listeners run on a release over it after a press on it.
class Button : public Selectable {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData&) override;
    // A click as the pointer would make it (for code that presses a button itself).
    void Press();
};

}  // namespace engine
