#pragma once

#include <functional>

class GameManager;

// Month-end steps that look after fleets and routes: ageing, deliveries,
// retirement, automatic replacement, the random incident and the integrity
// repairs that keep the route and fleet tables consistent with each other.
class RouteTurnSteps {
public:
    RouteTurnSteps() = delete;

    static void CheckDoubleAssignment(GameManager& gm);
    // The id tables recounted (RouteOps::RecountAll) and the check above,
    // company by company: the same tables and repairs.
    static void RecountAndCheckDoubleAssignment(GameManager& gm);
    // The same, with `afterCompany` run for every company slot in order, each
    // just after that company's recount and check (slots out of play have
    // neither): a walk over a company's routes and fleet then finds them in
    // the cache. It must change nothing a later company's recount or check
    // reads, or the results would depend on the order.
    static void RecountAndCheckDoubleAssignmentWith(GameManager& gm, const std::function<void(int)>& afterCompany);
    static void RandomIncident(GameManager& gm);
    static void CheckRouteSlots(GameManager& gm);
    static void CheckFleetRoutes(GameManager& gm);
    static void CheckAircraftBackLinks(GameManager& gm);
    static void CheckLegPairs(GameManager& gm);
    // The four checks above, company by company: the same repairs, with a
    // company's repair lines together.
    static void CheckRouteLinks(GameManager& gm);
    // The same, with `afterCompany` run for every company slot as above.
    static void CheckRouteLinksWith(GameManager& gm, const std::function<void(int)>& afterCompany);
    static void ListAvailableTypes(GameManager& gm);
    static void Depreciation(GameManager& gm);
    static void CountdownA(GameManager& gm);
    static void DeliveryCountdown(GameManager& gm);
    // The three above in one walk over each fleet, with the same result.
    static void AgeFleets(GameManager& gm);
    static void AutoAssignAircraft(GameManager& gm);
    // Fits the three fares of one route to the cabins of the aircraft that fly
    // it (used after an automatic replacement).
    static void ClampRouteFares(GameManager& gm, int company, int routeIndex);
    static void RetireAircraft(GameManager& gm);
    static void ServiceLifeNews(GameManager& gm);
    static void AircraftTypeDates(GameManager& gm);
};
