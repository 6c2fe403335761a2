#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"

// The purchase bridge: it lives on the shop's object ("InAppVC"), takes the
// store's messages by their names and hands each on to the shop on the same
// object; and it takes the shop's buy message to the store. What it writes to
// the log never holds a receipt.
class PurchaseCallbacks : public engine::Behaviour {
public:
    static constexpr std::string_view ReceiverName = "InAppVC";
    static constexpr std::string_view LogPrefix = "purchase: ";
    // What the store's two failures before a price list become at the shop.
    static constexpr std::string_view InitFailedForward = "OnStoreUnavailable";
    static constexpr std::string_view TimedOutForward = "EndWait";

    // The bridge on the object "InAppVC", added there the first time; null,
    // with a log line, while no such object exists.
    static PurchaseCallbacks* FindInstance();

    void Init();
    void Buy(int index);
    void Restore();

    void FailedInAppInit();
    void TimerFired();
    void ProductsRequest(const std::string& priceList);
    void PurchasedTransaction(const std::string& receipt);
    void FailedTransaction();
    static void LogText(std::string_view text);

    const engine::MessageTable& Messages() const override;

private:
    void Forward(std::string_view method);
    void Forward(std::string_view method, const std::string& text);
};
