#include "simulation/StaffCosts.h"

#include <cmath>

#include "simulation/CompanyTurnStepsDetail.h"

using namespace company_steps_detail;

void StaffCosts::AddRoute(const GameManager& gm, int c, const Route& route, Needs& needs) {
    for (int end = 0; end < 2; ++end) {
        const int region = RegionOf(gm, route.airports[end]);
        if (region >= 0) needs.regional[region] += 12;
    }
    for (int32_t id : route.aircraftIds) {
        if (id < 0 || id >= GameConstants::AircraftIdLimit) continue;
        const int index = gm.companyAircraftIndex[c][id];
        if (index < 0 || index >= gm.FleetCapacity(c)) continue;
        const int type = gm.fleets[c][index].typeIndex;
        if (ValidType(type)) needs.crew += gm.aircraftTypes[type].seats / 15;
    }
}

void StaffCosts::AddAirports(const GameManager& gm, int c, Needs& needs) {
    for (int a = 0; a < Airports; ++a) {
        if (gm.airportFlag[a] != 1) continue;
        const int region = RegionOf(gm, a);
        if (region >= 0 && gm.companyAirports[c][a].slots >= 1) needs.regional[region] += 20;
        if (gm.airportStates[a].owner == c + 1) {
            const int32_t level = gm.airportStates[a].level;
            if (region >= 0) needs.regional[region] += level * 30 + 30;
            needs.crew += level * 20 + 20;
        }
    }
}

StaffCosts::Needs StaffCosts::Of(const GameManager& gm, int c) {
    Needs needs;
    const int routes = gm.RouteTableSize(c);
    for (int r = 0; r < routes; ++r) AddRoute(gm, c, gm.routes[c][r], needs);
    AddAirports(gm, c, needs);
    return needs;
}

int32_t StaffCosts::RegionalCost(int32_t need, int32_t level) {
    if (need <= 0) return 0;
    return Trunc(static_cast<float>(need) * powf(static_cast<float>(level), 1.5f) * 0.5f);
}

int32_t StaffCosts::CrewCost(int64_t crew, int32_t level) {
    return Trunc(static_cast<float>(crew) * powf(static_cast<float>(level), 1.7f));
}

int64_t StaffCosts::MonthlyCost(const GameManager& gm, int c, const Needs& needs) {
    int64_t cost = CrewCost(needs.crew, gm.companyStaffLevel[c]);
    for (int r = 0; r < Regions; ++r) cost += RegionalCost(needs.regional[r], gm.companyRegionStaffLevel[c][r]);
    return cost;
}
