#include "company/AirportSlotRules.h"

#include <algorithm>
#include <cmath>

#include "state/GameConstants.h"
#include "state/GameManager.h"

namespace {

const CompanyAirport& Cell(const GameManager& gm, int airport) {
    return gm.companyAirports[AirportSlotRules::Player][airport];
}

// The most one entry may take: 20, the free slots, and no more than keeps 50 unused.
int32_t EntryLimit(const GameManager& gm, int airport) {
    const CompanyAirport& c = Cell(gm, airport);
    return std::min({AirportSlotRules::MostPerEntry, AirportSlotRules::FreeSlots(gm, airport),
                     AirportSlotRules::MostSpare - (c.slots - c.weeklyFlights)});
}

// The count of an on/off facility, const or not; null for another kind.
template <class Record>
auto ToggleField(Record& c, int kind) -> decltype(&c.facilityE) {
    switch (kind) {
        case AirportSlotRules::KindCargo: return &c.facilityE;
        case AirportSlotRules::KindMaintenance: return &c.maintenanceBase;
        case AirportSlotRules::KindC: return &c.facilityC;
        default: return nullptr;
    }
}

}  // namespace

int32_t AirportSlotRules::FreeSlots(const GameManager& gm, int airport) {
    const AirportState& s = gm.airportStates[airport];
    return s.capacity - s.slotsHeld;
}

int32_t AirportSlotRules::Spare(const GameManager& gm, int airport, int32_t quantity) {
    const CompanyAirport& c = Cell(gm, airport);
    return c.slots + quantity - c.weeklyFlights;
}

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

int32_t AirportSlotRules::ConfirmEntry(GameManager& gm, int airport, int32_t quantity, bool firstEntry,
                                       const std::array<bool, 3>& switches) {
    CompanyAirport& c = gm.companyAirports[Player][airport];
    const int32_t q = quantity > 0 ? std::min(quantity, std::max(0, EntryLimit(gm, airport)))
                                   : std::max(quantity, -std::max(0, c.slots - c.weeklyFlights));
    AirportState& s = gm.airportStates[airport];
    s.slotsHeld = std::max(0, s.slotsHeld + q);
    c.slots += q;
    c.scratch = 0;
    if (firstEntry) {
        if (switches[0] && c.facilityA < 1) {
            c.facilityA = 1;
            c.utilisationA = 0;
        }
        if (switches[1] && c.facilityB < 1) {
            c.facilityB = 1;
            c.utilisationB = 0;
        }
        if (switches[2] && c.facilityE < 1) c.facilityE = 1;
    }
    return q;
}

AirportSlotRules::Facility AirportSlotRules::OpenFacility(const GameManager& gm, int airport, int pick, int kind) {
    Facility f;
    f.kind = kind;
    f.airport = airport;
    const CompanyAirport& c = Cell(gm, airport);
    const AirportState& s = gm.airportStates[airport];
    for (int a = 0; a < GameConstants::AirportSlots; ++a) f.totalTanks += gm.companyAirports[Player][a].facilityD;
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
    if (kind == KindTanks) f.baseUse = ProjectedUse(f);
    return f;
}

int32_t AirportSlotRules::MostUnits(const Facility& f) {
    return f.kind == KindTanks ? MostTanks : f.baseCount + MoreUnitsPerVisit;
}

bool AirportSlotRules::CanAddUnit(const Facility& f) { return f.count < MostUnits(f); }

bool AirportSlotRules::CanRemoveUnit(const Facility& f) {
    if (f.count < 1) return false;
    if (f.kind == KindTanks) {
        // The stock in whole tanks must still fit into the tanks left.
        const auto needed = static_cast<int64_t>(std::ceil(f.fuelStock / static_cast<float>(FuelPerTank)));
        return needed <= static_cast<int64_t>(f.totalTanks) - f.baseCount + f.count - 1;
    }
    if (!f.hasPassengerRoute && !f.hasFreightRoute) return true;
    // A route that ends here keeps one unit: handling for any route, check-in
    // for a passenger route; and no removal may overfill the units left.
    if (f.count == 1) return !f.hasPassengerRoute && f.kind == KindA;
    return f.baseUse * static_cast<float>(f.baseCount) / static_cast<float>(f.count - 1) <= 100.0f;
}

float AirportSlotRules::ProjectedUse(const Facility& f) {
    if (f.kind == KindTanks) {
        const int64_t tanks = static_cast<int64_t>(f.totalTanks) - f.baseCount + f.count;
        if (tanks < 1 || f.fuelStock <= 0) return 0;
        return f.fuelStock / static_cast<float>(tanks * FuelPerTank) * 100.0f;
    }
    if (f.count < 1) return 0;
    return f.baseUse * static_cast<float>(f.baseCount) / static_cast<float>(f.count);
}

int64_t AirportSlotRules::MonthlyCost(const Facility& f) {
    return static_cast<int64_t>(f.unitPrice) * f.count;
}

int32_t AirportSlotRules::TankCharge(const Facility& f) {
    return f.kind == KindTanks && f.count > f.baseCount ? PointsPerTank * (f.count - f.baseCount) : 0;
}

int AirportSlotRules::ConfirmFacility(GameManager& gm, const Facility& f) {
    CompanyAirport& c = gm.companyAirports[Player][f.airport];
    const int32_t count = std::clamp(f.count, 0, MostUnits(f));
    switch (f.kind) {
        case KindTanks: {
            const int32_t charge = TankCharge(f);
            if (charge > gm.secondBalance) return MessageFewPoints;
            gm.secondBalance -= charge;
            c.facilityD = count;
            break;
        }
        case KindB:
            c.facilityB = count;
            c.utilisationB = ProjectedUse(f);
            break;
        default:
            c.facilityA = count;
            c.utilisationA = ProjectedUse(f);
    }
    return 0;
}

int32_t AirportSlotRules::ToggleCount(const GameManager& gm, int airport, int kind) {
    const int32_t* field = ToggleField(Cell(gm, airport), kind);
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

int AirportSlotRules::Toggle(GameManager& gm, int airport, int pick, int kind, bool wasOn) {
    int32_t* field = ToggleField(gm.companyAirports[Player][airport], kind);
    if (!field) return 0;
    if (kind == KindCargo && wasOn && RouteEndsAt(gm, airport, pick, 1)) return MessageFreightRouteEnds;
    *field = wasOn ? 0 : 1;
    return 0;
}

bool AirportSlotRules::RouteEndsAt(const GameManager& gm, int airport, int pick, int kind) {
    const int n = std::min(gm.routeCount[Player], GameConstants::PlayerRouteCapacity);
    for (int i = 0; i < n; ++i) {
        const Route& r = gm.routes[Player][i];
        if (r.kind != kind) continue;
        for (int end = 0; end < 2; ++end)
            if (r.airports[end] == airport && gm.routeDetails[Player][i].pairB[end] == pick) return true;
    }
    return false;
}
