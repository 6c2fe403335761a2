/*
 * Pure calculations on the world's records: nothing here changes state, so a screen and an action
 * asking the same question get the same answer.
 */
#include "actions/airports/SlotTerms.h"

#include <algorithm>

#include "state/GameManager.h"

int32_t SlotTerms::FreeSlots(const GameManager& gm, int airport) {
    const AirportState& s = gm.airportStates[airport];
    return s.capacity - s.slotsHeld;
}

int32_t SlotTerms::EntryLimit(const GameManager& gm, int airport) {
    const CompanyAirport& c = gm.companyAirports[Player][airport];
    // With 10 free slots, 60 slots and 25 weekly flights this is min(20, 10, 15) = 10. The result
    // can be negative, for instance with 55 unused slots, so callers must clamp it.
    return std::min({MostPerEntry, FreeSlots(gm, airport), MostSpare - (c.slots - c.weeklyFlights)});
}

int32_t SlotTerms::MostUnits(int kind, int32_t held) {
    return kind == KindTanks ? MostTanks : held + MoreUnitsPerVisit;
}

int32_t SlotTerms::TankCharge(int kind, int32_t held, int32_t count) {
    // Going from 1 tank to 3 costs 6 * 2 = 12 points.
    return kind == KindTanks && count > held ? PointsPerTank * (count - held) : 0;
}

float SlotTerms::SharedUse(float use, int32_t held, int32_t count) {
    if (count < 1) return 0;
    // The load is spread: 80 percent over 2 units becomes 40 over 4.
    return use * static_cast<float>(held) / static_cast<float>(count);
}

bool SlotTerms::RouteEndsAt(const GameManager& gm, int airport, int pick, int kind) {
    const int n = std::min(gm.routeCount[Player], GameConstants::PlayerRouteCapacity);
    for (int i = 0; i < n; ++i) {
        const Route& r = gm.routes[Player][i];
        if (r.kind != kind) continue;
        for (int end = 0; end < 2; ++end)
            if (r.airports[end] == airport && gm.routeDetails[Player][i].pairB[end] == pick) return true;
    }
    return false;
}
