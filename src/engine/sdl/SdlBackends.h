#pragma once

#include <memory>

#include "engine/Render.h"

namespace engine::sdl {

// Internal to the SDL backends.
std::unique_ptr<RenderBackend> MakeGlRenderBackend();  // nullptr when the GL objects cannot be made
void ShutdownText();
void ShutdownAudio();

}  // namespace engine::sdl
