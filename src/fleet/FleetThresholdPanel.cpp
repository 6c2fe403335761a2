#include "fleet/FleetThresholdPanel.h"

#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/FleetLayout.h"
#include "fleet/FleetListScreen.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

GameObject* BuildPanel() {
    GameObject* root = FleetLayout::Root("FleetThresholdPanel", FleetLayout::PanelOrder);
    GameObject* sheet = FleetLayout::Sheet(*root, {680, 440});
    auto* panel = root->AddComponent<FleetThresholdPanel>();
    panel->titleText = FleetLayout::Heading(*sheet, "");
    for (int i = 0; i < 2; ++i) {
        engine::Text* info = FleetLayout::Label(*sheet, fmt::format("Info{}", i), {0, 110 - 62.0f * i}, {620, 56},
                                                Theme::BodySize, Theme::Ink);
        info->SetBestFit(true, Theme::SmallestSize, Theme::BodySize);
        panel->infoTexts[static_cast<std::size_t>(i)] = info;
    }
    panel->stepButtons[0] =
        FleetLayout::ButtonAt(*sheet, "MinusButton", "\u2212", {-130, -40}, {64, 64}, Theme::ButtonSize);
    panel->valueText = FleetLayout::Label(*sheet, "Value", {0, -40}, {160, 64}, Theme::HeadingSize, Theme::Teal);
    panel->valueText->SetFontStyle(engine::FontStyle::Bold);
    panel->stepButtons[1] = FleetLayout::ButtonAt(*sheet, "PlusButton", "+", {130, -40}, {64, 64}, Theme::ButtonSize);
    panel->cancelButton = DialogFrame::WayOut(*sheet, "CancelButton", 260);
    DialogFrame::Answers(panel->cancelButton->gameObject(), {}, {panel->cancelButton});
    panel->okButton = FleetLayout::ButtonAt(*sheet, "OkButton", "", {186, -164}, {260, Theme::ButtonHeight});
    panel->stepButtons[0]->onClick.AddListener(*panel, [panel] { panel->OnMinusButton(); });
    panel->stepButtons[1]->onClick.AddListener(*panel, [panel] { panel->OnPlusButton(); });
    panel->cancelButton->onClick.AddListener(*panel, [panel] { panel->OnCancelButton(); });
    panel->okButton->onClick.AddListener(*panel, [panel] { panel->OnOkButton(); });
    return root;
}

}  // namespace

void FleetThresholdPanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPanel); }

FleetThresholdPanel* FleetThresholdPanel::OpenOver(GameObject& screen) {
    return FleetLayout::OpenOver<FleetThresholdPanel>(PrefabPath, screen);
}

void FleetThresholdPanel::SetOpener(GameObject* screen) {
    opener = screen ? screen->handle() : engine::Handle<GameObject>();
}

void FleetThresholdPanel::Start() {
    if (!manager) return;
    texts = FleetLayout::LoadTexts(FleetLayout::FleetTablePrefix, manager);
    titleText->SetText(texts.Get("threshold_title"));
    infoTexts[0]->SetText(texts.Get("threshold_info_a"));
    infoTexts[1]->SetText(texts.Get("threshold_info_b"));
    UiKit::Caption(*okButton)->SetText(texts.Get("ok"));
    UiKit::Caption(*cancelButton)->SetText(texts.Get("cancel"));
    manager->order.fleetThreshold = Highest;
    Refresh();
}

void FleetThresholdPanel::Refresh() {
    if (!manager) return;
    const int32_t t = manager->order.fleetThreshold;
    valueText->SetText(fmt::format("{}{}", t, texts.Get("percent")));
    ButtonLook::Set(stepButtons[0], t > Lowest);
    ButtonLook::Set(stepButtons[1], t < Highest);
}

void FleetThresholdPanel::Step(int32_t by) {
    if (!manager) return;
    manager->PlaySound(SoundId::Step);
    const int32_t next = manager->order.fleetThreshold + by;
    if (next >= Lowest && next <= Highest) manager->order.fleetThreshold = next;
    Refresh();
}

void FleetThresholdPanel::OnMinusButton() { Step(-StepSize); }
void FleetThresholdPanel::OnPlusButton() { Step(StepSize); }

void FleetThresholdPanel::OnOkButton() {
    if (GameObject* screen = opener.get())
        screen->SendMessage(FleetListScreen::ThresholdMessage, engine::SendMessageOptions::DontRequireReceiver);
    GameObject::Destroy(&gameObject());
}

void FleetThresholdPanel::OnCancelButton() {
    if (manager) manager->PlaySound(SoundId::Press);
    GameObject::Destroy(&gameObject());
}
