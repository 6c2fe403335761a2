#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

// Renames the player's airline. The name is refused when empty
// (MessageId::NameMissing), when it holds a separator character
// (CharacterNotAllowed: it would split the save's and the server's fields;
// SetAirlineName refuses it), or when an active rival, or the reserved name,
// already has it (NameNotUsable). The second entry is the founder's
// signature: it must hold at least three characters but is not kept.
// Accepted, the name is stored (SetAirlineName), the status bar shows it, and
// the dialog closes once MessageId::AirlineRenamed is read.
class CompanyNameDialog : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "ui/CompanyNameDialog";
    static constexpr std::string_view TablePrefix = "CompanyName";
    static constexpr std::string_view ReservedName = "Velmora";
    static constexpr std::string_view NameChangedMessage = "Refresh";
    static constexpr std::string_view OpenerNameMessage = "OnCompanyNameChanged";
    static constexpr std::string_view OpenerClosedMessage = "OnCompanyNameClosed";

    engine::Handle<engine::GameObject> opener;
    std::optional<TextTable> texts;
    engine::Text* headingLabel = nullptr;
    engine::Text* nameLabel = nullptr;
    engine::Text* secondLabel = nullptr;
    engine::Text* okLabel = nullptr;
    engine::InputField* nameInput = nullptr;
    engine::Text* nameMirror = nullptr;
    engine::InputField* secondInput = nullptr;
    engine::Text* secondMirror = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* cancelButton = nullptr;
    int32_t accepted = 0;

    void Start() override;
    void Update() override;
    const engine::MessageTable& Messages() const override;

    void LoadTexts();
    void SetOpener(engine::GameObject* object);
    void OnNameEdited(const std::string& text);
    void OnSecondEdited(const std::string& text);
    void Validate();
    void OnOk();
    void ApplyName();
    void OnCancel();
    void OnMessageClosed() override;
    void LogEntries();

    static void RegisterPrefab();

private:
    void Notify(const char* what, std::string_view method);
};
