#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform;

// A shape that ray casts hit. Colliders on inactive objects, and disabled
// ones, are not hit.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    // The distance along the ray to where it enters the shape (or to the ray's
    // origin when that lies inside), with the point and the surface normal there.
    virtual bool Intersect(const Ray& ray, float& distance, Vector3& normal) const = 0;

    static const std::vector<Collider*>& all();

private:
    bool enabled_ = true;
};

// A sphere around `center` (object space); its radius grows with the object's
// largest scale.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    bool Intersect(const Ray& ray, float& distance, Vector3& normal) const override;
};

// A box of `size` around `center`, in the object's space (turned and scaled with it).
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();
    bool Intersect(const Ray& ray, float& distance, Vector3& normal) const override;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

class Physics {
public:
    static constexpr std::uint32_t kDefaultLayerMask = 1;  // layer 0 only
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    // Every collider the ray hits within `maxDistance` whose object's layer is
    // in `layerMask`, nearest first (equal distances in the order the
    // colliders were made).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              std::uint32_t layerMask = kAllLayers);
    // The nearest hit; false when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
