/*
 * Takes an aircraft order from first choice to delivery, using the order and cabin blocks of
 * GameManager as its working state. StartOrder clears the order, PrepareOrder fills in price,
 * comfort and cabin, and RefreshTotals multiplies by the quantity. Order packs that state into one
 * OrderAircraft action, which is used for checking, costing and placing alike. A placed order
 * saves its cabin in the preferences, where the next PrepareOrder for the same type finds it.
 */
#include "fleet/AircraftOrder.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "actions/TableRoom.h"
#include "actions/fleet/FleetEdits.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "state/CabinMaths.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/PrefKey.h"

using engine::Debug;
using engine::PlayerPrefs;
using GameConstants::PlayerCompany;

namespace {

constexpr int Classes = CabinMaths::Classes;

const AircraftType* TypeOf(const GameManager& gm, int type) {
    return gm.aircraftTypes.Contains(type) ? &gm.aircraftTypes[static_cast<std::size_t>(type)] : nullptr;
}

// Gives an empty type when the selection is out of range, so callers can read fields without a
// null test. It is static because a reference to it is returned.
const AircraftType& OrderType(const GameManager& gm) {
    static const AircraftType none{};
    const AircraftType* t = TypeOf(gm, gm.selection.aircraftType);
    return t ? *t : none;
}

// A value never saved comes back as CabinValueDefault.
int32_t Cabin(PrefKey::CabinValue kind, int type, int c) {
    return PlayerPrefs::GetInt(PrefKey::CabinValueKey(kind, type, c), PrefKey::CabinValueDefault);
}

// A cabin kept in the preferences that the editor can start from: seats not
// below 0, pitches within the class's limits, service codes of the cabin.
bool StoredCabinUsable(const GameManager& gm) {
    for (int c = 0; c < Classes; ++c) {
        if (gm.cabin.seats[c] < 0 || gm.cabin.seatPitch[c] < CabinMaths::StandardPitch(c) ||
            gm.cabin.seatPitch[c] > CabinMaths::WidestPitch(c) ||
            !CabinMaths::ValidServiceCode(gm.cabin.serviceCodes[c]))
            return false;
    }
    return true;
}

// Writes every cabin field that PrepareOrder loads or unpacks, so nothing of a rejected cabin is
// left behind.
void DefaultCabin(GameManager& gm, const AircraftType& t) {
    gm.cabin.seats = CabinMaths::DefaultSeats(t.cabinClasses, t.seats);
    for (int c = 0; c < Classes; ++c) {
        gm.cabin.seatPitch[c] = CabinMaths::DefaultPitch(c);
        gm.cabin.serviceCodes[c] = 0;
        gm.cabin.serviceLevels[c] = 0;
        gm.cabin.optionFlags[c].fill(false);
    }
}

}  // namespace

bool AircraftOrder::OnSale(const AircraftType& t, int32_t month) {
    // The end month is excluded: with months 10 to 20, the type is on sale in month 19 but not in
    // month 20.
    return t.availableFromMonth <= month && month < t.availableUntilMonth;
}

bool AircraftOrder::OfferedForLease(const AircraftType& t, int32_t month) { return t.leasable && OnSale(t, month); }

bool AircraftOrder::IsFreighter(const AircraftType& t) { return t.cabinClasses == 0; }

// A freighter needs only a price; a passenger type also needs seats and between 1 and Classes
// cabin classes.
bool AircraftOrder::Usable(const AircraftType& t) {
    if (t.price <= 0) return false;
    return IsFreighter(t) || (t.seats > 0 && t.cabinClasses >= 1 && t.cabinClasses <= Classes);
}

// The rate is 1.3 percent of the price, rounded down: 50001 gives 650. The product is taken in 64
// bits because it would leave the 32-bit range from a price of about 165 million.
int32_t AircraftOrder::MonthlyRate(const AircraftType& t) {
    return static_cast<int32_t>(static_cast<int64_t>(t.price) * 13 / 1000);
}

namespace {

// Also covers a type number out of range, so after an Ok the callers can index aircraftTypes
// directly.
actions::Verdict RefuseUnusable(const GameManager& gm, int type) {
    const AircraftType* t = TypeOf(gm, type);
    if (t && AircraftOrder::Usable(*t)) return actions::Verdict::Ok();
    Debug::LogError(fmt::format("aircraft order refused: aircraft type {} has no usable price, seats or classes", type));
    return actions::Verdict::Refuse(MessageId::ActionUnavailable);
}

}  // namespace

// The first failing check decides which message the player sees: type, then deposit, then lease
// share, then fleet room. Money equal to the deposit is enough.
actions::Verdict AircraftOrder::CheckLeaseChoice(const GameManager& gm, int type) {
    if (auto refusal = RefuseUnusable(gm, type); !refusal.ok()) return refusal;
    const AircraftType& t = gm.aircraftTypes[static_cast<std::size_t>(type)];
    if (gm.companyMoney[PlayerCompany] < fleet_edits::Deposit(t))
        return actions::Verdict::Refuse(MessageId::NotEnoughMoney);
    // The share is tested as if the new aircraft were already leased, hence the added 1.
    if (auto share = fleet_edits::LeaseShare(gm, fleet_edits::LeasedCount(gm) + 1); !share.ok()) return share;
    return actions::FleetRoom(gm, PlayerCompany);
}

// Asks for the full price of one aircraft; options and quantity are not known yet and do not count
// here.
actions::Verdict AircraftOrder::CheckPurchaseChoice(const GameManager& gm, int type) {
    if (auto refusal = RefuseUnusable(gm, type); !refusal.ok()) return refusal;
    if (gm.companyMoney[PlayerCompany] < gm.aircraftTypes[static_cast<std::size_t>(type)].price)
        return actions::Verdict::Refuse(MessageId::NotEnoughMoney);
    return actions::FleetRoom(gm, PlayerCompany);
}

void AircraftOrder::StartOrder(GameManager& gm, bool purchase) {
    gm.order.purchase = purchase;
    // With refit left on, a lease order could be taken for work on an owned aircraft, since
    // AircraftOptionChoice::ExistingAircraft looks at this flag.
    gm.order.refit = false;
    gm.order.optionsMoney = 0;
    gm.order.optionsPrice = 0;
    gm.order.engineOption = 0;
    gm.order.extraOption = 0;
    gm.order.quantity = 0;
}

// Sets the purchase price, then looks for a kept cabin. A freighter returns early and leaves the
// cabin buffers as they were.
void AircraftOrder::PrepareOrder(GameManager& gm) {
    const AircraftType& t = OrderType(gm);
    gm.order.basePrice = t.price;
    gm.order.comfort = CabinMaths::BaseComfort(t.columnTwentyTwo, gm.currentMonth);
    if (IsFreighter(t)) return;

    const int type = gm.selection.aircraftType;
    for (int c = 0; c < Classes; ++c) {
        gm.cabin.seats[c] = Cabin(PrefKey::CabinValue::Seats, type, c);
        gm.cabin.seatPitch[c] = Cabin(PrefKey::CabinValue::Pitch, type, c);
        gm.cabin.serviceCodes[c] = Cabin(PrefKey::CabinValue::BufferE, type, c);
    }
    // Seats of 0 in all classes mean that no cabin was kept. Any other number counts as stored,
    // even a negative one, which StoredCabinUsable then rejects.
    const bool stored = std::any_of(gm.cabin.seats.begin(), gm.cabin.seats.end(), [](int32_t n) { return n != 0; });
    if (stored && StoredCabinUsable(gm)) {
        for (int c = 0; c < Classes; ++c)
            CabinMaths::UnpackServiceCode(gm.cabin.serviceCodes[c], gm.cabin.serviceLevels[c], gm.cabin.optionFlags[c]);
        // Must follow the unpacking, which fills the levels and flags limited here. A cabin kept
        // from another game can hold services that the current year does not have.
        CabinMaths::LimitToEra(CabinMaths::GameYear(gm.currentMonth), gm.cabin.serviceLevels, gm.cabin.optionFlags);
        return;
    }
    if (stored)
        Debug::Log(fmt::format("the kept cabin of aircraft type {} is out of its limits; the default cabin is used", type));
    DefaultCabin(gm, t);
}

void AircraftOrder::PrepareFreighterLease(GameManager& gm) {
    PrepareOrder(gm);
    // Has to come after PrepareOrder, which writes the purchase price into the same field.
    gm.order.basePrice = MonthlyRate(OrderType(gm));
}

bool AircraftOrder::IsPurchase(const GameManager& gm) { return gm.order.purchase; }

// With 3 aircraft, a base price of 1000 and options of 50, the total is 3150 and optionsMoney 150.
// Sums and products are taken in 64 bits. Call it again after a change of quantity or price.
void AircraftOrder::RefreshTotals(GameManager& gm) {
    const int64_t q = gm.order.quantity;
    gm.order.total = q * (static_cast<int64_t>(gm.order.basePrice) + gm.order.optionsPrice);
    gm.order.optionsMoney = static_cast<int64_t>(gm.order.optionsPrice) * q;
}

// Asks an immediate order for its points without performing it, so the game state stays unchanged.
int64_t AircraftOrder::ImmediateCost(const GameManager& gm) { return Order(gm, true).Points(gm); }

std::string AircraftOrder::PointsText(int64_t points) {
    return fmt::format("{} point{}", NumberFormat::FormatLong(points), points == 1 ? "" : "s");
}

// Tests one more than the quantity now chosen: with 4 leased and 2 in the order, the share is
// checked for 7. Purchases have no such limit.
actions::Verdict AircraftOrder::CheckQuantityStep(const GameManager& gm, int32_t leasedCount) {
    if (IsPurchase(gm)) return actions::Verdict::Ok();
    return fleet_edits::LeaseShare(gm, leasedCount + gm.order.quantity + 1);
}

OrderAircraft AircraftOrder::Order(const GameManager& gm, bool immediate) {
    OrderAircraft order;
    order.aircraftType = gm.selection.aircraftType;
    order.quantity = gm.order.quantity;
    order.purchase = IsPurchase(gm);
    order.immediate = immediate;
    order.basePrice = gm.order.basePrice;
    order.optionsPrice = gm.order.optionsPrice;
    order.comfort = gm.order.comfort;
    order.seats = gm.cabin.seats;
    order.seatPitch = gm.cabin.seatPitch;
    order.serviceCodes = gm.cabin.serviceCodes;
    order.options = {gm.order.engineOption, gm.order.extraOption};
    return order;
}

actions::Verdict AircraftOrder::CheckOrder(const GameManager& gm) { return Order(gm, false).Check(gm); }

actions::Outcome<OrderAircraft> AircraftOrder::PlaceOrder(GameManager& gm, bool immediate) {
    const OrderAircraft order = Order(gm, immediate);
    const auto done = actions::Perform(gm, order);
    // A refused order returns before the order block, the cabin buffers and the preferences are
    // touched.
    if (!done.ok()) return done;
    gm.order.optionsMoney = done.applied.points + static_cast<int64_t>(order.optionsPrice) * order.quantity;
    // The buffers hold the cabin the order fitted (a freighter's is its capacity).
    const Aircraft& first = gm.fleets[PlayerCompany][static_cast<std::size_t>(done.applied.firstIndex)];
    gm.cabin.seats = first.seats;
    gm.cabin.serviceCodes = first.classC;
    // Save before the pitches are reset below, or the preferences would keep the default pitches
    // in place of the player's.
    SaveCabinPreferences(gm);
    // The next order starts from the default pitches.
    for (int c = 0; c < Classes; ++c) gm.cabin.seatPitch[c] = CabinMaths::DefaultPitch(c);
    return done;
}

// Uses the same keys that PrepareOrder reads. A type without cabin classes has nothing to keep.
void AircraftOrder::SaveCabinPreferences(const GameManager& gm) {
    const AircraftType& t = OrderType(gm);
    if (t.cabinClasses <= 0) return;
    const int type = gm.selection.aircraftType;
    for (int c = 0; c < Classes; ++c) {
        PlayerPrefs::SetInt(PrefKey::CabinValueKey(PrefKey::CabinValue::Seats, type, c), gm.cabin.seats[c]);
        PlayerPrefs::SetInt(PrefKey::CabinValueKey(PrefKey::CabinValue::Pitch, type, c), gm.cabin.seatPitch[c]);
        PlayerPrefs::SetInt(PrefKey::CabinValueKey(PrefKey::CabinValue::BufferE, type, c), gm.cabin.serviceCodes[c]);
    }
}
