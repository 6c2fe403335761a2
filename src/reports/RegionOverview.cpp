/*
 * Builds and runs a dialog in which staff levels are stepped up and down by region while the
 * monthly costs follow. BuildOverview creates the objects and leaves pointers to the changing
 * labels and buttons in the component; Start then picks the company, takes its weights and fills
 * the fixed texts before the first Refresh. A button press goes through StepStaff, which changes
 * the level with a SetStaffLevel action and redraws from the game state, so the labels are never
 * the source of a value. Close messages the opener, if there is one, before the object is
 * destroyed.
 */
#include "reports/RegionOverview.h"

#include <algorithm>

#include <fmt/format.h>

#include "actions/company/SetStaffLevel.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/ReportLayout.h"
#include "simulation/StaffCosts.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr engine::Vector2 SheetSize{1000, 600};
constexpr float TableTop = 100, Pitch = 48;
constexpr float NameX = Theme::Margin, NameW = 290;
constexpr float FigureX = 320, FigureW = 200;
// The minus covers 540 to 592, the level 592 to 652 and the plus 652 to 704, which leaves 36 free
// before the cost column at 740. Moving one of these means checking its neighbours, since nothing
// here detects an overlap.
constexpr float MinusX = 540, StepW = 52, LevelW = 60;
constexpr float CostX = 740, CostW = SheetSize.x - CostX - Theme::Margin;
constexpr std::string_view FigureFormat = "{:.1f}";

constexpr auto Cell = ReportLayout::RowCell;

GameObject* Row(GameObject& sheet, const std::string& name, float top, bool shaded = false) {
    return ReportLayout::TableRow(sheet, name, top, Pitch, shaded);
}

// Anchored to the middle of the parent's left edge and 8 shorter than the pitch: 40 high in a
// pitch of 48, so 4 stay free above and below.
engine::Button* Step(GameObject& row, const std::string& name, const char* glyph, float x) {
    engine::Button* b = UiKit::ColouredButton(row, name, glyph, Theme::ButtonSize, Theme::SkyBlue);
    b->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {x, 0}, {StepW, Pitch - 8});
    return b;
}

GameObject* BuildOverview() {
    GameObject* root = ReportLayout::Root("RegionOverview", RegionOverview::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, SheetSize);
    auto* o = root->AddComponent<RegionOverview>();
    const ReportLayout::TitleLine title = ReportLayout::TitleWithCompany(*sheet);
    o->titleLabel = title.title;
    o->companyLabel = title.company;

    GameObject* head = Row(*sheet, "Headings", TableTop);
    // These words stand only until SetupRows puts in the translated ones, in this same order. The
    // third heading is 2 * 52 + 60 = 164 wide, which centres it over the number between the two
    // buttons.
    o->headingLabels = {Cell(*head, "Region", NameX, NameW, Theme::SmallSize, TextAnchor::MiddleLeft),
                        Cell(*head, "Standard", FigureX, FigureW, Theme::SmallSize, TextAnchor::MiddleRight),
                        Cell(*head, "Level", MinusX, 2 * StepW + LevelW, Theme::SmallSize, TextAnchor::MiddleCenter),
                        Cell(*head, "Cost", CostX, CostW, Theme::SmallSize, TextAnchor::MiddleRight)};
    for (Text* t : o->headingLabels) t->SetColor(Theme::Yellow);
    // The headings use the first pitch, so region r starts at 100 + 48 * (r + 1): region 0 at 148,
    // region 1 at 196. Even regions are shaded.
    for (int r = 0; r < RegionOverview::Regions; ++r) {
        const auto i = static_cast<size_t>(r);
        GameObject* row =
            Row(*sheet, fmt::format("Region{}", r), TableTop + Pitch * static_cast<float>(r + 1), r % 2 == 0);
        o->regionNameLabels[i] = Cell(*row, "Name", NameX, NameW, Theme::BodySize, TextAnchor::MiddleLeft);
        o->regionFigureLabels[i] = Cell(*row, "Standard", FigureX, FigureW, Theme::BodySize, TextAnchor::MiddleRight);
        // Buttons, level and cost share one node so that SetupRows can hide them together; the
        // name and the figure hang on the row itself and stay visible.
        GameObject* group = UiKit::Node(*row, "Staff");
        o->regionGroups[i] = group;
        o->decreaseButtons[i] = Step(*group, "Minus", "\xe2\x88\x92", MinusX);
        o->staffLevelLabels[i] =
            Cell(*group, "Level", MinusX + StepW, LevelW, Theme::BodySize, TextAnchor::MiddleCenter);
        o->staffLevelLabels[i]->SetFontStyle(engine::FontStyle::Bold);
        o->increaseButtons[i] = Step(*group, "Plus", "+", MinusX + StepW + LevelW);
        o->staffCostLabels[i] = Cell(*group, "Cost", CostX, CostW, Theme::BodySize, TextAnchor::MiddleRight);
        // The region is captured by value, so each button keeps its own number after the loop has
        // moved on.
        o->decreaseButtons[i]->onClick.AddListener(*o, [o, r] { o->DecreaseStaff(r); });
        o->increaseButtons[i]->onClick.AddListener(*o, [o, r] { o->IncreaseStaff(r); });
    }
    // The + 1 counts the heading row and the 8 sets the total apart: with six regions it starts at
    // 100 + 48 * 7 + 8 = 444.
    GameObject* total = Row(*sheet, "Total", TableTop + Pitch * (RegionOverview::Regions + 1) + 8);
    o->totalCaptionLabel = Cell(*total, "Caption", NameX, CostX - NameX, Theme::BodySize, TextAnchor::MiddleLeft);
    o->totalCaptionLabel->SetFontStyle(engine::FontStyle::Bold);
    o->totalCostLabel = Cell(*total, "Value", CostX, CostW, Theme::BodySize, TextAnchor::MiddleRight);
    o->totalCostLabel->SetFontStyle(engine::FontStyle::Bold);

    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    o->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*o, [o] { o->Close(); });
    return root;
}

}  // namespace

void RegionOverview::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildOverview); }

// Keeps a handle, not the pointer, because the opener is used only when the overview closes. Null
// clears it, and Close then messages nobody.
void RegionOverview::SetOpener(engine::Transform* object) {
    opener = object ? object->gameObject().handle() : engine::Handle<GameObject>();
}

void RegionOverview::Start() {
    if (!manager) return;
    // The clamp keeps the company a valid index into the per-company tables read below.
    company = std::clamp(manager->selection.viewedCompany, 0, GameConstants::CompanyCapacity - 1);
    // The weights are those of the company as the overview opens.
    regionWeights = StaffCosts::Of(*manager, company).regional;
    // Must come before Refresh, which takes the "a_month" suffix from the texts loaded here, and
    // after the weights, which decide the regions that are dimmed.
    SetupRows();
    Refresh();
}

void RegionOverview::SetupRows() {
    const GameManager& gm = *manager;
    texts = ScreenTexts::Load(TablePrefix, gm.language);
    titleLabel->SetText(texts.Get("title"));
    companyLabel->SetText(gm.companyNames[static_cast<size_t>(company)]);
    const std::string_view headingKeys[] = {"region", "standard", "level", "cost"};
    for (size_t k = 0; k < headingLabels.size(); ++k) headingLabels[k]->SetText(texts.Get(headingKeys[k]));
    totalCaptionLabel->SetText(texts.Get("total"));
    closeLabel->SetText(texts.Get("close"));
    for (int r = 0; r < Regions; ++r) {
        const auto i = static_cast<size_t>(r);
        regionNameLabels[i]->SetText(gm.regionNames[r]);
        if (regionWeights[i] > 0) continue;
        // Nothing needs staff there: no level to set.
        regionGroups[i]->SetActive(false);
        regionNameLabels[i]->SetColor(Theme::OnDark.WithAlpha(0.5f));
        regionFigureLabels[i]->SetColor(Theme::OnDark.WithAlpha(0.5f));
    }
}

// Recomputes everything from the current levels and the weights stored by Start, adding up the
// total afresh on each call. Both buttons are off for a rival; for the player the minus is off at
// level 0 and the plus at HighestLevel.
void RegionOverview::Refresh() {
    if (!manager) return;
    const GameManager& gm = *manager;
    const auto c = static_cast<size_t>(company);
    const bool player = company == GameConstants::PlayerCompany;
    totalCost = 0;
    for (int r = 0; r < Regions; ++r) {
        const auto i = static_cast<size_t>(r);
        const int32_t level = gm.companyRegionStaffLevel[c][i];
        ButtonLook::Set(decreaseButtons[i], player && level > 0);
        ButtonLook::Set(increaseButtons[i], player && level < SetStaffLevel::HighestLevel);
        regionFigureLabels[i]->SetText(fmt::format(fmt::runtime(FigureFormat), gm.companyRegionFloat[c][i]));
        staffLevelLabels[i]->SetText(std::to_string(level));
        regionCosts[i] = StaffCosts::RegionalCost(regionWeights[i], level);
        staffCostLabels[i]->SetText(NumberFormat::FormatMoney(regionCosts[i]) + texts.Get("a_month"));
        totalCost += regionCosts[i];
    }
    totalCostLabel->SetText(NumberFormat::FormatMoney(totalCost) + texts.Get("a_month"));
}

// Repeats the ownership, range and weight checks instead of relying on the buttons' looks, as
// DecreaseStaff and IncreaseStaff can also be called by message with another region number.
void RegionOverview::StepStaff(int region, int direction) {
    if (!manager || company != GameConstants::PlayerCompany || region < 0 || region >= Regions) return;
    const auto i = static_cast<size_t>(region);
    if (regionWeights[i] <= 0) return;
    const int32_t level = manager->companyRegionStaffLevel[GameConstants::PlayerCompany][i] + direction;
    // The action takes the new level itself, not the step: a plus at level 3 asks for 4. If the
    // result is not ok, there is neither a sound nor a redraw.
    if (!actions::Perform(*manager, SetStaffLevel{region, level}).ok()) return;
    manager->PlaySound(SoundId::Step);
    Refresh();
}

void RegionOverview::Close() {
    // The opener may set no receiver for the message, which DontRequireReceiver allows.
    if (GameObject* o = opener.get())
        o->SendMessage(OpenerRefreshMessage, engine::SendMessageOptions::DontRequireReceiver);
    if (manager) manager->PlaySound(SoundId::Confirm);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& RegionOverview::Messages() const {
    static const engine::MessageTable messages = engine::MessageTable::For<RegionOverview>()
                                                     .Include(ScreenBase::Messages())
                                                     .On("SetOpener", &RegionOverview::SetOpener)
                                                     .On("DecreaseStaff", &RegionOverview::DecreaseStaff)
                                                     .On("IncreaseStaff", &RegionOverview::IncreaseStaff)
                                                     .On("Close", &RegionOverview::Close);
    return messages;
}
