#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actions/routes/OpenFreightRoute.h"
#include "actions/routes/SetRouteFlightsAndFares.h"

class GameManager;

// What the route set-up screen shows and bounds itself by for the leg it edits.
struct SetupFigures {
    int32_t standardFare = 0;  // S of the leg; three times over for the premium type
    std::array<bool, 3> classEnabled{};
    std::array<float, 3> fares{};  // whole numbers
    std::array<int32_t, 3> airportFreeSlots{};
    int32_t freeSlots = 0;
    int32_t ownFlights = 0;  // the edited route's own weekly flights, 0 for a plan
    int32_t aircraftFlights = 0;
    int32_t maxFrequency = 0;
    std::array<float, 3> fareMin{};
    std::array<float, 3> fareMax{};
};

// What a route planning screen shows of one airport of the plan.
struct PlanAirport {
    int32_t freeSlots = 0;
    bool slotsOk = false;  // at least one free slot; two at a stop
    // The kind's facility: for a passenger route facility A (0 none, 100 full,
    // else in use at facilityAUse percent); for a freight route facility E.
    bool facilityOk = false;
    bool facilityFull = false;
    float facilityUse = 0;
    // Facility B, for both kinds.
    bool facilityBOk = false;
    bool facilityBFull = false;
    float facilityBUse = 0;
};

// The check of a planned route, direct (two airports) or with a stop (three).
struct PlanCheck {
    int airportCount = 2;
    std::array<PlanAirport, 3> airports{};
    std::array<int32_t, 2> distance{};       // km, per leg
    std::array<int32_t, 2> flightMinutes{};  // per leg, at the planners' cruise speed
    int32_t requiredRange = 0;               // the longer leg
    int aircraftCount = 0;                   // idle aircraft of the kind that can fly it
    std::array<int32_t, 2> firstTypes{-1, -1};  // the aircraft types of the first two
    bool rangeOk = false;                    // some idle aircraft of any kind has the range
    std::array<int32_t, 2> pairRoutes{};     // routes of the kind on each leg's pair, every company
    std::array<int32_t, 2> pairFlights{};
    bool ready = false;                      // every condition met
};

// The rules of setting up a route's flights and fares, over the world state:
// the routes on the edited leg's pair, the figures of the set-up screen, and
// the two player actions it builds from the plan (an existing route's new
// frequency and fares, a new freight route). The plan in progress lives in
// GameManager's plan fields; an existing route is the player's route at
// GameManager::selection.route.
class RouteSetupRules {
public:
    RouteSetupRules() = delete;

    static constexpr int PremiumType = 94;                  // flies at three times the standard fare

    // The standard fare of each class from the leg's standard fare S:
    // S, int(S x 2.5) and S x 5.
    static std::array<int32_t, 3> ClassStandardFares(int32_t standardFare);
    // True when the edited leg is the second leg of a two-leg route, whose
    // frequency is set on its first leg.
    static bool EditsSecondLeg(const GameManager& gm);
    // The leg being edited, 0 or 1.
    static int EditedLeg(const GameManager& gm);

    // The edited leg's rows of the competitor table: an existing route itself
    // first, then the first route of each other active company of the plan's
    // kind on the pair (either way) that flies at all.
    static void BuildCompetitorTable(GameManager& gm);
    // For an existing route, first loads it into the plan fields; then the
    // figures of the edited leg, and the frequency to start from in
    // GameManager::routePlan.frequency. Reads the competitor table, so build
    // that first.
    static SetupFigures ComputeFigures(GameManager& gm);

    // Leaving the screen: the fares of classes no aircraft offers become 0,
    // and the whole fares are kept as the edited leg's.
    static void StoreLegFares(GameManager& gm, SetupFigures& figures);
    // True when the stored frequency or fares of the edited leg differ from
    // the existing route's.
    static bool ExistingRouteChanged(const GameManager& gm);

    // The commit of the existing route being set up: the selected route takes
    // the plan's frequency and the edited leg's stored fares.
    static SetRouteFlightsAndFares Commit(const GameManager& gm);
    // The opening of the planned freight route, with the plan's aircraft,
    // frequency and the edited leg's economy fare. The plan is the caller's to
    // end once the route is open.
    static OpenFreightRoute FreightRoute(const GameManager& gm);
    // The planning screens' check of GameManager's plan: the aircraft, the
    // free slots and the facilities at each airport, the pair already served.
    static PlanCheck CheckPlan(const GameManager& gm);
    // Minutes of one flight of `km` at the planners' fixed cruise speed, with
    // 25 minutes on the ground.
    static int32_t PlanFlightMinutes(int32_t km);

    // Ends the plan in progress.
    static void ClearPlan(GameManager& gm);
};
