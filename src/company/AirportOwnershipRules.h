#pragma once

#include <array>
#include <cstdint>

#include "actions/airports/AirportTerms.h"

class GameManager;
struct AirportState;

// What the owner's airport screens show beside the terms the airport actions
// check (AirportTerms, whose prices and bounds the screens show too): the
// picture of a level, the five fees as the steppers move them, the airport's
// income, a business's income, and the level and capacity an upgrade leads
// to. The purchase, sale, fees, rename, acquisition, businesses and upgrade
// themselves are the actions of actions/airports.
class AirportOwnershipRules : public AirportTerms {
public:
    AirportOwnershipRules() = delete;

    // The picture of a level, 1 to 8 (a level below 0 shows the first).
    static int LevelPicture(int level);

    // ---- income and fees ----
    static constexpr int IncomeLineCount = 8;
    // Button i of the steppers: 2k lowers fee k, 2k + 1 raises it, inside
    // 0 .. its maximum; false when it did not move.
    static bool StepFee(Fees& fees, int button);
    static std::array<int32_t, IncomeLineCount> IncomeLines(const AirportState& s);
    static int64_t IncomeTotal(const AirportState& s);

    static int32_t BusinessIncome(const GameManager& gm, int airport, int item);

    // ---- the next level ----
    // The level an order leads to: one up, or level 0 from below it.
    static int NextLevel(int level);
    // Slot capacity of the level an order leads to.
    static int32_t NextCapacity(int level);
};
