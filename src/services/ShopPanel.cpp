/*
 * Drives the shop from the network check to the credited purchase as a chain of requests, each
 * started by the outcome of the last. Opening leads through the reachability test and the server
 * check to receipts still pending, and only then to the store. A purchase is kept as a pending
 * receipt, registered with the server, its receipt posted, and then credited. StartRequest and
 * ReceiptPost carry every request, and OnPurchaseResult and OnRequestFailed choose the next step
 * by the state it was sent in. The pack buttons stay disabled while any of this runs.
 */
#include "services/ShopPanel.h"

#include <charconv>

#include <fmt/format.h>

#include "actions/company/CreditPurchase.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "persistence/GameFiles.h"
#include "persistence/NativeLinks.h"
#include "persistence/PendingReceipts.h"
#include "persistence/PurchaseCallbacks.h"
#include "persistence/ServerLink.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerReplies.h"
#include "persistence/ServerRequests.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/PrefKey.h"
#include "state/ServerAddresses.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/ScreenTexts.h"

using engine::Debug;
using engine::GameObject;

namespace {

// An address stored in the player's preferences goes before the built-in one.
std::string SecondServerUrl() {
    return ServerAddresses::AsBase(
        engine::PlayerPrefs::GetString(PrefKey::SecondServerUrl, GameConstants::SecondServerUrl));
}

}  // namespace

void ShopPanel::Awake() {
    FindManager();
    // The store addresses its messages to the object of this name.
    gameObject().SetName(std::string(ReceiverName));
}

void ShopPanel::OnDestroy() {
    // The second address serves the visit that failed over to it, no longer.
    if (!firstServerUrl_.empty()) GameManager::serverBaseUrl = firstServerUrl_;
    // A shop closed in mid-purchase may still have both waiting panels up and the manager marked
    // busy, so all three are undone here.
    HideWaitPanel();
    HideRequestWaitPanel();
    ClearBusy();
}

void ShopPanel::Open() {
    packAmounts = {200000, 800000};
    for (int i = 0; i < PackCount; ++i)
        if (engine::Text* label = amountLabels[static_cast<size_t>(i)])
            label->SetText(TextTable::Insert(ScreenTexts::InGame("Shop", "pack"),
                                             {NumberFormat::FormatMoney(packAmounts[static_cast<size_t>(i)])}));
    // They stay disabled through the checks: OnProducts enables them once the prices are known.
    SetButtonsEnabled(false);
    // No shop server configured: the shop stays closed as when offline.
    if (GameManager::serverBaseUrl.empty()) {
        ShowMessage(2, MessageId::NoNetwork);
        return;
    }
    // A server that never takes the connection holds the check for a while:
    // it runs on a worker, and the frames go on meanwhile.
    StartCoroutine(AwaitReachability(NativeLinks::StartReachabilityCheck()), "AwaitReachability");
}

// Polls once a frame. The shared pointer is held by value, so the answer outlives the caller, and
// it is atomic because a worker writes it.
engine::Coroutine ShopPanel::AwaitReachability(std::shared_ptr<const std::atomic<int>> answer) {
    while (answer->load() == NativeLinks::Pending) co_await engine::NextFrame{};
    if (answer->load() == NativeLinks::NotReachable) {
        ShowMessage(2, MessageId::NoNetwork);
        co_return;
    }
    StartCheck();
}

// Takes the network status as text. The whole text must be a number other than 0 to start the
// check: \"1\" does, while \"0\", \"1x\" and an empty text all count as no network.
void ShopPanel::OnNativeStatus(const std::string& status) {
    Debug::Log(fmt::format("shop: network status {}", status));
    int value = 0;
    const auto [ptr, ec] = std::from_chars(status.data(), status.data() + status.size(), value);
    if (ec == std::errc() && ptr == status.data() + status.size() && value != 0) {
        StartCheck();
        return;
    }
    HideWaitPanel();
    ShowMessage(2, MessageId::NoNetwork);
}

void ShopPanel::StartCheck() {
    state = ShopState::Check;
    timeoutSeconds = RequestSeconds;
    StartRequest(ServerProtocol::ShopCheckPath, {}, true);
}

void ShopPanel::Buy(int pack) {
    if (pack < 0 || pack >= PackCount) return;
    if (manager) manager->PlaySound(SoundId::Coin);
    // Noted now because the store's answer, OnPurchased, brings a receipt but no pack number.
    selectedPack = pack;
    ShowWaitPanel();
    SetButtonsEnabled(false);
    // Passed by name to whatever store component sits on this object. The outcome comes back
    // through OnPurchased or OnPurchaseFailed.
    gameObject().SendMessage(BuyMessage, engine::MessageArg(pack), engine::SendMessageOptions::DontRequireReceiver);
}

void ShopPanel::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

void ShopPanel::ClearBusy() {
    if (manager) manager->purchaseBusy = false;
}

// Buttons and the manager's busy flag change together, as opposites. Whoever disables them relies
// on a later step to enable them: OnProducts, OnPurchaseFailed or ReceiptSettled.
void ShopPanel::SetButtonsEnabled(bool enabled) {
    for (engine::Button* button : packButtons) ButtonLook::Set(button, enabled);
    if (manager) manager->purchaseBusy = !enabled;
}

void ShopPanel::ShowWaitPanel() { ServerLink::ShowWaitingPanel(waitPanel); }
void ShopPanel::HideWaitPanel() { ServerLink::HideWaitingPanel(waitPanel); }
void ShopPanel::ShowRequestWaitPanel() { ServerLink::ShowWaitingPanel(requestWaitPanel); }
void ShopPanel::HideRequestWaitPanel() { ServerLink::HideWaitingPanel(requestWaitPanel); }

// ---- the store ----

void ShopPanel::StartStore() {
    // Stays up until the store answers, with its products or with word that it is unavailable.
    ShowWaitPanel();
    if (PurchaseCallbacks* bridge = PurchaseCallbacks::FindInstance()) bridge->Init();
}

// The first piece is not a price: pack 0 takes piece 1 and pack 1 takes piece 2. With fewer than
// three pieces no label is touched and the buttons stay disabled.
void ShopPanel::OnProducts(const std::string& priceList) {
    HideWaitPanel();
    const auto pieces = ServerReplies::Split(priceList);
    if (pieces.size() < 3) return;
    for (int i = 0; i < PackCount; ++i)
        if (engine::Text* label = priceLabels[static_cast<size_t>(i)])
            label->SetText(std::string(pieces[static_cast<size_t>(i) + 1]));
    SetButtonsEnabled(true);
}

void ShopPanel::OnPurchased(const std::string& storeReceipt) {
    receipt = storeReceipt;
    // Kept before anything is sent: from here on the purchase survives any failure.
    PendingReceipts::Keep(selectedPack, receipt);
    RegisterPurchase();
}

// No receipt came, so nothing is kept as pending and the player can simply choose again.
void ShopPanel::OnPurchaseFailed() {
    HideWaitPanel();
    SetButtonsEnabled(true);
    StartDelayedCall(1, MessageId::PurchaseNotCompleted);
}

void ShopPanel::OnStoreUnavailable() {
    HideWaitPanel();
    if (manager) manager->dialogArgument = std::string(StoreUnavailableText);
    ShowMessage(2, MessageId::ArgumentOnly);
}

void ShopPanel::EndWait() { HideWaitPanel(); }

void ShopPanel::OnRestoredText(const std::string& purchaseData) {
    const auto pieces = ServerReplies::Split(purchaseData);
    if (pieces.size() != purchaseFields.size()) return;
    for (size_t i = 0; i < pieces.size(); ++i) purchaseFields[i] = std::string(pieces[i]);
    RegisterPurchase();
}

// ---- the server ----

void ShopPanel::RegisterPurchase() {
    // Every registration allows a fresh series of receipt posts, also when the same receipt is
    // registered again after a failure.
    receiptRetries = 0;
    timeoutSeconds = RequestSeconds;
    state = ShopState::Register;
    StartRequest(ServerProtocol::ShopRegisterPath, {std::to_string(selectedPack), "0"}, true);
}

void ShopPanel::PostReceipt() {
    timeoutSeconds = ReceiptSeconds;
    state = ShopState::Receipt;
    StartRequest(ServerProtocol::ShopReceiptPath, {std::to_string(selectedPack), receipt}, true);
}

void ShopPanel::PostAccount(bool showWaiting) {
    timeoutSeconds = RequestSeconds;
    state = ShopState::Account;
    const std::vector<std::string> account =
        manager ? std::vector<std::string>{manager->onlineIdPrimary, manager->onlineIdSecondary}
                : std::vector<std::string>{};
    StartRequest(ServerProtocol::ShopAccountPath, account, showWaiting);
}

// The caller sets state and timeoutSeconds first, since both are used from here on. Fields that
// cannot be joined, or a missing server address, fail at once through OnRequestFailed, without a
// waiting panel or a post.
void ShopPanel::StartRequest(std::string_view path, const std::vector<std::string>& fields, bool showWaiting) {
    // A snapshot of what this request is for. The reply is judged by it, since the members may
    // have moved on to another purchase by then.
    Sent sent{state, selectedPack, receipt};
    const auto body = ServerRequests::JoinFields(fields);
    if (!body || GameManager::serverBaseUrl.empty()) {
        OnRequestFailed(sent, std::string(body ? ServerLink::NoServerText : ServerLink::SeparatorText));
        return;
    }
    if (showWaiting) ShowRequestWaitPanel();
    StartCoroutine(ReceiptPost(std::string(path), *body, std::move(sent)), "ReceiptPost");
}

// The arguments are taken by value because the coroutine runs on after StartRequest has returned.
engine::Coroutine ShopPanel::ReceiptPost(std::string path, std::string body, Sent sent) {
    // Built once, so every attempt goes to the same address even if the base address changes
    // meanwhile.
    const std::string url = GameManager::serverBaseUrl + path;
    const auto headers = ServerLink::Headers(ServerProtocol::GameClient);
    const std::string post = std::string(ServerProtocol::BodyPrefix) + GameFiles::EncodeText(body);
    std::string error;
    std::string reply;
    bool answered = false;
    // A registration or a receipt may have reached the server even when no
    // answer came: it is posted once. The check and the account only read.
    const bool changes = sent.state == ShopState::Register || sent.state == ShopState::Receipt;
    const int attempts = changes ? 1 : MaxAttempts;
    for (int attempt = 0; attempt < attempts && !answered; ++attempt) {
        if (attempt > 0) {
            // Unscaled time keeps the pause and the time-out at their real length when game time
            // is slowed or stopped.
            const double pause = engine::Time::unscaledTimeAsDouble();
            while (engine::Time::unscaledTimeAsDouble() - pause < RetryPauseSeconds) co_await engine::NextFrame{};
        }
        auto transfer = engine::Http::Post(url, headers, post, ServerProtocol::MaxReplyBytes);
        const double start = engine::Time::unscaledTimeAsDouble();
        // The time-out is read at every check: a receipt post waits longer.
        while (!transfer->isDone() && engine::Time::unscaledTimeAsDouble() - start <= timeoutSeconds)
            co_await engine::NextFrame{};
        // Not done here means the time-out ended the wait. Each failed attempt overwrites the
        // error, so only the last one is reported.
        if (!transfer->isDone()) {
            error = std::string(NoAnswerText);
        } else if (!transfer->error().empty()) {
            error = transfer->error();
        } else {
            reply = transfer->TakeBody();
            answered = true;
        }
    }
    // Hidden before the outcome is handled, because the handler may start the next request, and
    // that one shows the panel again.
    HideRequestWaitPanel();
    // Neither replies nor errors go to the log: a receipt's exchange is the player's business.
    if (answered)
        OnPurchaseResult(sent, reply);
    else
        OnRequestFailed(sent, error);
}

// Chooses the next step once the server has answered, whether it accepted or refused.
void ShopPanel::OnPurchaseResult(const Sent& sent, const std::string& reply) {
    switch (sent.state) {
        case ShopState::Check:
        case ShopState::CheckSecond:
            if (reply == ServerProtocol::ShopCheckOk) {
                // Receipts left from earlier go first. The store starts only when none is pending.
                if (!ResumeNextReceipt()) StartStore();
                return;
            }
            // A refusal is an answer, so the second server is not tried. That is left to
            // OnRequestFailed.
            if (manager) manager->dialogArgument = ServerReplies::ErrorArgument(reply);
            ShowMessage(2, MessageId::ServerRefused);
            return;
        case ShopState::Register:
            if (reply == ServerProtocol::ShopRegisterOk) {
                PostReceipt();
                return;
            }
            // The purchase waits on this question: OnMessageYes registers it again and
            // OnMessageExtra sets it aside.
            ShowMessage(3, MessageId::AskRetryRegistration);
            HideWaitPanel();
            return;
        case ShopState::Receipt:
            if (reply == ServerProtocol::OkReply) {
                Credit(sent);
                return;
            }
            // The first post may be followed by MaxReceiptRepeats more. After that the shop gives
            // up, but the receipt is not dropped and stays pending.
            if (receiptRetries >= MaxReceiptRepeats) {
                StartDelayedCall(2, MessageId::PurchaseNotVerified);
                HideWaitPanel();
                ReceiptSettled(false);
                return;
            }
            ++receiptRetries;
            PostReceipt();
            return;
        // The reply needs no action. Only a failed account request is shown to the player.
        case ShopState::Account:
            return;
    }
}

// Handles a request that got no answer or was never sent. Of all these cases only the first check
// moves on by itself, to the second server.
void ShopPanel::OnRequestFailed(const Sent& sent, const std::string& error) {
    switch (sent.state) {
        case ShopState::Register:
            ShowMessage(3, MessageId::AskRetryRegistration);
            HideWaitPanel();
            return;
        case ShopState::Check:
            // The first address is back when the second fails too.
            firstServerUrl_ = GameManager::serverBaseUrl;
            GameManager::serverBaseUrl = SecondServerUrl();
            // Has to change before StartRequest copies it. A second failure then lands in
            // CheckSecond and ends there, instead of coming back here and overwriting the first
            // address.
            state = ShopState::CheckSecond;
            timeoutSeconds = RequestSeconds;
            StartRequest(ServerProtocol::ShopCheckPath, {}, true);
            return;
        case ShopState::CheckSecond:
            GameManager::serverBaseUrl = firstServerUrl_;
            // An empty value means no failover is in force, so OnDestroy has nothing to put back.
            firstServerUrl_.clear();
            if (manager) manager->dialogArgument = ServerReplies::ErrorArgument(error);
            ShowMessage(2, MessageId::ServerUnreachable);
            return;
        case ShopState::Account:
        case ShopState::Receipt:
            if (manager) manager->dialogArgument = ServerReplies::ErrorArgument(error);
            ShowMessage(2, MessageId::ServerUnreachable);
            HideWaitPanel();
            return;
    }
}

void ShopPanel::Credit(const Sent& sent) {
    HideWaitPanel();
    // A receipt is credited once: a second acceptance of it (a late reply, a
    // repeated post) finds it no longer pending and adds nothing.
    if (!manager || sent.pack < 0 || sent.pack >= PackCount || !PendingReceipts::IsPending(sent.receipt)) {
        Debug::LogWarning("shop: an accepted receipt that is not pending was not credited");
        ReceiptSettled(false);
        return;
    }
    StartDelayedCall(1, MessageId::PurchaseCredited);
    // The pack number picks the amount that Open set: pack 0 brings 200000 and pack 1 brings
    // 800000.
    actions::Perform(*manager, CreditPurchase{packAmounts[static_cast<size_t>(sent.pack)]});
    BroadcastUi();
    if (FileResult saved = GameFiles::Save(AutosaveSlot); !saved)
        Debug::LogWarning("shop: the game could not be saved after the purchase: " + saved.error());
    // Dropped before ReceiptSettled, which looks for the next pending receipt and would otherwise
    // find this one again.
    PendingReceipts::Drop(sent.receipt);
    Debug::Log(fmt::format("shop: pack {} credited", sent.pack));
    ReceiptSettled(true);
}

// Puts a kept receipt into selectedPack and receipt, as if it had just been bought, and takes it
// through the normal registration. Returns false, with nothing changed, when none is pending.
bool ShopPanel::ResumeNextReceipt() {
    const auto next = PendingReceipts::First();
    if (!next) return false;
    resuming_ = true;
    selectedPack = next->pack;
    receipt = next->receipt;
    ShowWaitPanel();
    RegisterPurchase();
    return true;
}

// Ends one receipt's run. After a fresh purchase it just enables the buttons. While resuming, a
// credited receipt leads to the next one: with two pending, the first credited and the second
// refused, the store opens after the second. Going on after a refusal could fetch the same receipt
// again, as it is still pending.
void ShopPanel::ReceiptSettled(bool credited) {
    if (!resuming_) {
        SetButtonsEnabled(true);
        return;
    }
    if (credited && ResumeNextReceipt()) return;
    // A receipt refused or given up waits for the next opening; the store opens now.
    resuming_ = false;
    StartStore();
}

// ---- answers ----

void ShopPanel::OnMessageYes() {
    ScreenBase::OnMessageYes();
    // Other questions may be answered through this panel as well, so only the registration
    // question is acted on.
    if (!manager || manager->dialogMessageId != MessageId::AskRetryRegistration) return;
    // The panel was hidden when the question came up. The pack and the receipt are still in their
    // members, so the same purchase is registered again.
    ShowWaitPanel();
    RegisterPurchase();
}

void ShopPanel::OnMessageExtra() {
    ScreenBase::OnMessageExtra();
    if (!manager || manager->dialogMessageId != MessageId::AskRetryRegistration) return;
    // Nothing is credited and the pending receipt is not dropped, so a later opening can take it
    // up again.
    ReceiptSettled(false);
}

// The names here are what the store and the native side send as text. A changed string cuts off
// its sender even though the code still builds.
const engine::MessageTable& ShopPanel::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<ShopPanel>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Close", &ShopPanel::Close)
                                                  .On("ClearBusy", &ShopPanel::ClearBusy)
                                                  .On("OnProducts", &ShopPanel::OnProducts)
                                                  .On("OnPurchased", &ShopPanel::OnPurchased)
                                                  .On("OnPurchaseFailed", &ShopPanel::OnPurchaseFailed)
                                                  .On("OnStoreUnavailable", &ShopPanel::OnStoreUnavailable)
                                                  .On("EndWait", &ShopPanel::EndWait)
                                                  .On("OnRestoredText", &ShopPanel::OnRestoredText)
                                                  .On("OnNativeStatus", &ShopPanel::OnNativeStatus);
    return table;
}
