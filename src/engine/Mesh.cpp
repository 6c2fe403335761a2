#include "engine/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Render.h"

namespace engine {

namespace {
std::uint64_t nextMeshId = 0;
std::uint64_t nextMaterialId = 0;
constexpr float kTwoPi = 6.28318530717958647692f;
}  // namespace

Mesh::Mesh() : id_(++nextMeshId) {}

Material::Material() : id_(++nextMaterialId) {}

Material::Material(std::string name_) : name(std::move(name_)), id_(++nextMaterialId) {}

Material::Material(const Material& other)
    : name(other.name), color(other.color), mainTexture(other.mainTexture), lit(other.lit),
      transparent(other.transparent), cullBackFaces(other.cullBackFaces), background(other.background),
      shading(other.shading),
      maximumLOD(other.maximumLOD), id_(++nextMaterialId), textures_(other.textures_), offsets_(other.offsets_),
      colors_(other.colors_), floats_(other.floats_), tags_(other.tags_) {}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    if (property == MainTextureProperty)
        mainTexture = std::move(texture);
    else
        textures_[std::string(property)] = std::move(texture);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    if (property == MainTextureProperty) return mainTexture;
    const auto it = textures_.find(property);
    return it != textures_.end() ? it->second : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    return property == MainTextureProperty || textures_.count(property) || colors_.count(property) ||
           floats_.count(property);
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) { offsets_[std::string(property)] = offset; }

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto it = offsets_.find(property);
    return it != offsets_.end() ? it->second : Vector2{};
}

void Material::SetColor(std::string_view property, Color value) { colors_[std::string(property)] = value; }

Color Material::GetColor(std::string_view property) const {
    const auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color::white();
}

void Material::SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

float Material::GetFloat(std::string_view property) const {
    const auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetTag(std::string_view tag, std::string value) { tags_[std::string(tag)] = std::move(value); }

std::string Material::GetTag(std::string_view tag) const {
    const auto it = tags_.find(tag);
    return it != tags_.end() ? it->second : std::string();
}

namespace {
std::vector<std::string>& Keywords() {
    static std::vector<std::string> on;
    return on;
}
}  // namespace

void Shader::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) Keywords().emplace_back(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& on = Keywords();
    on.erase(std::remove(on.begin(), on.end(), keyword), on.end());
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    const auto& on = Keywords();
    return std::find(on.begin(), on.end(), keyword) != on.end();
}

void Shader::ResetForTests() {
    Keywords().clear();
    QualitySettings::pixelLightCount = 4;
}

SubMesh Mesh::GetSubMesh(int index) const {
    if (subMeshes.empty()) return index == 0 ? SubMesh{0, static_cast<std::uint32_t>(triangles.size())} : SubMesh{};
    if (index < 0 || index >= static_cast<int>(subMeshes.size())) return {};
    return subMeshes[static_cast<size_t>(index)];
}

float Mesh::boundingRadius() const {
    if (boundsVersion_ != version_) {
        float farthest = 0;
        for (const Vector3& v : vertices) farthest = std::fmax(farthest, v.sqrMagnitude());
        boundingRadius_ = std::sqrt(farthest);
        boundsVersion_ = version_;
    }
    return boundingRadius_;
}

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    if (!normals.empty() && normals.size() != vertices.size()) return false;
    if (!uv.empty() && uv.size() != vertices.size()) return false;
    for (std::uint32_t i : triangles)
        if (i >= vertices.size()) return false;
    for (const SubMesh& part : subMeshes)
        if (part.indexCount % 3 != 0 || part.firstIndex > triangles.size() ||
            part.indexCount > triangles.size() - part.firstIndex)
            return false;
    return true;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int sides, Caps caps) {
    auto mesh = std::make_shared<Mesh>();
    if (sides < 3) sides = 3;
    auto add = [&](Vector3 p, Vector3 n) {
        mesh->vertices.push_back(p);
        mesh->normals.push_back(n);
        mesh->uv.push_back({0.5f + p.x / (2 * radius), 0.5f - p.y / (2 * radius)});
        return static_cast<std::uint32_t>(mesh->vertices.size() - 1);
    };
    const bool bottom = caps == Caps::Both;
    const std::uint32_t topCentre = add({0, 0, height}, {0, 0, 1});
    const std::uint32_t bottomCentre = bottom ? add({0, 0, 0}, {0, 0, -1}) : 0;
    // Around the rim, at each angle: the side's bottom and top corners (facing
    // outwards), the top cap's and the bottom cap's, each shared by the faces
    // on either side.
    const std::uint32_t perAngle = bottom ? 4 : 3;
    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (int i = 0; i < sides; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        const Vector3 d{std::cos(a), std::sin(a), 0};
        add(d * radius, d);
        add(d * radius + Vector3{0, 0, height}, d);
        add(d * radius + Vector3{0, 0, height}, {0, 0, 1});
        if (bottom) add(d * radius, {0, 0, -1});
    }
    for (int i = 0; i < sides; ++i) {
        const std::uint32_t at = first + perAngle * static_cast<std::uint32_t>(i);
        const std::uint32_t next = first + perAngle * static_cast<std::uint32_t>((i + 1) % sides);
        // The side: two triangles facing outwards.
        mesh->triangles.insert(mesh->triangles.end(), {at, next, next + 1, at, next + 1, at + 1});
        mesh->triangles.insert(mesh->triangles.end(), {topCentre, at + 2, next + 2});
        if (bottom) mesh->triangles.insert(mesh->triangles.end(), {bottomCentre, next + 3, at + 3});
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Ring(float innerRadius, float outerRadius, int sides) {
    auto mesh = std::make_shared<Mesh>();
    if (sides < 3) sides = 3;
    for (int i = 0; i <= sides; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        const Vector3 d{std::cos(a), std::sin(a), 0};
        for (float r : {innerRadius, outerRadius}) {
            mesh->vertices.push_back(d * r);
            mesh->normals.push_back({0, 0, -1});
            mesh->uv.push_back({static_cast<float>(i) / static_cast<float>(sides), r == innerRadius ? 1.0f : 0.0f});
        }
    }
    for (int i = 0; i < sides; ++i) {
        const auto k = static_cast<std::uint32_t>(2 * i);
        mesh->triangles.insert(mesh->triangles.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
    }
    return mesh;
}

}  // namespace engine
