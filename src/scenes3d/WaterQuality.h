#pragma once

#include <memory>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Camera;
class Material;
class Transform;
}  // namespace engine

// The detail of tiled water's shading: its level of detail by a setting of
// 2 (high), 1 (medium) or 0 (low), and the blending by depth at the shore,
// which needs the camera's depth as a texture; without one it is off for good.
class WaterQuality : public engine::Behaviour {
public:
    static constexpr std::string_view DepthBlendOnKeyword = "WATER_EDGEBLEND_ON";
    static constexpr std::string_view DepthBlendOffKeyword = "WATER_EDGEBLEND_OFF";

    std::shared_ptr<engine::Material> waterMaterial;
    int detail = 2;
    bool depthBlend = true;

    // The shading's maximum level of detail for a setting.
    static int LevelOfDetail(int detail) { return detail >= 2 ? 501 : detail == 1 ? 301 : 201; }

    void Update() override;
    void ApplyQuality();
    void TileWillRender(engine::Transform* tile, engine::Camera* camera);
};
