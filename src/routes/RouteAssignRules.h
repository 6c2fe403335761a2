#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "actions/routes/AssignRouteAircraft.h"
#include "actions/routes/RouteEdits.h"

#include "state/Aircraft.h"
#include "state/GameConstants.h"

class GameManager;

// The choice of the aircraft that fly one route of the player (company 0),
// over the planner fields of the world state: routePlan.fleetIndexes holds up
// to five fleet indexes, the used entries first and -1 after them, and
// routePlan.aircraftCount the number used.
//
// A service with a stop is two adjacent route records, leg 1 then leg 2, that
// list the same aircraft under the first leg's serial and fly the same weekly
// flights; editing either leg edits the service as a whole.
class RouteAssignRules {
public:
    RouteAssignRules() = delete;

    static constexpr int Slots = GameConstants::RouteAircraftSlots;
    using Choice = std::array<int32_t, GameConstants::RouteAircraftSlots>;

    // The premium type: it never shares a route, and its routes take three
    // times the standard fare as their base.
    static constexpr int PremiumType = route_edits::PremiumType;
    static constexpr int CandidateCapacity = 500;
    // An aircraft on a service with a stop needs a type of this range.
    static constexpr int StopTypeRange = 9800;

    // A freighter (its type has no cabin classes) flies freight routes (kind 1)
    // only, any other aircraft passenger routes (kind 0) only.
    static bool IsFreighter(const GameManager& gm, const Aircraft& a);
    static bool IsPremium(const Aircraft& a) { return a.typeIndex == PremiumType; }

    // New-route mode: the record after the player's last route becomes the
    // selected route, and the serial the new route will take (one past the
    // largest in use) is the answer; none when the table has no free record.
    // The record itself stays as it is until the route opens.
    static std::optional<int32_t> ReserveNewRoute(GameManager& gm);
    // Empties the planner's choice.
    static void ClearChoice(GameManager& gm);
    // The plan's airports from the player's route at routeIndex and its
    // neighbouring leg: origin, destination, -1 for a single route; origin,
    // stop, destination for either leg of a service.
    static void PlanAirportsFromRoute(GameManager& gm, int routeIndex);
    // Edit mode: loads the route's aircraft into the planner (ids no longer in
    // the fleet stay -1 and are not counted), its kind and its airports.
    // Returns the choice as loaded; premium is set when it holds a premium aircraft.
    static Choice LoadPlanFromRoute(GameManager& gm, int routeIndex, bool& premium);

    // The index of the record whose serial the service's aircraft carry: the
    // first leg for a second leg, else the route itself.
    static int ServiceHead(const GameManager& gm, int routeIndex);

    // Whether an aircraft that flies no route may be given a route of the
    // plan's kind whose longest leg is that long: delivered, service life
    // left, the range for the leg, and for a service with a stop a type of
    // StopTypeRange. The planner lists what this lets through, and the
    // assignment offers it.
    static bool CanTakeRoute(const GameManager& gm, const Aircraft& a, int32_t longestLeg, bool withStop, bool freight);
    // A type of StopTypeRange or more, as a service with a stop needs.
    static bool ReachesStopRange(const GameManager& gm, const Aircraft& a);

    // Fleet indexes offered for the route of that serial, in list order: the
    // aircraft flying it (at most five), then idle, delivered aircraft with
    // service life left that reach the plan's longest leg (a service with a
    // stop wants a type of 9800 km range), all of the plan's kind; at most 500.
    static std::vector<int32_t> BuildCandidates(const GameManager& gm, int32_t routeSerial);

    static bool IsAssigned(const GameManager& gm, int32_t fleetIndex);
    // Takes the entry out, moving the later ones forward.
    static void Unassign(GameManager& gm, int32_t fleetIndex);

    struct ToggleResult {
        bool changed = false;
        // Information to show: MessageId::OthersDroppedForSoloAircraft or
        // SoloAircraftDropped, else 0.
        int message = 0;
    };
    // Adds or removes an aircraft; a sixth is ignored. A premium aircraft and
    // others never share the choice: picking one kind drops the other.
    static ToggleResult Toggle(GameManager& gm, int32_t fleetIndex, bool& premium);

    // The company's slots at an airport less the weekly flights it flies there.
    static int32_t FreeSlots(const GameManager& gm, int airport);
    // The weekly flights the route may fly: the free slots at its airports
    // (half the stop's for a service with a stop, which both legs land at)
    // plus its own flights, never below 0.
    static int32_t FreeCapacity(const GameManager& gm, int routeIndex);
    // The weekly flights the chosen aircraft fly on the route (over the whole
    // path for a leg of a service).
    static int32_t ChoiceFlights(const GameManager& gm, int routeIndex);
    // Fares for the seat classes the chosen aircraft offer: the route's own,
    // else the fare last remembered for the route slot, else the default by
    // class; 0 for a class no chosen aircraft has seats in.
    static std::array<int32_t, 3> ChoiceFares(const GameManager& gm, int routeIndex);

    struct Assignment {
        bool idsChanged = false;     // an aircraft id differs from the route's in some slot
        bool choiceChanged = false;  // the choice differs from the one loaded
        int32_t weeklyFlights = 0;
        std::array<int32_t, 3> fares{};
    };
    static Assignment Evaluate(const GameManager& gm, int routeIndex, const Choice& atOpen);
    // The apply of the choice to the route: the planner's aircraft, with the
    // weekly flights and fares the assignment worked out.
    static AssignRouteAircraft Assign(const GameManager& gm, int routeIndex, const Assignment& a);
};
