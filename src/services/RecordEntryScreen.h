#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/CompanyStatusBar.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

// A form for one record: a title of at least three characters and a text,
// with a switch that puts the fixed milestone title in place of the player's
// own. The status bar opens it with its own fixed title, locked, and the
// company frame set: the confirmed text is then framed with the player's
// company name. The composed entry stays in the screen (entryTitle,
// entryText); the record files are RecordFiles.
class RecordEntryScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::RecordEntry;
    // The title the status bar passes in, and the one the switch shows.
    static constexpr std::string_view FixedTitle = CompanyStatusBar::RecordEntryKey;
    static constexpr std::string_view SpecialTitle = "Milestone";
    static constexpr int MinTitleChars = 3;
    static constexpr int BodyLimit = 200;

    engine::InputField* titleInput = nullptr;
    engine::InputField* bodyInput = nullptr;
    // What the inputs show; the rules read these.
    std::string titleMirror, bodyMirror;
    engine::Text* counterLabel = nullptr;
    engine::Button* submitButton = nullptr;
    engine::Button* toggleButton = nullptr;
    std::array<engine::Text*, 4> headings{};

    bool companyFrame = false;
    int entryNumber = 0;
    std::string entryTitle, entryText;
    std::array<std::string, 3> entryArguments;
    bool toggleAvailable = false;
    bool specialTitleOn = false;
    std::string savedTitle;

    void Start() override;
    void SetField(int flag) { companyFrame = flag != 0; }
    // "title`number", as the status bar sends it.
    void Setup(const std::string& titleAndNumber);
    void Refresh();
    void OnTitleChanged(const std::string& text);
    void OnBodyChanged(const std::string& text);
    void OnTogglePressed();
    void OnSubmitPressed();
    void OnMessageYes() override;
    void Close();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    bool InPreGameScene() const;
    void SetToggleShown(bool shown);
    // Takes every separator character out of both texts, with MessageId::CharacterNotAllowed, when there is one.
    void RefuseSeparators();
};
