/*
 * Gives each listed aircraft the same cabin and books the cost by the aircraft's age. Check walks
 * the whole list before Apply changes anything, so one bad index refuses the batch; Apply then
 * indexes the fleet without testing. An empty list passes and charges nothing.
 */
#include "actions/fleet/RefitCabins.h"

#include <fmt/format.h>

#include "actions/fleet/FleetEdits.h"
#include "engine/Debug.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict RefitCabins::Check(const GameManager& world) const {
    for (const int32_t i : aircraft) {
        if (i < 0 || i >= world.FleetSize(PlayerCompany)) {
            engine::Debug::LogError(fmt::format("cabin refit: the player has no aircraft {}", i));
            return actions::Verdict::Refuse(MessageId::ActionUnavailable);
        }
        // Half the charge goes into the book value: a leased aircraft would count as owned.
        if (world.fleets[PlayerCompany][static_cast<std::size_t>(i)].bookValue == 0) {
            engine::Debug::LogError(fmt::format("cabin refit: aircraft {} is leased", i));
            return actions::Verdict::Refuse(MessageId::ActionUnavailable);
        }
    }
    return actions::Verdict::Ok();
}

RefitCabins::Applied RefitCabins::Apply(GameManager& world) const {
    Applied applied;
    for (const int32_t i : aircraft) {
        Aircraft& a = world.fleets[PlayerCompany][static_cast<std::size_t>(i)];
        // The remaining life sets both the condition and the charge below, so two aircraft given
        // the same cabin can differ in both.
        const int32_t life = a.serviceLifeMonths;
        a.seats = seats;
        a.seatPitch = seatPitch;
        a.classC = serviceCodes;
        a.condition = static_cast<int32_t>(comfort * CabinMaths::RefitAgeFactor(life));
        a.refitMonth = world.currentMonth;
        const int32_t charge = CabinMaths::RefitCharge(unitCost, life);
        world.companyMoney[PlayerCompany] -= charge;
        // The halving is an integer division: a charge of 1001 takes 1001 from the cash and adds
        // 500 here.
        a.bookValue = fleet_edits::Saturate(static_cast<int64_t>(a.bookValue) + charge / 2);
        applied.charged += charge;
        ++applied.count;
    }
    return applied;
}
