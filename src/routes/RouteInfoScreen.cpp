/*
 * Builds the route information screen in code and fills it from the selected route. BuildScreen
 * makes the object tree, stores its widgets in the component and ties the buttons to its methods.
 * Refresh then runs the cycle: collect the listed routes, load the texts, settle the route and
 * write its figures, set the buttons and, for the player, prepare the aircraft list. Player
 * actions change GameManager, then refresh, open another screen or ask a question whose answer
 * comes back through OnMessageYes and OnMessageClosed. The current route lives in GameManager's
 * selection, so the other screens share it.
 */
#include "routes/RouteInfoScreen.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "actions/routes/CloseRoute.h"
#include "actions/routes/ReverseRoute.h"
#include "actions/routes/SetRouteTag.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "routes/RouteInfoRules.h"
#include "routes/RouteScreenKit.h"
#include "routes/RouteTagPicker.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/HudSwitcher.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr float SheetWidth = 1232;
// Three columns and two gaps take 3 * 380 + 2 * 18 = 1176 of the sheet's 1232, which leaves 56 for
// the two side margins.
constexpr float ColumnWidth = 380;
constexpr float ColumnGap = 18;
constexpr float FieldHeight = 32;
constexpr float CaptionShare = 0.42f;  // of a column, for a field's caption

// The fixed texts of the figures.
constexpr std::string_view Percent = "%";
constexpr std::string_view KmUnit = " km";
constexpr std::string_view MilesUnit = " mi";
constexpr std::string_view FreightUnit = " t";
constexpr std::string_view RatioOpen = "(";
constexpr std::string_view RatioClose = ")";
constexpr std::string_view FreightFareSuffix = " /t";
constexpr std::string_view RiseGlyph = "\xe2\x96\xb2";
constexpr std::string_view FallGlyph = "\xe2\x96\xbc";
constexpr std::string_view TitleSeparator = " \xe2\x80\x93 ";  // an en dash between spaces

// These serve as object names as well as text keys: the caption paths "MonthColumn/result/Caption"
// and its siblings are built on them. Their order has to match the changes and suffixes arrays in
// FillFigures.
const char* const ComparedKeys[RouteInfoScreen::ComparedCount] = {"result", "passengers", "load"};

// A caption and its value on one line of a column, with room for a change
// (an arrow and a difference) after the value.
struct Field {
    GameObject* row = nullptr;
    Text* caption = nullptr;
    Text* value = nullptr;
    Text* arrow = nullptr;
    Text* change = nullptr;
};

// The text shrinks from the given size down to Theme::SmallestSize before it runs over its box, so
// long translations stay on one line.
void OneLine(Text& t, int size) {
    t.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    t.SetBestFit(true, Theme::SmallestSize, size);
}

Text* PlacedText(GameObject& parent, const std::string& name, float x, float width, int size, engine::Color colour,
                 TextAnchor align) {
    Text* t = ListKit::Cell(parent, name, x, width, align);
    t->SetFontSize(size);
    t->SetColor(colour);
    OneLine(*t, size);
    return t;
}

// Lays out one row from left to right. The caption takes 380 * 0.42 = 159.6; with a change, the
// value takes 110, the arrow starts at 277.6 and the difference fills the last 78.4. Without one,
// the value gets the whole rest and arrow and change stay null.
Field MakeField(GameObject& column, const std::string& name, float y, bool withChange) {
    Field f;
    f.row = UiKit::Node(column, name);
    f.row->rectTransform()->Place({0, 1}, {0, 1}, {0, y}, {ColumnWidth, FieldHeight});
    const float captionWidth = ColumnWidth * CaptionShare;
    f.caption = PlacedText(*f.row, "Caption", 0, captionWidth, Theme::SmallSize, Theme::DarkGray, TextAnchor::MiddleLeft);
    const float valueWidth = withChange ? 110 : ColumnWidth - captionWidth;
    f.value = PlacedText(*f.row, "Value", captionWidth, valueWidth, Theme::SmallSize, Theme::Ink, TextAnchor::MiddleRight);
    f.value->SetFontStyle(engine::FontStyle::Bold);
    if (withChange) {
        const float x = captionWidth + valueWidth + 8;
        f.arrow = PlacedText(*f.row, "Arrow", x, 22, Theme::SmallSize, Theme::Ink, TextAnchor::MiddleCenter);
        f.change = PlacedText(*f.row, "Change", x + 24, ColumnWidth - x - 24, Theme::SmallSize, Theme::Ink,
                              TextAnchor::MiddleLeft);
    }
    return f;
}

// A column of the sheet: its heading at the top, fields below.
GameObject* Column(GameObject& sheet, const std::string& name, int index, float top, float height) {
    GameObject* c = UiKit::Node(sheet, name);
    // Each column starts 398 to the right of the one before, its width plus the gap.
    const float x = Theme::Margin + static_cast<float>(index) * (ColumnWidth + ColumnGap);
    c->rectTransform()->Place({0, 1}, {0, 1}, {x, top}, {ColumnWidth, height});
    return c;
}

// The label sits in a child named "Text", which is why the caption paths of headings end in
// "/Text".
Text* ColumnHeading(GameObject& column, const std::string& name, float y) {
    GameObject* o = UiKit::Node(column, name);
    o->rectTransform()->Place({0, 1}, {0, 1}, {0, y}, {ColumnWidth, 34});
    Text* t = UiKit::Label(*o, "Text", "", Theme::BodySize, Theme::Teal, TextAnchor::MiddleLeft);
    t->SetFontStyle(engine::FontStyle::Bold);
    OneLine(*t, Theme::BodySize);
    return t;
}

engine::Button* ActionButton(GameObject& bar, const std::string& name, int index, int count, engine::Color face) {
    // Shares the bar evenly: count buttons and count - 1 gaps fill the sheet's width less its two
    // margins, which is the width BuildScreen gives the bar.
    const float width = (SheetWidth - 2 * Theme::Margin - static_cast<float>(count - 1) * Theme::Gap) / static_cast<float>(count);
    engine::Button* b = UiKit::ColouredButton(bar, name, "", Theme::SmallSize + 2, face);
    b->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {static_cast<float>(index) * (width + Theme::Gap), 0},
                                           {width, 48});
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    OneLine(*UiKit::Caption(*b), Theme::SmallSize + 2);
    return b;
}

// The one anchor value is passed for both points of the placement; a caller that wants another
// pivot sets it afterwards.
engine::Button* SmallButton(GameObject& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                            Vector2 at, Vector2 size, engine::Color face) {
    engine::Button* b = UiKit::ColouredButton(parent, name, caption, Theme::SmallSize, face);
    b->gameObject().rectTransform()->Place(anchor, anchor, at, size);
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    OneLine(*UiKit::Caption(*b), Theme::SmallSize);
    return b;
}

// The captions every refresh sets again, by key (in the prefab, by object).
struct CaptionKey {
    // The path is relative to the screen's body and is made of the object names given in
    // BuildScreen, so renaming an object there means changing its path too.
    const char* path;
    const char* key;
};

// Captions are left empty here because LoadLabels sets them in the current language. The listeners
// keep the bare component pointer, with the component itself passed as their owner.
GameObject* BuildScreen() {
    GameObject* root = ListKit::Screen("RouteInfoScreen", RouteInfoScreen::SortingOrder);
    auto* s = root->AddComponent<RouteInfoScreen>();
    GameObject* sheet = ListKit::Sheet(*root, SheetWidth, 40);

    const ListKit::TopBar top = ListKit::Top(*sheet, "HelpButton", {150, 44}, -14, 52, 560);
    s->titleLabel = top.heading;
    s->closeLabel = UiKit::Caption(*top.close);
    top.close->onClick.AddListener(*s, [s] { s->Close(); });
    top.help->onClick.AddListener(*s, [s] { s->OpenHelp(); });
    s->mapCloseButton =
        ListKit::CornerButton(*sheet, "MapCloseButton", "", Theme::Teal, {-Theme::Margin - 150 - 52 - 2 * Theme::Gap, -14}, {150, 44});
    s->mapCloseButton->onClick.AddListener(*s, [s] { s->CloseToMap(); });
    UiKit::Caption(*s->mapCloseButton)->SetFontSize(Theme::SmallSize + 2);
    OneLine(*UiKit::Caption(*s->mapCloseButton), Theme::SmallSize + 2);
    s->nextButton = ListKit::CornerButton(*sheet, "NextButton", ">", Theme::Teal, {-Theme::Margin - 362 - 3 * Theme::Gap, -14}, {52, 44});
    s->nextButton->onClick.AddListener(*s, [s] { s->ShowNextRoute(); });
    // 414 is the next button's 362 plus its width of 52, with one more gap, so the two arrows
    // stand side by side.
    s->previousButton = ListKit::CornerButton(*sheet, "PreviousButton", "<", Theme::Teal, {-Theme::Margin - 414 - 4 * Theme::Gap, -14}, {52, 44});
    s->previousButton->onClick.AddListener(*s, [s] { s->ShowPreviousRoute(); });

    // The notice hangs on the sheet, not on the body, so it can be seen while FillFigures hides
    // the body.
    GameObject* notice = UiKit::Node(*sheet, "NoRoute");
    notice->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {SheetWidth - 2 * Theme::Margin, 80});
    s->noRouteNotice = UiKit::Label(*notice, "Text", "", Theme::BodySize, Theme::Ink);

    GameObject* body = UiKit::Node(*sheet, "Body");
    s->body = body;
    const float top0 = -76;
    const float columnHeight = 470;

    // The route: its airports, distance, flight time, kind and competition.
    GameObject* a = Column(*body, "RouteColumn", 0, top0, columnHeight);
    // End 0 is the origin and end 1 the destination, the same order as Route::airports, so the
    // widget arrays can be indexed with it directly.
    for (int end = 0; end < 2; ++end) {
        const float y = -static_cast<float>(end) * 78;
        GameObject* block = UiKit::Node(*a, end == 0 ? "Origin" : "Destination");
        block->rectTransform()->Place({0, 1}, {0, 1}, {0, y}, {ColumnWidth, 72});
        UiKit::Face(*block, Theme::Well, Theme::RadiusSmall);
        s->airportNames[end] = PlacedText(*block, "Name", 12, ColumnWidth - 120, Theme::BodySize, Theme::Ink, TextAnchor::MiddleLeft);
        // The name is anchored to the upper half of the block and the place to the lower half; a
        // height of 0 in the size delta makes each fill its half.
        s->airportNames[end]->rectTransform()->SetAnchors({0, 0.5f}, {0, 1});
        s->airportNames[end]->rectTransform()->SetSizeDelta({ColumnWidth - 120, 0});
        s->airportNames[end]->SetFontStyle(engine::FontStyle::Bold);
        s->airportPlaces[end] = PlacedText(*block, "Place", 12, ColumnWidth - 120, Theme::SmallSize, Theme::DarkGray, TextAnchor::MiddleLeft);
        s->airportPlaces[end]->rectTransform()->SetAnchors({0, 0}, {0, 0.5f});
        s->airportPlaces[end]->rectTransform()->SetSizeDelta({ColumnWidth - 120, 0});
        s->airportButtons[end] = SmallButton(*block, "MapButton", "", {1, 0.5f}, {-92, 0}, {84, 40}, Theme::PrimaryFace);
        // With the pivot on its left edge the button starts 92 inside the block's right side, and
        // being 84 wide it ends 8 short of it.
        s->airportButtons[end]->gameObject().rectTransform()->SetPivot({0, 0.5f});
        // The end is captured by value: both listeners outlive the loop, and each must keep its
        // own end.
        s->airportButtons[end]->onClick.AddListener(*s, [s, end] { end == 0 ? s->ShowAirportOnMap() : s->ShowDestinationOnMap(); });
    }
    // The second airport block ends at 78 + 72 = 150 below the top; another 12 keeps the fields
    // clear of it.
    float y = -162;
    const Field kind = MakeField(*a, "Kind", y, false);
    s->kindText = kind.value;
    GameObject* leg = UiKit::Node(*kind.row, "Leg");
    // The circle's centre lies 20 left of where the value begins, at the end of the caption's
    // share; a corner radius of 14 rounds the 28 by 28 box fully.
    leg->rectTransform()->Place({0, 0.5f}, {0.5f, 0.5f}, {ColumnWidth * CaptionShare - 20, 0}, {28, 28});
    UiKit::Face(*leg, Theme::Teal, 14);
    s->legMarker = leg;
    s->legText = UiKit::Label(*leg, "Glyph", "", Theme::SmallSize, Theme::OnDark);
    s->legText->SetFontStyle(engine::FontStyle::Bold);
    y -= FieldHeight;
    s->distanceText = MakeField(*a, "Distance", y, false).value;
    y -= FieldHeight;
    const Field time = MakeField(*a, "FlightTime", y, false);
    s->flightTimeText = time.value;
    s->flightTimeRow = time.row;
    y -= FieldHeight + 12;
    ColumnHeading(*a, "CompetitionHeading", y);
    y -= 34;
    GameObject* competition = UiKit::Node(*a, "Competition");
    competition->rectTransform()->Place({0, 1}, {0, 1}, {0, y}, {ColumnWidth, 60});
    s->competitionText = UiKit::Label(*competition, "Text", "", Theme::SmallSize, Theme::Ink, TextAnchor::UpperLeft);
    y -= 62;
    s->competitorButton = SmallButton(*a, "CompetitorButton", "", {0, 1}, {0, y}, {ColumnWidth, 44}, Theme::Teal);
    s->competitorButton->gameObject().rectTransform()->SetPivot({0, 1});
    s->competitorButton->onClick.AddListener(*s, [s] { s->OpenPairRoutes(); });
    y -= 56;
    const Field tag = MakeField(*a, "Tag", y, false);
    // The button is a direct child of the tag's row. ApplyButtonStates relies on that: it hides
    // the whole row through the button's parent.
    s->tagButton = UiKit::Button(*tag.row, "TagButton", "", Theme::SmallSize);
    s->tagButton->gameObject().rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {0, 0}, {36, 36});
    s->tagFace = static_cast<engine::Image*>(s->tagButton->targetGraphic());
    s->tagFace->SetCornerRadius(18);
    s->tagButton->onClick.AddListener(*s, [s] { s->ToggleTagPicker(); });
    // The picker is a child of the row too, so it disappears along with it. Its place 44 from the
    // right edge clears the 36 wide button by 8.
    GameObject* picker = RouteTagPicker::Build(*tag.row, *s, [s](int v) { s->ChooseTag(v); });
    picker->rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {-44, 0}, {5 * 40 + 12, 48});
    s->tagPicker = picker;

    // This month: result, passengers and load factor against an earlier
    // month, quality, service and the seat classes' load factors.
    GameObject* b = Column(*body, "MonthColumn", 1, top0, columnHeight);
    s->comparisonCaption = ColumnHeading(*b, "Heading", 0);
    GameObject* fresh = UiKit::Node(*b, "NewRoute");
    // The notice covers the same 96 high strip as the three compared rows below. FillFigures shows
    // either the notice or the rows, so they do not overlap on screen.
    fresh->rectTransform()->Place({0, 1}, {0, 1}, {0, -36}, {ColumnWidth, 3 * FieldHeight});
    s->newRouteNotice = UiKit::Label(*fresh, "Text", "", Theme::SmallSize, Theme::Good, TextAnchor::MiddleLeft);
    y = -36;
    for (int i = 0; i < RouteInfoScreen::ComparedCount; ++i) {
        const Field f = MakeField(*b, ComparedKeys[i], y, true);
        s->comparedRows[i] = f.row;
        s->comparedValues[i] = f.value;
        s->comparedArrows[i] = f.arrow;
        s->comparedChanges[i] = f.change;
        y -= FieldHeight;
    }
    s->qualityText = MakeField(*b, "Quality", y, false).value;
    y -= FieldHeight;
    s->serviceText = MakeField(*b, "Service", y, false).value;
    y -= FieldHeight + 12;
    s->classCaption = ColumnHeading(*b, "ClassHeading", y);
    y -= 36;
    // The names of these rows are free, but the child "Caption" is not: FillFigures looks it up in
    // each class row.
    for (int c = 0; c < RouteInfoScreen::ClassCount; ++c) {
        const Field f = MakeField(*b, fmt::format("Class{}", c), y, false);
        s->classRows[c] = f.row;
        s->classLoadTexts[c] = f.value;
        y -= FieldHeight;
    }

    // The aircraft, the weekly flights and the fares.
    GameObject* c = Column(*body, "FleetColumn", 2, top0, columnHeight);
    ColumnHeading(*c, "Heading", 0);
    y = -36;
    s->aircraftCountText = MakeField(*c, "Aircraft", y, false).value;
    y -= FieldHeight;
    for (int slot = 0; slot < RouteInfoScreen::SlotCount; ++slot) {
        GameObject* o = UiKit::Node(*c, fmt::format("Slot{}", slot));
        o->rectTransform()->Place({0, 1}, {0, 1}, {0, y}, {ColumnWidth, 26});
        s->slotLabels[slot] = PlacedText(*o, "Text", ColumnWidth * CaptionShare, ColumnWidth * (1 - CaptionShare),
                                         Theme::SmallSize, Theme::Ink, TextAnchor::MiddleRight);
        y -= 26;
    }
    const Field flights = MakeField(*c, "Flights", y, true);
    s->flightsText = flights.value;
    s->flightsArrow = flights.arrow;
    s->flightsChange = flights.change;
    y -= FieldHeight + 12;
    ColumnHeading(*c, "FareHeading", y);
    y -= 36;
    for (int k = 0; k < RouteInfoScreen::ClassCount; ++k) {
        const Field f = MakeField(*c, fmt::format("Fare{}", k), y, true);
        s->fareTexts[k] = f.value;
        s->fareArrows[k] = f.arrow;
        s->fareChanges[k] = f.change;
        // The ratio to the standard fare shares the caption's line.
        f.caption->rectTransform()->SetSizeDelta({ColumnWidth * CaptionShare * 0.5f, 0});
        // Caption and ratio each get half of the caption's share, 79.8 wide, so the value and
        // change columns line up with those of the other fields.
        s->ratioTexts[k] = PlacedText(*f.row, "Ratio", ColumnWidth * CaptionShare * 0.5f, ColumnWidth * CaptionShare * 0.5f,
                                      Theme::SmallSize, Theme::DarkGray, TextAnchor::MiddleRight);
        y -= FieldHeight;
    }

    // The actions along the bottom.
    GameObject* bar = UiKit::Node(*body, "Actions");
    bar->rectTransform()->Place({0, 0}, {0, 0}, {Theme::Margin, Theme::Margin}, {SheetWidth - 2 * Theme::Margin, 48});
    // The number of buttons below; it sets their width, so adding or removing one means changing
    // it and the indexes together.
    const int n = 6;
    s->chartButton = ActionButton(*bar, "ChartButton", 0, n, Theme::SkyBlue);
    s->chartButton->onClick.AddListener(*s, [s] { s->OpenChart(); });
    s->setupButton = ActionButton(*bar, "SetupButton", 1, n, Theme::Teal);
    s->setupButton->onClick.AddListener(*s, [s] { s->OpenSetup(); });
    s->assignButton = ActionButton(*bar, "AssignButton", 2, n, Theme::Teal);
    s->assignButton->onClick.AddListener(*s, [s] { s->AssignAircraft(); });
    s->optionsButton = ActionButton(*bar, "OptionsButton", 3, n, Theme::Teal);
    s->optionsButton->onClick.AddListener(*s, [s] { s->OpenOptions(); });
    s->reverseButton = ActionButton(*bar, "ReverseButton", 4, n, Theme::Watch);
    s->reverseButton->onClick.AddListener(*s, [s] { s->ReverseRoute(); });
    s->deleteButton = ActionButton(*bar, "DeleteButton", 5, n, Theme::Red);
    s->deleteButton->onClick.AddListener(*s, [s] { s->AskDelete(); });
    return root;
}

// The static captions: the object under the body and its key.
constexpr CaptionKey Captions[] = {
    {"RouteColumn/Kind/Caption", "kind"},
    {"RouteColumn/Distance/Caption", "distance"},
    {"RouteColumn/FlightTime/Caption", "flight_time"},
    {"RouteColumn/CompetitionHeading/Text", "competition"},
    {"RouteColumn/Tag/Caption", "tag"},
    {"MonthColumn/result/Caption", "result"},
    {"MonthColumn/load/Caption", "load"},
    {"MonthColumn/Quality/Caption", "quality"},
    {"MonthColumn/Service/Caption", "service"},
    {"FleetColumn/Heading/Text", "fleet"},
    {"FleetColumn/Aircraft/Caption", "aircraft"},
    {"FleetColumn/Flights/Caption", "flights"},
    {"FleetColumn/FareHeading/Text", "fares"},
};

// A missing object or one without a text gives null, and the callers skip it. A mistyped path
// therefore shows as a caption that stays unset, not as an error.
Text* Find(GameObject* under, std::string_view path) {
    if (!under) return nullptr;
    engine::Transform* t = under->transform().Find(path);
    return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

// A money change is a total in the money unit; the other changes are counts with their suffix.
void SetChange(Text* arrow, Text* change, const RouteInfoRules::Change& c, std::string_view suffix, bool money = false) {
    // The difference carries no sign, so the arrow and the colour tell the direction: 120 now
    // against 150 then shows the falling arrow and 30 in the bad colour. With equal figures both
    // texts are hidden, and what is written into them does not matter.
    const int d = c.direction();
    if (arrow) {
        arrow->gameObject().SetActive(d != 0);
        arrow->SetText(std::string(d > 0 ? RiseGlyph : FallGlyph));
        arrow->SetColor(d > 0 ? Theme::Good : Theme::Bad);
    }
    if (change) {
        change->gameObject().SetActive(d != 0);
        change->SetText(money ? NumberFormat::FormatMoney(c.difference())
                              : fmt::format("{}{}", NumberFormat::FormatLong(c.difference()), suffix));
        change->SetColor(d > 0 ? Theme::Good : Theme::Bad);
    }
}

// Used where there is no earlier figure to compare with; the texts themselves keep their last
// content.
void HideChange(Text* arrow, Text* change) {
    if (arrow) arrow->gameObject().SetActive(false);
    if (change) change->gameObject().SetActive(false);
}

}  // namespace

void RouteInfoScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

// An out-of-range company falls back to 0 so that it can index the tables. The checks for the
// player's own routes read the raw selection instead, so such a value shows company 0's figures
// with the player's actions off.
int32_t RouteInfoScreen::viewedCompany() const {
    const int c = manager ? manager->selection.viewedCompany : 0;
    return c >= 0 && c < GameConstants::CompanyCapacity ? c : 0;
}

// The guard before the direct accesses to routes, routeDetails and routeSnapshots: it vouches for
// both the company and the route index.
bool RouteInfoScreen::HasRoute() const {
    return manager && RouteInfoRules::IsRoute(*manager, viewedCompany(), manager->selection.route);
}

// The picker starts hidden, as its visibility is otherwise changed just by the tag button and by
// choosing a tag. Without a manager the screen stays as built.
void RouteInfoScreen::Start() {
    FindManager();
    if (!manager) return;
    if (tagPicker) tagPicker->SetActive(false);
    ApplyButtonStates();
    Refresh();
}

// The order matters. FillFigures looks up the route in the fresh list and takes its words from the
// table LoadLabels has just loaded; BuildAssignList reads the route that FillFigures selected.
void RouteInfoScreen::Refresh() {
    if (!manager) return;
    BuildRouteList();
    LoadLabels();
    FillFigures();
    // The assignment list is built from the player's table and writes the plan, so looking at
    // another company must leave it alone.
    if (manager->selection.viewedCompany == 0) BuildAssignList();
}

void RouteInfoScreen::BuildRouteList() {
    routeList = RouteInfoRules::CollectListed(*manager, viewedCompany()).routes;
}

void RouteInfoScreen::LoadLabels() {
    // The texts are loaded again on every refresh, so a changed language shows without reopening
    // the screen.
    table = ScreenTexts::Load(TablePrefix, manager->language);
    if (closeLabel) closeLabel->SetText(table.Get("close"));
    if (mapCloseButton) UiKit::Caption(*mapCloseButton)->SetText(table.Get("map_close"));
    // Captions that depend on the route, such as passengers or freight, are missing from this
    // table; FillFigures sets them.
    for (const CaptionKey& c : Captions)
        if (Text* t = Find(body, c.path)) t->SetText(table.Get(c.key));
    if (noRouteNotice) noRouteNotice->SetText(table.Get("no_route"));
    for (engine::Button* b : airportButtons)
        if (b) UiKit::Caption(*b)->SetText(table.Get("map"));
    const std::pair<engine::Button*, const char*> buttons[] = {
        {chartButton, "chart"},    {setupButton, "setup"},     {assignButton, "assign"},
        {optionsButton, "options"}, {reverseButton, "reverse"}, {deleteButton, "delete"},
        {competitorButton, "competitors"}};
    for (const auto& [button, key] : buttons)
        if (button) UiKit::Caption(*button)->SetText(table.Get(key));
}

void RouteInfoScreen::FillFigures() {
    GameManager& gm = *manager;
    // Stepping through the list: the route at the list position shown.
    if (!gm.screens.routeInfoFromAircraft && !gm.screens.routeInfoFromGlobe) {
        // When nothing stands at the shown position the selection stays as it was. A screen opened
        // from an aircraft or the globe skips this step, because there the caller's selected route
        // counts and not the list's row.
        const int32_t found = RouteInfoRules::RouteAtPosition(gm, routeList, gm.lists.routes.shownRow);
        if (found >= 0) gm.selection.route = found;
    }
    const int company = viewedCompany();
    const bool shown = HasRoute();
    if (body) body->SetActive(shown);
    if (noRouteNotice) noRouteNotice->gameObject().SetActive(!shown);
    if (!shown) {
        // A serial that names no route any more (an aircraft's, or the map's).
        if (titleLabel) titleLabel->SetText(table.Get("title"));
        assignedCount = 0;
        // Clears what an earlier route left for the chart screen, which would otherwise still find
        // that route's classes.
        gm.screens.routeChartClasses = {0, 0, 0};
        ApplyButtonStates();
        return;
    }
    const int32_t index = gm.selection.route;
    const Route& r = gm.routes[company][index];
    const RouteDetail& d = gm.routeDetails[company][index];
    const bool freight = r.kind == 1;
    assignedCount = RouteInfoRules::CountAssignedAircraft(r);
    // The seat classes the chart shows are those the aircraft offer.
    const auto seated = RouteInfoRules::SeatedClasses(gm, company, r);
    for (int c = 0; c < ClassCount; ++c) gm.screens.routeChartClasses[c] = seated[c] ? 1 : 0;

    const auto& ap0 = gm.airports[r.airports[0]];
    const auto& ap1 = gm.airports[r.airports[1]];
    if (titleLabel) titleLabel->SetText(fmt::format("{}{}{}", ap0.name, TitleSeparator, ap1.name));
    for (int end = 0; end < 2; ++end) {
        airportNames[end]->SetText(gm.airports[r.airports[end]].name);
        airportPlaces[end]->SetText(gm.airportStates[r.airports[end]].textA);
    }

    // This month against an earlier one.
    const int k = RouteInfoRules::ComparisonMonths(gm);
    // A route opened this month has no earlier month to compare with, so the compared rows give
    // way to the notice and the changes of flights and fares are hidden.
    const bool opened = r.openMonth == gm.currentMonth;
    newRouteNotice->gameObject().SetActive(opened);
    newRouteNotice->SetText(table.Get("new_route"));
    comparisonCaption->SetText(table.Get(k == 12 ? "against_year" : "against_month"));
    // Each month packs the load factor and the passengers or freight into one number, so the same
    // history is split twice.
    const auto loads = RouteInfoRules::Unpacked(d.trafficHistory, true);
    const auto carried = RouteInfoRules::Unpacked(d.trafficHistory, false);
    const RouteInfoRules::Change changes[ComparedCount] = {RouteInfoRules::Compare(d.resultHistory, k),
                                                           RouteInfoRules::Compare(carried, k),
                                                           RouteInfoRules::Compare(loads, k)};
    comparedValues[0]->SetText(NumberFormat::FormatMoney(d.resultHistory[0]));
    comparedValues[1]->SetText(fmt::format("{}{}", NumberFormat::FormatInt(carried[0]), freight ? FreightUnit : ""));
    comparedValues[2]->SetText(fmt::format("{}{}", loads[0], Percent));
    if (Text* caption = Find(body, "MonthColumn/passengers/Caption")) caption->SetText(table.Get(freight ? "freight" : "passengers"));
    const std::string_view suffixes[ComparedCount] = {"", freight ? FreightUnit : "", Percent};
    for (int i = 0; i < ComparedCount; ++i) {
        comparedRows[i]->SetActive(!opened);
        // Row 0 is the result and the one shown as money; the other two are plain counts with a
        // suffix.
        SetChange(comparedArrows[i], comparedChanges[i], changes[i], suffixes[i], i == 0);
    }
    qualityText->SetText(fmt::format("{}{}", r.quality, Percent));
    // 20 % is still shown in the bad colour, 21 % in the normal one.
    qualityText->SetColor(r.quality < 21 ? Theme::Bad : Theme::Ink);
    serviceText->SetText(fmt::format("{:.0f}{}", r.serviceLevel, Percent));

    // The seat classes: their load factors; a freight route has its hold only.
    classCaption->SetText(table.Get(freight ? "hold" : "classes"));
    for (int c = 0; c < ClassCount; ++c) {
        // A freight route uses row 0 for its hold, whatever seats its aircraft have; a passenger
        // route shows the classes that are seated.
        classRows[c]->SetActive(freight ? c == 0 : seated[c]);
        classLoadTexts[c]->SetText(fmt::format("{}{}", r.loadFactor[c], Percent));
        if (Text* caption = Find(classRows[c], "Caption"))
            caption->SetText(table.Get(freight ? "class_freight" : fmt::format("class_{}", c)));
    }

    // The route itself.
    kindText->SetText(table.Get(freight ? "kind_freight" : "kind_passenger"));
    // Any leg index other than 1 or 2 means a route that is no part of a two-leg service, and the
    // marker is hidden.
    legMarker->SetActive(r.legIndex == 1 || r.legIndex == 2);
    legText->SetText(r.legIndex == 1 || r.legIndex == 2 ? fmt::format("{}", r.legIndex) : std::string());
    const int32_t km = gm.GetDistance(r.airports[0], r.airports[1]);
    distanceText->SetText(gm.optionValuePrimary != 0 ? fmt::format("{}{}", NumberFormat::FormatInt(GameManager::KmToMiles(km)), MilesUnit)
                                                     : fmt::format("{}{}", NumberFormat::FormatInt(km), KmUnit));
    // Flight time by the first aircraft; without one there is none to show.
    const int32_t first = r.aircraftIds[0] > 0 ? gm.FindFleetIndex(company, r.aircraftIds[0]) : -1;
    if (first >= 0) {
        const int32_t m = gm.FlightMinutes(r.airports[0], r.airports[1], gm.fleets[company][first].speed);
        // 125 minutes becomes "2h 05m"; the minutes are padded to two digits.
        flightTimeText->SetText(fmt::format("{}h {:02}m", m / 60, m % 60));
    } else {
        flightTimeText->SetText(table.Get("no_flight_time"));
    }

    // The aircraft by slot.
    aircraftCountText->SetText(fmt::format("{}", assignedCount));
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int32_t id = r.aircraftIds[slot];
        // An id that is not in the fleet is treated like an empty slot: the label is cleared, so
        // no name from the route shown before remains. The count above still includes it, since
        // that counts ids.
        const int32_t f = id > 0 ? gm.FindFleetIndex(company, id) : -1;
        const int32_t type = f >= 0 ? gm.fleets[company][f].typeIndex : -1;
        slotLabels[slot]->SetText(type >= 0 && type < static_cast<int32_t>(gm.aircraftTypes.size())
                                      ? gm.aircraftTypes[type].name
                                      : std::string());
        if (f >= 0) engine::Debug::Log(fmt::format("route {} slot {}: fleet entry {}", index, slot, f));
    }

    // Weekly flights against what the aircraft can fly, and since the last snapshot.
    const int32_t capacity = RouteInfoRules::WeeklyCapacity(gm, company, index);
    flightsText->SetText(fmt::format("{} / {}", r.weeklyFlights, capacity));
    // The good colour means the aircraft are fully used: 14 / 14 has it, 10 / 14 does not. The
    // test for at least one flight keeps 0 / 0, a route without aircraft, in the normal colour.
    flightsText->SetColor(r.weeklyFlights >= capacity && r.weeklyFlights >= 1 ? Theme::Good : Theme::Ink);
    const RouteSnapshot& snapshot = gm.routeSnapshots[company][index];
    if (opened)
        HideChange(flightsArrow, flightsChange);
    else
        SetChange(flightsArrow, flightsChange, {r.weeklyFlights, snapshot.count}, "");

    // Fares against the standard fare and the last snapshot.
    const int32_t standard = RouteInfoRules::StandardFare(gm, company, r);
    constexpr float factors[ClassCount] = {1.0f, 2.5f, 5.0f};
    for (int c = 0; c < ClassCount; ++c) {
        // The row was not kept when the field was built, so it is reached as the parent of the
        // value text; the text has to remain a direct child of the row.
        GameObject& row = fareTexts[c]->gameObject().transform().parent()->gameObject();
        const bool listed = freight ? c == 0 : seated[c];
        row.SetActive(listed);
        if (Text* caption = Find(&row, "Caption"))
            caption->SetText(table.Get(freight ? "class_freight" : fmt::format("class_{}", c)));
        fareTexts[c]->SetText(freight ? NumberFormat::FormatDollars(r.fares[c]) + std::string(FreightFareSuffix)
                                      : NumberFormat::FormatDollars(r.fares[c]));
        // The class fare the ratio is measured against: a standard fare of 200 makes 500 in class
        // 1, so a fare of 650 shows as (1.30).
        const float of = static_cast<float>(standard) * factors[c];
        // With a standard fare of 0, as for an invalid airport, the ratio is shown as 0.00 instead
        // of dividing by zero.
        ratioTexts[c]->SetText(fmt::format("{}{:.2f}{}", RatioOpen, of > 0 ? static_cast<float>(r.fares[c]) / of : 0.0f, RatioClose));
        if (opened || !listed)
            HideChange(fareArrows[c], fareChanges[c]);
        else
            SetChange(fareArrows[c], fareChanges[c], {r.fares[c], snapshot.values[c]}, "");
    }

    // Other routes on the pair.
    const RouteInfoRules::Competition competition = RouteInfoRules::CompetitionOf(gm, r);
    // CompetitionWords holds views, not copies, so these strings have to live until the sentence
    // has been built.
    const std::string none = table.Get("no_competition"), routes = table.Get("competing_routes"),
                      route = table.Get("competing_route"), flightsWord = table.Get("competing_flights");
    competitionText->SetText(RouteInfoRules::CompetitionSentence(competition, {none, routes, route, flightsWord}));

    // The colour tag of the player's routes.
    if (tagFace) tagFace->SetColor(d.userTag >= 1 && d.userTag <= 5 ? Theme::TagColours[d.userTag - 1] : Theme::Rim);
    // Comes last because the selected route may have changed above, and the buttons depend on its
    // leg index and its competition.
    ApplyButtonStates();
}

// Sets every button from three facts: whether the screen steps through the list, whether the
// viewed company is the player's, and whether there is a route. The action methods test the
// conditions they need again, apart from the leg index, which is checked here for assigning and
// for the options.
void RouteInfoScreen::ApplyButtonStates() {
    if (!manager) return;
    const GameManager& gm = *manager;
    // The arrows make sense for the list alone; coming from an aircraft or the globe there is no
    // row to step from.
    const bool stepping = !gm.screens.routeInfoFromAircraft && !gm.screens.routeInfoFromGlobe;
    for (engine::Button* b : {previousButton, nextButton})
        if (b) b->gameObject().SetActive(stepping);
    const bool own = gm.selection.viewedCompany == 0;
    const bool shown = HasRoute();
    // Null without a route, so the leg counts as 0 and the competition test below is skipped.
    const Route* r = shown ? &gm.routes[viewedCompany()][gm.selection.route] : nullptr;
    const int leg = r ? r->legIndex : 0;
    const bool mine = own && shown;
    for (engine::Button* b : airportButtons) ButtonLook::Set(b, mine);
    ButtonLook::Set(deleteButton, mine);
    ButtonLook::Set(setupButton, mine);
    // Aircraft are assigned on the first leg, so the second leg's button is off, while deleting
    // stays possible from either leg.
    ButtonLook::Set(assignButton, mine && leg != 2);
    // Reversing is offered for routes outside a two-leg service.
    ButtonLook::Set(reverseButton, mine && leg == 0);
    // The service options belong to the whole service: set on its first leg.
    if (optionsButton) optionsButton->gameObject().SetActive(mine && leg != 2);
    ButtonLook::Set(optionsButton, mine);
    // The chart needs a route but not ownership, so it also opens for another company's route.
    ButtonLook::Set(chartButton, shown);
    if (tagButton) tagButton->gameObject().transform().parent()->gameObject().SetActive(mine);
    if (flightTimeRow) flightTimeRow->SetActive(own);
    ButtonLook::Set(competitorButton, r && RouteInfoRules::CompetitionOf(gm, *r).routes >= 1);
}

void RouteInfoScreen::BuildAssignList() {
    // The result is kept until the next refresh; AssignAircraft merely tests whether it is empty.
    assignList = RouteInfoRules::BuildAssignList(*manager, manager->selection.route);
}

// ---- what the player does ----

void RouteInfoScreen::ShowPreviousRoute() {
    if (!manager) return;
    manager->PlaySound(SoundId::Toggle);
    // Stepping moves the row, not the route. The refresh that follows turns the row into a route
    // index, so both arrows follow the order on display and not the table's.
    manager->lists.routes.shownRow =
        RouteInfoRules::PreviousPosition(manager->lists.routes.shownRow, manager->lists.routes.rowCount);
    Refresh();
}

void RouteInfoScreen::ShowNextRoute() {
    if (!manager) return;
    manager->PlaySound(SoundId::Toggle);
    // After the last row this comes back to 0, and with an empty list it stays at 0.
    manager->lists.routes.shownRow =
        RouteInfoRules::NextPosition(manager->lists.routes.shownRow, manager->lists.routes.rowCount);
    Refresh();
}

// The end picks the airport, 0 for the origin and 1 for the destination; any other value would
// read outside the route's airports.
void RouteInfoScreen::ShowEndOnMap(int end) {
    if (!manager || !HasRoute()) return;
    manager->PlaySound(SoundId::Press);
    const Route& r = manager->routes[viewedCompany()][manager->selection.route];
    manager->selection.airport = r.airports[end];
    // The pick value goes along with the airport: CollectListed compares both when the list is
    // limited to one airport.
    manager->selection.airportPick = manager->routeDetails[viewedCompany()][manager->selection.route].pairB[end];
    manager->screens.airportViewOpen = true;
    // This screen waits, hidden with the HUD, until the airport view hands back.
    if (HudSwitcher* switcher = HudSwitcher::instance()) switcher->HideForPopup(&gameObject());
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 1);
}

// Opens the chart on top and keeps this screen alive beneath it, unlike the actions that go
// through Replace.
void RouteInfoScreen::OpenChart() {
    if (!manager || !HasRoute()) return;
    manager->PlaySound(SoundId::Select);
    OpenScreen(ScreenPaths::RouteChart);
}

// Destroys this screen after the new one has opened. If that fails it stays, so the player is not
// left without a screen; callers must not rely on the object after a true result.
bool RouteInfoScreen::Replace(std::string_view path) {
    if (!OpenScreen(path)) return false;
    GameObject::Destroy(&gameObject());
    return true;
}

void RouteInfoScreen::AssignAircraft() {
    if (!manager || manager->selection.viewedCompany != 0 || !HasRoute()) return;
    // The list holds the route's own aircraft as well as the idle ones, so it is empty when
    // neither kind exists. The player then gets a message instead of an empty screen.
    if (assignList.empty()) {
        ShowMessage(2, MessageId::NoAircraftForRoute);
        return;
    }
    // With planning off, BuildAssignList works on the existing route at the selected index; left
    // on, it would prepare a new entry past the end of the table.
    manager->routePlan.planning = false;
    Replace(ScreenPaths::NewRoute);
}

void RouteInfoScreen::OpenSetup() {
    if (!manager || manager->selection.viewedCompany != 0 || !HasRoute()) return;
    manager->PlaySound(SoundId::Select);
    manager->routePlan.planning = false;
    Replace(ScreenPaths::RouteSetup);
}

void RouteInfoScreen::OpenOptions() {
    if (!manager || manager->selection.viewedCompany != 0 || !HasRoute()) return;
    manager->PlaySound(SoundId::Select);
    manager->routePlan.planning = false;
    Replace(ScreenPaths::MultiLegRoute);
}

// Works for any viewed company, since it just lists routes. The flag records that the list was not
// opened from the planner.
void RouteInfoScreen::OpenPairRoutes() {
    if (!manager || !HasRoute()) return;
    manager->PlaySound(SoundId::Select);
    manager->routePlan.pairRoutesFromPlanner = false;
    Replace(ScreenPaths::CompanyRoutes);
}

void RouteInfoScreen::ToggleTagPicker() {
    if (!manager || manager->selection.viewedCompany != 0 || !HasRoute()) return;
    manager->PlaySound(SoundId::Press);
    // Index 0 is the player's company, as the check above has made sure. An untagged route opens
    // or closes the picker; a tagged one loses its tag at once, and a new colour takes a second
    // press.
    if (manager->routeDetails[0][manager->selection.route].userTag <= 0) {
        if (tagPicker) tagPicker->SetActive(!tagPicker->activeSelf());
    } else {
        // A route of the table (HasRoute): the tag comes off.
        actions::Perform(*manager, SetRouteTag{manager->selection.route, 0});
    }
    // Recolours the button from the stored tag; the picker's visibility is not touched by a
    // refresh.
    Refresh();
}

void RouteInfoScreen::ChooseTag(int value) {
    if (!manager || manager->selection.viewedCompany != 0 || !HasRoute()) return;
    // The clamp keeps the tag within 1 to 5, the range for which FillFigures has a colour; 0 is
    // reserved for removing the tag.
    actions::Perform(*manager, SetRouteTag{manager->selection.route, std::clamp(value, 1, 5)});
    if (tagPicker) tagPicker->SetActive(false);
    Refresh();
}

// Just asks. The route is closed in OnMessageYes, which knows this question by its message id.
void RouteInfoScreen::AskDelete() {
    if (!manager || manager->selection.viewedCompany != 0 || !HasRoute()) return;
    manager->PlaySound(SoundId::Press);
    ShowMessage(3, MessageId::AskDeleteRoute);
}

void RouteInfoScreen::ReverseRoute() {
    if (!manager || manager->selection.viewedCompany != 0) return;
    manager->PlaySound(SoundId::Press);
    // Selects the reversing branch of DeleteRoute, with no question asked first. The mode stays at
    // 1 afterwards, so the delete path has to set it back itself.
    deleteMode = 1;
    DeleteRoute();
}

// Carries out either of two actions, chosen by deleteMode: 1 reverses the route, anything else
// closes it. The leading :: in the action names is needed because the member function ReverseRoute
// hides the action type of the same name.
void RouteInfoScreen::DeleteRoute() {
    if (!manager || manager->selection.viewedCompany != 0 || !HasRoute()) return;
    GameManager& gm = *manager;
    if (deleteMode == 1) {
        // A leg is not reversed (its button is off): nothing changes, nothing to say.
        if (actions::Perform(gm, ::ReverseRoute{gm.selection.route}).ok()) Refresh();
        return;
    }
    const auto done = actions::Perform(gm, ::CloseRoute{gm.selection.route});
    // A refused closing ends here, with no message and the screen left open.
    if (!done.ok()) return;
    // The globe's arcs of that kind, if it shows them, and its labels.
    if (done.applied.kind == gm.qualityLevel) GlobalRegistry::Send(GlobalRegistry::globeMap, "RefreshRoutes");
    // Sent whatever the route's kind, unlike the refresh of the arcs.
    GlobalRegistry::Send(GlobalRegistry::mapCamera, "RefreshLabels");
    // The screen is not refreshed, as its route is gone; it stays until the player closes this
    // message, and OnMessageClosed then leaves.
    StartNamedCoroutine(1, MessageId::RouteDeleted, 1);
}

void RouteInfoScreen::OnMessageYes() {
    PanelBase::OnMessageYes();
    // Every yes on this screen arrives here, so the id has to be compared before anything is
    // deleted.
    if (manager && manager->dialogMessageId == MessageId::AskDeleteRoute) {
        // An earlier reversal leaves the mode at 1; without this reset the yes would reverse the
        // route instead of closing it.
        deleteMode = 0;
        DeleteRoute();
    }
}

void RouteInfoScreen::OnMessageClosed() {
    PanelBase::OnMessageClosed();
    // False tells Leave that the player did not press close: the route was deleted, and the return
    // flags and the list's marker are left alone.
    if (manager && manager->dialogMessageId == MessageId::RouteDeleted) Leave(false);
}

void RouteInfoScreen::Close() {
    if (manager) manager->PlaySound(SoundId::Confirm);
    Leave(true);
}

// Goes back to where the screen was opened from: the aircraft's details, the globe, for which no
// screen is opened, or the route list. Closing by button also clears the flag of that origin;
// after a deletion it stays set. Each path ends by destroying this screen.
void RouteInfoScreen::Leave(bool byClose) {
    if (!manager) {
        GameObject::Destroy(&gameObject());
        return;
    }
    if (manager->screens.routeInfoFromAircraft) {
        if (byClose) manager->screens.routeInfoFromAircraft = false;
        OpenScreen(ScreenPaths::AircraftDetail);
    } else if (manager->screens.routeInfoFromGlobe) {
        if (byClose) manager->screens.routeInfoFromGlobe = false;
    } else if (GameObject* list = OpenScreen(ScreenPaths::RouteList); list && byClose) {
        // Sent when the list did open and the player closed this screen himself; a list without a
        // handler for the message is accepted.
        list->SendMessage("MarkReturning", engine::SendMessageOptions::DontRequireReceiver);
    }
    GameObject::Destroy(&gameObject());
}

// Leaves without opening any screen, whatever the origin, so the flag for a return to the aircraft
// is cleared here.
void RouteInfoScreen::CloseToMap() {
    if (!manager) return;
    manager->PlaySound(SoundId::Close);
    manager->routePlan.detailFromRouteScreen = false;
    manager->screens.routeInfoFromAircraft = false;
    GameObject::Destroy(&gameObject());
}

void RouteInfoScreen::OpenHelp() { RouteScreenKit::ShowHelp(*this, HelpTopic); }

const engine::MessageTable& RouteInfoScreen::Messages() const {
    // Built once, on the first call, and shared by all instances. These names are what other
    // objects send as text, so a handler renamed here is no longer reached; the base class's
    // handlers stay in force through the Include.
    static const engine::MessageTable table = engine::MessageTable::For<RouteInfoScreen>()
                                                  .Include(PanelBase::Messages())
                                                  .On(std::string(RefreshMessageName), &RouteInfoScreen::Refresh)
                                                  .On("Close", &RouteInfoScreen::Close);
    return table;
}
