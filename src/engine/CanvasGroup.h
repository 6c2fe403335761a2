#pragma once

#include "engine/Behaviour.h"

namespace engine {

// Fades a whole subtree (alpha multiplies down the tree), and can make it
// unclickable (interactable) or transparent to the pointer (blocksRaycasts).
class CanvasGroup : public Behaviour {
public:
    CanvasGroup() : Behaviour(Kind::CanvasGroup) {}
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

// Clips its children to its rectangle, for drawing and for the pointer.
class Mask : public Behaviour {
public:
    bool showMaskGraphic() const { return showGraphic_; }
    void SetShowMaskGraphic(bool on) { showGraphic_ = on; }

private:
    bool showGraphic_ = true;
};

}  // namespace engine
