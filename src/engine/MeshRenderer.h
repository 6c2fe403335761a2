#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Mesh.h"

namespace engine {

// Draws a mesh with its materials (part k of the mesh with material k) at its
// object's place, for every camera whose culling mask holds the object's
// layer. Renderers that share a mesh and a material are drawn in one instanced
// call, each with its own transform and colour.
class MeshRenderer : public Component {
public:
    MeshRenderer() : Component(Kind::MeshRenderer) {}
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // The first of the materials shared with other renderers (null when none).
    // Assigning materials drops this renderer's own colour and own copies, so
    // a swapped look starts from the look's colours.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // One material per part of the mesh; a part without one is not drawn.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own materials: the first call copies each shared one for
    // this renderer alone, so that recolouring them leaves other renderers of
    // the same materials as they are.
    const std::vector<std::shared_ptr<Material>>& materials();
    bool ownsMaterials() const { return ownsMaterials_; }

    // A colour of this renderer alone, in place of its first material's colour.
    void SetColor(Color c) { ownColor_ = c; }
    bool hasOwnColor() const { return ownColor_.has_value(); }
    // The colour it draws part `part` with.
    Color color(int part = 0) const;

private:
    bool enabled_ = true;
    bool ownsMaterials_ = false;
    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::optional<Color> ownColor_;
};

// The scene's directional light: it shines along its object's forward axis.
// The first active one lights every lit material; with none, light comes from
// behind the camera's left shoulder. Ambient light is added everywhere.
class Light : public Component {
public:
    Light() : Component(Kind::Light) {}
    Color color = Color::white();
    float intensity = 1;
    bool enabled = true;

    static Color ambientLight() { return ambient_; }
    static void SetAmbientLight(Color c) { ambient_ = c; }

private:
    static inline Color ambient_{0.35f, 0.35f, 0.38f, 1};
};

}  // namespace engine
