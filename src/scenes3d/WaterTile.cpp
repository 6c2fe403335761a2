/*
 * Finds the water's shared components once at the start and passes the drawing camera to both
 * whenever the tile is about to be drawn.
 */
#include "scenes3d/WaterTile.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "scenes3d/ReflectionCameraRenderer.h"
#include "scenes3d/WaterQuality.h"

namespace {
template <class T>
T* OfParentOrOwn(const engine::Component& c) {
    const engine::Transform* parent = c.transform().parent();
    // With a parent, the tile's own component is not tried as a fallback.
    return parent ? parent->gameObject().GetComponent<T>() : c.GetComponent<T>();
}
}  // namespace

void WaterTile::FindComponents() {
    // A handle set beforehand is kept.
    if (!reflectionRenderer)
        if (auto* r = OfParentOrOwn<ReflectionCameraRenderer>(*this)) reflectionRenderer = r->handle<ReflectionCameraRenderer>();
    if (!waterQuality)
        if (auto* q = OfParentOrOwn<WaterQuality>(*this)) waterQuality = q->handle<WaterQuality>();
}

void WaterTile::OnWillRenderObject() {
    engine::Camera* camera = engine::Camera::current();
    if (auto* r = reflectionRenderer.get()) r->TileWillRender(&transform(), camera);
    if (auto* q = waterQuality.get()) q->TileWillRender(&transform(), camera);
}
