#pragma once

#include <cstdint>
#include <string>

class GameManager;
class TextTable;
struct Aircraft;

// What the aircraft detail screen offers for an aircraft of the viewed fleet.
// Its changes act on the player's fleet, so they are offered only while the
// player's own fleet is viewed.
class AircraftDetailRules {
public:
    AircraftDetailRules() = delete;

    struct Buttons {
        bool route = false;    // to the route it flies
        bool cabin = false;    // refit its cabin: delivered, owned, of a passenger type, service life not 0
        bool options = false;  // fit options: delivered, owned, service life not 0, not every option fitted
        // Sell it (owned) or give it back (leased): not on order and flying no
        // route, and only from the fleet list: the route screens hold their
        // aircraft by fleet index, which a removal would move.
        bool sell = false;
    };
    static Buttons ButtonsOf(const GameManager& gm, int company, const Aircraft& aircraft);

    enum class SellCaption { GiveBack, SellWaiting, Sell };
    static SellCaption SellCaptionOf(const Aircraft& aircraft);

    // The months since its last refit, shown for a delivered aircraft refitted
    // before this month; -1 when none is shown.
    static int32_t MonthsSinceRefit(const GameManager& gm, const Aircraft& aircraft);
    // Its options by the names the options screen gives them (the engine
    // option, then the extra option), or `none`.
    static std::string OptionsLine(const TextTable& optionNames, const std::string& none, const Aircraft& aircraft);
};
