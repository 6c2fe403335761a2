/*
 * Holds the shared rules behind the player's airport actions: index and ownership tests, prices,
 * name and code checks, and the state of upgrades. The functions read the world without changing
 * it, and those that index a table by airport test the index first, answering 0 or false for one
 * outside it. Buying and sale prices build on each other, SaleCredit taking its share of
 * AirportPrice.
 */
#include "actions/airports/AirportTerms.h"

#include <algorithm>

#include "state/TypedNames.h"
#include "simulation/AirportTurnSteps.h"
#include "state/AirportState.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

namespace {

// A float amount truncated toward zero, held inside what money can be.
int64_t TruncMoney(float value) {
    // The bound keeps the cast to int64_t defined for huge or infinite amounts.
    constexpr float Limit = 1e15f;
    // Written as a negated comparison so that NaN enters this branch too; NaN is not below zero
    // and so gives 0, while a large negative amount gives the negative bound.
    if (!(value > -Limit)) return value < 0 ? -static_cast<int64_t>(Limit) : 0;
    return static_cast<int64_t>(std::min(value, Limit));
}

// 90 % of an amount, in single precision as the sale question shows it.
int64_t NinetyPercent(int64_t amount) { return TruncMoney(static_cast<float>(amount) * 0.9f); }

}  // namespace

bool AirportTerms::IsAirport(int airport) { return airport >= 0 && airport < GameConstants::AirportSlots; }

bool AirportTerms::PlayerOwns(const GameManager& gm, int airport) {
    return IsAirport(airport) && gm.airportStates[airport].owner == PlayerOwner;
}

// ---- buying and selling ----

int32_t AirportTerms::LevelAmount(int level) {
    static constexpr std::array<int32_t, 8> amounts{300'000,   600'000,   1'000'000, 1'500'000,
                                                    2'050'000, 2'650'000, 3'400'000, 4'600'000};
    // Levels below 0 are airports acquired but not yet open; they add nothing to the price and
    // must not reach the index below.
    if (level < 0) return 0;
    return amounts[static_cast<size_t>(std::min(level, TopLevel))];
}

int64_t AirportTerms::AirportPrice(const GameManager& gm, int airport) {
    if (!IsAirport(airport)) return 0;
    const Airport& a = gm.airports[airport];
    const float demand = 2.0f * a.demandAScaled + a.demandBScaled;
    // At level 2 with demands A 100 and B 50, the sum is 250 and the price 1,000,000 + 300,000 +
    // 100,000 = 1,400,000; SaleCredit makes 1,260,000 of it. TruncMoney's bound keeps the product
    // by 400 inside 64 bits.
    return int64_t{LevelAmount(gm.airportStates[airport].level)} + 300'000 + 400 * TruncMoney(demand);
}

int64_t AirportTerms::SaleCredit(const GameManager& gm, int airport) {
    return NinetyPercent(AirportPrice(gm, airport));
}

// ---- fees ----

AirportTerms::Fees AirportTerms::ReadFees(const AirportState& s) {
    Fees fees{};
    for (size_t k = 0; k < fees.size(); ++k) fees[k] = s.*FeeFields[k];
    return fees;
}

// ---- names and codes ----

bool AirportTerms::HasOnlyAllowedChars(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return CodeAlphabet.find(c) != std::string_view::npos; });
}

// Changes only a to z; other bytes, those of multi-byte characters included, stay as they are and
// then fail the alphabet test.
std::string AirportTerms::UpperCased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

actions::Verdict AirportTerms::CheckName(std::string_view name) {
    if (!typed_names::HoldsNoSeparator(name)) return actions::Verdict::Refuse(MessageId::CharacterNotAllowed);
    if (typed_names::CharCount(name) <= 3) return actions::Verdict::Refuse(MessageId::NameTooShort);
    return actions::Verdict::Ok();
}

actions::Verdict AirportTerms::CheckCode(std::string_view code) {
    const std::string upper = UpperCased(code);
    if (!HasOnlyAllowedChars(upper)) return actions::Verdict::Refuse(MessageId::CodeCharacterNotAllowed);
    // Bytes equal characters here because the alphabet test has already passed. "ab" gets this
    // refusal, "a1" the one before it.
    if (static_cast<int>(upper.size()) != CodeChars) return actions::Verdict::Refuse(MessageId::CodeLength);
    return actions::Verdict::Ok();
}

// ---- businesses ----

bool AirportTerms::IsBusiness(int airport, int item) { return IsAirport(airport) && item >= 0 && item < BusinessCount; }

int32_t AirportTerms::BusinessPrice(const GameManager& gm, int airport, int item) {
    // Reads the price through the member pointer of the business's row in Businesses, so the item
    // order of that table decides which column applies.
    return IsBusiness(airport, item) ? gm.airports[airport].*Businesses[static_cast<size_t>(item)].price : 0;
}

bool AirportTerms::BusinessHeld(const GameManager& gm, int airport, int item) {
    if (!IsBusiness(airport, item)) return false;
    return gm.companyAirports[GameConstants::PlayerCompany][airport].*Businesses[static_cast<size_t>(item)].held > 0;
}

int64_t AirportTerms::BusinessSaleCredit(int32_t price) { return NinetyPercent(price); }

// ---- upgrades ----

int32_t AirportTerms::UpgradePrice(int level) {
    // The top level must leave before the call below, as there is no next step to price.
    if (level >= TopLevel) return 0;
    // An airport not yet open is opened at the price of the first step.
    return AirportTurnSteps::UpgradePrice(std::max(level, 0));
}

bool AirportTerms::UpgradePending(const GameManager& gm, int airport) {
    if (!IsAirport(airport)) return false;
    const AirportState& s = gm.airportStates[airport];
    // Either a running countdown or a due month still ahead counts as pending; in the due month
    // itself the second test no longer holds.
    return s.upgradeCountdown > 0 || gm.currentMonth < s.upgradeDueMonth;
}
