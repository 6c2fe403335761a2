#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "state/LocalisedNames.h"
#include "state/TextTable.h"
#include "ui/ScreenBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The choice of the game's language. OK stores it, loads the world's texts
// of that language and refreshes what is on screen: in the world scene the
// HUD's captions, the globe's airport captions and the map's labels; in the
// title scenes the title's captions. A language whose texts the game does not
// ship yet is offered too: its screens fall back to English table by table,
// and the picker says so beside its name.
class LanguagePicker : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "ui/LanguagePicker";
    // The language names: one table, the same in every language.
    static constexpr std::string_view NamesTable = "Languages";
    static constexpr std::string_view NamePrefix = "name_";
    static constexpr std::string_view NotePrefix = "note_";
    // The note of a language without texts of its own.
    static constexpr std::string_view FallbackNoteKey = "note_english_texts";
    // The title scenes' root object and the message that refreshes its texts.
    static constexpr std::string_view TitleRootName = "TitleScreen";
    static constexpr std::string_view TitleRefreshMessage = "RefreshTexts";
    static constexpr int LanguageCount = LocalisedNames::LanguageCount;

    std::array<engine::Button*, LanguageCount> languageButtons{};
    engine::Text* heading = nullptr;
    engine::Text* nameLabel = nullptr;
    engine::Text* noteLabel = nullptr;
    engine::Button* okButton = nullptr;
    engine::GameObject* cancelObject = nullptr;
    std::optional<TextTable> names;
    int chosen = 0;

    void Start() override;
    void Update() override;
    const engine::MessageTable& Messages() const override;

    void Refresh();
    void Select(int index);
    void Cancel();
    void Choose();
    void LogPress();

    // True in the title scene and the new-game setup scene.
    static bool InTitleScenes();
    // True when the game ships the texts of that language (else it shows English).
    static bool HasOwnTexts(int language);

    static void RegisterPrefab();

private:
    std::array<bool, LanguageCount> ownTexts_{};
};
