/*
 * Sets how many units of one facility kind the player keeps at an airport. Check and Apply both
 * start from the count held now and leave limits, tank charges and shared use to SlotTerms. Only
 * tanks touch the second balance; the other two kinds adjust their utilisation instead.
 */
#include "actions/airports/ChangeFacilities.h"

#include <algorithm>

#include <fmt/format.h>

#include "actions/airports/AirportTerms.h"
#include "actions/airports/SlotTerms.h"
#include "engine/Debug.h"
#include "state/GameManager.h"

namespace {

// The units of the kind the player keeps at the airport now.
int32_t Held(const CompanyAirport& c, int kind) {
    // Any kind but tanks and B reads as facility A, so the kind has to be validated before this is
    // called.
    return kind == SlotTerms::KindTanks ? c.facilityD : kind == SlotTerms::KindB ? c.facilityB : c.facilityA;
}

}  // namespace

actions::Verdict ChangeFacilities::Check(const GameManager& world) const {
    if (!AirportTerms::IsAirport(airport) || !SlotTerms::IsFacilityKind(kind)) {
        engine::Debug::LogError(fmt::format("facilities: no kind {} at airport {}", kind, airport));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    const int32_t held = Held(world.companyAirports[SlotTerms::Player][airport], kind);
    // Passes for the other kinds as long as their charge does not exceed the balance.
    if (SlotTerms::TankCharge(kind, held, count) > world.secondBalance)
        return actions::Verdict::Refuse(MessageId::AskOpenShopForPoints);
    return actions::Verdict::Ok();
}

ChangeFacilities::Applied ChangeFacilities::Apply(GameManager& world) const {
    CompanyAirport& c = world.companyAirports[SlotTerms::Player][airport];
    // Copied before the switch overwrites the field, since the limit, the charge and the shared
    // use all depend on the old count.
    const int32_t held = Held(c, kind);
    // A negative count keeps 0 units, and one above the limit keeps the limit.
    const int32_t kept = std::clamp(count, 0, SlotTerms::MostUnits(kind, held));
    switch (kind) {
        case SlotTerms::KindTanks: {
            const int32_t charge = SlotTerms::TankCharge(kind, held, count);
            world.secondBalance -= charge;
            c.facilityD = kept;
            return {charge};
        }
        case SlotTerms::KindB:
            c.utilisationB = SlotTerms::SharedUse(c.utilisationB, held, count);
            c.facilityB = kept;
            return {};
        // Facility A, the one kind left once Check has accepted the action.
        default:
            c.utilisationA = SlotTerms::SharedUse(c.utilisationA, held, count);
            c.facilityA = kept;
            return {};
    }
}
