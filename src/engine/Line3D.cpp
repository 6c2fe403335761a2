#include "engine/Line3D.h"

namespace engine {

Vector3 Line3D::Bezier(Vector3 a1, Vector3 c1, Vector3 a2, Vector3 c2, float t) {
    const float u = 1 - t;
    return a1 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + a2 * (t * t * t);
}

void Line3D::MakeCurve(Vector3 anchor1, Vector3 control1, Vector3 anchor2, Vector3 control2) {
    const size_t n = points_.size();
    if (n == 0) return;
    if (n == 1) {
        points_[0] = anchor1;
        return;
    }
    for (size_t i = 0; i < n; ++i)
        points_[i] = Bezier(anchor1, control1, anchor2, control2, static_cast<float>(i) / static_cast<float>(n - 1));
}

}  // namespace engine
