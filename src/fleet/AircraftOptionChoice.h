#pragma once

#include <cstdint>

class GameManager;
struct Aircraft;
struct AircraftType;

// The performance options of an aircraft: engine option 1 (range and fuel
// efficiency a tenth better), 2 (speed a tenth better) or 3 (both), and the
// extra option (a further tenth of range and fuel efficiency). One unit is a
// tenth of the type's price; options 1, 2 and the extra cost one unit each,
// option 3 two. For an aircraft already owned only what it lacks is paid.
class AircraftOptionChoice {
public:
    AircraftOptionChoice() = delete;

    static constexpr int32_t MessageConfirmApply = 21;
    static constexpr int32_t MessageApplied = 24;
    static constexpr int32_t Rows = 4;

    struct Choice {
        int32_t engine = 0;  // 0 to 3
        int32_t extra = 0;   // 0 or 1
    };

    static int32_t Unit(int32_t price) { return price / 10; }
    // The price of `chosen`, less what `installed` already has.
    static int64_t Price(int32_t unit, Choice chosen, Choice installed);
    // A row whose option the aircraft already has cannot be changed: rows 0
    // and 1 once it has any engine option, row 2 with engine option 3, row 3
    // with the extra option.
    static bool Locked(int row, Choice installed);
    // A tap on row 0 to 3 (engine 1, engine 2, engine 3, extra): rows 0 to 2
    // exclude each other; a row tapped again is cleared, and clearing row 2
    // falls back to the installed engine option.
    static Choice Toggle(Choice chosen, int row, Choice installed);
    // The aircraft's range, fuel efficiency and speed: the type's, plus the bonuses of the options.
    static void ApplyFigures(Aircraft& aircraft, const AircraftType& type, Choice options);

    // ---- the order block ----
    // The aircraft of the player that the options screen works on, or null for a new order.
    static Aircraft* ExistingAircraft(GameManager& gm);
    // The type whose price the units come from: the aircraft's, or the order's; null when there is none.
    static const AircraftType* TypeOfMode(GameManager& gm);
    // What the existing aircraft has fitted; nothing for a new order.
    static Choice Installed(GameManager& gm);
    // The chosen options (GameManager::order.engineOption and extraOption) and
    // their price into GameManager::order.optionsMoney (for an existing
    // aircraft also order.basePrice := 0).
    static int64_t Recalculate(GameManager& gm);
    // Fits the chosen options to the existing aircraft: the price is charged
    // to the cash without a check (the month turn's bankruptcy rule applies)
    // and added to the book value. False when there is no such aircraft.
    static bool ApplyToAircraft(GameManager& gm);
};
