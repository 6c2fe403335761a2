#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture2D;

// Triangles in an object's own space: positions, normals and texture
// coordinates per vertex (v runs down the texture, as in the UI), and three
// vertex indices per triangle. A renderer uploads it again whenever its
// version changes.
class Mesh {
public:
    Mesh();
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // as many as vertices, or none (then drawn facing +z)
    std::vector<Vector2> uv;       // as many as vertices, or none
    std::vector<std::uint32_t> triangles;

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    void Apply() { ++version_; }  // after changing the arrays
    // False when an index points past the vertices or an array has the wrong length.
    bool IsValid() const;

    // A cylinder along +z from z = 0 to `height`, capped at both ends.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides);
    // A flat ring in the xy plane around the origin, facing -z.
    static std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, int sides);

private:
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

// How a mesh is drawn: a colour, times a texture when there is one; lit by the
// scene's directional light and ambient light, or flat. Transparent materials
// are drawn after the opaque ones, far to near, blended by alpha and without
// hiding what lies behind them.
class Material {
public:
    Material();
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
    bool lit = true;
    bool transparent = false;
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_;
};

}  // namespace engine
