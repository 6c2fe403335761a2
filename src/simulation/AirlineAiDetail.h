#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "simulation/RouteSimulationDetail.h"
#include "state/ConstantTables.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Saturating.h"

// The working state of one rival's month, shared by the phases of
// AirlineAi::MonthlyTurn (fleet, routes, fares and upkeep).
namespace AirlineAiDetail {

// Season of a rival's fare review, by month of year (0 January): the rivals
// read their load factors against the same seasons the passengers follow.
inline constexpr std::array<float, 12> AiSeasonTable = ConstantTables::SeasonFactorTable;

// The one aircraft type the rivals never buy.
inline constexpr int32_t SpecialType = 94;

// What the hardest rivals pay for a refill of their fuel stock, as a share of
// the market price (the easier two pay 0.8 and 0.7).
inline constexpr float HardestFuelRefillFactor = 0.6f;

// Environment variable that lets the service review write its diagnostic lines.
inline constexpr const char* DebugVariable = "VELMORA_DEBUG_AI";
bool DebugLinesWanted();

int32_t Trunc(float v);

struct Turn {
    Turn(GameManager& world, int company)
        : gm(world), c(company), pairFigures(route_sim_detail::PairFigures::Get(world)) {}

    GameManager& gm;
    int c;
    // The shared formulas' distances and standard fares, worked out once per
    // pair for the process: a turn asks for thousands of them.
    route_sim_detail::PairFigures& pairFigures;
    engine::SystemRandom rng;
    std::array<int32_t, GameConstants::AirportSlots> ends{};  // the company's route ends per airport
    bool oldAircraft = false;

    int Draw(int n) { return rng.Next(n); }
    int32_t Distance(int a, int b) const { return pairFigures.Distance(a, b); }
    int32_t StandardFare(int a, int b, int kind) { return pairFigures.StandardFare(a, b, kind); }
    int32_t WeeklyFlights(int a, int b, float speed) const {
        return route_sim_detail::WeeklyFlightsForDistance(Distance(a, b), speed);
    }
    FixedTable<Aircraft>& Fleet() { return gm.fleets[c]; }
    FixedTable<Route>& Routes() { return gm.routes[c]; }
    FixedTable<RouteDetail>& Details() { return gm.routeDetails[c]; }
    int32_t& FleetCount() { return gm.fleetCount[c]; }
    int32_t& RouteCount() { return gm.routeCount[c]; }
    int64_t& Cash() { return gm.companyMoney[c]; }
    bool OpenAirport(int a) const { return gm.airportFlag[a] == 1 && gm.airports[a].state == 1; }
    // Slots held may run past the capacity within a month (until the airports' pass
    // counts them again): the difference is taken in 64 bits.
    int32_t FreeSlots(int a) const {
        return Saturating::ToInt32(static_cast<int64_t>(gm.airportStates[a].capacity) - gm.airportStates[a].slotsHeld);
    }

    // Index of the aircraft with that id / the route with that serial, -1 when
    // none. Fleets and route tables are kept in id and serial order, so these
    // search by halves and only fall back to a full walk when the order is broken.
    int32_t FleetIndex(int32_t id);
    int32_t RouteIndex(int32_t serial);

    // The company's routes by pair and kind, for the route searches; built on
    // first use and kept up to date by the openings of this call.
    bool HasRoute(int a, int b, int kind);
    void NoteRoute(int a, int b, int kind);
    bool pairsBuilt = false;
    std::vector<uint32_t> pairs;  // sorted: looked up far more often than added to
};

// The airport purchase's price tier by airport level, and the expansion
// purchase's price cap by month.
int32_t AirportTier(int32_t level);
int32_t ExpansionPriceCap(int32_t month, int32_t scenario);

void CountEndpoints(Turn& t);
void RenewFleet(Turn& t);
void SetOldAircraftFlag(Turn& t);
void KeepReserveAndBuyAirport(Turn& t);
void BuyForExpansion(Turn& t);
void PruneRoutes(Turn& t);
void OpenRoutes(Turn& t);
void ReviewFares(Turn& t);
void ReviewService(Turn& t);
void Upkeep(Turn& t);

}  // namespace AirlineAiDetail
