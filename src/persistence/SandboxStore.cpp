/*
 * Plays a store inside the game: it takes product and payment requests and answers by messages to
 * the receiver object. InitInApp only starts a clock; Update later sends either the price list or
 * the time-out. A payment is possible once a price list has been sent: RequestPayment opens the
 * sheet, and FinishPayment ends the payment with one message. Every answer goes through Deliver
 * and the dispatcher's queue.
 */
#include "persistence/SandboxStore.h"

#include <chrono>
#include <random>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "persistence/Base64.h"
#include "persistence/MainThreadDispatcher.h"
#include "persistence/PendingReceipts.h"
#include "state/GameConstants.h"
#include "state/PrefKey.h"

using engine::Debug;

namespace {

engine::Handle<SandboxStore> instance;

// A price as configured, without what would break the price list apart.
std::string CleanPrice(std::string text) {
    constexpr size_t MaxLength = 24;
    std::string out;
    // The cast matters where char is signed: the bytes of a UTF-8 currency sign are negative there
    // and would be dropped as control characters.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && std::string_view(&c, 1) != GameConstants::NetSeparator)
            out += c;
    return out.size() > MaxLength ? out.substr(0, MaxLength) : out;
}

}  // namespace

SandboxStore& SandboxStore::Instance() {
    // The kept handle comes first, then a search by name, and only then a new object. An object of
    // that name without the component does not count, and a new one is made beside it. Existing,
    // by contrast, creates nothing.
    if (SandboxStore* kept = instance.get()) return *kept;
    engine::GameObject* object = engine::GameObject::Find(ObjectName);
    SandboxStore* found = object ? object->GetComponent<SandboxStore>() : nullptr;
    if (!found) {
        object = engine::GameObject::Create(std::string(ObjectName));
        engine::GameObject::DontDestroyOnLoad(object);
        found = object->AddComponent<SandboxStore>();
    }
    instance = found->handle<SandboxStore>();
    return *found;
}

SandboxStore* SandboxStore::Existing() { return instance.get(); }

std::string SandboxStore::ProductId(int index) { return fmt::format("{}.cash{}", BundleId, index); }

std::string SandboxStore::PriceList(const std::array<std::string, ProductCount>& prices) {
    std::string list = "0";
    // With / for the separator, prices 1.99 and 4.99 give "0/ 1.99/ 4.99". CleanPrice has to run
    // first, as a separator inside a price would add a field.
    for (const std::string& price : prices) list += fmt::format("{} {}", GameConstants::NetSeparator, price);
    return list;
}

void SandboxStore::Deliver(std::string method, std::string text) {
    MainThreadDispatcher::Instance().Enqueue([method = std::move(method), text = std::move(text)] {
        // The receiver is looked up when the queued call runs, not when it is queued, so no
        // pointer can go stale in between. If there is none by then, the message is dropped.
        if (engine::GameObject* receiver = engine::GameObject::Find(ReceiverName))
            receiver->SendMessage(method, engine::MessageArg(text), engine::SendMessageOptions::DontRequireReceiver);
    });
}

void SandboxStore::InitInApp() {
    if (engine::PlayerPrefs::GetInt(PrefKey::SandboxPaymentsAllowed, PrefKey::SandboxPaymentsAllowedDefault) == 0) {
        Debug::Log("sandbox store: payments are not allowed");
        Deliver("FailedInAppInit", "");
        return;
    }
    Debug::Log("sandbox store: products requested");
    // A new request replaces a running one, and its 40 s start again.
    requesting_ = true;
    requestStart_ = engine::Time::unscaledTimeAsDouble();
}

void SandboxStore::Update() {
    if (!requesting_) return;
    const double elapsed = engine::Time::unscaledTimeAsDouble() - requestStart_;
    // An answerSeconds that is negative or beyond the limit means no answer: at 50 with a limit of
    // 40, the time-out comes at 40. At exactly 40 the answer wins, as it is tested first.
    const bool answers = answerSeconds >= 0 && answerSeconds <= RequestTimeoutSeconds;
    if (answers && elapsed >= answerSeconds) {
        // Cleared before the answer is sent, so each request gets one answer and later frames
        // return at the top.
        requesting_ = false;
        prices_ = {CleanPrice(engine::PlayerPrefs::GetString(PrefKey::SandboxPrice0, PrefKey::SandboxPrice0Default)),
                   CleanPrice(engine::PlayerPrefs::GetString(PrefKey::SandboxPrice1, PrefKey::SandboxPrice1Default))};
        productsKnown_ = true;
        Deliver("ProductsRequest", PriceList(prices_));
    } else if (elapsed >= RequestTimeoutSeconds) {
        requesting_ = false;
        Debug::Log("sandbox store: the product request timed out");
        Deliver("TimerFired", "");
    }
}

void SandboxStore::RequestPayment(int index) {
    // Only a product of the last price list can be paid for, one at a time.
    if (!productsKnown_ || index < 0 || index >= ProductCount || paying_ >= 0) {
        // A request refused because another payment is running leaves paying_ alone, so the open
        // payment goes on.
        Debug::LogWarning(fmt::format("sandbox store: no payment for product {}", index));
        Deliver("FailedTransaction", "");
        return;
    }
    // Set before the sheet exists, because FinishPayment does nothing while paying_ is negative;
    // the failure branch below relies on it to send its message.
    paying_ = index;
    const auto sheet = engine::Resources::LoadPrefab(PaymentSheetPath);
    if (!sheet || !engine::Instantiate(*sheet)) {
        Debug::LogWarning("sandbox store: no payment sheet");
        FinishPayment(false);
    }
}

void SandboxStore::FinishPayment(bool paid) {
    const int index = paying_;
    if (index < 0) return;
    // Cleared before any outcome is handled, so a second call, such as a repeated button press,
    // returns above without another message or receipt.
    paying_ = -1;
    if (!paid) {
        Debug::Log("sandbox store: payment cancelled");
        Deliver("FailedTransaction", "");
        return;
    }
    std::string receipt = NewReceipt(index);
    // The transaction is finished only once its receipt is safe on disk.
    if (!PendingReceipts::Keep(index, receipt)) {
        Debug::LogError("sandbox store: the receipt could not be kept; the payment is not taken");
        Deliver("FailedTransaction", "");
        return;
    }
    Debug::Log(fmt::format("sandbox store: product {} paid", ProductId(index)));
    // The receipt is moved away here, so this has to stay its last use, after Keep.
    Deliver("PurchasedTransaction", std::move(receipt));
}

void SandboxStore::RestoreCompletedTransactions() {
    // Packs are used up when credited: nothing is ever restored.
    Debug::Log("sandbox store: nothing to restore");
}

std::string SandboxStore::NewReceipt(int index) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // Not the game's random numbers: a purchase must not change how the game plays on.
    std::random_device entropy;
    // The count tells apart two receipts made in the same millisecond. The random part is padded
    // to eight hex digits: 43981 is written 0000abcd.
    const std::string text = fmt::format("sandbox;product={};transaction={}-{}-{:08x}", ProductId(index), now,
                                         ++transactions_, entropy());
    return Base64::Encode(text);
}
