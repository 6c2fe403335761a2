/*
 * Turns an airport's state into the numbers the owner's screens show, and moves a draft of the
 * fees one unit at a time. Nothing here writes to the game state: StepFee changes just the array
 * it is given, and the rest read and return.
 */
#include "company/AirportOwnershipRules.h"

#include <algorithm>

#include "simulation/AirportTurnSteps.h"
#include "state/AirportState.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using Rules = AirportOwnershipRules;

int Rules::LevelPicture(int level) { return std::clamp(level, 0, TopLevel) + 1; }

// ---- income and fees ----

bool Rules::StepFee(Fees& fees, int button) {
    // Buttons come in pairs: 5 gives k = 2 and is odd, so it raises fee 2, while 4 lowers that
    // same fee.
    if (button < 0 || button >= 2 * FeeCount) return false;
    const auto k = static_cast<size_t>(button / 2);
    if (button % 2 == 1) {
        if (fees[k] >= FeeMaxima[k]) return false;
        ++fees[k];
    } else {
        if (fees[k] <= 0) return false;
        --fees[k];
    }
    return true;
}

std::array<int32_t, Rules::IncomeLineCount> Rules::IncomeLines(const AirportState& s) {
    return {s.slotIncome,      s.facilityAIncome,       s.facilityBIncome, s.facilityDIncome,
            s.facilityEIncome, s.maintenanceBaseIncome, s.facilityCIncome, s.otherIncome};
}

int64_t Rules::IncomeTotal(const AirportState& s) {
    int64_t total = 0;
    // The sum is 64-bit because eight 32-bit lines can add up to more than 32 bits hold.
    for (const int32_t line : IncomeLines(s)) total += line;
    return total;
}

int32_t Rules::BusinessIncome(const GameManager& gm, int airport, int item) {
    if (!IsBusiness(airport, item)) return 0;
    return gm.companyAirports[GameConstants::PlayerCompany][airport].*Businesses[static_cast<size_t>(item)].income;
}

// ---- the next level ----

int Rules::NextLevel(int level) { return level < 0 ? 0 : level + 1; }

int32_t Rules::NextCapacity(int level) { return AirportTurnSteps::LevelCapacity(NextLevel(level)); }
