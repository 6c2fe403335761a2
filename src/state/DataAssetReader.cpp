// The game-data text assets are part of the build: each is split into lines
// at "\n" and each line into fields at "\t". The piece after the last line
// separator is not a line, so every line ends with a separator and an asset
// without the final one loses its last line. A line with too few fields, a
// value that does not parse or lies outside what the game can use, or more
// lines than the table holds stop the reading at that line with an error
// naming the asset, the line and the column; the lines before it stay stored.
// Nothing is repaired or skipped.
#include "state/DataAssetReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "state/GameConstants.h"
#include "state/ValueLimits.h"

using engine::Debug;
using namespace GameConstants;
using namespace ValueLimits;

namespace {

constexpr std::string_view LineSeparator = "\n";
constexpr std::string_view FieldSeparator = "\t";

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// Thrown by a line reader for a field it cannot store; the asset reader turns
// it into the error line that names the asset, the line and the column.
struct BadField {
    int column;
    std::string_view text;
    std::string why;  // "is not an integer", "is outside 0..5", ...
};

// One line of an asset, its fields by position. Numbers are read the same in
// every locale: a signed decimal integer, or a decimal number with a point.
class Fields {
public:
    explicit Fields(std::vector<std::string_view> fields) : fields_(std::move(fields)) {}
    std::size_t count() const { return fields_.size(); }

    int32_t Int(int column) const {
        const std::string_view s = fields_[column];
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (s.empty() || ec != std::errc{} || end != s.data() + s.size())
            throw BadField{column, s, "is not an integer"};
        return value;
    }
    // A value that later indexes a table or counts something must lie within min..max.
    int32_t Int(int column, int32_t min, int32_t max) const {
        const int32_t value = Int(column);
        if (value < min || value > max)
            throw BadField{column, fields_[column], fmt::format("is outside {}..{}", min, max)};
        return value;
    }
    float Float(int column) const {
        const std::string_view s = fields_[column];
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
        if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value))
            throw BadField{column, s, "is not a number"};
        return value;
    }
    float FloatAtLeast(int column, float min) const {
        const float value = Float(column);
        if (value < min) throw BadField{column, fields_[column], fmt::format("is below {}", min)};
        return value;
    }
    float FloatAbove(int column, float min) const {
        const float value = Float(column);
        if (!(value > min)) throw BadField{column, fields_[column], fmt::format("is not above {}", min)};
        return value;
    }
    // A product of two columns must stay finite; `column` is the one named.
    void Finite(float product, int column, const char* what) const {
        if (!std::isfinite(product)) throw BadField{column, fields_[column], fmt::format("makes {} overflow", what)};
    }
    std::string String(int column) const { return std::string(fields_[column]); }

private:
    std::vector<std::string_view> fields_;
};

// Reads the text line by line into records 0, 1, ... of a table of
// `capacity` records; `columns` is the number of fields a line must have at
// least (the highest column read + 1). `store(k, fields)` parses the whole
// line before it writes record k, so a bad line leaves its record untouched.
template <class Store>
bool ReadLines(std::string_view asset, std::string_view text, std::size_t capacity, std::size_t columns, Store store) {
    std::vector<std::string_view> lines = Split(text, LineSeparator);
    lines.pop_back();  // the piece after the last separator
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t lineNumber = k + 1;
        if (k >= capacity) {
            Debug::LogError(fmt::format("game data: asset {}, line {}: more lines than the {} its table holds", asset,
                                        lineNumber, capacity));
            return false;
        }
        Fields fields(Split(lines[k], FieldSeparator));
        if (fields.count() < columns) {
            Debug::LogError(fmt::format("game data: asset {}, line {}: {} fields where {} are needed", asset,
                                        lineNumber, fields.count(), columns));
            return false;
        }
        try {
            store(k, fields);
        } catch (const BadField& bad) {
            Debug::LogError(fmt::format("game data: asset {}, line {}, column {}: \"{}\" {}", asset, lineNumber,
                                        bad.column, bad.text, bad.why));
            return false;
        }
    }
    return true;
}

}  // namespace

// Column 1 (the airport's location code) is not read. The country indexes the
// country tables; state, demand and scale become saved figures of the game,
// so they keep the ranges a save is checked against (demand below 0 would
// make the world's economy index, a power of the demand, undefined).
bool DataAssetReader::ReadAirports(std::string_view asset, std::string_view text, std::span<Airport> airports,
                                   std::span<AirportState> states) {
    const std::size_t capacity = std::min(airports.size(), states.size());
    return ReadLines(asset, text, capacity, 14, [&](std::size_t k, const Fields& f) {
        const int32_t country = f.Int(0, 0, CountryCount - 1);
        const float longitude = f.Float(2);
        const float latitude = f.Float(3);
        const int32_t valueFour = f.Int(4);
        std::string textA = f.String(5);
        std::string textB = f.String(6);
        const int32_t state = f.Int(7, 0, 1);
        const float demandA = f.FloatAtLeast(8, 0.0f) * 0.75f;
        const float demandB = f.FloatAtLeast(9, 0.0f) * 0.75f;
        const float scale = f.FloatAtLeast(10, 0.0f);
        const int32_t eleven = f.Int(11);
        const int32_t twelve = f.Int(12);
        const int32_t thirteen = f.Int(13);
        const float scaledA = demandA * scale;
        const float scaledB = demandB * scale;
        f.Finite(scaledA, 10, "demand A x scale");
        f.Finite(scaledB, 10, "demand B x scale");

        Airport& airport = airports[k];
        airport.country = country;
        airport.position = {longitude, latitude};
        airport.state = state;
        airport.demandA = demandA;
        airport.demandB = demandB;
        airport.scale = scale;
        airport.demandAScaled = std::trunc(scaledA);
        airport.demandBScaled = std::trunc(scaledB);
        airport.assetValueEleven = eleven;
        airport.assetValueTwelve = twelve;
        airport.assetValueThirteen = thirteen;

        AirportState& st = states[k];
        st.assetValueFour = valueFour;
        st.textA = std::move(textA);
        st.textB = std::move(textB);
    });
}

// AirportState::level from column 1 (column 0 is the code): the price and
// capacity tables are looked up by it.
bool DataAssetReader::ReadAirportLevels(std::string_view asset, std::string_view text, std::span<AirportState> states) {
    return ReadLines(asset, text, states.size(), 2, [&](std::size_t k, const Fields& f) {
        states[k].level = f.Int(1, LowestAirportLevel, TopAirportLevel);
    });
}

// Entries past the last line keep kind 0. The airport indexes the airport
// tables and the kind the event texts; an event spans its months from the
// start, which both lie in the calendar.
bool DataAssetReader::ReadWorldEvents(std::string_view asset, std::string_view text, std::span<WorldEvent> events) {
    return ReadLines(asset, text, events.size(), 4, [&](std::size_t k, const Fields& f) {
        const WorldEvent event{.airport = f.Int(0, 0, AirportSlots - 1),
                               .kind = f.Int(1, 0, WorldEventKindMax),
                               .startMonth = f.Int(2, 0, LastMonth),
                               .duration = f.Int(3, 0, LastMonth)};
        events[k] = event;
    });
}

// The region of each country from column 1 (column 0 is the code); it indexes
// the region tables.
bool DataAssetReader::ReadCountries(std::string_view asset, std::string_view text, std::span<int32_t> countryRegion) {
    return ReadLines(asset, text, countryRegion.size(), 2,
                     [&](std::size_t k, const Fields& f) { countryRegion[k] = f.Int(1, 0, RegionCount - 1); });
}

bool DataAssetReader::ReadAircraftTypes(std::string_view asset, std::string_view text, std::span<AircraftType> types) {
    return ReadLines(asset, text, types.size(), 23, [&](std::size_t k, const Fields& f) {
        AircraftType t;
        t.name = f.String(0);
        // Row and column of the purchase list's label grid.
        t.groupIndex = f.Int(1, 0, LabelGridRows - 1);
        t.seriesIndex = f.Int(2, 0, LabelGridColumns - 1);
        t.announceMonth = f.Int(3);
        t.availableFromMonth = f.Int(4);
        t.availableUntilMonth = f.Int(5);
        t.price = f.Int(6);
        t.leasable = f.Int(7) > 0;
        t.fuelEfficiency = f.Float(8);
        t.seats = f.Int(9, 0, SeatLimit);
        t.cabinClasses = f.Int(10, 0, SeatClassCount);
        t.columnEleven = f.Int(11);
        t.range = f.Int(12);
        // Flights a week are worked out from the speed: at 0 or below they mean nothing.
        t.speed = f.FloatAbove(13, 0.0f);
        t.sceneValueB = f.Float(14);
        t.sceneValueA = f.Float(15);
        t.sceneValueC = f.Float(16);
        t.crew = t.cabinClasses != 0 ? t.seats / 15 : t.seats / 3;
        t.dates = {f.Int(17), f.Int(18)};
        t.datesB = {f.Int(19), f.Int(20)};
        t.columnTwentyOne = f.Int(21);
        t.columnTwentyTwo = f.Int(22);
        types[k] = std::move(t);
    });
}
