/*
 * Stands between the shop and the native store. Init, Buy and Restore go down to NativePlugins,
 * while the store's results come in as messages and are forwarded under other names to the
 * components on the same game object. FindInstance gives the component that receives those
 * messages and adds it to the shop object when needed. It keeps no purchase state of its own.
 */
#include "persistence/PurchaseCallbacks.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "persistence/NativePlugins.h"

namespace {

engine::Handle<PurchaseCallbacks> instance;

}  // namespace

// Uses the kept handle while it still yields a component, and otherwise searches by ReceiverName
// and keeps the new one. Callers must expect null, which comes back when there is no such object.
PurchaseCallbacks* PurchaseCallbacks::FindInstance() {
    if (PurchaseCallbacks* kept = instance.get()) return kept;
    engine::GameObject* object = engine::GameObject::Find(ReceiverName);
    if (!object) {
        LogText("no shop object to receive the store's messages");
        return nullptr;
    }
    PurchaseCallbacks* found = object->GetComponent<PurchaseCallbacks>();
    if (!found) found = object->AddComponent<PurchaseCallbacks>();
    instance = found->handle<PurchaseCallbacks>();
    return found;
}

void PurchaseCallbacks::Init() { NativePlugins::InAppInit(); }

void PurchaseCallbacks::Buy(int index) { NativePlugins::InAppBuy(index); }

void PurchaseCallbacks::Restore() { NativePlugins::InAppRestore(); }

void PurchaseCallbacks::FailedInAppInit() { Forward(InitFailedForward); }

void PurchaseCallbacks::TimerFired() { Forward(TimedOutForward); }

// The price list is passed on as it came, without being read here.
void PurchaseCallbacks::ProductsRequest(const std::string& priceList) { Forward("OnProducts", priceList); }

void PurchaseCallbacks::PurchasedTransaction(const std::string& receipt) {
    // The receipt proves the payment: it stays out of the log.
    LogText("purchased; receipt handed to the shop");
    // The receipt goes on unchanged, and nothing here stores it, so the receiver of OnPurchased
    // has to keep it.
    Forward("OnPurchased", receipt);
}

// A failure and a cancelled payment arrive the same way and carry no reason, so the shop cannot
// tell them apart from this message.
void PurchaseCallbacks::FailedTransaction() {
    LogText("the payment failed or was cancelled");
    Forward("OnPurchaseFailed");
}

void PurchaseCallbacks::LogText(std::string_view text) {
    engine::Debug::Log(std::string(LogPrefix) + std::string(text));
}

// The message goes to this component's own object, so a forwarded name must not be one of those in
// Messages, or it would come back here. Without a receiver it is dropped quietly.
void PurchaseCallbacks::Forward(std::string_view method) {
    gameObject().SendMessage(method, engine::SendMessageOptions::DontRequireReceiver);
}

void PurchaseCallbacks::Forward(std::string_view method, const std::string& text) {
    gameObject().SendMessage(method, engine::MessageArg(text), engine::SendMessageOptions::DontRequireReceiver);
}

// Messages are matched by these strings, so renaming a method does not change what the sender must
// use, but changing a string does. The table is built on the first call and shared by later ones.
const engine::MessageTable& PurchaseCallbacks::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<PurchaseCallbacks>()
                                                  .On("Init", &PurchaseCallbacks::Init)
                                                  .On("Buy", &PurchaseCallbacks::Buy)
                                                  .On("Restore", &PurchaseCallbacks::Restore)
                                                  .On("FailedInAppInit", &PurchaseCallbacks::FailedInAppInit)
                                                  .On("TimerFired", &PurchaseCallbacks::TimerFired)
                                                  .On("ProductsRequest", &PurchaseCallbacks::ProductsRequest)
                                                  .On("PurchasedTransaction", &PurchaseCallbacks::PurchasedTransaction)
                                                  .On("FailedTransaction", &PurchaseCallbacks::FailedTransaction);
    return table;
}
