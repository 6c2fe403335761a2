#pragma once

#include <cstdint>

class GameManager;

// The route list's filters over a company's routes, which the batch edit
// follows too: 0 all, 1 contested (another route of the kind serves the pair,
// or the other leg's pair of a two-leg service), 2 uncontested, 3 the legs of
// two-leg services, 4 tagged.
class RouteListFilter {
public:
    RouteListFilter() = delete;

    static constexpr int FilterCount = 5;

    // Routes of the route's kind on its own airport pair, by the pair table.
    static int32_t PairRoutes(const GameManager& gm, int company, int32_t routeIndex);
    static bool Lists(const GameManager& gm, int company, int32_t routeIndex, int filter);
};
