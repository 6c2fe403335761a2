// The route calculations that screens and the month turn share. The player is
// shown the same numbers the simulation uses, so each is computed in single
// precision, step by step in the order written here; the build keeps the
// compiler from fusing or reordering float operations.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "state/GameManager.h"
#include "state/Saturating.h"
#include "state/Truncate.h"

namespace {

// One Mach in kilometres per hour, in every formula of the game.
constexpr float MachKmPerHour = 1224.0f;
// Twice the earth's radius in kilometres.
constexpr float EarthDiameterKm = 12756.0f;

// Conversion to int by truncation toward zero. A value that does not fit (an
// aircraft without speed gives infinities, 0/0 gives NaN) would make the cast
// undefined; it saturates instead, and NaN counts as 0.
int32_t Trunc(float v) { return TruncateToInt(v); }

int32_t WeeklyFlightsOver(int32_t distance, float speed) {
    const float d = static_cast<float>(distance);
    const float hours = d / (speed * MachKmPerHour) + 1.5f;
    return Trunc(126.0f / hours * 0.5f + 0.5f);
}

}  // namespace

int32_t GameManager::GetDistance(int a, int b) const {
    const float lambdaA = airports[a].position[0];
    const float phiA = airports[a].position[1];
    const float lambdaB = airports[b].position[0];
    const float phiB = airports[b].position[1];
    const float s1 = std::sin(std::fabs(phiA - phiB) * 0.5f);
    const float s2 = std::sin(std::fabs(lambdaA - lambdaB) * 0.5f);
    const float h = s1 * s1 + (std::cos(phiA) * std::cos(phiB)) * (s2 * s2);
    return Trunc(std::asin(std::sqrt(h)) * EarthDiameterKm);
}

int32_t GameManager::GetWeeklyFlights(int a, int b, float speed) const {
    return WeeklyFlightsOver(GetDistance(a, b), speed);
}

int32_t GameManager::GetWeeklyFlightsVia(int a, int b, int c, float speed) const {
    return WeeklyFlightsOver(GetDistance(a, b) + GetDistance(b, c), speed);
}

int32_t GameManager::GetStandardFare(int a, int b, int kind) const {
    const float d = static_cast<float>(GetDistance(a, b));
    const float q = kind != 0 ? 0.4f : 2.2f;
    return Trunc((std::pow(d, 0.8f) + 250.0f) / q);
}

int32_t GameManager::FlightMinutes(int a, int b, float speed) const {
    const float d = static_cast<float>(GetDistance(a, b));
    return Trunc(d / (speed * MachKmPerHour) * 60.0f + 25.0f);
}

int32_t GameManager::KmToMiles(int km) { return static_cast<int32_t>(km * 0.621371192); }

int32_t GameManager::SplitPackedValue(bool high, int32_t packed) {
    return high ? packed / 1'000'000 : packed % 1'000'000;
}

bool GameManager::CopyAircraft(int company, int dst, int src) { return CopyAircraftBetween(company, company, dst, src); }
