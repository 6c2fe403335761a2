/*
 * Buys or leases a batch of identical aircraft for the player. Check tests the order, the cash,
 * the lease share, the room, the ids and, for immediate delivery, the points. Apply then charges
 * the whole batch once and appends the aircraft one by one to the fleet. CashCharge and Points
 * serve both, so the sum tested is the sum taken.
 */
#include "actions/fleet/OrderAircraft.h"

#include <string>

#include <fmt/format.h>

#include "actions/TableRoom.h"
#include "engine/Debug.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"
#include "state/TutorialSteps.h"

using fleet_edits::Saturate;
using GameConstants::PlayerCompany;

namespace {

// A type outside the table is priced 0, so Points can be asked before an order is valid.
int32_t PriceOf(const GameManager& world, int32_t type) {
    return world.aircraftTypes.Contains(type) ? world.aircraftTypes[static_cast<std::size_t>(type)].price : 0;
}

}  // namespace

// A purchase pays in full: 3 aircraft at 50,000,000 with options of 5,000,000 cost 165,000,000. A
// lease pays only the deposit, which follows the type's price and not `basePrice`.
int64_t OrderAircraft::CashCharge(const GameManager& world) const {
    const int64_t q = quantity;
    if (purchase) return q * (static_cast<int64_t>(optionsPrice) + basePrice);
    if (!world.aircraftTypes.Contains(aircraftType)) return 0;
    return q * fleet_edits::Deposit(world.aircraftTypes[static_cast<std::size_t>(aircraftType)]);
}

int64_t OrderAircraft::Points(const GameManager& world) const {
    // Two aircraft of 50,000,000 cost 1,001 points; the 1 added at the end keeps a cheap order
    // from being free.
    return static_cast<int64_t>(PriceOf(world, aircraftType)) * quantity / 100000 + 1;
}

actions::Verdict OrderAircraft::Check(const GameManager& world) const {
    // Has to come first: the tests below reckon with the quantity and the type.
    if (quantity < 1 || quantity > MaxQuantity || !world.aircraftTypes.Contains(aircraftType)) {
        engine::Debug::LogError(fmt::format("aircraft order refused: {} aircraft of type {}", quantity, aircraftType));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    if (world.companyMoney[PlayerCompany] < CashCharge(world))
        return actions::Verdict::Refuse(MessageId::NotEnoughMoney);
    if (!purchase) {
        // Counts the aircraft already leased together with the whole order.
        if (auto share = fleet_edits::LeaseShare(world, fleet_edits::LeasedCount(world) + quantity); !share.ok())
            return share;
    }
    if (auto room = actions::FleetRoom(world, PlayerCompany, quantity); !room.ok()) return room;
    // The id the last aircraft would get: with 100 as the next id and 3 ordered, 102. It must stay
    // below the limit, and an order that would reach it is refused whole.
    const int64_t lastId = RouteOps::NextAircraftId(world, PlayerCompany) + quantity - 1;
    if (lastId >= GameConstants::AircraftIdLimit) {
        engine::Debug::LogError(fmt::format("aircraft order refused: the aircraft would reach id {}, the limit is {}",
                                            lastId, GameConstants::AircraftIdLimit));
        return actions::Verdict::Refuse(MessageId::FleetFull, std::to_string(world.FleetCapacity(PlayerCompany)));
    }
    if (immediate && world.secondBalance < Points(world))
        return actions::Verdict::Refuse(MessageId::AskOpenShopForPoints);
    return actions::Verdict::Ok();
}

OrderAircraft::Applied OrderAircraft::Apply(GameManager& world) const {
    const AircraftType& t = world.aircraftTypes[static_cast<std::size_t>(aircraftType)];
    // Taken before anything changes: the fleet count at this moment is also the index of the first
    // new aircraft.
    Applied applied{world.fleetCount[PlayerCompany], CashCharge(world), immediate ? Points(world) : 0};
    world.companyMoney[PlayerCompany] -= applied.cash;
    auto& spent = world.companies[PlayerCompany].aircraftPurchases[1];
    // Leases count here too, with their deposits; the running sum is held at the 32-bit limit.
    spent = Saturate(static_cast<int64_t>(spent) + applied.cash);
    if (immediate) world.secondBalance = Saturate(static_cast<int64_t>(world.secondBalance) - applied.points);

    // A freighter (a type of no cabin classes) carries its capacity in the first class.
    const bool freighter = t.cabinClasses == 0;
    // Asked once before the loop, so the whole batch is delivered alike.
    const bool tutorialOrder = TutorialSteps::Waits(world, TutorialEvent::AircraftOrdered);
    // Also read once; the loop adds k to it, which gives the batch consecutive ids.
    const int64_t firstId = RouteOps::NextAircraftId(world, PlayerCompany);
    for (int32_t k = 0; k < quantity; ++k) {
        // The count is raised at the end of each pass, so this is the first free entry every time.
        const int32_t index = world.fleetCount[PlayerCompany];
        Aircraft& a = world.fleets[PlayerCompany][static_cast<std::size_t>(index)];
        // A fresh record: the entry may hold the copy of an aircraft removed before.
        a = Aircraft{};
        a.id = static_cast<int32_t>(firstId + k);
        a.typeIndex = aircraftType;
        a.routeSerial = -1;
        a.condition = static_cast<int32_t>(comfort);
        // The 0 of a leased aircraft is what LeasedCount and the refit and option rules recognise
        // it by; its `basePrice` goes into the lease rate instead.
        a.bookValue = purchase ? Saturate(static_cast<int64_t>(basePrice) + optionsPrice) : 0;
        a.leaseRate = purchase ? 0 : basePrice;
        a.serviceLifeMonths = NewServiceLife;
        if (freighter) {
            // The seat pitch and service codes of a freighter keep the defaults of the fresh
            // record.
            a.seats = {t.seats, 0, 0};
        } else {
            a.seats = seats;
            a.seatPitch = seatPitch;
            a.classC = serviceCodes;
        }
        a.engineOption = options.engine;
        a.extraOption = options.extra;
        fleet_edits::FitOptionFigures(a, t, options);
        // Immediate delivery or a waiting tutorial step brings the aircraft at once; the tutorial
        // takes no points for it, since those depend on `immediate` alone.
        a.deliveryMonths = immediate || tutorialOrder ? 0 : DeliveryMonths;
        world.fleetCount[PlayerCompany] = index + 1;
    }
    return applied;
}
