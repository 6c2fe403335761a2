/*
 * Check tests only the airport index; Apply never refuses a quantity but shrinks it, possibly to
 * 0, and reports the signed change it made.
 */
#include "actions/airports/ChangeSlots.h"

#include <algorithm>

#include <fmt/format.h>

#include "actions/airports/AirportTerms.h"
#include "actions/airports/SlotTerms.h"
#include "engine/Debug.h"
#include "state/GameManager.h"

actions::Verdict ChangeSlots::Check(const GameManager&) const {
    if (!AirportTerms::IsAirport(airport)) {
        engine::Debug::LogError(fmt::format("slots: there is no airport {}", airport));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    return actions::Verdict::Ok();
}

ChangeSlots::Applied ChangeSlots::Apply(GameManager& world) const {
    CompanyAirport& c = world.companyAirports[SlotTerms::Player][airport];
    // The inner max turns a negative limit into no change, so a request to take slots cannot end
    // up giving some away. With a limit of 5, a request for 10 takes 5; with 12 slots and 9 weekly
    // flights, a request for -5 gives up 3.
    const int32_t q = quantity > 0 ? std::min(quantity, std::max(0, SlotTerms::EntryLimit(world, airport)))
                                   : std::max(quantity, -std::max(0, c.slots - c.weeklyFlights));
    AirportState& s = world.airportStates[airport];
    s.slotsHeld = std::max(0, s.slotsHeld + q);
    c.slots += q;
    c.scratch = 0;
    if (firstEntry) {
        if (switches[0] && c.facilityA < 1) {
            c.facilityA = 1;
            c.utilisationA = 0;
        }
        if (switches[1] && c.facilityB < 1) {
            c.facilityB = 1;
            c.utilisationB = 0;
        }
        if (switches[2] && c.facilityE < 1) c.facilityE = 1;
    }
    return {q};
}
