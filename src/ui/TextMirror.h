#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// Copies the text on its own object into another text every frame.
class TextMirror : public engine::Behaviour {
public:
    engine::Text* target = nullptr;

    void Update() override;
};
