/*
 * Runs the shared course of a priced action: show the price, ask, then act. Run is driven by mode,
 * which OnMessageYes sets to 1 before calling it again; a refused action puts mode back to 0 and
 * leaves the dialog open. The derived class supplies the price, verdicts and question, and its
 * overrides are reached after a manager check here.
 */
#include "company/AirportPricedDialog.h"

#include "company/AirportDialogKit.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "ui/ButtonLook.h"

namespace {

constexpr int KindError = 2;

}  // namespace

void AirportPricedDialog::Run() {
    if (!manager) return;
    if (mode == 0) {
        price = Price();
        ShowPrice();
    } else if (mode == 1) {
        if (const actions::Verdict done = CarryOut(); !done.ok()) {
            mode = 0;
            ShowRefusal(KindError, done);
            ShowPrice();
            return;
        }
        BroadcastUi();
        AirportDialogKit::RefreshAirportView();
        // Done comes after Close, so an override must not expect the dialog to be still open.
        Close();
        Done();
    }
}

void AirportPricedDialog::ShowPrice() {
    if (!manager) return;
    priceText->SetText(AirportDialogKit::Money(price));
    ButtonLook::Set(actionButton, Refusal().ok());
}

void AirportPricedDialog::OnActionButton() {
    if (!manager) return;
    if (const actions::Verdict refusal = Refusal(); !refusal.ok()) {
        ShowRefusal(KindError, refusal);
        return;
    }
    PrepareQuestion();
    ShowMessage(DialogKind::Question, Question());
}

void AirportPricedDialog::OnMessageYes() {
    PanelBase::OnMessageYes();
    // A Yes counts only when the message on record is this dialog's own question.
    if (!manager || manager->dialogMessageId != Question()) return;
    mode = 1;
    Run();
}

void AirportPricedDialog::Close() { AirportDialogKit::Close(*this); }
