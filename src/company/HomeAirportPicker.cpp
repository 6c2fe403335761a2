/*
 * Builds the new game's home airport page and keeps its three lists, the stored home airport and
 * the globe in step. The array selection holds a region, a country and an airport as world
 * indexes, while row names hold codes made of level and position. A click on a row or a tap on the
 * globe changes selection, redraws the levels it affects and goes through Confirm, which stores
 * the home airport. Recount starts the choice afresh, on opening and after a server reply, and
 * OnNext hands over to onConfirm.
 */
#include "company/HomeAirportPicker.h"

#include <charconv>

#include <fmt/format.h>

#include "actions/airports/UpdateAirportFigures.h"
#include "actions/company/ClearAirlineSlots.h"
#include "actions/company/SetHomeAirport.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerReplies.h"
#include "persistence/ServerRequests.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/SceneNames.h"
#include "state/ServerAddresses.h"
#include "state/SoundIds.h"
#include "ui/ListKit.h"
#include "ui/PooledRows.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr float ColumnWidth = 396;
constexpr float ListsHeight = 292;
constexpr float HeaderHeight = 48;
constexpr float RowHeight = 40;
constexpr engine::Vector2 CardSize{420, 236};
constexpr const char* OpenMark = "\xe2\x96\xbe";    // a small triangle down
constexpr const char* ClosedMark = "\xe2\x96\xb8";  // and right

GameObject* Build() {
    GameObject* root = GameObject::CreateUI("HomeAirportPicker");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(500);
    auto* picker = root->AddComponent<HomeAirportPicker>();
    // The row height is set on the component here, as BuildList, RefreshLevel and ScrollTo all
    // work from it.
    picker->rowHeight = RowHeight;

    // The lists along the bottom, the globe free above them.
    GameObject* bar = UiKit::Node(*root, "Lists");
    bar->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, Theme::Margin},
                                {3 * ColumnWidth + 4 * Theme::Gap, ListsHeight});
    UiKit::Face(*bar, Theme::Paper, Theme::RadiusMedium)->SetRaycastTarget(true);
    for (int level = 0; level < HomeAirportPicker::Levels; ++level) {
        const float x = Theme::Gap + static_cast<float>(level) * (ColumnWidth + Theme::Gap);
        engine::Button* header = UiKit::Button(*bar, fmt::format("Header{}", level), "", Theme::SmallSize);
        header->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {x, -Theme::Gap}, {ColumnWidth, HeaderHeight});
        static_cast<engine::Image*>(header->targetGraphic())->SetColor(Theme::Teal);
        Text* caption = UiKit::Caption(*header);
        caption->SetColor(Theme::OnDark);
        caption->SetAlignment(TextAnchor::MiddleLeft);
        caption->rectTransform()->SetOffsetMin({Theme::Gap, 0});
        caption->rectTransform()->SetOffsetMax({-40, 0});
        picker->headers[static_cast<size_t>(level)] = caption;
        Text* mark = UiKit::Label(header->gameObject(), "Mark", OpenMark, Theme::BodySize, Theme::OnDark, TextAnchor::MiddleRight);
        mark->rectTransform()->SetOffsetMax({-Theme::Gap, 0});
        picker->headerMarks[static_cast<size_t>(level)] = mark;
        // Level is captured by value, so each header keeps its own number after the loop has
        // ended.
        header->onClick.AddListener(*picker, [picker, level] { picker->ToggleLevel(level); });

        GameObject* panel = UiKit::Node(*bar, fmt::format("List{}", level));
        panel->rectTransform()->Place({0, 1}, {0, 1}, {x, -(2 * Theme::Gap + HeaderHeight)},
                                      {ColumnWidth, ListsHeight - 3 * Theme::Gap - HeaderHeight});
        PooledRows view;
        view.MakeScrollView(*panel, {0, 0}, {0, 0});
        picker->contents[static_cast<size_t>(level)] = view.content;
        picker->listPanels[static_cast<size_t>(level)] = panel;
    }

    // The chosen airport's figures and the buttons, at the top right.
    GameObject* card = UiKit::Node(*root, "Card");
    card->rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin, -Theme::Margin}, CardSize);
    UiKit::Face(*card, Theme::Paper, Theme::RadiusMedium)->SetRaycastTarget(true);
    auto line = [&](const char* name, float y, int size, engine::Color colour) {
        GameObject* node = UiKit::Node(*card, name);
        node->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -y}, {CardSize.x - 2 * Theme::Margin, 36});
        return UiKit::Label(*node, "Text", "", size, colour, TextAnchor::MiddleLeft);
    };
    picker->title = line("Title", Theme::Gap, Theme::BodySize, Theme::Teal);
    picker->title->SetFontStyle(engine::FontStyle::Bold);
    picker->demandText = line("Demand", 56, Theme::SmallSize, Theme::Ink);
    picker->figureText = line("Figure", 92, Theme::SmallSize, Theme::Ink);
    const float buttonWidth = (CardSize.x - 2 * Theme::Margin - Theme::Gap) / 2;
    picker->fetchButton = UiKit::ColouredButton(*card, "FetchButton", "", Theme::SmallSize, Theme::Teal);
    picker->fetchButton->gameObject().rectTransform()->Place({0, 0}, {0, 0}, {Theme::Margin, Theme::Margin},
                                                              {buttonWidth, Theme::ButtonHeight});
    picker->fetchButton->onClick.AddListener(*picker, [picker] { picker->RequestAirportState(); });
    picker->nextButton = UiKit::Primary(*card, "NextButton", "");
    picker->nextButton->gameObject().rectTransform()->Place({1, 0}, {1, 0}, {-Theme::Margin, Theme::Margin},
                                                             {buttonWidth, Theme::ButtonHeight});
    picker->nextButton->onClick.AddListener(*picker, [picker] { picker->OnNext(); });
    return root;
}

// Reads back the code that AddRow wrote as the row's name: 205 is position 5 of level 2. A name
// that is not a number from end to end gives -1.
int CodeOf(const GameObject& row) {
    const std::string& name = row.name();
    int code = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code);
    return error == std::errc() && end == name.data() + name.size() ? code : -1;
}

}  // namespace

void HomeAirportPicker::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

// Other objects reach SelectFromGlobe and Recount by these names, so a renamed method must keep
// its string.
const engine::MessageTable& HomeAirportPicker::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<HomeAirportPicker>()
                                                  .Include(PanelBase::Messages())
                                                  .On("SelectFromGlobe", &HomeAirportPicker::SelectFromGlobe)
                                                  .On("Recount", &HomeAirportPicker::Recount);
    return table;
}

void HomeAirportPicker::Start() {
    if (!manager) FindManager();
    // Opening wipes the player's slots: never in a game that is already played.
    if (!manager || SceneNames::Active() != SceneNames::NewGame) {
        engine::Debug::LogError("home airport picker: only the new-game setup opens it");
        // Returning right after this leaves the slots and the home airport untouched when the page
        // is opened in another scene.
        GameObject::Destroy(&gameObject());
        return;
    }
    table = ScreenTexts::Load(TablePrefix, manager->language);
    title->SetText(table.Get("title"));
    UiKit::Caption(*fetchButton)->SetText(table.Get("fetch"));
    UiKit::Caption(*nextButton)->SetText(table.Get("next"));
    // The airport states come from the server only where one is configured.
    const bool online = !ServerAddresses::GameServer().empty();
    fetchButton->gameObject().SetActive(online);
    figureText->gameObject().SetActive(online);  // the online figure means nothing without the server
    expanded = {true, true, true};
    selection = {0, 0, 0};
    // The slots are cleared before Recount, because Recount already stores a first home airport
    // through Confirm.
    actions::Perform(*manager, ClearAirlineSlots{});
    // A larger textLayoutShift makes the header text smaller: 0 adds 4 to the small size, a shift
    // of 4 adds 2.
    for (Text* header : headers) header->SetFontSize(Theme::SmallSize + 4 - manager->textLayoutShift / 2);
    Recount();
    // Sent after Recount, which has by then highlighted the chosen airport's marker through
    // Confirm.
    GlobalRegistry::Send(GlobalRegistry::globeMap, "HideUnopenedMarkers");
}

// Drops the player's choice and goes back to the first listed region, with its first country and
// airport. The ranks must be fresh before rows are built, as every list is read through them.
void HomeAirportPicker::Recount() {
    if (!manager) return;
    lists.Recount(*manager);
    for (int level = 0; level < Levels; ++level) {
        expanded[static_cast<size_t>(level)] = true;
        BuildList(level);
        RefreshLevel(level);
    }
    ApplyExpanded();
    // A region's code is its own number, so this acts like a click on the first region but without
    // the press sound. It also rebuilds the country and airport lists, which the loop above filled
    // from the old selection.
    OnRowClick(lists.FirstRegion());
    Confirm();
}

void HomeAirportPicker::DestroyRows() {
    for (auto& level : rows) {
        for (auto& row : level)
            if (GameObject* r = row.get()) GameObject::Destroy(r);
        level.clear();
    }
}

// Replaces the rows of one level from the current selection: countries depend on selection[0],
// airports on selection[1], so these must be set first. The new rows have no place or colour until
// RefreshLevel runs for the same level.
void HomeAirportPicker::BuildList(int level) {
    auto& list = rows[static_cast<size_t>(level)];
    for (auto& row : list)
        if (GameObject* r = row.get()) GameObject::Destroy(r);
    list.clear();
    const GameManager& gm = *manager;
    std::vector<int> items;
    if (level == 0) {
        // Region rows are coded by region number and not by their place in the list; RefreshLevel
        // turns the number into a place through regionRow.
        for (int r = 0; r < HomeAirportLists::Regions; ++r)
            if (lists.regionCountryCount[static_cast<size_t>(r)] > 0) AddRow(0, r, r);
        // At this level items serves only as a count for the content's height, which allows for
        // every region whether listed or not.
        items.resize(static_cast<size_t>(HomeAirportLists::Regions));
    } else if (level == 1) {
        items = lists.CountriesOf(gm, selection[0]);
        for (size_t p = 0; p < items.size(); ++p) AddRow(1, static_cast<int>(p), items[p]);
    } else {
        items = lists.AirportsOf(gm, selection[1]);
        for (size_t p = 0; p < items.size(); ++p) AddRow(2, static_cast<int>(p), items[p]);
    }
    engine::RectTransform* content = contents[static_cast<size_t>(level)];
    content->SetSizeDelta({content->sizeDelta().x, static_cast<float>(items.size()) * rowHeight});
}

// The index picks the name from the world, and the position goes into the code. The codes keep the
// levels apart only while a list has fewer than 100 rows: position 100 of level 1 would read as
// 200, the first airport.
void HomeAirportPicker::AddRow(int level, int position, int index) {
    engine::RectTransform* content = contents[static_cast<size_t>(level)];
    GameObject* row = ListKit::Row(content->transform(), std::to_string(level * 100 + position), ColumnWidth - 8,
                                   rowHeight - 4);
    Text* text = ListKit::Cell(*row, "Text", Theme::Gap, ColumnWidth - 8 - 2 * Theme::Gap, TextAnchor::MiddleLeft);
    text->SetFontSize(Theme::SmallSize + 2 - manager->textLayoutShift / 2);
    const GameManager& gm = *manager;
    text->SetText(level == 0   ? gm.regionNames[static_cast<size_t>(index)]
                  : level == 1 ? gm.countryNames[static_cast<size_t>(index)]
                               : gm.airports[static_cast<size_t>(index)].name);
    // The sound is played here and not in OnRowClick, which Recount also calls without any press.
    row->GetComponent<engine::Button>()->onClick.AddListener(*this, [this, code = level * 100 + position] {
        if (manager) manager->PlaySound(SoundId::Press);
        OnRowClick(code);
    });
    rows[static_cast<size_t>(level)].push_back(row->handle());
}

// Gives the chosen entry in the terms of the row codes: the region number at level 0, the rank at
// the other two. The result -1 matches no row, so nothing is marked.
int HomeAirportPicker::SelectedPosition(int level) const {
    if (level == 0) return selection[0];
    if (level == 1)
        return selection[1] >= 0 && selection[1] < HomeAirportLists::Countries
                   ? lists.countryRank[static_cast<size_t>(selection[1])]
                   : -1;
    return selection[2] >= 0 && selection[2] < HomeAirportLists::Airports
               ? lists.airportRank[static_cast<size_t>(selection[2])]
               : -1;
}

// Places the rows and marks the chosen one without rebuilding them, which is enough when only the
// choice within a list has changed.
void HomeAirportPicker::RefreshLevel(int level) {
    const int chosen = SelectedPosition(level);
    for (auto& handle : rows[static_cast<size_t>(level)]) {
        GameObject* row = handle.get();
        if (!row) continue;
        const int p = CodeOf(*row) % 100;
        // With regions 0, 2 and 3 listed, region 3 has p = 3 and q = 2. At a row height of 40 its
        // row stands at y = -82, the extra 2 being half the gap between rows.
        const int q = level == 0 ? lists.regionRow[static_cast<size_t>(p)] : p;
        row->rectTransform()->SetAnchoredPosition({0, -static_cast<float>(q) * rowHeight - 2});
        if (auto* face = row->GetComponent<engine::Image>())
            face->SetColor(p == chosen ? Theme::Of(manager->colorYellow) : engine::Color{0, 0, 0, 0});
    }
}

// Moves the content up until the row at that position is at the view's top edge: position 5 with
// rows of 40 gives an offset of 200. At level 0 the position must be a regionRow, not a region
// number.
void HomeAirportPicker::ScrollTo(int level, int position) {
    engine::RectTransform* content = contents[static_cast<size_t>(level)];
    content->SetAnchoredPosition({content->anchoredPosition().x, static_cast<float>(position) * rowHeight});
}

// The code's range tells the level. A choice at one level resets those below it to their first
// entry by name, and the lists below are rebuilt only after selection holds their new parent.
void HomeAirportPicker::OnRowClick(int code) {
    if (!manager) return;
    const GameManager& gm = *manager;
    if (code >= 200 && code < 300) {
        // The code holds only a rank, so it has a meaning only together with the country whose
        // airports are listed now.
        const int a = lists.AirportAt(gm, selection[1], code - 200);
        if (a < 0) return;
        selection[2] = a;
        RefreshLevel(2);
        Confirm();
        FocusMap();
    } else if (code >= 100 && code < 200) {
        const int c = lists.CountryAt(gm, selection[0], code - 100);
        // A click on the country already chosen ends here, so it does not throw away the airport
        // picked in it.
        if (c < 0 || c == selection[1]) return;
        selection[1] = c;
        selection[2] = lists.AirportAt(gm, c, 0);
        RefreshLevel(1);
        Confirm();
        FocusMap();
        BuildList(2);
        RefreshLevel(2);
        ScrollTo(2, 0);
    } else if (code >= 0 && code < HomeAirportLists::Regions) {
        // A region has no such test: clicking the current one starts again at its first country.
        // Recount needs this, since selection[0] may already be the first region.
        selection[0] = code;
        selection[1] = lists.CountryAt(gm, code, 0);
        // If the region has no country, selection[1] is -1 and this gives -1 too, which Confirm
        // shows as no choice.
        selection[2] = lists.AirportAt(gm, selection[1], 0);
        RefreshLevel(0);
        Confirm();
        FocusMap();
        BuildList(1);
        RefreshLevel(1);
        ScrollTo(1, 0);
        BuildList(2);
        RefreshLevel(2);
        ScrollTo(2, 0);
    }
}

// Stores the choice in the game as soon as it is made, not only on Next, and then shows the stored
// airport's names and figures. It reads selection and not the rows, so it may run before the lists
// are rebuilt.
void HomeAirportPicker::Confirm() {
    if (!manager) return;
    const GameManager& gm = *manager;
    const int home = selection[2];
    // No selectable airport at all (every one filtered out): nothing to show or keep.
    nextButton->SetInteractable(HomeAirportLists::Selectable(gm, home));
    // Leaving here keeps selections of -1 away from the name arrays below. The home airport stored
    // earlier stays as it is, which is why OnNext tests the stored one for itself.
    if (!HomeAirportLists::Selectable(gm, home)) {
        for (Text* header : headers) header->SetText("");
        figureText->SetText(table.Get("none"));
        demandText->SetText("");
        return;
    }
    actions::Perform(*manager, SetHomeAirport{home});
    const Airport& airport = gm.airports[static_cast<size_t>(home)];
    figureText->SetText(fmt::format("{}{}", airport.onlineValue, table.Get("figure_suffix")));
    // The pattern comes from the text table and is checked only at run time. It has two whole
    // numbers to fill in, and one that asks for a third makes fmt throw. The casts drop any
    // fraction.
    demandText->SetText(fmt::format(fmt::runtime(table.Get("demand_format")), static_cast<int>(airport.demandAScaled),
                                    static_cast<int>(airport.demandBScaled)));
    headers[0]->SetText(gm.regionNames[static_cast<size_t>(selection[0])]);
    headers[1]->SetText(gm.countryNames[static_cast<size_t>(selection[1])]);
    headers[2]->SetText(airport.name);
    GlobalRegistry::Send(GlobalRegistry::globeMap, "HighlightMarker", home);
}

// Turns the camera to the chosen airport after a click on a row. SelectFromGlobe does not call it,
// so a tap on the globe leaves the view where the player has put it.
void HomeAirportPicker::FocusMap() {
    if (!manager || !HomeAirportLists::Selectable(*manager, selection[2])) return;
    GlobalRegistry::Send(GlobalRegistry::mapCamera, "ZoomTo", FocusFieldOfView);
    GlobalRegistry::Send(GlobalRegistry::mapCamera, "TurnToAirport", selection[2]);
}

// Folding a list only hides its panel; the rows and the selection stay, so unfolding needs no
// rebuild.
void HomeAirportPicker::ToggleLevel(int level) {
    if (level < 0 || level >= Levels) return;
    if (manager) manager->PlaySound(SoundId::Press);
    expanded[static_cast<size_t>(level)] = !expanded[static_cast<size_t>(level)];
    headerMarks[static_cast<size_t>(level)]->SetText(expanded[static_cast<size_t>(level)] ? OpenMark : ClosedMark);
    ApplyExpanded();
}

void HomeAirportPicker::ApplyExpanded() {
    for (int level = 0; level < Levels; ++level)
        listPanels[static_cast<size_t>(level)]->SetActive(expanded[static_cast<size_t>(level)]);
}

// Brings the lists to an airport tapped on the globe, from the region down. Selectable has to pass
// first, because it ensures that the country and region found below can serve as indexes.
void HomeAirportPicker::SelectFromGlobe(int a) {
    if (!manager || !HomeAirportLists::Selectable(*manager, a)) return;
    manager->PlaySound(SoundId::MapTap);
    const GameManager& gm = *manager;
    const int country = HomeAirportLists::CountryOf(gm, a);
    const int region = HomeAirportLists::RegionOf(gm, country);
    if (region != selection[0]) {
        selection[0] = region;
        RefreshLevel(0);
        ScrollTo(0, lists.regionRow[static_cast<size_t>(region)]);
    }
    // A new region always means a new country, so the country list is rebuilt in that case too.
    if (country != selection[1]) {
        selection[1] = country;
        BuildList(1);
        RefreshLevel(1);
        ScrollTo(1, lists.countryRank[static_cast<size_t>(country)]);
    }
    // The airport can be the same only if country and region were as well, so no list needs
    // rebuilding. Confirm still runs and highlights the marker again.
    if (a == selection[2]) {
        Confirm();
        return;
    }
    selection[2] = a;
    BuildList(2);
    RefreshLevel(2);
    ScrollTo(2, lists.airportRank[static_cast<size_t>(a)]);
    Confirm();
}

void HomeAirportPicker::RequestAirportState() {
    if (!manager) return;
    // OnReply acts only while this is 0, so it is set before the request goes out.
    requestMode = 0;
    SendRequest(ServerRequests::AirportState(*manager));
}

void HomeAirportPicker::OnReply(const ServerReply& reply) {
    if (!manager || requestMode != 0) return;
    // Applied whole or not at all: a reply that did not read changes nothing.
    const auto& parsed = reply.airportStates;
    if (!parsed) {
        // The lists and the player's choice stay as they were, and the request can be sent again.
        ServerLink::ReportRefusedReply(reply.shortened);
        ShowMessage(2, MessageId::ServerRefused);
        return;
    }
    // A reply that leaves no airport to choose would leave the new game
    // stuck: the airports stay as the game's own data has them.
    std::vector<AirportStateRow> own;
    // The copy must be taken before the update overwrites these figures. It holds one row per
    // airport in index order, so the same action can put them all back.
    own.reserve(manager->airports.size());
    for (const Airport& a : manager->airports) own.push_back({a.state, a.demandAScaled, a.demandBScaled, a.onlineValue});
    actions::Perform(*manager, UpdateAirportFigures{*parsed});
    bool any = false;
    // Stops at the first selectable airport, since one is enough to go on with.
    for (int a = 0; a < HomeAirportLists::Airports && !any; ++a) any = HomeAirportLists::Selectable(*manager, a);
    if (!any) {
        actions::Perform(*manager, UpdateAirportFigures{std::move(own)});
        // The argument is set before the message is shown, as the text of this message is the
        // argument itself.
        manager->dialogArgument = table.Get("server_none");
        ShowMessage(2, MessageId::ArgumentOnly);
    }
    // Runs whether the new figures were kept or put back, so the ranks fit the world again. The
    // player's earlier choice is lost either way.
    Recount();
    // The reply may have changed which airports are open, so the globe is told to hide its markers
    // afresh.
    GlobalRegistry::Send(GlobalRegistry::globeMap, "HideUnopenedMarkers");
}

// Tests the home airport stored in the game and not selection, as the stored one is what the new
// game goes on with. If onConfirm is not set, the press only makes its sound.
void HomeAirportPicker::OnNext() {
    if (!manager || !HomeAirportLists::Selectable(*manager, manager->companyHomeAirport[GameConstants::PlayerCompany]))
        return;
    manager->PlaySound(SoundId::Press);
    if (onConfirm) onConfirm();
}
