#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "state/AircraftType.h"
#include "state/Airport.h"
#include "state/AirportState.h"
#include "state/WorldEvent.h"

// Reads the text of a game-data asset into the records of its table. `asset`
// names the asset in the error lines; `text` is its whole text. Each reader
// fills record k from line k and returns false, with one error line, at the
// first line it cannot store; the lines before it stay stored. The tables are
// the destination's full size: a text with more lines than the table holds
// stops at the first line that does not fit.
class DataAssetReader {
public:
    // Airports and the asset's columns of their states; a line stores into both.
    static bool ReadAirports(std::string_view asset, std::string_view text, std::span<Airport> airports,
                             std::span<AirportState> states);
    static bool ReadAirportLevels(std::string_view asset, std::string_view text, std::span<AirportState> states);
    static bool ReadWorldEvents(std::string_view asset, std::string_view text, std::span<WorldEvent> events);
    static bool ReadCountries(std::string_view asset, std::string_view text, std::span<int32_t> countryRegion);
    static bool ReadAircraftTypes(std::string_view asset, std::string_view text, std::span<AircraftType> types);
};
