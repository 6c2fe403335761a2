#include "fleet/FleetListScreen.h"

#include <string>

#include <fmt/format.h>

#include "actions/fleet/FleetEdits.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/CabinLayoutScreen.h"
#include "fleet/CabinPlan.h"
#include "fleet/FleetLayout.h"
#include "fleet/FleetListRules.h"
#include "fleet/FleetModelList.h"
#include "fleet/FleetThresholdPanel.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ListKit.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using Status = FleetListRules::Status;

namespace {

constexpr float HeadsTop = 150;
constexpr float Pad = 10;
constexpr float LegSize = 18;

// The columns, left to right.
enum Col { TypeCol, StatusCol, SeatsCol, RangeCol, LifeCol, ValueCol, ConditionCol };
constexpr float ColumnWidths[] = {230, 310, 160, 120, 120, 140, 112};
// The column each sort button heads, for kinds 1 to 6.
constexpr Col SortColumns[] = {TypeCol, StatusCol, RangeCol, LifeCol, ValueCol, ConditionCol};

float ColumnX(int column) {
    float x = 0;
    for (int i = 0; i < column; ++i) x += ColumnWidths[i];
    return x;
}

Text* Cell(GameObject& row, const std::string& name, int column, TextAnchor align, float shorter = 0) {
    return FleetLayout::RowCell(row, name, ColumnX(column) + Pad, ColumnWidths[column] - 2 * Pad - shorter, align);
}

GameObject* BuildRow(engine::Transform& parent) {
    GameObject* row = FleetLayout::ListRow(parent, std::string(FleetListScreen::RowNamePrefix));
    auto* view = row->AddComponent<FleetRowView>();
    view->typeNameText = Cell(*row, "TypeName", TypeCol, TextAnchor::MiddleLeft);
    view->typeNameText->SetFontStyle(engine::FontStyle::Bold);
    view->statusText = Cell(*row, "Status", StatusCol, TextAnchor::MiddleLeft, LegSize + 4);
    view->seatsText = Cell(*row, "Seats", SeatsCol, TextAnchor::MiddleRight);
    view->rangeText = Cell(*row, "Range", RangeCol, TextAnchor::MiddleRight);
    view->serviceLifeText = Cell(*row, "ServiceLife", LifeCol, TextAnchor::MiddleRight);
    view->valueText = Cell(*row, "Value", ValueCol, TextAnchor::MiddleRight);
    view->conditionText = Cell(*row, "Condition", ConditionCol, TextAnchor::MiddleRight);
    // The mark of one leg of a service with a stop, at the end of the status column.
    GameObject* leg = UiKit::Node(*row, "Leg");
    leg->rectTransform()->Place({0, 0.5f}, {1, 0.5f}, {ColumnX(SeatsCol) - Pad, 0}, {LegSize, LegSize});
    view->legMarker = UiKit::Face(*leg, Theme::Teal, LegSize / 2);
    return row;
}

GameObject* BuildScreen() {
    const FleetLayout::Frame frame = FleetLayout::ScreenFrame("FleetListScreen");
    auto* screen = frame.root->AddComponent<FleetListScreen>();
    GameObject& sheet = *frame.sheet;
    screen->titleText = frame.heading;
    frame.close->onClick.AddListener(*screen, [screen] { screen->OnCloseButton(); });
    frame.help->onClick.AddListener(*screen, [screen] { screen->ToggleExtraPanel(); });

    // Under the heading: what the list holds, its kind, the way back to the types and the refit.
    GameObject* subtitle = FleetLayout::At(UiKit::Node(sheet, "Subtitle"), {0, 1}, {0, 1}, {Theme::Margin, -86},
                                           {520, 48});
    screen->subtitleText = UiKit::Label(*subtitle, "Text", "", Theme::BodySize, Theme::Ink, TextAnchor::MiddleLeft);
    screen->subtitleText->SetBestFit(true, Theme::SmallSize, Theme::BodySize);
    GameObject* kind = FleetLayout::At(UiKit::Node(sheet, "KindIcon"), {0, 1}, {0, 1},
                                       {Theme::Margin + 520 + Theme::Gap, -92}, {150, 36});
    UiKit::Face(*kind, Theme::Teal, 18);
    screen->kindText = UiKit::Label(*kind, "Text", "", Theme::SmallSize, Theme::OnDark);
    screen->kindText->SetFontStyle(engine::FontStyle::Bold);
    screen->typeListButton = FleetLayout::RimmedButton(sheet, "TypeListButton", "", Theme::BodySize, Theme::RadiusMedium);
    FleetLayout::At(&screen->typeListButton->gameObject(), {1, 1}, {1, 1}, {-Theme::Margin - 280 - Theme::Gap, -86},
                    {200, 48});
    screen->typeListButton->onClick.AddListener(*screen, [screen] { screen->OnTypeListButton(); });
    screen->refitButton = FleetLayout::RimmedButton(sheet, "RefitButton", "", Theme::BodySize, Theme::RadiusMedium);
    FleetLayout::At(&screen->refitButton->gameObject(), {1, 1}, {1, 1}, {-Theme::Margin, -86}, {280, 48});
    screen->refitButton->onClick.AddListener(*screen, [screen] { screen->OnRefitButton(); });

    GameObject* heads = FleetLayout::ListArea(sheet, screen->list, HeadsTop);
    for (int i = 0; i < FleetListScreen::SortButtonCount; ++i) {
        const int column = SortColumns[i];
        engine::Button* b =
            FleetLayout::SortButton(*heads, fmt::format("Sort{}", i), ColumnX(column) + 2, ColumnWidths[column] - 4);
        screen->sortButtons[static_cast<std::size_t>(i)] = b;
        screen->headerLabels[static_cast<std::size_t>(i)] = UiKit::Caption(*b);
        b->onClick.AddListener(*screen, [screen, i] { screen->OnSortButton(i + 1); });
    }
    screen->seatsHeader = FleetLayout::HeadLabel(*heads, "SeatsHead", ColumnX(SeatsCol) + Pad,
                                                 ColumnWidths[SeatsCol] - 2 * Pad, TextAnchor::MiddleRight);

    // The legend the "?" shows over the list.
    GameObject* legend = FleetLayout::At(UiKit::Node(sheet, "Legend"), {1, 1}, {1, 1}, {-Theme::Margin, -142},
                                         {560, 24 + 34.0f * FleetListScreen::LegendLines});
    UiKit::Face(*legend, Theme::Plate, Theme::RadiusMedium)->SetRaycastTarget(true);
    for (int i = 0; i < FleetListScreen::LegendLines; ++i) {
        GameObject* line = FleetLayout::At(UiKit::Node(*legend, fmt::format("Line{}", i)), {0, 1}, {0, 1},
                                           {20, -12 - 34.0f * static_cast<float>(i)}, {520, 32});
        screen->legendLabels[static_cast<std::size_t>(i)] =
            UiKit::Label(*line, "Text", "", Theme::SmallSize, Theme::OnDark, TextAnchor::MiddleLeft);
        screen->legendLabels[static_cast<std::size_t>(i)]->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    }
    screen->extraPanel = legend;
    return frame.root;
}

}  // namespace

void FleetListScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

int FleetListScreen::ItemCount() const {
    return manager ? manager->FleetSize(FleetListRules::Company(*manager)) : 0;
}

void FleetListScreen::Start() {
    list.source = this;
    if (!manager) return;
    LoadTexts();
    manager->lists.fleet.sort = manager->lists.fleet.savedSort;
    Sort();
    RefreshHeaders();
    extraPanel->SetActive(false);
    typeListButton->gameObject().SetActive(!manager->lists.fleet.fromNews);
    UiKit::Caption(*refitButton)
        ->SetText(texts.Get(manager->lists.fleet.allTypes ? "refit_all_types" : "refit_one_type"));
    refitButton->gameObject().SetActive(FleetListRules::RefitOffered(*manager, count()));
    StartCoroutine(LayoutWhenReady(), std::string(LayoutRoutine));
}

void FleetListScreen::LoadTexts() {
    texts = FleetLayout::LoadTexts(FleetLayout::FleetTablePrefix, manager);
    titleText->SetText(texts.Get("list_title"));
    for (int i = 0; i < SortButtonCount; ++i)
        headerLabels[static_cast<std::size_t>(i)]->SetText(texts.Get(fmt::format("header_{}", i)));
    seatsHeader->SetText(texts.Get("seats_column"));
    UiKit::Caption(*typeListButton)->SetText(texts.Get("by_type"));
    for (int i = 0; i < LegendLines; ++i)
        legendLabels[static_cast<std::size_t>(i)]->SetText(texts.Get(fmt::format("legend_{}", i)));
}

engine::Coroutine FleetListScreen::LayoutWhenReady() {
    co_await engine::WaitForSeconds{0};
    if (!manager) co_return;
    FleetLayout::CreateRows(list, RowNamePrefix, PoolSize, BuildRow);
    list.Layout(0);
    if (restorePending) RestoreScroll();
    rowsReady = true;
    FillRows();
}

void FleetListScreen::Sort() {
    order = FleetListRules::Sort(*manager);
    list.SetOrder(std::vector<int>(order.begin(), order.end()));
}

void FleetListScreen::RefreshHeaders() {
    if (!manager) return;
    const int kind = manager->lists.fleet.sort.kind;
    for (int i = 0; i < SortButtonCount; ++i)
        ListKit::SortLook(*sortButtons[static_cast<std::size_t>(i)], headerLabels[static_cast<std::size_t>(i)],
                          kind >= 1 && i == kind - 1);
    const bool freight = manager->routePlan.kind == 1;
    kindText->SetText(texts.Get(freight ? "kind_freight" : "kind_passenger"));
    // What the list holds, and how many.
    const std::string n = NumberFormat::FormatInt(count());
    const int32_t type = manager->selection.typeFilter;
    if (manager->lists.fleet.allTypes)
        subtitleText->SetText(TextTable::Insert(texts.Get(freight ? "list_all_freight" : "list_all_passenger"), {n}));
    else if (manager->aircraftTypes.Contains(type))
        subtitleText->SetText(TextTable::Insert(texts.Get("list_one_type"),
                                                {manager->aircraftTypes[static_cast<std::size_t>(type)].name, n}));
    if (!manager->lists.fleet.allTypes && manager->aircraftTypes.Contains(type))
        kindText->SetText(texts.Get(manager->aircraftTypes[static_cast<std::size_t>(type)].cabinClasses == 0
                                        ? "kind_freight"
                                        : "kind_passenger"));
}

void FleetListScreen::FillRows() {
    if (rowsReady) list.FillRows();
}

void FleetListScreen::FillRow(GameObject& row, int fleetIndex) {
    auto* view = row.GetComponent<FleetRowView>();
    if (!view || !manager || fleetIndex < 0 || fleetIndex >= ItemCount()) return;
    const GameManager& gm = *manager;
    const int company = FleetListRules::Company(gm);
    const Aircraft& a = gm.fleets[static_cast<std::size_t>(company)][static_cast<std::size_t>(fleetIndex)];
    const AircraftType& t = gm.aircraftTypes[static_cast<std::size_t>(a.typeIndex)];
    view->typeNameText->SetText(t.name);
    view->legMarker->SetColor(Theme::Teal.WithAlpha(0));

    const Status status = FleetListRules::StatusOf(gm, company, a);
    switch (status) {
        case Status::OnOrder:
            view->statusText->SetColor(Theme::Ink);
            view->statusText->SetText(texts.Get("status_on_order"));
            break;
        case Status::Waiting:
            view->statusText->SetColor(Theme::Teal);
            view->statusText->SetText(texts.Get("status_waiting"));
            break;
        case Status::Idle:
            view->statusText->SetColor(Theme::Bad);
            view->statusText->SetText(texts.Get("status_idle"));
            break;
        case Status::OnRoute: {
            const Route& r = gm.routes[static_cast<std::size_t>(company)]
                                      [static_cast<std::size_t>(fleet_edits::RouteOf(gm, company, a))];
            view->statusText->SetColor(Theme::Ink);
            view->statusText->SetText(gm.airports[static_cast<std::size_t>(r.airports[0])].name +
                                      texts.Get("route_separator") +
                                      gm.airports[static_cast<std::size_t>(r.airports[1])].name);
            if (r.legIndex >= 1) view->legMarker->SetColor(Theme::Teal);
            break;
        }
    }
    if (status == Status::OnOrder) {
        view->serviceLifeText->SetText("");
        view->conditionText->SetText("");
    } else {
        view->serviceLifeText->SetText(fmt::format("{}{}", a.serviceLifeMonths, texts.Get("life_suffix")));
        view->serviceLifeText->SetColor(a.serviceLifeMonths > 0 ? Theme::Ink : Theme::Bad);
        view->conditionText->SetText(fmt::format("{}{}", a.condition / 10, texts.Get("percent")));
    }
    view->rangeText->SetText(gm.optionValuePrimary != 0
                                 ? NumberFormat::FormatInt(GameManager::KmToMiles(a.range)) + texts.Get("miles")
                                 : NumberFormat::FormatInt(a.range) + texts.Get("km"));
    const std::string& separator = texts.Get("seat_separator");
    view->seatsText->SetText(t.cabinClasses >= 1
                                 ? fmt::format("{}{}{}{}{}", a.seats[0], separator, a.seats[1], separator, a.seats[2])
                                 : fmt::format("{}{}", a.seats[0], texts.Get("freight_unit")));
    view->valueText->SetText(a.bookValue != 0
                                 ? TextTable::Insert(texts.Get("money"), {NumberFormat::FormatMoney(a.bookValue)})
                                 : texts.Get("leased"));
}

void FleetListScreen::Update() {
    if (!rowsReady) return;
    if (GameObject* tapped = list.FollowFrame(highlightRow)) OpenDetailForRow(*tapped);
}

void FleetListScreen::OnSortButton(int kind) {
    if (!manager) return;
    manager->PlaySound(SoundId::Sort);
    ListSort& sort = manager->lists.fleet.sort;
    if (kind == sort.kind) sort.descending = !sort.descending;
    sort.kind = kind;
    Sort();
    RefreshHeaders();
    FillRows();
}

void FleetListScreen::OpenDetailForRow(const GameObject& row) {
    if (!manager) return;
    manager->PlaySound(SoundId::Select);
    const int r = list.RankOf(row);
    if (manager->periodOver || manager->selection.viewedCompany != GameConstants::PlayerCompany) return;
    if (r < 0 || r >= count()) return;
    FleetListState& state = manager->lists.fleet;
    manager->routePlan.detailFromRouteScreen = false;
    state.rememberedRow = r;
    const engine::Vector3 p = list.content->localPosition();
    state.scrollPosition = {p.x, p.y, p.z};
    state.shownRow = r;
    state.rowCount = count();
    if (OpenScreen(ScreenPaths::AircraftDetail)) GameObject::Destroy(&gameObject());
}

void FleetListScreen::RestoreScroll() {
    list.LayoutAt(manager->lists.fleet.scrollPosition.y);
    highlightRow = manager->lists.fleet.rememberedRow;
}

void FleetListScreen::OnTypeListButton() {
    if (!manager) return;
    manager->PlaySound(SoundId::Confirm);
    if (GameObject* types = OpenScreen(FleetModelList::PrefabPath)) {
        types->SendMessage(FleetModelList::ReturnMessage, engine::SendMessageOptions::DontRequireReceiver);
        GameObject::Destroy(&gameObject());
    }
}

void FleetListScreen::OnCloseButton() {
    if (manager) {
        manager->PlaySound(SoundId::Close);
        manager->lists.fleet.fromNews = false;
    }
    GameObject::Destroy(&gameObject());
}

void FleetListScreen::ToggleExtraPanel() {
    if (manager) manager->PlaySound(SoundId::SubPanel);
    extraPanel->SetActive(!extraPanel->activeSelf());
}

// ---- the refit ----

void FleetListScreen::OnRefitButton() {
    if (!manager || !FleetListRules::RefitOffered(*manager, count())) return;
    ShowMessage(DialogKind::Question, MessageId::AskRefitFleet);
}

void FleetListScreen::OnMessageYes() {
    PanelBase::OnMessageYes();
    if (!manager) return;
    if (manager->dialogMessageId == MessageId::AskRefitFleet) {
        manager->order.refit = true;
        FleetThresholdPanel::OpenOver(gameObject());
    } else if (manager->dialogMessageId == MessageId::AskRefitMatching) {
        ApplyRefit();
    }
}

void FleetListScreen::OnThresholdChosen() {
    if (!manager) return;
    const RefitFleet refit = FleetListRules::Refit(*manager);
    if (const actions::Verdict verdict = refit.Check(*manager); !verdict.ok()) {
        ShowRefusal(DialogKind::Error, verdict);
        return;
    }
    if (manager->lists.fleet.allTypes) {
        manager->dialogArgument = NumberFormat::FormatMoney(refit.Plan(*manager).total);
        ShowMessage(DialogKind::Question, MessageId::AskRefitMatching);
        return;
    }
    // One type: its new cabin is laid out in the cabin editor, from the first of the type's aircraft.
    manager->lists.fleet.rowCount = count();
    if (!FleetListRules::SelectFirstListed(*manager)) return;
    manager->order.refit = true;
    manager->cabin.singleAircraft = false;
    CabinPlan::LoadFromAircraft(
        *manager, manager->fleets[GameConstants::PlayerCompany][static_cast<std::size_t>(manager->selection.aircraft)]);
    manager->PlaySound(SoundId::Select);
    if (OpenScreen(CabinLayoutScreen::PrefabPath)) GameObject::Destroy(&gameObject());
}

void FleetListScreen::ApplyRefit() {
    if (const auto done = actions::Perform(*manager, FleetListRules::Refit(*manager)); !done.ok()) {
        ShowRefusal(DialogKind::Error, done.verdict);
        return;
    }
    // The message carries the total the question asked about, still the dialog's argument.
    StartDelayedCall(DialogKind::Information, MessageId::RefitComplete);
    RefreshHeaders();
    FillRows();
    BroadcastUi();
}

const engine::MessageTable& FleetListScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<FleetListScreen>()
                                                  .Include(PanelBase::Messages())
                                                  .On(std::string(ReturnMessage), &FleetListScreen::RequestRestore)
                                                  .On(std::string(ThresholdMessage), &FleetListScreen::OnThresholdChosen)
                                                  .On(std::string(LayoutRoutine), &FleetListScreen::LayoutWhenReady);
    return table;
}
