#pragma once

#include <string>
#include <vector>

#include "engine/Graphic.h"

namespace engine {

// The quad on which one segment of a rounded line is drawn: the segment a-b as
// a capsule `width` wide, with `fringe` more on every side for the smoothed
// edge. `frame` holds the corners in the capsule's own frame (along, across),
// which the renderer's rounded-rectangle cut uses with `halfSize` and `radius`.
struct SegmentCapsule {
    Vector2 corners[4];
    Vector2 frame[4];
    Vector2 halfSize;
    float radius = 0;
    // False for a segment too short to have a direction.
    bool Build(Vector2 a, Vector2 b, float width, float fringe);
};

// A line of straight segments through its points, `width` window pixels wide,
// with rounded, smoothed edges. It shows once drawn and stays until it or its
// canvas is destroyed. Points are window pixels (world space of a screen
// canvas); drawing keeps them in canvas units, so the line follows the canvas
// when the window changes size.
class Line2D : public Graphic {
public:
    Line2D();
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> windowPixels) { points_ = std::move(windowPixels); }
    float width() const { return width_; }
    void SetWidth(float pixels) { width_ = pixels; }
    // Places the line from its points (window pixels).
    void Draw();
    // The same for points in world space; on a screen canvas that is window pixels too.
    void Draw3D() { Draw(); }
    bool drawn() const { return drawn_; }

    void Populate(MeshBuilder& mesh) override;
    bool HitTest(Vector2) const override { return false; }

private:
    std::vector<Vector2> points_;
    std::vector<Vector2> local_;
    float width_ = 1;
    bool drawn_ = false;
};

// The line kit: lines live on line canvases, each a screen canvas of its own
// with a sorting order. The shared canvas is made on first use (again after it
// was destroyed); destroying a canvas removes its lines and no others.
class LineKit {
public:
    static constexpr const char* kSharedCanvasName = "LineCanvas";

    static GameObject* SharedCanvas();
    static int SharedSortingOrder();
    static void SetSharedSortingOrder(int order);
    static GameObject* CreateCanvas(std::string name, int sortingOrder);
    // A new line on `canvas` (the shared one when nullptr), not yet drawn; white by default.
    static Line2D* MakeLine(std::string name, std::vector<Vector2> windowPixels, float width,
                            GameObject* canvas = nullptr);
};

}  // namespace engine
