#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

class Graphic;

// Engine internal: the graphics of the active root canvases in drawing order,
// with what their ancestors say about them.
struct VisibleGraphic {
    Graphic* graphic;
    float alpha;          // product of the canvas groups above
    bool clipped;
    Rect clip;            // window pixels
    bool blocksRaycasts;  // no canvas group above turns the pointer off
    bool interactable;    // no canvas group above makes the subtree uninteractable
    bool drawn;           // false for a mask's hidden graphic
    Vector2 origin, axisX, axisY;  // local units to window pixels: origin + x * axisX + y * axisY
};

std::vector<VisibleGraphic> CollectVisibleGraphics();

// Whether a window point is inside the graphic's quad and clip.
bool HitsGraphic(const VisibleGraphic& g, Vector2 screenPoint);

}  // namespace engine
