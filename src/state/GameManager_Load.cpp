// Loading of the game-data text assets and the string tables into the world.
//
// The order is fixed here; the readers themselves are still empty: each one
// reports success and reads nothing yet (the data-loading work fills them in).
#include "state/GameManager.h"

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
// names, region and month names, the rival names and the layout shift.
bool GameManager::LoadLocalisedTables() {
    textLanguage = language;
    return true;
}

// Airports asset: GameManager::airports and the asset's columns of airportStates.
bool GameManager::ReadAirportsAsset() { return true; }

// Airport-levels asset: AirportState::level.
bool GameManager::ReadAirportLevelsAsset() { return true; }

// World-events asset: GameManager::worldEvents; entries past the last line keep kind 0.
bool GameManager::ReadWorldEventsAsset() { return true; }

// Countries asset: GameManager::countryRegion.
bool GameManager::ReadCountriesAsset() { return true; }

// Aircraft-types asset: GameManager::aircraftTypes.
bool GameManager::ReadAircraftTypesAsset() { return true; }

// Values that never change. The purchase list's group and series labels
// (labelGrid) are still to come with the data.
void GameManager::FillConstantTables() {
    classFareFactor = {1.0f, 2.5f, 5.0f};
    classSeatSpace = {28, 46, 62};
    classServiceCost = {2, 10, 20};
    stepTableCount = {1, 5, 20, 50, 100};
    stepTableLarge = {10000, 30000, 90000, 200000, 500000};
    stepTableSmall = {1000, 3000, 9000, 20000, 50000};
}
