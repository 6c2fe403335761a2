#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

// A screen canvas: the root of a UI tree drawn over the window. It is 1280
// units wide and scales with the window's width; its height follows the
// window's shape. Root canvases are drawn in order of sortingOrder, then of
// creation, so a panel made later covers one made earlier. A canvas below
// another canvas is part of that one's tree and is laid out like any rectangle.
class Canvas : public Behaviour {
public:
    static constexpr float kReferenceWidth = 1280.0f;

    Canvas();
    ~Canvas() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Window pixels per canvas unit.
    static float ScaleFactor();
    // The size of a root canvas in canvas units.
    static Vector2 ReferenceSize();

    bool isRootCanvas() const;
    unsigned long long sequence() const { return sequence_; }

    // Live canvases, in creation order.
    static const std::vector<Canvas*>& all();
    // The root canvases that are active, in drawing order (the last is on top).
    static std::vector<Canvas*> RootsInDrawOrder();

    void OnAttached() override;

private:
    int sortingOrder_ = 0;
    unsigned long long sequence_;
};

}  // namespace engine
