#include "company/AirportOwnershipRules.h"

#include <algorithm>
#include <cmath>

#include "simulation/AirportTurnSteps.h"
#include "state/AirportState.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "ui/TypedText.h"

namespace {

using Rules = AirportOwnershipRules;
constexpr int Player = GameConstants::PlayerCompany;

int64_t& Cash(GameManager& gm) { return gm.companyMoney[Player]; }
int64_t Cash(const GameManager& gm) { return gm.companyMoney[Player]; }

// A float amount truncated toward zero, held inside what money can be.
int64_t TruncMoney(float value) {
    constexpr float Limit = 1e15f;
    if (!(value > -Limit)) return value < 0 ? -static_cast<int64_t>(Limit) : 0;
    return static_cast<int64_t>(std::min(value, Limit));
}

// 90 % of an amount, in single precision as the sale question shows it.
int64_t NinetyPercent(int64_t amount) { return TruncMoney(static_cast<float>(amount) * 0.9f); }

// The field of fee k, writable or not as the state is.
template <class State>
auto& FeeField(State& s, int k) {
    switch (k) {
        case 0:
            return s.slotFee;
        case 1:
            return s.facilityAPrice;
        case 2:
            return s.facilityBPrice;
        case 3:
            return s.facilityEPrice;
        default:
            return s.facilityCPrice;
    }
}

}  // namespace

bool Rules::IsAirport(int airport) { return airport >= 0 && airport < GameConstants::AirportSlots; }

bool Rules::PlayerOwns(const GameManager& gm, int airport) {
    return IsAirport(airport) && gm.airportStates[airport].owner == PlayerOwner;
}

// ---- buying and selling ----

int32_t Rules::LevelAmount(int level) {
    static constexpr std::array<int32_t, 8> amounts{300'000,   600'000,   1'000'000, 1'500'000,
                                                    2'050'000, 2'650'000, 3'400'000, 4'600'000};
    if (level < 0) return 0;
    return amounts[static_cast<size_t>(std::min(level, TopLevel))];
}

int64_t Rules::AirportPrice(const GameManager& gm, int airport) {
    if (!IsAirport(airport)) return 0;
    const Airport& a = gm.airports[airport];
    const float demand = 2.0f * a.demandAScaled + a.demandBScaled;
    return int64_t{LevelAmount(gm.airportStates[airport].level)} + 300'000 + 400 * TruncMoney(demand);
}

int Rules::LevelPicture(int level) { return std::clamp(level, 0, TopLevel) + 1; }

int Rules::PurchaseRefusal(const GameManager& gm, int airport, int32_t secondPrice) {
    if (!IsAirport(airport) || gm.airportStates[airport].owner != 0) return AlreadyOwned;
    if (Cash(gm) < AirportPrice(gm, airport)) return NotEnoughMoney;
    if (gm.secondBalance < secondPrice) return NotEnoughPoints;
    return 0;
}

int Rules::Buy(GameManager& gm, int airport, int32_t secondPrice) {
    if (const int refusal = PurchaseRefusal(gm, airport, secondPrice)) return refusal;
    Cash(gm) -= AirportPrice(gm, airport);
    gm.secondBalance -= secondPrice;
    gm.airportStates[airport].owner = PlayerOwner;
    return 0;
}

int64_t Rules::SaleCredit(const GameManager& gm, int airport) { return NinetyPercent(AirportPrice(gm, airport)); }

int Rules::Sell(GameManager& gm, int airport) {
    if (!PlayerOwns(gm, airport)) return NotAvailable;
    Cash(gm) += SaleCredit(gm, airport);
    gm.airportStates[airport].owner = 0;
    return 0;
}

// ---- income and fees ----

Rules::Fees Rules::ReadFees(const AirportState& s) {
    Fees fees{};
    for (int k = 0; k < FeeCount; ++k) fees[static_cast<size_t>(k)] = FeeField(s, k);
    return fees;
}

bool Rules::StepFee(Fees& fees, int button) {
    if (button < 0 || button >= 2 * FeeCount) return false;
    const auto k = static_cast<size_t>(button / 2);
    if (button % 2 == 1) {
        if (fees[k] >= FeeMaxima[k]) return false;
        ++fees[k];
    } else {
        if (fees[k] <= 0) return false;
        --fees[k];
    }
    return true;
}

int Rules::ApplyFees(GameManager& gm, int airport, const Fees& fees) {
    if (!PlayerOwns(gm, airport)) return NotAvailable;
    AirportState& s = gm.airportStates[airport];
    for (int k = 0; k < FeeCount; ++k)
        FeeField(s, k) = std::clamp(fees[static_cast<size_t>(k)], 0, FeeMaxima[static_cast<size_t>(k)]);
    return 0;
}

std::array<int32_t, Rules::IncomeLineCount> Rules::IncomeLines(const AirportState& s) {
    return {s.slotIncome,      s.facilityAIncome,       s.facilityBIncome, s.facilityDIncome,
            s.facilityEIncome, s.maintenanceBaseIncome, s.facilityCIncome, s.otherIncome};
}

int64_t Rules::IncomeTotal(const AirportState& s) {
    int64_t total = 0;
    for (const int32_t line : IncomeLines(s)) total += line;
    return total;
}

// ---- names and codes ----

bool Rules::HasOnlyAllowedChars(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return CodeAlphabet.find(c) != std::string_view::npos; });
}

std::string Rules::UpperCased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

int Rules::NameRefusal(std::string_view name) {
    if (!TypedText::HasNoSeparatorChar(name)) return Separator;
    if (TypedText::CharCount(name) <= 3) return NameTooShort;
    return 0;
}

int Rules::CodeRefusal(std::string_view code) {
    const std::string upper = UpperCased(code);
    if (!HasOnlyAllowedChars(upper)) return CodeCharacter;
    if (static_cast<int>(upper.size()) != CodeChars) return CodeLength;
    return 0;
}

int Rules::Rename(GameManager& gm, int airport, std::string_view name, std::string_view code) {
    if (!PlayerOwns(gm, airport)) return NotAvailable;
    if (const int refusal = NameRefusal(name)) return refusal;
    if (const int refusal = CodeRefusal(code)) return refusal;
    AirportState& s = gm.airportStates[airport];
    s.textA = std::string(name);
    s.textB = UpperCased(code);
    return 0;
}

// ---- acquisition ----

int Rules::AcquireRefusal(const GameManager& gm, int airport, std::string_view name, std::string_view code) {
    if (!IsAirport(airport) || gm.airportStates[airport].owner != 0) return AlreadyOwned;
    if (Cash(gm) < gm.selection.airportPrice) return NotEnoughMoney;
    if (gm.secondBalance < gm.selection.airportPriceSecond) return NotEnoughPoints;
    if (!TypedText::HasNoSeparatorChar(name) || !TypedText::HasNoSeparatorChar(code)) return Separator;
    if (!HasOnlyAllowedChars(UpperCased(code))) return CodeCharacter;
    if (static_cast<int>(code.size()) != CodeChars) return AcquireEntry;
    if (TypedText::CharCount(name) <= 3) return AcquireEntry;
    return 0;
}

int Rules::ApplyAcquisition(GameManager& gm, int airport, std::string_view name, std::string_view code) {
    if (const int refusal = AcquireRefusal(gm, airport, name, code)) return refusal;
    Cash(gm) -= gm.selection.airportPrice;
    gm.secondBalance -= gm.selection.airportPriceSecond;
    AirportState& s = gm.airportStates[airport];
    s.owner = PlayerOwner;
    s.level = -2;
    s.textA = std::string(name);
    s.textB = UpperCased(code);
    gm.screens.acquiredAirport = airport;
    return 0;
}

// ---- businesses ----

int32_t Rules::BusinessPrice(const GameManager& gm, int airport, int item) {
    if (!IsAirport(airport)) return 0;
    const Airport& a = gm.airports[airport];
    // B is priced by the thirteenth asset column and C by the twelfth.
    switch (item) {
        case 0:
            return a.assetValueEleven;
        case 1:
            return a.assetValueThirteen;
        case 2:
            return a.assetValueTwelve;
        default:
            return 0;
    }
}

namespace {

// The player's held flag of business `item` at the airport; null when there is none.
template <class World>
auto* HeldFlag(World& gm, int airport, int item) {
    decltype(&gm.companyAirports[Player][0].businessA) none = nullptr;
    if (!Rules::IsAirport(airport)) return none;
    auto& ca = gm.companyAirports[Player][airport];
    switch (item) {
        case 0:
            return &ca.businessA;
        case 1:
            return &ca.businessB;
        case 2:
            return &ca.businessC;
        default:
            return none;
    }
}

}  // namespace

bool Rules::BusinessHeld(const GameManager& gm, int airport, int item) {
    const int32_t* flag = HeldFlag(gm, airport, item);
    return flag && *flag > 0;
}

int32_t Rules::BusinessIncome(const GameManager& gm, int airport, int item) {
    if (!IsAirport(airport)) return 0;
    const CompanyAirport& ca = gm.companyAirports[Player][airport];
    switch (item) {
        case 0:
            return ca.businessAIncome;
        case 1:
            return ca.businessBIncome;
        case 2:
            return ca.businessCIncome;
        default:
            return 0;
    }
}

int64_t Rules::BusinessSaleCredit(int32_t price) { return NinetyPercent(price); }

int Rules::TradeRefusal(const GameManager& gm, int airport, int item) {
    const int32_t price = BusinessPrice(gm, airport, item);
    if (!HeldFlag(gm, airport, item) || price <= 0) return NotAvailable;
    if (!BusinessHeld(gm, airport, item) && Cash(gm) < price) return NotEnoughMoney;
    return 0;
}

int Rules::Trade(GameManager& gm, int airport, int item) {
    if (const int refusal = TradeRefusal(gm, airport, item)) return refusal;
    const int32_t price = BusinessPrice(gm, airport, item);
    int32_t* flag = HeldFlag(gm, airport, item);
    if (*flag > 0) {
        *flag = 0;
        Cash(gm) += BusinessSaleCredit(price);
    } else {
        *flag = 1;
        Cash(gm) -= price;
    }
    return 0;
}

// ---- upgrades ----

int Rules::NextLevel(int level) { return level < 0 ? 0 : level + 1; }

int32_t Rules::UpgradePrice(int level) {
    if (level >= TopLevel) return 0;
    // An airport not yet open is opened at the price of the first step.
    return AirportTurnSteps::UpgradePrice(std::max(level, 0));
}

int32_t Rules::NextCapacity(int level) { return AirportTurnSteps::LevelCapacity(NextLevel(level)); }

bool Rules::UpgradePending(const GameManager& gm, int airport) {
    if (!IsAirport(airport)) return false;
    const AirportState& s = gm.airportStates[airport];
    return s.upgradeCountdown > 0 || gm.currentMonth < s.upgradeDueMonth;
}

int Rules::UpgradeRefusal(const GameManager& gm, int airport) {
    if (!PlayerOwns(gm, airport)) return NotAvailable;
    if (gm.airportStates[airport].level >= TopLevel || UpgradePending(gm, airport)) return NotAvailable;
    if (Cash(gm) < UpgradePrice(gm.airportStates[airport].level)) return NotEnoughMoney;
    return 0;
}

int Rules::OrderUpgrade(GameManager& gm, int airport) {
    if (const int refusal = UpgradeRefusal(gm, airport)) return refusal;
    AirportState& s = gm.airportStates[airport];
    s.upgradeCountdown = UpgradeMonths;
    Cash(gm) -= UpgradePrice(s.level);
    s.upgradeDueMonth = gm.currentMonth + UpgradeMonths;
    return 0;
}
