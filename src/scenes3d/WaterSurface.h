#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Handle.h"
#include "ui/GameLayers.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

// A single water surface: whenever a camera is about to draw it, hidden
// helper cameras draw the view mirrored in its plane (and, in the highest
// mode, the view through it) into two square textures that its material
// shows, and the global keywords choose the shading's variant; each frame it
// moves its material's waves. Mode 0 is plain water, 1 adds the reflection,
// 2 the refraction as well; the material's mode tag says what it supports.
class WaterSurface : public engine::Behaviour {
public:
    int requestedMode = 2;
    bool pixelLightsOff = true;
    int helperTextureSize = 256;
    float clipOffset = 0.07f;
    std::uint32_t reflectionMask = 0xffffffffu;
    std::uint32_t refractionMask = 0xffffffffu;
    // The viewing camera and its helper, one pair per camera that drew the water.
    using Helpers = std::vector<std::pair<engine::Handle<engine::Camera>, engine::Handle<engine::Camera>>>;
    Helpers reflectionHelpers, refractionHelpers;
    std::shared_ptr<engine::RenderTexture> reflectionTarget, refractionTarget;
    int supportedMode = 2;
    int reflectionTargetSize = 0, refractionTargetSize = 0;
    // A helper's own view reaches the water again: drawn once, from outside.
    static inline bool rendering = false;

    // The water layer, which the helpers leave out of their views.
    static constexpr int WaterLayer = GameLayers::Water;
    static constexpr std::string_view ReflectionNamePrefix = "WaterReflection";
    static constexpr std::string_view RefractionNamePrefix = "WaterRefraction";

    WaterSurface();
    static int EffectiveMode(int supported, int requested) { return supported < requested ? supported : requested; }
    int EffectiveMode() const { return EffectiveMode(supportedMode, requestedMode); }
    // 0 without render textures, a renderer or a material; else the mode the material's tag names.
    int DetectSupportedMode() const;
    // The helper cameras for a viewing camera (either may be none), made with their textures when missing.
    std::pair<engine::Camera*, engine::Camera*> EnsureHelpers(engine::Camera& viewer);
    static void CopyCameraSettings(const engine::Camera& source, engine::Camera* helper);

    void OnWillRenderObject() override;
    void Update() override;
    void OnDisable() override;

    int id() const { return id_; }

private:
    engine::Material* WaterMaterial() const;
    engine::Camera* HelperFor(Helpers& helpers, engine::Camera& viewer, std::string_view prefix);
    static void RenderMirrored(engine::Camera& viewer, engine::Camera& helper, engine::Vector3 p, engine::Vector3 n,
                               float clipOffset, std::uint32_t mask, const std::shared_ptr<engine::RenderTexture>& target);

    int id_;
};
