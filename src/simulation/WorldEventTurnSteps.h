#pragma once

#include <cstdint>
#include <span>

class GameManager;

// Month steps that move the world around the companies: the economy cycle with
// its recessions, the fuel price with its shocks, and the seasonal events that
// keep passengers away from two airports. Static steps only; no state.
class WorldEventTurnSteps {
public:
    WorldEventTurnSteps() = delete;

    static void Roll(GameManager& gm);
    static void UpdateFuelPrice(GameManager& gm);
    static void UpdateEventTables(GameManager& gm);

    // The airports a seasonal event of that event kind (18 heatwave, 19
    // tropical storms, 20 winter storms) can strike; empty for any other kind.
    static std::span<const int32_t> SeasonalAirports(int eventKind);
};
