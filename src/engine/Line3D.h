#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A thick line through points in world space. Every camera that draws its
// layer projects the points anew each frame and draws the segments as rounded
// strips `width` window pixels wide, whatever the distance; parts behind
// nearer surfaces are hidden. It shows once drawn. Its colour's alpha is
// multiplied by the CanvasGroup alphas of its ancestors, so a container with
// a CanvasGroup shows or hides all the lines under it at once.
class Line3D : public Component {
public:
    Line3D() : Component(Kind::Line3D) {}
    const std::vector<Vector3>& points() const { return points_; }
    void SetPoints(std::vector<Vector3> points) { points_ = std::move(points); }
    float width() const { return width_; }
    void SetWidth(float pixels) { width_ = pixels; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Fills the line's points, as many as it holds, along the cubic Bezier
    // curve from anchor 1 (bent towards control 1) to anchor 2 (coming from
    // control 2): point i at t = i / (count - 1).
    void MakeCurve(Vector3 anchor1, Vector3 control1, Vector3 anchor2, Vector3 control2);
    // Shows the line from now on (with its current points, width and colour).
    void Draw() { drawn_ = true; }
    bool drawn() const { return drawn_; }

    // The point of the cubic Bezier curve at t (0..1).
    static Vector3 Bezier(Vector3 anchor1, Vector3 control1, Vector3 anchor2, Vector3 control2, float t);

private:
    std::vector<Vector3> points_;
    float width_ = 1;
    Color color_ = Color::white();
    bool drawn_ = false;
};

}  // namespace engine
