/*
 * Keeps two global shader keywords opposite to each other; being global, they follow whichever
 * instance of this component switched last.
 */
#include "scenes3d/ShaderKeywordToggle.h"

#include "engine/Mesh.h"

void ShaderKeywordToggle::Apply(bool on) {
    engine::Shader::EnableKeyword(on ? OnKeyword : OffKeyword);
    engine::Shader::DisableKeyword(on ? OffKeyword : OnKeyword);
}

void ShaderKeywordToggle::Start() { Apply(enabled()); }

void ShaderKeywordToggle::OnEnable() { Apply(true); }

void ShaderKeywordToggle::OnDisable() { Apply(false); }
