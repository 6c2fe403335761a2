#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

class ReflectionCameraRenderer;
class WaterQuality;

// A tile of tiled water: hands each camera's render message on to the
// reflection and the quality of its water (its parent's, or its own).
class WaterTile : public engine::Behaviour {
public:
    engine::Handle<ReflectionCameraRenderer> reflectionRenderer;
    engine::Handle<WaterQuality> waterQuality;

    WaterTile() { ListenToRendering(); }
    void Start() override { FindComponents(); }
    void FindComponents();
    void OnWillRenderObject() override;
};
