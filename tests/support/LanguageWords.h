#pragma once

// Whether a screen in another language still shows English: a word of a
// shown text that the English tables use, that no table of the language uses
// and that is no part of a name the world holds (an airline, an airport, a
// city, an aircraft type) was written in English in the screen's code, or
// taken from the English table of the language's text. Words are the runs of
// Latin letters of three or more, taken without case, so figures, codes
// such as "km" and the glyphs of other scripts are never mistaken for one.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "persistence/RemoteImageCache.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/LocalisedNames.h"

namespace languagewords {

using Words = std::set<std::string>;

inline void AddWords(Words& words, std::string_view text) {
    std::string word;
    auto flush = [&] {
        if (word.size() >= 3) words.insert(word);
        word.clear();
    };
    for (const char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else
            flush();
    }
    flush();
}

// The words of every table of each language, by language; tables the same in
// every language (no digit after their name) count for each.
inline const std::array<Words, LocalisedNames::LanguageCount>& TableWords() {
    static const auto words = [] {
        std::array<Words, LocalisedNames::LanguageCount> byLanguage;
        const auto strings = std::filesystem::path(engine::Application::assetsPath()) / "strings";
        for (const auto& file : std::filesystem::directory_iterator(strings)) {
            if (file.path().extension() != ".xml") continue;
            pugi::xml_document document;
            EXPECT_TRUE(document.load_file(file.path().c_str())) << file.path();
            for (pugi::xml_node table : document.document_element().children()) {
                const std::string name = table.name();
                if (name.empty()) continue;
                const char last = name.back();
                const bool shared = !std::isdigit(static_cast<unsigned char>(last));
                const int language = shared ? -1 : last - '0';
                if (!shared && language >= LocalisedNames::LanguageCount) continue;
                for (pugi::xml_node entry : table.children())
                    for (int l = 0; l < LocalisedNames::LanguageCount; ++l)
                        if (shared || l == language) AddWords(byLanguage[static_cast<size_t>(l)], entry.child_value());
            }
        }
        return byLanguage;
    }();
    return words;
}

// The words of the names the world holds now.
inline Words NameWords(const GameManager& gm) {
    Words words;
    for (const auto& name : gm.companyNames) AddWords(words, name);
    for (const auto& airport : gm.airports) AddWords(words, airport.name);
    for (const auto& state : gm.airportStates) {
        AddWords(words, state.textA);
        AddWords(words, state.textB);  // the code
    }
    for (const auto& type : gm.aircraftTypes) AddWords(words, type.name);
    for (const auto& name : gm.textListB) AddWords(words, name);
    for (const auto& name : gm.countryNames) AddWords(words, name);
    for (const auto& row : gm.labelGrid)
        for (const auto& label : row) AddWords(words, label);
    // The captions of the pictures the server sent.
    if (const auto* cache = GlobalRegistry::Get<RemoteImageCache>(GlobalRegistry::imageCache))
        if (const auto* pictures = cache->GetList(0))
            for (const auto& picture : *pictures) AddWords(words, picture.textB);
    return words;
}

// The English words shown under the root in the game's language, each with the text it was found in.
inline std::map<std::string, std::string> EnglishShown(const engine::GameObject& root, const GameManager& gm) {
    const auto& tables = TableWords();
    const Words& english = tables[0];
    const Words& own = tables[static_cast<size_t>(gm.language)];
    const Words names = NameWords(gm);
    std::map<std::string, std::string> found;
    auto visit = [&](auto&& self, const engine::GameObject& o) -> void {
        if (!o.activeInHierarchy()) return;
        // An address (a help page's, shown as it opens) is no text of any language.
        const auto* text = o.GetComponent<engine::Text>();
        const bool address = text && text->text().find('/') != std::string::npos && text->text().find(' ') == std::string::npos;
        if (text && text->enabled() && !address) {
            Words shown;
            AddWords(shown, text->text());
            for (const auto& word : shown)
                if (english.count(word) && !own.count(word) && !names.count(word)) found.emplace(word, text->text());
        }
        for (int i = 0; i < o.transform().childCount(); ++i) self(self, o.transform().GetChild(i)->gameObject());
    };
    visit(visit, root);
    return found;
}

// No text under the root shows English in a game in another language.
inline void ExpectNoEnglishShown(const engine::GameObject& root, const GameManager& gm) {
    if (gm.language == 0) return;
    for (const auto& [word, text] : EnglishShown(root, gm))
        ADD_FAILURE() << "\"" << word << "\" is English, in \"" << text << "\"";
}

}  // namespace languagewords
