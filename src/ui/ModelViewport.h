#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RenderTexture;
class Transform;
}  // namespace engine

// A 3D picture inside a screen. 3D objects are drawn only outside the UI's
// trees, so the view keeps a stage of its own far from the world's scenes: an
// anchor where the shown object goes (its parent) and a camera that draws the
// stage's layer alone, against a sky, into a render texture. The image on this
// object shows that texture at the image's size in pixels. The stage lives,
// hides and goes with this object.
class ModelViewport : public engine::Behaviour {
public:
    // Read every frame, so a prefab or a screen may set them at any time.
    int layer = 0;                      // the layer the camera draws
    engine::Vector3 framedCentre{};     // the point of the stage the camera aims at
    engine::Vector2 framedHalfSize{1, 1};  // a box this wide and high about it fills the view
    float fieldOfView = 30;             // degrees, up and down

    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::GameObject* stage() const { return stage_.get(); }
    // Where the shown object goes: its parent, at the stage's origin.
    engine::Transform* anchor() const;
    engine::Camera* camera() const { return camera_.get(); }
    const std::shared_ptr<engine::RenderTexture>& texture() const { return texture_; }

    // Puts the object and every object below it on the layer.
    static void SetLayerOfTree(engine::GameObject& object, int layer);

    // Stages stand this far apart, beyond what another camera draws.
    static constexpr float StageSpacing = 1000;
    static constexpr float StageDepth = -20000;
    static constexpr int MaxTextureSide = 4096;

private:
    void Frame();

    engine::Handle<engine::GameObject> stage_;
    engine::Handle<engine::GameObject> anchor_;
    engine::Handle<engine::GameObject> backdrop_;
    engine::Handle<engine::Camera> camera_;
    engine::Image* image_ = nullptr;
    std::shared_ptr<engine::RenderTexture> texture_;
    int slot_ = -1;
};
