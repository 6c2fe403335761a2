// Loading of the game-data text assets and the string tables into the world.
//
// The data assets are part of the build: each is split into lines at "\n" and
// each line into fields at "\t". The piece after the last line separator is
// not a line, so every line ends with a separator and an asset without the
// final one loses its last line. A missing asset, a line with too few fields,
// a value that does not parse or more lines than the table holds stop the
// reading at that line with an error naming the asset and the line; the lines
// before it stay stored. Nothing is repaired or skipped.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "state/GameManager.h"
#include "state/LocalisedNames.h"
#include "state/TextTable.h"

using namespace GameConstants;
using engine::Debug;

namespace {

constexpr std::string_view AirportsAsset = "data/airports";
constexpr std::string_view AirportLevelsAsset = "data/airport_levels";
constexpr std::string_view WorldEventsAsset = "data/world_events";
constexpr std::string_view CountriesAsset = "data/countries";
constexpr std::string_view AircraftTypesAsset = "data/aircraft_types";
constexpr std::string_view LineSeparator = "\n";
constexpr std::string_view FieldSeparator = "\t";

constexpr std::string_view TextsAsset = "strings/texts";
constexpr std::string_view PlacesAsset = "strings/places";

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// Thrown by a line reader for a field that does not parse; the asset reader
// turns it into the error line that names the asset and the line.
struct BadField {
    int column;
    std::string_view text;
    const char* kind;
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
        if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) throw BadField{column, s, "an integer"};
        return value;
    }
    float Float(int column) const {
        const std::string_view s = fields_[column];
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
        if (s.empty() || ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value))
            throw BadField{column, s, "a number"};
        return value;
    }
    std::string String(int column) const { return std::string(fields_[column]); }

private:
    std::vector<std::string_view> fields_;
};

// Reads the asset line by line into records 0, 1, ... of a table of
// `capacity` records; `columns` is the number of fields a line must have at
// least (the highest column read + 1). `store(k, fields)` parses the whole
// line before it writes record k, so a bad line leaves its record untouched.
template <class Store>
bool ReadAsset(std::string_view asset, std::size_t capacity, std::size_t columns, Store store) {
    const auto text = engine::Resources::Load<engine::TextAsset>(asset);
    if (!text) {
        Debug::LogError(fmt::format("game data: asset {} is missing", asset));
        return false;
    }
    std::vector<std::string_view> lines = Split(text->text(), LineSeparator);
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
            Debug::LogError(fmt::format("game data: asset {}, line {}, column {}: \"{}\" is not {}", asset, lineNumber,
                                        bad.column, bad.text, bad.kind));
            return false;
        }
    }
    return true;
}

// Builds a string table of the language, falling back to English when the
// language has no usable table (only English is complete in this build), so
// that a missing translation never leaves the game without texts.
std::optional<TextTable> LocalTable(std::string_view asset, std::string_view prefix, int32_t language) {
    const std::string element = fmt::format("{}{}", prefix, language);
    try {
        return TextTable(asset, element);
    } catch (const TextTableError& error) {
        if (language == 0) {
            Debug::LogError(fmt::format("string tables: {}", error.what()));
            return std::nullopt;
        }
        Debug::Log(fmt::format("string tables: {}; using the English table {}0", error.what(), prefix));
    }
    try {
        return TextTable(asset, fmt::format("{}0", prefix));
    } catch (const TextTableError& error) {
        Debug::LogError(fmt::format("string tables: {}", error.what()));
        return std::nullopt;
    }
}

template <std::size_t N>
void FillTexts(std::array<std::string, N>& target, const TextTable& table, std::string_view keyPrefix) {
    for (std::size_t i = 0; i < N; ++i) target[i] = table.Get(fmt::format("{}{}", keyPrefix, i));
}

}  // namespace

// Once, at start: the blank world (which reads the airports, their levels and
// the world events), then the texts of the current language, the countries,
// the aircraft types and the constant tables. Stops at the first failure.
bool GameManager::LoadDataTables() {
    if (!NewGameReset()) return false;
    if (!LoadLocalisedTables()) return false;
    if (!ReadCountriesAsset()) return false;
    if (!ReadAircraftTypesAsset()) return false;
    FillConstantTables();
    return true;
}

// The texts of `language`: messages, news and event texts, country and airport
// names, region and month names, the rival names and the layout shift. A table
// that cannot be built even in English stops the loading (false).
bool GameManager::LoadLocalisedTables() {
    // Languages with long words or wide glyphs get smaller labels.
    textLayoutShift = (language == 1 || (language >= 4 && language <= 7)) ? 4 : 0;

    const auto messages = LocalTable(TextsAsset, "Messages", language);
    if (!messages) return false;
    FillTexts(messageTexts, *messages, "msg_");

    const auto newsKinds = LocalTable(TextsAsset, "NewsKinds", language);
    if (!newsKinds) return false;
    FillTexts(newsKindNames, *newsKinds, "news_");

    const auto events = LocalTable(TextsAsset, "Events", language);
    if (!events) return false;
    FillTexts(eventTitles, *events, "event_title_");
    FillTexts(eventTexts, *events, "event_text_");

    const auto countries = LocalTable(PlacesAsset, "Country", language);
    if (!countries) return false;
    FillTexts(countryNames, *countries, "country_");

    const auto airportNames = LocalTable(PlacesAsset, "Airport", language);
    if (!airportNames) return false;
    for (std::size_t i = 0; i < airports.size(); ++i) airports[i].name = airportNames->Get(fmt::format("airport_{}", i));

    // Outside the known languages the region and month names stay as they are.
    if (const auto* regions = LocalisedNames::RegionNames(language))
        for (std::size_t i = 0; i < regionNames.size(); ++i) regionNames[i] = std::string((*regions)[i]);
    if (const auto* months = LocalisedNames::MonthNames(language))
        for (std::size_t i = 0; i < monthNames.size(); ++i) monthNames[i] = std::string((*months)[i]);

    const auto& rivals = LocalisedNames::RivalNames();
    for (std::size_t i = 0; i < textListB.size(); ++i) textListB[i] = std::string(rivals[i]);

    textLanguage = language;
    return true;
}

// Airports asset: GameManager::airports and the asset's columns of airportStates.
// Column 1 (the airport's location code) is not read.
bool GameManager::ReadAirportsAsset() {
    return ReadAsset(AirportsAsset, airports.size(), 14, [this](std::size_t k, const Fields& f) {
        const int32_t country = f.Int(0);
        const float longitude = f.Float(2);
        const float latitude = f.Float(3);
        const int32_t valueFour = f.Int(4);
        std::string textA = f.String(5);
        std::string textB = f.String(6);
        const int32_t state = f.Int(7);
        const float demandA = f.Float(8) * 0.75f;
        const float demandB = f.Float(9) * 0.75f;
        const float scale = f.Float(10);
        const int32_t eleven = f.Int(11);
        const int32_t twelve = f.Int(12);
        const int32_t thirteen = f.Int(13);

        Airport& airport = airports[k];
        airport.country = country;
        airport.position = {longitude, latitude};
        airport.state = state;
        airport.demandA = demandA;
        airport.demandB = demandB;
        airport.scale = scale;
        const float scaledA = demandA * scale;
        const float scaledB = demandB * scale;
        airport.demandAScaled = std::trunc(scaledA);
        airport.demandBScaled = std::trunc(scaledB);
        airport.assetValueEleven = eleven;
        airport.assetValueTwelve = twelve;
        airport.assetValueThirteen = thirteen;

        AirportState& st = airportStates[k];
        st.assetValueFour = valueFour;
        st.textA = std::move(textA);
        st.textB = std::move(textB);
    });
}

// Airport-levels asset: AirportState::level from column 1 (column 0 is the code).
bool GameManager::ReadAirportLevelsAsset() {
    return ReadAsset(AirportLevelsAsset, airportStates.size(), 2,
                     [this](std::size_t k, const Fields& f) { airportStates[k].level = f.Int(1); });
}

// World-events asset: GameManager::worldEvents; entries past the last line keep kind 0.
bool GameManager::ReadWorldEventsAsset() {
    return ReadAsset(WorldEventsAsset, worldEvents.size(), 4, [this](std::size_t k, const Fields& f) {
        const WorldEvent event{.airport = f.Int(0), .kind = f.Int(1), .startMonth = f.Int(2), .duration = f.Int(3)};
        worldEvents[k] = event;
    });
}

// Countries asset: GameManager::countryRegion from column 1 (column 0 is the code).
bool GameManager::ReadCountriesAsset() {
    return ReadAsset(CountriesAsset, countryRegion.size(), 2,
                     [this](std::size_t k, const Fields& f) { countryRegion[k] = f.Int(1); });
}

// Aircraft-types asset: GameManager::aircraftTypes.
bool GameManager::ReadAircraftTypesAsset() {
    return ReadAsset(AircraftTypesAsset, aircraftTypes.size(), 23, [this](std::size_t k, const Fields& f) {
        AircraftType t;
        t.name = f.String(0);
        t.groupIndex = f.Int(1);
        t.seriesIndex = f.Int(2);
        t.announceMonth = f.Int(3);
        t.availableFromMonth = f.Int(4);
        t.availableUntilMonth = f.Int(5);
        t.price = f.Int(6);
        t.leasable = f.Int(7) > 0;
        t.fuelEfficiency = f.Float(8);
        t.seats = f.Int(9);
        t.cabinClasses = f.Int(10);
        t.columnEleven = f.Int(11);
        t.range = f.Int(12);
        t.speed = f.Float(13);
        t.sceneValueB = f.Float(14);
        t.sceneValueA = f.Float(15);
        t.sceneValueC = f.Float(16);
        t.crew = t.cabinClasses != 0 ? t.seats / 15 : t.seats / 3;
        t.dates = {f.Int(17), f.Int(18)};
        t.datesB = {f.Int(19), f.Int(20)};
        t.columnTwentyOne = f.Int(21);
        t.columnTwentyTwo = f.Int(22);
        aircraftTypes[k] = std::move(t);
    });
}

// Values that never change, the purchase list's group and series labels with
// them (the same in every language).
void GameManager::FillConstantTables() {
    classFareFactor = {1.0f, 2.5f, 5.0f};
    classSeatSpace = {28, 46, 62};
    classServiceCost = {2, 10, 20};
    stepTableCount = {1, 5, 20, 50, 100};
    stepTableLarge = {10000, 30000, 90000, 200000, 500000};
    stepTableSmall = {1000, 3000, 9000, 20000, 50000};
    const auto& grid = LocalisedNames::PurchaseLabelGrid();
    for (std::size_t r = 0; r < labelGrid.size(); ++r)
        for (std::size_t c = 0; c < labelGrid[r].size(); ++c) labelGrid[r][c] = std::string(grid[r][c]);
}
