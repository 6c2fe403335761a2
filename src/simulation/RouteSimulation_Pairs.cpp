// The per-pair figures that depend on the airport positions only.
#include <algorithm>
#include <cstring>

#include "simulation/RouteSimulationDetail.h"

namespace route_sim_detail {

// One table set serves the whole process: a call with another GameManager, or after an airport has
// moved, refills the object that earlier callers still hold by reference.
PairFigures& PairFigures::Get(const GameManager& gm) {
    static PairFigures figures;
    bool same = figures.filled_ && figures.gm_ == &gm;
    // Positions are compared byte by byte, and the walk stops at the first airport that differs.
    for (int a = 0; same && a < Airports; ++a)
        same = std::memcmp(figures.positions_[a].data(), gm.airports[a].position.data(), sizeof(float) * 2) == 0;
    if (!same) figures.Fill(gm);
    return figures;
}

void PairFigures::Fill(const GameManager& gm) {
    gm_ = &gm;
    for (int a = 0; a < Airports; ++a) positions_[a] = gm.airports[a].position;
    distances_.assign(static_cast<std::size_t>(Airports) * Airports, 0);
    for (int a = 0; a < Airports; ++a) {
        for (int b = a + 1; b < Airports; ++b) {
            // The formula is symmetric, so one evaluation serves both orders.
            const int32_t d = gm.GetDistance(a, b);
            distances_[a * Airports + b] = static_cast<int16_t>(d);
            distances_[b * Airports + a] = static_cast<int16_t>(d);
        }
        // The inner loop starts at a + 1, so the diagonal needs its own write.
        distances_[a * Airports + a] = static_cast<int16_t>(gm.GetDistance(a, a));
    }
    // Every pair goes back to -1, so no fare kept for earlier positions outlives a refill.
    fares_.assign(static_cast<std::size_t>(Airports) * Airports, {-1, -1});
    filled_ = true;
}

}  // namespace route_sim_detail
