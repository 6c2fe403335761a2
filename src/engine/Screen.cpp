/*
 * Stores the drawable size, raising zero or negative sides to 1.
 */
#include "engine/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

}  // namespace engine
