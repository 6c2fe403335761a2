#pragma once

#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Mesh.h"

namespace engine {

// Draws a mesh with a material at its object's place, for every camera whose
// culling mask holds the object's layer. Renderers that share a mesh and a
// material are drawn in one instanced call, each with its own transform and
// colour.
class MeshRenderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // The material shared with other renderers. Assigning one drops this
    // renderer's own colour, so a swapped look starts from the look's colour.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        material_ = std::move(material);
        ownColor_.reset();
    }
    // A colour of this renderer alone, in place of the material's colour.
    void SetColor(Color c) { ownColor_ = c; }
    bool hasOwnColor() const { return ownColor_.has_value(); }
    // The colour it draws with.
    Color color() const { return ownColor_ ? *ownColor_ : material_ ? material_->color : Color::white(); }

private:
    bool enabled_ = true;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    std::optional<Color> ownColor_;
};

// The scene's directional light: it shines along its object's forward axis.
// The first active one lights every lit material; with none, light comes from
// behind the camera's left shoulder. Ambient light is added everywhere.
class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1;
    bool enabled = true;

    static Color ambientLight() { return ambient_; }
    static void SetAmbientLight(Color c) { ambient_ = c; }

private:
    static inline Color ambient_{0.35f, 0.35f, 0.38f, 1};
};

}  // namespace engine
