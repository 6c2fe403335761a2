#pragma once

#include <array>
#include <string_view>

#include "actions/company/SetEmblem.h"
#include "engine/Handle.h"
#include "ui/ScreenBase.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The grid of the 199 company emblems, 15 a row on 14 rows, from which the
// player picks company 0's emblem. Only 10 rows of buttons exist; row r is
// always shown by slot r mod 10, and the slots are refilled as the grid
// scrolls. The button showing emblem n is named n + 1. A pick stores the
// emblem and closes; the close button closes without storing. Either way the
// opener (SetOpener) is sent ClosedMessage, so it shows the emblem now stored.
class EmblemPickerScreen : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "company/EmblemPicker";
    static constexpr std::string_view OpenerMessage = "SetOpener";
    static constexpr std::string_view TitleMessage = "SetTitle";
    static constexpr std::string_view ClosedMessage = "ShowLogo";
    static constexpr std::string_view ImageChildName = "Emblem";
    static constexpr int EmblemCount = SetEmblem::EmblemCount;
    static constexpr int Columns = 15;
    static constexpr int Slots = 10;

    engine::RectTransform* content = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::Text* titleText = nullptr;
    std::array<engine::Button*, Slots * Columns> buttons{};
    std::array<engine::RectTransform*, Slots * Columns> buttonRects{};
    engine::Handle<engine::GameObject> opener;
    int rowCount = 14;
    int cellSize = 0;
    int firstRow = 0;
    float lastScroll = 0;
    bool built = false;

    void Start() override;
    void Update() override;
    void SetOpener(engine::GameObject* object);
    void SetTitle(const std::string& text);
    void Pick(const engine::GameObject& button);
    void OnCloseButton() { Close(); }
    void OnScroll();

    engine::Coroutine BuildLater();
    void BuildGrid();
    void FillRow(int slot, int row);
    void FillInitialRows();
    void PositionButtons();
    void Close();

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
