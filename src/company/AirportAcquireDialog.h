#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "actions/airports/AcquireAirport.h"
#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

// Acquiring the selected airport through the game server under a name and a
// three-letter code of the player's, for a price in money and one in the
// second balance. After the player's Yes the request goes out; only the reply
// to that request is read, and on acceptance the checks are made again
// before the player pays and becomes the owner.
class AirportAcquireDialog : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::AirportAcquire;
    static constexpr std::string_view TablePrefix = "AirportAcquire";
    static constexpr float CloseDelay = 0.5f;
    static constexpr int LabelCount = 7;

    engine::Text* titleText = nullptr;
    engine::InputField* nameInput = nullptr;
    engine::InputField* codeInput = nullptr;
    engine::Button* acquireButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* moneyPriceText = nullptr;
    engine::Text* secondPriceText = nullptr;
    engine::Text* airportText = nullptr;
    std::array<engine::Text*, LabelCount> labels{};
    // 0 while this dialog's request waits for its reply; -1 otherwise.
    int32_t requestMode = -1;
    int32_t airport = -1;
    // What the request asked for: the reply is about these, not the inputs now.
    std::string requestedName;
    std::string requestedCode;
    TextTable table;

    static void RegisterPrefab();

    void Start() override;
    const engine::MessageTable& Messages() const override;

    void ShowInfo();
    void LoadTexts();
    void ValidateCodeField(const std::string& text);
    void ValidateNameField(const std::string& text);
    void OnAcquireButton();
    void OnMessageYes() override;
    void OnReply(const ServerReply& reply) override;
    void ShowRequestMessage(int kind, int messageId) override;
    void Close();
    // The acquisition of the selected airport under these entries, at the offer's prices.
    AcquireAirport Acquisition(const std::string& name, const std::string& code) const;

private:
    engine::Coroutine CloseLater();
};
