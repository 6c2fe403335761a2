#pragma once

#include <cstdint>

#include "state/CabinMaths.h"

// The cabin on the cabin and seat-class editors, per seat class (0 economy,
// 1 business, 2 first), before it is fitted to a new or an owned aircraft.
// The rivals' purchases count their cabins in the same place.
struct CabinEditDraft {
    // A refit of the one selected aircraft rather than of every due aircraft
    // of a type; also known as cabinEditDirty.
    bool singleAircraft = false;
    CabinMaths::Shares shares{};     // share of the cabin's floor; also known as cabinShareEdit
    CabinMaths::Counts seats{};      // also known as cabinSeatsEdit
    CabinMaths::Counts seatPitch{};  // also known as cabinPitchEdit
    int32_t shownClass = 0;          // the class the seat-class editor shows; also known as cabinEditIndex
    CabinMaths::Counts serviceLevels{};  // 0 to 4; also known as cabinBufferD
    // The level and the four option flags packed, as an aircraft keeps them;
    // also known as cabinBufferE.
    CabinMaths::Counts serviceCodes{};
    CabinMaths::Grid optionFlags{};  // four per class; also known as cabinGrid
    // The cabin cost of one aircraft before a refit's adjustments; a bulk
    // refit charges each aircraft from it. Also known as cabinUnitCost.
    int32_t unitCost = 0;
};
