#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/Action.h"

class GameManager;

// The HUD's menus as tables: the menu bar along the bottom of the world view
// (its groups, each with its items) and the entries of the status bar's menu.
// The two prefabs build their buttons from them, GameHud::OpenPanel and the
// status bar's entry handlers find what to open in them, and the script
// command walk-menus opens every entry of both. A new panel of the HUD is a
// row here plus its screen and the screen's registration.
namespace HudMenu {

// A panel the HUD opens by its kind: from an item of a menu group, or sent by
// another screen.
struct Panel {
    std::string_view caption{};  // the item's caption (its button is named after it)
    int kind = 0;              // what GameHud::OpenPanel knows it by
    std::string_view screen{};   // the prefab path of its screen
    // Its menu-button index, where the HUD locks and hides buttons by index.
    int button = -1;
    // The HUD's extra caption it shows (locked with the menu buttons).
    int extraCaption = -1;
    // Before it opens: its menu group collapses; a working field of the world is reset.
    bool collapse = false;
    void (*before)(GameManager&) = nullptr;
    // Whether it opens now; a refusal shows as a message window of kind 2.
    // No check lets it open.
    actions::Verdict (*check)(const GameManager&) = nullptr;
    // Its screen is parented under the HUD root (the airport lists).
    bool underHudRoot = false;
};

// What opening a menu group meets: it opens, or a message (kind 2) refuses
// it, or another panel opens in its place.
struct GroupGate {
    int message = 0;
    std::optional<int> panelInstead{};
};

struct Group {
    std::string_view caption{};  // its header's caption (the group is named after it)
    int button = -1;           // the header's menu-button index
    GroupGate (*gate)(const GameManager&) = nullptr;
    // The group the tutorial leads the player to: opening it is reported to it.
    bool tutorialGroup = false;
    std::vector<Panel> items{};  // from the bottom up
};

// The menu bar, left to right.
const std::vector<Group>& Bar();
// The panels no menu item opens: other screens send their kinds.
const std::vector<Panel>& OtherPanels();

struct FoundPanel {
    const Panel* panel = nullptr;
    int group = -1;  // the menu group that holds it, -1 for one of OtherPanels
};
// The panel of a kind, in the bar or among the others; its panel is null when none has that kind.
FoundPanel Find(int kind);

// How the status bar opens an entry of its menu.
enum class Opener {
    MenuItem,     // CompanyStatusBar::OpenMenuItem with the entry's number
    SubMenuItem,  // CompanyStatusBar::OpenSubMenuItem with the entry's number (it collapses the menu)
    RecordEntry,  // CompanyStatusBar::OpenRecordEntry
    Shop,         // CompanyStatusBar::OpenShop
};

struct Entry {
    std::string_view caption{};  // its button is named after it
    Opener opener = Opener::MenuItem;
    int number = -1;           // what the opener takes; -1 for the record entry and the shop
    std::string_view screen{};  // empty: it asks to quit to the title
    void (*before)(GameManager&) = nullptr;
};

// The status bar's menu, top down.
const std::vector<Entry>& StatusBarMenu();
// The entry the status bar opens this way with this number, or null.
const Entry* FindEntry(Opener opener, int number = -1);

// The name of the object of a caption: its words run together, each capitalised ("Owned airports": "OwnedAirports").
std::string ObjectName(std::string_view caption);

// The menus' string table, and the key of a caption in it: its words in lower case joined by
// underscores ("Owned airports": "owned_airports"). Each caption is the English entry of its key.
inline constexpr std::string_view TablePrefix = "HudMenu";
std::string TextKey(std::string_view caption);

}  // namespace HudMenu
