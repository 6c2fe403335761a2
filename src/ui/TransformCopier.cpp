#include "ui/TransformCopier.h"

#include <cmath>

#include "engine/Transform.h"

void TransformCopier::Update() {
    const engine::Transform* t = target.get();
    if (!t) return;
    const engine::Vector3 p = t->position();
    const engine::Vector3 e = t->eulerAngles();
    transform().SetPosition({p.x, height, p.z});
    transform().SetEulerAngles({0, e.y, 0});
    transform().SetLocalScale({std::cos(e.z * engine::math::kDeg2Rad), 1, std::cos(e.x * engine::math::kDeg2Rad)});
}
