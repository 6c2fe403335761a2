/*
 * Builds a small settings window and edits two values in it as working copies. The builder wires
 * the buttons to the panel; Start loads chosenQuality and detailChoice from the manager and the
 * preferences. A press changes only these copies and repaints the controls, and Apply writes them
 * back and destroys the window. The keyboard leads to Apply as well, so the code here has no way
 * to close the panel that drops the choice.
 */
#include "ui/OptionsPanel.h"

#include <fmt/format.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/PrefKey.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/SettingsScreen.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

constexpr engine::Vector2 SheetSize{900, 330};

GameObject* BuildOptionsPanel() {
    DialogFrame::Frame f = DialogFrame::Window("OptionsPanel", SheetSize);
    auto* panel = f.root->AddComponent<OptionsPanel>();
    panel->heading = f.heading;
    const float rowA = 90, rowB = 150;
    panel->qualityLabel = DialogFrame::Label(*f.sheet, "QualityRow", {Theme::Margin, rowA},
                                             {DialogFrame::ControlX - Theme::Margin - Theme::Gap, Theme::RowHeight},
                                             Theme::BodySize, Theme::Ink);
    // The level is at once the index into qualityButtons, the value passed to SelectQuality and
    // the number in the text key, so the three must stay in step. The listener captures it by
    // value because the loop variable is gone when a press comes.
    for (int level = 0; level < 3; ++level) {
        engine::Button* b = DialogFrame::Choice(
            *f.sheet, fmt::format("Quality{}", level),
            {DialogFrame::ControlX + static_cast<float>(level) * (DialogFrame::ChoiceWidth + Theme::Gap), rowA});
        b->onClick.AddListener(*panel, [panel, level] { panel->SelectQuality(level); });
        panel->qualityButtons[static_cast<size_t>(level)] = b;
    }
    engine::Button* detail =
        DialogFrame::CheckBox(*f.sheet, "DetailCheckBox", {DialogFrame::ControlX, rowB},
                              SheetSize.x - DialogFrame::ControlX - Theme::Margin, &panel->detailCheck,
                              &panel->detailCaption);
    detail->onClick.AddListener(*panel, [panel] { panel->ToggleGraphicsDetail(); });
    // Sheet size less margin less button size puts the button one margin from the right and bottom
    // edges: its x is 900 - 240 - Theme::Margin.
    panel->applyButton = DialogFrame::Action(*f.sheet, "ApplyButton",
                                             {SheetSize.x - Theme::Margin - 240, SheetSize.y - Theme::Margin - Theme::ButtonHeight},
                                             {240, Theme::ButtonHeight}, Theme::Teal);
    panel->applyButton->onClick.AddListener(*panel, [panel] { panel->Apply(); });
    return f.root;
}

}  // namespace

void OptionsPanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildOptionsPanel); }

void OptionsPanel::Start() {
    // The manager may still be missing after the search; the panel then opens with level 0 chosen
    // and texts for language 0.
    if (!manager) FindManager();
    chosenQuality = manager ? manager->qualityLevel : 0;
    detailChoice = PlayerPrefs::GetInt(PrefKey::GraphicsDetail, PrefKey::GraphicsDetailDefault) != 0;
    RefreshButtons();
    RefreshTexts();
}

void OptionsPanel::Update() {
    // Whichever key DialogFrame reports, the effect is the same: store and close.
    if (DialogFrame::KeyPressed(*this) != DialogFrame::Key::None) Apply();
}

void OptionsPanel::RefreshButtons() {
    // All three buttons are repainted on each change, so the one chosen before loses its mark
    // without being remembered.
    for (size_t level = 0; level < qualityButtons.size(); ++level)
        DialogFrame::PaintChoice(qualityButtons[level], static_cast<int>(level) == chosenQuality);
    if (detailCheck) detailCheck->SetActive(detailChoice);
}

void OptionsPanel::RefreshTexts() {
    const auto texts = TextTable::ForLanguage(SettingsScreen::TextsAsset, SettingsScreen::TablePrefix,
                                              manager ? manager->language : 0);
    // Without a table the captions stay as they were built; each label is also optional.
    if (!texts) return;
    if (heading) heading->SetText(texts->Get("options_heading"));
    if (qualityLabel) qualityLabel->SetText(texts->Get("row_4"));
    if (detailCaption) detailCaption->SetText(texts->Get("detail"));
    for (size_t level = 0; level < qualityButtons.size(); ++level)
        if (qualityButtons[level])
            if (engine::Text* caption = UiKit::Caption(*qualityButtons[level]))
                caption->SetText(texts->Get(fmt::format("quality_{}", level)));
    if (applyButton)
        if (engine::Text* caption = UiKit::Caption(*applyButton)) caption->SetText(texts->Get("apply"));
}

void OptionsPanel::SelectQuality(int level) {
    chosenQuality = level;
    RefreshButtons();
}

void OptionsPanel::ToggleGraphicsDetail() {
    detailChoice = !detailChoice;
    RefreshButtons();
}

void OptionsPanel::Apply() {
    if (manager) {
        manager->PlaySound(SoundId::Close);
        // An unchanged level is not written again. Without a manager the quality choice is
        // dropped, while the detail choice below is still stored.
        if (chosenQuality != manager->qualityLevel) {
            manager->qualityLevel = chosenQuality;
            PlayerPrefs::SetInt(PrefKey::QualityLevel, chosenQuality);
        }
    }
    PlayerPrefs::SetInt(PrefKey::GraphicsDetail, detailChoice ? 1 : 0);
    // Save comes after both SetInt calls so that one write covers both settings.
    PlayerPrefs::Save();
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& OptionsPanel::Messages() const {
    // The base class's messages are included first, so the panel answers those as well as its own
    // three.
    static const engine::MessageTable table = engine::MessageTable::For<OptionsPanel>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("SelectQuality", &OptionsPanel::SelectQuality)
                                                  .On("ToggleGraphicsDetail", &OptionsPanel::ToggleGraphicsDetail)
                                                  .On("Apply", &OptionsPanel::Apply);
    return table;
}
