#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Mesh.h"

// A pair of global keywords that follows this component's own switch: the
// water's glint in the sun shows while it is enabled.
class ShaderKeywordToggle : public engine::Behaviour {
public:
    static constexpr std::string_view OnKeyword = "WATER_GLINT_ON";
    static constexpr std::string_view OffKeyword = engine::WaterShading::GlintOffKeyword;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Apply(bool on);
};
