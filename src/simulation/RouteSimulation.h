#pragma once

// The month's route figures: the airport-pair table, frequencies, fares, service
// quality, staff shortage, traffic counters, route results and last month's snapshot.
// Month-end steps, static; empty until they are built.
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
