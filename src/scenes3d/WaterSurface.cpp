/*
 * Draws the helper views for a water surface just before a camera draws it. The render message
 * settles the mode, finds or makes that viewer's helper cameras and the shared targets, renders
 * the reflection and then the refraction, and hands the textures to the material. Targets belong
 * to the surface and are reused from viewer to viewer, so their contents are good for the camera
 * now drawing. Disabling the surface drops targets and helpers, and the next draw makes them
 * again. The wave animation in Update touches nothing but the material.
 */
#include "scenes3d/WaterSurface.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/RenderTexture.h"
#include "engine/Time.h"
#include "scenes3d/WaterMaths.h"

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::RenderTexture;
using engine::Vector3;
using engine::WaterShading;

namespace {
int nextId = 0;

// Makes or replaces the target when it is missing or of another size.
void EnsureTarget(std::shared_ptr<RenderTexture>& target, int& madeSize, int size) {
    // The size last asked for is kept beside the target, so a changed helperTextureSize takes
    // effect at the next draw.
    if (target && madeSize == size) return;
    // A texture of 16-bit depth in the original sense: ours carry their own depth buffer.
    target = std::make_shared<RenderTexture>(size, size);
    madeSize = size;
}

void Destroy(WaterSurface::Helpers& helpers) {
    // The whole object goes, not just the camera, since HelperFor makes an object for each helper.
    // A helper that is already gone gives null and is skipped.
    for (auto& [viewer, helper] : helpers)
        if (Camera* c = helper.get()) GameObject::Destroy(&c->gameObject());
    helpers.clear();
}

}  // namespace

WaterSurface::WaterSurface() : id_(++nextId) { ListenToRendering(); }

Material* WaterSurface::WaterMaterial() const {
    const auto* r = GetComponent<engine::MeshRenderer>();
    return r && r->sharedMaterial() ? r->sharedMaterial().get() : nullptr;
}

int WaterSurface::DetectSupportedMode() const {
    const Material* m = WaterMaterial();
    if (!engine::Renderer::supportsRenderTextures() || !m) return 0;
    const std::string mode = m->GetTag(WaterShading::ModeTag);
    if (mode == WaterShading::RefractionModeValue) return 2;
    if (mode == WaterShading::ReflectionModeValue) return 1;
    return 0;
}

Camera* WaterSurface::HelperFor(Helpers& helpers, Camera& viewer, std::string_view prefix) {
    for (auto it = helpers.begin(); it != helpers.end();) {
        if (!it->first.get() || !it->second.get()) {  // the viewer or its helper is gone
            // If the viewer went first its helper is still alive and has to be destroyed here,
            // because the pair holding its handle is about to be erased.
            if (Camera* c = it->second.get()) GameObject::Destroy(&c->gameObject());
            // erase returns the next pair, so the loop must not advance again.
            it = helpers.erase(it);
            continue;
        }
        if (it->first.get() == &viewer) return it->second.get();
        ++it;
    }
    GameObject* o = GameObject::Create(fmt::format("{}{}-{}", prefix, id_, viewer.instanceId()));
    // The helper starts at the water's own pose; the render steps move it before it draws.
    o->transform().SetPosition(transform().position());
    o->transform().SetRotation(transform().rotation());
    auto* helper = o->AddComponent<Camera>();
    helper->SetEnabled(false);  // it draws only when asked
    helpers.emplace_back(viewer.handle<Camera>(), helper->handle<Camera>());
    return helper;
}

std::pair<Camera*, Camera*> WaterSurface::EnsureHelpers(Camera& viewer) {
    const int mode = EffectiveMode();
    if (mode < 1) return {nullptr, nullptr};
    // The target is checked on each call, even when the helper exists, so a new size reaches old
    // helpers too.
    EnsureTarget(reflectionTarget, reflectionTargetSize, helperTextureSize);
    Camera* reflection = HelperFor(reflectionHelpers, viewer, ReflectionNamePrefix);
    if (mode < 2) return {reflection, nullptr};
    EnsureTarget(refractionTarget, refractionTargetSize, helperTextureSize);
    return {reflection, HelperFor(refractionHelpers, viewer, RefractionNamePrefix)};
}

void WaterSurface::CopyCameraSettings(const Camera& source, Camera* helper) {
    // In mode 1 there is no refraction helper, and the caller passes its null straight in.
    if (!helper) return;
    // Our cameras clear to a colour: there is no sky box to hand on.
    helper->clearFlags = source.clearFlags;
    helper->backgroundColor = source.backgroundColor;
    helper->farClipPlane = source.farClipPlane;
    helper->nearClipPlane = source.nearClipPlane;
    helper->SetFieldOfView(source.fieldOfView());
    helper->SetAspect(source.aspect());
}

void WaterSurface::RenderMirrored(Camera& viewer, Camera& helper, Vector3 p, Vector3 n, float clipOffset,
                                  std::uint32_t mask, const std::shared_ptr<RenderTexture>& target) {
    const engine::Matrix4x4 m = WaterMaths::MirrorMatrix(WaterMaths::WaterPlane(p, n, clipOffset));
    const Vector3 old = viewer.transform().position();
    // World points are mirrored first and then taken into the viewer's view. This must be set
    // before the clip plane is worked out, which reads the helper's matrix.
    helper.SetWorldToCameraMatrix(viewer.worldToCameraMatrix() * m);
    helper.SetProjectionMatrix(
        viewer.CalculateObliqueMatrix(WaterMaths::ClipPlaneInCameraSpace(helper, p, n, 1, clipOffset)));
    // Without this the water would be drawn into its own reflection and cover it.
    helper.cullingMask = mask & ~(1u << WaterLayer);
    helper.targetTexture = target;
    // A mirror reverses the winding of triangles, so normal culling would drop the faces that
    // should show. The setting is global and has to be put back after the render.
    engine::Renderer::SetInvertCulling(true);
    // With level water at height 0, an offset of 0.07 and the viewer at height 5, the helper
    // stands at 2 x 0.07 - 5 = -4.86.
    helper.transform().SetPosition(m.MultiplyPoint3x4(old));
    const Vector3 e = viewer.transform().eulerAngles();
    helper.transform().SetEulerAngles({-e.x, e.y, e.z});
    helper.Render();
    helper.transform().SetPosition(old);
    engine::Renderer::SetInvertCulling(false);
}

void WaterSurface::OnWillRenderObject() {
    const auto* renderer = GetComponent<engine::MeshRenderer>();
    Material* material = WaterMaterial();
    if (!isActiveAndEnabled() || !renderer || !material || !renderer->enabled()) return;
    Camera* viewer = Camera::current();
    // The flag is shared by all surfaces, so a helper's render that reaches another surface does
    // not start a further round of helpers.
    if (!viewer || rendering) return;
    rendering = true;
    // Must come before EffectiveMode, which takes the smaller of this and the requested mode:
    // support for 1 with 2 requested gives 1.
    supportedMode = DetectSupportedMode();
    const int mode = EffectiveMode();
    auto [reflection, refraction] = EnsureHelpers(*viewer);
    const Vector3 p = transform().position(), n = transform().up();
    const int lights = engine::QualitySettings::pixelLightCount;
    // The light count is a global setting, zeroed for the helper renders and restored after both.
    if (pixelLightsOff) engine::QualitySettings::pixelLightCount = 0;
    CopyCameraSettings(*viewer, reflection);
    CopyCameraSettings(*viewer, refraction);
    if (mode >= 1 && reflection) {
        RenderMirrored(*viewer, *reflection, p, n, clipOffset, reflectionMask, reflectionTarget);
        material->SetTexture(WaterShading::ReflectionTexture, reflectionTarget);
    }
    if (mode >= 2 && refraction) {
        refraction->SetWorldToCameraMatrix(viewer->worldToCameraMatrix());
        // Side -1 keeps what lies beyond the surface. The view is the viewer's own, unmirrored, so
        // culling stays as it is.
        refraction->SetProjectionMatrix(
            viewer->CalculateObliqueMatrix(WaterMaths::ClipPlaneInCameraSpace(*refraction, p, n, -1, clipOffset)));
        refraction->cullingMask = refractionMask & ~(1u << WaterLayer);
        refraction->targetTexture = refractionTarget;
        refraction->transform().SetPosition(viewer->transform().position());
        refraction->transform().SetRotation(viewer->transform().rotation());
        refraction->Render();
        material->SetTexture(WaterShading::RefractionTexture, refractionTarget);
    }
    if (pixelLightsOff) engine::QualitySettings::pixelLightCount = lights;
    const auto keyword = [](std::string_view k, bool on) {
        on ? engine::Shader::EnableKeyword(k) : engine::Shader::DisableKeyword(k);
    };
    // For modes 0 to 2 one keyword goes on and the other two go off; they are global, so a surface
    // sets them anew before it is drawn.
    keyword(WaterShading::PlainKeyword, mode == 0);
    keyword(WaterShading::ReflectionKeyword, mode == 1);
    keyword(WaterShading::RefractionKeyword, mode == 2);
    rendering = false;
}

void WaterSurface::Update() {
    Material* m = WaterMaterial();
    if (!m) return;
    const Color speed = m->GetColor(WaterShading::WaveSpeed);
    const float s = m->GetFloat(WaterShading::WaveScale);
    const Color scale4{s, s, s * 0.4f, s * 0.45f};
    const double t = engine::Time::timeSinceLevelLoadAsDouble() / 20.0;
    const auto offset = [t](float speedK, float scaleK) {
        // Worked out in double so that long play does not coarsen the waves. The remainder lies
        // from -0.5 to 0.5: speed 9, scale 0.05 and 100 seconds give 0.45 x 5 = 2.25, hence 0.25.
        return static_cast<float>(std::remainder(static_cast<double>(speedK * scaleK) * t, 1.0));
    };
    m->SetColor(WaterShading::WaveOffset,
                {offset(speed.r, scale4.r), offset(speed.g, scale4.g), offset(speed.b, scale4.b), offset(speed.a, scale4.a)});
    m->SetColor(WaterShading::WaveScaleVector, scale4);
}

void WaterSurface::OnDisable() {
    reflectionTarget.reset();
    refractionTarget.reset();
    reflectionTargetSize = refractionTargetSize = 0;
    Destroy(reflectionHelpers);
    Destroy(refractionHelpers);
}
