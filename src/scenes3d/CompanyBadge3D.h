#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/Handle.h"
#include "ui/ScreenBase.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace engine

// A 3D badge of the viewed company, in its eight livery colours with its
// emblem on the face, turned by the orbit control on the same object.
class CompanyBadge3D : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "scenes3d/CompanyBadge3D";
    // The badge itself: a disc with eight coloured sectors round the emblem.
    static constexpr std::string_view BadgePrefabPath = "scenes3d/CompanyBadge";
    static constexpr std::string_view BadgeLayerName = "Badge";
    static constexpr float BadgeScale = 8;

    engine::Handle<engine::Transform> badgePivot;  // where the badge goes; the view's stage when not set
    engine::Handle<engine::GameObject> badgeInstance;
    std::array<std::shared_ptr<engine::Material>, 8> liveryParts;
    std::shared_ptr<engine::Material> logoMaterial;

    void Start() override;
    void Paint();

    // The badge's mesh: radius 1 about the origin, its face towards +z.
    static std::shared_ptr<engine::Mesh> BadgeMesh();
    static void RegisterPrefab();
};
