#include "support/GrownWorld.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "simulation/RouteSimulation.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"

namespace grown_world {

namespace {

constexpr int SpecialType = 94;

class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    int Int(int lo, int hiInclusive) { return std::uniform_int_distribution<int>(lo, hiInclusive)(engine_); }
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine_); }
    bool Chance(float p) { return Real(0.0f, 1.0f) < p; }
    template <class T>
    const T& Pick(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(Int(0, static_cast<int>(v.size()) - 1))];
    }

private:
    std::mt19937 engine_;
};

struct Types {
    std::vector<int> passenger;
    std::vector<int> freighter;
};

Types TypesInService(const GameManager& gm) {
    Types types;
    for (int t = 0; t < static_cast<int>(gm.aircraftTypes.size()); ++t) {
        const AircraftType& type = gm.aircraftTypes[t];
        if (t == SpecialType || type.seats <= 0 || type.speed <= 0.0f) continue;
        (type.cabinClasses == 0 ? types.freighter : types.passenger).push_back(t);
    }
    return types;
}

void SetUpCompanies(GameManager& gm, Dice& dice, int companies) {
    gm.companyCount = companies;
    gm.firstRivalIndex = 1;
    gm.rivalCount = companies - 1;
    for (int c = 0; c < GameConstants::CompanyCapacity; ++c) {
        Company& company = gm.companies[c];
        company.active = c < companies ? 1 : 0;
        company.grade = dice.Int(0, 4);
        company.takeoverMark = dice.Chance(0.1f) ? -1 : 0;
        gm.companyMoney[c] = 4'000'000'000'000LL;
        gm.companyFloatA[c] = dice.Real(60.0f, 110.0f);
        for (float& standard : gm.companyRegionFloat[c]) standard = dice.Real(30.0f, 110.0f);
        gm.companyIntA[c] = dice.Int(0, 4);
        gm.companyIntB[c] = dice.Int(0, 4);
        gm.fleetCount[c] = 0;
        gm.routeCount[c] = 0;
    }
}

// A destination for a route from `from`: mostly 300 to 9000 km away, now and
// then any airport at all (too near, too far or the same pair again).
int Destination(GameManager& gm, Dice& dice, int from) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int to = dice.Int(0, GameConstants::AirportsInUse - 1);
        if (to == from) continue;
        const int d = gm.GetDistance(from, to);
        if ((d >= 300 && d <= 9000) || dice.Chance(0.05f)) return to;
    }
    return (from + 1) % GameConstants::AirportsInUse;
}

int LastFleetIndex(const GameManager& gm, int c) { return gm.fleetCount[c] - 1; }

// Buys one aircraft of the type and returns its fleet index, -1 when refused.
int Buy(GameManager& gm, int c, int type) {
    return RouteOps::BuyAircraft(gm, c, type, 1) ? LastFleetIndex(gm, c) : -1;
}

void Assign(GameManager& gm, int c, int routeIndex, int fleetIndex) {
    Route& route = gm.routes[c][routeIndex];
    for (int& id : route.aircraftIds) {
        if (id >= 0) continue;
        id = gm.fleets[c][fleetIndex].id;
        gm.fleets[c][fleetIndex].routeSerial = route.serial;
        return;
    }
}

void GrowCompany(GameManager& gm, Dice& dice, const Types& types, int c, int target) {
    const int hub = dice.Int(0, GameConstants::AirportsInUse - 1);
    const int secondHub = dice.Int(0, GameConstants::AirportsInUse - 1);
    const bool specialUsable = gm.aircraftTypes.Contains(SpecialType) && gm.aircraftTypes[SpecialType].seats > 0 &&
                               gm.aircraftTypes[SpecialType].speed > 0.0f;
    const int capacity = gm.RouteCapacity(c);
    while (gm.routeCount[c] < std::min(target, capacity - 2)) {
        const bool freight = !types.freighter.empty() && dice.Chance(0.15f);
        int type = freight ? dice.Pick(types.freighter) : dice.Pick(types.passenger);
        if (!freight && specialUsable && dice.Chance(0.03f)) type = SpecialType;
        const int kind = freight ? 1 : 0;
        const int fleetIndex = Buy(gm, c, type);
        if (fleetIndex < 0) return;

        const int from = dice.Chance(0.6f) ? hub : dice.Chance(0.5f) ? secondHub : dice.Int(0, 485);
        const int to = Destination(gm, dice, from);
        const int first = gm.routeCount[c];
        bool opened;
        const int last = dice.Chance(0.1f) ? Destination(gm, dice, to) : from;
        // A stop that leads back to the origin is no two-leg service: fly the single route.
        if (last != from) {
            opened = RouteOps::OpenRouteVia(gm, c, kind, {from, to, last}, fleetIndex);
        } else {
            const std::array<int32_t, 2> ends = dice.Chance(0.5f) ? std::array<int32_t, 2>{from, to}
                                                                  : std::array<int32_t, 2>{to, from};
            opened = RouteOps::OpenRoute(gm, c, kind, ends, fleetIndex);
        }
        if (!opened) return;

        const int legs = gm.routeCount[c] - first;
        // A second or third aircraft on some single routes, with the frequency
        // asked for raised beyond what one aircraft can fly.
        if (legs == 1 && dice.Chance(0.25f)) {
            const int extra = dice.Int(1, 2);
            for (int i = 0; i < extra; ++i) {
                const int more = Buy(gm, c, dice.Chance(0.7f) ? type : dice.Pick(freight ? types.freighter : types.passenger));
                if (more < 0) break;
                Assign(gm, c, first, more);
            }
            gm.routes[c][first].weeklyFlights *= dice.Int(2, 4);
        }
        for (int j = first; j < gm.routeCount[c]; ++j) {
            Route& route = gm.routes[c][j];
            if (legs == 1 && dice.Chance(0.2f)) route.weeklyFlights = dice.Int(0, route.weeklyFlights);
            for (int32_t& fare : route.fares) fare = static_cast<int32_t>(static_cast<float>(fare) * dice.Real(0.3f, 1.2f));
            route.openMonth = gm.currentMonth - dice.Int(0, 120);
            route.serviceOption = dice.Int(0, 3);
            route.serviceLevel = dice.Real(40.0f, 100.0f);
        }
    }
    for (int i = 0; i < gm.fleetCount[c]; ++i) gm.fleets[c][i].condition = dice.Int(40, 100);
}

// Airport businesses and lounges at some airports of each company, world
// events around this month and two seasonal targets.
void Decorate(GameManager& gm, Dice& dice) {
    for (int c = 0; c < gm.companyCount; ++c)
        for (int a = 0; a < GameConstants::AirportSlots; ++a) {
            CompanyAirport& cell = gm.companyAirports[c][a];
            cell.businessC = dice.Chance(0.1f) ? 1 : 0;
            cell.facilityC = dice.Chance(0.1f) ? 1 : 0;
            cell.utilisationA = dice.Real(50.0f, 120.0f);
            cell.utilisationB = dice.Real(50.0f, 120.0f);
        }
    const int events = 40;
    for (int i = 0; i < GameConstants::WorldEventCapacity; ++i) gm.worldEvents[i] = WorldEvent{};
    for (int i = 0; i < events; ++i) {
        WorldEvent& e = gm.worldEvents[i];
        e.airport = dice.Int(0, GameConstants::AirportsInUse - 1);
        e.kind = dice.Int(1, 6);
        e.startMonth = gm.currentMonth + dice.Int(-6, 2);
        e.duration = dice.Int(1, 6);
    }
    gm.seasonalEventTargets = {dice.Int(0, 485), dice.Int(0, 485)};
    gm.seasonalEventValues = {dice.Real(0.09f, 0.18f), dice.Real(0.09f, 0.18f)};
}

}  // namespace

void Grow(GameManager& gm, const Options& options) {
    Dice dice(options.seed);
    gm.startMonth = 0;
    gm.preRunYears = 0;
    gm.currentMonth = 240;
    gm.endMonth = 600;
    gm.scenarioChoice = 1;
    for (int a = 0; a < GameConstants::AirportSlots; ++a) {
        gm.airportFlag[a] = a < GameConstants::AirportsInUse && !dice.Chance(0.03f) ? 1 : 0;
        gm.airports[a].state = a < GameConstants::AirportsInUse && !dice.Chance(0.03f) ? 1 : 0;
    }
    const int companies = std::min(options.rivals + 1, GameConstants::CompanyCapacity);
    SetUpCompanies(gm, dice, companies);
    const Types types = TypesInService(gm);
    if (types.passenger.empty()) return;
    for (int c = 0; c < companies; ++c) {
        const int target = c == 0 ? options.playerRoutes : dice.Int(options.rivalRoutesMin, options.rivalRoutesMax);
        GrowCompany(gm, dice, types, c, target);
    }
    Decorate(gm, dice);

    RouteOps::RecountAll(gm);
    RouteSimulation::RebuildPairTable(gm);
    RouteSimulation::UpdateFrequencies(gm);
    RouteSimulation::ClampFares(gm);
    RouteSimulation::UpdateServiceQuality(gm);
    RouteSimulation::ApplyStaffShortage(gm);
}

int RouteTotal(const GameManager& gm) {
    int total = 0;
    for (int c = 0; c < gm.companyCount; ++c) total += gm.routeCount[c];
    return total;
}

}  // namespace grown_world
