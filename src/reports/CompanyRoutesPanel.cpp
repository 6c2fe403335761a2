/*
 * Builds and runs a scrolling table of the routes flown on one airport pair. BuildPanel lays the
 * window out as a prefab; Start then sets a coroutine going that, a frame later, makes the pooled
 * rows, loads the captions and fills the list. CompanyRoutesRules writes the table into the
 * manager's route plan, and FillRow reads it back one row at a time. Until rowsReady is set the
 * list has no rows and must be left alone. The flag routePlan.pairRoutesFromPlanner picks both the
 * pair compared and the screen Back opens.
 */
#include "reports/CompanyRoutesPanel.h"

#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/CompanyRoutesRules.h"
#include "state/CompetitorRow.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/GameHud.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

using Rules = CompanyRoutesRules;

constexpr float ListWidth = 1152;
// The face gives up the gap that CreateRows is told to leave, so a face and its gap together come
// to Theme::RowHeight.
constexpr float RowFaceHeight = Theme::RowHeight - CompanyRoutesPanel::RowGap;

// The leg mark, then the eight columns: left edge and width.
constexpr float LegX = 6, LegWidth = 26;
// Measured from the row's left edge. The first column starts at 38, past the leg mark that ends at
// 6 + 26 = 32, and the last ends at 1026 + 118 = 1144, within the ListWidth of 1152. Heads and
// cells both read these places, so a change here moves them together.
constexpr struct {
    float x, width;
    TextAnchor align;
} ColumnPlaces[CompanyRoutesPanel::Columns] = {
    {38, 196, TextAnchor::MiddleLeft},    {240, 196, TextAnchor::MiddleLeft},  {442, 86, TextAnchor::MiddleRight},
    {536, 196, TextAnchor::MiddleRight},  {738, 80, TextAnchor::MiddleRight},  {824, 90, TextAnchor::MiddleRight},
    {920, 100, TextAnchor::MiddleRight},  {1026, 118, TextAnchor::MiddleRight},
};
// Text keys of the heads, in the order of ColumnPlaces and of the cells in BuildRow. SetCaptions
// swaps the key at index 6 when the plan is for freight.
constexpr std::string_view ColumnKeys[CompanyRoutesPanel::Columns] = {
    "company", "aircraft", "flights", "fares", "quality", "load_factor", "passengers", "result"};

// Makes one blank row for the pool and leaves pointers to its labels in the row's component, so
// FillRow can write another route into it without searching the children.
GameObject* BuildRow(engine::Transform& parent) {
    // A row only shows: a face without a button.
    GameObject* row = GameObject::CreateUI(std::string(CompanyRoutesPanel::RowNamePrefix), &parent);
    row->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {ListWidth, RowFaceHeight});
    UiKit::Face(*row, Theme::White, Theme::RadiusSmall / 2);
    auto* r = row->AddComponent<MarkerBehaviourI>();
    GameObject* leg = UiKit::Node(*row, "Leg");
    leg->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {LegX, 0}, {LegWidth, LegWidth});
    UiKit::Face(*leg, Theme::Teal, LegWidth / 2);
    r->legText = UiKit::Label(*leg, "Text", "", Theme::SmallSize, Theme::OnDark);
    r->legText->SetFontStyle(engine::FontStyle::Bold);
    r->legIcon = leg;
    // Addresses of the row's label fields, so the loop below can both make and assign them. Their
    // order must match names and ColumnPlaces, or figures land under the wrong head.
    Text** cells[CompanyRoutesPanel::Columns] = {&r->companyLabel,    &r->aircraftLabel,   &r->flightsLabel,
                                                 &r->faresLabel,      &r->qualityLabel,    &r->loadFactorLabel,
                                                 &r->passengersLabel, &r->resultLabel};
    const char* names[] = {"Company", "Aircraft", "Flights", "Fares", "Quality", "LoadFactor", "Passengers", "Result"};
    for (int c = 0; c < CompanyRoutesPanel::Columns; ++c) {
        Text* t = ListKit::Cell(*row, names[c], ColumnPlaces[c].x, ColumnPlaces[c].width, ColumnPlaces[c].align);
        t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);  // a long text shrinks on its line
        t->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
        *cells[c] = t;
    }
    r->companyLabel->SetFontStyle(engine::FontStyle::Bold);
    return row;
}

// Builds the window and hands its labels and buttons to the panel component. Captions given as ""
// here get their wording from SetCaptions, once the language is known.
GameObject* BuildPanel() {
    GameObject* root = ListKit::Screen("CompanyRoutesPanel", CompanyRoutesPanel::SortingOrder);
    auto* panel = root->AddComponent<CompanyRoutesPanel>();
    // As wide as the list with a margin on either side.
    GameObject* window = ListKit::Sheet(*root, ListWidth + 2 * Theme::Margin, 100);
    panel->titleLabel = ListKit::Heading(*window, 60, 540);
    panel->titleLabel->SetBestFit(true, Theme::BodySize - 4, Theme::HeadingSize - 8);

    // The kind compared, the fare display and the legend, at the top right.
    GameObject* kind = UiKit::Node(*window, "Kind");
    kind->rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin - 400, -24}, {120, 44});
    UiKit::Face(*kind, Theme::Well, Theme::RadiusSmall);
    panel->kindIcon = UiKit::Label(*kind, "Text", "", Theme::SmallSize, Theme::Ink);
    panel->kindIcon->SetFontStyle(engine::FontStyle::Bold);
    panel->fareModeButton =
        ListKit::CornerButton(*window, "FareModeButton", "", Theme::Teal, {-Theme::Margin - 70, -24}, {260, 44});
    UiKit::Caption(*panel->fareModeButton)->SetBestFit(true, Theme::SmallestSize, Theme::BodySize - 2);
    panel->fareModeButton->onClick.AddListener(*panel, [panel] { panel->ToggleFareMode(); });
    engine::Button* info = ListKit::CornerButton(*window, "InfoButton", "?", Theme::Teal, {-Theme::Margin, -24}, {56, 44});
    info->onClick.AddListener(*panel, [panel] { panel->ToggleInfo(); });

    GameObject* heads = UiKit::Node(*window, "Heads");
    // Same left margin and width as the list, so that ColumnPlaces puts each head straight above
    // its cells.
    heads->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -84}, {ListWidth, 44});
    for (int c = 0; c < CompanyRoutesPanel::Columns; ++c) {
        GameObject* head = UiKit::Node(*heads, fmt::format("Head{}", c));
        // One line high: a long head shrinks rather than wraps.
        head->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {ColumnPlaces[c].x, 0}, {ColumnPlaces[c].width, 26});
        Text* t = UiKit::Label(*head, "Text", "", Theme::SmallSize, Theme::Ink, ColumnPlaces[c].align);
        t->SetFontStyle(engine::FontStyle::Bold);
        t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        t->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
        panel->columnLabels[static_cast<size_t>(c)] = t;
    }
    // The heads end at 84 + 44 = 128 below the top, so a list starting at 136 leaves 8 between
    // them. The lower inset keeps the list clear of the two buttons at the bottom.
    panel->list.MakeScrollView(*window, {Theme::Margin, Theme::Margin + Theme::ButtonHeight + Theme::Gap},
                               {-Theme::Margin, -136});

    engine::Button* back = UiKit::ColouredButton(*window, "BackButton", "", Theme::BodySize, Theme::DarkGray);
    DialogFrame::Answers(back->gameObject(), {}, {back});
    back->gameObject().rectTransform()->Place({0, 0}, {0, 0}, {Theme::Margin, Theme::Margin}, {220, Theme::ButtonHeight});
    back->onClick.AddListener(*panel, [panel] { panel->Back(); });
    panel->backLabel = UiKit::Caption(*back);
    engine::Button* map = UiKit::ColouredButton(*window, "MapButton", "", Theme::BodySize, Theme::SkyBlue);
    map->gameObject().rectTransform()->Place({1, 0}, {1, 0}, {-Theme::Margin, Theme::Margin}, {260, Theme::ButtonHeight});
    map->onClick.AddListener(*panel, [panel] { panel->CloseToMap(); });
    panel->mapLabel = UiKit::Caption(*map);

    // The legend over the list, shown and hidden by the "?" button.
    GameObject* overlay = UiKit::Node(*window, "Info");
    overlay->rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin, -76}, {520, 190});
    // As a raycast target the plate takes the clicks that fall on it, which would otherwise go on
    // to the list beneath.
    UiKit::Face(*overlay, Theme::Plate, Theme::RadiusMedium)->SetRaycastTarget(true);
    GameObject* body = UiKit::Node(*overlay, "Text");
    body->rectTransform()->Stretch(18);
    panel->infoText = UiKit::Label(*body, "Text", "", Theme::SmallSize, Theme::OnDark, TextAnchor::UpperLeft);
    panel->infoText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    panel->infoText->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    panel->infoOverlay = overlay;
    return root;
}

}  // namespace

void CompanyRoutesPanel::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPanel); }

// The manager is looked up first because the coroutine tests it when it resumes. The legend is
// built visible, so it is hidden here.
void CompanyRoutesPanel::Start() {
    FindManager();
    fareMode = 0;
    StartCoroutine(BuildListLater(), std::string(BuildRoutineName));
    if (infoOverlay) infoOverlay->SetActive(false);
}

engine::Coroutine CompanyRoutesPanel::BuildListLater() {
    co_await engine::NextFrame{};
    // The pool's size, row names and source are set before CreateRows makes the rows.
    list.poolSize = PoolSize;
    list.rowNamePrefix = std::string(RowNamePrefix);
    list.source = this;
    list.CreateRows(BuildRow, RowGap);
    // Set only now that the rows exist: Update, Rebuild and ToggleFareMode test it and leave the
    // list alone before this point.
    rowsReady = true;
    // Without a manager there is nothing to list, so the blank rows are hidden and the captions
    // stay empty.
    if (!manager) {
        for (GameObject* row : list.rows) row->SetActive(false);
        co_return;
    }
    // Captions come first, because FillRow takes wordings such as "no_aircraft" from the table
    // that SetCaptions loads.
    SetCaptions();
    BuildRows();
}

void CompanyRoutesPanel::Update() {
    if (rowsReady) list.ScrollCheck();
}

// Fills the competitor table and shows it from the top. BuildTable has to run first, since
// RowCount reads the count it writes. Needs a manager and finished rows; both callers see to that.
void CompanyRoutesPanel::BuildRows() {
    Rules::BuildTable(*manager);
    // The table is already in display order, so the list order is simply each row's own index:
    // three routes give 0, 1, 2.
    std::vector<int> rows(static_cast<size_t>(Rules::RowCount(*manager)));
    std::iota(rows.begin(), rows.end(), 0);
    list.SetOrder(rows);
    // Back at the top, the pool's names and places with it, however far it was scrolled.
    list.Layout(0);
    list.FillRows();
}

// A call that comes before the rows are ready is dropped without loss, as BuildListLater builds
// the list itself once they are.
void CompanyRoutesPanel::Rebuild() {
    if (manager && rowsReady) BuildRows();
}

int CompanyRoutesPanel::ItemCount() const { return manager ? Rules::RowCount(*manager) : 0; }

// Writes one table row into a pooled row. Every cell is set each time, with the text colour and
// the leg mark, because the row may still show the route it held before.
void CompanyRoutesPanel::FillRow(GameObject& row, int index) {
    auto* r = row.GetComponent<MarkerBehaviourI>();
    if (!r || !manager) return;
    // Row does not check the index; it has to be below ItemCount.
    const CompetitorRow& x = Rules::Row(*manager, index);
    r->companyLabel->SetText(x.companyName);
    r->companyLabel->SetColor(Theme::Ink);
    // A leg index of 0 or less hides the mark, and the text set on it then goes unseen. 1 shows
    // "1" and anything higher shows "2".
    r->legIcon->SetActive(x.legIndex >= 1);
    r->legText->SetText(x.legIndex == 1 ? "1" : "2");
    r->aircraftLabel->SetText(Rules::AircraftText(*manager, x, table.Get("no_aircraft"), AircraftSeparator));
    r->flightsLabel->SetText(std::to_string(x.weeklyFlights));
    // FareTexts holds only string views, so the wordings are kept in locals that live until
    // FaresText has returned.
    const std::string firstRatio = table.Get("ratio_first"), otherRatio = table.Get("ratio_other");
    const std::string firstNone = table.Get("no_fare_first"), otherNone = table.Get("no_fare_other");
    r->faresLabel->SetText(Rules::FaresText(x, fareMode, Rules::StandardFare(*manager, x),
                                            {FareSeparator, firstRatio, otherRatio, firstNone, otherNone}));
    r->qualityLabel->SetText(std::to_string(x.quality));
    r->loadFactorLabel->SetText(std::to_string(x.loadFactorPercent));
    r->passengersLabel->SetText(std::to_string(x.passengers));
    r->resultLabel->SetText(NumberFormat::FormatMoney(x.result));
    // The route viewed comes first: opened this month it has no figures yet.
    const Route* viewed = Rules::ViewedRoute(*manager);
    // Row 0 is the viewed route only when there is one, since BuildTable puts it first. Opened
    // from a planner, ViewedRoute gives null and row 0 is treated like the others.
    if (index == 0 && viewed) {
        const bool fresh = viewed->openMonth == manager->currentMonth;
        r->companyLabel->SetColor(fresh ? NewRouteColour : OldRouteColour);
        // Overwrites the figures set above: the quality cell carries the new-route wording and the
        // three cells after it are blanked. Aircraft, flights and fares stay, as they are known
        // from the start.
        if (fresh) {
            r->qualityLabel->SetText(table.Get("new_route"));
            r->loadFactorLabel->SetText("");
            r->passengersLabel->SetText("");
            r->resultLabel->SetText("");
        }
    }
}

// Loads the texts in the player's language and sets the fixed captions. It reads the manager
// without a test, so the caller must have made sure of it.
void CompanyRoutesPanel::SetCaptions() {
    table = ScreenTexts::Load(TablePrefix, manager->language);
    std::string pair;
    // Pair returns only numbers within the airport slots, so they can index the airports directly.
    // Without a pair the title is given an empty text to insert.
    if (const auto airports = Rules::Pair(*manager))
        pair = fmt::format("{} \xe2\x80\x93 {}", manager->airports[static_cast<size_t>((*airports)[0])].name,
                           manager->airports[static_cast<size_t>((*airports)[1])].name);
    if (titleLabel) titleLabel->SetText(TextTable::Insert(table.Get("title"), {pair}));
    const bool freight = manager->routePlan.kind != 0;
    for (int c = 0; c < Columns; ++c) {
        std::string key(ColumnKeys[c]);
        // Column 6 counts passengers or freight. Only its head changes; the cells read the same
        // field for both kinds.
        if (c == 6 && freight) key = "freight";
        if (Text* t = columnLabels[static_cast<size_t>(c)]) t->SetText(table.Get(key));
    }
    if (kindIcon) kindIcon->SetText(table.Get(freight ? "kind_freight" : "kind_passengers"));
    if (infoText) infoText->SetText(table.Get("info"));
    if (backLabel) backLabel->SetText(table.Get("back"));
    if (mapLabel) mapLabel->SetText(table.Get("map"));
    // Comes after the load, because the button's caption is read from the new table.
    ShowFareMode();
}

// The button names the display a click would switch to, not the one showing: in mode 0, amounts,
// it offers the ratios.
void CompanyRoutesPanel::ShowFareMode() {
    if (fareModeButton) UiKit::Caption(*fareModeButton)->SetText(table.Get(fareMode == 0 ? "show_ratios" : "show_amounts"));
}

// Switches the fares between amounts and ratios. The rows are only filled again, not rebuilt, so
// the competitor table stays as it is and the list is not sent back to the top.
void CompanyRoutesPanel::ToggleFareMode() {
    if (!manager) return;
    manager->PlaySound(SoundId::Sort);
    // Goes 0, 1, 0 and so on, the two modes FaresText knows.
    fareMode = (fareMode + 1) % 2;
    ShowFareMode();
    if (rowsReady) list.FillRows();
}

void CompanyRoutesPanel::ToggleInfo() {
    if (manager) manager->PlaySound(SoundId::SubPanel);
    if (infoOverlay) infoOverlay->SetActive(!infoOverlay->activeSelf());
}

// Returns to the screen the panel was opened from, then destroys the panel.
void CompanyRoutesPanel::Back() {
    if (!manager) return;
    manager->PlaySound(SoundId::Close);
    // Read before it is cleared below, because the choice of screen hangs on it.
    const bool planner = manager->routePlan.pairRoutesFromPlanner;
    std::string_view path = ScreenPaths::RouteInfo;
    // In the planner's case a third airport of -1 leads to RoutePlan and any other value to
    // RoutePlanB.
    if (planner) path = manager->routePlan.airports[2] == -1 ? ScreenPaths::RoutePlan : ScreenPaths::RoutePlanB;
    // While this flag stands, Pair and ViewedRoute go by the planned leg and ignore the selected
    // route.
    manager->routePlan.pairRoutesFromPlanner = false;
    OpenScreen(path);
    GameObject::Destroy(&gameObject());
}

// Leaves for the map instead of an earlier screen and tells the player that the view is back on
// the own airline. Without a manager the panel still closes, with no sound or message.
void CompanyRoutesPanel::CloseToMap() {
    GameHud::ReturnToOwnView();
    if (manager) {
        manager->PlaySound(SoundId::Close);
        ShowMessage(DialogKind::Information, MessageId::ViewingOwnAirline);
    }
    GameObject::Destroy(&gameObject());
}

// The call does not say which question was answered, so the id of the dialog is compared and only
// a yes to AskCloseList closes the panel. No other screen is opened, unlike in Back.
void CompanyRoutesPanel::OnMessageYes() {
    ScreenBase::OnMessageYes();
    if (!manager || manager->dialogMessageId != MessageId::AskCloseList) return;
    manager->routePlan.pairRoutesFromPlanner = false;
    GameObject::Destroy(&gameObject());
}

// Built on the first call and shared by all panels of this class. The coroutine is listed under
// the same name Start gives it, so the two must stay alike.
const engine::MessageTable& CompanyRoutesPanel::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<CompanyRoutesPanel>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Rebuild", &CompanyRoutesPanel::Rebuild)
                                                  .On(std::string(BuildRoutineName), &CompanyRoutesPanel::BuildListLater);
    return table;
}
