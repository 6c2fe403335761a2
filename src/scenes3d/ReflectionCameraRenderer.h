#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Mesh.h"

namespace engine {
class RenderTexture;
class Material;
}  // namespace engine

// The reflection of tiled water: one mirrored view per frame for each camera
// that draws a tile of it, at half that camera's size, drawn by one helper
// camera into a texture the water's material shows. The tiles hand on the
// render message (WaterTile); the plane is this object's.
class ReflectionCameraRenderer : public engine::Behaviour {
public:
    // The layer the reflection leaves out besides the water.
    static constexpr std::string_view ExcludedLayerName = "Water";

    std::uint32_t reflectionMask = 0;
    bool skyboxInReflection = false;
    engine::Color clearColour{0.5f, 0.5f, 0.5f, 1};
    std::string textureProperty{engine::WaterShading::ReflectionTexture};
    float clipOffset = 0.07f;
    engine::Handle<engine::Camera> helperCamera;
    std::shared_ptr<engine::Material> waterMaterial;
    // The cameras served this frame; emptied every frame.
    std::vector<std::pair<engine::Handle<engine::Camera>, bool>> servedCameras;

    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    void TileWillRender(engine::Transform* tile, engine::Camera* camera);
    void RenderForCamera(engine::Camera& camera);
    engine::Camera* CreateHelperCamera(engine::Camera& camera);
    void PrepareHelperCamera(engine::Camera& helper, std::uint32_t mask) const;
    std::shared_ptr<engine::RenderTexture> CreateTargetTexture(const engine::Camera& camera) const;
    static void ResetCameraSettings(engine::Camera& helper);
    void RenderMirrored(engine::Camera& camera, engine::Camera* helper);

    static engine::Matrix4x4 MirrorMatrix(engine::Vector4 plane);
    engine::Vector4 ClipPlaneInCameraSpace(const engine::Camera& camera, engine::Vector3 p, engine::Vector3 n,
                                           float side) const;
    static engine::Matrix4x4 ObliqueProjection(const engine::Matrix4x4& projection, engine::Vector4 c);
    static float Sign(float v);
};
