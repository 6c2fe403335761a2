#pragma once

#include <cstdint>
#include <string>

#include "state/GameConstants.h"

class GameManager;
struct AircraftType;

// The rules of buying and leasing aircraft, over the order block of the world
// state (GameManager's order and cabin edit fields): which types are offered,
// the checks before a type is chosen, the set-up of an order for a type, the
// figures of the order panel and the placing of the order, which charges the
// money and appends the aircraft to the player's fleet.
//
// A purchase pays the aircraft with its cabin and options now and owns them
// (book value that price); a lease pays a deposit of 15 % of the type's price
// per aircraft now, owns nothing (book value 0) and pays its monthly rate from
// the next month turn on.
//
// Checks return 0 when they pass, else the message to show; for message 73 the
// fleet's capacity is put into GameManager::dialogArgument. A check that
// refuses changes nothing else.
class AircraftOrder {
public:
    AircraftOrder() = delete;

    static constexpr int32_t MessageUnusableType = 2;
    static constexpr int32_t MessageOrderPlaced = 25;
    static constexpr int32_t MessageNotEnoughMoney = 44;
    static constexpr int32_t MessageDeliveredAtOnce = 55;
    static constexpr int32_t MessageNotEnoughPoints = 58;
    static constexpr int32_t MessageConfirmImmediate = 63;
    static constexpr int32_t MessageFleetFull = GameConstants::MessageFleetFull;
    static constexpr int32_t MessageLeaseShare = 104;

    static constexpr int32_t MaxQuantity = 10;
    static constexpr int32_t DeliveryMonths = 3;
    static constexpr int32_t NewServiceLife = 240;
    // The tutorial step whose order is delivered at once.
    static constexpr int32_t TutorialOrderStep = 13;

    // ---- the types offered ----
    // On sale from availableFromMonth up to, not including, availableUntilMonth.
    static bool OnSale(const AircraftType& type, int32_t month);
    static bool OfferedForLease(const AircraftType& type, int32_t month);
    // Figures an order can be counted from: a price, and seats and one to
    // three classes for a passenger type. Other types are refused when chosen.
    static bool Usable(const AircraftType& type);
    static bool IsFreighter(const AircraftType& type);
    // trunc(15 % of the price) and trunc(1.3 % of the price).
    static int64_t Deposit(const AircraftType& type);
    static int32_t MonthlyRate(const AircraftType& type);

    // ---- choosing a type ----
    // Aircraft of the player's fleet with book value 0: leased, delivered or not.
    static int32_t LeasedCount(const GameManager& gm);
    // Choosing a type in the lease shop: an unusable type (2), cash below the
    // deposit (44), leased aircraft that would reach 30 % of the fleet (104), a
    // full fleet (73), in this order.
    static int32_t CheckLeaseChoice(GameManager& gm, int type);
    // Buying a type: an unusable type (2), cash below its price (44), a full fleet (73).
    static int32_t CheckPurchaseChoice(GameManager& gm, int type);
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
    // The second-balance cost of delivering the order at once: price x quantity / 100000 + 1.
    static int64_t ImmediateCost(const GameManager& gm);
    // That cost as the delivery question names it: "1 point", "90,001 points".
    static std::string PointsText(int64_t points);
    // Raising the quantity of a lease: refused (104) when the leased aircraft
    // would reach 30 % of the fleet.
    static int32_t CheckQuantityStep(const GameManager& gm, int32_t leasedCount);
    // The cash the order takes now: the total for a purchase, the deposits for a lease.
    static int64_t CashCharge(const GameManager& gm);
    // Cash below that charge (44), then a fleet that cannot take the quantity (73).
    static int32_t CheckOrder(GameManager& gm);
    // The order checked once more, then, for an immediate order, a second
    // balance below the immediate cost (58); when every check passes, the
    // order is placed: the cash and, for an immediate order, the second
    // balance are charged, the aircraft appended (delivered at once or in
    // three months) and the cabin kept as the type's next default.
    static int32_t PlaceOrder(GameManager& gm, bool immediate);
    // Keeps the ordered cabin of a passenger type in the preferences.
    static void SaveCabinPreferences(const GameManager& gm);
};
