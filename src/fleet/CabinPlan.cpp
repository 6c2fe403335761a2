/*
 * Turns the two boundaries of the cabin bar into shares, whole seats, a price and a comfort, all
 * written back into the cabin and order buffers of the GameManager passed in. Nothing is kept here
 * between calls, so each function sees what the buffers hold at that moment. Refresh does the main
 * work and must follow a change of boundary, pitch or service. A refit begins with
 * LoadFromAircraft and ends with Refit, which copies the service codes and the unit cost as they
 * stand. PackServiceCodes and Refresh therefore have to run before it.
 */
#include "fleet/CabinPlan.h"

#include "actions/fleet/FleetEdits.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

namespace {

const AircraftType& OrderType(const GameManager& gm) {
    // Static, so the reference handed back for an unknown type stays valid after the return.
    static const AircraftType none{};
    return gm.aircraftTypes.Contains(gm.selection.aircraftType)
               ? gm.aircraftTypes[static_cast<std::size_t>(gm.selection.aircraftType)]
               : none;
}

// The player's aircraft at GameManager::selection.aircraft, or null.
const Aircraft* SelectedAircraft(const GameManager& gm) {
    if (gm.selection.aircraft < 0 || gm.selection.aircraft >= gm.FleetSize(PlayerCompany)) return nullptr;
    return &gm.fleets[PlayerCompany][static_cast<std::size_t>(gm.selection.aircraft)];
}

CabinMaths::Use UseOf(CabinPlan::Purpose purpose) {
    switch (purpose) {
        case CabinPlan::Purpose::Purchase: return CabinMaths::Use::Purchase;
        case CabinPlan::Purpose::Lease: return CabinMaths::Use::Lease;
        case CabinPlan::Purpose::Refit: return CabinMaths::Use::Refit;
    }
    return CabinMaths::Use::Purchase;
}

CabinMaths::Cost CostOf(const GameManager& gm) {
    const AircraftType& t = OrderType(gm);
    return CabinMaths::CabinCost(UseOf(CabinPlan::PurposeOf(gm)), t.price, t.seats, gm.cabin.seats,
                                 gm.cabin.serviceLevels, gm.cabin.optionFlags);
}

}  // namespace

CabinPlan::Purpose CabinPlan::PurposeOf(const GameManager& gm) {
    if (gm.order.refit) return Purpose::Refit;
    return gm.order.purchase ? Purpose::Purchase : Purpose::Lease;
}

int32_t CabinPlan::Classes(const GameManager& gm) { return OrderType(gm).cabinClasses; }

// With three classes the gap takes its part of the bar first and the shares divide the rest. For a
// gap of 0.1 and shares of 0.5, 0.3 and 0.2 (economy, business, first), u is 0.9, s1 is 0.18 and
// s2 is 0.1 + 0.27 + 0.18 = 0.55, which leaves 0.45 for economy.
CabinPlan::Boundaries CabinPlan::InitialBoundaries(int32_t classes, const CabinMaths::Shares& share, float gap) {
    Boundaries b;
    if (classes == 2) b.s2 = share[1];
    if (classes == 3) {
        const float u = 1.0f - gap;
        b.s1 = u * share[2];
        b.s2 = gap + u * share[1] + u * share[2];
    }
    return b;
}

int32_t CabinPlan::InitialSelection(int32_t classes) { return classes == 2 ? 2 : classes == 3 ? 1 : 0; }

CabinPlan::Boundaries CabinPlan::KeepApart(int32_t classes, int which, Boundaries b, float gap) {
    if (which == 0 && b.s1 > b.s2 - gap) b.s1 = b.s2 - gap;
    if (which == 1 && classes == 3 && b.s2 < b.s1 + gap) b.s2 = b.s1 + gap;
    return b;
}

CabinPlan::Steppers CabinPlan::StepperStates(int32_t selected, int32_t classes, Boundaries b, float gap) {
    // Crowded means that a full step would bring the boundaries to the gap or closer. With a gap
    // of 0.05, s1 at 0.40 and s2 at 0.455, the limit is 0.46, so neither may move towards the
    // other.
    const bool crowded = b.s2 <= b.s1 + gap + Step;
    if (selected == 1) return {b.s1 != 0.0f, !crowded};
    if (selected == 2 && classes == 3) return {!crowded, b.s2 != 1.0f};
    if (selected == 2) return {b.s2 != 0.0f, b.s2 != 1.0f};
    return {};
}

void CabinPlan::NormaliseBuffers(GameManager& gm) {
    CabinMaths::NormaliseShares(OrderType(gm).seats, gm.cabin.seatPitch, gm.cabin.seats, gm.cabin.shares);
}

void CabinPlan::Refresh(GameManager& gm, Boundaries b, float gap) {
    const AircraftType& t = OrderType(gm);
    const int32_t classes = t.cabinClasses;
    if (classes < 1 || classes > CabinMaths::Classes) {
        // No cabin to lay out: nothing of an earlier cabin may count.
        gm.cabin.seats = {0, 0, 0};
        gm.cabin.shares = {0, 0, 0};
    } else {
        CabinMaths::SharesFromBoundaries(classes, b.s1, b.s2, gap, gm.cabin.shares);
        for (int c = 0; c < classes; ++c)
            gm.cabin.seats[c] = CabinMaths::SeatsForShare(c, gm.cabin.shares[c], t.seats, gm.cabin.seatPitch[c]);
        // Seats are whole numbers, so the shares are worked out again from the seats that were
        // really placed.
        NormaliseBuffers(gm);
    }

    // The cost reads the seats, so it comes after them. The unit cost keeps this figure for Refit,
    // while the base price may be replaced below by a charge that depends on age.
    const CabinMaths::Cost cost = CostOf(gm);
    gm.order.basePrice = cost.cost;
    gm.cabin.unitCost = cost.cost;
    const Aircraft* selected = SelectedAircraft(gm);
    const bool refit = PurposeOf(gm) == Purpose::Refit;
    gm.order.comfort = refit && selected ? RefitComfort(gm, selected->serviceLifeMonths) : NewComfort(gm);
    if (!refit) return;

    if (gm.cabin.singleAircraft) {
        if (selected) gm.order.basePrice = CabinMaths::RefitCharge(cost.cost, selected->serviceLifeMonths);
        return;
    }
    // Summed in 64 bits, since many charges together can exceed the 32-bit range, and narrowed
    // only at the end. With no aircraft due the price is 0.
    int64_t sum = 0;
    const int32_t n = gm.FleetSize(PlayerCompany);
    for (int32_t i = 0; i < n; ++i) {
        const Aircraft& a = gm.fleets[PlayerCompany][static_cast<std::size_t>(i)];
        if (DueForRefit(gm, a)) sum += CabinMaths::RefitCharge(cost.cost, a.serviceLifeMonths);
    }
    gm.order.basePrice = fleet_edits::Saturate(sum);
}

void CabinPlan::PackServiceCodes(GameManager& gm) {
    for (int c = 0; c < CabinMaths::Classes; ++c)
        gm.cabin.serviceCodes[c] = CabinMaths::PackServiceCode(gm.cabin.serviceLevels[c], gm.cabin.optionFlags[c]);
}

bool CabinPlan::DueForRefit(const GameManager& gm, const Aircraft& a) {
    // A negative filter means no type is chosen: nothing is due then, and a bulk refit costs 0 and
    // lists no aircraft.
    return gm.selection.typeFilter >= 0 &&
           fleet_edits::DueForRefit(gm, a, gm.selection.typeFilter, gm.order.fleetThreshold);
}

// The type is set as well because cost and comfort look it up through the selection. The shares
// are not touched, so NormaliseBuffers or Refresh has to follow.
void CabinPlan::LoadFromAircraft(GameManager& gm, const Aircraft& a) {
    gm.selection.aircraftType = a.typeIndex;
    gm.cabin.seats = a.seats;
    gm.cabin.seatPitch = a.seatPitch;
    gm.cabin.serviceCodes = a.classC;
    for (int c = 0; c < CabinMaths::Classes; ++c)
        CabinMaths::UnpackServiceCode(a.classC[c], gm.cabin.serviceLevels[c], gm.cabin.optionFlags[c]);
}

float CabinPlan::NewComfort(const GameManager& gm) {
    const AircraftType& t = OrderType(gm);
    return CabinMaths::Comfort(t.columnTwentyTwo, gm.currentMonth, gm.cabin.seatPitch, gm.cabin.shares,
                               CostOf(gm).spend, t.price);
}

float CabinPlan::RefitComfort(const GameManager& gm, int32_t serviceLifeMonths) {
    return NewComfort(gm) * CabinMaths::RefitAgeFactor(serviceLifeMonths);
}

RefitCabins CabinPlan::Refit(const GameManager& gm, bool bulk) {
    // The comfort passed on is that of a new aircraft, without the age factor. The list of
    // aircraft starts empty and is filled below, in bulk by the same test that Refresh used for
    // the price.
    RefitCabins refit{{}, gm.cabin.seats, gm.cabin.seatPitch, gm.cabin.serviceCodes, gm.cabin.unitCost, NewComfort(gm)};
    if (!bulk) {
        refit.aircraft.push_back(gm.selection.aircraft);
        return refit;
    }
    const int32_t n = gm.FleetSize(PlayerCompany);
    for (int32_t i = 0; i < n; ++i)
        if (DueForRefit(gm, gm.fleets[PlayerCompany][static_cast<std::size_t>(i)])) refit.aircraft.push_back(i);
    return refit;
}
