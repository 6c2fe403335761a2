/*
 * Applies the detail and depth-blend settings to the material and the global shader keywords on
 * each update, and asks for a depth texture from the main camera there and from a tile's camera as
 * the tile is about to draw.
 */
#include "scenes3d/WaterQuality.h"

#include "engine/Camera.h"
#include "engine/Mesh.h"
#include "engine/Render.h"

void WaterQuality::Update() {
    if (waterMaterial) ApplyQuality();
}

void WaterQuality::ApplyQuality() {
    if (!waterMaterial) return;
    waterMaterial->maximumLOD = LevelOfDetail(detail);
    if (!engine::Renderer::supportsDepthTextures()) depthBlend = false;
    if (depthBlend) {
        engine::Shader::EnableKeyword(DepthBlendOnKeyword);
        engine::Shader::DisableKeyword(DepthBlendOffKeyword);
        // Or-ing keeps modes the camera already had.
        if (engine::Camera* main = engine::Camera::main()) main->depthTextureMode |= engine::Camera::DepthTextureDepth;
    } else {
        engine::Shader::EnableKeyword(DepthBlendOffKeyword);
        engine::Shader::DisableKeyword(DepthBlendOnKeyword);
    }
}

void WaterQuality::TileWillRender(engine::Transform*, engine::Camera* camera) {
    if (camera && depthBlend) camera->depthTextureMode |= engine::Camera::DepthTextureDepth;
}
