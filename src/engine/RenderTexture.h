#pragma once

#include "engine/Render.h"

namespace engine {

// A texture a camera draws into (Camera::targetTexture), shown by an image or
// a material like any texture. The picture lives in the backend, which keeps
// rows from the top as in every texture; the pixels read here stay
// transparent. Headless, nothing is drawn into it.
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height) : Texture2D(width, height) {}
    // A new size; the backend makes its buffers again and the picture starts empty.
    void SetSize(int width, int height) {
        if (width != this->width() || height != this->height()) Resize(width, height);
    }
    // Samples per pixel for smooth edges (1, 2, 4 or 8; the backend may give fewer).
    int antiAliasing = 1;
};

}  // namespace engine
