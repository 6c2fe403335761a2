/*
 * Writes the source's forward vector as a colour with alpha 0, skipping frames where the source or
 * material is absent.
 */
#include "scenes3d/RotationTint.h"

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "scenes3d/WaterQuality.h"

void RotationTint::Start() {
    if (auto* q = GetComponent<WaterQuality>()) waterQuality = q->handle<WaterQuality>();
}

void RotationTint::Update() {
    // Retried while the handle is empty, so a WaterQuality added after Start is still found.
    if (!waterQuality)
        if (auto* q = GetComponent<WaterQuality>()) waterQuality = q->handle<WaterQuality>();
    const engine::Transform* s = source.get();
    const WaterQuality* q = waterQuality.get();
    if (!s || !q || !q->waterMaterial) return;
    const engine::Vector3 f = s->forward();
    q->waterMaterial->SetColor(engine::WaterShading::SunDirection, {f.x, f.y, f.z, 0});
}
