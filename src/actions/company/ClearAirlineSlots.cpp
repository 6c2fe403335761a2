/*
 * Zeroes two fields of the player's record at every airport slot, the spare one included;
 * facilities in the same record keep their values.
 */
#include "actions/company/ClearAirlineSlots.h"

#include "state/GameManager.h"

actions::Verdict ClearAirlineSlots::Check(const GameManager&) const { return actions::Verdict::Ok(); }

ClearAirlineSlots::Applied ClearAirlineSlots::Apply(GameManager& world) const {
    for (int a = 0; a < GameConstants::AirportSlots; ++a) {
        CompanyAirport& cell = world.companyAirports[GameConstants::PlayerCompany][a];
        cell.weeklyFlights = 0;
        cell.slots = 0;
    }
    return {};
}
