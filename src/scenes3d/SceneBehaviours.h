#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

// Small components that scene objects and prefabs carry; none of them
// touches the world state.

// Starts two endless forth-and-back moves by (-2, 2, 0) over a second from
// where each target stands: one through the transform's own move, one through
// a getter and a setter of the other target's position.
class PositionTweenStarter : public engine::Behaviour {
public:
    static constexpr engine::Vector3 Offset{-2, 2, 0};
    engine::Handle<engine::GameObject> movedTarget, drivenTarget;
    void Start() override;

private:
    engine::Vector3 GetDrivenPosition() const;
    void SetDrivenPosition(engine::Vector3 p);
};

// One sequence on its target, played forth and back twice (so the target
// ends where it started): up to y = 2 while turning to (0, 135, 0), then the
// y scale down to 0.2, and over the whole pass x moved on by 4.
class TweenSequenceStarter : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> target;
    void Start() override;
};

// Scrolls six textures of its renderer's own material: each offset is the
// time since start times its speed (the speeds given are tenths of what
// they move a second), so the offsets grow without end.
class TextureScroller : public engine::Behaviour {
public:
    static constexpr std::array<std::string_view, 6> Properties = {"_MainTex",   "_DetailTex", "_BumpMap",
                                                                  "_DetailBump", "_Mask",      "_Emission"};
    std::array<engine::Vector2, 6> scrollSpeeds{};
    std::array<engine::Vector2, 6> scrollOffsets{};
    void Start() override;
    void Update() override;
};

// A mesh's vertices and normals kept, to be written back later.
class ValueSnapshot {
public:
    explicit ValueSnapshot(std::shared_ptr<engine::Mesh> mesh);
    void Restore() const;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Vector3> vertices, normals;
};

// A marker that scene content finds objects by; it does nothing itself.
class MarkerBehaviourA : public engine::Behaviour {};
