#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

// The store the shop buys from on this computer: a sandbox that takes no real
// money. It answers in the store's own messages, each delivered to the shop's
// object ("InAppVC") through the main-thread dispatcher, so always in a later
// frame: "ProductsRequest" with the price list, "PurchasedTransaction" with a
// Base64 receipt, "FailedTransaction" when a payment is cancelled,
// "FailedInAppInit" when payments are not allowed, "TimerFired" when no price
// list came within 40 s. Prices and the payment switch are preferences
// (PrefKey::SandboxPrice0/1, SandboxPaymentsAllowed).
//
// A payment is answered on the sandbox's payment sheet (Pay or Cancel). A paid
// receipt is kept among the pending receipts before the store reports it, so a
// purchase can no longer be lost between the store and the game server.
class SandboxStore : public engine::Behaviour {
public:
    static constexpr std::string_view ObjectName = "SandboxStore";
    static constexpr std::string_view ReceiverName = "InAppVC";
    static constexpr std::string_view PaymentSheetPath = "services/SandboxPaymentSheet";
    static constexpr std::string_view BundleId = "net.velmora.game";
    static constexpr int ProductCount = 2;
    static constexpr double RequestTimeoutSeconds = 40.0;

    // Found in the scene or made on first use; it lives across scene loads.
    static SandboxStore& Instance();
    // The store when one was made; null otherwise (for teardown, which must not make one).
    static SandboxStore* Existing();
    static std::string ProductId(int index);

    // Seconds of real time before the price list comes; a negative value
    // never sends it (a store that does not answer).
    double answerSeconds = 0.4;

    // The store entry points.
    void InitInApp();
    void RequestPayment(int index);
    void RestoreCompletedTransactions();

    // The payment sheet's answer to the payment it shows.
    void FinishPayment(bool paid);
    // The product whose payment waits for the sheet; -1 when none.
    int paymentInProgress() const { return paying_; }
    const std::array<std::string, ProductCount>& prices() const { return prices_; }

    // "0", then for each product a backtick, a blank and its price.
    static std::string PriceList(const std::array<std::string, ProductCount>& prices);

    // Moves a running product request on: its price list when due, or the time-out.
    void Update() override;

private:
    static void Deliver(std::string method, std::string text);
    std::string NewReceipt(int index);

    std::array<std::string, ProductCount> prices_{};
    bool productsKnown_ = false;
    bool requesting_ = false;
    double requestStart_ = 0;
    int paying_ = -1;
    uint32_t transactions_ = 0;
};
