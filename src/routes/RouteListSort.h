#pragma once

#include <cstdint>
#include <vector>

class GameManager;

// The order of the route list: for each listed entry (a route index of the
// company's table, in table order) its display position, 0 the top row.
//
// Kinds: 0 table order; 1 origin then destination name, A first; 2 distance,
// longest first; 3 the first aircraft's type name, Z first, routes without
// aircraft last; 4 quality, best first; 5 passengers (freight), most first;
// 6 load factor, highest first; 7 monthly result, worst first. Equal keys keep
// table order. Descending turns the whole order round.
//
// By airports (kind 1) the two legs of a service stay together, the first
// above the second, both ways round; the pair sorts by its first leg. A leg
// whose partner is not listed (the airport-only list, the tag filter) sorts by
// itself like a single route.
class RouteListSort {
public:
    RouteListSort() = delete;

    static constexpr int KindCount = 8;

    // Any kind outside 0 to 7 keeps table order.
    static std::vector<int32_t> Positions(const GameManager& gm, int company, const std::vector<int32_t>& listed,
                                          int kind, bool descending);
};
