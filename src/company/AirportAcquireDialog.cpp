/*
 * Runs the purchase of an airport from typed entries to the reply of the server. OnAcquireButton
 * checks the entries and asks the player; OnMessageYes checks them again and sends the request;
 * OnReply reads the answer and performs the purchase in the game state. requestMode ties these
 * steps together: it is 0 from just before sending until a reply or a failure, and blocks a second
 * request meanwhile. The entries are copied into requestedName and requestedCode when the question
 * is asked, so later typing does not change what is bought. Acquisition builds the same action for
 * the checks and for the purchase.
 */
#include "company/AirportAcquireDialog.h"

#include <fmt/format.h>

#include "company/AirportDialogKit.h"
#include "company/AirportOwnershipRules.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "persistence/ServerLink.h"
#include "persistence/ServerReplies.h"
#include "persistence/ServerRequests.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/TypedNames.h"
#include "ui/ButtonLook.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TypedText.h"
#include "ui/UiKit.h"

using engine::GameObject;
using Kit = AirportDialogKit;
using Rules = AirportOwnershipRules;

namespace {

constexpr engine::Vector2 SheetSize{820, 600};
constexpr int KindInfo = 1;
constexpr int KindError = 2;
constexpr float LabelWidth = 260;
// The entry fields and prices share this left edge, which follows the label column and one gap.
constexpr float FieldX = Theme::Margin + LabelWidth + Theme::Gap;

GameObject* Build() {
    Kit::Window w = Kit::Open("AirportAcquireDialog", SheetSize);
    GameObject& sheet = *w.frame.sheet;
    auto* d = w.frame.root->AddComponent<AirportAcquireDialog>();
    d->titleText = w.frame.heading;
    d->closeButton = w.closeButton;
    const float fieldWidth = SheetSize.x - FieldX - Theme::Margin;
    d->airportText = DialogFrame::Label(sheet, "Airport", {Theme::Margin, 84}, {SheetSize.x - 2 * Theme::Margin, 40},
                                        Theme::BodySize, Theme::Ink);
    d->airportText->SetFontStyle(engine::FontStyle::Bold);
    d->labels[0] = DialogFrame::Label(sheet, "Intro", {Theme::Margin, 128}, {SheetSize.x - 2 * Theme::Margin, 60},
                                      Theme::SmallSize, Theme::DarkGray);
    // Tops of the four label rows, shared with the field or price beside each label. Label i uses
    // rows[i - 1]: label 3 sits at 348, level with the money price. The first two rows hold entry
    // fields, so their labels are as tall as a button.
    const float rows[] = {204, 276, 348, 396};
    for (int i = 1; i <= 4; ++i)
        d->labels[static_cast<size_t>(i)] =
            DialogFrame::Label(sheet, fmt::format("Label{}", i), {Theme::Margin, rows[i - 1]},
                               {LabelWidth, i <= 2 ? Theme::ButtonHeight : 40.0f}, Theme::BodySize, Theme::Ink);
    d->nameInput = DialogFrame::Entry(sheet, "NameInput", {FieldX, rows[0]}, {fieldWidth, Theme::ButtonHeight}, "");
    d->nameInput->SetCharacterLimit(TypedText::MaxChars);
    d->codeInput = DialogFrame::Entry(sheet, "CodeInput", {FieldX, rows[1]}, {160, Theme::ButtonHeight}, "");
    // The limit is one above the code length, so a code one character too long stays visible
    // instead of being cut to length while typing.
    d->codeInput->SetCharacterLimit(Rules::CodeChars + 1);
    d->labels[5] = DialogFrame::Label(sheet, "NameHint", {FieldX + 160 + Theme::Gap, rows[1]},
                                      {fieldWidth - 160 - Theme::Gap, Theme::ButtonHeight}, Theme::SmallSize,
                                      Theme::DarkGray);
    d->moneyPriceText = DialogFrame::Label(sheet, "MoneyPrice", {FieldX, rows[2]}, {fieldWidth, 40}, Theme::BodySize, Theme::Ink);
    d->moneyPriceText->SetFontStyle(engine::FontStyle::Bold);
    d->secondPriceText = DialogFrame::Label(sheet, "SecondPrice", {FieldX, rows[3]}, {fieldWidth, 40}, Theme::BodySize, Theme::Ink);
    d->secondPriceText->SetFontStyle(engine::FontStyle::Bold);
    d->labels[6] = DialogFrame::Label(sheet, "Online", {Theme::Margin, 440}, {SheetSize.x - 2 * Theme::Margin, 36},
                                      Theme::SmallSize, Theme::DarkGray);
    d->acquireButton = DialogFrame::Action(
        sheet, "AcquireButton", {SheetSize.x - Theme::Margin - 260, SheetSize.y - Theme::Margin - Theme::ButtonHeight},
        {260, Theme::ButtonHeight}, Theme::Teal);
    d->acquireButton->onClick.AddListener(*d, [d] { d->OnAcquireButton(); });
    DialogFrame::Answers(sheet, {d->acquireButton}, {});
    d->closeButton->onClick.AddListener(*d, [d] { d->Close(); });
    d->nameInput->onEndEdit.AddListener(*d, [d](const std::string& t) { d->ValidateNameField(t); });
    d->codeInput->onEndEdit.AddListener(*d, [d](const std::string& t) { d->ValidateCodeField(t); });
    return w.frame.root;
}

}  // namespace

void AirportAcquireDialog::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

// The airport number is copied once, so a later change of selection does not switch this dialog to
// another airport. The prices are not copied; they are read from the selection when needed.
void AirportAcquireDialog::Start() {
    if (!manager) return;
    airport = manager->selection.airport;
    LoadTexts();
    ShowInfo();
}

void AirportAcquireDialog::ShowInfo() {
    // The number must be a real airport before it is used as an index below.
    if (!manager || !Rules::IsAirport(airport)) return;
    moneyPriceText->SetText(Kit::Money(manager->selection.airportPrice));
    secondPriceText->SetText(
        TextTable::Insert(table.Get("points"), {NumberFormat::FormatInt(manager->selection.airportPriceSecond)}));
    const Airport& a = manager->airports[airport];
    // A country number outside the table gives an empty country name instead of an index out of
    // range.
    const bool known = a.country >= 0 && a.country < GameConstants::CountryCount;
    airportText->SetText(TextTable::Insert(table.Get("airport"),
                                           {a.name, known ? manager->countryNames[static_cast<size_t>(a.country)] : ""}));
    // For a pick of 0 the entries start with the texts stored for this airport; for other values
    // the fields are left as they are.
    if (manager->selection.airportPick == 0) {
        nameInput->SetTextWithoutNotify(manager->airportStates[airport].textA);
        codeInput->SetTextWithoutNotify(manager->airportStates[airport].textB);
    }
}

void AirportAcquireDialog::LoadTexts() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    titleText->SetText(table.Get("title"));
    for (int i = 0; i < LabelCount; ++i) labels[static_cast<size_t>(i)]->SetText(table.Get(fmt::format("label_{}", i)));
    // Comes after the loop because it replaces the label_6 text that the loop has just set.
    if (!GameManager::OnlineServiceSetUp()) labels[6]->SetText(table.Get("label_offline"));
    UiKit::Caption(*acquireButton)->SetText(table.Get("acquire"));
    UiKit::Caption(*closeButton)->SetText(table.Get("close"));
}

// Capitals are made before the check, so "abc" is accepted and shown as "ABC". One refused
// character empties the whole field. The length is not looked at here, and the text is put back
// without notice so that the correction does not count as a new edit.
void AirportAcquireDialog::ValidateCodeField(const std::string& text) {
    const std::string upper = Rules::UpperCased(text);
    if (Rules::HasOnlyAllowedChars(upper)) {
        codeInput->SetTextWithoutNotify(upper);
        return;
    }
    codeInput->SetTextWithoutNotify("");
    ShowMessage(KindError, MessageId::CodeCharacterNotAllowed);
}

// A good name is left exactly as typed, while a refused one is cleared whole rather than repaired.
void AirportAcquireDialog::ValidateNameField(const std::string& text) {
    if (typed_names::HoldsNoSeparator(text)) return;
    nameInput->SetTextWithoutNotify("");
    ShowMessage(KindError, MessageId::CharacterNotAllowed);
}

void AirportAcquireDialog::OnAcquireButton() {
    // While a request waits for its reply, another press does nothing.
    if (!manager || requestMode == 0) return;
    if (!GameManager::OnlineServiceSetUp()) {
        ShowMessage(DialogKind::Information, MessageId::PointsNeedOnlineService);
        return;
    }
    const std::string name = nameInput->text();
    // Capitals are made again here, so the code checked and sent does not depend on the field's
    // own edit handler having run.
    const std::string code = Rules::UpperCased(codeInput->text());
    // Check only asks whether the purchase would be allowed; nothing is paid at this point.
    if (const actions::Verdict refusal = Acquisition(name, code).Check(*manager); !refusal.ok()) {
        // Points short: the question offers the shop.
        ShowRefusal(refusal.message() == MessageId::AskOpenShopForPoints ? DialogKind::Question : KindError, refusal);
        return;
    }
    // Keeps the entries the question is about: OnMessageYes sends these and OnReply buys under
    // them, even if the fields are edited in between.
    requestedName = name;
    requestedCode = code;
    manager->dialogArgument = name;
    ShowMessage(DialogKind::Question, MessageId::AskAcquireAirport);
}

// The message id tells which question the Yes answers. A Yes to the shop question opens the next
// screen, a Yes to the purchase question sends the request, and other ids end here.
void AirportAcquireDialog::OnMessageYes() {
    PanelBase::OnMessageYes();
    if (!manager) return;
    if (manager->dialogMessageId == MessageId::AskOpenShopForPoints) {
        SpawnPrefab();
        return;
    }
    if (manager->dialogMessageId != MessageId::AskAcquireAirport || requestMode == 0) return;
    // Nothing goes out that the checks would refuse now.
    if (const actions::Verdict refusal = Acquisition(requestedName, requestedCode).Check(*manager); !refusal.ok()) {
        ShowRefusal(KindError, refusal);
        return;
    }
    // Set before sending: if the sending reports a failure straight away, ShowRequestMessage puts
    // back -1, and a later assignment of 0 would leave the dialog waiting for good.
    requestMode = 0;
    SendRequest(ServerRequests::AcquireAirport(airport, requestedName, requestedCode, *manager));
}

void AirportAcquireDialog::ShowRequestMessage(int kind, int messageId) {
    // The request failed: no reply will come for it.
    requestMode = -1;
    PanelBase::ShowRequestMessage(kind, messageId);
}

void AirportAcquireDialog::OnReply(const ServerReply& reply) {
    if (!manager) return;
    // A reply that comes when nothing is awaited must not buy an airport, so it is logged and
    // left.
    if (requestMode != 0) {
        engine::Debug::Log(fmt::format("airport acquisition: a reply without a request of this dialog, \"{}\"",
                                       reply.shortened));
        return;
    }
    // Cleared before the answer is read, so the refusals below leave the dialog ready for another
    // try.
    requestMode = -1;
    // Accepted alone goes on past the switch; the other answers show their message and return with
    // the game state untouched by this dialog.
    switch (ServerReplies::ReadAcquireReply(reply.text)) {
        case ServerReplies::AcquireAnswer::Accepted:
            break;
        case ServerReplies::AcquireAnswer::Unavailable:
            StartNamedCoroutine(KindError, MessageId::AirportNotAcquirable, 0);
            return;
        case ServerReplies::AcquireAnswer::Taken:
            StartNamedCoroutine(KindError, MessageId::AirportNameTaken, 0);
            return;
        case ServerReplies::AcquireAnswer::Other:
            ServerLink::ReportRefusedReply(reply.shortened);
            StartNamedCoroutine(KindError, MessageId::ServerRefused, 0);
            return;
    }
    // The money or the airport may have changed while the request ran.
    if (const auto done = actions::Perform(*manager, Acquisition(requestedName, requestedCode)); !done.ok()) {
        StartNamedCoroutine(KindError, done.verdict.message(), 0);
        return;
    }
    // The online menu offers the airport just acquired.
    manager->screens.acquiredAirport = airport;
    // The refreshes follow the purchase, since views redrawn earlier would still show the old
    // owner.
    BroadcastUi();
    Kit::RefreshAirportView();
    GlobalRegistry::Send(GlobalRegistry::globeMap, "ShowAirportInfo", airport);
    // The dialog stays open for CloseDelay more, and the disabled button prevents a second
    // purchase in that time.
    acquireButton->SetInteractable(false);
    // The notice is a window of its own: it stays after the dialog has gone.
    StartNamedCoroutine(KindInfo, MessageId::AirportAcquired, 0);
    StartCoroutine(CloseLater());
}

// Runs beside the notice: OnReply returns at once, and the dialog goes half a second later.
engine::Coroutine AirportAcquireDialog::CloseLater() {
    co_await engine::WaitForSeconds{CloseDelay};
    Close();
}

// The one place where the action is put together, so the check before the question, the one before
// sending and the final purchase agree on its fields. The prices are read afresh at each call.
AcquireAirport AirportAcquireDialog::Acquisition(const std::string& name, const std::string& code) const {
    return {airport, name, code, manager->selection.airportPrice, manager->selection.airportPriceSecond};
}

void AirportAcquireDialog::Close() { Kit::Close(*this); }

const engine::MessageTable& AirportAcquireDialog::Messages() const {
    // Built on the first call and shared by later ones; the base table is included so that the
    // panel's own messages keep working.
    static const engine::MessageTable messages = engine::MessageTable::For<AirportAcquireDialog>()
                                                     .Include(PanelBase::Messages())
                                                     .On("OnAcquireButton", &AirportAcquireDialog::OnAcquireButton)
                                                     .On("Close", &AirportAcquireDialog::Close);
    return messages;
}
