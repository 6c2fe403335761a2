#pragma once

#include <array>
#include <vector>

#include "state/GameConstants.h"

class GameManager;

// The three lists of the home airport picker: the world regions that have
// selectable airports, the countries of a region and the airports of a
// country, each in the order of their names. An airport is selectable when it
// may be home (SetHomeAirport::Allowed): open, in play, of a country of a
// region. Ranks are counted pairwise: of two names that compare equal, the
// lower index comes first.
class HomeAirportLists {
public:
    static constexpr int Regions = GameConstants::RegionCount;
    static constexpr int Countries = GameConstants::CountryCount;
    static constexpr int Airports = GameConstants::AirportSlots;

    std::array<int, Regions> regionCountryCount{};   // countries with selectable airports
    std::array<int, Countries> countryAirportCount{};
    std::array<int, Countries> countryRank{};        // in its region's list
    std::array<int, Airports> airportRank{};         // in its country's list
    std::array<int, Regions> regionRow{};            // row of a region among those listed

    static bool Selectable(const GameManager& gm, int airport);
    // The country and region of an airport, -1 when its data names none.
    static int CountryOf(const GameManager& gm, int airport);
    static int RegionOf(const GameManager& gm, int country);

    // Counts and ranks everything afresh from the world.
    void Recount(const GameManager& gm);

    // The first region with countries; region 0 when none has.
    int FirstRegion() const;
    // The listed country of the region at that rank, the selectable airport
    // of the country at that rank; -1 when there is none.
    int CountryAt(const GameManager& gm, int region, int rank) const;
    int AirportAt(const GameManager& gm, int country, int rank) const;
    // The listed regions in order, and the rows of the other two lists in rank order.
    std::vector<int> ListedRegions() const;
    std::vector<int> CountriesOf(const GameManager& gm, int region) const;
    std::vector<int> AirportsOf(const GameManager& gm, int country) const;
};
