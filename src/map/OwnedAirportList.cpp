/*
 * Builds the list of the viewed company's airports in code and supplies what the shared
 * SortedAirportList needs to run it. BuildList makes the sheet, the heads and the help panel, and
 * BuildRow makes a blank row. IsListed picks the airports, SortsAfter orders them and FillRow
 * writes one into a row. The sort and the top row live in GameManager's lists, so they outlast the
 * screen. Most methods read manager directly and count on it being set.
 */
#include "map/OwnedAirportList.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "map/CityListRow.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr engine::Color TouchedRowFace = Theme::Selected;

// One width per column, in the order of the names in BuildRow, 1152 in all. Heads and cells both
// take their place from here, which keeps them lined up. A further column also needs an entry in
// BuildRow and in LoadTexts.
constexpr float ColumnWidths[] = {280, 300, 110, 130, 130, 202};
constexpr float ListWidth = OwnedAirportList::ListWidth;
constexpr float RowFaceHeight = OwnedAirportList::RowFaceHeight;
// The column each sort button heads, for keys 1 to 3.
constexpr int SortColumns[] = {CityListRow::Name, CityListRow::Level, CityListRow::Income};

// The left edge of a column is the sum of the widths before it: column 2 starts at 280 + 300 =
// 580, column 0 at 0.
float ColumnX(int column) {
    float x = 0;
    for (int i = 0; i < column; ++i) x += ColumnWidths[i];
    return x;
}

GameObject* BuildRow(engine::Transform& parent) {
    GameObject* row = ListKit::Row(parent, std::string(OwnedAirportList::RowNamePrefix), ListWidth, RowFaceHeight);
    auto* r = row->AddComponent<CityListRow>();
    r->background = row->GetComponent<engine::Image>();
    const char* names[] = {"Name", "SecondName", "Level", "Capacity", "Usage", "Income"};
    for (int c = 0; c < CityListRow::ColumnCount; ++c) {
        // Each cell keeps 8 units free on both sides, so the Level cell starts at 588 and is 94
        // wide.
        Text* t = ListKit::Cell(*row, names[c], ColumnX(c) + 8, ColumnWidths[c] - 16,
                                c <= CityListRow::SecondName ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
        // The two name columns let their type shrink, down to SmallestSize, to fit a long name.
        if (c <= CityListRow::SecondName) t->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
        r->texts[static_cast<size_t>(c)] = t;
    }
    r->texts[CityListRow::Name]->SetFontStyle(engine::FontStyle::Bold);
    return row;
}

GameObject* BuildList() {
    GameObject* root = ListKit::Screen("OwnedAirportList", OwnedAirportList::SortingOrder);
    auto* view = root->AddComponent<OwnedAirportList>();
    GameObject* heads = OwnedAirportList::BuildSheet(*root, *view, "HelpButton", "Heads");
    for (int c = 0; c < CityListRow::ColumnCount; ++c) {
        // Keys count from 1 in the order of SortColumns. Income is its third entry, so it gets key
        // 3, the name Sort3 and the place sortButtons[2]. A column not listed there gets a plain
        // label.
        const auto sort = std::find(std::begin(SortColumns), std::end(SortColumns), c);
        if (sort != std::end(SortColumns)) {
            const int key = static_cast<int>(sort - std::begin(SortColumns)) + 1;
            engine::Button* b = ListKit::HeadButton(*heads, fmt::format("Sort{}", key), ColumnX(c) + 2, ColumnWidths[c] - 4);
            b->gameObject().SetTag(std::to_string(key));  // the sort key the button stands for
            GameObject* button = &b->gameObject();
            b->onClick.AddListener(*view, [view, button] { view->OnSortButton(*button); });
            view->sortButtons[static_cast<size_t>(key - 1)] = b;
            // The button's caption is kept just as a plain head's label is, so LoadTexts can word
            // all the heads in one loop.
            view->headerTexts[static_cast<size_t>(c)] = UiKit::Caption(*b);
        } else {
            GameObject* head = UiKit::Node(*heads, fmt::format("Head{}", c));
            head->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {ColumnX(c) + 8, 0}, {ColumnWidths[c] - 16, 40});
            Text* t = UiKit::Label(*head, "Text", "", Theme::SmallSize, Theme::Ink,
                                   c <= CityListRow::SecondName ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
            t->SetFontStyle(engine::FontStyle::Bold);
            view->headerTexts[static_cast<size_t>(c)] = t;
        }
    }

    GameObject* panel = OwnedAirportList::BuildPanel(*view->window, "Help", {460, 150});
    GameObject* helpBody = UiKit::Node(*panel, "Text");
    helpBody->rectTransform()->Stretch(18);
    view->helpText = UiKit::Label(*helpBody, "Text", "", Theme::SmallSize, Theme::OnDark, TextAnchor::UpperLeft);
    view->helpText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    view->helpPanel = panel;
    return root;
}

}  // namespace

// The prefab is a function: the path stands for whatever BuildList makes.
void OwnedAirportList::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildList); }

// Hands the base class the parts particular to this list, among them the row builder and the
// number of sort buttons.
OwnedAirportList::OwnedAirportList()
    : SortedAirportList({RowNamePrefix, TouchedRowFace, BuildRow, SortButtonCount, "owned airports"}) {}

// The values are matched to Memory by position, so their order here has to follow its members.
OwnedAirportList::Memory OwnedAirportList::Remembered() {
    return {manager->lists.ownedAirports.sort.kind, manager->lists.ownedAirports.sort.descending,
            manager->lists.ownedAirports.savedSort.kind, manager->lists.ownedAirports.savedSort.descending,
            manager->lists.ownedAirports.firstRow};
}

void OwnedAirportList::OnDestroy() { RememberFirstRow(); }

void OwnedAirportList::ShowSortLooks() {
    if (!manager) return;
    for (int i = 0; i < SortButtonCount; ++i) {
        engine::Button* b = sortButtons[static_cast<size_t>(i)];
        if (!b) continue;
        // The stored kind counts from 1 and the buttons from 0: kind 3 marks sortButtons[2], and
        // kind 0 would mark none.
        ListKit::SortLook(*b, UiKit::Caption(*b), i == manager->lists.ownedAirports.sort.kind - 1);
    }
}

void OwnedAirportList::LoadTexts() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    if (titleLabel) titleLabel->SetText(table.Get("title"));
    if (closeLabel) closeLabel->SetText(table.Get("close"));
    if (helpText) helpText->SetText(table.Get("help"));
    // Matched to headerTexts by index, so these keys must stay in column order or a head names the
    // wrong column.
    static constexpr std::string_view heads[] = {"name", "second_name", "level", "capacity", "usage", "income"};
    for (size_t c = 0; c < headerTexts.size(); ++c)
        if (Text* t = headerTexts[c]) t->SetText(table.Get(heads[c]));
}

void OwnedAirportList::OpenTappedAirport(const GameObject& row) {
    // Only the player's own list, company 0, opens airports, and not once the period is over.
    if (!manager || manager->selection.viewedCompany != 0 || manager->periodOver) return;
    manager->PlaySound(SoundId::Sort);
    // A row leads to its rank in the list and the rank to an airport index; a negative index means
    // the row stands for no airport.
    const int airport = list.ItemAt(list.RankOf(row));
    if (airport < 0) return;
    manager->selection.airport = airport;
    if (manager->airportStates[static_cast<size_t>(airport)].level < 0) return;
    // Set before the view is shown, because MapViewRoot::SetVisible reads this flag to decide
    // whether to put up the airport stage.
    manager->screens.airportViewOpen = true;
    ShowAirportView(gameObject(), window);
}

// SortsAfter and FillRow both ask here, so the order always agrees with the figures on show.
int64_t OwnedAirportList::IncomeOf(int airport) const {
    const AirportState& s = manager->airportStates[static_cast<size_t>(airport)];
    if (manager->selection.viewedCompany != 0) return s.figureH;
    // The cast on the first term carries the whole sum in 64 bits. Two lines of 1.5 billion make 3
    // billion, more than a 32-bit int holds.
    return static_cast<int64_t>(s.slotIncome) + s.facilityBIncome + s.facilityAIncome + s.facilityCIncome +
           s.facilityEIncome + s.maintenanceBaseIncome + s.facilityDIncome + s.otherIncome;
}

// ---- the owned airports as the list's items ----

bool OwnedAirportList::IsListed(int airport) const {
    // Owners are stored one higher than company numbers: company 0 owns the airports marked 1, and
    // an owner of 0 matches no company from 0 up.
    return manager->airportStates[static_cast<size_t>(airport)].owner == manager->selection.viewedCompany + 1;
}

// True when a belongs below b. Levels 3 and 1 give true, so low levels lead; incomes 100 and 500
// give true, so high incomes lead. Equal values give false both ways round, as does an unknown
// key.
bool OwnedAirportList::SortsAfter(int key, int a, int b) const {
    const auto& states = manager->airportStates;
    switch (key) {
        case 1:
            return NameSortsAfter(a, b);
        case 2:
            return states[static_cast<size_t>(a)].level > states[static_cast<size_t>(b)].level;
        case 3:
            return IncomeOf(a) < IncomeOf(b);
        default:
            return false;
    }
}

void OwnedAirportList::FillRow(GameObject& row, int airport) {
    auto* r = row.GetComponent<CityListRow>();
    if (!r) return;
    const AirportState& s = manager->airportStates[static_cast<size_t>(airport)];
    r->texts[CityListRow::Name]->SetText(manager->airports[static_cast<size_t>(airport)].name);
    r->texts[CityListRow::SecondName]->SetText(s.textA);

    // The level, green while an ordered upgrade is under way.
    const bool upgrading = manager->currentMonth < s.upgradeDueMonth;
    Text* level = r->texts[CityListRow::Level];
    // Levels are stored from 0 and shown from 1. With an upgrade due in month 15 the arrow shows
    // through month 14 and is gone in 15.
    level->SetText(fmt::format("{}{}", s.level + 1, upgrading ? UpgradeSuffix : ""));
    // Rows are reused for other airports, so the colour is set in both cases; otherwise green
    // would stay on the next airport shown.
    level->SetColor(upgrading ? Theme::Good : Theme::Ink);

    r->texts[CityListRow::Capacity]->SetText(NumberFormat::FormatInt(s.capacity));
    Text* usage = r->texts[CityListRow::Usage];
    if (s.slotsHeld == 0) {
        usage->SetText(std::string(Placeholder));
        usage->SetColor(Theme::Ink);
    } else {
        // An airport without capacity is as full as it gets.
        const float full = s.capacity > 0 ? static_cast<float>(s.slotsHeld) / static_cast<float>(s.capacity) : 1.0f;
        usage->SetText(NumberFormat::FormatInt(s.slotsHeld));
        // The higher limit is tested first. With a capacity of 50, 46 slots give 0.92 and Bad, 36
        // give 0.72 and Watch, and 30 give 0.6 and plain Ink.
        usage->SetColor(full >= 0.9f ? Theme::Bad : full >= 0.7f ? Theme::Watch : Theme::Ink);
    }

    const int64_t income = IncomeOf(airport);
    Text* incomeText = r->texts[CityListRow::Income];
    incomeText->SetColor(Theme::Ink);
    // Only an income of exactly 0 shows the dash; a loss is still written as money.
    incomeText->SetText(income != 0 ? NumberFormat::FormatMoney(income)
                                    : std::string(Placeholder));
}

const engine::MessageTable& OwnedAirportList::Messages() const {
    // The qualified call takes in the base's own table, so its messages keep working here.
    // Unqualified, it would call this same override again.
    static const engine::MessageTable table = engine::MessageTable::For<OwnedAirportList>()
                                                  .Include(SortedAirportList::Messages())
                                                  .On("ToggleHelp", &OwnedAirportList::ToggleHelp);
    return table;
}
