// The economy cycle, the fuel price and the seasonal world events. Each step
// makes its own generator per call and draws in a fixed order, so a seeded run
// repeats exactly.
#include "simulation/WorldEventTurnSteps.h"

#include <array>
#include <cstdint>
#include <span>

#include "engine/Random.h"
#include "simulation/HistoryTurnSteps.h"
#include "state/GameManager.h"

namespace {

// Event kinds of the world steps.
constexpr int EventFuelShock = 8;
constexpr int EventFuelShockOver = 9;
constexpr int EventRecession = 10;
constexpr int EventRecovery = 11;
constexpr int EventHeatwave = 18;
constexpr int EventTropicalStorms = 19;
constexpr int EventWinterStorms = 20;

// Airports the seasonal events strike.
// A, summer heatwaves: Phoenix, Dallas, Madrid, Athens, Rome, Cairo.
constexpr std::array<int32_t, 6> HeatwaveAirports = {372, 367, 274, 227, 233, 11};
// B, summer tropical storms and typhoons: Miami, Houston, Havana, San Juan,
// Santo Domingo, Kingston, Hong Kong, Manila, Cebu, Taipei, Hagåtña.
constexpr std::array<int32_t, 11> TropicalStormAirports = {385, 375, 312, 362, 320, 330, 98, 157, 161, 176, 423};
// C, winter storms: Chicago, New York JFK, Boston, Toronto, Montréal,
// Minneapolis, Denver, Detroit, Calgary, Winnipeg, Moscow Sheremetyevo,
// Helsinki, Stockholm, Oslo, Warsaw, Harbin.
constexpr std::array<int32_t, 16> WinterStormAirports = {373, 365, 368, 298, 299, 377, 379, 376,
                                                         303, 309, 263, 202, 280, 251, 252, 86};

// Differences of months in 64 bits: a start month read from a save may lie far
// from the current one.
int64_t Since(int32_t m, int32_t start) { return static_cast<int64_t>(m) - start; }

}  // namespace

std::span<const int32_t> WorldEventTurnSteps::SeasonalAirports(int eventKind) {
    switch (eventKind) {
        case EventHeatwave: return HeatwaveAirports;
        case EventTropicalStorms: return TropicalStormAirports;
        case EventWinterStorms: return WinterStormAirports;
        default: return {};
    }
}

void WorldEventTurnSteps::Roll(GameManager& gm) {
    engine::SystemRandom rng;
    const int32_t m = gm.currentMonth;
    float& growth = gm.economyGrowth;

    growth = 0.01f;

    // A recession never starts during a fuel shock; between starts at least 161
    // and, unless a shock holds it off, at most 240 months pass.
    if (Since(m, gm.recessionStartMonth) > 160 && gm.fuelShockActive == 0) {
        if (rng.Next(80) == 1 || Since(m, gm.recessionStartMonth) >= 240) {
            gm.recessionActive = 1;
            gm.recessionStartMonth = m;
            gm.recessionLength = rng.Next(5) + 6;
            gm.recoveryLength = rng.Next(5) + 7;
        }
    }
    if (gm.recessionStartMonth == m) HistoryTurnSteps::AddEvent(gm, EventRecession, 0, 0, 0, m + 1);
    if (gm.recessionLength == 0) gm.recessionLength = 5;

    bool inCycle = false;
    if (gm.recessionActive == 1) {
        const int64_t s = gm.recessionStartMonth;
        const int64_t lengthL = gm.recessionLength;
        const int64_t lengthR = gm.recoveryLength;
        const float L = static_cast<float>(gm.recessionLength);
        inCycle = true;
        if (m < s + lengthL) {
            growth = static_cast<float>(rng.Next(16)) * -0.35f / L;  // decline
        } else if (m < s + lengthL + lengthR) {
            growth = static_cast<float>(rng.Next(61) - 30) * 0.003f;  // stagnation
        } else if (m < s + 2 * lengthL + lengthR) {
            growth = static_cast<float>(rng.Next(16)) * 0.35f / L;  // recovery
            if (m == s + lengthL + lengthR) HistoryTurnSteps::AddEvent(gm, EventRecovery, 0, 0, 0, m + 1);
        } else {
            inCycle = false;
        }
    }
    if (!inCycle) {
        gm.recessionActive = 0;
        // Growth slows as the world matures.
        if (m > 240) growth *= m < 480 ? 0.7f : 0.4f;
        growth += static_cast<float>(rng.Next(27) - 13) * 0.01f;
    }

    // Push the economy index back toward its trend line.
    const float trend = static_cast<float>(m) * 1.8928572f + 2788.5f;
    const float index = gm.economyHistory[0];
    if (index > trend && growth > 0.0f) {
        growth = -growth;
    } else if (index < 0.7f * trend && growth < 0.0f && gm.recessionActive == 0) {
        growth = -growth;
    }
}

void WorldEventTurnSteps::UpdateFuelPrice(GameManager& gm) {
    engine::SystemRandom rng;
    const int32_t m = gm.currentMonth;
    // The band the price keeps to outside a shock.
    const float low = static_cast<float>(m) * 0.6f + 200.0f;
    const float high = 1.2f * low;
    float& trend = gm.fuelPriceTrend;

    // A shock never starts during a recession; between starts at least 101 and,
    // unless a recession holds it off, at most 160 months pass.
    if (Since(m, gm.fuelShockStartMonth) > 100 && gm.recessionActive == 0) {
        const bool chance = rng.Next(40) == 1 && gm.fuelPrice < 0.9f * high;
        if (chance || Since(m, gm.fuelShockStartMonth) >= 160) {
            gm.fuelShockActive = 1;
            gm.fuelShockStartMonth = m;
            gm.fuelShockLength = rng.Next(5) + 3;
        }
    }
    if (gm.fuelShockStartMonth == m) HistoryTurnSteps::AddEvent(gm, EventFuelShock, 0, 0, 0, m + 1);

    if (gm.fuelShockActive == 1) {
        const int64_t end = static_cast<int64_t>(gm.fuelShockStartMonth) + gm.fuelShockLength;
        if (m < end) {
            trend = static_cast<float>(rng.Next(7) + 7) * 0.1f;
        } else {
            // The month the shock ends. A month already past the end (a start and
            // length that disagree with the month) ends it too, rather than
            // leaving a shock that never ends and so blocks every recession.
            trend = -0.5f;
            gm.fuelShockActive = 0;
            HistoryTurnSteps::AddEvent(gm, EventFuelShockOver, 0, 0, 0, m + 1);
        }
    } else {
        if (rng.Next(100) <= 16 && gm.fuelPrice < high) {
            trend = static_cast<float>(rng.Next(6) + 8) * (trend > 0.0f ? -0.02f : 0.02f);
        }
        if ((trend > 0.0f && gm.fuelPrice > high) || (trend < 0.0f && gm.fuelPrice < low)) trend = -trend;
    }

    const float monthly = trend / 12.0f + 1.0f + static_cast<float>(rng.Next(10) - 4) * 0.01f;
    gm.fuelPrice = gm.fuelPrice * monthly;
}

void WorldEventTurnSteps::UpdateEventTables(GameManager& gm) {
    engine::SystemRandom rng;
    const int32_t m = gm.currentMonth;
    if (m < 0) return;
    const int q = m % 12;

    int kind = 0;
    if (q == 11 || q == 0 || q == 1) {
        if (rng.Next(3) != 1) return;
        kind = EventWinterStorms;
    } else if (q == 6 || q == 7) {
        const int family = rng.Next(2);
        if (rng.Next(3) != 1) return;
        kind = family == 1 ? EventTropicalStorms : EventHeatwave;
    } else {
        return;
    }

    const std::span<const int32_t> list = SeasonalAirports(kind);
    const int length = static_cast<int>(list.size());
    auto& targets = gm.seasonalEventTargets;
    targets[0] = list[rng.Next(length)];
    for (int tries = 0; tries < 30; ++tries) {
        targets[1] = list[rng.Next(length)];
        if (targets[1] != targets[0]) break;
    }
    gm.seasonalEventValues[0] = static_cast<float>(rng.Next(10) + 9) * 0.01f;
    gm.seasonalEventValues[1] = static_cast<float>(rng.Next(10) + 9) * 0.01f;
    HistoryTurnSteps::AddEvent(gm, kind, targets[0], targets[1], 0, m + 1);
}
