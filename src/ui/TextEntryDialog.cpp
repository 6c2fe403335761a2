#include "ui/TextEntryDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "state/TextTable.h"
#include "state/TypedNames.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/TypedText.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 SheetSize{720, 300};

GameObject* BuildTextEntryDialog() {
    DialogFrame::Frame f = DialogFrame::Window("TextEntryDialog", SheetSize);
    auto* dialog = f.root->AddComponent<TextEntryDialog>();
    dialog->titleLabel = f.heading;
    const float width = SheetSize.x - 2 * Theme::Margin;
    dialog->input = DialogFrame::Entry(*f.sheet, "Input", {Theme::Margin, 88}, {width, Theme::ButtonHeight}, "");
    dialog->input->SetCharacterLimit(TypedText::MaxChars);
    dialog->hintLabel = DialogFrame::Label(*f.sheet, "Hint", {Theme::Margin, 150}, {width, 40}, Theme::SmallSize, Theme::Bad);
    const float buttonY = SheetSize.y - Theme::Margin - Theme::ButtonHeight;
    dialog->cancelButton = DialogFrame::WayOut(*f.sheet, "CancelButton");
    dialog->okButton = DialogFrame::Action(*f.sheet, "OkButton", {SheetSize.x - Theme::Margin - 240, buttonY},
                                           {240, Theme::ButtonHeight}, Theme::Teal);
    dialog->input->onValueChanged.AddListener(*dialog, [dialog](const std::string& t) { dialog->OnEdited(t); });
    dialog->okButton->onClick.AddListener(*dialog, [dialog] { dialog->OnOk(); });
    dialog->cancelButton->onClick.AddListener(*dialog, [dialog] { dialog->OnCancel(); });
    return f.root;
}

}  // namespace

void TextEntryDialog::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildTextEntryDialog); }

bool TextEntryDialog::HasNoSeparatorChar(std::string_view text) { return typed_names::HoldsNoSeparator(text); }

void TextEntryDialog::Start() {
    SetOkEnabled(false);
    if (input) {
        input->SetTextWithoutNotify("");
        input->ActivateInputField();
    }
    if (GameObject* t = GameObject::Find(TargetName)) target = t->handle();
    if (const auto texts = TextTable::ForLanguage("strings/texts", TablePrefix, manager ? manager->language : 0)) {
        if (titleLabel) titleLabel->SetText(texts->Get("title"));
        if (okButton) UiKit::Caption(*okButton)->SetText(texts->Get("ok"));
        if (cancelButton) UiKit::Caption(*cancelButton)->SetText(texts->Get("cancel"));
    }
}

void TextEntryDialog::Update() {
    if (const auto key = DialogFrame::KeyPressed(*this); key == DialogFrame::Key::Confirm)
        OnOk();
    else if (key == DialogFrame::Key::Cancel)
        OnCancel();
}

void TextEntryDialog::OnEdited(const std::string& text) {
    const int refusal = TypedText::EntryRefusal(text);
    SetOkEnabled(refusal == 0);
    // The reason is shown under the entry as the player types; an empty entry is not yet a mistake.
    if (hintLabel) hintLabel->SetText(refusal != 0 && !text.empty() && manager ? manager->messageTexts[refusal] : "");
}

void TextEntryDialog::SetOkEnabled(bool on) { ButtonLook::Set(okButton, on); }

void TextEntryDialog::OnOk() {
    if (!manager || !input) return;
    if (const int refusal = TypedText::EntryRefusal(input->text()); refusal != 0) {
        ShowMessage(2, refusal);
        return;
    }
    manager->PlaySound(SoundId::Press);
    if (GameObject* t = target.get())
        t->SendMessage(TextMessage, engine::MessageArg(input->text()), engine::SendMessageOptions::DontRequireReceiver);
}

void TextEntryDialog::OnCancel() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& TextEntryDialog::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<TextEntryDialog>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("OnOk", &TextEntryDialog::OnOk)
                                                  .On("OnCancel", &TextEntryDialog::OnCancel);
    return table;
}
