/*
 * Adds the in-play editing page on top of LiveryScreen: a rename button, working steppers and a
 * way out. Build wires the buttons while the prefab is made; Start later fills the page from the
 * manager and records the opening colours and emblem. A stepper press just moves its slider, and
 * the inherited slider handler stores and paints the result. Close compares the current state with
 * the recorded one to decide whether the status bar is told.
 */
#include "company/LiveryEditor.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "ui/CompanyNameDialog.h"
#include "ui/DialogFrame.h"
#include "ui/ModelOrbitControl.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr int Player = GameConstants::PlayerCompany;

GameObject* Build() {
    GameObject* sheet = nullptr;
    auto* editor = LiveryScreen::BuildPage<LiveryEditor>("LiveryEditor", sheet);
    editor->companyNameText = DialogFrame::Label(*sheet, "CompanyName", {Theme::Margin, 124}, {380, 52}, Theme::BodySize,
                                                 Theme::Ink);
    editor->companyNameText->SetFontStyle(engine::FontStyle::Bold);
    engine::Button* rename = DialogFrame::Action(*sheet, "RenameButton", {Theme::Margin + 400, 128}, {160, Theme::RowHeight},
                                                 Theme::Teal);
    rename->onClick.AddListener(*editor, [editor] { editor->OpenNameDialog(); });
    // The inherited page makes the steppers without listeners, so they are connected here. j is
    // captured by value because it changes as the loop runs.
    for (int j = 0; j < 3; ++j) {
        editor->minusButtons[static_cast<size_t>(j)]->onClick.AddListener(*editor, [editor, j] { editor->StepDown(j); });
        editor->plusButtons[static_cast<size_t>(j)]->onClick.AddListener(*editor, [editor, j] { editor->StepUp(j); });
    }
    // The inherited action button becomes the way out. The lookup must come before SetName, since
    // the name is its key.
    engine::Transform* action = sheet->transform().Find("ActionButton");
    action->gameObject().SetName("CloseButton");
    auto* close = action->gameObject().GetComponent<engine::Button>();
    DialogFrame::MakeWayOut(*close, 280);
    close->onClick.AddListener(*editor, [editor] { editor->Close(); });
    DialogFrame::Answers(*sheet, {}, {close});
    return &editor->gameObject();
}

}  // namespace

void LiveryEditor::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

const engine::MessageTable& LiveryEditor::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<LiveryEditor>()
            .Include(LiveryScreen::Messages())
            .On(std::string(CompanyNameDialog::OpenerNameMessage), &LiveryEditor::ShowCompanyName)
            .On(std::string(CompanyNameDialog::OpenerClosedMessage), &LiveryEditor::OnDialogClosed);
    return table;
}

void LiveryEditor::Start() {
    if (!manager) FindManager();
    if (!manager) return;
    LoadTexts(TablePrefix);
    if (engine::Transform* rename = transform().Find("Sheet/RenameButton"))
        if (auto* button = rename->gameObject().GetComponent<engine::Button>())
            UiKit::Caption(*button)->SetText(table.Get("rename"));
    // Copies taken before a control can alter the livery; Changed compares against them.
    openingColours = manager->companyClassTable[Player];
    openingLogo = manager->companyLogo[Player];
    ShowModel();
    ShowCompanyName();
    ShowLogo();
    // With the flags cleared, TogglePart(0) switches part 0 on, so the page opens with that part's
    // colour in the sliders.
    partSelected.fill(false);
    started = true;
    TogglePart(0);
}

// Stops at 255 and while the button is disabled, as it is with no part selected. SetValue leads to
// OnSliderChanged, which does the storing: 254 becomes 255, and the next press returns at once.
void LiveryEditor::StepUp(int channel) {
    engine::Slider* s = channelSliders[static_cast<size_t>(channel)];
    if (s->value() >= 255 || !plusButtons[static_cast<size_t>(channel)]->enabled()) return;
    if (manager) manager->PlaySound(SoundId::Step);
    s->SetValue(s->value() + 1);
}

void LiveryEditor::StepDown(int channel) {
    engine::Slider* s = channelSliders[static_cast<size_t>(channel)];
    if (s->value() <= 0 || !minusButtons[static_cast<size_t>(channel)]->enabled()) return;
    if (manager) manager->PlaySound(SoundId::Step);
    s->SetValue(s->value() - 1);
}

void LiveryEditor::ShowCompanyName() {
    if (manager) companyNameText->SetText(manager->companyNames[Player]);
}

// The model stays still while the name is typed.
void LiveryEditor::OpenNameDialog() {
    if (GameObject* view = modelView.get())
        if (auto* orbit = view->GetComponent<ModelOrbitControl>()) orbit->SetEnabled(false);
    if (manager) manager->PlaySound(SoundId::Select);
    auto prefab = engine::Resources::LoadPrefab(CompanyNameDialog::PrefabPath);
    GameObject* dialog = prefab ? engine::Instantiate(*prefab) : nullptr;
    if (auto* screen = dialog ? dialog->GetComponent<CompanyNameDialog>() : nullptr) screen->SetOpener(&gameObject());
}

void LiveryEditor::OnDialogClosed() {
    if (GameObject* view = modelView.get())
        if (auto* orbit = view->GetComponent<ModelOrbitControl>()) orbit->SetEnabled(true);
}

// Compares values, not edits: red moved from 200 to 201 and back counts as unchanged. A new name
// alone does not count either.
bool LiveryEditor::Changed() const {
    return manager && (manager->companyLogo[Player] != openingLogo || manager->companyClassTable[Player] != openingColours);
}

void LiveryEditor::Close() {
    if (Changed()) GlobalRegistry::Send(GlobalRegistry::statusBar, CompanyChangedMessage);
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}
