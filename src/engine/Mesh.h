#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture2D;

// A run of a mesh's triangle list, drawn with one material of its renderer.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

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
    // The triangle list in parts: part k is drawn with material k of the
    // renderer. None: the whole list is one part.
    std::vector<SubMesh> subMeshes;

    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    // Part `index` (the whole list when there are no parts); empty past the last.
    SubMesh GetSubMesh(int index) const;

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    void Apply() { ++version_; }  // after changing the arrays
    // False when an index points past the vertices, an array has the wrong
    // length, or a part is not whole triangles inside the list.
    bool IsValid() const;
    // The distance from the mesh's origin to its farthest vertex, worked out
    // again after Apply.
    float boundingRadius() const;

    // A cylinder along +z from z = 0 to `height`, capped at both ends, or
    // only at the top for one whose foot is never seen.
    enum class Caps { Both, TopOnly };
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides, Caps caps = Caps::Both);
    // A flat ring in the xy plane around the origin, facing -z.
    static std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, int sides);

private:
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    mutable float boundingRadius_ = 0;
    mutable std::uint64_t boundsVersion_ = 0;
};

// How a mesh is drawn: a colour, times a texture when there is one; lit by the
// scene's directional light and ambient light, or flat. Transparent materials
// are drawn after the opaque ones, far to near, blended by alpha and without
// hiding what lies behind them. A name lets code find a material of a model.
class Material {
public:
    // The texture property the shader draws.
    static constexpr std::string_view MainTextureProperty = "_MainTex";

    Material();
    explicit Material(std::string name);
    // A copy with an identity of its own, drawn apart from the original.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
    bool lit = true;
    bool transparent = false;
    // For a closed mesh seen from outside (a planet): the triangles facing
    // away (clockwise on the window is the front, as the meshes are wound)
    // are left out instead of being drawn and then hidden by the near side.
    bool cullBackFaces = false;
    std::uint64_t id() const { return id_; }

    // A texture by its shader property; the shader has the main texture only,
    // so another property is refused with a log line.
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;

private:
    std::uint64_t id_;
};

}  // namespace engine
