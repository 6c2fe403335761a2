/*
 * Computes the player's slot and facility figures at one airport from GameManager, without
 * changing any game state. The slot functions judge a quantity not yet entered against the slots
 * held and flown. The facility functions work on a Facility snapshot: OpenFacility fills it once,
 * the caller then moves only its count, and the other functions compare count with baseCount. The
 * toggle functions read the current count and price directly.
 */
#include "company/AirportSlotRules.h"

#include <algorithm>
#include <cmath>

#include "actions/company/FuelTerms.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

namespace {

const CompanyAirport& Cell(const GameManager& gm, int airport) {
    return gm.companyAirports[AirportSlotRules::Player][airport];
}

}  // namespace

int32_t AirportSlotRules::Spare(const GameManager& gm, int airport, int32_t quantity) {
    const CompanyAirport& c = Cell(gm, airport);
    // With 10 slots, 7 weekly flights and a quantity of -2 this gives 1: one more slot can go
    // before flights lack slots.
    return c.slots + quantity - c.weeklyFlights;
}

// Asks whether one more slot fits on top of the quantity already entered, so each limit is
// compared strictly: at the limit itself the answer is no.
bool AirportSlotRules::CanTakeMore(const GameManager& gm, int airport, int32_t quantity) {
    return quantity < MostPerEntry && quantity < FreeSlots(gm, airport) && Spare(gm, airport, quantity) < MostSpare;
}

bool AirportSlotRules::CanGiveUpMore(const GameManager& gm, int airport, int32_t quantity) {
    return Spare(gm, airport, quantity) > 0;
}

int32_t AirportSlotRules::MaxQuantity(const GameManager& gm, int airport, int32_t quantity) {
    const int32_t n = EntryLimit(gm, airport);
    return n < 1 ? quantity : n;
}

int32_t AirportSlotRules::TutorialQuantity(const GameManager& gm, int airport) {
    return std::clamp(FreeSlots(gm, airport), 0, MostPerEntry);
}

bool AirportSlotRules::IsFirstEntry(const GameManager& gm, int airport) {
    const CompanyAirport& c = Cell(gm, airport);
    return c.slots <= 0 && c.scratch == 0;
}

AirportSlotRules::Facility AirportSlotRules::OpenFacility(const GameManager& gm, int airport, int pick, int kind) {
    Facility f;
    f.kind = kind;
    f.airport = airport;
    const CompanyAirport& c = Cell(gm, airport);
    const AirportState& s = gm.airportStates[airport];
    // The tank total is computed in 64 bits and capped, so that narrowing it cannot wrap to a
    // negative number.
    f.totalTanks = static_cast<int32_t>(std::min<int64_t>(FuelTerms::Tanks(gm, Player), INT32_MAX));
    f.fuelStock = gm.companyFuelStock[Player];
    if (kind == KindTanks) {
        f.baseCount = c.facilityD;
        f.unitPrice = s.facilityDPrice;
    } else {
        f.hasPassengerRoute = RouteEndsAt(gm, airport, pick, 0);
        f.hasFreightRoute = RouteEndsAt(gm, airport, pick, 1);
        f.baseCount = kind == KindB ? c.facilityB : c.facilityA;
        f.baseUse = kind == KindB ? c.utilisationB : c.utilisationA;
        f.unitPrice = kind == KindB ? s.facilityBPrice : s.facilityAPrice;
    }
    f.count = f.baseCount;
    // ProjectedUse reads count, so this must follow the line that sets it; with count equal to
    // baseCount the result is the present fill.
    if (kind == KindTanks) f.baseUse = ProjectedUse(f);
    return f;
}

int32_t AirportSlotRules::MostUnits(const Facility& f) { return SlotTerms::MostUnits(f.kind, f.baseCount); }

bool AirportSlotRules::CanAddUnit(const Facility& f) { return f.count < MostUnits(f); }

bool AirportSlotRules::CanRemoveUnit(const Facility& f) {
    if (f.count < 1) return false;
    if (f.kind == KindTanks) {
        // The stock in whole tanks must still fit into the tanks left.
        const auto needed = static_cast<int64_t>(std::ceil(f.fuelStock / static_cast<float>(FuelPerTank)));
        // The total includes this airport's opening count, which is swapped for the new one. With
        // 5 tanks in all, 2 of them here and count at 1, removal leaves 5 - 2 + 1 - 1 = 3, enough
        // for a stock of 2.5 tanks, which needs 3.
        return needed <= static_cast<int64_t>(f.totalTanks) - f.baseCount + f.count - 1;
    }
    if (!f.hasPassengerRoute && !f.hasFreightRoute) return true;
    // A route that ends here keeps one unit: handling for any route, check-in
    // for a passenger route; and no removal may overfill the units left.
    if (f.count == 1) return !f.hasPassengerRoute && f.kind == KindA;
    return SharedUse(f.baseUse, f.baseCount, f.count - 1) <= 100.0f;
}

float AirportSlotRules::ProjectedUse(const Facility& f) {
    if (f.kind == KindTanks) {
        const int64_t tanks = static_cast<int64_t>(f.totalTanks) - f.baseCount + f.count;
        if (tanks < 1 || f.fuelStock <= 0) return 0;
        return f.fuelStock / static_cast<float>(tanks * FuelPerTank) * 100.0f;
    }
    return SharedUse(f.baseUse, f.baseCount, f.count);
}

int64_t AirportSlotRules::MonthlyCost(const Facility& f) {
    // Widened before multiplying, so a high price times many units does not overflow 32 bits.
    return static_cast<int64_t>(f.unitPrice) * f.count;
}

int32_t AirportSlotRules::TankCharge(const Facility& f) { return SlotTerms::TankCharge(f.kind, f.baseCount, f.count); }

int32_t AirportSlotRules::ToggleCount(const GameManager& gm, int airport, int kind) {
    const int32_t* field = ToggleField(Cell(gm, airport), kind);
    // A kind without a field of its own counts as 0, that is, switched off.
    return field ? *field : 0;
}

int32_t AirportSlotRules::TogglePrice(const GameManager& gm, int airport, int kind) {
    const AirportState& s = gm.airportStates[airport];
    switch (kind) {
        case KindCargo: return s.facilityEPrice;
        case KindMaintenance: return s.maintenanceBasePrice;
        case KindC: return s.facilityCPrice;
        default: return 0;
    }
}
