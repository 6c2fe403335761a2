/*
 * Builds and runs the screen of an owned airport: income on the left, fee steppers on the right,
 * and a rename panel over both. Start copies the airport's fees into values, and the steppers
 * change that draft alone until Apply performs SetAirportFees; closing the screen drops it. Fee
 * changes, sale and rename go through RunAction, which switches on action, and the sale takes two
 * passes with a question between them. The message callbacks use action together with the message
 * id to tell which step they belong to.
 */
#include "company/AirportScreen.h"

#include <fmt/format.h>

#include "actions/airports/RenameAirport.h"
#include "actions/airports/SellAirport.h"
#include "actions/airports/SetAirportFees.h"
#include "company/AirportDialogKit.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TypedText.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using Kit = AirportDialogKit;
using Rules = AirportOwnershipRules;

namespace {

constexpr engine::Vector2 SheetSize{1160, 660};
constexpr int KindInfo = 1;
constexpr int KindError = 2;
constexpr float IncomeX = Theme::Margin;
constexpr float IncomeWidth = 520;
// The fee column begins two margins after the income column and takes the width that remains, so
// widening IncomeWidth narrows the fees.
constexpr float FeeX = IncomeX + IncomeWidth + 2 * Theme::Margin;
constexpr float FeeWidth = SheetSize.x - FeeX - Theme::Margin;
constexpr float LineHeight = 34;
constexpr float StepperSize = 56;
constexpr float ValueWidth = 110;
constexpr float ButtonWidth = 200;
constexpr float ButtonsY = SheetSize.y - Theme::Margin - Theme::ButtonHeight;

Text* Bold(Text* t) {
    t->SetFontStyle(engine::FontStyle::Bold);
    return t;
}

void BuildIncome(GameObject& sheet, AirportScreen& s) {
    s.incomeHeading =
        Bold(DialogFrame::Label(sheet, "IncomeHeading", {IncomeX, 86}, {IncomeWidth, 36}, Theme::BodySize, Theme::Teal));
    GameObject* well = UiKit::Node(sheet, "Income");
    // Eight income lines plus 1.4 rows for the total make 9.4 rows, or 319.6 units at a LineHeight
    // of 34, before the gap is added.
    const float rows = static_cast<float>(Rules::IncomeLineCount) + 1.4f;
    well->rectTransform()->Place({0, 1}, {0, 1}, {IncomeX, -126}, {IncomeWidth, rows * LineHeight + Theme::Gap});
    UiKit::Face(*well, Theme::Well, Theme::RadiusMedium);
    for (int i = 0; i < Rules::IncomeLineCount; ++i) {
        // Rows are placed relative to the well, not the sheet: row 3 starts 102 units below the
        // half gap at the top.
        const float y = Theme::Gap / 2 + LineHeight * static_cast<float>(i);
        s.incomeLabels[static_cast<size_t>(i)] = DialogFrame::Label(*well, fmt::format("Label{}", i), {Theme::Gap, y},
                                                                     {300, LineHeight}, Theme::SmallSize + 2, Theme::Ink);
        Text* value = DialogFrame::Label(*well, fmt::format("Line{}", i), {Theme::Gap + 300, y},
                                         {IncomeWidth - 300 - 2 * Theme::Gap, LineHeight}, Theme::SmallSize + 2, Theme::Ink);
        value->SetAlignment(engine::TextAnchor::MiddleRight);
        s.incomeTexts[static_cast<size_t>(i)] = value;
    }
    const float totalY = Theme::Gap / 2 + LineHeight * static_cast<float>(Rules::IncomeLineCount) + 4;
    s.totalText = Bold(DialogFrame::Label(*well, "Total", {Theme::Gap, totalY},
                                          {IncomeWidth - 2 * Theme::Gap, LineHeight * 1.3f}, Theme::BodySize, Theme::Ink));
    s.totalText->SetAlignment(engine::TextAnchor::MiddleRight);
    // Starts from the well's top at 126 and adds its full height and one more gap, so the capacity
    // line moves down by itself when income lines are added.
    const float y = 126 + rows * LineHeight + Theme::Gap + Theme::Gap;
    s.capacityText = DialogFrame::Label(sheet, "Capacity", {IncomeX, y}, {IncomeWidth / 2, 36}, Theme::BodySize,
                                        Theme::DarkGray);
    s.slotsHeldText = DialogFrame::Label(sheet, "SlotsHeld", {IncomeX + IncomeWidth / 2, y}, {IncomeWidth / 2, 36},
                                         Theme::BodySize, Theme::DarkGray);
}

// Lays out one row per fee with its label, minus button, value and plus button. The steppers get
// no click listener: Update watches for the press itself, because a held button has to repeat.
void BuildFees(GameObject& sheet, AirportScreen& s) {
    s.feeHeading =
        Bold(DialogFrame::Label(sheet, "FeeHeading", {FeeX, 86}, {FeeWidth, 36}, Theme::BodySize, Theme::Teal));
    // The label gets what the two steppers, the value and the two gaps leave, so the plus button
    // ends exactly at the column's right edge.
    const float labelWidth = FeeWidth - 2 * StepperSize - ValueWidth - 2 * Theme::Gap;
    for (int k = 0; k < Rules::FeeCount; ++k) {
        // Rows are 66 apart and 56 high, which leaves 10 between them: fee 2 starts at 264.
        const float y = 132 + 66 * static_cast<float>(k);
        GameObject* row = UiKit::Node(sheet, fmt::format("Fee{}", k));
        row->rectTransform()->Place({0, 1}, {0, 1}, {FeeX, -y}, {FeeWidth, StepperSize});
        s.feeLabels[static_cast<size_t>(k)] =
            DialogFrame::Label(*row, "Label", {0, 0}, {labelWidth, StepperSize}, Theme::BodySize, Theme::Ink);
        float x = labelWidth;
        // Fee 2 gets buttons 4 and 5, minus for the even number and plus for the odd one, the
        // numbering StepFee decodes.
        for (const int i : {2 * k, 2 * k + 1}) {
            engine::Button* b = UiKit::ColouredButton(*row, fmt::format("Stepper{}", i), i % 2 ? "+" : "\u2212",
                                                      Theme::ButtonSize, Theme::Teal);
            // Update reads this tag back with std::stoi to learn which stepper was pressed, so it
            // must stay a plain number.
            b->gameObject().SetTag(std::to_string(i));
            b->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {x, 0}, {StepperSize, StepperSize});
            s.stepButtons[static_cast<size_t>(i)] = b;
            // Jumps over the value field, which is placed in the space between the two buttons.
            x += StepperSize + Theme::Gap + ValueWidth + Theme::Gap;
        }
        Text* value = Bold(DialogFrame::Label(*row, "Value", {labelWidth + StepperSize + Theme::Gap, 0},
                                              {ValueWidth, StepperSize}, Theme::BodySize, Theme::Ink));
        value->SetAlignment(engine::TextAnchor::MiddleCenter);
        s.valueTexts[static_cast<size_t>(k)] = value;
    }
}

// The panel's face takes raycasts so that presses on it do not reach the income and fee controls
// underneath. It has its own confirm and cancel buttons on the same foot line as the main ones.
void BuildRenamePanel(GameObject& sheet, AirportScreen& s) {
    GameObject* panel = UiKit::Node(sheet, "RenamePanel");
    UiKit::Face(*panel, Theme::Paper, Theme::RadiusLarge)->SetRaycastTarget(true);
    s.renamePanel = panel;
    s.renameHeading = DialogFrame::Label(*panel, "Heading", {Theme::Margin, 14}, {SheetSize.x - 2 * Theme::Margin, 60},
                                         Theme::HeadingSize, Theme::Teal);
    s.renameHeading->SetFontStyle(engine::FontStyle::Bold);
    const float x = 360;
    s.nameLabel = DialogFrame::Label(*panel, "NameLabel", {Theme::Margin + 120, 170}, {x - 120 - Theme::Margin - Theme::Gap, Theme::ButtonHeight},
                                     Theme::BodySize, Theme::Ink);
    s.nameInput = DialogFrame::Entry(*panel, "NameInput", {x, 170}, {520, Theme::ButtonHeight}, "");
    s.nameInput->SetCharacterLimit(TypedText::MaxChars);
    s.codeLabel = DialogFrame::Label(*panel, "CodeLabel", {Theme::Margin + 120, 250}, {x - 120 - Theme::Margin - Theme::Gap, Theme::ButtonHeight},
                                     Theme::BodySize, Theme::Ink);
    s.codeInput = DialogFrame::Entry(*panel, "CodeInput", {x, 250}, {160, Theme::ButtonHeight}, "");
    s.codeInput->SetCharacterLimit(Rules::CodeChars + 1);
    s.renameCancelButton = DialogFrame::Action(*panel, "CancelButton", {Theme::Margin, ButtonsY},
                                               {ButtonWidth, Theme::ButtonHeight}, Theme::DarkGray);
    s.renameConfirmButton =
        DialogFrame::Action(*panel, "ConfirmButton", {SheetSize.x - Theme::Margin - ButtonWidth, ButtonsY},
                            {ButtonWidth, Theme::ButtonHeight}, Theme::Teal);
}

GameObject* Build() {
    Kit::Window w = Kit::Open("AirportScreen", SheetSize);
    GameObject& sheet = *w.frame.sheet;
    auto* s = w.frame.root->AddComponent<AirportScreen>();
    s->titleText = w.frame.heading;
    s->closeButton = w.closeButton;
    BuildIncome(sheet, *s);
    BuildFees(sheet, *s);
    // The foot buttons are placed from the right edge leftwards, so the list order Apply, Sell,
    // Rename reads reversed on the screen.
    float x = SheetSize.x - Theme::Margin - ButtonWidth;
    // Each tuple holds the address of the component's button field, which lets the loop store the
    // new button there.
    for (auto [button, name, face] : {std::tuple{&s->applyButton, "ApplyButton", Theme::Teal},
                                      std::tuple{&s->sellButton, "SellButton", Theme::Bad},
                                      std::tuple{&s->renameButton, "RenameButton", Theme::SkyBlue}}) {
        *button = DialogFrame::Action(sheet, name, {x, ButtonsY}, {ButtonWidth, Theme::ButtonHeight}, face);
        x -= ButtonWidth + Theme::Gap;
    }
    // Comes before the wiring below, which already uses the confirm and cancel buttons and the two
    // input fields made here.
    BuildRenamePanel(sheet, *s);
    s->applyButton->onClick.AddListener(*s, [s] { s->OnApplyButton(); });
    s->sellButton->onClick.AddListener(*s, [s] { s->OnSellButton(); });
    s->renameButton->onClick.AddListener(*s, [s] { s->OnRenameButton(); });
    s->closeButton->onClick.AddListener(*s, [s] { s->Close(); });
    s->renameConfirmButton->onClick.AddListener(*s, [s] { s->OnRenameConfirm(); });
    DialogFrame::Answers(sheet, {s->renameConfirmButton}, {});
    s->renameCancelButton->onClick.AddListener(*s, [s] { s->OnRenameCancel(); });
    s->nameInput->onEndEdit.AddListener(*s, [s](const std::string& t) { s->ValidateNameField(t); });
    s->codeInput->onEndEdit.AddListener(*s, [s](const std::string& t) { s->ValidateCodeField(t); });
    return w.frame.root;
}

}  // namespace

void AirportScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

// The order counts: LoadTexts fills the table that ShowValues takes its title, total and fee texts
// from, and LoadValues fills the fees and maxima that ShowValue compares. The rename panel is
// hidden last and waits for its button.
void AirportScreen::Start() {
    if (manager) airport = manager->selection.airport;
    LoadTexts();
    LoadValues();
    ShowValues();
    if (renamePanel) renamePanel->SetActive(false);
}

void AirportScreen::LoadValues() {
    if (!manager || !Rules::IsAirport(airport)) return;
    const AirportState& s = manager->airportStates[airport];
    maxima = Rules::FeeMaxima;
    // This is a copy, so stepping a fee leaves the airport's state alone until the change is
    // applied.
    values = Rules::ReadFees(s);
    newName = s.textA;
    newCode = s.textB;
}

void AirportScreen::ShowTitle(const std::string& name, const std::string& code) {
    titleText->SetText(TextTable::Insert(table.Get("title"), {name, code}));
}

void AirportScreen::ShowValues() {
    if (!manager || !Rules::IsAirport(airport)) return;
    const AirportState& s = manager->airportStates[airport];
    ShowTitle(Kit::AirportName(*manager, airport), s.textB);
    // Filling the fields without notification keeps their listeners from reacting to text the
    // player did not enter.
    nameInput->SetTextWithoutNotify(s.textA);
    codeInput->SetTextWithoutNotify(s.textB);
    const auto lines = Rules::IncomeLines(s);
    for (size_t i = 0; i < lines.size(); ++i) incomeTexts[i]->SetText(Kit::Money(lines[i]));
    const int64_t total = Rules::IncomeTotal(s);
    // Zero has a text of its own with no amount. Otherwise the sign picks the colour: -500 is
    // shown in Bad and 500 in Good.
    if (total != 0) {
        totalText->SetColor(total < 1 ? Theme::Bad : Theme::Good);
        totalText->SetText(table.Get("total") + Kit::Money(total));
    } else {
        totalText->SetColor(Theme::Ink);
        totalText->SetText(table.Get("total_zero"));
    }
    capacityText->SetText(table.Get("capacity") + NumberFormat::FormatInt(s.capacity));
    slotsHeldText->SetText(table.Get("slots_held") + NumberFormat::FormatInt(s.slotsHeld));
    for (int k = 0; k < Rules::FeeCount; ++k) ShowValue(k);
}

// Shows one fee from the draft and refreshes both of its steppers, since a single step can reach a
// limit or leave one. At 0 the minus button loses its active look, at the maximum the plus button
// does.
void AirportScreen::ShowValue(int k) {
    if (k < 0 || k >= Rules::FeeCount) return;
    const auto i = static_cast<size_t>(k);
    valueTexts[i]->SetText(TextTable::Insert(table.Get("fee"), {NumberFormat::FormatMoney(values[i])}));
    ButtonLook::Set(stepButtons[2 * i], values[i] != 0);
    ButtonLook::Set(stepButtons[2 * i + 1], values[i] != maxima[i]);
}

void AirportScreen::LoadTexts() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    incomeHeading->SetText(table.Get("income"));
    feeHeading->SetText(table.Get("fees"));
    // The number in the key is the index in IncomeLines, so reordering that array means
    // renumbering these texts as well.
    for (int i = 0; i < Rules::IncomeLineCount; ++i)
        incomeLabels[static_cast<size_t>(i)]->SetText(table.Get(fmt::format("income_{}", i)));
    for (int k = 0; k < Rules::FeeCount; ++k) feeLabels[static_cast<size_t>(k)]->SetText(table.Get(fmt::format("fee_{}", k)));
    renameHeading->SetText(table.Get("rename_title"));
    nameLabel->SetText(table.Get("name"));
    codeLabel->SetText(table.Get("code"));
    const std::pair<engine::Button*, const char*> captions[] = {
        {applyButton, "apply"}, {sellButton, "sell"},  {renameButton, "rename"},
        {closeButton, "close"}, {renameConfirmButton, "confirm"}, {renameCancelButton, "cancel"}};
    for (const auto& [button, key] : captions) UiKit::Caption(*button)->SetText(table.Get(key));
}

// ---- the steppers: a press steps at once, a hold repeats after half a second ----

void AirportScreen::Update() {
    // One hold is followed at a time; further presses are ignored until Release clears held.
    if (held || !engine::Input::GetButtonDown(engine::Input::kPressButton)) return;
    GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    if (!selected) return;
    for (engine::Button* b : stepButtons) {
        // The press counts for a stepper when that stepper is the event system's selected object,
        // so a press on another control falls through the loop without effect.
        if (!b || selected != &b->gameObject()) continue;
        // A hold released a moment ago may still be waiting: it must not count on.
        StopCoroutine(HoldRoutine);
        holdTime = 0;
        held = true;
        heldIndex = std::stoi(b->gameObject().tag());
        Step(heldIndex);
        // Started under a name so that the StopCoroutine call above can find it at the next press.
        StartCoroutine(HoldRepeat(heldIndex), std::string(HoldRoutine));
        return;
    }
}

// The release is looked for in LateUpdate, after Update, so a press and release seen in the same
// frame still steps once and then ends the hold.
void AirportScreen::LateUpdate() {
    if (held && heldIndex >= 0 && engine::Input::GetButtonUp(engine::Input::kPressButton)) Release();
}

void AirportScreen::Step(int index) {
    // At a limit StepFee returns false, and neither the sound nor the redraw follows.
    if (!Rules::StepFee(values, index)) return;
    if (manager) manager->PlaySound(SoundId::Step);
    // Both buttons of a pair lead to the same fee: 4 / 2 and 5 / 2 are 2.
    ShowValue(index / 2);
}

// Counts waits until HoldDelay is reached and then steps once per wait. If the delay were four
// waits long, the first four would only add to holdTime and the end of the fifth would bring the
// first repeat. Update has already made the step for the press itself.
engine::Coroutine AirportScreen::HoldRepeat(int index) {
    while (held) {
        co_await engine::WaitForSeconds{HoldWait};
        // A release during the wait still lets its action run.
        if (holdTime < HoldDelay)
            holdTime += HoldWait;
        else
            Step(index);
    }
}

void AirportScreen::Release() {
    held = false;
    heldIndex = -1;
    // Without clearing the selection the stepper would stay selected, and a later press on empty
    // space would pass the test in Update and step the fee again.
    engine::EventSystem::SetSelectedGameObject(nullptr);
}

// ---- the buttons ----

void AirportScreen::OnApplyButton() {
    if (!manager || !Rules::IsAirport(airport)) return;
    // With the draft equal to the stored fees there is nothing to perform, so the screen closes
    // without an action or a message.
    if (values == Rules::ReadFees(manager->airportStates[airport])) {
        Close();
        return;
    }
    action = 0;
    RunAction();
}

void AirportScreen::OnSellButton() {
    if (manager) manager->PlaySound(SoundId::Press);
    // Starts with the question only; the airport is sold in action 2, which OnMessageYes sets.
    action = 1;
    RunAction();
}

void AirportScreen::OnRenameButton() {
    if (manager) manager->PlaySound(SoundId::Press);
    renamePanel->SetActive(true);
}

void AirportScreen::OnRenameCancel() {
    if (manager) manager->PlaySound(SoundId::Close);
    renamePanel->SetActive(false);
}

// Runs when editing ends and only reports: the entry stays as typed so the player can correct it,
// and OnRenameConfirm checks it again.
void AirportScreen::ValidateNameField(const std::string& text) {
    if (const actions::Verdict name = Rules::CheckName(text); !name.ok()) ShowRefusal(KindError, name);
}

void AirportScreen::ValidateCodeField(const std::string& text) {
    codeInput->SetTextWithoutNotify(Rules::UpperCased(text));
    const actions::Verdict code = Rules::CheckCode(text);
    if (code.ok()) return;
    // A code with a character that is not allowed is cleared entirely, while one refused for
    // another reason stays in the field to be edited.
    if (code.message() == MessageId::CodeCharacterNotAllowed) codeInput->SetTextWithoutNotify("");
    ShowRefusal(KindError, code);
}

// Checks the name first and returns at its refusal, so the player sees one message at a time and
// the code field is not touched yet. The code is put in upper case in the field before it is
// checked, and the caller reads it back from there.
actions::Verdict AirportScreen::CheckEntries() {
    if (actions::Verdict name = Rules::CheckName(nameInput->text()); !name.ok()) return name;
    codeInput->SetTextWithoutNotify(Rules::UpperCased(codeInput->text()));
    actions::Verdict code = Rules::CheckCode(codeInput->text());
    if (!code.ok() && code.message() == MessageId::CodeCharacterNotAllowed) codeInput->SetTextWithoutNotify("");
    return code;
}

void AirportScreen::OnRenameConfirm() {
    if (!manager || !Rules::IsAirport(airport)) return;
    manager->PlaySound(SoundId::Press);
    // A refusal leaves the panel open with the entries in it, apart from a code that CheckEntries
    // has cleared.
    if (const actions::Verdict entries = CheckEntries(); !entries.ok()) {
        ShowRefusal(KindError, entries);
        return;
    }
    newName = nameInput->text();
    // Read after CheckEntries, so this is the upper-case form: an entry of abc arrives here as
    // ABC.
    newCode = codeInput->text();
    renamePanel->SetActive(false);
    const AirportState& s = manager->airportStates[airport];
    // Confirming unchanged entries just closes the panel, with no action performed and no message.
    if (newName == s.textA && newCode == s.textB) return;
    action = 3;
    RunAction();
}

// Carries out the step named by action: 0 applies the fees, 1 asks about the sale, 2 sells, 3
// renames. A refusal in any of them shows its message and returns before the refresh, leaving the
// screen open.
void AirportScreen::RunAction() {
    if (!manager) return;
    switch (action) {
        case 0:
            // The whole draft goes in one action, so several stepped fees are applied together.
            if (const auto done = actions::Perform(*manager, SetAirportFees{airport, values}); !done.ok()) {
                ShowRefusal(KindError, done.verdict);
                return;
            }
            ShowMessage(KindInfo, MessageId::ChangesMade);
            Kit::RefreshAirportView();
            Close();
            return;
        case 1:
            // Checked before asking, so the player is not offered a sale that would be refused at
            // once. The verdict is taken again in action 2, because the state may change while the
            // question is open.
            if (const actions::Verdict sale = SellAirport{airport}.Check(*manager); !sale.ok()) {
                ShowRefusal(KindError, sale);
                return;
            }
            // The amount asked about is the amount paid.
            salePrice = Rules::SaleCredit(*manager, airport);
            // The question's text takes the amount from dialogArgument, so it is set before the
            // message starts.
            manager->dialogArgument = Kit::Money(salePrice);
            StartNamedCoroutine(DialogKind::Question, MessageId::AskSellAirport, 0);
            return;
        case 2:
            if (const auto done = actions::Perform(*manager, SellAirport{airport}); !done.ok()) {
                ShowRefusal(KindError, done.verdict);
                return;
            }
            BroadcastUi();
            Kit::RefreshAirportView();
            // A popup that is still registered is destroyed together with its object, and the
            // registry entry is reset so that nothing finds it afterwards.
            if (engine::Behaviour* popup = GlobalRegistry::openPopup.get()) {
                GameObject::Destroy(&popup->gameObject());
                GlobalRegistry::openPopup.reset();
            }
            // The screen stays up behind this message; OnMessageClosed closes it once the player
            // has dismissed the message.
            StartNamedCoroutine(KindInfo, MessageId::ChangesMade, 1);
            return;
        case 3:
            if (const auto done = actions::Perform(*manager, RenameAirport{airport, newName, newCode}); !done.ok()) {
                ShowRefusal(KindError, done.verdict);
                return;
            }
            ShowMessage(KindInfo, MessageId::ChangesMade);
            // The code is read back from the airport's state after the action, while the name
            // comes from the entry just accepted.
            ShowTitle(newName, manager->airportStates[airport].textB);
            Kit::RefreshAirportView();
            return;
        default:
            return;
    }
}

void AirportScreen::OnMessageYes() {
    PanelBase::OnMessageYes();
    // Both tests are needed: the message id shows that the Yes answers the sale question, and
    // action 1 shows that this screen is at that step. Any other Yes is left to the base class.
    if (!manager || manager->dialogMessageId != MessageId::AskSellAirport || action != 1) return;
    action = 2;
    RunAction();
}

void AirportScreen::OnMessageClosed() {
    PanelBase::OnMessageClosed();
    // Fee changes and renames end with the same ChangesMade message, so action 2 is what singles
    // out the sale. After a rename the screen therefore stays open.
    if (manager && manager->dialogMessageId == MessageId::ChangesMade && action == 2) Close();
}

void AirportScreen::Close() { Kit::Close(*this); }

// Maps message names to the handlers the buttons also call, on top of the base panel's messages.
// The static table is built at the first call and reused after that.
const engine::MessageTable& AirportScreen::Messages() const {
    static const engine::MessageTable messages = engine::MessageTable::For<AirportScreen>()
                                                     .Include(PanelBase::Messages())
                                                     .On("OnApplyButton", &AirportScreen::OnApplyButton)
                                                     .On("OnSellButton", &AirportScreen::OnSellButton)
                                                     .On("OnRenameButton", &AirportScreen::OnRenameButton)
                                                     .On("OnRenameConfirm", &AirportScreen::OnRenameConfirm)
                                                     .On("Close", &AirportScreen::Close);
    return messages;
}
