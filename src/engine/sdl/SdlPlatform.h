#pragma once

#include <string>

namespace engine::sdl {

// The SDL2 side of the engine. The window, renderer, audio and text backends
// grow here; until then it only reports the library it was built against.
std::string LibraryVersion();

}  // namespace engine::sdl
