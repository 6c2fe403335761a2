#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class GameManager;
struct Route;

// Operations that add and remove whole entries of a company's fleet and route
// tables, the id lookup tables that follow them, and the two route
// calculations that work on a route record (traffic packing, pair demand).
// Every operation works on the world it is given; there is no state.
class RouteOps {
public:
    RouteOps() = delete;

    // Writes the high (load factor) or low (carried) half of
    // routeDetails[company][routeIndex].trafficHistory[slot], keeping the other half.
    static void PackRouteCell(GameManager& gm, bool high, int company, int routeIndex, int slot, int32_t value);
    // A packed monthly value with its high or low part replaced. The low part
    // holds at most 999,999: a larger count is kept as that, never spilt into
    // the high part.
    static int32_t WithPackedPart(int32_t old, bool high, int32_t value);
    // Base demand of the pair a-b at that distance: kind 0 passenger, any other freight.
    static int32_t BaseDemand(const GameManager& gm, int kind, int a, int b, int distance);

    // Removes fleet entry `index`, moving the later entries down one place.
    // Route slots and the lookup tables are left to the caller and RecountAll.
    static void RemoveAircraft(GameManager& gm, int company, int index);
    // The id for a new aircraft of the company: one past the largest in use
    // (1 for an empty fleet), so that no two aircraft of a fleet share an id
    // whatever order the fleet is in.
    static int64_t NextAircraftId(const GameManager& gm, int company);
    // The serial for a new route of the company: one past the largest in use
    // (1 for an empty table); a take-over appends the rival's routes with
    // their own serials, so the last entry's need not be the largest.
    static int64_t NextRouteSerial(const GameManager& gm, int company);
    // Appends a new aircraft of the type with the default cabin and pays its
    // price; immediate 1 delivers it now. False (logged, nothing changed) when
    // the fleet is full or the new id would reach the id limit.
    static bool BuyAircraft(GameManager& gm, int company, int type, int immediate);
    // Appends a single route a-b flown by fleet entry fleetIndex. False (logged,
    // nothing changed) when the route table is full or the serial would reach
    // the serial limit.
    static bool OpenRoute(GameManager& gm, int company, int kind, const std::array<int32_t, 2>& airports,
                          int fleetIndex);
    // Appends a two-leg service origin-stop, stop-destination flown by one
    // aircraft: two adjacent entries, leg 1 then leg 2. Refused as OpenRoute
    // when either leg does not fit.
    static bool OpenRouteVia(GameManager& gm, int company, int kind, const std::array<int32_t, 3>& airports,
                             int fleetIndex);
    // True when the company's route table takes `entries` more entries whose
    // serials (one past the last entry's, counting on) stay below the serial
    // limit; false, with the reason logged under `operation`, when not.
    static bool RouteEntriesFit(const GameManager& gm, int company, int entries, std::string_view operation);
    // Appends a blank route entry carrying the next serial and counts it, for
    // a caller that fills the rest; its detail, at routeCount - 1, is cleared
    // with it. Null (logged, nothing changed) when the route table is full or
    // the serial would reach the serial limit.
    static Route* AppendRouteEntry(GameManager& gm, int company, std::string_view operation);
    // True when the company has a route of that kind between a and b, either way.
    static bool HasRoute(const GameManager& gm, int company, int a, int b, int kind);
    // Rebuilds both id lookup tables of every active company.
    static void RecountAll(GameManager& gm);
    // Rebuilds both id lookup tables of one company.
    static void RecountCompany(GameManager& gm, int company);
};
