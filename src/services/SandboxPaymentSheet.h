#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// The sandbox store's payment sheet: what the player is asked to pay for,
// and Pay or Cancel. It stands over the shop's waiting panel, and its answer
// goes to the sandbox store.
class SandboxPaymentSheet : public engine::Behaviour {
public:
    engine::Text* productLabel = nullptr;

    void Start() override;
    // A sheet closed without an answer cancels its payment, so the store can take the next one.
    void OnDestroy() override { Answer(false); }
    void Pay() { Answer(true); }
    void Cancel() { Answer(false); }

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void Answer(bool paid);
    bool answered_ = false;
};
