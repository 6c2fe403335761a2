/*
 * Builds and runs a yes-or-no dialog in front of leaving the application. RegisterPrefab hands
 * over the builder, which creates the sheet and stores its labels and buttons in the component;
 * Start then fills in the texts. Buttons, keys and named messages all end in the same two methods,
 * Quit and Close.
 */
#include "ui/QuitDialog.h"

#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "state/TextTable.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 SheetSize{640, 280};

GameObject* BuildQuitDialog() {
    DialogFrame::Frame f = DialogFrame::Window("QuitDialog", SheetSize);
    auto* dialog = f.root->AddComponent<QuitDialog>();
    dialog->labels[0] = f.heading;
    dialog->labels[1] = DialogFrame::Label(*f.sheet, "Question", {Theme::Margin, 86},
                                           {SheetSize.x - 2 * Theme::Margin, 80}, Theme::BodySize, Theme::Ink);
    const float buttonY = SheetSize.y - Theme::Margin - Theme::ButtonHeight;
    dialog->noButton = DialogFrame::WayOut(*f.sheet, "NoButton");
    // Set from the right edge: the button's own width of 240 and the margin are taken off the
    // sheet's 640.
    dialog->yesButton = DialogFrame::Action(*f.sheet, "YesButton", {SheetSize.x - Theme::Margin - 240, buttonY},
                                            {240, Theme::ButtonHeight}, Theme::Teal);
    dialog->labels[2] = UiKit::Caption(*dialog->yesButton);
    dialog->labels[3] = UiKit::Caption(*dialog->noButton);
    dialog->yesButton->onClick.AddListener(*dialog, [dialog] { dialog->Quit(); });
    dialog->noButton->onClick.AddListener(*dialog, [dialog] { dialog->Close(); });
    return f.root;
}

}  // namespace

void QuitDialog::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildQuitDialog); }

void QuitDialog::Start() {
    const auto texts = TextTable::ForLanguage("strings/texts", TablePrefix, manager ? manager->language : 0);
    if (!texts) return;
    // The order must match the labels array as the builder fills it: 0 heading, 1 question, 2 yes,
    // 3 no. Without a manager the texts are those of language 0.
    static constexpr const char* keys[] = {"heading", "question", "yes", "no"};
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->SetText(texts->Get(keys[i]));
}

void QuitDialog::Update() {
    // The key is read once and serves both branches, so one frame leads to Quit or Close, not
    // both.
    if (const auto key = DialogFrame::KeyPressed(*this); key == DialogFrame::Key::Confirm)
        Quit();
    else if (key == DialogFrame::Key::Cancel)
        Close();
}

void QuitDialog::Quit() {
    engine::Debug::Log("quit dialog: the player quits");
    engine::Application::Quit();
}

// Destroys the whole dialog object, not just this component. The sound goes through the manager
// and is skipped when there is none.
void QuitDialog::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& QuitDialog::Messages() const {
    // Built on the first call and shared by all dialogs of this type; the messages of ScreenBase
    // are included, so they still arrive.
    static const engine::MessageTable table = engine::MessageTable::For<QuitDialog>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Quit", &QuitDialog::Quit)
                                                  .On("Close", &QuitDialog::Close);
    return table;
}
