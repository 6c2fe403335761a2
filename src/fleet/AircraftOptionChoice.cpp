#include "fleet/AircraftOptionChoice.h"

#include <algorithm>

#include "state/GameManager.h"
#include "state/Truncate.h"

using GameConstants::PlayerCompany;

namespace {

int64_t Units(AircraftOptionChoice::Choice c) {
    const int64_t engine = c.engine == 3 ? 2 : (c.engine == 1 || c.engine == 2 ? 1 : 0);
    return engine + (c.extra == 1 ? 1 : 0);
}

}  // namespace

int64_t AircraftOptionChoice::Price(int32_t unit, Choice chosen, Choice installed) {
    return (Units(chosen) - Units(installed)) * unit;
}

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

void AircraftOptionChoice::ApplyFigures(Aircraft& a, const AircraftType& t, Choice options) {
    a.range = t.range;
    a.fuelEfficiency = t.fuelEfficiency;
    a.speed = t.speed;
    const int32_t rangeTenth = TruncateToInt(static_cast<float>(t.range) * 0.1f);
    const float fuelTenth = t.fuelEfficiency * 0.1f;
    if (options.engine == 1 || options.engine == 3) {
        a.range += rangeTenth;
        a.fuelEfficiency = a.fuelEfficiency + fuelTenth;
    }
    if (options.engine == 2 || options.engine == 3) a.speed = a.speed + t.speed * 0.1f;
    if (options.extra == 1) {
        a.range += rangeTenth;
        a.fuelEfficiency = a.fuelEfficiency + fuelTenth;
    }
}

Aircraft* AircraftOptionChoice::ExistingAircraft(GameManager& gm) {
    if (gm.order.purchase || !gm.order.refit) return nullptr;
    if (gm.selection.aircraft < 0 || gm.selection.aircraft >= gm.FleetSize(PlayerCompany)) return nullptr;
    return &gm.fleets[PlayerCompany][static_cast<std::size_t>(gm.selection.aircraft)];
}

const AircraftType* AircraftOptionChoice::TypeOfMode(GameManager& gm) {
    const Aircraft* a = ExistingAircraft(gm);
    const int type = a ? a->typeIndex : gm.selection.aircraftType;
    return gm.aircraftTypes.Contains(type) ? &gm.aircraftTypes[static_cast<std::size_t>(type)] : nullptr;
}

AircraftOptionChoice::Choice AircraftOptionChoice::Installed(GameManager& gm) {
    const Aircraft* a = ExistingAircraft(gm);
    return a ? Choice{a->engineOption, a->extraOption} : Choice{};
}

int64_t AircraftOptionChoice::Recalculate(GameManager& gm) {
    const AircraftType* t = TypeOfMode(gm);
    const int32_t unit = t ? Unit(t->price) : 0;
    gm.order.optionsMoney = Price(unit, {gm.order.engineOption, gm.order.extraOption}, Installed(gm));
    if (ExistingAircraft(gm)) gm.order.basePrice = 0;
    return gm.order.optionsMoney;
}

bool AircraftOptionChoice::ApplyToAircraft(GameManager& gm) {
    Aircraft* a = ExistingAircraft(gm);
    const AircraftType* t = TypeOfMode(gm);
    if (!a || !t) return false;
    const int64_t price = Recalculate(gm);
    gm.companyMoney[PlayerCompany] -= price;
    a->bookValue = static_cast<int32_t>(std::clamp<int64_t>(a->bookValue + price, INT32_MIN, INT32_MAX));
    a->engineOption = gm.order.engineOption;
    a->extraOption = gm.order.extraOption;
    ApplyFigures(*a, *t, {gm.order.engineOption, gm.order.extraOption});
    return true;
}
