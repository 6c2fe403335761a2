#pragma once

// Month-end steps that turn every company's routes into the figures of the
// month: flown frequency and seats, fare limits, route quality, load factors
// and traffic history, route results and fuel use, the world-wide airport-pair
// table and the snapshot of last month's frequency and fares.
class RouteSimulation {
public:
    RouteSimulation() = delete;

    static void RebuildPairTable();
    static void UpdateFrequencies();
    static void ClampFares();
    static void UpdateServiceQuality();
    static void ApplyStaffShortage();
    static void PackRouteCounters();
    static void RouteEconomics();
    static void SnapshotLastMonth();
};
