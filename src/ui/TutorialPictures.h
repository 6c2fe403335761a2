#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture2D;
}

// The tutorial's three pictures, drawn in code in the game's colours on a
// transparent ground: 0 the calendar of the month's end, 1 the globe with a
// route across it, 2 an aircraft climbing. Registered as sprites under
// PathPrefix followed by the number.
class TutorialPictures {
public:
    static constexpr std::string_view PathPrefix = "ui/TutorialPicture";
    static constexpr int Count = 3;
    static constexpr int Size = 160;  // pixels on a side

    // The picture; nullptr for another number.
    static std::shared_ptr<engine::Texture2D> Draw(int number);
    static std::string PathOf(int number);
    static void Register();
};
