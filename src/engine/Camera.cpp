/*
 * Turns a camera's place, lens and projection area into matrices, maps between world and screen,
 * and keeps a list of living cameras that main() and allCameras() filter. WorldToScreenPoint goes
 * through both matrices and so follows any that were set, while ScreenPointToRay works from the
 * transform, field of view and area.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Live() {
    static auto* live = new std::vector<Camera*>();  // never destroyed, as the canvases' list
    return *live;
}
unsigned long long nextSequence = 0;
}  // namespace

Camera::Camera() : sequence_(++nextSequence) { Live().push_back(this); }

// The list holds raw pointers, so a camera must leave it before its memory goes.
Camera::~Camera() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }

int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    // A height of 0 gives an aspect of 1 instead of a division by zero.
    return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()) : 1.0f;
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& m) {
    view_ = m;
    viewOverridden_ = true;
}

void Camera::SetProjectionMatrix(const Matrix4x4& m) {
    projection_ = m;
    projectionOverridden_ = true;
}

Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
    // Builds on projectionMatrix(), so a projection that was set stays the base until it is reset.
    return Matrix4x4::Oblique(projectionMatrix(), clipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (viewOverridden_) return view_;
    // The inverse of the camera's rotation and position; its scale does not count.
    const Quaternion inverse = Quaternion::Inverse(transform().rotation());
    const Matrix4x4 rotation = Matrix4x4::TRS({}, inverse, Vector3::one());
    Matrix4x4 m = rotation;
    // The position is turned into view axes before it is negated. An unrotated camera at (0, 0,
    // -10) puts the world origin at view z = 10.
    const Vector3 p = inverse * transform().position();
    m.at(0, 3) = -p.x;
    m.at(1, 3) = -p.y;
    m.at(2, 3) = -p.z;
    return m;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projectionOverridden_) return projection_;
    const Rect& area = projectionArea;
    Matrix4x4 m = Matrix4x4::Perspective(fieldOfView_, AreaAspect(), nearClipPlane, farClipPlane);
    // Normalised device coordinates squeezed into the area: x' = x w + (2 x0 + w - 1), likewise y.
    const float scale[2] = {area.width, area.height};
    const float offset[2] = {2 * area.x + area.width - 1, 2 * area.y + area.height - 1};
    // The offset is multiplied by row 3 (clip w) so that it survives the perspective division. An
    // area with x 0.5 and width 0.5 has scale 0.5 and offset 0.5, which maps -1..1 to 0..1, the
    // right half.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) m.at(r, c) = m.at(r, c) * scale[r] + m.at(3, c) * offset[r];
    return m;
}

float Camera::AreaAspect() const {
    const float w = projectionArea.width > 0 ? projectionArea.width : 1;
    const float h = projectionArea.height > 0 ? projectionArea.height : 1;
    // A 1600 by 800 window with an area half as wide and of full height gives 2 * 0.5 / 1 = 1.
    return aspect() * w / h;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    float clip[4];
    projectionMatrix().Transform(view, clip);
    // Keeps the division finite for a point level with the camera. A point behind it still gets x
    // and y, so check for a negative z.
    const float w = std::fabs(clip[3]) > 1e-12f ? clip[3] : 1e-12f;
    return {(clip[0] / w + 1) * 0.5f * static_cast<float>(pixelWidth()),
            (clip[1] / w + 1) * 0.5f * static_cast<float>(pixelHeight()), view.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const float tanHalf = std::tan(fieldOfView_ * math::kDeg2Rad * 0.5f);
    const Rect& area = projectionArea;
    const float w = area.width > 0 ? area.width : 1, h = area.height > 0 ? area.height : 1;
    // Undoes the area's squeeze: pixel 600 of 800, with x 0.5 and width 0.5, gives (0.75 - 0.5) *
    // 2 / 0.5 - 1 = 0, the area's centre.
    const float nx = (screen.x / static_cast<float>(pixelWidth()) - area.x) * 2 / w - 1;
    const float ny = (screen.y / static_cast<float>(pixelHeight()) - area.y) * 2 / h - 1;
    // Left at z = 1 and not normalised, so that scaling by nearClipPlane reaches the near plane
    // off centre too.
    const Vector3 view{nx * tanHalf * AreaAspect(), ny * tanHalf, 1};
    const Vector3 direction = transform().TransformDirection(view);
    return Ray(transform().position() + direction * nearClipPlane, direction);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* c : Live())
        if (c->isActiveAndEnabled() && !c->gameObject().isDestroyed()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        // Equal depths fall back to the order of creation, which keeps the drawing order fixed.
        return a->sequence_ < b->sequence_;
    });
    return cameras;
}

Camera* Camera::main() {
    // Needs no sort, since the constructor appends and the list is already in order of creation.
    for (Camera* c : Live())
        if (c->isActiveAndEnabled() && !c->gameObject().isDestroyed() && c->gameObject().CompareTag(kMainCameraTag))
            return c;
    return nullptr;
}

}  // namespace engine
