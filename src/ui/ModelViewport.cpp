#include "ui/ModelViewport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/RenderTexture.h"
#include "ui/Theme.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The stage places in use: a view takes the first free one.
std::vector<bool>& Slots() {
    static std::vector<bool> slots;
    return slots;
}

int TakeSlot() {
    auto& slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!slots[i]) {
            slots[i] = true;
            return static_cast<int>(i);
        }
    slots.push_back(true);
    return static_cast<int>(slots.size() - 1);
}

void FreeSlot(int slot) {
    auto& slots = Slots();
    if (slot >= 0 && static_cast<std::size_t>(slot) < slots.size()) slots[static_cast<std::size_t>(slot)] = false;
}

// A square from -1 to 1 facing the camera, and the sky drawn on it.
const std::shared_ptr<engine::Mesh>& BackdropMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>();
        m->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        m->normals.assign(4, {0, 0, -1});
        m->uv = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        m->triangles = {0, 1, 2, 0, 2, 3};
        return m;
    }();
    return mesh;
}

const std::shared_ptr<engine::Material>& SkyMaterial() {
    static const std::shared_ptr<engine::Material> sky = [] {
        constexpr int rows = 64;
        auto t = std::make_shared<engine::Texture2D>(1, rows);
        for (int y = 0; y < rows; ++y)
            t->SetPixel(0, y, engine::Color::Lerp(Theme::BackdropTop, Theme::BackdropBottom,
                                                  static_cast<float>(y) / static_cast<float>(rows - 1)));
        auto m = std::make_shared<engine::Material>("Sky");
        m->lit = false;
        m->mainTexture = std::move(t);
        return m;
    }();
    return sky;
}

}  // namespace

void ModelViewport::SetLayerOfTree(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.transform().childCount(); ++i)
        SetLayerOfTree(object.transform().GetChild(i)->gameObject(), layer);
}

void ModelViewport::Awake() {
    image_ = GetComponent<engine::Image>();
    if (!image_) image_ = gameObject().AddComponent<engine::Image>();
    image_->SetColor(engine::Color::white());
    slot_ = TakeSlot();
    GameObject* stage = GameObject::Create(gameObject().name() + "Stage");
    stage->transform().SetPosition({StageSpacing * static_cast<float>(slot_), StageDepth, 0});
    stage_ = stage->handle();
    anchor_ = GameObject::Create("Anchor", &stage->transform())->handle();
    GameObject* eye = GameObject::Create("Camera", &stage->transform());
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Theme::BackdropBottom;
    texture_ = std::make_shared<engine::RenderTexture>(1, 1);
    texture_->antiAliasing = 4;
    camera->targetTexture = texture_;
    camera_ = camera->handle<engine::Camera>();
    GameObject* backdrop = GameObject::Create("Backdrop", &eye->transform());
    auto* sky = backdrop->AddComponent<engine::MeshRenderer>();
    sky->SetMesh(BackdropMesh());
    sky->SetSharedMaterial(SkyMaterial());
    backdrop_ = backdrop->handle();
    stage->SetActive(isActiveAndEnabled());
    Frame();
}

engine::Transform* ModelViewport::anchor() const {
    GameObject* a = anchor_.get();
    return a ? &a->transform() : nullptr;
}

void ModelViewport::LateUpdate() { Frame(); }

// The texture at the image's size in pixels, and the camera where a box of
// framedHalfSize about framedCentre just fits the view; the shown object may
// come nearer by half the box's width (a model turning round).
void ModelViewport::Frame() {
    engine::Camera* camera = camera_.get();
    if (!camera || !rectTransform()) return;
    const auto corners = rectTransform()->GetWorldCorners();
    const auto side = [](float a, float b) {
        return std::clamp(static_cast<int>(std::ceil(std::fabs(b - a))), 1, MaxTextureSide);
    };
    const int width = side(corners[0].x, corners[2].x), height = side(corners[0].y, corners[2].y);
    if (width != texture_->width() || height != texture_->height() || !image_->sprite()) {
        texture_->SetSize(width, height);
        image_->SetSprite(engine::Sprite::FromTexture("ModelView", texture_));
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float halfV = fieldOfView * 0.5f * engine::math::kDeg2Rad;
    const float halfH = std::atan(std::tan(halfV) * aspect);
    const float halfWidth = std::max(framedHalfSize.x, 0.01f), halfHeight = std::max(framedHalfSize.y, 0.01f);
    const float radius = std::max(halfWidth, halfHeight);
    const float distance = std::max(halfWidth / std::tan(halfH), halfHeight / std::tan(halfV)) + 0.5f * halfWidth;
    const int drawn = std::clamp(layer, 0, 31);
    camera->SetFieldOfView(fieldOfView);
    camera->cullingMask = 1u << static_cast<unsigned>(drawn);
    camera->nearClipPlane = std::max(distance - 2 * radius, 0.05f);
    const float sky = distance + 2.5f * radius;
    camera->farClipPlane = sky + radius;
    camera->transform().SetLocalPosition(framedCentre + Vector3{0, 0, -distance});
    camera->transform().SetLocalRotation({});
    if (GameObject* backdrop = backdrop_.get()) {
        backdrop->SetLayer(drawn);
        const float skyHalfHeight = std::tan(halfV) * sky * 1.05f;
        backdrop->transform().SetLocalPosition({0, 0, sky});
        backdrop->transform().SetLocalScale({skyHalfHeight * aspect, skyHalfHeight, 1});
    }
}

void ModelViewport::OnEnable() {
    if (GameObject* stage = stage_.get()) stage->SetActive(true);
}

void ModelViewport::OnDisable() {
    if (GameObject* stage = stage_.get()) stage->SetActive(false);
}

void ModelViewport::OnDestroy() {
    if (GameObject* stage = stage_.get()) GameObject::Destroy(stage);
    FreeSlot(slot_);
    slot_ = -1;
}
