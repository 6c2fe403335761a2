#pragma once

#include <cstdint>
#include <string>

#include "actions/Action.h"
#include "actions/fleet/OrderAircraft.h"

class GameManager;
struct AircraftType;

// The rules of buying and leasing aircraft, over the order block of the world
// state (GameManager's order and cabin edit fields): which types are offered,
// the checks before a type is chosen, the set-up of an order for a type, the
// figures of the order panel, and the order placed: the action OrderAircraft
// built from the order block (see it for what a purchase and a lease pay).
// Checks answer with the verdict of the message to show.
class AircraftOrder {
public:
    AircraftOrder() = delete;

    // ---- the types offered ----
    // On sale from availableFromMonth up to, not including, availableUntilMonth.
    static bool OnSale(const AircraftType& type, int32_t month);
    static bool OfferedForLease(const AircraftType& type, int32_t month);
    // Figures an order can be counted from: a price, and seats and one to
    // three classes for a passenger type. Other types are refused when chosen.
    static bool Usable(const AircraftType& type);
    static bool IsFreighter(const AircraftType& type);
    // trunc(1.3 % of the price).
    static int32_t MonthlyRate(const AircraftType& type);

    // ---- choosing a type ----
    // Choosing a type in the lease shop: an unusable type (ActionUnavailable),
    // cash below the deposit (NotEnoughMoney), leased aircraft that would reach
    // 30 % of the fleet (LeaseShareLimit), a full fleet (FleetFull), in this order.
    static actions::Verdict CheckLeaseChoice(const GameManager& gm, int type);
    // Buying a type: an unusable type, cash below its price, a full fleet.
    static actions::Verdict CheckPurchaseChoice(const GameManager& gm, int type);
    // Clears the order block and starts a purchase or a lease.
    static void StartOrder(GameManager& gm, bool purchase);
    // The set-up of an order of GameManager::selection.aircraftType: its price as
    // the base figure, its comfort for the year and, for a passenger type, the
    // cabin the player last ordered of it (cut to the year's offers), or a
    // default cabin when there is none.
    static void PrepareOrder(GameManager& gm);
    // A freighter has no cabin to lay out: its lease goes straight to the
    // order panel at the type's own monthly rate, with the type's comfort.
    static void PrepareFreighterLease(GameManager& gm);

    // ---- the order panel ----
    static bool IsPurchase(const GameManager& gm);
    // The order total (quantity x (base + options)) and the options money.
    static void RefreshTotals(GameManager& gm);
    // The points of delivering the order at once: price x quantity / 100000 + 1.
    static int64_t ImmediateCost(const GameManager& gm);
    // That cost as the delivery question names it: "1 point", "90,001 points".
    static std::string PointsText(int64_t points);
    // Raising the quantity of a lease: refused (LeaseShareLimit) when the
    // leased aircraft would reach 30 % of the fleet.
    static actions::Verdict CheckQuantityStep(const GameManager& gm, int32_t leasedCount);
    // The order of the order block, delivered at once for points or not.
    static OrderAircraft Order(const GameManager& gm, bool immediate);
    // The checks of the order paid in cash (all of them but the points').
    static actions::Verdict CheckOrder(const GameManager& gm);
    // Places the order of the order block; once it is placed, the cabin is
    // kept as the type's next default and the next order starts from the
    // default pitches.
    static actions::Outcome<OrderAircraft> PlaceOrder(GameManager& gm, bool immediate);
    // Keeps the ordered cabin of a passenger type in the preferences.
    static void SaveCabinPreferences(const GameManager& gm);
};
