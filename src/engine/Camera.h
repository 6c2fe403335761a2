#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class RenderTexture;

// A perspective camera at its object's place, looking along the object's
// forward axis (+z) with its up axis (+y) up, onto the whole window, or into
// its target texture when it has one. Cameras draw in order of depth, lowest
// first; those with a target draw before the others, and the UI canvases are
// always drawn on top. World to screen: pixels of the window (or target) from
// the lower-left corner, and the distance in front of the camera as z.
class Camera : public Behaviour {
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    Camera();
    ~Camera() override;

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = math::Clamp(degrees, 0.01f, 179.0f); }
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    float depth = 0;
    // Layers drawn: bit n for layer n.
    std::uint32_t cullingMask = 0xffffffffu;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.03f, 0.05f, 0.10f, 1};
    // A sphere in world space that hides what lies behind it, such as the
    // planet the camera looks at: the segments of a line and the meshes that
    // lie wholly behind it are left out of the frame instead of being drawn
    // and then hidden by the depth test. It must not be larger than the opaque
    // sphere drawn there (its flat triangles lie a little inside the true
    // sphere). A radius of 0 (the default) hides nothing; nor does a sphere
    // around the camera.
    struct Occluder {
        Vector3 centre;
        float radius = 0;
    };
    Occluder occluder;

    // Drawn into this texture instead of the window, when set.
    std::shared_ptr<RenderTexture> targetTexture;

    // The textures a camera can be asked to make beside its picture; our
    // renderer makes none, so the flags are kept for those who add and read them.
    enum DepthTextureMode : std::uint32_t { DepthTextureNone = 0, DepthTextureDepth = 1 };
    std::uint32_t depthTextureMode = DepthTextureNone;

    // The part of the window its field of view spans, in fractions of the
    // window from the lower-left corner: the picture still fills the whole
    // window, but its centre and scale are those of this part, as if looked
    // at through a shifted lens. The whole window (the default) is the usual
    // centred view; a part below a bar keeps a round object clear of the bar.
    Rect projectionArea{0, 0, 1, 1};

    // The size of what it draws onto: the target texture's, else the window's.
    int pixelWidth() const;
    int pixelHeight() const;
    // Its width over its height, or the one set until reset (a helper that
    // draws a window's view into a square texture keeps the window's).
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect > 0 ? aspect : 0; }
    void ResetAspect() { aspectOverride_ = 0; }
    // World to view space (the camera looking along +z, +y up) as its place
    // gives it, or the one set until reset: a mirrored view, for a reflection.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m);
    void ResetWorldToCameraMatrix() { viewOverridden_ = false; }
    // View to OpenGL's clip space as its field of view, projection area and
    // clip planes give it, or the one set until reset: an oblique one, for a reflection.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m);
    void ResetProjectionMatrix() { projectionOverridden_ = false; }
    // Its projection with the near plane on `clipPlane`, a plane of its view
    // space (see Matrix4x4::Oblique).
    Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

    // Draws the camera's view once, now, into its target, before the camera
    // that is about to draw (what a behaviour asked about that camera does
    // with a helper camera, which is disabled so that it draws only then).
    // Only while a frame is built; otherwise it is logged and nothing is drawn.
    void Render();
    // The camera whose view is being built: set while a behaviour hears that
    // its object is about to be drawn (Behaviour::OnWillRenderObject).
    static Camera* current();

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray from the near plane through a window pixel (z of the point is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;

    // A number of its own, in the order the cameras were made.
    unsigned long long instanceId() const { return sequence_; }

    // The enabled camera tagged "MainCamera" (the first made), else nullptr.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order.
    static std::vector<Camera*> allCameras();

    static constexpr const char* kMainCameraTag = "MainCamera";

private:
    // The aspect of the projection area in pixels.
    float AreaAspect() const;

    float fieldOfView_ = 60;
    float aspectOverride_ = 0;
    bool viewOverridden_ = false, projectionOverridden_ = false;
    Matrix4x4 view_, projection_;
    unsigned long long sequence_;
};

}  // namespace engine
