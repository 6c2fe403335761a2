#pragma once

#include <cstdint>
#include <string_view>

#include "company/AirportPricedDialog.h"
#include "state/MessageIds.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Text;
}  // namespace engine

// Ordering the next level of the player's airport: the next level's picture,
// number and slot capacity, and the price by the current level. The order
// is paid at once; the month turn raises the level three month ends later.
class AirportUpgradeDialog : public AirportPricedDialog {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportUpgrade;
    static constexpr std::string_view TablePrefix = "AirportUpgrade";

    engine::Text* levelText = nullptr;
    engine::Text* capacityText = nullptr;
    engine::Text* unitText = nullptr;

    static void RegisterPrefab();

    void Start() override;
    const engine::MessageTable& Messages() const override;

    void LoadTexts();
    void OnUpgradeButton() { OnActionButton(); }

protected:
    actions::Verdict Refusal() const override;
    int Question() const override { return MessageId::AskUpgradeAirport; }
    int64_t Price() const override;
    actions::Verdict CarryOut() override;
    void Done() override;
};
