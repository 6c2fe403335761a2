#include "support/FirstMove.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Random.h"
#include "routes/RouteSetupRules.h"
#include "simulation/NewGameSetup.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"

namespace first_move {
namespace {

constexpr int Player = 0;
constexpr int PremiumType = 94;
constexpr int NearestKm = 1000, FarthestKm = 3000;
constexpr int MostAircraft = 2;
// The share of the pair's base demand that a new route at the standard fare
// carries in its first year (route age, quality and the class split take the rest).
constexpr float ExpectedCarried = 0.55f;
// What a careful player keeps in cash after the purchase.
constexpr float SpendShare = 0.8f;

float ScaledDemand(const GameManager& gm, int a) {
    return gm.airports[a].demandAScaled + gm.airports[a].demandBScaled;
}

bool OnSale(const AircraftType& t, int month) {
    return t.availableFromMonth <= month && month < t.availableUntilMonth;
}

// Takes `n` more slots at the airport, as the slot screen does.
void TakeSlots(GameManager& gm, int airport, int n) {
    gm.companyAirports[Player][airport].slots += n;
    gm.airportStates[airport].slotsHeld += n;
}

}  // namespace

Move MakeMove(GameManager& gm) {
    Move move;
    const int home = gm.companyHomeAirport[Player];
    for (int b = 0; b < GameConstants::AirportsInUse; ++b) {
        if (b == home || gm.airportFlag[b] != 1 || gm.airports[b].state != 1) continue;
        const int d = gm.GetDistance(home, b);
        if (d < NearestKm || d > FarthestKm) continue;
        if (move.destination < 0 || ScaledDemand(gm, b) > ScaledDemand(gm, move.destination)) {
            move.destination = b;
            move.distance = d;
        }
    }
    if (move.destination < 0) return move;
    const int dest = move.destination;

    // The type and count whose monthly seats come nearest the expected
    // passengers without passing them; the smallest offer when every one does.
    const float expected = static_cast<float>(RouteOps::BaseDemand(gm, 0, home, dest, move.distance)) * ExpectedCarried;
    const float budget = static_cast<float>(gm.companyMoney[Player]) * SpendShare;
    float bestSeats = 0.0f;
    bool bestFits = false;
    for (int t = 0; t < static_cast<int>(gm.aircraftTypes.size()); ++t) {
        const AircraftType& type = gm.aircraftTypes[t];
        if (t == PremiumType || type.cabinClasses == 0 || !OnSale(type, gm.currentMonth) || type.range <= move.distance)
            continue;
        const int flights = gm.GetWeeklyFlights(home, dest, type.speed);
        for (int n = 1; n <= MostAircraft; ++n) {
            if (static_cast<float>(type.price) * static_cast<float>(n) > budget) break;
            const float seats = static_cast<float>(n * flights * 4 * type.seats);
            const bool fits = seats <= expected;
            const bool better = move.type < 0 || (fits && (!bestFits || seats > bestSeats)) ||
                                (!fits && !bestFits && seats < bestSeats);
            if (!better) continue;
            move.type = t;
            move.aircraft = n;
            bestSeats = seats;
            bestFits = fits;
        }
    }
    if (move.type < 0) return move;

    const int first = gm.fleetCount[Player];
    for (int n = 0; n < move.aircraft; ++n) RouteOps::BuyAircraft(gm, Player, move.type, 1);
    RouteOps::OpenRoute(gm, Player, 0, {home, dest}, first);
    const int routeIndex = gm.routeCount[Player] - 1;
    Route& route = gm.routes[Player][routeIndex];
    for (int n = 1; n < move.aircraft; ++n) {
        Aircraft& a = gm.fleets[Player][first + n];
        const int w = gm.GetWeeklyFlights(home, dest, a.speed);
        route.aircraftIds[n] = a.id;
        a.routeSerial = route.serial;
        route.weeklyFlights += w;
        for (const int end : {home, dest}) {
            TakeSlots(gm, end, w);
            gm.companyAirports[Player][end].weeklyFlights += w;
        }
    }
    move.weeklyFlights = route.weeklyFlights;
    // The set-up screen opened on the route, its standard-fare buttons pressed
    // and accepted; then the service screen's defaults.
    gm.routePlan.planning = false;
    gm.selection.route = gm.routeCount[Player] - 1;
    RouteSetupRules::BuildCompetitorTable(gm);
    SetupFigures figures = RouteSetupRules::ComputeFigures(gm);
    const std::array<int32_t, 3> standard = RouteSetupRules::ClassStandardFares(figures.standardFare);
    for (int k = 0; k < 3; ++k) figures.fares[k] = static_cast<float>(standard[k]);
    RouteSetupRules::StoreLegFares(gm, figures);
    actions::Perform(gm, RouteSetupRules::Commit(gm));
    gm.routeDetails[Player][routeIndex].classValues = route.fares;
    route.serviceSpend = 0;
    route.serviceLevel = 20.0f;
    return move;
}

Move StartAndMove(GameManager& gm, int home, int difficulty, int rivals, uint32_t seed) {
    engine::Random::SeedForTests(seed);
    NewGameChoices choices;
    choices.difficulty = difficulty;
    choices.rivals = rivals;
    if (!gm.NewGameReset()) return {};
    NewGameSetup::PutEveryAirportInPlay(gm);
    NewGameSetup::ApplyChoices(gm, choices);
    gm.companyHomeAirport[Player] = home;
    NewGameSetup::Run(gm);
    return MakeMove(gm);
}

}  // namespace first_move
