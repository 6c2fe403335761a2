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

    // The size of what it draws onto: the target texture's, else the window's.
    int pixelWidth() const;
    int pixelHeight() const;
    // Its width over its height.
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray from the near plane through a window pixel (z of the point is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;

    // The enabled camera tagged "MainCamera" (the first made), else nullptr.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order.
    static std::vector<Camera*> allCameras();

    static constexpr const char* kMainCameraTag = "MainCamera";

private:
    float fieldOfView_ = 60;
    unsigned long long sequence_;
};

}  // namespace engine
