#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player keeps `count` units of check-in (kind 1), handling (kind 2) or
// fuel tanks (kind 3) at an airport, held inside 0 .. SlotTerms::MostUnits.
// Check-in and handling take the use their units would have with the new
// count; new tanks cost points of the second balance at once, removed ones
// give nothing back.
struct ChangeFacilities {
    int32_t airport = -1;
    int32_t kind = 0;
    int32_t count = 0;

    struct Applied {
        int32_t pointsCharged = 0;
    };
    // Refuses an airport outside the table or another kind (ActionUnavailable),
    // then new tanks the points do not pay for (AskOpenShopForPoints).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
