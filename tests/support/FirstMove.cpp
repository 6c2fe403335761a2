#include "support/FirstMove.h"

#include <array>

#include "actions/Action.h"
#include "actions/airports/ChangeSlots.h"
#include "actions/game/EndMonth.h"
#include "company/AirportSlotRules.h"
#include "engine/Random.h"
#include "fleet/AircraftOrder.h"
#include "fleet/PurchaseCatalogue.h"
#include "routes/RouteServiceRules.h"
#include "routes/RouteSetupRules.h"
#include "simulation/NewGameSetup.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

namespace first_move {
namespace {

constexpr int Player = 0;
constexpr int NearestKm = 1000, FarthestKm = 3000;
constexpr int Bought = 2;
constexpr int MostMonthsToDeliver = 6;

float ScaledDemand(const GameManager& gm, int a) {
    return gm.airports[a].demandAScaled + gm.airports[a].demandBScaled;
}

// The first card of the purchase screen as it opens; -1 when nothing is on sale.
int FirstOffered(const GameManager& gm) {
    const std::vector<int32_t> types = PurchaseCatalogue::TypesOf(gm, PurchaseCatalogue::InitialSelection(gm));
    return types.empty() ? -1 : types.front();
}

bool Delivered(const GameManager& gm, int first) {
    for (int n = 0; n < Bought; ++n)
        if (gm.fleets[Player][first + n].deliveryMonths != 0) return false;
    return true;
}

}  // namespace

Move MakeMove(GameManager& gm, Delivery delivery) {
    Move move;
    move.startValue = gm.companyValue[Player];
    const int home = gm.companyHomeAirport[Player];
    move.type = FirstOffered(gm);
    if (move.type < 0) return move;
    const AircraftType& type = gm.aircraftTypes[move.type];
    for (int b = 0; b < GameConstants::AirportsInUse; ++b) {
        if (b == home || gm.airportFlag[b] != 1 || gm.airports[b].state != 1) continue;
        const int d = gm.GetDistance(home, b);
        if (d < NearestKm || d > FarthestKm || d >= type.range) continue;
        if (move.destination < 0 || ScaledDemand(gm, b) > ScaledDemand(gm, move.destination)) {
            move.destination = b;
            move.distance = d;
        }
    }
    if (move.destination < 0) return move;
    const int dest = move.destination;

    // The purchase screen: the type's card, two of it, bought in cash.
    gm.selection.aircraftType = move.type;
    if (!AircraftOrder::CheckPurchaseChoice(gm, move.type).ok()) return {};
    AircraftOrder::StartOrder(gm, true);
    AircraftOrder::PrepareOrder(gm);
    gm.order.quantity = Bought;
    AircraftOrder::RefreshTotals(gm);
    const bool atOnce = delivery == Delivery::AtOnceForPoints;
    if (atOnce) gm.secondBalance += static_cast<int32_t>(AircraftOrder::ImmediateCost(gm));
    const auto ordered = AircraftOrder::PlaceOrder(gm, atOnce);
    if (!ordered.ok()) return {};
    const int first = ordered.applied.firstIndex;
    move.aircraft = Bought;

    // The slot screen of the destination: one press of Most, then confirm.
    ChangeSlots slots{dest, AirportSlotRules::MaxQuantity(gm, dest, 0), AirportSlotRules::IsFirstEntry(gm, dest),
                      {gm.optionFlags[0], gm.optionFlags[1], gm.optionFlags[2]}};
    if (!actions::Perform(gm, slots).ok()) return {};

    while (!Delivered(gm, first) && move.monthsToDeliver < MostMonthsToDeliver) {
        if (!actions::Perform(gm, EndMonth{}).ok()) return {};
        ++move.monthsToDeliver;
    }

    // The route planner: home to the destination, both aircraft; the set-up
    // screen as it opens, its standard fares pressed; the service as it opens.
    RoutePlanDraft& plan = gm.routePlan;
    plan.planning = true;
    plan.kind = 0;
    plan.leg = 0;
    plan.airports = {home, dest, -1};
    plan.airportPicks = {};
    plan.fleetIndexes.fill(-1);
    for (int n = 0; n < Bought; ++n) plan.fleetIndexes[n] = first + n;
    plan.aircraftCount = Bought;
    plan.stepsDone = {true, false, false, false, false};
    RouteSetupRules::BuildCompetitorTable(gm);
    SetupFigures figures = RouteSetupRules::ComputeFigures(gm);
    const std::array<int32_t, 3> standard = RouteSetupRules::ClassStandardFares(figures.standardFare);
    for (int k = 0; k < 3; ++k) figures.fares[k] = static_cast<float>(standard[k]);
    RouteSetupRules::StoreLegFares(gm, figures);
    plan.stepsDone[1] = true;
    RouteServiceRules::StoreLegSettings(gm, 0,
                                        RouteServiceRules::Settle({}, {}, static_cast<float>(move.distance)));
    plan.stepsDone[3] = true;
    move.aircraftFlights = figures.aircraftFlights;
    if (!actions::Perform(gm, RouteServiceRules::PlannedRoute(gm)).ok()) return {};
    RouteSetupRules::ClearPlan(gm);
    move.weeklyFlights = plan.frequency;
    return move;
}

Move StartAndMove(GameManager& gm, int home, int difficulty, int rivals, uint32_t seed, Delivery delivery) {
    engine::Random::SeedForTests(seed);
    NewGameChoices choices;
    choices.difficulty = difficulty;
    choices.rivals = rivals;
    if (!gm.NewGameReset()) return {};
    NewGameSetup::PutEveryAirportInPlay(gm);
    NewGameSetup::ApplyChoices(gm, choices);
    gm.companyHomeAirport[Player] = home;
    NewGameSetup::Run(gm);
    return MakeMove(gm, delivery);
}

}  // namespace first_move
