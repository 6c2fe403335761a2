#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GameManager;
struct Route;

// The rules behind the route information screen and its chart, headless: which
// routes the route list lists (both screens step through the same entries),
// stepping through them, the fare band of a class, the aircraft a route may be
// given, and the figures the screen shows. They change no saved field: closing
// and reversing a route are the actions CloseRoute and ReverseRoute, and
// BuildAssignList fills only the plan.
class RouteInfoRules {
public:
    RouteInfoRules() = delete;

    static constexpr int ClassCount = 3;
    static constexpr int AssignLimit = 500;
    // A route the player no longer has: its serial was dangling.
    static constexpr int32_t NoRoute = -1;

    // ---- the route list's entries ----
    struct Listed {
        std::vector<int32_t> routes;      // route indexes, in table order
        std::vector<int32_t> pairRoutes;  // per entry: routes of its kind on its own airport pair
    };
    // The viewed company's routes of GameManager::routePlan.kind that the
    // airport test and the list's filter let through (0 all, 1 contested,
    // 2 uncontested, 3 two-leg, 4 tagged). A leg counts as contested when its
    // other leg's pair is.
    static Listed CollectListed(const GameManager& gm, int company);

    // ---- stepping in the list's display order ----
    // Positions wrap: before the first row comes the last, after the last the first.
    static int32_t PreviousPosition(int32_t position, int32_t rows);
    static int32_t NextPosition(int32_t position, int32_t rows);
    // The route shown at display position `position` (the route list wrote
    // each entry's position into GameManager::lists.routes.positions); -1 when no
    // entry stands there.
    static int32_t RouteAtPosition(const GameManager& gm, const std::vector<int32_t>& listed, int32_t position);

    // True when `index` is a route of the company's table.
    static bool IsRoute(const GameManager& gm, int company, int32_t index);

    // ---- aircraft and fares ----
    // Slots of the route that hold an aircraft.
    static int32_t CountAssignedAircraft(const Route& route);
    // Fleet indexes of the aircraft in the route's slots, in slot order; an
    // id that is not in the fleet is left out.
    static std::vector<int32_t> FleetIndexes(const GameManager& gm, int company, const Route& route);
    // The seat classes at least one of the route's aircraft offers.
    static std::array<bool, ClassCount> SeatedClasses(const GameManager& gm, int company, const Route& route);
    // The route's standard fare: three times over for an aircraft of the special type in slot 0.
    static int32_t StandardFare(const GameManager& gm, int company, const Route& route);
    // The fares the player may set in a class: 40 % to 160 % of the class fare.
    struct Band {
        int32_t low = 0;
        int32_t high = 0;
    };
    static Band FareBand(int32_t standard, int seatClass);
    // The route's fares held to their bands, 0 in a class no aircraft seats.
    static std::array<int32_t, ClassCount> ClampedFares(const GameManager& gm, int company, const Route& route);
    // Weekly flights the route's aircraft can fly together (a leg over the whole path).
    static int32_t WeeklyCapacity(const GameManager& gm, int company, int32_t index);

    // ---- the assignment screen's plan ----
    // For the player's route at `index`: the plan fields of GameManager (its
    // aircraft, kind and airports), and the aircraft that may fly it: those
    // already on it (at most five), then the idle, delivered ones that reach
    // its longest leg and carry its kind, at most AssignLimit in all. While a
    // new route is being made (GameManager::routePlan.planning) the plan is the
    // next free entry's and only the list is made.
    static std::vector<int32_t> BuildAssignList(GameManager& gm, int32_t index);

    // ---- the figures ----
    // A month's figure against an earlier one.
    struct Change {
        int32_t now = 0;
        int32_t then = 0;
        int direction() const { return now > then ? 1 : now < then ? -1 : 0; }
        int64_t difference() const { return now > then ? int64_t{now} - then : int64_t{then} - now; }
    };
    // Months back of the comparison: a year with the setting on, else one.
    static int ComparisonMonths(const GameManager& gm);
    static Change Compare(const std::array<int32_t, 13>& history, int monthsBack);
    // The load-factor (high) and passenger (low) halves of each month of a packed history.
    static std::array<int32_t, 13> Unpacked(const std::array<int32_t, 13>& packed, bool high);

    // Other routes of the route's kind on its airport pair, and their weekly flights.
    struct Competition {
        int32_t routes = 0;
        int32_t weeklyFlights = 0;
    };
    static Competition CompetitionOf(const GameManager& gm, const Route& route);
    // "2 routes, 21 flights a week": the count, the route word (its singular
    // for one route), the flights and the flights word; `none` when no other
    // route flies the pair.
    struct CompetitionWords {
        std::string_view none;
        std::string_view routes;
        std::string_view route;
        std::string_view flights;
    };
    static std::string CompetitionSentence(Competition c, const CompetitionWords& words);
};
