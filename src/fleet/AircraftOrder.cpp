#include "fleet/AircraftOrder.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "fleet/AircraftOptionChoice.h"
#include "state/CabinMaths.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/PrefKey.h"
#include "state/RouteOps.h"

using engine::Debug;
using engine::PlayerPrefs;
using GameConstants::PlayerCompany;

namespace {

constexpr int Classes = CabinMaths::Classes;

int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

const AircraftType* TypeOf(const GameManager& gm, int type) {
    return gm.aircraftTypes.Contains(type) ? &gm.aircraftTypes[static_cast<std::size_t>(type)] : nullptr;
}

const AircraftType& OrderType(const GameManager& gm) {
    static const AircraftType none{};
    const AircraftType* t = TypeOf(gm, gm.selection.aircraftType);
    return t ? *t : none;
}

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

void DefaultCabin(GameManager& gm, const AircraftType& t) {
    gm.cabin.seats = CabinMaths::DefaultSeats(t.cabinClasses, t.seats);
    for (int c = 0; c < Classes; ++c) {
        gm.cabin.seatPitch[c] = CabinMaths::DefaultPitch(c);
        gm.cabin.serviceCodes[c] = 0;
        gm.cabin.serviceLevels[c] = 0;
        gm.cabin.optionFlags[c].fill(false);
    }
}

// The aircraft records of the order, appended to the player's fleet.
void AppendAircraft(GameManager& gm, bool immediate) {
    const AircraftType& t = OrderType(gm);
    const bool purchase = AircraftOrder::IsPurchase(gm);
    const bool tutorialOrder = gm.tutorialActive && gm.tutorialStep == AircraftOrder::TutorialOrderStep;
    const int64_t firstId = RouteOps::NextAircraftId(gm, PlayerCompany);
    for (int32_t k = 0; k < gm.order.quantity; ++k) {
        const int32_t index = gm.fleetCount[PlayerCompany];
        Aircraft& a = gm.fleets[PlayerCompany][static_cast<std::size_t>(index)];
        // A fresh record: the entry may hold the copy of an aircraft removed before.
        a = Aircraft{};
        a.id = static_cast<int32_t>(firstId + k);
        a.typeIndex = gm.selection.aircraftType;
        a.routeSerial = -1;
        a.condition = static_cast<int32_t>(gm.order.comfort);
        a.bookValue = purchase ? Saturate(static_cast<int64_t>(gm.order.basePrice) + gm.order.optionsPrice) : 0;
        a.leaseRate = purchase ? 0 : gm.order.basePrice;
        a.serviceLifeMonths = AircraftOrder::NewServiceLife;
        for (int c = 0; c < Classes; ++c) {
            a.seats[c] = gm.cabin.seats[c];
            a.seatPitch[c] = gm.cabin.seatPitch[c];
            a.classC[c] = gm.cabin.serviceCodes[c];
        }
        a.engineOption = gm.order.engineOption;
        a.extraOption = gm.order.extraOption;
        AircraftOptionChoice::ApplyFigures(a, t, {gm.order.engineOption, gm.order.extraOption});
        a.deliveryMonths = immediate || tutorialOrder ? 0 : AircraftOrder::DeliveryMonths;
        gm.fleetCount[PlayerCompany] = index + 1;
    }
}

}  // namespace

bool AircraftOrder::OnSale(const AircraftType& t, int32_t month) {
    return t.availableFromMonth <= month && month < t.availableUntilMonth;
}

bool AircraftOrder::OfferedForLease(const AircraftType& t, int32_t month) { return t.leasable && OnSale(t, month); }

bool AircraftOrder::IsFreighter(const AircraftType& t) { return t.cabinClasses == 0; }

bool AircraftOrder::Usable(const AircraftType& t) {
    if (t.price <= 0) return false;
    return IsFreighter(t) || (t.seats > 0 && t.cabinClasses >= 1 && t.cabinClasses <= Classes);
}

int64_t AircraftOrder::Deposit(const AircraftType& t) { return static_cast<int64_t>(t.price) * 15 / 100; }

int32_t AircraftOrder::MonthlyRate(const AircraftType& t) {
    return static_cast<int32_t>(static_cast<int64_t>(t.price) * 13 / 1000);
}

int32_t AircraftOrder::LeasedCount(const GameManager& gm) {
    int32_t leased = 0;
    const int32_t n = gm.FleetSize(PlayerCompany);
    for (int32_t i = 0; i < n; ++i)
        if (gm.fleets[PlayerCompany][static_cast<std::size_t>(i)].bookValue == 0) ++leased;
    return leased;
}

namespace {

int32_t RefuseUnusable(const GameManager& gm, int type) {
    const AircraftType* t = TypeOf(gm, type);
    if (t && AircraftOrder::Usable(*t)) return 0;
    Debug::LogError(fmt::format("aircraft order refused: aircraft type {} has no usable price, seats or classes", type));
    return AircraftOrder::MessageUnusableType;
}

}  // namespace

int32_t AircraftOrder::CheckLeaseChoice(GameManager& gm, int type) {
    if (const int32_t refusal = RefuseUnusable(gm, type)) return refusal;
    const AircraftType& t = gm.aircraftTypes[static_cast<std::size_t>(type)];
    if (gm.companyMoney[PlayerCompany] < Deposit(t)) return MessageNotEnoughMoney;
    if (0.3f * static_cast<float>(gm.fleetCount[PlayerCompany]) <= static_cast<float>(LeasedCount(gm) + 1))
        return MessageLeaseShare;
    return gm.RefuseFleetAdd(PlayerCompany);
}

int32_t AircraftOrder::CheckPurchaseChoice(GameManager& gm, int type) {
    if (const int32_t refusal = RefuseUnusable(gm, type)) return refusal;
    if (gm.companyMoney[PlayerCompany] < gm.aircraftTypes[static_cast<std::size_t>(type)].price)
        return MessageNotEnoughMoney;
    return gm.RefuseFleetAdd(PlayerCompany);
}

void AircraftOrder::StartOrder(GameManager& gm, bool purchase) {
    gm.order.purchase = purchase;
    gm.order.refit = false;
    gm.order.optionsMoney = 0;
    gm.order.optionsPrice = 0;
    gm.order.engineOption = 0;
    gm.order.extraOption = 0;
    gm.order.quantity = 0;
}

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
    const bool stored = std::any_of(gm.cabin.seats.begin(), gm.cabin.seats.end(), [](int32_t n) { return n != 0; });
    if (stored && StoredCabinUsable(gm)) {
        for (int c = 0; c < Classes; ++c)
            CabinMaths::UnpackServiceCode(gm.cabin.serviceCodes[c], gm.cabin.serviceLevels[c], gm.cabin.optionFlags[c]);
        CabinMaths::LimitToEra(CabinMaths::GameYear(gm.currentMonth), gm.cabin.serviceLevels, gm.cabin.optionFlags);
        return;
    }
    if (stored)
        Debug::Log(fmt::format("the kept cabin of aircraft type {} is out of its limits; the default cabin is used", type));
    DefaultCabin(gm, t);
}

void AircraftOrder::PrepareFreighterLease(GameManager& gm) {
    PrepareOrder(gm);
    gm.order.basePrice = MonthlyRate(OrderType(gm));
}

bool AircraftOrder::IsPurchase(const GameManager& gm) { return gm.order.purchase; }

void AircraftOrder::RefreshTotals(GameManager& gm) {
    const int64_t q = gm.order.quantity;
    gm.order.total = q * (static_cast<int64_t>(gm.order.basePrice) + gm.order.optionsPrice);
    gm.order.optionsMoney = static_cast<int64_t>(gm.order.optionsPrice) * q;
}

int64_t AircraftOrder::ImmediateCost(const GameManager& gm) {
    return static_cast<int64_t>(OrderType(gm).price) * gm.order.quantity / 100000 + 1;
}

std::string AircraftOrder::PointsText(int64_t points) {
    return fmt::format("{} point{}", NumberFormat::FormatLong(points), points == 1 ? "" : "s");
}

int32_t AircraftOrder::CheckQuantityStep(const GameManager& gm, int32_t leasedCount) {
    if (IsPurchase(gm)) return 0;
    const float limit = 0.3f * static_cast<float>(gm.fleetCount[PlayerCompany]);
    return limit <= static_cast<float>(leasedCount + gm.order.quantity + 1) ? MessageLeaseShare : 0;
}

int64_t AircraftOrder::CashCharge(const GameManager& gm) {
    const int64_t q = gm.order.quantity;
    if (IsPurchase(gm)) return q * (static_cast<int64_t>(gm.order.optionsPrice) + gm.order.basePrice);
    return q * Deposit(OrderType(gm));
}

int32_t AircraftOrder::CheckOrder(GameManager& gm) {
    if (gm.companyMoney[PlayerCompany] < CashCharge(gm)) return MessageNotEnoughMoney;
    if (const int32_t refusal = gm.RefuseFleetAdd(PlayerCompany, gm.order.quantity)) return refusal;
    const int64_t lastId = RouteOps::NextAircraftId(gm, PlayerCompany) + gm.order.quantity - 1;
    if (lastId >= GameConstants::AircraftIdLimit) {
        Debug::LogError(fmt::format("aircraft order refused: the aircraft would reach id {}, the limit is {}", lastId,
                                    GameConstants::AircraftIdLimit));
        gm.dialogArgument = std::to_string(gm.FleetCapacity(PlayerCompany));
        return MessageFleetFull;
    }
    return 0;
}

int32_t AircraftOrder::PlaceOrder(GameManager& gm, bool immediate) {
    if (gm.order.quantity < 1 || gm.order.quantity > MaxQuantity || !TypeOf(gm, gm.selection.aircraftType)) {
        Debug::LogError(fmt::format("aircraft order refused: {} aircraft of type {}", gm.order.quantity,
                                    gm.selection.aircraftType));
        return MessageUnusableType;
    }
    if (const int32_t refusal = CheckOrder(gm)) return refusal;
    const int64_t immediateCost = ImmediateCost(gm);
    if (immediate && gm.secondBalance < immediateCost) return MessageNotEnoughPoints;

    const AircraftType& t = OrderType(gm);
    const int64_t options = static_cast<int64_t>(gm.order.optionsPrice) * gm.order.quantity;
    gm.order.optionsMoney = immediate ? immediateCost + options : options;
    if (IsFreighter(t)) {
        gm.cabin.seatPitch = {0, 0, 0};
        gm.cabin.serviceCodes = {0, 0, 0};
        gm.cabin.seats = {t.seats, 0, 0};
    }

    const int64_t charge = CashCharge(gm);
    gm.companyMoney[PlayerCompany] -= charge;
    auto& spent = gm.companies[PlayerCompany].aircraftPurchases[1];
    spent = Saturate(static_cast<int64_t>(spent) + charge);
    if (immediate) gm.secondBalance = Saturate(static_cast<int64_t>(gm.secondBalance) - immediateCost);

    AppendAircraft(gm, immediate);
    SaveCabinPreferences(gm);
    // The next order starts from the default pitches.
    for (int c = 0; c < Classes; ++c) gm.cabin.seatPitch[c] = CabinMaths::DefaultPitch(c);
    return 0;
}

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
