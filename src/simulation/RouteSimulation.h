#pragma once

class GameManager;

// Month-end steps that turn every company's routes into the figures of the
// month: flown frequency and seats, fare limits, route quality, load factors
// and traffic history, route results and fuel use, the world-wide airport-pair
// table and the snapshot of last month's frequency and fares.
class RouteSimulation {
public:
    RouteSimulation() = delete;

    static void RebuildPairTable(GameManager& gm);
    // The pair table rebuilt and each active company's weekly flights at its
    // airports recounted (AirportTurnSteps::RecountRouteEndpoints) in one
    // walk over the routes.
    static void RebuildPairTableAndRecountEndpoints(GameManager& gm);
    static void UpdateFrequencies(GameManager& gm);
    // The same for the routes of company c.
    static void UpdateFrequenciesOf(GameManager& gm, int c);
    static void ClampFares(GameManager& gm);
    static void UpdateServiceQuality(GameManager& gm);
    static void ApplyStaffShortage(GameManager& gm);
    // The three steps above in one walk over the routes, with the same results.
    static void ClampFaresAndUpdateQuality(GameManager& gm);
    // The same for company c alone; nothing for a company out of play.
    static void ClampFaresAndUpdateQualityOf(GameManager& gm, int c);
    static void PackRouteCounters(GameManager& gm);
    static void RouteEconomics(GameManager& gm);
    // The two steps above in one walk over the routes, with the same results.
    static void PackCountersAndRouteEconomics(GameManager& gm);
    static void SnapshotLastMonth(GameManager& gm);
};
