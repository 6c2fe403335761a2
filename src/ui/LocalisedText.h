#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// A text that shows one entry of a string table in the language the game is
// in, and shows it anew when the language is changed while it is up (the
// settings change it over a game in play), also on a panel hidden meanwhile.
class LocalisedText : public engine::Behaviour {
public:
    std::string prefix;  // the table: its element name without the language number
    std::string key;

    // Gives the text its entry now and from then on; returns the text.
    static engine::Text* Attach(engine::Text* text, std::string_view prefix, std::string_view key);

    void Update() override;

private:
    void Show();
    int shownLanguage_ = -1;
};
