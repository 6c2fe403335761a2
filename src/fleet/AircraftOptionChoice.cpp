/*
 * Decides which performance options can be picked and what they cost, for a new order or an
 * aircraft already owned. ExistingAircraft settles which of the two applies, and pricing and
 * fitting follow its answer. Locked and Toggle work on their arguments alone, while Recalculate
 * writes its result into GameManager::order.
 */
#include "fleet/AircraftOptionChoice.h"

#include "state/GameManager.h"

using GameConstants::PlayerCompany;

bool AircraftOptionChoice::Locked(int row, Choice installed) {
    switch (row) {
        case 0:
        case 1:
            return installed.engine >= 1;
        case 2:
            return installed.engine == 3;
        case 3:
            return installed.extra == 1;
        default:
            return true;
    }
}

// Locked is also true for a row outside 0 to 3, so such a row returns the choice unchanged. With
// engine 1 installed, a tap on row 2 gives 3 and a second tap gives back 1, not 0.
AircraftOptionChoice::Choice AircraftOptionChoice::Toggle(Choice chosen, int row, Choice installed) {
    if (Locked(row, installed)) return chosen;
    switch (row) {
        case 0:
            chosen.engine = chosen.engine == 1 ? 0 : 1;
            break;
        case 1:
            chosen.engine = chosen.engine == 2 ? 0 : 2;
            break;
        case 2:
            chosen.engine = chosen.engine == 3 ? installed.engine : 3;
            break;
        case 3:
            chosen.extra = chosen.extra == 1 ? 0 : 1;
            break;
        default:
            break;
    }
    return chosen;
}

// A selection outside the fleet also gives null, and the callers then treat it as a new order.
const Aircraft* AircraftOptionChoice::ExistingAircraft(const GameManager& gm) {
    if (gm.order.purchase || !gm.order.refit) return nullptr;
    if (gm.selection.aircraft < 0 || gm.selection.aircraft >= gm.FleetSize(PlayerCompany)) return nullptr;
    return &gm.fleets[PlayerCompany][static_cast<std::size_t>(gm.selection.aircraft)];
}

const AircraftType* AircraftOptionChoice::TypeOfMode(const GameManager& gm) {
    const Aircraft* a = ExistingAircraft(gm);
    const int type = a ? a->typeIndex : gm.selection.aircraftType;
    return gm.aircraftTypes.Contains(type) ? &gm.aircraftTypes[static_cast<std::size_t>(type)] : nullptr;
}

AircraftOptionChoice::Choice AircraftOptionChoice::Installed(const GameManager& gm) {
    const Aircraft* a = ExistingAircraft(gm);
    return a ? Choice{a->engineOption, a->extraOption} : Choice{};
}

int64_t AircraftOptionChoice::Recalculate(GameManager& gm) {
    const AircraftType* t = TypeOfMode(gm);
    const int32_t unit = t ? fleet_edits::OptionUnit(t->price) : 0;
    gm.order.optionsMoney =
        fleet_edits::OptionsPrice(unit, {gm.order.engineOption, gm.order.extraOption}, Installed(gm));
    // The aircraft itself is already paid for, so only the options may count in the total.
    if (ExistingAircraft(gm)) gm.order.basePrice = 0;
    return gm.order.optionsMoney;
}

FitAircraftOptions AircraftOptionChoice::Fit(const GameManager& gm) {
    return {ExistingAircraft(gm) ? gm.selection.aircraft : -1, {gm.order.engineOption, gm.order.extraOption}};
}
