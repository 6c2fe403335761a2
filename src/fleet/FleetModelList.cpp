/*
 * Builds the screen that lists aircraft types with five counts each, and runs it on a small pool
 * of reused rows. Start sets the texts, ranks the types and starts LayoutWhenReady, which creates
 * the pooled rows after a wait and sets ready; until then Update and FillRows do nothing. The rows
 * vector is the shared data: BuildRanking replaces it, ListRows tells the pool its order, and
 * FillRow and the tap handler index into it. The kind, chosen type, marked row and scroll position
 * live in the manager, so they outlast this screen.
 */
#include "fleet/FleetModelList.h"

#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/FleetLayout.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ListKit.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::TextAnchor;

namespace {

constexpr float HeadsTop = 150;
constexpr float NameWidth = 442;
// The width left beside the name column, shared equally by the count columns. Cells lose Pad on
// both sides, so the name cell starts at 12 and is 442 - 24 = 418 wide.
constexpr float CountWidth = (FleetLayout::ListWidth - NameWidth) / FleetTypeRowView::Counts;
constexpr float Pad = 12;

float CountX(int column) { return NameWidth + CountWidth * static_cast<float>(column); }

GameObject* BuildRow(engine::Transform& parent) {
    GameObject* row = FleetLayout::ListRow(parent, std::string(FleetModelList::RowNamePrefix));
    auto* view = row->AddComponent<FleetTypeRowView>();
    view->typeNameText = FleetLayout::RowCell(*row, "TypeName", Pad, NameWidth - 2 * Pad, TextAnchor::MiddleLeft);
    view->typeNameText->SetFontStyle(engine::FontStyle::Bold);
    // Text c lies under columnHeaders[c] and shows counts[c] from FillRow, so these three orders
    // have to change together.
    for (int c = 0; c < FleetTypeRowView::Counts; ++c)
        view->countTexts[static_cast<std::size_t>(c)] =
            FleetLayout::RowCell(*row, fmt::format("Count{}", c), CountX(c) + Pad, CountWidth - 2 * Pad,
                                 TextAnchor::MiddleRight);
    return row;
}

engine::Button* Tab(GameObject& sheet, const std::string& name, float x) {
    engine::Button* b = UiKit::ColouredButton(sheet, name, "", Theme::BodySize, Theme::Teal);
    b->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {x, -86}, {200, 48});
    return b;
}

GameObject* BuildScreen() {
    const FleetLayout::Frame frame = FleetLayout::ScreenFrame("FleetByTypeList");
    auto* screen = frame.root->AddComponent<FleetModelList>();
    GameObject& sheet = *frame.sheet;
    screen->titleText = frame.heading;
    frame.close->onClick.AddListener(*screen, [screen] { screen->OnCloseButton(); });
    // This screen has no help topic.
    frame.help->gameObject().SetActive(false);

    screen->passengerTab = Tab(sheet, "PassengerTab", Theme::Margin);
    // The 200 is the button width set in Tab; if that width changes, this offset must follow or
    // the gap between the tabs is lost.
    screen->freightTab = Tab(sheet, "FreightTab", Theme::Margin + 200 + Theme::Gap);
    screen->passengerTab->onClick.AddListener(*screen, [screen] { screen->OnPassengerTab(); });
    screen->freightTab->onClick.AddListener(*screen, [screen] { screen->OnFreightTab(); });
    screen->allTypesButton = FleetLayout::RimmedButton(sheet, "AllTypesButton", "", Theme::BodySize, Theme::RadiusMedium);
    FleetLayout::At(&screen->allTypesButton->gameObject(), {1, 1}, {1, 1}, {-Theme::Margin, -86}, {280, 48});
    screen->allTypesButton->onClick.AddListener(*screen, [screen] { screen->OnAllTypesButton(); });

    GameObject* heads = FleetLayout::ListArea(sheet, screen->list, HeadsTop);
    screen->typeHeader = FleetLayout::HeadLabel(*heads, "TypeHead", Pad, NameWidth - 2 * Pad, TextAnchor::MiddleLeft);
    for (int c = 0; c < FleetTypeRowView::Counts; ++c)
        screen->columnHeaders[static_cast<std::size_t>(c)] = FleetLayout::HeadLabel(
            *heads, fmt::format("CountHead{}", c), CountX(c) + Pad, CountWidth - 2 * Pad, TextAnchor::MiddleRight);
    return frame.root;
}

}  // namespace

void FleetModelList::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

// Without a manager the coroutine is never started, so ready stays false and the list remains
// inert.
void FleetModelList::Start() {
    list.source = this;
    if (!manager) return;
    textTable = FleetLayout::LoadTexts(FleetLayout::FleetTablePrefix, manager);
    titleText->SetText(textTable.Get("types_title"));
    UiKit::Caption(*passengerTab)->SetText(textTable.Get("tab_passenger"));
    UiKit::Caption(*freightTab)->SetText(textTable.Get("tab_freight"));
    UiKit::Caption(*allTypesButton)->SetText(textTable.Get("all_types"));
    typeHeader->SetText(textTable.Get("type_column"));
    for (int c = 0; c < FleetTypeRowView::Counts; ++c)
        columnHeaders[static_cast<std::size_t>(c)]->SetText(textTable.Get(fmt::format("types_column_{}", c)));
    BuildRanking();
    UpdateTabs();
    StartCoroutine(LayoutWhenReady(), std::string(LayoutRoutine));
}

// Rows have to exist before they are ordered and laid out, and a saved scroll is applied after the
// layout at 0, which would otherwise override it. The restoreScroll flag is read once, here, so
// the return message has to arrive before the wait ends.
engine::Coroutine FleetModelList::LayoutWhenReady() {
    co_await engine::WaitForSeconds{0};
    if (!manager) co_return;
    FleetLayout::CreateRows(list, RowNamePrefix, PoolSize, BuildRow);
    ListRows();
    list.Layout(0);
    if (restoreScroll) RestoreScroll();
    // Set before FillRows, which returns at once while ready is false.
    ready = true;
    FillRows();
}

void FleetModelList::BuildRanking() {
    if (!manager) return;
    rows = FleetListRules::TypeRanking(*manager);
}

// Hands the pool the plain order, 0, 1, 2 for three types, so a list position is also an index
// into rows. OpenFleetListForRow relies on this.
void FleetModelList::ListRows() {
    std::vector<int> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    list.SetOrder(order);
}

// Kind 1 lights the freight tab; any other value, or no manager, lights the passenger tab.
void FleetModelList::UpdateTabs() {
    const bool freight = manager && manager->routePlan.kind == 1;
    ListKit::SortLook(*passengerTab, UiKit::Caption(*passengerTab), !freight);
    ListKit::SortLook(*freightTab, UiKit::Caption(*freightTab), freight);
}

void FleetModelList::FillRows() {
    if (ready) list.FillRows();
}

// The item is an index into rows, while r.type is an index into the manager's aircraftTypes; the
// two must not be mixed up. An item out of range leaves the row as it was.
void FleetModelList::FillRow(GameObject& row, int item) {
    auto* view = row.GetComponent<FleetTypeRowView>();
    if (!view || !manager || item < 0 || item >= ItemCount()) return;
    const FleetListRules::TypeRow& r = rows[static_cast<std::size_t>(item)];
    view->typeNameText->SetText(manager->aircraftTypes[static_cast<std::size_t>(r.type)].name);
    const int32_t counts[FleetTypeRowView::Counts] = {r.delivered, r.onRoutes(), r.idle, r.onOrder, r.leased};
    for (int c = 0; c < FleetTypeRowView::Counts; ++c)
        view->countTexts[static_cast<std::size_t>(c)]->SetText(NumberFormat::FormatInt(counts[c]));
}

void FleetModelList::Update() {
    if (!ready) return;
    if (GameObject* tapped = list.FollowFrame(highlightRow)) OpenFleetListForRow(*tapped);
}

// The kind is stored before the ranking, because TypeRanking is given nothing but the manager. If
// a tab is pressed before the rows exist, only the data and tabs change here, and LayoutWhenReady
// lays out the new rows later.
void FleetModelList::ShowKind(int kind) {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    manager->routePlan.kind = kind;
    BuildRanking();
    ListRows();
    if (ready) list.Layout(0);
    UpdateTabs();
    FillRows();
}

void FleetModelList::OnPassengerTab() { ShowKind(0); }
void FleetModelList::OnFreightTab() { ShowKind(1); }

// A tap on the third row gives n = 2: typeListRow becomes 2, for the mark on return, and
// typeFilter becomes rows[2].type. A row with no valid position opens nothing.
void FleetModelList::OpenFleetListForRow(const GameObject& row) {
    if (!manager) return;
    manager->PlaySound(SoundId::Select);
    const int n = list.RankOf(row);
    if (n < 0 || n >= ItemCount()) return;
    manager->routePlan.planning = false;
    manager->lists.fleet.typeListRow = n;
    manager->lists.fleet.allTypes = false;
    manager->selection.typeFilter = rows[static_cast<std::size_t>(n)].type;
    OpenFleetList();
}

void FleetModelList::OnAllTypesButton() {
    if (!manager) return;
    manager->PlaySound(SoundId::Select);
    manager->lists.fleet.allTypes = true;
    // No single type is chosen, so the filter holds -1, which is no index.
    manager->selection.typeFilter = -1;
    OpenFleetList();
}

// Both callers have checked the manager. The scroll is saved while the list still exists, and the
// screen is destroyed only if the next one opened, so a failed opening leaves the player here.
void FleetModelList::OpenFleetList() {
    manager->lists.fleet.fromNews = false;
    SaveScroll();
    if (OpenScreen(FleetListPath)) GameObject::Destroy(&gameObject());
}

void FleetModelList::OnCloseButton() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

// Uses the manager unchecked; LayoutWhenReady tests it beforehand.
void FleetModelList::RestoreScroll() {
    list.LayoutAt(manager->lists.fleet.typeListScroll.y);
    highlightRow = manager->lists.fleet.typeListRow;
}

void FleetModelList::SaveScroll() {
    if (!manager || !list.content) return;
    const engine::Vector3 p = list.content->localPosition();
    manager->lists.fleet.typeListScroll = {p.x, p.y, p.z};
}

// Built once, on the first call, and shared by all instances. The return message and the coroutine
// are found by name here, so each string must be the one its sender or starter uses.
const engine::MessageTable& FleetModelList::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<FleetModelList>()
                                                  .Include(PanelBase::Messages())
                                                  .On(std::string(ReturnMessage), &FleetModelList::RequestRestore)
                                                  .On(std::string(LayoutRoutine), &FleetModelList::LayoutWhenReady);
    return table;
}
