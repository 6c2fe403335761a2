// The per-pair figures that depend on the airport positions only.
#include <algorithm>
#include <cstring>

#include "simulation/RouteSimulationDetail.h"

namespace route_sim_detail {

PairFigures& PairFigures::Get(const GameManager& gm) {
    static PairFigures figures;
    bool same = figures.filled_ && figures.gm_ == &gm;
    for (int a = 0; same && a < Airports; ++a)
        same = std::memcmp(figures.positions_[a].data(), gm.airports[a].position.data(), sizeof(float) * 2) == 0;
    if (!same) figures.Fill(gm);
    return figures;
}

void PairFigures::Fill(const GameManager& gm) {
    gm_ = &gm;
    for (int a = 0; a < Airports; ++a) positions_[a] = gm.airports[a].position;
    pairs_.assign(static_cast<std::size_t>(Airports) * Airports, Pair{0, {-1, -1}});
    for (int a = 0; a < Airports; ++a) {
        for (int b = a + 1; b < Airports; ++b) {
            // The formula is symmetric, so one evaluation serves both orders.
            const int32_t d = gm.GetDistance(a, b);
            pairs_[a * Airports + b].distance = d;
            pairs_[b * Airports + a].distance = d;
        }
        pairs_[a * Airports + a].distance = gm.GetDistance(a, a);
    }
    filled_ = true;
}

}  // namespace route_sim_detail
