#pragma once

#include <array>
#include <cstdint>

class GameManager;

// The player's (company 0's) slots and facilities at one airport, over the
// world state: how many slots one entry may take or give up, what the first
// entry sets up with them, how many units of check-in (facility A), handling
// (facility B) and fuel tanks (facility D) may be kept and how full they
// would be, and the three on/off facilities. The screens only show these
// figures and call the writes; whatever company is viewed, every figure and
// write is the player's.
class AirportSlotRules {
public:
    AirportSlotRules() = delete;

    static constexpr int Player = 0;
    // One entry takes at most 20 slots, and never so many that more than 50
    // are held but unused.
    static constexpr int32_t MostPerEntry = 20;
    static constexpr int32_t MostSpare = 50;
    // Refusals: too few points for new fuel tanks (Yes opens the shop); a
    // freight route of the player still ends at the cargo terminal.
    static constexpr int MessageFewPoints = 58;
    static constexpr int MessageFreightRouteEnds = 59;

    // ---- slots ----
    // Slots not held by any company: capacity less the slots held.
    static int32_t FreeSlots(const GameManager& gm, int airport);
    // Slots the player would hold there but not use after taking `quantity`.
    static int32_t Spare(const GameManager& gm, int airport, int32_t quantity);
    static bool CanTakeMore(const GameManager& gm, int airport, int32_t quantity);
    static bool CanGiveUpMore(const GameManager& gm, int airport, int32_t quantity);
    // The largest quantity one entry allows; `quantity` itself when none is 1 or more.
    static int32_t MaxQuantity(const GameManager& gm, int airport, int32_t quantity);
    // The tutorial's preset entry: 20 slots, or what the airport still has free.
    static int32_t TutorialQuantity(const GameManager& gm, int airport);
    // The first entry at an airport (no slots held, none pending) also sets up
    // the facilities the three switches ask for.
    static bool IsFirstEntry(const GameManager& gm, int airport);

    // Takes (positive) or gives up (negative) slots: the player's slots and the
    // airport's held count move together, bounded so that the airport is never
    // over capacity and the player never gives up slots its flights use. On a
    // first entry each switch that is on sets up one unit of check-in, handling
    // or the cargo terminal (facilities already there are kept). Returns the
    // quantity written.
    static int32_t ConfirmEntry(GameManager& gm, int airport, int32_t quantity, bool firstEntry,
                                const std::array<bool, 3>& switches);

    // ---- facilities A, B and fuel tanks (kinds 1, 2, 3) ----
    static constexpr int KindA = 1, KindB = 2, KindTanks = 3;
    static constexpr int32_t MoreUnitsPerVisit = 3;  // A and B: up to 3 more than held
    static constexpr int32_t MostTanks = 3;          // per airport
    static constexpr int32_t FuelPerTank = 40;
    static constexpr int32_t PointsPerTank = 6;

    // What the facility screen shows and steps, fixed when it opens but for `count`.
    struct Facility {
        int kind = KindA;
        int airport = 0;
        int32_t count = 0;        // being set
        int32_t baseCount = 0;    // held when the screen opened
        float baseUse = 0;        // percent, when the screen opened
        int32_t unitPrice = 0;    // monthly, per unit
        int32_t totalTanks = 0;   // the player's tanks over all airports
        float fuelStock = 0;
        bool hasPassengerRoute = false;
        bool hasFreightRoute = false;
    };
    static bool IsFacilityKind(int kind) { return kind >= KindA && kind <= KindTanks; }
    static Facility OpenFacility(const GameManager& gm, int airport, int pick, int kind);
    static int32_t MostUnits(const Facility& f);
    static bool CanAddUnit(const Facility& f);
    static bool CanRemoveUnit(const Facility& f);
    // How full the facility would be with f.count units, in percent; 0 when
    // there would be none (or no tank anywhere).
    static float ProjectedUse(const Facility& f);
    static int64_t MonthlyCost(const Facility& f);
    // Points the new tanks cost at once; removing tanks gives nothing back.
    static int32_t TankCharge(const Facility& f);
    // Writes the count (and for A and B the projected use); 58 and nothing
    // written when the points do not pay for the new tanks.
    static int ConfirmFacility(GameManager& gm, const Facility& f);

    // ---- the cargo terminal, the maintenance base and facility C (kinds 4, 5, 6) ----
    static constexpr int KindCargo = 4, KindMaintenance = 5, KindC = 6;
    static bool IsToggleKind(int kind) { return kind >= KindCargo && kind <= KindC; }
    static int32_t ToggleCount(const GameManager& gm, int airport, int kind);
    static int32_t TogglePrice(const GameManager& gm, int airport, int kind);
    // Switches the facility on when it was off, off when it was on (a count of
    // 1 or 0). The cargo terminal stays while a freight route of the player
    // ends there: 59 and nothing written.
    static int Toggle(GameManager& gm, int airport, int pick, int kind, bool wasOn);

    // Whether a route of the player of that kind (0 passenger, 1 freight) ends
    // at the airport as picked on the map.
    static bool RouteEndsAt(const GameManager& gm, int airport, int pick, int kind);
};
