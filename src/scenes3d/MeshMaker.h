#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Mesh;
}

// Triangles sorted by part (the material they are drawn with) as they are
// added, made into one mesh with a part per material. Flat faces get corners
// of their own so that their edges stay sharp. With a texture scale, faces
// take texture coordinates from their place (each face projected along the
// axis it faces most), so that a picture tiles evenly over everything made.
class MeshMaker {
public:
    std::uint32_t Add(engine::Vector3 p, engine::Vector3 n, engine::Vector2 uv = {});
    void Tri(int part, std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(int part, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // A flat convex face, its normal turned away from `inside`.
    void Face(int part, std::initializer_list<engine::Vector3> corners, engine::Vector3 inside);
    void Face(int part, const std::vector<engine::Vector3>& corners, engine::Vector3 inside);
    // A box about `centre` with three half-axes.
    void Box(int part, engine::Vector3 centre, engine::Vector3 ax, engine::Vector3 ay, engine::Vector3 az);
    // A capped cylinder from a to b.
    void Cylinder(int part, engine::Vector3 a, engine::Vector3 b, float radius, int sides);
    // A cone from a round base at `base` to a point at `apex`, its base closed.
    void Cone(int part, engine::Vector3 base, engine::Vector3 apex, float radius, int sides);

    // Texture coordinates per world unit of the faces added from now on (0: none).
    float uvScale = 0;
    bool empty() const { return positions_.empty(); }

    // The mesh, its triangles in part order, scaled (and the bounds of the
    // scaled points moved by `offset` widened in lo and hi, when given);
    // `parts` gets the part number of each part of the mesh, in order.
    std::shared_ptr<engine::Mesh> Finish(float scale, std::vector<int>& parts, engine::Vector3* lo = nullptr,
                                         engine::Vector3* hi = nullptr, engine::Vector3 offset = {}) const;

private:
    engine::Vector2 PlaceUv(engine::Vector3 p, engine::Vector3 n) const;

    std::vector<engine::Vector3> positions_, normals_;
    std::vector<engine::Vector2> uvs_;
    std::vector<std::vector<std::uint32_t>> tris_;
};
