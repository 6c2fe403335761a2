/*
 * Builds the notice's sheet in code and fills it when it starts. BuildPanel hands the labels it
 * creates to the component, and Start and ShowRoute write to them without a null check, so the
 * builder has to set each one. The texts come from the manager's language and route plan. Close
 * passes word to the HUD, and in globe mode to the globe map, before the object is destroyed.
 */
#include "reports/InfoHintPanel.h"

#include <fmt/format.h>

#include "actions/company/MilestoneTerms.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/ReportLayout.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "ui/DialogFrame.h"
#include "ui/GameHud.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr engine::Vector2 SheetSize{760, 380};

// The anchor is the middle of the sheet's top edge and y grows upwards, so top is negated to count
// down from that edge. The size given is also the largest that best fit may use; longer text
// shrinks towards Theme::SmallestSize.
Text* Line(GameObject& sheet, const std::string& name, float top, float height, int size, engine::Color colour) {
    GameObject* node = UiKit::Node(sheet, name);
    node->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -top}, {SheetSize.x - 2 * Theme::Margin, height});
    Text* t = UiKit::Label(*node, "Text", "", size, colour, TextAnchor::MiddleCenter);
    t->SetBestFit(true, Theme::SmallestSize, size);
    return t;
}

GameObject* BuildPanel() {
    GameObject* root = ReportLayout::Root("InfoHintPanel", InfoHintPanel::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, SheetSize);
    auto* p = root->AddComponent<InfoHintPanel>();
    p->captionLabels[0] = ReportLayout::Heading(*sheet, "Title", Theme::Margin);
    p->captionLabels[1] = Line(*sheet, "Intro", 92, 36, Theme::BodySize, Theme::OnDark);
    p->routeLabel = Line(*sheet, "Route", 134, 56, Theme::HeadingSize, Theme::Yellow);
    p->routeLabel->SetFontStyle(engine::FontStyle::Bold);
    GameObject* note = UiKit::Node(*sheet, "Note");
    note->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -200}, {SheetSize.x - 2 * Theme::Margin, 80});
    p->captionLabels[2] =
        UiKit::Label(*note, "Text", "", Theme::SmallSize + 2, Theme::OnDark, TextAnchor::MiddleCenter);
    p->captionLabels[2]->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize + 2);
    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    p->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*p, [p] { p->Close(); });
    return root;
}

}  // namespace

void InfoHintPanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPanel); }

std::string InfoHintPanel::RouteText(const GameManager& gm) {
    const auto& planned = gm.routePlan.airports;
    std::string text;
    for (size_t i = 0; i < planned.size(); ++i) {
        // Slot 2 holds -1 when the plan has no third airport: {5, 9, -1} gives the names of 5 and
        // 9 with one separator between them.
        if (i == 2 && planned[2] == -1) break;
        // An index outside the airport table is skipped before it is used. The separator depends
        // on the text so far, not on i, so a skipped first airport leaves no separator in front.
        if (!gm.airports.Contains(planned[i])) continue;
        if (!text.empty()) text += Separator;
        text += gm.airports[planned[i]].name;
    }
    return text;
}

void InfoHintPanel::Start() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    // The keys stand in the order in which BuildPanel fills captionLabels; a caption added to one
    // needs its place in the other.
    const std::string_view keys[] = {"title", "intro", "note"};
    for (size_t k = 0; k < captionLabels.size(); ++k) captionLabels[k]->SetText(table.Get(keys[k]));
    closeLabel->SetText(table.Get("close"));
    ShowRoute();
    engine::Debug::Log(fmt::format("route notice: tutorial step {}", manager->tutorialStep));
    TutorialHooks::OnEvent(manager, TutorialEvent::RouteNoticeShown);
}

void InfoHintPanel::ShowRoute() {
    if (manager) routeLabel->SetText(RouteText(*manager));
}

// Without a manager the notice still closes, but nobody is told.
void InfoHintPanel::Close() {
    if (manager) {
        // The player's own routes: a rival's count earns the player nothing.
        if (MilestoneTerms::FirstClaimable(*manager, MilestoneTerms::RouteTrack) >= 0)
            manager->screens.optionalPanelShown = true;
        GlobalRegistry::Send(GlobalRegistry::gameHud, "ShowMoneyPanel");
        if (manager->screens.globeMode) GlobalRegistry::Send(GlobalRegistry::globeMap, GameHud::GlobeShowPanel, 0);
    }
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& InfoHintPanel::Messages() const {
    static const engine::MessageTable messages =
        engine::MessageTable::For<InfoHintPanel>().Include(PanelBase::Messages()).On("Close", &InfoHintPanel::Close);
    return messages;
}
