// Loading of the game-data text assets and the string tables into the world.
// A missing data asset stops the loading with an error naming it; how a text
// is read into its table is DataAssetReader's.
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "state/ConstantData.h"
#include "state/DataAssetReader.h"
#include "state/GameManager.h"
#include "state/LocalisedNames.h"
#include "state/NumberSeparators.h"
#include "state/TextTable.h"

using namespace GameConstants;
using engine::Debug;

namespace {

constexpr std::string_view AirportsAsset = "data/airports";
constexpr std::string_view AirportLevelsAsset = "data/airport_levels";
constexpr std::string_view WorldEventsAsset = "data/world_events";
constexpr std::string_view CountriesAsset = "data/countries";
constexpr std::string_view AircraftTypesAsset = "data/aircraft_types";

constexpr std::string_view TextsAsset = "strings/texts";
constexpr std::string_view PlacesAsset = "strings/places";

// The text of a data asset; nothing, with an error line, when it is missing.
std::shared_ptr<engine::TextAsset> LoadDataAsset(std::string_view asset) {
    auto text = engine::Resources::Load<engine::TextAsset>(asset);
    if (!text) Debug::LogError(fmt::format("game data: asset {} is missing", asset));
    return text;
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

    const auto messages = TextTable::ForLanguage(TextsAsset, "Messages", language);
    if (!messages) return false;
    FillTexts(messageTexts, *messages, "msg_");

    const auto newsKinds = TextTable::ForLanguage(TextsAsset, "NewsKinds", language);
    if (!newsKinds) return false;
    FillTexts(newsKindNames, *newsKinds, "news_");

    const auto events = TextTable::ForLanguage(TextsAsset, "Events", language);
    if (!events) return false;
    FillTexts(eventTitles, *events, "event_title_");
    FillTexts(eventTexts, *events, "event_text_");

    const auto countries = TextTable::ForLanguage(PlacesAsset, "Country", language);
    if (!countries) return false;
    FillTexts(countryNames, *countries, "country_");

    const auto airportNames = TextTable::ForLanguage(PlacesAsset, "Airport", language);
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
    NumberSeparators::Use(language);
    return true;
}

// Airports asset: the airports and the asset's columns of the airport states.
bool GameManager::ReadAirportsAsset(SavedWorld& world) {
    const auto text = LoadDataAsset(AirportsAsset);
    return text && DataAssetReader::ReadAirports(AirportsAsset, text->text(), world.airports.span(),
                                                 world.airportStates.span());
}

// Airport-levels asset: AirportState::level.
bool GameManager::ReadAirportLevelsAsset(SavedWorld& world) {
    const auto text = LoadDataAsset(AirportLevelsAsset);
    return text && DataAssetReader::ReadAirportLevels(AirportLevelsAsset, text->text(), world.airportStates.span());
}

// World-events asset: GameManager::worldEvents.
bool GameManager::ReadWorldEventsAsset() {
    const auto text = LoadDataAsset(WorldEventsAsset);
    return text && DataAssetReader::ReadWorldEvents(WorldEventsAsset, text->text(), worldEvents.span());
}

// Countries asset: GameManager::countryRegion.
bool GameManager::ReadCountriesAsset() {
    const auto text = LoadDataAsset(CountriesAsset);
    return text && DataAssetReader::ReadCountries(CountriesAsset, text->text(), countryRegion);
}

// Aircraft-types asset: GameManager::aircraftTypes.
bool GameManager::ReadAircraftTypesAsset() {
    const auto text = LoadDataAsset(AircraftTypesAsset);
    return text && DataAssetReader::ReadAircraftTypes(AircraftTypesAsset, text->text(), aircraftTypes.span());
}

// Values that never change, the purchase list's group and series labels with
// them (the same in every language).
void GameManager::FillConstantTables() {
    classFareFactor = ConstantData::ClassFactorTable;
    classSeatSpace = ConstantData::SeatPitchBaseTable;
    classServiceCost = ConstantData::SeatServiceCostTable;
    stepTableCount = {1, 5, 20, 50, 100};
    stepTableLarge = {10000, 30000, 90000, 200000, 500000};
    stepTableSmall = {1000, 3000, 9000, 20000, 50000};
    const auto& grid = LocalisedNames::PurchaseLabelGrid();
    for (std::size_t r = 0; r < labelGrid.size(); ++r)
        for (std::size_t c = 0; c < labelGrid[r].size(); ++c) labelGrid[r][c] = std::string(grid[r][c]);
}
