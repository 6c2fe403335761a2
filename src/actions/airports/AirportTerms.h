#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "actions/Action.h"
#include "state/Airport.h"
#include "state/AirportState.h"
#include "state/CompanyAirport.h"
#include "state/GameConstants.h"

class GameManager;

// What the airport actions of an owner check and charge, and what the
// screens that offer them show beforehand: whose an airport is, what it
// fetches bought and sold, the bounds of the five fees an owner sets, the
// names and codes an owner may give it, what its three businesses cost and
// fetch, and what an upgrade costs and whether one is under way. Every term is
// the player's (company 0, owner 1), whatever company is being viewed.
class AirportTerms {
public:
    AirportTerms() = delete;

    // AirportState::owner of the player's airports.
    static constexpr int32_t PlayerOwner = 1;
    static constexpr int32_t TopLevel = 7;

    static bool IsAirport(int airport);
    static bool PlayerOwns(const GameManager& gm, int airport);

    // ---- buying and selling ----
    // 300,000 at level 0 up to 4,600,000 from level 7 on; nothing below level 0.
    static int32_t LevelAmount(int level);
    // Level amount + 300,000 + 400 x int(2A + B), the demands summed in
    // single precision and truncated before the multiplication.
    static int64_t AirportPrice(const GameManager& gm, int airport);
    // What the owner gets for the airport: 90 % of its price, in single
    // precision, truncated. The sale question shows it and the sale pays it.
    static int64_t SaleCredit(const GameManager& gm, int airport);

    // ---- fees ----
    static constexpr int FeeCount = 5;
    using Fees = std::array<int32_t, FeeCount>;
    // Slot fee, facility A, B, E and C prices.
    static constexpr Fees FeeMaxima{8, 72, 104, 67, 432};
    static constexpr std::array<int32_t AirportState::*, FeeCount> FeeFields{
        &AirportState::slotFee, &AirportState::facilityAPrice, &AirportState::facilityBPrice,
        &AirportState::facilityEPrice, &AirportState::facilityCPrice};
    static Fees ReadFees(const AirportState& s);

    // ---- names and codes ----
    // The characters a code may hold.
    static constexpr std::string_view CodeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr int CodeChars = 3;
    // True when every character is of the alphabet (an empty text too).
    static bool HasOnlyAllowedChars(std::string_view text);
    static std::string UpperCased(std::string_view text);
    // Refuses a name with a save or network separator character
    // (CharacterNotAllowed), then one of 3 characters or fewer (NameTooShort).
    static actions::Verdict CheckName(std::string_view name);
    // Of the upper-cased code: refuses a character outside the alphabet
    // (CodeCharacterNotAllowed), then a code not 3 long (CodeLength).
    static actions::Verdict CheckCode(std::string_view code);

    // ---- the three businesses of an airport (0 A, 1 B, 2 C) ----
    static constexpr int BusinessCount = 3;
    // Each business's fields: the asset column that prices it (B is priced by
    // the thirteenth column and C by the twelfth), the player's held flag and
    // its income.
    struct Business {
        int32_t Airport::*price;
        int32_t CompanyAirport::*held;
        int32_t CompanyAirport::*income;
    };
    static constexpr std::array<Business, BusinessCount> Businesses{{
        {&Airport::assetValueEleven, &CompanyAirport::businessA, &CompanyAirport::businessAIncome},
        {&Airport::assetValueThirteen, &CompanyAirport::businessB, &CompanyAirport::businessBIncome},
        {&Airport::assetValueTwelve, &CompanyAirport::businessC, &CompanyAirport::businessCIncome},
    }};
    // True for an airport of the table and an item that is a business.
    static bool IsBusiness(int airport, int item);
    static int32_t BusinessPrice(const GameManager& gm, int airport, int item);
    static bool BusinessHeld(const GameManager& gm, int airport, int item);
    // 90 % of the price, in single precision, truncated.
    static int64_t BusinessSaleCredit(int32_t price);

    // ---- ordering the next level ----
    static constexpr int32_t UpgradeMonths = 3;
    // 300,000 from level 0 (and from below it) up to 1,200,000 from level 6; 0 at the top.
    static int32_t UpgradePrice(int level);
    static bool UpgradePending(const GameManager& gm, int airport);
};
