#pragma once

#include <cstdint>

#include "actions/fleet/FitAircraftOptions.h"
#include "actions/fleet/FleetEdits.h"

class GameManager;
struct Aircraft;
struct AircraftType;

// The choice of performance options on the options screen, for an aircraft
// being bought or one the player owns (fleet_edits::Options says what each
// option does and costs). For an aircraft already owned only what it lacks
// is paid.
class AircraftOptionChoice {
public:
    AircraftOptionChoice() = delete;

    static constexpr int32_t Rows = 4;

    using Choice = fleet_edits::Options;

    // A row whose option the aircraft already has cannot be changed: rows 0
    // and 1 once it has any engine option, row 2 with engine option 3, row 3
    // with the extra option.
    static bool Locked(int row, Choice installed);
    // A tap on row 0 to 3 (engine 1, engine 2, engine 3, extra): rows 0 to 2
    // exclude each other; a row tapped again is cleared, and clearing row 2
    // falls back to the installed engine option.
    static Choice Toggle(Choice chosen, int row, Choice installed);

    // ---- the order block ----
    // The aircraft of the player that the options screen works on, or null for a new order.
    static const Aircraft* ExistingAircraft(const GameManager& gm);
    // The type whose price the units come from: the aircraft's, or the order's; null when there is none.
    static const AircraftType* TypeOfMode(const GameManager& gm);
    // What the existing aircraft has fitted; nothing for a new order.
    static Choice Installed(const GameManager& gm);
    // The chosen options (GameManager::order.engineOption and extraOption) and
    // their price into GameManager::order.optionsMoney (for an existing
    // aircraft also order.basePrice := 0).
    static int64_t Recalculate(GameManager& gm);
    // The chosen options fitted to the existing aircraft (to none for a new order).
    static FitAircraftOptions Fit(const GameManager& gm);
};
