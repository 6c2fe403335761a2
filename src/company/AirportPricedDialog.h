#pragma once

#include <cstdint>

#include "actions/Action.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The shape of the purchase and the upgrade dialogs: a price, an action
// button greyed while the rules refuse the action, a question, and on Yes
// the action carried out (checked again, since the world may have changed
// while the question was open), the airport view refreshed and the dialog
// closed.
class AirportPricedDialog : public PanelBase {
public:
    engine::Text* titleText = nullptr;
    engine::GameObject* picture = nullptr;
    engine::Text* priceText = nullptr;
    engine::Button* actionButton = nullptr;
    engine::Button* closeButton = nullptr;
    int64_t price = 0;
    int32_t mode = 0;  // 0 show the price, 1 carry the action out
    int32_t airport = -1;
    TextTable table;

    // Mode 0 shows the price, mode 1 carries the action out.
    void Run();
    void ShowPrice();
    void OnActionButton();
    void OnMessageYes() override;
    void Close();

protected:
    // The action's verdict now, its question (a MessageId), its price, and
    // the action performed, which gives its verdict then.
    virtual actions::Verdict Refusal() const = 0;
    virtual int Question() const = 0;
    virtual int64_t Price() const = 0;
    virtual actions::Verdict CarryOut() = 0;
    // Before the question: its argument.
    virtual void PrepareQuestion() {}
    // After the dialog has closed on a done action.
    virtual void Done() {}
};
