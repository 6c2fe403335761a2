#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Text.h"

class AirportSearchResultList;
class GameManager;

// The airport search field over the world map: typing lists the airports in
// play whose name starts with the text (or, in the second mode, whose code
// does); in Korean a single consonant lists the names whose first syllable
// starts with it.
class AirportListView : public engine::Behaviour {
public:
    static constexpr std::string_view NoListLine = "AirportListView: no manager or result list to search with";
    enum Mode { ByName = 0, ByCode = 1 };

    GameManager* manager = nullptr;
    engine::Handle<engine::InputField> searchField;
    engine::Handle<AirportSearchResultList> resultList;
    engine::Handle<engine::Image> modeButtonImage;
    engine::Handle<engine::Text> modeButtonGlyph;
    std::vector<int> results;
    bool resultsMade = false;

    void Start() override;
    // The search is shut while the tutorial runs, and open again once it has ended.
    void Update() override;
    void ToggleMode();
    void OnTextChanged(const std::string& text);

    // The airports matching `text` in that mode, in index order.
    static std::vector<int> Search(const GameManager& gm, std::string_view text, int mode);
    // The initial-consonant index (0 to 18) a Hangul compatibility consonant
    // stands for; -1 for any other character.
    static int InitialOfConsonant(char32_t c);
    // The initial-consonant index of a Hangul syllable; -1 for any other character.
    static int InitialOfSyllable(char32_t c);
};
