/*
 * Lets the player type a new airline name and a second entry, and turns the OK button on only
 * while both pass the checks. Edits are copied into hidden mirror texts, which Validate reads to
 * set the button. A confirmed name goes through OnOk, which tests the name by itself, and then
 * ApplyName, which compares it with the other names and stores it. A refusal shows a message and
 * leaves the dialog open. Success tells the status bar and the opener, and the dialog goes away
 * when that message is closed.
 */
#include "ui/CompanyNameDialog.h"

#include <fmt/format.h>

#include "actions/company/SetAirlineName.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/SoundIds.h"
#include "state/TypedNames.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/NameCollation.h"
#include "ui/Theme.h"
#include "ui/TypedText.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 SheetSize{760, 400};

// An entry field with the text it mirrors: a copy of what was typed, which the checks read.
engine::InputField* MirroredEntry(GameObject& sheet, const char* name, float y, engine::Text** mirror) {
    // The entry starts 90 left of the control column and its width adds the same 90 back, so its
    // right edge stays at 760 minus the margin whatever the column's x is.
    engine::InputField* field = DialogFrame::Entry(sheet, name, {DialogFrame::ControlX - 90, y},
                                                   {SheetSize.x - DialogFrame::ControlX + 90 - Theme::Margin, Theme::ButtonHeight}, "");
    field->SetCharacterLimit(TypedText::MaxChars);
    GameObject* copy = UiKit::Node(field->gameObject(), "Mirror");
    // Inactive, so the copy is not drawn over the field; it only holds text for the checks.
    copy->SetActive(false);
    *mirror = copy->AddComponent<engine::Text>();
    return field;
}

GameObject* BuildCompanyNameDialog() {
    DialogFrame::Frame f = DialogFrame::Window("CompanyNameDialog", SheetSize);
    auto* dialog = f.root->AddComponent<CompanyNameDialog>();
    dialog->headingLabel = f.heading;
    // Labels end one gap short of the entries, which begin at ControlX - 90. The 90 here and in
    // MirroredEntry must change together.
    const float labelWidth = DialogFrame::ControlX - 90 - Theme::Margin - Theme::Gap;
    dialog->nameLabel = DialogFrame::Label(*f.sheet, "NameLabel", {Theme::Margin, 96}, {labelWidth, Theme::ButtonHeight},
                                           Theme::BodySize, Theme::Ink);
    dialog->nameInput = MirroredEntry(*f.sheet, "NameInput", 96, &dialog->nameMirror);
    dialog->secondLabel = DialogFrame::Label(*f.sheet, "SecondLabel", {Theme::Margin, 170},
                                             {labelWidth, Theme::ButtonHeight}, Theme::BodySize, Theme::Ink);
    dialog->secondInput = MirroredEntry(*f.sheet, "SecondInput", 170, &dialog->secondMirror);
    const float buttonY = SheetSize.y - Theme::Margin - Theme::ButtonHeight;
    dialog->cancelButton = DialogFrame::WayOut(*f.sheet, "CancelButton");
    dialog->okButton = DialogFrame::Action(*f.sheet, "OkButton", {SheetSize.x - Theme::Margin - 240, buttonY},
                                           {240, Theme::ButtonHeight}, Theme::Teal);
    dialog->okLabel = UiKit::Caption(*dialog->okButton);
    dialog->nameInput->onValueChanged.AddListener(*dialog, [dialog](const std::string& t) { dialog->OnNameEdited(t); });
    dialog->secondInput->onValueChanged.AddListener(*dialog,
                                                    [dialog](const std::string& t) { dialog->OnSecondEdited(t); });
    dialog->okButton->onClick.AddListener(*dialog, [dialog] { dialog->OnOk(); });
    dialog->cancelButton->onClick.AddListener(*dialog, [dialog] { dialog->OnCancel(); });
    return f.root;
}

}  // namespace

void CompanyNameDialog::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildCompanyNameDialog);
}

// LoadTexts goes first because it fills in the current name. The second entry is still empty then,
// so with a manager present Validate leaves OK off.
void CompanyNameDialog::Start() {
    LoadTexts();
    Validate();
}

void CompanyNameDialog::Update() {
    if (const auto key = DialogFrame::KeyPressed(*this); key == DialogFrame::Key::Confirm) {
        // The key obeys the button's state, so Confirm cannot accept entries that Validate has
        // turned down.
        if (okButton && okButton->IsInteractable()) OnOk();
    } else if (key == DialogFrame::Key::Cancel) {
        OnCancel();
    }
}

void CompanyNameDialog::LoadTexts() {
    texts = TextTable::ForLanguage("strings/texts", TablePrefix, manager ? manager->language : 0);
    if (texts) {
        const std::pair<engine::Text*, const char*> labels[] = {
            {headingLabel, "heading"}, {nameLabel, "name"}, {secondLabel, "second"}, {okLabel, "ok"}};
        for (const auto& [label, key] : labels)
            if (label) label->SetText(texts->Get(key));
        if (cancelButton) UiKit::Caption(*cancelButton)->SetText(texts->Get("cancel"));
    }
    // The prefilled name is the one Validate counts as no change, so OK needs an edit here as well
    // as a second entry.
    if (nameInput && manager) nameInput->SetText(manager->companyNames[GameConstants::PlayerCompany]);
}

// Kept as a handle, not a pointer, so Notify can tell an opener that has since been destroyed.
// Null clears it.
void CompanyNameDialog::SetOpener(GameObject* object) { opener = object ? object->handle() : engine::Handle<GameObject>(); }

void CompanyNameDialog::OnNameEdited(const std::string& text) {
    if (nameMirror) nameMirror->SetText(text);
    Validate();
}

void CompanyNameDialog::OnSecondEdited(const std::string& text) {
    if (secondMirror) secondMirror->SetText(text);
    Validate();
}

// Returns with the button untouched if the manager or a mirror is missing. A second entry of "Al"
// (2) keeps OK off, "Ann" (3) passes. The comparison with the current name is exact, so changing
// only the case of a letter counts as a change.
void CompanyNameDialog::Validate() {
    if (!manager || !nameMirror || !secondMirror) return;
    const std::string& name = nameMirror->text();
    bool on = true;
    if (name.empty())
        on = false;
    else if (typed_names::CharCount(secondMirror->text()) <= 2)
        on = false;
    else if (name == manager->companyNames[GameConstants::PlayerCompany])
        on = false;  // nothing to change
    ButtonLook::Set(okButton, on);
}

// Reads the field itself, not the mirror. It can also be reached by the "OnOk" message, without
// the button, so the empty name is tested again here.
void CompanyNameDialog::OnOk() {
    if (!manager || !nameInput) return;
    const std::string& name = nameInput->text();
    if (name.empty()) {
        engine::Debug::Log("company name: empty");
        ShowDialog(1, MessageId::NameMissing, 0);
        return;
    }
    // Before the rivals' names are compared: a separator character.
    if (const actions::Verdict refusal = SetAirlineName{name}.Check(*manager); !refusal.ok()) {
        StartNamedCoroutine(2, refusal.message(), 0);
        return;
    }
    // ApplyName does nothing unless this is 1, so it cannot store a name that has not come through
    // the checks above.
    accepted = 1;
    ApplyName();
}

void CompanyNameDialog::ApplyName() {
    if (accepted != 1 || !manager || !nameInput) return;
    const std::string name = nameInput->text();
    const auto same = [this](std::string_view a, std::string_view b) {
        // Equality is the collation's for the current language, not byte for byte as in Validate.
        return NameCollation::Compare(a, b, manager->language) == 0;
    };
    bool taken = same(name, ReservedName);
    // Starts at 1, so slot 0 is not compared; with a companyCount of 4 it looks at 1, 2 and 3. The
    // name of an inactive company is free to take.
    for (int c = 1; c < manager->companyCount && !taken; ++c)
        taken = manager->CompanyActive(c) && same(manager->companyNames[static_cast<size_t>(c)], name);
    if (taken) {
        StartNamedCoroutine(2, MessageId::NameNotUsable, 0);
        return;
    }
    // The action may still refuse. Nothing has been announced by then, so returning leaves the old
    // name in view everywhere.
    if (const auto done = actions::Perform(*manager, SetAirlineName{name}); !done.ok()) {
        StartNamedCoroutine(2, done.verdict.message(), 0);
        return;
    }
    // The name is already stored here, which matters for the order: the status bar's Refresh reads
    // it back from the manager.
    StartNamedCoroutine(1, MessageId::AirlineRenamed, 1);
    if (auto* bar = GlobalRegistry::statusBar.get())
        bar->gameObject().SendMessage(NameChangedMessage, engine::SendMessageOptions::DontRequireReceiver);
    // Both messages go out now, while the success message is still up, because OnMessageClosed
    // sends the opener nothing.
    Notify("renamed", OpenerNameMessage);
    Notify("renamed", OpenerClosedMessage);
}

// A living opener gets the message, one that was set but is gone is logged, and one that was never
// set is passed over silently.
void CompanyNameDialog::Notify(const char* what, std::string_view method) {
    if (GameObject* o = opener.get()) {
        o->SendMessage(method, engine::SendMessageOptions::DontRequireReceiver);
    } else if (opener) {
        engine::Debug::Log(fmt::format("company name: {}, its opener is gone", what));
    }
}

void CompanyNameDialog::OnMessageClosed() {
    PanelBase::OnMessageClosed();
    // Closing a refusal message also lands here; only the success message may take the dialog
    // away, so the player can correct the name.
    if (!manager || manager->dialogMessageId != MessageId::AirlineRenamed) return;
    manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

// The opener hears only that the dialog closed, not that the name changed.
void CompanyNameDialog::OnCancel() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
    Notify("closed", OpenerClosedMessage);
}

void CompanyNameDialog::LogEntries() {
    const std::string name = nameMirror ? nameMirror->text() : std::string();
    const std::string second = secondMirror ? secondMirror->text() : std::string();
    // The sizes are in bytes, so a letter stored in several bytes counts more than once.
    engine::Debug::Log(fmt::format("company name: \"{}\" ({}), \"{}\" ({})", name, name.size(), second, second.size()));
}

// These strings are what senders call the methods by, so they must stay the same if a method is
// renamed.
const engine::MessageTable& CompanyNameDialog::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<CompanyNameDialog>()
                                                  .Include(PanelBase::Messages())
                                                  .On("OnOk", &CompanyNameDialog::OnOk)
                                                  .On("OnCancel", &CompanyNameDialog::OnCancel)
                                                  .On("LogEntries", &CompanyNameDialog::LogEntries);
    return table;
}
