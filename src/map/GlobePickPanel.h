#pragma once

#include <string_view>

class GlobeMap;

// The world map's own screen parts over the globe, made in code: the tapped
// airport's info panel (sliding in from the right), the pick cards with their
// distance and the route buttons, stop mode's card and caption, the airport
// search with its results, and the map view root with the airport summary.
// The globe makes them when it starts in the world scene and keeps handles
// to what it drives.
class GlobePickPanel {
public:
    GlobePickPanel() = delete;

    static constexpr std::string_view ObjectName = "GlobePickPanel";
    static constexpr int SortingOrder = 15;

    // Builds the panel and hands its parts to `globe`.
    static void Build(GlobeMap& globe);
};
