/*
 * Holds the HUD's two menus as constant tables, with the small functions their rows point to and
 * the lookups over them. The rows carry behaviour as function pointers: a gate or check reads the
 * game state and answers whether something opens, while a before function changes one working
 * field for the screen that follows. Find and FindEntry lead from a number back to a row, and
 * ObjectName and TextKey derive an object's name and a text's key from its caption. Nothing here
 * opens a screen itself.
 */
#include "ui/HudMenu.h"

#include <algorithm>
#include <cctype>

#include "actions/TableRoom.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "ui/CompanyStatusBar.h"
#include "ui/GameHud.h"
#include "ui/HelpPages.h"
#include "ui/ScreenPaths.h"

namespace HudMenu {

namespace {

// The month from which the airline menu opens: ten years into the century's first period.
constexpr int AirlineMenuFirstMonth = 120;
// Named because two places must agree on it: the Airport list row and the gate that sends the
// player there.
constexpr int AirportListKind = 2;

GroupGate FromTheSeventies(const GameManager& gm) {
    // Month 119 is still refused and month 120 opens the menu.
    return gm.currentMonth < AirlineMenuFirstMonth ? GroupGate{.message = MessageId::AirlineMenuFrom1970} : GroupGate{};
}

// The viewed company's airports, or the list to buy one from while it has none.
GroupGate WithAnAirport(const GameManager& gm) {
    // Companies are counted from 0 but owners from 1, so company 0 owns the airports whose owner
    // is 1. Without the + 1 each company would be judged by another's airports.
    const int owner = gm.selection.viewedCompany + 1;
    const bool ownsOne = std::any_of(gm.airportStates.begin(), gm.airportStates.end(),
                                     [owner](const AirportState& s) { return s.owner == owner; });
    return ownsOne ? GroupGate{} : GroupGate{.panelInstead = AirportListKind};
}

void ClearRoutePlanClosed(GameManager& gm) { gm.screens.routePlanClosed = false; }
// The route list may have been narrowed to one airport; opened from the menu it shows all routes
// again.
void ListEveryRoute(GameManager& gm) { gm.lists.routes.airportOnly = false; }
// Shared by Lease and by panel 11. Buy opens the same screen as panel 11 but leaves this flag as
// it is.
void NotFromAnEditor(GameManager& gm) { gm.order.returnToPurchaseList = false; }

actions::Verdict OnAFirstRun(const GameManager& gm) {
    return gm.firstRun == 1 ? actions::Verdict::Ok() : actions::Verdict::Refuse(MessageId::ShopUnavailable);
}

actions::Verdict BelowTheFleetLimit(const GameManager& gm) {
    // Asks about the player's own fleet, whichever company is being viewed.
    return actions::FleetRoom(gm, GameConstants::PlayerCompany);
}

// Save and load share one screen, and this mode, 0 to save and 1 to load, is what tells them
// apart.
void SaveList(GameManager& gm) { gm.saveListMode = 0; }
void HelpContents(GameManager& gm) { gm.screens.helpPageTopic = HelpPages::Contents; }
void LoadList(GameManager& gm) { gm.saveListMode = 1; }

}  // namespace

// The menu bar along the bottom, left to right; in each group its items from the bottom up.
// clang-format off
const std::vector<Group>& Bar() {
    using namespace ScreenPaths;
    // Built once, on the first call, and never changed after, so the pointers Find gives out stay
    // good. A group's position is its index in the HUD, while the button numbers follow an order
    // of their own: moving a group changes the first, never the second.
    static const std::vector<Group> bar{
        {.caption = "Network", .button = 4, .items = {
            {.caption = "Fleet", .kind = 5, .screen = FleetByType, .button = 3, .collapse = true},
            {.caption = "Routes", .kind = 4, .screen = RouteList, .button = 2, .collapse = true,
             .before = ListEveryRoute},
        }},
        {.caption = "Airports", .button = 1, .gate = WithAnAirport, .items = {
            {.caption = "Owned airports", .kind = 3, .screen = OwnedAirportList, .before = ClearRoutePlanClosed,
             .underHudRoot = true},
            {.caption = "Airport list", .kind = AirportListKind, .screen = CompanyAirportList,
             .before = ClearRoutePlanClosed, .underHudRoot = true},
        }},
        {.caption = "Airline", .button = 0, .gate = FromTheSeventies, .items = {
            {.caption = "Rivals", .kind = 14, .screen = CompanyList, .button = 13},
            {.caption = "Staff", .kind = 9, .screen = Staff, .button = 6, .collapse = true},
            {.caption = "Livery", .kind = GameHud::LiveryPanel, .screen = LiveryEditor},
        }},
        {.caption = "Aircraft", .button = 8, .tutorialGroup = true, .items = {
            {.caption = "Lease", .kind = 12, .screen = AircraftShop, .extraCaption = 1, .before = NotFromAnEditor},
            {.caption = "Buy", .kind = 13, .screen = AircraftPurchase, .extraCaption = 0,
             .check = BelowTheFleetLimit},
        }},
        {.caption = "Reports", .button = 10, .items = {
            {.caption = "Shop", .kind = 10, .screen = Shop, .button = 7, .collapse = true, .check = OnAFirstRun},
            {.caption = "Ranking", .kind = 8, .screen = RivalRanking, .button = 5, .collapse = true},
            {.caption = "Finance", .kind = 1, .screen = FinanceReport, .button = 11},
            {.caption = "Company", .kind = 0, .screen = CompanyReport, .button = 12},
        }},
    };
    return bar;
}
// clang-format on

const std::vector<Panel>& OtherPanels() {
    // Kinds 11 and 13 lead to the same purchase screen; this one resets the return flag and has no
    // fleet check.
    static const std::vector<Panel> panels{
        // The purchase screen as the cabin and options editors and the route plans open it.
        {.kind = 11, .screen = ScreenPaths::AircraftPurchase, .before = NotFromAnEditor},
        // The milestone rewards, from the reward badge.
        {.kind = GameHud::RewardsPanel, .screen = ScreenPaths::MilestoneRewards},
    };
    return panels;
}

// The bar is searched first and the first match wins, so a kind must be used once only over both
// tables. Find(9) gives Staff in group 2, Find(11) a panel with group -1. An unknown kind also has
// group -1, so test the panel, not the group.
FoundPanel Find(int kind) {
    const auto& bar = Bar();
    for (size_t g = 0; g < bar.size(); ++g)
        for (const Panel& panel : bar[g].items)
            if (panel.kind == kind) return {&panel, static_cast<int>(g)};
    for (const Panel& panel : OtherPanels())
        if (panel.kind == kind) return {&panel, -1};
    return {};
}

// The status bar's menu, top down.
const std::vector<Entry>& StatusBarMenu() {
    using namespace ScreenPaths;
    // The order is only that of the display. The numbers belong to the opener, so World news
    // stands third with number 6.
    static const std::vector<Entry> menu{
        {.caption = "Settings", .opener = Opener::MenuItem, .number = 0, .screen = Settings},
        {.caption = "News", .opener = Opener::MenuItem, .number = 1, .screen = NewsList},
        {.caption = "World news", .opener = Opener::MenuItem, .number = 6, .screen = NewsCarousel},
        {.caption = "Information", .opener = Opener::MenuItem, .number = 2, .screen = Information},
        {.caption = "Save game", .opener = Opener::MenuItem, .number = 3, .screen = SaveLoad, .before = SaveList},
        {.caption = "Load game", .opener = Opener::MenuItem, .number = 4, .screen = SaveLoad, .before = LoadList},
        {.caption = "Records", .opener = Opener::RecordEntry, .screen = RecordEntry},
        {.caption = "Shop", .opener = Opener::Shop, .screen = Shop},
        {.caption = "Month report", .opener = Opener::SubMenuItem, .number = CompanyStatusBar::MonthReportSubItem,
         .screen = MonthReport},
        {.caption = "Regions", .opener = Opener::SubMenuItem, .number = CompanyStatusBar::RegionsSubItem,
         .screen = RegionalOverview},
        {.caption = "Help", .opener = Opener::SubMenuItem, .number = CompanyStatusBar::HelpSubItem,
         .screen = HelpPage, .before = HelpContents},
        {.caption = "Quit to title", .opener = Opener::MenuItem, .number = 5},
    };
    return menu;
}

// Opener and number must both match, since menu items and sub-menu items are numbered separately.
// The record entry and the shop keep -1, which the default argument finds.
const Entry* FindEntry(Opener opener, int number) {
    const auto& menu = StatusBarMenu();
    const auto it = std::find_if(menu.begin(), menu.end(),
                                 [&](const Entry& e) { return e.opener == opener && e.number == number; });
    return it != menu.end() ? &*it : nullptr;
}

std::string ObjectName(std::string_view caption) {
    std::string name;
    bool wordStart = true;
    for (char c : caption) {
        if (c == ' ') {
            wordStart = true;
            continue;
        }
        // Only the first letter of a word is changed. The cast to unsigned char is needed because
        // toupper is undefined for negative values, which a plain char can hold.
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

// Rewording a caption changes its key, so the string table has to follow: "World news" is looked
// up as "world_news". Each space gives one underscore, while ObjectName drops them all.
std::string TextKey(std::string_view caption) {
    std::string key;
    for (char c : caption) key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace HudMenu
