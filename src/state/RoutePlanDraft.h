#pragma once

#include <array>
#include <cstdint>

#include "state/CompetitorRow.h"
#include "state/GameConstants.h"
#include "state/ScreenPoint.h"

// The route being planned on the route screens, or the existing route being
// edited there: its airports, aircraft, fares, frequency and service per leg,
// until the multi-leg screen commits it, and the flags the route screens hand
// each other on the way. A value "per leg" has leg 0 first; a plan without a
// stop has one leg.
struct RoutePlanDraft {
    template <class T>
    using PerLeg = std::array<T, 2>;

    // True while a new route is planned, false while an existing route is
    // edited; also known as routeEditFlag.
    bool planning = false;
    // 0 passenger, 1 freight; also the kind the route list and the fleet
    // screens show. Also known as routePlanMode.
    int32_t kind = 0;
    // Origin, stop and destination; the third is -1 when the plan has no stop.
    // Also known as routePlanAirports.
    std::array<int32_t, 3> airports{};
    // The companion value of each of those airports, copied into the route's
    // picks; also known as routePlanAirportsB.
    std::array<int32_t, 3> airportPicks{};
    int32_t leg = 0;  // the leg whose settings are shown, 0 or 1; also known as routePlanStep
    // Fleet indexes of the chosen aircraft, the used entries first and -1 in
    // the others, and their number; also known as routePlanValues and
    // routePlanCount.
    std::array<int32_t, GameConstants::RouteAircraftSlots> fleetIndexes{};
    int32_t aircraftCount = 0;
    PerLeg<int32_t> faresEconomy{};   // also known as routePlanPairA
    PerLeg<int32_t> faresBusiness{};  // also known as routePlanPairB
    PerLeg<int32_t> faresFirst{};     // also known as routePlanPairC
    // Weekly flights, one value for both legs; also known as routePlanLegCount.
    int32_t frequency = 0;
    // The service: the chosen options as a mask (bit k, option k), the six
    // catering slots packed in base 50, the level (20 + option level +
    // catering level) and the spend (option cost + catering total, cut).
    PerLeg<int32_t> serviceOptions{};  // also known as routeFareEdit
    PerLeg<int64_t> cateringSlots{};   // also known as routeMoneyEdit
    PerLeg<float> serviceLevel{};      // also known as routeFloatEdit
    PerLeg<int32_t> serviceSpend{};    // also known as routeSlotsB
    // The steps of the plan done: [0] aircraft chosen, [1] and [2] fares set
    // for leg 0 and 1, [3] and [4] service set for leg 0 and 1. Also known as
    // featureFlags.
    std::array<bool, 5> stepsDone{};
    // The routes on the pair of each leg: one row for the edited route itself
    // and one for each other company, so a whole world of companies fits. Also
    // known as competitorTable (or rankingTable) and competitorRowCount (or
    // tablePair).
    PerLeg<std::array<CompetitorRow, GameConstants::CompanyCapacity>> competitors{};
    PerLeg<int32_t> competitorCount{};

    // ---- the hand-over between the route screens ----
    // The aircraft assignment screen: a route planner opened it, the candidate
    // and the list position it comes back to, and the aircraft detail screen
    // it opened. Also known as assignFromRoutePlan, assignListScroll,
    // assignListOffset and aircraftDetailFromAssign.
    bool aircraftChoicePending = false;
    int32_t assignListSelection = 0;
    ScreenPoint2 assignListPosition;
    bool detailFromRouteScreen = false;
    // The airport view opened from the planner reopens it when it closes;
    // also known as returnToRoutePlan.
    bool returnToPlan = false;
    // The pair's routes panel was opened from the planner.
    bool pairRoutesFromPlanner = false;
};
