#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/TextTable.h"

class GameManager;

// The one message window of the game. ScreenBase::ShowDialog instantiates its
// prefab; at start it lays itself out for the kind (1 information, 2 error,
// 3 question), plays the kind's sound and shows the message text of the id.
class MessagePopup : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = "ui/MessagePopup";
    // The popup's own table of the general texts: element "MessagePopup" + language.
    static constexpr std::string_view LabelTablePrefix = "MessagePopup";
    static constexpr std::string_view YesKey = "yes";
    static constexpr std::string_view NoKey = "no";
    static constexpr std::string_view OkKey = "ok";
    static constexpr std::string_view PatternKey = "pattern";
    // The two-place pattern when the table has none: the text, then the argument.
    static constexpr std::string_view DefaultPattern = "{0} {1}";

    GameManager* manager = nullptr;
    std::optional<TextTable> labelTable;
    engine::Image* background = nullptr;
    engine::Text* messageText = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Text* yesLabel = nullptr;
    engine::Text* noLabel = nullptr;
    engine::Text* okLabel = nullptr;
    std::shared_ptr<engine::Sprite> plainPlate;
    std::shared_ptr<engine::Sprite> errorPlate;
    engine::RectTransform* textFrame = nullptr;
    engine::RectTransform* questionTextFrame = nullptr;
    engine::RectTransform* pictureTextFrame = nullptr;
    engine::RectTransform* iconFrame = nullptr;
    engine::RectTransform* questionIconFrame = nullptr;
    engine::RectTransform* pictureFrame = nullptr;
    std::array<std::shared_ptr<engine::Sprite>, 3> kindIcons;
    std::shared_ptr<engine::Sprite> pictureA, pictureB, pictureC;
    engine::Image* iconImage = nullptr;
    // The glyph drawn over the icon plate (we draw icons rather than load them).
    engine::Text* iconGlyph = nullptr;
    int messageId = 0;
    int kind = 0;

    void Start() override;
    void Show();
    // Gives the window its own kind and id before it starts; without it the
    // window reads the last ones stored in the world state.
    void Assign(int kind, int messageId);
    void SetYesAction(std::function<void()> action);
    void SetExtraAction(std::function<void()> action);
    void SetCloseAction(std::function<void()> action);
    void Close();

    // The text the window shows for an id: the message, the argument put into it
    // for some ids, the two-place pattern for others, the argument alone for -1.
    // The argument is inserted verbatim, never read as a format.
    static std::string ComposeText(int messageId, const std::string& messageText, const std::string& argument,
                                   std::string_view pattern);

    static void RegisterPrefab();

    const engine::MessageTable& Messages() const override;

private:
    std::optional<std::pair<int, int>> assigned_;
    bool closed_ = false;
};
