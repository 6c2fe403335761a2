#pragma once

#include <cstdint>

#include "actions/airports/SlotTerms.h"
#include "actions/company/FuelTerms.h"

class GameManager;

// What the slot and facility screens show of the player's (company 0's) slots
// and facilities at one airport, beside the terms their actions check
// (SlotTerms): how many slots one entry may take or give up, whether it is the
// first entry, how many units of check-in (facility A), handling (facility B)
// and fuel tanks (facility D) the steppers may reach and how full they would
// be, and the three on/off facilities. The changes themselves are the actions
// ChangeSlots, ChangeFacilities and SwitchAirportFacility; whatever company is
// viewed, every figure is the player's.
class AirportSlotRules : public SlotTerms {
public:
    AirportSlotRules() = delete;

    // ---- slots ----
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

    // ---- facilities A, B and fuel tanks (kinds 1, 2, 3) ----
    static constexpr int32_t FuelPerTank = FuelTerms::TankUnits;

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

    // ---- the cargo terminal, the maintenance base and facility C (kinds 4, 5, 6) ----
    static int32_t ToggleCount(const GameManager& gm, int airport, int kind);
    static int32_t TogglePrice(const GameManager& gm, int airport, int kind);
};
