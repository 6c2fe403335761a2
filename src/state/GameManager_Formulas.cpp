#include "state/GameManager.h"

int32_t GameManager::GetDistance(int, int) const { return 0; }
int32_t GameManager::GetWeeklyFlights(int, int, float) const { return 0; }
int32_t GameManager::GetWeeklyFlightsVia(int, int, int, float) const { return 0; }
int32_t GameManager::GetStandardFare(int, int, int) const { return 0; }
int32_t GameManager::FlightMinutes(int, int, float) const { return 0; }
int32_t GameManager::KmToMiles(int) { return 0; }
int32_t GameManager::SplitPackedValue(bool, int32_t) { return 0; }
bool GameManager::CopyAircraft(int, int, int) { return false; }
