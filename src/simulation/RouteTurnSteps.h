#pragma once

// Month-end steps that look after fleets and routes: ageing, deliveries,
// retirement, automatic replacement, the random incident and the integrity
// repairs that keep the route and fleet tables consistent with each other.
class RouteTurnSteps {
public:
    RouteTurnSteps() = delete;

    static void CheckDoubleAssignment();
    static void RandomIncident();
    static void CheckRouteSlots();
    static void CheckFleetRoutes();
    static void CheckAircraftBackLinks();
    static void CheckLegPairs();
    static void ListAvailableTypes();
    static void Depreciation();
    static void CountdownA();
    static void DeliveryCountdown();
    static void AutoAssignAircraft();
    // Fits the three fares of one route to the cabins of the aircraft that fly
    // it (used after an automatic replacement).
    static void ClampRouteFares(int company, int routeIndex);
    static void RetireAircraft();
    static void ServiceLifeNews();
    static void AircraftTypeDates();
};
