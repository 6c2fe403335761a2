#pragma once

#include <cstdint>
#include <string_view>

#include "company/AirportPricedDialog.h"
#include "state/MessageIds.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Text;
}  // namespace engine

// Buying the selected airport: its level picture, its price and a buy
// button, greyed while the cash falls short or the airport has an owner.
// Yes on the question makes the player the owner, charges the price, and
// the airport view shows the new state.
class AirportPurchaseDialog : public AirportPricedDialog {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportPurchase;
    static constexpr std::string_view TablePrefix = "AirportPurchase";

    engine::Text* airportText = nullptr;
    engine::Text* priceLabel = nullptr;
    // Points of the second balance a purchase also takes; none.
    int32_t secondPrice = 0;

    static void RegisterPrefab();

    void Start() override;
    const engine::MessageTable& Messages() const override;

    void LoadTexts();
    void OnBuyButton() { OnActionButton(); }

protected:
    actions::Verdict Refusal() const override;
    int Question() const override { return MessageId::AskBuyNamed; }
    int64_t Price() const override;
    actions::Verdict CarryOut() override;
    void PrepareQuestion() override;
};
