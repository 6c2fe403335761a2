#pragma once

#include <cstdint>

#include "state/GameConstants.h"

class GameManager;

// What the slot and facility actions check and the screens that offer them
// show beforehand: how many slots one entry may take, how many units of
// check-in (facility A), handling (facility B) and fuel tanks (facility D) the
// player may keep and what new tanks cost, how full the units would be, and
// the three on/off facilities. Every term is the player's (company 0),
// whatever company is being viewed.
class SlotTerms {
public:
    SlotTerms() = delete;

    static constexpr int Player = GameConstants::PlayerCompany;

    // ---- slots ----
    // One entry takes at most 20 slots, and never so many that more than 50
    // are held but unused.
    static constexpr int32_t MostPerEntry = 20;
    static constexpr int32_t MostSpare = 50;
    // Slots not held by any company: capacity less the slots held.
    static int32_t FreeSlots(const GameManager& gm, int airport);
    // The most one entry may take: 20, the free slots, and no more than keeps 50 unused.
    static int32_t EntryLimit(const GameManager& gm, int airport);

    // ---- facilities A, B and fuel tanks (kinds 1, 2, 3) ----
    static constexpr int KindA = 1, KindB = 2, KindTanks = 3;
    static constexpr int32_t MoreUnitsPerVisit = 3;  // A and B: up to 3 more than held
    static constexpr int32_t MostTanks = 3;          // per airport
    static constexpr int32_t PointsPerTank = 6;
    static bool IsFacilityKind(int kind) { return kind >= KindA && kind <= KindTanks; }
    // The most units of the kind the player may keep where `held` are kept.
    static int32_t MostUnits(int kind, int32_t held);
    // Points `count` tanks cost at once where `held` are kept; removing
    // tanks gives nothing back, and the other kinds cost no points.
    static int32_t TankCharge(int kind, int32_t held, int32_t count);
    // How full `count` units of check-in or handling would be that are `use`
    // percent full as `held` units; 0 when there would be none.
    static float SharedUse(float use, int32_t held, int32_t count);

    // ---- the cargo terminal, the maintenance base and facility C (kinds 4, 5, 6) ----
    static constexpr int KindCargo = 4, KindMaintenance = 5, KindC = 6;
    static bool IsToggleKind(int kind) { return kind >= KindCargo && kind <= KindC; }
    // The count of an on/off facility in the record, changeable or not as the
    // record is; null for another kind.
    template <class Record>
    static auto ToggleField(Record& c, int kind) -> decltype(&c.facilityE);

    // Whether a route of the player of that kind (0 passenger, 1 freight) ends
    // at the airport as picked on the map.
    static bool RouteEndsAt(const GameManager& gm, int airport, int pick, int kind);
};

template <class Record>
auto SlotTerms::ToggleField(Record& c, int kind) -> decltype(&c.facilityE) {
    switch (kind) {
        case KindCargo:
            return &c.facilityE;
        case KindMaintenance:
            return &c.maintenanceBase;
        case KindC:
            return &c.facilityC;
        default:
            return nullptr;
    }
}
