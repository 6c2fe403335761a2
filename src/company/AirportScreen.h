#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "actions/Action.h"
#include "company/AirportOwnershipRules.h"
#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

// The player's own airport: this month's income from the fees every company
// pays there, the five fees the owner sets with press-and-hold steppers,
// the sale for 90 % of the airport's price, and a new name and code. Every
// action checks that the airport is the player's when it is carried out.
class AirportScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::OwnedAirport;
    static constexpr std::string_view TablePrefix = "AirportScreen";
    static constexpr std::string_view HoldRoutine = "HoldRepeat";
    static constexpr int StepperCount = 2 * AirportOwnershipRules::FeeCount;
    static constexpr float HoldWait = 0.05f;
    static constexpr float HoldDelay = 0.5f;

    using Rules = AirportOwnershipRules;

    engine::Text* titleText = nullptr;
    std::array<engine::Text*, Rules::IncomeLineCount> incomeLabels{};
    std::array<engine::Text*, Rules::IncomeLineCount> incomeTexts{};
    engine::Text* incomeHeading = nullptr;
    engine::Text* feeHeading = nullptr;
    engine::Text* totalText = nullptr;
    engine::Text* capacityText = nullptr;
    engine::Text* slotsHeldText = nullptr;
    std::array<engine::Text*, Rules::FeeCount> feeLabels{};
    std::array<engine::Text*, Rules::FeeCount> valueTexts{};
    // 2k lowers fee k, 2k + 1 raises it.
    std::array<engine::Button*, StepperCount> stepButtons{};
    engine::Button* applyButton = nullptr;
    engine::Button* sellButton = nullptr;
    engine::Button* renameButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::GameObject* renamePanel = nullptr;
    engine::Text* renameHeading = nullptr;
    engine::Text* nameLabel = nullptr;
    engine::Text* codeLabel = nullptr;
    engine::InputField* nameInput = nullptr;
    engine::InputField* codeInput = nullptr;
    engine::Button* renameConfirmButton = nullptr;
    engine::Button* renameCancelButton = nullptr;

    Rules::Fees maxima = Rules::FeeMaxima;
    Rules::Fees values{};
    float holdTime = 0;
    bool held = false;
    int heldIndex = -1;
    std::string newName;
    std::string newCode;
    int64_t salePrice = 0;
    int32_t action = 0;  // 0 apply, 1 sale question, 2 sale, 3 rename
    int32_t airport = -1;
    TextTable table;

    static void RegisterPrefab();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    const engine::MessageTable& Messages() const override;

    void LoadValues();
    void ShowValues();
    void LoadTexts();
    void ShowValue(int k);
    void Step(int index);
    void Release();
    void OnApplyButton();
    void OnSellButton();
    void OnRenameButton();
    void OnRenameCancel();
    void OnRenameConfirm();
    void ValidateNameField(const std::string& text);
    void ValidateCodeField(const std::string& text);
    void RunAction();
    void OnMessageYes() override;
    void OnMessageClosed() override;
    void Close();

private:
    engine::Coroutine HoldRepeat(int index);
    // The verdict on the rename's entries, the code input emptied on a wrong character.
    actions::Verdict CheckEntries();
    void ShowTitle(const std::string& name, const std::string& code);
};
