#pragma once

#include <cstdint>

#include "actions/Action.h"
#include "actions/fleet/FleetEdits.h"
#include "state/CabinMaths.h"

// Buying or leasing aircraft: `quantity` new aircraft of one type, with the
// cabin and options the player chose, join the player's fleet, delivered in
// three months, or at once when the player pays points for it (and in the
// tutorial's order step). A purchase pays each aircraft with its cabin and
// options now and owns it (its book value is that price); a lease pays a
// deposit of 15 % of the type's price per aircraft now, owns nothing (book
// value 0) and pays its monthly rate from the next month turn on. The cash
// goes into the purchases line of the company's accounts. A freighter has no
// cabin: it carries the type's capacity in the first class.
//
// One action for both: a purchase and a lease pass the same checks in the
// same order and differ only in what they charge and what the aircraft keep.
struct OrderAircraft {
    static constexpr int32_t MaxQuantity = 10;
    static constexpr int32_t DeliveryMonths = 3;
    static constexpr int32_t NewServiceLife = 240;

    int32_t aircraftType = 0;
    int32_t quantity = 1;
    bool purchase = true;    // else a lease
    bool immediate = false;  // delivered at once for points
    // Per aircraft: a purchase's price with its cabin, or a lease's monthly rate.
    int32_t basePrice = 0;
    // Per aircraft: the price of the chosen options.
    int32_t optionsPrice = 0;
    // The cabin's comfort in tenths of a percent: each new aircraft's condition.
    float comfort = 0.0f;
    CabinMaths::Counts seats{};
    CabinMaths::Counts seatPitch{};
    CabinMaths::Counts serviceCodes{};
    fleet_edits::Options options{};

    struct Applied {
        int32_t firstIndex = 0;  // the fleet index of the first new aircraft
        int64_t cash = 0;        // taken from the company's money
        int64_t points = 0;      // taken from the points balance (an immediate order)
    };

    // The cash the order takes now: the price with the options for a
    // purchase, the deposits for a lease.
    int64_t CashCharge(const GameManager& world) const;
    // The points of delivering at once: the type's price x quantity / 100000 + 1.
    int64_t Points(const GameManager& world) const;

    // Refuses, in this order: a quantity outside 1 to 10 or a type the table
    // does not hold (MessageId::ActionUnavailable, logged); cash below the
    // charge (NotEnoughMoney); a lease that would bring the leased aircraft to
    // 30 % of the fleet (LeaseShareLimit); a fleet table without room for the
    // quantity, or aircraft ids that would reach their limit (FleetFull with
    // the fleet's capacity; the latter logged); for an immediate order, fewer
    // points than it takes (AskOpenShopForPoints).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
