#pragma once

#include <cstdint>
#include <map>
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
//
// Beside the main texture a material holds named values for its shading:
// textures, four-component values (read and written as colours), floats and
// tags, and an offset per texture property (the main texture's shifts what
// the shader samples, so a scroller moves a picture over its mesh). The
// standard shading reads the main texture, its offset and the colour; the
// water shading (Shading::Water) reads the names of WaterShading.
class Material {
public:
    // The texture property the shader draws.
    static constexpr std::string_view MainTextureProperty = "_MainTex";

    enum class Shading { Standard, Water };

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
    // Behind everything else (a sky): drawn after the other opaque meshes,
    // only where they leave the picture uncovered, instead of under them all.
    bool background = false;
    Shading shading = Shading::Standard;
    // The shading's level of detail (the shader's maximum LOD): the water
    // draws its reflection and refraction from 500, its reflection from 300,
    // a plain surface below that; -1 (the default) is the highest.
    int maximumLOD = -1;
    std::uint64_t id() const { return id_; }

    // A texture by its property; the main texture's property is `mainTexture`.
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    // The offset of a texture property, in texture coordinates (0 until set).
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    Vector2 mainTextureOffset() const { return GetTextureOffset(MainTextureProperty); }
    // A four-component value (white until set).
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;  // 0 until set
    // A tag of the shading: a fixed value its code looks up ("" when it has none).
    void SetTag(std::string_view tag, std::string value);
    std::string GetTag(std::string_view tag) const;

private:
    std::uint64_t id_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
    std::map<std::string, Vector2, std::less<>> offsets_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> tags_;
};

// The names of a standard material's crisp edge: a texture, at the main
// texture's coordinates, whose colour runs from From to To across an edge
// (sea to land, say). Drawn magnified, the main texture is sharpened along
// the middle of that edge, taking the colours of either side, instead of
// blurring them together over the texels beside it; drawn at or below its
// size it is left as it is.
struct EdgeShading {
    static constexpr std::string_view Texture = "_EdgeTex";
    static constexpr std::string_view From = "_EdgeFrom";
    static constexpr std::string_view To = "_EdgeTo";
};

// The names the water shading reads (see Material::Shading::Water): the
// mirrored and the see-through pictures, which it samples where each point
// lands on the window; the waves' pattern, scrolled twice by the wave offset
// (two offsets, x y and z w) at the scales of the scale vector; the sun's
// direction for the glint; and the tag that names the best mode a water
// material supports (its values: Refraction for both pictures, Reflection
// for the mirrored one).
struct WaterShading {
    static constexpr std::string_view ReflectionTexture = "_ReflectionTex";
    static constexpr std::string_view RefractionTexture = "_RefractionTex";
    static constexpr std::string_view WaveTexture = "_BumpMap";
    static constexpr std::string_view WaveSpeed = "WaveSpeed";
    static constexpr std::string_view WaveScale = "_WaveScale";
    static constexpr std::string_view WaveOffset = "_WaveOffset";
    static constexpr std::string_view WaveScaleVector = "_WaveScale4";
    static constexpr std::string_view SunDirection = "_WorldLightDir";
    static constexpr std::string_view ModeTag = "WaterMode";
    static constexpr std::string_view RefractionModeValue = "Refraction";
    static constexpr std::string_view ReflectionModeValue = "Reflection";
    // The global keywords (Shader::EnableKeyword) that choose what the water draws.
    static constexpr std::string_view PlainKeyword = "WATER_SIMPLE";
    static constexpr std::string_view ReflectionKeyword = "WATER_REFLECTIVE";
    static constexpr std::string_view RefractionKeyword = "WATER_REFRACTIVE";
    // With this keyword on, the water shows no glint of the sun.
    static constexpr std::string_view GlintOffKeyword = "WATER_GLINT_OFF";
};

// The shading's switches for every material at once.
class Shader {
public:
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    static void ResetForTests();
};

// The renderer's quality settings. Our renderer lights every material with
// the one directional light in the shader itself, so the count of lights drawn
// per pixel is kept for those who save and restore it and changes no picture.
struct QualitySettings {
    static inline int pixelLightCount = 4;
};

}  // namespace engine
