#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {
std::vector<Collider*>& Live() {
    static auto* live = new std::vector<Collider*>();  // never destroyed: colliders may outlive statics
    return *live;
}
}  // namespace

Collider::Collider() { Live().push_back(this); }

Collider::~Collider() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

const std::vector<Collider*>& Collider::all() { return Live(); }

bool SphereCollider::Intersect(const Ray& ray, float& distance, Vector3& normal) const {
    const Transform& t = transform();
    const Vector3 c = t.TransformPoint(center);
    const Vector3 s = t.lossyScale();
    const float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Vector3 oc = ray.origin - c;
    const float b = Vector3::Dot(oc, ray.direction);
    const float cc = oc.sqrMagnitude() - r * r;
    const float discriminant = b * b - cc;
    if (discriminant < 0) return false;
    const float root = std::sqrt(discriminant);
    float d = -b - root;
    if (d < 0) d = -b + root < 0 ? -1 : 0;  // inside: the hit is at the origin
    if (d < 0) return false;
    distance = d;
    normal = Vector3::Normalize(ray.GetPoint(d) - c);
    return true;
}

bool BoxCollider::Intersect(const Ray& ray, float& distance, Vector3& normal) const {
    const Transform& t = transform();
    // In the box's own space the ray keeps its parameter: world distance = t.
    const Vector3 o = t.InverseTransformPoint(ray.origin) - center;
    const Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - center - o;
    const float lo[3] = {-size.x / 2, -size.y / 2, -size.z / 2};
    const float hi[3] = {size.x / 2, size.y / 2, size.z / 2};
    const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z};
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dd[i]) < 1e-12f) {
            if (oo[i] < lo[i] || oo[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - oo[i]) / dd[i], t1 = (hi[i] - oo[i]) / dd[i];
        float face = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            face = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = face;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    distance = enter;
    Vector3 local;
    if (axis == 0) local.x = sign;
    if (axis == 1) local.y = sign;
    if (axis == 2) local.z = sign;
    normal = axis < 0 ? -ray.direction : Vector3::Normalize(t.TransformDirection(local));
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* c : Live()) {
        GameObject& o = c->gameObject();
        if (!c->enabled() || c->isDestroyRequested() || o.isDestroyed() || !o.activeInHierarchy()) continue;
        if ((layerMask & (1u << static_cast<unsigned>(o.layer()))) == 0) continue;
        float distance = 0;
        Vector3 normal;
        if (!c->Intersect(ray, distance, normal) || distance > maxDistance) continue;
        hits.push_back({c, &c->transform(), ray.GetPoint(distance), normal, distance});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    const auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
