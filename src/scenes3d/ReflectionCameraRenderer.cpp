/*
 * Draws the scene as seen from below the water plane and hands the picture to the water's
 * material. A tile reports the camera about to draw it to TileWillRender; the first report for a
 * camera in a frame renders the mirrored view, and later ones reuse it. That rests on LateUpdate
 * emptying the served list before the frame's cameras draw. Enabling and disabling the component
 * swaps two shader keywords, so the water falls back to its plain look when there is no
 * reflection.
 */
#include "scenes3d/ReflectionCameraRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/RenderTexture.h"
#include "scenes3d/WaterMaths.h"
#include "scenes3d/WaterQuality.h"
#include "ui/GameLayers.h"

using engine::Camera;
using engine::GameObject;

void ReflectionCameraRenderer::Start() {
    if (const auto* quality = GetComponent<WaterQuality>()) waterMaterial = quality->waterMaterial;
}

// The keywords are global and form a pair: one goes on as the other goes off, here and in
// OnDisable.
void ReflectionCameraRenderer::OnEnable() {
    engine::Shader::EnableKeyword(engine::WaterShading::ReflectionKeyword);
    engine::Shader::DisableKeyword(engine::WaterShading::PlainKeyword);
}

void ReflectionCameraRenderer::OnDisable() {
    engine::Shader::EnableKeyword(engine::WaterShading::PlainKeyword);
    engine::Shader::DisableKeyword(engine::WaterShading::ReflectionKeyword);
}

void ReflectionCameraRenderer::LateUpdate() { servedCameras.clear(); }

void ReflectionCameraRenderer::TileWillRender(engine::Transform*, Camera* camera) {
    if (!camera) return;
    RenderForCamera(*camera);
    Camera* helper = helperCamera.get();
    // Set on every report, even when the view was already drawn, so the material keeps pointing at
    // the helper's current texture.
    if (helper && waterMaterial) waterMaterial->SetTexture(textureProperty, helper->targetTexture);
}

void ReflectionCameraRenderer::RenderForCamera(Camera& camera) {
    auto it = std::find_if(servedCameras.begin(), servedCameras.end(), [&](const auto& e) { return e.first.get() == &camera; });
    if (it == servedCameras.end()) {
        servedCameras.emplace_back(camera.handle<Camera>(), false);
        it = servedCameras.end() - 1;
    }
    if (it->second) return;
    if (!helperCamera.get()) CreateHelperCamera(camera);
    // Rendering can lead back into this method and append to the list, which may invalidate `it`;
    // the entry is therefore looked up again to be marked.
    RenderMirrored(camera, helperCamera.get());
    // The list may have grown while the helper drew.
    for (auto& e : servedCameras)
        if (e.first.get() == &camera) e.second = true;
}

Camera* ReflectionCameraRenderer::CreateHelperCamera(Camera& camera) {
    const std::string name = gameObject().name() + "-" + camera.gameObject().name();
    // An object already carrying the joined name is reused, so losing the handle does not pile up
    // helpers.
    GameObject* o = GameObject::Find(name);
    if (!o) o = GameObject::Create(name);
    Camera* helper = o->GetComponent<Camera>();
    if (!helper) helper = o->AddComponent<Camera>();
    helper->backgroundColor = clearColour;
    // Our cameras clear to a colour: a sky box in the reflection is the clear colour too.
    helper->clearFlags = Camera::ClearFlags::SolidColor;
    PrepareHelperCamera(*helper, reflectionMask);
    // Made once, so the size follows the camera that first needed the helper, even when others are
    // served later.
    if (!helper->targetTexture) helper->targetTexture = CreateTargetTexture(camera);
    helperCamera = helper->handle<Camera>();
    return helper;
}

void ReflectionCameraRenderer::PrepareHelperCamera(Camera& helper, std::uint32_t mask) const {
    const int layer = GameLayers::NameToLayer(ExcludedLayerName);
    // The wrap keeps the shift within 0 to 31 whatever the lookup returns: layer 4 clears bit 4,
    // and -1 would clear bit 31.
    helper.cullingMask = mask & ~(1u << static_cast<unsigned>(((layer % 32) + 32) % 32));
    helper.backgroundColor = engine::Color::black();
    // Disabled so that it does not draw by itself each frame; it renders only on the explicit
    // Render call.
    helper.SetEnabled(false);
}

std::shared_ptr<engine::RenderTexture> ReflectionCameraRenderer::CreateTargetTexture(const Camera& camera) const {
    // At least one pixel each way: a camera 1 pixel wide would otherwise halve to 0.
    return std::make_shared<engine::RenderTexture>(std::max(camera.pixelWidth() / 2, 1), std::max(camera.pixelHeight() / 2, 1));
}

void ReflectionCameraRenderer::ResetCameraSettings(Camera& helper) {
    helper.depthTextureMode = Camera::DepthTextureNone;
    helper.backgroundColor = engine::Color::black();
    helper.clearFlags = Camera::ClearFlags::SolidColor;
}

void ReflectionCameraRenderer::RenderMirrored(Camera& camera, Camera* helper) {
    if (!helper || (waterMaterial && !waterMaterial->HasProperty(textureProperty))) return;
    PrepareHelperCamera(*helper, reflectionMask);
    ResetCameraSettings(*helper);
    // Must come after the two calls above, as both set the background to black.
    helper->backgroundColor = clearColour;
    helper->clearFlags = Camera::ClearFlags::SolidColor;
    helper->SetFieldOfView(camera.fieldOfView());
    helper->nearClipPlane = camera.nearClipPlane;
    helper->farClipPlane = camera.farClipPlane;
    helper->SetAspect(camera.aspect());
    // Mirroring reverses the winding of every triangle, so front faces would be culled without
    // this. The switch is global and has to be turned back after Render, or later cameras would
    // draw inside out.
    engine::Renderer::SetInvertCulling(true);
    const engine::Vector3 e = camera.transform().eulerAngles();
    helper->transform().SetEulerAngles({-e.x, e.y, e.z});
    helper->transform().SetPosition(camera.transform().position());
    const engine::Vector3 p = transform().position(), n = transform().up();
    const engine::Matrix4x4 m = MirrorMatrix(WaterMaths::WaterPlane(p, n, clipOffset));
    // Leaving clipOffset aside, a camera 5 units above the plane lands 5 units below it.
    const engine::Vector3 moved = m.MultiplyPoint3x4(camera.transform().position());
    // Read from right to left: world points are mirrored first, then taken into the viewing
    // camera's space.
    helper->SetWorldToCameraMatrix(camera.worldToCameraMatrix() * m);
    // The near plane is tilted onto the water, so things below the surface stay out of the
    // reflection. The clip plane is asked of the helper, hence only after its mirrored view matrix
    // is set.
    helper->SetProjectionMatrix(ObliqueProjection(camera.projectionMatrix(), ClipPlaneInCameraSpace(*helper, p, n, 1)));
    helper->transform().SetPosition(moved);
    helper->transform().SetEulerAngles({-e.x, e.y, e.z});
    helper->Render();
    engine::Renderer::SetInvertCulling(false);
}

engine::Matrix4x4 ReflectionCameraRenderer::MirrorMatrix(engine::Vector4 plane) { return WaterMaths::MirrorMatrix(plane); }

engine::Vector4 ReflectionCameraRenderer::ClipPlaneInCameraSpace(const Camera& camera, engine::Vector3 p,
                                                                 engine::Vector3 n, float side) const {
    return WaterMaths::ClipPlaneInCameraSpace(camera, p, n, side, clipOffset);
}

engine::Matrix4x4 ReflectionCameraRenderer::ObliqueProjection(const engine::Matrix4x4& projection, engine::Vector4 c) {
    return WaterMaths::ObliqueProjection(projection, c);
}

float ReflectionCameraRenderer::Sign(float v) { return WaterMaths::Sign(v); }
