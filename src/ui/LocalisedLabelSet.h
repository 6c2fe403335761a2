#pragma once

#include <array>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class GameManager;

// The captions and figures of the aircraft type on show: the type's name and
// its length, height and wingspan in metres. The button stays greyed while the
// tutorial runs.
class LocalisedLabelSet : public engine::Behaviour {
public:
    static constexpr std::string_view TablePrefix = "TypeDetails";
    static constexpr std::array<std::string_view, 4> CaptionKeys = {"type", "length", "height", "span"};
    static constexpr std::string_view Unit = " m";

    GameManager* manager = nullptr;
    std::array<engine::Text*, 4> captions{};
    std::array<engine::Text*, 4> values{};  // the name, then the three dimensions
    engine::Button* button = nullptr;

    void Start() override;
    void ShowSelectedType();

    const engine::MessageTable& Messages() const override;
};
