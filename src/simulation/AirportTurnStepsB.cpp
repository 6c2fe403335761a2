// Airport demand drift and growth, the opening of airports and the notices of
// the scheduled world events. Each step makes its own generator per call and
// draws in a fixed order, so a seeded run repeats exactly.
#include "simulation/AirportTurnStepsB.h"

#include <algorithm>
#include <cstdint>

#include "engine/Random.h"
#include "simulation/HistoryTurnSteps.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::AirportSlots;

namespace {

constexpr int EventAirportGrowing = 12;
constexpr int EventAirportOpens = 13;
// A scheduled world event of kind k is announced as event kind k + 3.
constexpr int WorldEventNoticeOffset = 3;
constexpr int WorldEventKindMin = 1;
constexpr int WorldEventKindMax = 5;
// Scheduled events are announced this many months ahead.
constexpr int NoticeLeadMonths = 8;
constexpr float DemandCap = GameConstants::AirportDemandCap;

// Visits the airports from a random one onward, wrapping after the last, and
// hands the first that `pick` accepts to `act`.
template <class Pick, class Act>
void FirstFromRandomStart(engine::SystemRandom& rng, Pick pick, Act act) {
    const int start = rng.Next(AirportSlots);
    for (int i = 0; i < AirportSlots; ++i) {
        const int a = (start + i) % AirportSlots;
        if (pick(a)) {
            act(a);
            return;
        }
    }
}

}  // namespace

void AirportTurnStepsB::EconomyEvents(GameManager& gm) {
    engine::SystemRandom rng;
    const int32_t m = gm.currentMonth;
    const float g = gm.economyGrowth / 12.0f + 1.0f;

    for (int a = 0; a < AirportSlots; ++a) {
        Airport& airport = gm.airports[a];
        airport.demandA = (g + static_cast<float>(rng.Next(21) - 10) * 0.001f) * airport.demandA;
        airport.demandB = (g + static_cast<float>(rng.Next(21) - 10) * 0.001f) * airport.demandB;
        airport.demandA = std::min(airport.demandA, DemandCap);
        airport.demandB = std::min(airport.demandB, DemandCap);
    }

    for (int a = 0; a < AirportSlots; ++a) {
        Airport& airport = gm.airports[a];
        if (airport.growing == 1) {
            airport.scale += static_cast<float>(rng.Next(9) + 6) * 0.002f;
            if (airport.scale > 1.0f) {
                airport.scale = 1.0f;
                airport.growing = 0;
            }
        }
        airport.demandBScaled = airport.demandB * airport.scale;
        airport.demandAScaled = airport.demandA * airport.scale;
    }

    // One month in five a small open airport starts to grow toward full size.
    if (rng.Next(5) != 0) return;
    FirstFromRandomStart(
        rng,
        [&](int a) {
            const Airport& airport = gm.airports[a];
            return gm.airportFlag[a] == 1 && airport.state == 1 && airport.growing == 0 && airport.scale < 0.9f;
        },
        [&](int a) {
            gm.airports[a].growing = 1;
            HistoryTurnSteps::AddEvent(gm, EventAirportGrowing, a, 0, 0, m + 1);
        });
}

void AirportTurnStepsB::AirportValueEvents(GameManager& gm) {
    engine::SystemRandom rng;
    const int32_t m = gm.currentMonth;

    // One month in five an airport of this game that has not opened yet opens.
    if (rng.Next(5) != 0) return;
    FirstFromRandomStart(
        rng, [&](int a) { return gm.airports[a].state == 0 && gm.airportFlag[a] == 1; },
        [&](int a) {
            gm.airports[a].state = 1;
            HistoryTurnSteps::AddEvent(gm, EventAirportOpens, a, 0, 0, m + 1);
        });
}

void AirportTurnStepsB::WorldEventNotices(GameManager& gm) {
    const int32_t m = gm.currentMonth;
    const int64_t noticeMonth = static_cast<int64_t>(m) + NoticeLeadMonths;

    for (const WorldEvent& event : gm.worldEvents) {
        // The airport and the kind come from the world-events asset or a save:
        // an entry naming no airport of the table, or a kind without a notice
        // text (0 marks an unused entry), is not announced.
        if (event.airport < 0 || event.airport >= AirportSlots) continue;
        if (event.kind < WorldEventKindMin || event.kind > WorldEventKindMax) continue;
        if (event.startMonth != noticeMonth) continue;
        if (gm.airportFlag[event.airport] != 1 || gm.airports[event.airport].state != 1) continue;
        HistoryTurnSteps::AddEvent(gm, event.kind + WorldEventNoticeOffset, event.airport, event.startMonth,
                                   event.duration, m + 1);
    }
}
