/*
 * Shows a company's airports as a sortable list with a switchable set of icons, a legend and a way
 * into the view of one airport. BuildList assembles the window and BuildRow a single row;
 * SortedAirportList is given BuildRow and does the listing and sorting. This class decides which
 * airports are listed (IsListed), how two compare (SortsAfter) and what a row shows (FillRow). The
 * sort, the icon set, the viewed company and the selected airport live in the GameManager, so tab
 * looks, titles and rows all read the same state.
 */
#include "ui/PooledListView.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "ui/AirportListRow.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::Vector2;

namespace {

// The looks of rows and tabs.
constexpr engine::Color TouchedRowFace = Theme::Yellow;
constexpr engine::Color TabFace = Theme::Teal;

// The columns, left to right: width in canvas units.
constexpr float ColumnWidths[] = {200, 300, 90, 90, 90, 140, 140, 102};
constexpr float ListWidth = PooledListView::ListWidth;
constexpr float RowFaceHeight = PooledListView::RowFaceHeight;

// Sums the widths of the columns to the left: column 2 starts at 200 + 300 = 500, and column 7 at
// 1050. Column 0 gives 0.
float ColumnX(int column) {
    float x = 0;
    for (int i = 0; i < column; ++i) x += ColumnWidths[i];
    return x;
}

// Which column each sort tab heads, and where the row text of each column goes.
constexpr int TabColumns[] = {0, 2, 3, 4, 5, 6, 7};
// Seven texts fill columns 0 to 6; column 7 holds the icons instead.
constexpr int TextColumns[] = {0, 1, 2, 3, 4, 5, 6};

// The glyphs of the two icon sets (facility set, business set), and of the toggle tab.
constexpr std::string_view FacilityGlyphs[] = {"F", "M", "S"};
constexpr std::string_view BusinessGlyphs[] = {"1", "2", "3"};
constexpr std::string_view FacilitySetGlyph = "F M S";
constexpr std::string_view BusinessSetGlyph = "1 2 3";

Text* CellText(GameObject& row, const std::string& name, int column, engine::TextAnchor align) {
    // The cell is inset by 8 units on both sides, so the 200 wide first column leaves 184 for
    // text.
    Text* t = ListKit::Cell(row, name, ColumnX(column) + 8, ColumnWidths[column] - 16, align);
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return t;
}

GameObject* BuildRow(engine::Transform& parent) {
    GameObject* row = ListKit::Row(parent, "AirportRow", ListWidth, RowFaceHeight);
    auto* look = row->AddComponent<AirportListRow>();
    look->background = row->GetComponent<engine::Image>();
    look->button = row->GetComponent<engine::Button>();
    const char* names[] = {"Name", "Airport", "Slots", "Free", "Further", "UseA", "UseB"};
    // The names array, TextColumns and the AirportListRow indices run in the same order, so a new
    // column has to be added to each. The first two columns hold words and align left, the others
    // hold figures and align right.
    for (int c = 0; c < AirportListRow::ColumnCount; ++c)
        look->texts[static_cast<size_t>(c)] = CellText(
            *row, names[c], TextColumns[c], c <= 1 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
    look->texts[AirportListRow::Name]->SetFontStyle(engine::FontStyle::Bold);
    // Long names shrink to fit their column rather than lose a line.
    for (const int c : {AirportListRow::Name, AirportListRow::AirportText})
        look->texts[static_cast<size_t>(c)]->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    for (int i = 0; i < 3; ++i) {
        GameObject* icon = UiKit::Node(*row, fmt::format("Icon{}", i));
        // Icons are 28 wide and 32 apart, which leaves 4 units between them: their x positions are
        // 1056, 1088 and 1120.
        icon->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {ColumnX(7) + 6 + 32.0f * static_cast<float>(i), 0},
                                     {28, 28});
        UiKit::Face(*icon, Theme::Teal, 14);
        look->iconGlyphs[static_cast<size_t>(i)] =
            UiKit::Label(*icon, "Glyph", "", Theme::SmallSize, Theme::OnDark);
        look->iconGlyphs[static_cast<size_t>(i)]->SetFontStyle(engine::FontStyle::Bold);
        look->icons[static_cast<size_t>(i)] = icon;
    }
    return row;
}

// Makes one head button over its column and stores its caption in headerLabels. The tab index is
// not the column: tab 1 heads column 2, because the airport column has no sort tab.
engine::Button* TabButton(GameObject& parent, int index, PooledListView& view) {
    const int column = TabColumns[index];
    engine::Button* tab =
        ListKit::HeadButton(parent, fmt::format("Tab{}", index), ColumnX(column) + 2, ColumnWidths[column] - 4);
    // Sort kinds count from 1, as the cases in SortsAfter do, so tab 0 carries tag "1" and tab 5
    // tag "6". The toggle tab gets no tag since it sorts nothing.
    if (index < 6) tab->gameObject().SetTag(std::to_string(index + 1));  // the sort kind the tab stands for
    view.headerLabels[static_cast<size_t>(index)] = UiKit::Caption(*tab);
    return tab;
}

GameObject* BuildList() {
    GameObject* root = ListKit::Screen("CompanyAirportList", PooledListView::SortingOrder);
    auto* view = root->AddComponent<PooledListView>();
    GameObject* tabs = PooledListView::BuildSheet(*root, *view, "LegendButton", "Tabs");
    for (int i = 0; i < PooledListView::TabCount; ++i) {
        engine::Button* tab = TabButton(*tabs, i, *view);
        view->tabButtons[static_cast<size_t>(i)] = tab;
        GameObject* tabObject = &tab->gameObject();
        // A sort tab passes its own object to the handler, which can tell the tabs apart by their
        // tags; the last tab switches the icons.
        if (i < 6)
            tab->onClick.AddListener(*view, [view, tabObject] { view->OnSortButton(*tabObject); });
        else
            tab->onClick.AddListener(*view, [view] { view->ToggleIconSet(); });
    }
    // The airport column has a heading but no sort of its own.
    GameObject* airportHeading = UiKit::Node(*tabs, "AirportHeading");
    // This has to come after the tab loop: TabButton put the toggle's caption in headerLabels slot
    // 6, and the airport heading now takes that slot. TabLooks therefore fetches the toggle's
    // caption from the button itself.
    airportHeading->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {ColumnX(1) + 10, 0}, {ColumnWidths[1] - 20, 40});
    view->headerLabels[6] =
        UiKit::Label(*airportHeading, "Text", "", Theme::SmallSize, Theme::Ink, engine::TextAnchor::MiddleLeft);
    view->headerLabels[6]->SetFontStyle(engine::FontStyle::Bold);

    GameObject* legend = PooledListView::BuildPanel(*view->window, "Legend", {420, 232});
    // Six lines at a pitch of 34, starting 16 below the top: the last begins at 186 and ends at
    // 218, inside the panel's height of 232. LoadTexts finds them again by the names "Line0" to
    // "Line5".
    for (int i = 0; i < 6; ++i) {
        GameObject* line = UiKit::Node(*legend, fmt::format("Line{}", i));
        line->rectTransform()->Place({0, 1}, {0, 1}, {20, -16 - 34.0f * static_cast<float>(i)}, {380, 32});
        UiKit::Label(*line, "Text", "", Theme::SmallSize, Theme::OnDark, engine::TextAnchor::MiddleLeft);
    }
    legend->SetActive(false);
    view->helpPanel = legend;
    return root;
}

// The comma expression calls RegisterPrefab while the file's static objects are initialised, and
// the variable merely keeps the resulting true.
const bool registered = (PooledListView::RegisterPrefab(), true);

}  // namespace

void PooledListView::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildList); }

PooledListView::PooledListView()
    : SortedAirportList({RowNamePrefix, TouchedRowFace, BuildRow, 6, "airport list"}) {}

// Reads the manager without a null test, so it may be called only once the manager is set.
PooledListView::Memory PooledListView::Remembered() {
    return {manager->lists.companyAirports.sort.kind, manager->lists.companyAirports.sort.descending,
            manager->lists.companyAirports.savedSort.kind, manager->lists.companyAirports.savedSort.descending,
            manager->lists.companyAirports.firstRow};
}

void PooledListView::ToggleIconSet() {
    if (!manager) return;
    // Adding one modulo 2 alternates between 0 (facilities) and 1 (businesses). The value must
    // change before TabLooks and FillRows, which both read it.
    manager->lists.companyAirportIcons = (manager->lists.companyAirportIcons + 1) % 2;
    TabLooks();
    // Rows are refilled only once the list is ready; before that the new set is kept in the
    // manager for the first fill.
    if (ready) list.FillRows();
}

void PooledListView::OpenTappedAirport(const GameObject& row) {
    // Rows open an airport only in the player's own list (company 0) and while the period runs; in
    // a rival's list a tap does nothing.
    if (!manager || manager->selection.viewedCompany != 0 || manager->periodOver) return;
    // The row object stands for a rank in the sorted list, and the rank leads to the airport. A
    // negative result means the row has no item, and it must not reach the selection as an index.
    const int airport = list.ItemAt(list.RankOf(row));
    if (airport < 0) {
        engine::Debug::LogWarning("airport list: the tapped row " + row.name() + " shows no airport");
        return;
    }
    // The selection and the open flag are set, and the list position remembered, before the
    // airport view is shown.
    manager->selection.airport = airport;
    manager->screens.airportViewOpen = true;
    RememberFirstRow();
    ShowAirportView(gameObject(), window);
}

void PooledListView::TabLooks() {
    if (!manager) return;
    for (int i = 0; i < 6; ++i) {
        engine::Button* tab = tabButtons[static_cast<size_t>(i)];
        if (!tab) continue;
        // Kinds count from 1 and tabs from 0, so kind 3 highlights tab 2.
        ListKit::SortLook(*tab, headerLabels[static_cast<size_t>(i)],
                          i == manager->lists.companyAirports.sort.kind - 1);
    }
    if (engine::Button* toggle = tabButtons[6]) {
        // The cast is unchecked, so the toggle's target graphic must remain an Image.
        static_cast<engine::Image*>(toggle->targetGraphic())->SetColor(TabFace);
        if (Text* icon = UiKit::Caption(*toggle)) {
            icon->SetColor(Theme::OnDark);
            // The toggle shows the glyphs of the set now in the rows, not of the one a press would
            // bring.
            icon->SetText(std::string(manager->lists.companyAirportIcons != 0 ? BusinessSetGlyph : FacilitySetGlyph));
        }
    }
}

void PooledListView::LoadTexts() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    // A rival's airports are not the player's: their title names the rival.
    const int viewed = manager->selection.viewedCompany;
    // Company 0 and numbers outside the capacity take the plain title, which also keeps the lookup
    // in companyNames within bounds.
    if (titleLabel)
        titleLabel->SetText(viewed > 0 && viewed < GameConstants::CompanyCapacity
                                ? TextTable::Insert(table.Get("title_rival"),
                                                    {manager->companyNames[static_cast<size_t>(viewed)]})
                                : table.Get("title"));
    if (closeLabel) closeLabel->SetText(table.Get("close"));
    static constexpr std::string_view headers[] = {"city", "slots", "free", "further", "check_in", "handling"};
    // The keys follow the tab order, not the column order; the airport heading in slot 6 is set
    // apart below.
    for (int i = 0; i < 6; ++i)
        if (Text* label = headerLabels[static_cast<size_t>(i)]) label->SetText(table.Get(headers[i]));
    if (Text* airport = headerLabels[6]) airport->SetText(table.Get("airport"));
    if (helpPanel) {
        static constexpr std::string_view legend[] = {"fuel",       "base",       "service",
                                                      "business_1", "business_2", "business_3"};
        for (int i = 0; i < 6; ++i)
            if (engine::Transform* line = helpPanel->transform().Find(fmt::format("Line{}", i)))
                if (auto* text = line->gameObject().GetComponentInChildren<Text>())
                    text->SetText(
                        fmt::format("{}  {}", i < 3 ? FacilityGlyphs[i] : BusinessGlyphs[i - 3], table.Get(legend[i])));
    }
}

// ---- the airports as the list's items ----

bool PooledListView::IsListed(int airport) const {
    const int company = manager->selection.viewedCompany;
    // An invalid company yields an empty list rather than a read outside companyAirports.
    if (company < 0 || company >= static_cast<int>(GameConstants::CompanyCapacity)) return false;
    const CompanyAirport& c = manager->companyAirports[static_cast<size_t>(company)][static_cast<size_t>(airport)];
    // One positive value among the four is enough, so an airport without slots can still be
    // listed.
    return c.slots > 0 || c.scratch > 0 || c.facilityA > 0 || c.facilityB > 0;
}

// True when a belongs after b in ascending order, so the larger figure sorts later. Equal figures
// give false both ways, which leaves ties to the caller. The viewed company is used as an index
// unchecked, so it has to be one that IsListed accepts.
bool PooledListView::SortsAfter(int kind, int a, int b) const {
    const auto row = manager->companyAirports[static_cast<size_t>(manager->selection.viewedCompany)];
    const CompanyAirport& x = row[static_cast<size_t>(a)];
    const CompanyAirport& y = row[static_cast<size_t>(b)];
    switch (kind) {
        case 1:
            return NameSortsAfter(a, b);
        case 2:
            return x.slots > y.slots;
        case 3:
            // Free slots are not stored but computed: 10 slots with 7 weekly flights count as 3,
            // the same figure FillRow prints.
            return x.slots - x.weeklyFlights > y.slots - y.weeklyFlights;
        case 4:
            return x.scratch > y.scratch;
        case 5:
            return x.utilisationA > y.utilisationA;
        case 6:
            return x.utilisationB > y.utilisationB;
        default:
            return false;
    }
}

void PooledListView::FillRow(GameObject& row, int airport) {
    auto* r = row.GetComponent<AirportListRow>();
    if (!r) return;
    const CompanyAirport& c =
        manager->companyAirports[static_cast<size_t>(manager->selection.viewedCompany)][static_cast<size_t>(airport)];
    const auto index = static_cast<size_t>(airport);
    // Dashes replace a figure when the caller's condition holds, here when it is zero; more
    // flights than slots would still print as a negative number.
    auto count = [](int v, bool dash) { return dash ? std::string(Dash) : fmt::format("{}", v); };
    r->texts[AirportListRow::Name]->SetText(manager->airports[index].name);
    r->texts[AirportListRow::AirportText]->SetText(manager->airportStates[index].textA);
    r->texts[AirportListRow::Slots]->SetText(count(c.slots, c.slots == 0));
    r->texts[AirportListRow::FreeSlots]->SetText(count(c.slots - c.weeklyFlights, c.slots == c.weeklyFlights));
    r->texts[AirportListRow::Further]->SetText(count(c.scratch, c.scratch == 0));
    // Use above the company's threshold is shown as a warning.
    const float threshold = static_cast<float>(manager->companyIntB[0] * 5 + 80);
    // The threshold is 80 plus 5 for each step of the setting, so 2 gives 90, and use of exactly
    // 90 keeps the normal colour. The comparison takes the full value while the text cuts off the
    // fraction: 90.7 prints as 90 but is coloured as a warning.
    auto use = [&](Text* text, float utilisation, int units) {
        text->SetColor(utilisation > threshold ? Theme::Bad : Theme::Ink);
        text->SetText(fmt::format("{}{}{}{}", static_cast<int>(utilisation), UseSeparator, units, UseSuffix));
    };
    use(r->texts[AirportListRow::UseA], c.utilisationA, c.facilityA);
    use(r->texts[AirportListRow::UseB], c.utilisationB, c.facilityB);

    const bool businesses = manager->lists.companyAirportIcons == 1;
    // The first icon of either set appears from a count of 1 upwards, the other two only when
    // their value is exactly 1.
    const bool shown[3] = {businesses ? c.businessA >= 1 : c.facilityD >= 1,
                           businesses ? c.businessB == 1 : c.maintenanceBase == 1,
                           businesses ? c.businessC == 1 : c.facilityC == 1};
    // Glyph and visibility are set on each fill, on as well as off, because the same row is filled
    // again for another icon set and would otherwise keep its old icons.
    for (size_t i = 0; i < 3; ++i) {
        if (r->iconGlyphs[i])
            r->iconGlyphs[i]->SetText(std::string(businesses ? BusinessGlyphs[i] : FacilityGlyphs[i]));
        if (r->icons[i]) r->icons[i]->SetActive(shown[i]);
    }
}

const engine::MessageTable& PooledListView::Messages() const {
    // The table is built on the first call and then shared by all instances. The message
    // "TogglePanel" is answered by ToggleHelp, so the two names must not be assumed equal.
    static const engine::MessageTable table = engine::MessageTable::For<PooledListView>()
                                                  .Include(SortedAirportList::Messages())
                                                  .On("ToggleIconSet", &PooledListView::ToggleIconSet)
                                                  .On("TogglePanel", &PooledListView::ToggleHelp);
    return table;
}
