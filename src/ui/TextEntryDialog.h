#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "ui/ScreenBase.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

// One line of text with OK and Cancel. OK hands the text to the scene object
// named TargetName (its TextMessage method), which decides what follows; the
// dialog stays open until then. While the text cannot be sent (too short, or
// holding a separator character) OK is greyed and the reason stands under the
// entry; the message window comes only when the player confirms such a text.
class TextEntryDialog : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "ui/TextEntryDialog";
    static constexpr std::string_view TargetName = "TextEntryTarget";
    static constexpr std::string_view TextMessage = "OnTextEntered";
    static constexpr std::string_view TablePrefix = "TextEntry";

    engine::InputField* input = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Text* titleLabel = nullptr;
    engine::Text* hintLabel = nullptr;
    engine::Handle<engine::GameObject> target;

    void Start() override;
    void Update() override;
    const engine::MessageTable& Messages() const override;

    void OnEdited(const std::string& text);
    void SetOkEnabled(bool on);
    void OnOk();
    void OnCancel();
    // True when no character of text occurs in a separator (an empty text gives true).
    static bool HasNoSeparatorChar(std::string_view text);

    static void RegisterPrefab();
};
