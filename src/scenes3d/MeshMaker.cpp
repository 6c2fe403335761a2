/*
 * Gathers vertices in three parallel arrays and triangle indices in one list per part, then copies
 * both into a mesh. Box builds on Face, while Cylinder and Cone also add vertices of their own for
 * their round sides; all of it ends in Add and Tri. PlaceUv runs as each shape is added, so
 * uvScale has to be set before the shape it is meant for. Finish changes nothing in the maker, so
 * the same shapes can be finished again at another scale.
 */
#include "scenes3d/MeshMaker.h"

#include <algorithm>
#include <cmath>

#include "engine/Mesh.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

std::uint32_t MeshMaker::Add(Vector3 p, Vector3 n, Vector2 uv) {
    positions_.push_back(p);
    normals_.push_back(n);
    uvs_.push_back(uv);
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

// A negative part drops the triangle, though vertices already added for it stay. Lists grow up to
// the part asked for: part 3 on a new maker creates lists 0 to 3, and Finish skips those left
// empty.
void MeshMaker::Tri(int part, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (part < 0) return;
    if (tris_.size() <= static_cast<size_t>(part)) tris_.resize(static_cast<size_t>(part) + 1);
    tris_[static_cast<size_t>(part)].insert(tris_[static_cast<size_t>(part)].end(), {a, b, c});
}

void MeshMaker::Quad(int part, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Tri(part, a, b, c);
    Tri(part, a, c, d);
}

void MeshMaker::Face(int part, std::initializer_list<Vector3> corners, Vector3 inside) {
    Face(part, std::vector<Vector3>(corners), inside);
}

// Drops the axis the normal leans to most, with y winning ties, then x. With uvScale 0.5, an
// upward face at (2, 5, 3) gets (1, 1.5).
Vector2 MeshMaker::PlaceUv(Vector3 p, Vector3 n) const {
    if (uvScale <= 0) return {};
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (ay >= ax && ay >= az) return {p.x * uvScale, p.z * uvScale};
    if (ax >= az) return {p.z * uvScale, -p.y * uvScale};
    return {p.x * uvScale, -p.y * uvScale};
}

void MeshMaker::Face(int part, const std::vector<Vector3>& c, Vector3 inside) {
    if (c.size() < 3) return;
    Vector3 centre{};
    for (const Vector3& p : c) centre = centre + p;
    centre = centre * (1.0f / static_cast<float>(c.size()));
    // Newell's normal: sound for any convex polygon, even with a collapsed corner.
    Vector3 n{};
    for (size_t i = 0; i < c.size(); ++i) {
        const Vector3 a = c[i], b = c[(i + 1) % c.size()];
        n = n + Vector3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    n = Vector3::Normalize(n);
    // Corners that enclose no area leave no direction to face, so nothing is added for them.
    if (n.sqrMagnitude() == 0) return;
    // The vector from inside to centre points outwards, so a negative product means the normal
    // looks in. For a box with unit half-axes, both x faces first come out as +x; at the one at x
    // = -1 the product is -1 and the normal becomes -x.
    if (Vector3::Dot(n, centre - inside) < 0) n = n * -1.0f;
    std::vector<std::uint32_t> v;
    for (const Vector3& p : c) v.push_back(Add(p, n, PlaceUv(p, n)));
    // A fan from the first corner, which covers the face only because it is convex: five corners
    // give (0,1,2), (0,2,3) and (0,3,4).
    for (size_t i = 1; i + 1 < v.size(); ++i) Tri(part, v[0], v[i], v[i + 1]);
}

void MeshMaker::Box(int part, Vector3 centre, Vector3 ax, Vector3 ay, Vector3 az) {
    // Each argument is -1 or 1 and picks an end of a half-axis, so ax = (2, 0, 0) makes a box 4
    // wide.
    auto p = [&](float i, float j, float k) { return centre + ax * i + ay * j + az * k; };
    Face(part, {p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1)}, centre);
    Face(part, {p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), p(-1, -1, 1)}, centre);
    Face(part, {p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1)}, centre);
    Face(part, {p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1)}, centre);
    Face(part, {p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1)}, centre);
    Face(part, {p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1)}, centre);
}

void MeshMaker::Cylinder(int part, Vector3 a, Vector3 b, float radius, int sides) {
    const Vector3 axis = Vector3::Normalize(b - a);
    if (axis.sqrMagnitude() == 0) return;
    // The cross product needs a helper direction well away from the axis: y normally, but x once
    // the axis is nearly vertical, where y would give a vector close to zero.
    Vector3 u = Vector3::Normalize(Vector3::Cross(axis, std::fabs(axis.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0}));
    const Vector3 w = Vector3::Cross(axis, u);
    std::vector<Vector3> capA, capB;
    std::vector<std::uint32_t> ringA, ringB;
    for (int i = 0; i < sides; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const Vector3 d = u * std::cos(t) + w * std::sin(t);
        capA.push_back(a + d * radius);
        capB.push_back(b + d * radius);
        // Side vertices take the radial direction as normal and are shared by neighbouring quads,
        // so the side shades as round. The caps get separate vertices from Face and keep a sharp
        // rim.
        ringA.push_back(Add(a + d * radius, d, PlaceUv(a + d * radius, d)));
        ringB.push_back(Add(b + d * radius, d, PlaceUv(b + d * radius, d)));
    }
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        Quad(part, ringA[static_cast<size_t>(i)], ringA[static_cast<size_t>(j)], ringB[static_cast<size_t>(j)],
             ringB[static_cast<size_t>(i)]);
    }
    const Vector3 mid = (a + b) * 0.5f;
    Face(part, capA, mid);
    Face(part, capB, mid);
}

void MeshMaker::Cone(int part, Vector3 base, Vector3 apex, float radius, int sides) {
    const Vector3 axis = Vector3::Normalize(apex - base);
    if (axis.sqrMagnitude() == 0) return;
    const Vector3 u = Vector3::Normalize(Vector3::Cross(axis, std::fabs(axis.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0}));
    const Vector3 w = Vector3::Cross(axis, u);
    const float height = (apex - base).magnitude();
    std::vector<Vector3> ring;
    for (int i = 0; i < sides; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        ring.push_back(base + (u * std::cos(t) + w * std::sin(t)) * radius);
    }
    for (int i = 0; i < sides; ++i) {
        const Vector3 a = ring[static_cast<size_t>(i)], b = ring[static_cast<size_t>((i + 1) % sides)];
        const Vector3 side = Vector3::Normalize((a + b) * 0.5f - base);
        // Perpendicular to the slope: with radius 3 and height 4 the line from rim to apex is -3
        // side + 4 axis, the normal 4 side + 3 axis, and their product -12 + 12 = 0.
        const Vector3 n = Vector3::Normalize(side * height + axis * radius);
        const std::uint32_t ia = Add(a, n, PlaceUv(a, n)), ib = Add(b, n, PlaceUv(b, n));
        // The apex is added again for each side because each needs its own normal there.
        const std::uint32_t ic = Add(apex, n, PlaceUv(apex, n));
        Tri(part, ia, ib, ic);
    }
    Face(part, ring, apex);
}

// The bounds are only widened, so the caller sets lo and hi to starting values first. The offset
// moves the bounds, not the vertices.
std::shared_ptr<engine::Mesh> MeshMaker::Finish(float scale, std::vector<int>& parts, Vector3* lo, Vector3* hi,
                                                Vector3 offset) const {
    auto mesh = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *mesh;
    for (const Vector3& p : positions_) {
        const Vector3 q = p * scale;
        m.vertices.push_back(q);
        if (lo && hi) {
            *lo = {std::min(lo->x, q.x + offset.x), std::min(lo->y, q.y + offset.y), std::min(lo->z, q.z + offset.z)};
            *hi = {std::max(hi->x, q.x + offset.x), std::max(hi->y, q.y + offset.y), std::max(hi->z, q.z + offset.z)};
        }
    }
    m.normals = normals_;
    m.uv = uvs_;
    parts.clear();
    for (size_t s = 0; s < tris_.size(); ++s) {
        const auto& t = tris_[s];
        // Submesh numbers close up over empty parts: triangles in parts 0 and 3 alone give
        // submeshes 0 and 1, with `parts` holding {0, 3}.
        if (t.empty()) continue;
        m.subMeshes.push_back({static_cast<std::uint32_t>(m.triangles.size()), static_cast<std::uint32_t>(t.size())});
        m.triangles.insert(m.triangles.end(), t.begin(), t.end());
        parts.push_back(static_cast<int>(s));
    }
    return mesh;
}
