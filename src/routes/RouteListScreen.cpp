/*
 * Builds and runs the route list: a pool of reused rows over one company's routes, with sorting,
 * filters, tags and a way into a single route. Data passes through three steps that must keep
 * their order: BuildRows collects the routes, SortRoutes gives the list widget their order, and
 * FillRow writes one route into a row object. Sort, filter, route kind and scroll position live in
 * the manager, so they outlast the screen, which is destroyed when another one opens. A row on
 * screen is known by its rank in the sorted list, while listedRoutes is indexed by entry; the two
 * differ as soon as the list is sorted. Rows come into being one frame after Start, and rowsPlaced
 * holds back drawing and touches until then.
 */
#include "routes/RouteListScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "actions/routes/SetRouteTag.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Selectable.h"
#include "engine/Stopwatch.h"
#include "engine/Text.h"
#include "routes/RouteInfoRules.h"
#include "routes/RouteListRow.h"
#include "routes/RouteListSort.h"
#include "routes/RouteTagPicker.h"
#include "simulation/RouteSimulation.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/PrefKey.h"
#include "state/ScreenPoint.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr float ListWidth = 1200;
// Face and gap together make one Theme::RowHeight, so changing RowGap alters the face and leaves
// the pitch of the rows as it is.
constexpr float RowFaceHeight = Theme::RowHeight - RouteListScreen::RowGap;

// The columns, left to right: airports, distance, aircraft, weekly flights,
// fares, quality, passengers, load factor, result, leg mark, tag.
enum Col { Airports, DistanceCol, AircraftCol, FlightsCol, FaresCol, QualityCol, PassengersCol, LoadCol, ResultCol, LegCol, TagCol };
// In the order of Col, one width for each column. They add up to 1200, which is ListWidth, so
// widening one column means narrowing another.
constexpr float ColumnWidths[] = {264, 110, 142, 70, 180, 72, 108, 80, 106, 32, 36};
constexpr float TrendWidth = 20;

// The left edge of a column, as the sum of the widths before it: ColumnX(DistanceCol) is 264 and
// ColumnX(AircraftCol) is 264 + 110 = 374.
float ColumnX(int column) {
    float x = 0;
    for (int i = 0; i < column; ++i) x += ColumnWidths[i];
    return x;
}

// The column each sort button heads, for kinds 1 to 7.
constexpr int SortColumns[] = {Airports, DistanceCol, AircraftCol, QualityCol, PassengersCol, LoadCol, ResultCol};

constexpr engine::Color RowFace = Theme::White;
constexpr engine::Color TouchedRowFace = Theme::Selected;
constexpr engine::Color SortFace = Theme::Teal;

// The literals of a row.
constexpr std::string_view NameSeparator = " \xe2\x80\x93";  // an en dash after the origin
constexpr std::string_view DestinationPrefix = " ";
constexpr std::string_view KmUnit = " km";
constexpr std::string_view MilesUnit = " mi";
constexpr std::string_view Joining = " +";
constexpr std::string_view FareSeparator = " / ";
constexpr std::string_view Percent = "%";
constexpr std::string_view FirstClassZero = "\xe2\x80\x93";  // a ratio of a class with no fare
constexpr std::string_view LaterClassZero = "\xe2\x80\x93";
constexpr std::string_view ZeroRatio = "0.00";
constexpr std::string_view TrendGlyphs[] = {"\xe2\x96\xbc", "\xe2\x96\xb2", "\xe2\x80\x93"};  // fell, rose, unchanged
constexpr engine::Color TrendColours[] = {Theme::Bad, Theme::Good, Theme::Ink};
// Fully transparent. Marks and glyphs are hidden by this colour while their objects stay active,
// so the next fill has just a colour to set again.
constexpr engine::Color Clear{0, 0, 0, 0};

// A text on one line that shrinks to fit its box.
void OneLine(Text& t) {
    // Overflow keeps a long text from wrapping, and best fit then shrinks it down to SmallestSize
    // at the least. The present font size becomes the upper limit, so a size set later needs its
    // own SetBestFit call.
    t.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    t.SetBestFit(true, Theme::SmallestSize, t.fontSize());
}

std::string Ratio(float value) { return fmt::format("{:.2f}", value); }

Text* CellText(GameObject& row, const std::string& name, float x, float width, TextAnchor align) {
    Text* t = ListKit::Cell(row, name, x, width, align);
    OneLine(*t);
    return t;
}

// Makes one empty row for the pool and stores its parts in a RouteListRow, where FillRow finds
// them again. Nothing about a particular route may be fixed here, since the same row object shows
// different routes as the list scrolls or is sorted.
GameObject* BuildRow(engine::Transform& parent, RouteListScreen& screen) {
    GameObject* row = ListKit::Row(parent, std::string(RouteListScreen::RowNamePrefix), ListWidth, RowFaceHeight);
    auto* r = row->AddComponent<RouteListRow>();
    r->background = row->GetComponent<engine::Image>();

    const float pad = 8;
    // The airport column starts out split in halves of 132 for the two names; FillRow moves the
    // border to suit the names it writes.
    r->texts[RouteListRow::Origin] = CellText(*row, "Origin", pad, ColumnWidths[Airports] / 2, TextAnchor::MiddleLeft);
    r->texts[RouteListRow::Destination] =
        CellText(*row, "Destination", pad + ColumnWidths[Airports] / 2, ColumnWidths[Airports] / 2, TextAnchor::MiddleLeft);
    for (const int c : {RouteListRow::Origin, RouteListRow::Destination}) r->texts[static_cast<size_t>(c)]->SetFontStyle(engine::FontStyle::Bold);
    struct Cell {
        RouteListRow::Column text;
        const char* name;
        int column;
        bool trend;
    };
    // The three cells with a trend must stay in the order of RouteListRow::Trend, because their
    // glyphs are stored by a running counter and FillRow fills them by that index.
    const Cell cells[] = {{RouteListRow::Distance, "Distance", DistanceCol, false},
                          {RouteListRow::Aircraft, "Aircraft", AircraftCol, false},
                          {RouteListRow::Flights, "Flights", FlightsCol, false},
                          {RouteListRow::Fares, "Fares", FaresCol, false},
                          {RouteListRow::Quality, "Quality", QualityCol, false},
                          {RouteListRow::Passengers, "Passengers", PassengersCol, true},
                          {RouteListRow::LoadFactor, "LoadFactor", LoadCol, true},
                          {RouteListRow::Result, "Result", ResultCol, true}};
    int trend = 0;
    for (const Cell& c : cells) {
        // Padding comes off both sides, and a cell with a trend also gives up room for its glyph.
        // Passengers has 108 - 16 - 20 = 72 for the number; the column starts at 838, so the glyph
        // sits at 838 + 8 + 72 + 2 = 920 and ends at 940, inside the column's end at 946.
        const float width = ColumnWidths[c.column] - 2 * pad - (c.trend ? TrendWidth : 0);
        const TextAnchor align = c.text == RouteListRow::Aircraft ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
        Text* t = CellText(*row, c.name, ColumnX(c.column) + pad, width, align);
        r->texts[static_cast<size_t>(c.text)] = t;
        if (c.trend) {
            Text* glyph = CellText(*row, fmt::format("{}Trend", c.name), ColumnX(c.column) + pad + width + 2,
                                   TrendWidth, TextAnchor::MiddleCenter);
            // The glyphs keep one fixed size, so best fit is turned off again after CellText has
            // turned it on.
            glyph->SetBestFit(false);
            glyph->SetFontSize(Theme::SmallSize);
            r->trends[static_cast<size_t>(trend++)] = glyph;
        }
    }

    GameObject* leg = UiKit::Node(*row, "Leg");
    // Centred in its column at 1132 + 16 = 1148. A radius of 13 on a face 26 wide makes the mark a
    // disc.
    leg->rectTransform()->Place({0, 0.5f}, {0.5f, 0.5f}, {ColumnX(LegCol) + ColumnWidths[LegCol] / 2, 0}, {26, 26});
    r->legMarker = UiKit::Face(*leg, Theme::Teal, 13);
    r->legGlyph = UiKit::Label(*leg, "Glyph", "", Theme::SmallSize, Theme::OnDark);
    r->legGlyph->SetFontStyle(engine::FontStyle::Bold);

    engine::Button* tag = UiKit::Button(*row, "TagButton", "", Theme::SmallSize);
    tag->gameObject().rectTransform()->Place({0, 0.5f}, {0.5f, 0.5f},
                                             {ColumnX(TagCol) + ColumnWidths[TagCol] / 2, 0}, {32, 32});
    // The button's own face is invisible but still takes the press, which gives the marker of 22 a
    // target of 32.
    static_cast<engine::Image*>(tag->targetGraphic())->SetColor(Clear);
    GameObject* marker = UiKit::Node(tag->gameObject(), "Marker");
    marker->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {22, 22});
    r->tagMarker = UiKit::Face(*marker, Theme::Rim, 11);
    r->tagButton = &tag->gameObject();
    // The listener hands over the row object and not a route, as the route shown in it changes;
    // OnTagButton looks up the entry at the moment of the press.
    tag->onClick.AddListener(screen, [&screen, row] { screen.OnTagButton(*row); });
    return row;
}

// A plain heading for a column that has no sort button, inset by 4 on both sides.
Text* HeaderLabel(GameObject& parent, const std::string& name, int column) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {ColumnX(column) + 4, 0}, {ColumnWidths[column] - 8, 40});
    Text* t = UiKit::Label(*o, "Text", "", Theme::SmallSize, Theme::Ink);
    t->SetFontStyle(engine::FontStyle::Bold);
    OneLine(*t);
    return t;
}

// Buttons of the bar are placed by their left edge and centred on its height, so at.x is the
// distance from the bar's left end.
engine::Button* BarButton(GameObject& parent, const std::string& name, const std::string& caption, Vector2 at, float width,
                          engine::Color face) {
    engine::Button* b = UiKit::ColouredButton(parent, name, caption, Theme::SmallSize, face);
    b->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, at, {width, 40});
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    return b;
}

// Lays out the whole screen and hands the widgets to the component. Most captions are left empty
// here, because the language is known only from the manager; LoadTexts and RefreshHeader fill them
// once Start has found it.
GameObject* BuildScreen() {
    GameObject* root = ListKit::Screen("RouteListScreen", RouteListScreen::SortingOrder);
    auto* screen = root->AddComponent<RouteListScreen>();
    GameObject* window = ListKit::Sheet(*root, ListWidth + 2 * Theme::Margin, 60);
    const ListKit::TopBar top = ListKit::Top(*window, "LegendButton", {160, 44}, -14, 52, 520);
    screen->titleLabel = top.heading;
    screen->closeLabel = UiKit::Caption(*top.close);
    top.close->onClick.AddListener(*screen, [screen] { screen->Close(); });
    top.help->onClick.AddListener(*screen, [screen] { screen->ToggleLegend(); });
    screen->batchEditButton = UiKit::Button(*window, "BatchEditButton", "", Theme::SmallSize);
    screen->batchEditButton->gameObject().rectTransform()->Place({1, 1}, {1, 1},
                                                                  {-Theme::Margin - 212 - 2 * Theme::Gap, -14}, {200, 44});
    screen->batchEditButton->onClick.AddListener(*screen, [screen] { screen->OpenBatchEdit(); });

    // The bar: kind tabs, the filter with its arrows, the count and the fare display.
    GameObject* bar = UiKit::Node(*window, "Bar");
    bar->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -72}, {ListWidth, 44});
    // Left to right the bar holds the tabs at 0 to 170 and 176 to 346, the filter from 380 to 710
    // with its arrows, the count from 730 to 930 and the fare display from 970 to 1200. A wider
    // caption box has to fit into these gaps.
    screen->passengerTab = BarButton(*bar, "PassengerTab", "", {0, 0}, 170, SortFace);
    screen->passengerTab->onClick.AddListener(*screen, [screen] { screen->ShowPassengerRoutes(); });
    screen->freightTab = BarButton(*bar, "FreightTab", "", {176, 0}, 170, SortFace);
    screen->freightTab->onClick.AddListener(*screen, [screen] { screen->ShowFreightRoutes(); });
    engine::Button* previous = BarButton(*bar, "PreviousFilter", "<", {380, 0}, 44, Theme::Teal);
    previous->onClick.AddListener(*screen, [screen] { screen->PreviousFilter(); });
    GameObject* filter = UiKit::Node(*bar, "Filter");
    filter->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {430, 0}, {230, 40});
    screen->filterCaption = UiKit::Label(*filter, "Text", "", Theme::SmallSize, Theme::Ink);
    screen->filterCaption->SetFontStyle(engine::FontStyle::Bold);
    engine::Button* next = BarButton(*bar, "NextFilter", ">", {666, 0}, 44, Theme::Teal);
    next->onClick.AddListener(*screen, [screen] { screen->NextFilter(); });
    GameObject* count = UiKit::Node(*bar, "Count");
    count->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {730, 0}, {200, 40});
    screen->countText = UiKit::Label(*count, "Text", "", Theme::SmallSize, Theme::Ink, TextAnchor::MiddleLeft);
    screen->fareDisplayButton = BarButton(*bar, "FareDisplay", "", {ListWidth - 230, 0}, 230, Theme::Teal);
    screen->fareDisplayButton->onClick.AddListener(*screen, [screen] { screen->ToggleDisplayMode(); });

    // The column heads: seven sort buttons and two plain headings.
    GameObject* heads = UiKit::Node(*window, "Heads");
    heads->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -122}, {ListWidth, 44});
    // Button i heads the column SortColumns[i] and sorts by kind i + 1, since kind 0 stands for no
    // marked button. The texts column_0 to column_6 and the marking in RefreshHeader follow the
    // same index.
    for (int i = 0; i < RouteListScreen::SortButtonCount; ++i) {
        const int column = SortColumns[i];
        engine::Button* b =
            ListKit::HeadButton(*heads, fmt::format("Sort{}", i), ColumnX(column) + 2, ColumnWidths[column] - 4);
        screen->sortButtons[static_cast<size_t>(i)] = b;
        screen->columnHeaders[static_cast<size_t>(i)] = UiKit::Caption(*b);
        OneLine(*screen->columnHeaders[static_cast<size_t>(i)]);
        b->onClick.AddListener(*screen, [screen, i] { screen->SortBy(i + 1); });
    }
    screen->flightsHeader = HeaderLabel(*heads, "FlightsHead", FlightsCol);
    screen->faresHeader = HeaderLabel(*heads, "FaresHead", FaresCol);

    // The scroll view has to exist before the tag picker is built, because the picker is made a
    // child of its content and so scrolls along with the rows.
    screen->list.MakeScrollView(*window, {Theme::Margin, Theme::Margin}, {-Theme::Margin, -172});

    // The tag picker: five colours, shown beside the row whose tag was pressed.
    GameObject* picker =
        RouteTagPicker::Build(screen->list.content->gameObject(), *screen, [screen](int v) { screen->SetTag(v); });
    // Five colours at 40 each and 12 over for the border, 212 wide.
    picker->rectTransform()->Place({0.5f, 1}, {1, 1}, {0, 0}, {5 * 40 + 12, 48});
    screen->tagPicker = picker;

    GameObject* legendPanel = UiKit::Node(*window, "Legend");
    // Lines are 30 apart with 12 above the first and 12 below the last, which is where the 24
    // comes from; another legend line makes the panel grow by itself.
    legendPanel->rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin, -64}, {440, 24 + 30.0f * RouteListScreen::LegendLineCount});
    UiKit::Face(*legendPanel, Theme::Plate, Theme::RadiusMedium)->SetRaycastTarget(true);
    for (int i = 0; i < RouteListScreen::LegendLineCount; ++i) {
        GameObject* line = UiKit::Node(*legendPanel, fmt::format("Line{}", i));
        line->rectTransform()->Place({0, 1}, {0, 1}, {20, -12 - 30.0f * static_cast<float>(i)}, {400, 28});
        screen->legendLabels[static_cast<size_t>(i)] =
            UiKit::Label(*line, "Text", "", Theme::SmallSize, Theme::OnDark, TextAnchor::MiddleLeft);
    }
    screen->legendPanel = legendPanel;
    return root;
}

}  // namespace

// Registers the builder under PrefabPath, so the screen can be created by that path like a stored
// prefab.
void RouteListScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

// Gives an index that is fit for the company tables: without a manager, or with a selection
// outside 0 to CompanyCapacity - 1, it falls back to company 0.
int32_t RouteListScreen::viewedCompany() const {
    const int c = manager ? manager->selection.viewedCompany : 0;
    return c >= 0 && c < GameConstants::CompanyCapacity ? c : 0;
}

// Prepares everything that needs no row objects. Texts come before RefreshHeader, which reads the
// table; the saved sort comes before SortRoutes, which writes it back; and the header comes after
// BuildRows, as it shows the count. The rows themselves follow in SetUpRows.
void RouteListScreen::Start() {
    FindManager();
    if (!manager) return;
    nameFontSize = manager->language == 0 || manager->language == 2 || manager->language == 3
                       ? Theme::SmallSize
                       : Theme::SmallSize;
    if (tagPicker) tagPicker->SetActive(false);
    LoadTexts();
    manager->lists.routes.sort.kind = manager->lists.routes.savedSort.kind;
    manager->lists.routes.sort.descending = manager->lists.routes.savedSort.descending;
    // The stored number is the fare display, 0 for amounts and 1 for ratios; ToggleDisplayMode
    // writes it under the same key. Any other value than 0 is read as ratios.
    fareDisplayMode = engine::PlayerPrefs::GetInt(PrefKey::RouteSortOrder, PrefKey::RouteSortOrderDefault) != 0 ? 1 : 0;
    // The pair table first: a route closed since the last month turn still
    // counts there until it is rebuilt, and would mark its pair contested.
    RouteSimulation::RebuildPairTable(*manager);
    BuildRows();
    SortRoutes(manager->lists.routes.sort.kind);
    RefreshHeader();
    if (legendPanel) legendPanel->SetActive(false);
    // Batch edit is not offered while the list is limited by airportOnly. That flag is cleared in
    // Close but kept when a route is opened, so it still holds on the way back.
    if (manager->lists.routes.airportOnly && batchEditButton) batchEditButton->gameObject().SetActive(false);
    StartCoroutine(SetUpRows(), std::string(SetUpRoutineName));
}

// Creates the pooled rows and puts the list back where the player left it. The order is already
// set by Start's SortRoutes, so Layout has entries to place.
engine::Coroutine RouteListScreen::SetUpRows() {
    // The pause of one frame gives a ReturnMessage time to arrive, since returning is read further
    // down.
    co_await engine::NextFrame{};
    if (!manager) co_return;
    list.rowNamePrefix = std::string(RowNamePrefix);
    list.poolSize = PoolSize;
    list.source = this;
    list.setRowLook = ListKit::RowLook(RowFace, TouchedRowFace);
    list.CreateRows([this](engine::Transform& parent) { return BuildRow(parent, *this); }, RowGap);
    for (GameObject* row : list.rows)
        if (auto* r = row->GetComponent<RouteListRow>())
            for (const int c : {RouteListRow::Origin, RouteListRow::Destination}) {
                // BuildRow made these texts with the cell's own size and took that as the best fit
                // limit, so both the size and the limit are set anew.
                r->texts[static_cast<size_t>(c)]->SetFontSize(nameFontSize);
                r->texts[static_cast<size_t>(c)]->SetBestFit(true, Theme::SmallestSize, nameFontSize);
            }
    // The tag picker stays above the rows.
    if (tagPicker) tagPicker->transform().SetAsLastSibling();
    // Laid out from the top first, so that the row height and the start of the content can be used
    // below, and so that a fresh opening begins at the first row.
    list.Layout(0);
    if (returning && list.rowHeight > 0) {
        const ScreenPoint3 stored = manager->lists.routes.scrollPosition;
        // The content moves up by one row height for a row scrolled past. With rows 50 high and an
        // offset of 130, floor(2.6) makes row 2 the top one, and setting the stored y brings back
        // the remaining 30. The test for a row height above 0 keeps the division valid.
        const float offset = stored.y - list.contentStart.y;
        const int top = static_cast<int>(std::floor(offset / static_cast<float>(list.rowHeight)));
        list.Layout(top);
        // Exactly where it was, unless the list no longer reaches that far.
        if (list.firstRow == top) list.content->SetLocalPosition({list.contentStart.x, stored.y, 0});
        rememberedRow = manager->lists.routes.rememberedRow;
    }
    // From here on Update and RefreshRows do their work; the RefreshRows that follows is the first
    // to write routes into the rows.
    rowsPlaced = true;
    RefreshRows();
}

// Handles touches, then scrolling, then the mark on the route the player came back from.
void RouteListScreen::Update() {
    if (!rowsPlaced || !manager) return;
    const GameObject* before = list.tappedRow.get();
    GameObject* tapped = list.TrackTouch();
    // A touch on another row ends the memory of the earlier one; otherwise the old row would be
    // marked again as soon as no row is held as tapped.
    if (list.tappedRow.get() != before) rememberedRow = -1;
    if (tapped) OpenRouteInfo(*tapped);
    list.ScrollCheck();
    // The remembered rank may not be on a pooled row yet, so the search is repeated each frame.
    // Making the found row the tapped one ends it, because the condition then fails.
    if (rememberedRow >= 0 && !list.tappedRow.get()) {
        for (GameObject* row : list.rows)
            if (list.RankOf(*row) == rememberedRow && row->activeSelf()) {
                list.tappedRow = row->handle();
                if (list.setRowLook) list.setRowLook(*row, true);
            }
    }
}

// Fills the captions that stay the same while the screen is open. The filter caption, the count,
// the fare display and the heading of the fifth sort column depend on the state and are written by
// RefreshHeader. Start calls this after its check for a manager, which is used here untested.
void RouteListScreen::LoadTexts() {
    table = ScreenTexts::Load(TablePrefix, manager->language);
    if (titleLabel) titleLabel->SetText(table.Get("title"));
    if (closeLabel) closeLabel->SetText(table.Get("close"));
    if (batchEditButton) UiKit::Caption(*batchEditButton)->SetText(table.Get("batch_edit"));
    for (int i = 0; i < SortButtonCount; ++i)
        if (Text* t = columnHeaders[static_cast<size_t>(i)]) t->SetText(table.Get(fmt::format("column_{}", i)));
    if (flightsHeader) flightsHeader->SetText(table.Get("flights"));
    if (faresHeader) faresHeader->SetText(table.Get("fares"));
    if (passengerTab) UiKit::Caption(*passengerTab)->SetText(table.Get("passenger"));
    if (freightTab) UiKit::Caption(*freightTab)->SetText(table.Get("freight"));
    for (int i = 0; i < LegendLineCount; ++i)
        if (Text* t = legendLabels[static_cast<size_t>(i)]) t->SetText(table.Get(fmt::format("legend_{}", i)));
}

// ---- collecting and sorting ----

void RouteListScreen::BuildRows() {
    // The two vectors run in parallel: listedPairRoutes[n] belongs to the route index in
    // listedRoutes[n]. Both are emptied first, so without a manager the list is empty and not
    // stale.
    listedRoutes.clear();
    listedPairRoutes.clear();
    if (!manager) return;
    RouteInfoRules::Listed listed = RouteInfoRules::CollectListed(*manager, viewedCompany());
    listedRoutes = std::move(listed.routes);
    listedPairRoutes = std::move(listed.pairRoutes);
}

// Orders the collected entries without moving them; listedRoutes keeps its order, and the list
// widget gets a table from rank to entry. The direction and the saved sort are taken from
// lists.routes.sort, so a caller has to store a new kind there before calling.
void RouteListScreen::SortRoutes(int kind) {
    if (!manager) return;
    const engine::Stopwatch watch = engine::Stopwatch::StartNew();
    const std::vector<int32_t> positions =
        RouteListSort::Positions(*manager, viewedCompany(), listedRoutes, kind, manager->lists.routes.sort.descending);
    engine::Debug::Log(fmt::format("route list sort: {} ms", watch.ElapsedMilliseconds()));
    // The route information screen steps through the list by this table.
    std::vector<int> order(positions.size(), 0);
    // positions[e] is the rank of entry e, and order is its inverse. With positions {2, 0, 1},
    // entry 0 comes third, and order becomes {1, 2, 0}: entry 1 first, then 2, then 0. The ranks
    // must run from 0 to n - 1 without repeats, or order would be written outside its bounds or
    // left with gaps. The manager's table has its own length, and entries beyond it are not
    // copied.
    for (size_t e = 0; e < positions.size(); ++e) {
        if (e < manager->lists.routes.positions.size()) manager->lists.routes.positions[e] = positions[e];
        order[static_cast<size_t>(positions[e])] = static_cast<int>(e);
    }
    list.source = this;
    list.SetOrder(order);
    // Start reads the saved sort back, so a list opened anew has the kind and direction last used.
    manager->lists.routes.savedSort.kind = manager->lists.routes.sort.kind;
    manager->lists.routes.savedSort.descending = manager->lists.routes.sort.descending;
}

// ---- the header and the rows ----

void RouteListScreen::RefreshHeader() {
    if (!manager) return;
    const int filter = manager->lists.routes.filter;
    if (filterCaption) filterCaption->SetText(table.Get(fmt::format("filter_{}", filter)));
    if (countText) countText->SetText(ScreenTexts::Counted(table, listedCount(), "count_suffix"));
    // Batch edit needs at least one listed route, the player's own company in view and a period
    // that is still running.
    ButtonLook::Set(batchEditButton,
                    listedCount() > 0 && manager->selection.viewedCompany == 0 && !manager->periodOver);
    for (int i = 0; i < SortButtonCount; ++i) {
        engine::Button* b = sortButtons[static_cast<size_t>(i)];
        if (!b) continue;
        // Sort kinds count from 1 and buttons from 0, so kind 5 marks button 4, and kind 0 marks
        // none.
        ListKit::SortLook(*b, columnHeaders[static_cast<size_t>(i)],
                          manager->lists.routes.sort.kind > 0 && i == manager->lists.routes.sort.kind - 1);
    }
    const bool freight = manager->routePlan.kind == 1;
    if (passengerTab) ListKit::SortLook(*passengerTab, UiKit::Caption(*passengerTab), !freight);
    if (freightTab) ListKit::SortLook(*freightTab, UiKit::Caption(*freightTab), freight);
    // Button 4 heads the passengers column, which carries freight when freight routes are listed.
    // LoadTexts gives it a general text first, and this one replaces it.
    if (Text* fifth = columnHeaders[4]) fifth->SetText(table.Get(freight ? "freight" : "passenger"));
    if (fareDisplayButton)
        UiKit::Caption(*fareDisplayButton)->SetText(table.Get(fareDisplayMode == 1 ? "fares_as_ratios" : "fares_as_amounts"));
}

void RouteListScreen::RefreshRows() {
    if (rowsPlaced) list.FillRows();
}

// Writes one entry into a row object that may have shown a different route before. Whatever one
// route sets, such as a colour, a blank or a width, has to be set for the next as well, or it
// would be left over from the former route.
void RouteListScreen::FillRow(GameObject& object, int entry) {
    auto* row = object.GetComponent<RouteListRow>();
    if (!row || !manager || entry < 0 || entry >= listedCount()) return;
    GameManager& gm = *manager;
    const int company = viewedCompany();
    const auto& routes = gm.routes[static_cast<size_t>(company)];
    const int32_t i = listedRoutes[static_cast<size_t>(entry)];
    const Route& r = routes[static_cast<size_t>(i)];
    const RouteDetail& d = gm.routeDetails[static_cast<size_t>(company)][static_cast<size_t>(i)];
    const int32_t origin = r.airports[0], destination = r.airports[1];
    auto& texts = row->texts;
    auto text = [&](RouteListRow::Column c) { return texts[static_cast<size_t>(c)]; };

    // Airports, red where another route flies the same pair.
    const engine::Color names = listedPairRoutes[static_cast<size_t>(entry)] > 1 ? Theme::Bad : Theme::Good;
    Text* from = text(RouteListRow::Origin);
    Text* to = text(RouteListRow::Destination);
    from->SetText(fmt::format("{}{}", gm.airports[static_cast<size_t>(origin)].name, NameSeparator));
    to->SetText(fmt::format("{}{}", DestinationPrefix, gm.airports[static_cast<size_t>(destination)].name));
    for (Text* t : {from, to}) t->SetColor(names);
    // The destination follows the origin's name; both share the column, and
    // only when the two do not fit is the origin held to 60 % of it.
    const float column = ColumnWidths[Airports] - 16;
    // Measured after both texts are set. The column offers 264 - 16 = 248: names of 100 and 120
    // fit and stand next to each other. Names of 170 and 120 do not, so the origin gets 148.8, the
    // destination the remaining 99.2, and best fit shrinks them. An origin of 100 beside a
    // destination of 180 keeps its 100.
    const float fromWidth = from->preferredWidth() + to->preferredWidth() <= column
                                ? from->preferredWidth()
                                : std::min(from->preferredWidth(), column * 0.6f);
    from->rectTransform()->SetSizeDelta({fromWidth, 0});
    to->rectTransform()->SetAnchoredPosition({8 + fromWidth, 0});
    to->rectTransform()->SetSizeDelta({column - fromWidth, 0});

    const int32_t km = gm.GetDistance(origin, destination);
    text(RouteListRow::Distance)->SetText(gm.optionValuePrimary != 0
                                              ? fmt::format("{}{}", NumberFormat::FormatInt(GameManager::KmToMiles(km)), MilesUnit)
                                              : fmt::format("{}{}", NumberFormat::FormatInt(km), KmUnit));

    // Aircraft: the first one's type, and how many more fly the route.
    const std::vector<int32_t> fleet = RouteInfoRules::FleetIndexes(gm, company, r);
    const auto& aircraft = gm.fleets[static_cast<size_t>(company)];
    Text* plane = text(RouteListRow::Aircraft);
    plane->SetColor(Theme::Ink);
    // An empty first slot means no aircraft, and this is tested before the leg, so a second leg
    // without one shows the warning as well. With an aircraft, the second leg's cell stays blank.
    if (r.aircraftIds[0] < 1) {
        plane->SetText(table.Get("no_aircraft"));
        plane->SetColor(Theme::Bad);
    } else if (r.legIndex == 2) {
        plane->SetText("");
    } else {
        // The lookup can come back negative, and the type can lie outside the type table; in both
        // cases the name stays empty and no table is read.
        const int32_t first = gm.FindFleetIndex(company, r.aircraftIds[0]);
        const int32_t type = first >= 0 ? aircraft[static_cast<size_t>(first)].typeIndex : -1;
        std::string name = type >= 0 && type < static_cast<int32_t>(gm.aircraftTypes.size())
                               ? gm.aircraftTypes[static_cast<size_t>(type)].name
                               : std::string();
        // Empty slots hold 0 and are not counted: the ids 7, 9, 0, 12 give the first one's type
        // name followed by " +2".
        const auto more = std::count_if(r.aircraftIds.begin() + 1, r.aircraftIds.end(), [](int32_t id) { return id > 0; });
        if (more > 0) name = fmt::format("{}{}{}", name, Joining, more);
        plane->SetText(name);
    }

    // Weekly flights, green when the aircraft fly all they can.
    const int32_t capacity = RouteInfoRules::WeeklyCapacity(gm, company, i);
    Text* flights = text(RouteListRow::Flights);
    flights->SetText(fmt::format("{}", r.weeklyFlights));
    // The second condition keeps a route with no flights at the plain colour, even when its
    // capacity is 0 as well.
    flights->SetColor(r.weeklyFlights >= capacity && r.weeklyFlights > 0 ? Theme::Good : Theme::Ink);

    // Fares. A class that none of the aircraft seats shows no fare; the
    // stored fare is the month turn's and the set-up screen's to change.
    std::array<int32_t, 3> fares = r.fares;
    for (size_t c = 0; c < fares.size(); ++c) {
        const bool seated = std::any_of(fleet.begin(), fleet.end(),
                                        [&](int32_t k) { return aircraft[static_cast<size_t>(k)].seats[c] > 0; });
        if (!seated) fares[c] = 0;
    }
    const int32_t standard = RouteInfoRules::StandardFare(gm, company, r);
    const float s = static_cast<float>(standard);
    // Fare over reference fare, with a given text for zero. A reference of 0 gives 0 and not a
    // division by zero. A very small fare above 0 still prints as a number, "0.00", as the test is
    // on the exact value.
    auto ratio = [&](int32_t fare, float of, std::string_view zero) {
        const float q = of > 0 ? static_cast<float>(fare) / of : 0.0f;
        return q == 0.0f ? std::string(zero) : Ratio(q);
    };
    std::string fareText;
    // Kind 0 shows three classes and the other kind just the first fare. As ratios, the classes
    // are measured against 1, 2.5 and 5 times the standard fare: with a standard of 200, fares of
    // 220, 500 and 900 read 1.10 / 1.00 / 0.90.
    if (r.kind == 0 && fareDisplayMode == 0)
        fareText = fmt::format("{}{}{}{}{}", NumberFormat::FormatDollars(fares[0]), FareSeparator,
                               NumberFormat::FormatDollars(fares[1]), FareSeparator, NumberFormat::FormatDollars(fares[2]));
    else if (r.kind == 0)
        fareText = fmt::format("{}{}{}{}{}", ratio(fares[0], s, FirstClassZero), FareSeparator,
                               ratio(fares[1], s * 2.5f, LaterClassZero), FareSeparator, ratio(fares[2], s * 5.0f, LaterClassZero));
    else if (fareDisplayMode == 0)
        fareText = NumberFormat::FormatDollars(fares[0]);
    else
        fareText = ratio(fares[0], s, ZeroRatio);
    text(RouteListRow::Fares)->SetText(fareText);

    // This month's figures and their trend against last month or a year ago.
    const int32_t passengers = GameManager::SplitPackedValue(false, d.trafficHistory[0]);
    const int32_t loadFactor = GameManager::SplitPackedValue(true, d.trafficHistory[0]);
    text(RouteListRow::Quality)->SetText(fmt::format("{}{}", r.quality, Percent));
    text(RouteListRow::Quality)->SetColor(Theme::Ink);
    text(RouteListRow::Passengers)->SetText(NumberFormat::FormatInt(passengers));
    text(RouteListRow::LoadFactor)->SetText(fmt::format("{}{}", loadFactor, Percent));
    text(RouteListRow::Result)->SetText(NumberFormat::FormatMoney(d.resultHistory[0]));
    // Index 0 of the histories is the present month, so 1 is last month and 12 the same month a
    // year ago. Both histories need at least 13 entries.
    const size_t then = gm.optionValueSecondary != 0 ? 12 : 1;
    const int32_t now[] = {passengers, loadFactor, d.resultHistory[0]};
    const int32_t before[] = {GameManager::SplitPackedValue(false, d.trafficHistory[then]),
                              GameManager::SplitPackedValue(true, d.trafficHistory[then]), d.resultHistory[then]};
    for (size_t t = 0; t < RouteListRow::TrendCount; ++t) {
        // 0, 1 and 2 index both TrendGlyphs and TrendColours. A result of -50 after -80 counts as
        // risen, and equal figures get the dash.
        const int trend = now[t] < before[t] ? 0 : now[t] > before[t] ? 1 : 2;
        row->trends[t]->SetText(std::string(TrendGlyphs[trend]));
        row->trends[t]->SetColor(TrendColours[trend]);
    }
    // A route opened this month has no past to compare with, so its figures give way to the text
    // for a new route. This has to come after the normal fill, which it overwrites; the fill in
    // turn restores the colours when the row object goes to an older route.
    if (r.openMonth == gm.currentMonth) {
        text(RouteListRow::Quality)->SetText(table.Get("new_route"));
        text(RouteListRow::Quality)->SetColor(Theme::Good);
        for (const auto c : {RouteListRow::Passengers, RouteListRow::LoadFactor, RouteListRow::Result}) text(c)->SetText("");
        for (Text* t : row->trends) t->SetColor(Clear);
    }

    // The leg mark of a two-leg service.
    const bool leg = r.legIndex == 1 || r.legIndex == 2;
    row->legMarker->SetColor(leg ? Theme::Teal : Clear);
    row->legGlyph->SetText(leg ? fmt::format("{}", r.legIndex) : std::string());

    // The tag, on the player's own routes.
    row->tagButton->SetActive(gm.selection.viewedCompany == 0);
    // Tags 1 to 5 pick TagColours[0] to [4]; a route without one, or with a number outside that
    // range, shows the rim colour.
    row->tagMarker->SetColor(d.userTag >= 1 && d.userTag <= 5 ? Theme::TagColours[d.userTag - 1] : Theme::Rim);
}

// ---- what the player does ----

void RouteListScreen::SortBy(int kind) {
    if (!manager) return;
    manager->PlaySound(SoundId::Sort);
    if (kind == manager->lists.routes.sort.kind)
        manager->lists.routes.sort.descending = !manager->lists.routes.sort.descending;
    manager->lists.routes.sort.kind = kind;
    SortRoutes(kind);
    RefreshHeader();
    RefreshRows();
    // The tapped row object now shows a different route, so its mark comes off. The handle stays
    // set, which keeps Update from marking the remembered rank again.
    if (GameObject* marked = list.tappedRow.get(); marked && list.setRowLook) list.setRowLook(*marked, false);
}

// The route kind is kept in routePlan, where RefreshHeader reads it to mark the tab, so it is set
// before Reload.
void RouteListScreen::ShowPassengerRoutes() {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    manager->routePlan.kind = 0;
    Reload();
}

void RouteListScreen::ShowFreightRoutes() {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    manager->routePlan.kind = 1;
    Reload();
}

// Moves the filter on by 1 or back by 1, going round at both ends. The callers run Reload
// afterwards, which collects the routes for the filter settled on here.
void RouteListScreen::StepFilter(int step) {
    int& filter = manager->lists.routes.filter;
    // In C++ the remainder of -1 is -1, so FilterCount is added before the second remainder: a
    // step back from 0 gives FilterCount - 1. filter is a reference, so the manager already holds
    // the new value when BuildRows runs below.
    filter = ((filter + step) % FilterCount + FilterCount) % FilterCount;
    if (filter == TwoLegFilter) {
        // The two-leg filter is passed over when there is no such route.
        BuildRows();
        // The second step goes in the same direction as the first, so both arrows get past the
        // empty filter and not back to where they came from.
        if (listedRoutes.empty()) filter = ((filter + step) % FilterCount + FilterCount) % FilterCount;
    }
}

void RouteListScreen::PreviousFilter() {
    if (!manager) return;
    StepFilter(-1);
    manager->PlaySound(SoundId::Toggle);
    Reload();
}

void RouteListScreen::NextFilter() {
    if (!manager) return;
    StepFilter(1);
    manager->PlaySound(SoundId::Toggle);
    Reload();
}

// Switches the fares between amounts and ratios and stores the choice for the next opening. The
// set of routes stays the same, so the rows are not collected again and the scroll position is
// kept.
void RouteListScreen::ToggleDisplayMode() {
    if (!manager) return;
    manager->PlaySound(SoundId::Press);
    fareDisplayMode = (fareDisplayMode + 1) % 2;
    engine::PlayerPrefs::SetInt(PrefKey::RouteSortOrder, fareDisplayMode);
    SortRoutes(manager->lists.routes.sort.kind);
    RefreshHeader();
    RefreshRows();
}

void RouteListScreen::ToggleLegend() {
    if (manager) manager->PlaySound(SoundId::SubPanel);
    legendShown = !legendShown;
    if (legendPanel) legendPanel->SetActive(legendShown);
}

// Starts the list over after a change of kind or filter. Sorting needs the new entries, Layout
// goes back to the top since old ranks mean nothing now, and the rows are filled last. The tag
// picker is closed because tagEntry refers to the former list.
void RouteListScreen::Reload() {
    BuildRows();
    if (manager) SortRoutes(manager->lists.routes.sort.kind);
    if (rowsPlaced) list.Layout(0);
    RefreshHeader();
    RefreshRows();
    if (tagPicker) tagPicker->SetActive(false);
    if (GameObject* marked = list.tappedRow.get(); marked && list.setRowLook) list.setRowLook(*marked, false);
}

void RouteListScreen::OpenBatchEdit() {
    if (!manager) return;
    manager->PlaySound(SoundId::ListAction);
    // Over the HUD and the status bar, as the HUD opens this list.
    if (OpenScreen(BatchEditPath)) GameObject::Destroy(&gameObject());
}

void RouteListScreen::Close() {
    if (manager) {
        manager->PlaySound(SoundId::Close);
        // Leaving for good forgets the scroll position and the airport limit. OpenRouteInfo and
        // OpenBatchEdit do not pass through here, so these values are kept for the way back.
        manager->lists.routes.scrollPosition = {};
        manager->lists.routes.airportOnly = false;
    }
    GameObject::Destroy(&gameObject());
}

// Opens the tapped route and leaves behind what the route screen and a later return need. The
// sound comes first, so a tap is heard even when the period is over and nothing opens.
void RouteListScreen::OpenRouteInfo(const GameObject& row) {
    if (!manager) return;
    manager->PlaySound(SoundId::Select);
    const int n = list.RankOf(row);
    if (manager->periodOver || n < 0 || n >= listedCount()) return;
    // This is the rank in the sorted list, not an index into listedRoutes; the positions table
    // written by SortRoutes connects the two.
    manager->lists.routes.shownRow = n;
    manager->lists.routes.rowCount = listedCount();
    manager->screens.routeInfoFromAircraft = false;
    manager->screens.routeInfoFromGlobe = false;
    manager->routePlan.planning = false;
    manager->lists.routes.rememberedRow = n;
    // Saved before the screen is destroyed, as SetUpRows of the next list reads it together with
    // rememberedRow.
    SaveScroll();
    if (OpenScreen(RouteInfoPath)) GameObject::Destroy(&gameObject());
}

// Keeps the content's local position, the same value that SetUpRows sets again. It can also be
// called by message.
void RouteListScreen::SaveScroll() {
    if (!manager || !list.content) return;
    const engine::Vector3 p = list.content->localPosition();
    manager->lists.routes.scrollPosition = {p.x, p.y, p.z};
}

// A press on an untagged route opens or closes the picker; on a tagged one it takes the tag off at
// once.
void RouteListScreen::OnTagButton(GameObject& row) {
    if (!manager || manager->selection.viewedCompany != 0) return;
    // From row to rank to entry. A negative entry becomes 0, and on an empty list the next check
    // then stops it.
    const int entry = std::max(list.ItemAt(list.RankOf(row)), 0);
    if (entry >= listedCount()) return;
    // Kept for SetTag, which gets just the colour. It is an entry and not a rank, so it still
    // means the same route if the list is sorted while the picker is open.
    tagEntry = entry;
    const int32_t route = listedRoutes[static_cast<size_t>(entry)];
    if (manager->routeDetails[0][static_cast<size_t>(route)].userTag < 1) {
        if (tagPicker) {
            const bool show = !tagPicker->activeSelf();
            tagPicker->SetActive(show);
            if (show) {
                const Vector2 at = row.rectTransform()->anchoredPosition();
                // Its right edge just left of the tag, level with the row.
                tagPicker->rectTransform()->SetAnchoredPosition({ColumnX(TagCol) - ListWidth / 2 - 4, at.y + 5});
            }
        }
    } else {
        actions::Perform(*manager, SetRouteTag{route, 0});
    }
    // Refills the rows without collecting again, so a route that loses its tag under the tagged
    // filter stays listed until the next Reload.
    RefreshRows();
}

// Gives the chosen colour to the route whose tag was pressed last. The entry is checked again, and
// the clamp to 1 to 5 means this path cannot remove a tag; that is done by OnTagButton with 0.
void RouteListScreen::SetTag(int value) {
    if (!manager || manager->selection.viewedCompany != 0 || tagEntry < 0 || tagEntry >= listedCount()) return;
    actions::Perform(*manager, SetRouteTag{listedRoutes[static_cast<size_t>(tagEntry)], std::clamp(value, 1, 5)});
    if (tagPicker) tagPicker->SetActive(false);
    RefreshRows();
}

// Just sets the flag. It has an effect if it arrives before SetUpRows reads it, one frame after
// Start.
void RouteListScreen::MarkReturning() { returning = true; }

const engine::MessageTable& RouteListScreen::Messages() const {
    // Built on the first call and shared by the screens of this type. The methods are reached
    // through these names, so renaming one means changing the senders too; PanelBase's own
    // messages are taken in first.
    static const engine::MessageTable table = engine::MessageTable::For<RouteListScreen>()
                                                  .Include(PanelBase::Messages())
                                                  .On(std::string(ReturnMessage), &RouteListScreen::MarkReturning)
                                                  .On("SaveScroll", &RouteListScreen::SaveScroll)
                                                  .On("Close", &RouteListScreen::Close)
                                                  .On(std::string(SetUpRoutineName), &RouteListScreen::SetUpRows);
    return table;
}
