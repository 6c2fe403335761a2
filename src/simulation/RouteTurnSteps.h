#pragma once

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
    static void RandomIncident(GameManager& gm);
    static void CheckRouteSlots(GameManager& gm);
    static void CheckFleetRoutes(GameManager& gm);
    static void CheckAircraftBackLinks(GameManager& gm);
    static void CheckLegPairs(GameManager& gm);
    // The four checks above, company by company: the same repairs, with a
    // company's repair lines together.
    static void CheckRouteLinks(GameManager& gm);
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
