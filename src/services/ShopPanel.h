#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The shop: two packs of game money sold through the store. Opening it tests
// the network and asks the game server whether the shop is open (at the
// second address when the first does not answer); the store then sends its
// prices and the buy buttons come on. A paid purchase is registered with the
// server and its receipt posted; only the server's acceptance of that receipt
// credits the money, and the game is then saved into the autosave slot. A
// receipt stays among the pending receipts until it is credited, and the shop
// posts it again the next time it opens.
//
// The store's messages reach the panel by name on its object, "InAppVC",
// through the purchase bridge. GameManager::purchaseBusy is set exactly while
// the buy buttons are off.
class ShopPanel : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::Shop;
    static constexpr std::string_view ReceiverName = "InAppVC";
    static constexpr std::string_view BuyMessage = "Buy";
    static constexpr int PackCount = 2;
    static constexpr int MaxReceiptRepeats = 3;
    static constexpr int MaxAttempts = 5;
    static constexpr float RequestSeconds = 5.0f;
    static constexpr float ReceiptSeconds = 15.0f;
    static constexpr double RetryPauseSeconds = 0.1;
    static constexpr int AutosaveSlot = 5;
    static constexpr std::string_view NoAnswerText = "The shop server did not answer.";
    static constexpr std::string_view StoreUnavailableText = "The store cannot be used right now.";

    enum class ShopState { Account = 0, Register = 1, Receipt = 2, Check = 3, CheckSecond = 4 };

    std::array<engine::Text*, PackCount> priceLabels{};
    std::array<engine::Text*, PackCount> amountLabels{};
    std::vector<engine::Button*> packButtons;
    engine::Handle<engine::GameObject> waitPanel;
    std::array<int32_t, PackCount> packAmounts{200000, 800000};
    int receiptRetries = 0;
    int selectedPack = 0;
    std::string receipt;
    std::array<std::string, 3> purchaseFields;
    engine::Handle<engine::GameObject> requestWaitPanel;
    float timeoutSeconds = RequestSeconds;
    ShopState state = ShopState::Check;

    void Awake() override;
    void Start() override { Open(); }
    void OnDisable() override { ClearBusy(); }
    void OnDestroy() override;

    void Open();
    void Buy(int pack);
    void Close();
    void ClearBusy();
    void OnMessageYes() override;
    void OnMessageExtra() override;

    // The store's answers, forwarded by the purchase bridge.
    void OnProducts(const std::string& priceList);
    void OnPurchased(const std::string& storeReceipt);
    void OnPurchaseFailed();
    void OnStoreUnavailable();
    void EndWait();
    void OnRestoredText(const std::string& purchaseData);
    void OnNativeStatus(const std::string& status);

    void SetButtonsEnabled(bool enabled);
    void ShowWaitPanel();
    void HideWaitPanel();
    void ShowRequestWaitPanel();
    void HideRequestWaitPanel();
    void RegisterPurchase();
    void PostReceipt();
    void PostAccount(bool showWaiting);

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    // What a request was sent for: its reply is judged by this, whatever the
    // panel has done since.
    struct Sent {
        ShopState state;
        int pack;
        std::string receipt;
    };
    void StartCheck();
    engine::Coroutine AwaitReachability(std::shared_ptr<const std::atomic<int>> answer);
    void StartRequest(std::string_view path, const std::vector<std::string>& fields, bool showWaiting);
    engine::Coroutine ReceiptPost(std::string path, std::string body, Sent sent);
    void OnPurchaseResult(const Sent& sent, const std::string& reply);
    void OnRequestFailed(const Sent& sent, const std::string& error);
    void StartStore();
    void Credit(const Sent& sent);
    // A receipt's exchange ended (credited, refused or given up): the buttons
    // come on, or, while the receipts left from before are posted, the next
    // one goes or the store opens.
    void ReceiptSettled(bool credited);
    bool ResumeNextReceipt();

    bool resuming_ = false;
    std::string firstServerUrl_;
};
