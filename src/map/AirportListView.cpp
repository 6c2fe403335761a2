#include "map/AirportListView.h"

#include "engine/Debug.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "map/AirportSearchResultList.h"
#include "map/GlobeMap.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/NameCollation.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"

namespace {

constexpr char32_t FirstConsonant = 0x3131;  // ㄱ
constexpr char32_t LastConsonant = 0x314E;   // ㅎ
constexpr char32_t FirstSyllable = 0xAC00;   // 가
constexpr char32_t LastSyllable = 0xD7A3;    // 힣
constexpr int SyllablesPerInitial = 588;     // 21 vowels x 28 finals

// The initial each compatibility consonant from U+3131 stands for. A cluster
// (ㄳ, ㄵ, ㄺ, ...) is never the initial of a syllable, but a keyboard makes
// one of two consonants typed in a row: it stands for its first letter.
constexpr int InitialTable[LastConsonant - FirstConsonant + 1] = {
    0,  1,  0,  2,  2,  2,  3,  4,  5,  5,  5,  5,  5,  5, 5, 5,  // ㄱ ㄲ ㄳ ㄴ ㄵ ㄶ ㄷ ㄸ ㄹ ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ
    6,  7,  8,  7,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,       // ㅁ ㅂ ㅃ ㅄ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ
};

std::u32string Lower(std::string_view text) {
    std::u32string out = engine::DecodeUtf8(text);
    for (char32_t& c : out) c = NameCollation::LowerCase(c);
    return out;
}

bool StartsWith(const std::u32string& s, const std::u32string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

int AirportListView::InitialOfConsonant(char32_t c) {
    if (c < FirstConsonant || c > LastConsonant) return -1;
    return InitialTable[c - FirstConsonant];
}

int AirportListView::InitialOfSyllable(char32_t c) {
    if (c < FirstSyllable || c > LastSyllable) return -1;
    return static_cast<int>((c - FirstSyllable) / SyllablesPerInitial);
}

std::vector<int> AirportListView::Search(const GameManager& gm, std::string_view text, int mode) {
    std::vector<int> found;
    const std::u32string t = Lower(text);
    if (t.empty()) return found;
    const int initial = mode == ByName && gm.language == 1 ? InitialOfConsonant(t[0]) : -1;
    for (int j = 0; j < GameConstants::AirportSlots; ++j) {
        if (gm.airportFlag[static_cast<size_t>(j)] == 0) continue;
        const Airport& airport = gm.airports[static_cast<size_t>(j)];
        if (mode == ByCode) {
            if (airport.state == 0 || gm.airportStates[static_cast<size_t>(j)].level < 0) continue;
            if (StartsWith(Lower(gm.airportStates[static_cast<size_t>(j)].textB), t)) found.push_back(j);
            continue;
        }
        const std::u32string n = Lower(airport.name);
        if (initial >= 0 ? !n.empty() && InitialOfSyllable(n[0]) == initial : StartsWith(n, t)) found.push_back(j);
    }
    return found;
}

void AirportListView::Start() {
    manager = GameManager::instance();
    results.clear();
    resultsMade = true;
    if (engine::InputField* field = searchField.get()) {
        Update();
        field->onValueChanged.AddListener(*this, [this](const std::string& text) { OnTextChanged(text); });
    }
}

void AirportListView::Update() {
    engine::InputField* field = searchField.get();
    const bool open = !manager || !manager->tutorialActive;
    if (field && field->interactable() != open) field->SetInteractable(open);
}

void AirportListView::ToggleMode() {
    AirportSearchResultList* list = resultList.get();
    if (manager) manager->PlaySound(SoundId::Toggle);
    if (!list) return;
    list->searchMode = list->searchMode == ByName ? ByCode : ByName;
    // The button names the mode the field searches by.
    if (engine::Text* glyph = modeButtonGlyph.get()) glyph->SetText(ScreenTexts::InGame(GlobeMap::LegendTablePrefix, list->searchMode == ByName ? "by_name" : "by_code"));
    if (engine::Image* image = modeButtonImage.get()) image->SetColor(list->searchMode == ByName ? Theme::Teal : Theme::SkyBlue);
    list->gameObject().SetActive(false);
}

void AirportListView::OnTextChanged(const std::string& text) {
    AirportSearchResultList* list = resultList.get();
    if (!manager || !list || !resultsMade) {
        engine::Debug::LogError(std::string(NoListLine));
        return;
    }
    if (text.empty()) {
        list->gameObject().SetActive(false);
        return;
    }
    results = Search(*manager, text, list->searchMode);
    list->gameObject().SetActive(!results.empty());
    list->Populate(static_cast<int>(results.size()), results);
}
