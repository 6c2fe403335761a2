/*
 * Works the offset out afresh from the clock every frame instead of adding to it, and does nothing
 * without a renderer and its material.
 */
#include "scenes3d/MaterialColorPulse.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Time.h"

void MaterialColorPulse::Update() {
    const auto* r = GetComponent<engine::MeshRenderer>();
    if (!r || !r->sharedMaterial()) return;
    engine::Material& m = *r->sharedMaterial();
    const engine::Color speed = m.GetColor(engine::WaterShading::WaveSpeed);
    const float f = m.GetFloat(engine::WaterShading::WaveScale) * (engine::Time::time() / 20.0f);
    const auto wrap = [f](float k) {
        const float x = k * f;
        // Floor keeps negative speeds in range too: x = -0.25 gives 0.75.
        return x - std::floor(x);
    };
    m.SetColor(engine::WaterShading::WaveOffset, {wrap(speed.r), wrap(speed.g), wrap(speed.b), wrap(speed.a)});
}
