#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine::sdl {

std::string LibraryVersion() {
    SDL_version v;
    SDL_GetVersion(&v);
    return fmt::format("SDL {}.{}.{}", v.major, v.minor, v.patch);
}

}  // namespace engine::sdl
