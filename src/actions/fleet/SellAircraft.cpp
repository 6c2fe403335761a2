/*
 * Works out which aircraft a sale takes and what they fetch, then moves the money and removes
 * them. Plan is shared: Check uses it to see that something is sold, and Apply books its sums and
 * hands its indexes to the removal. Those indexes hold only until the fleet changes, so a plan is
 * not to be kept across another edit.
 */
#include "actions/fleet/SellAircraft.h"

#include <fmt/format.h>

#include "actions/fleet/FleetEdits.h"
#include "engine/Debug.h"
#include "state/GameManager.h"
#include "state/Saturating.h"

using GameConstants::PlayerCompany;

namespace {

// The selected aircraft can be sold: owned, not on order, flying no route.
bool Sellable(const GameManager& world, const Aircraft& a) {
    // Leased aircraft have book value 0, so asking for at least 1 leaves them out.
    return a.bookValue >= 1 && a.deliveryMonths <= 0 && fleet_edits::RouteOf(world, PlayerCompany, a) < 0;
}

// One of a bulk sale: idle, delivered, owned, with no more service life left than `life`.
bool SoldWith(const GameManager& world, const Aircraft& a, int32_t life) {
    // The limit is inclusive: with 120 months as `life`, an aircraft with 120 left is sold and one
    // with 121 stays.
    return a.serviceLifeMonths <= life && a.bookValue >= 1 && fleet_edits::IsIdle(world, PlayerCompany, a);
}

}  // namespace

SellAircraft::Sale SellAircraft::Plan(const GameManager& world) const {
    Sale sale;
    const int32_t n = world.FleetSize(PlayerCompany);
    // An index outside the fleet gives an empty sale at price 0, so Plan can be called before
    // Check.
    if (fleetIndex < 0 || fleetIndex >= n) return sale;
    const auto& fleet = world.fleets[PlayerCompany];
    const Aircraft& selected = fleet[static_cast<std::size_t>(fleetIndex)];
    if (!bulk) {
        if (Sellable(world, selected)) sale.fleetIndexes.push_back(fleetIndex);
    } else {
        for (int32_t i = n - 1; i >= 0; --i)
            if (SoldWith(world, fleet[static_cast<std::size_t>(i)], selected.serviceLifeMonths))
                sale.fleetIndexes.push_back(i);
    }
    for (const int32_t i : sale.fleetIndexes) sale.bookValues += fleet[static_cast<std::size_t>(i)].bookValue;
    // The price is taken once from the summed book values, not aircraft by aircraft: 1000 and 500
    // make 1500, which fetches 900.
    sale.price = fleet_edits::SalePrice(sale.bookValues);
    return sale;
}

actions::Verdict SellAircraft::Check(const GameManager& world) const {
    if (fleetIndex < 0 || fleetIndex >= world.FleetSize(PlayerCompany)) {
        engine::Debug::LogError(fmt::format("aircraft sale: the player has no aircraft {}", fleetIndex));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    if (!Sellable(world, world.fleets[PlayerCompany][static_cast<std::size_t>(fleetIndex)])) {
        engine::Debug::LogError(
            fmt::format("aircraft sale: aircraft {} is leased, on order or flies a route", fleetIndex));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    // Needed although the selected aircraft passed: a bulk sale picks by IsIdle, a different test
    // from the one above, so its list can still be empty.
    if (Plan(world).fleetIndexes.empty()) {
        engine::Debug::LogError(fmt::format("aircraft sale: no idle owned aircraft to sell with {}", fleetIndex));
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    return actions::Verdict::Ok();
}

SellAircraft::Applied SellAircraft::Apply(GameManager& world) const {
    const Sale sale = Plan(world);
    Saturating::Add(world.companyMoney[PlayerCompany], sale.price);
    // Only the loss leaves the company value: book values of 1000 sold for 600 lower it by 400
    // while the cash gains 600.
    Saturating::Add(world.companyValue[PlayerCompany], -(sale.bookValues - sale.price));
    Saturating::Add(world.companies[PlayerCompany].aircraftSales[1], sale.price);
    fleet_edits::RemoveFromPlayerFleet(world, sale.fleetIndexes);
    return {static_cast<int32_t>(sale.fleetIndexes.size()), sale.price};
}
