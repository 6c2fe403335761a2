#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Image;
}

class GameManager;

// A banner that now and then shows one of the picture server's second list,
// and opens its page when clicked (PictureLinks: only an allowed host). It
// hides itself as it starts and shows at about one start in ten.
class RandomBannerImage : public engine::Behaviour {
public:
    GameManager* manager = nullptr;
    int32_t entryIndex = 0;  // the entry shown
    int32_t entryValue = 0;  // its id
    std::string linkText;
    engine::Image* bannerImage = nullptr;

    void Start() override;
    // Rolls, and shows the entry the rolls pick when it has a picture.
    void Choose();
    void OnClick();

    // The entry two rolls of 0 to 9 pick from a list of n: none (-1) unless the
    // first is 0; then entry 0, or 1 for a second roll of 5 or 6 (n >= 2), 2
    // for 7 or 8 (n >= 3), 3 for 9 (n >= 4).
    static int EntryFor(int n, int firstRoll, int secondRoll);
};
