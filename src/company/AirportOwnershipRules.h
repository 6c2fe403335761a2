#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class GameManager;
struct AirportState;

// What the player may do as an airport's owner, and what it costs: buying an
// unowned airport, its income and the five fees the owner sets, selling and
// renaming it, acquiring one through the game server, the three businesses
// of an airport and ordering the next level. Every action is the player's
// (company 0, owner 1) whatever company is being viewed, and checks the
// airport's owner itself. An action returns 0 when it was carried out, else
// the message that refuses it, with nothing written.
class AirportOwnershipRules {
public:
    AirportOwnershipRules() = delete;

    // AirportState::owner of the player's airports.
    static constexpr int32_t PlayerOwner = 1;
    static constexpr int32_t TopLevel = 7;

    // Refusals and questions.
    static constexpr int NotEnoughMoney = 44;
    static constexpr int NotEnoughPoints = 58;
    // An action on an airport that is not the player's, an upgrade past the
    // top level or while one is under way, a business with no price.
    static constexpr int NotAvailable = 2;
    static constexpr int AlreadyOwned = 114;
    static constexpr int Separator = 152;
    static constexpr int NameTooShort = 201;
    static constexpr int CodeCharacter = 106;
    static constexpr int CodeLength = 203;
    static constexpr int AcquireEntry = 107;

    static bool IsAirport(int airport);
    static bool PlayerOwns(const GameManager& gm, int airport);

    // ---- buying an unowned airport, and the sale price ----
    // 300,000 at level 0 up to 4,600,000 from level 7 on; nothing below level 0.
    static int32_t LevelAmount(int level);
    // Level amount + 300,000 + 400 x int(2A + B), the demands summed in
    // single precision and truncated before the multiplication.
    static int64_t AirportPrice(const GameManager& gm, int airport);
    // The picture of a level, 1 to 8 (a level below 0 shows the first).
    static int LevelPicture(int level);
    // 114 when anyone owns it (the player too), 44 / 58 when the cash or
    // the second balance falls short.
    static int PurchaseRefusal(const GameManager& gm, int airport, int32_t secondPrice = 0);
    static int Buy(GameManager& gm, int airport, int32_t secondPrice = 0);

    // What the owner gets for the airport: 90 % of its price, in single
    // precision, truncated. The sale question shows it and the sale pays it.
    static int64_t SaleCredit(const GameManager& gm, int airport);
    static int Sell(GameManager& gm, int airport);

    // ---- income and fees ----
    static constexpr int FeeCount = 5;
    static constexpr int IncomeLineCount = 8;
    using Fees = std::array<int32_t, FeeCount>;
    // Slot fee, facility A, B, E and C prices.
    static constexpr Fees FeeMaxima{8, 72, 104, 67, 432};
    static Fees ReadFees(const AirportState& s);
    // Button i of the steppers: 2k lowers fee k, 2k + 1 raises it, inside
    // 0 .. its maximum; false when it did not move.
    static bool StepFee(Fees& fees, int button);
    // Writes the fees, each held inside its bounds.
    static int ApplyFees(GameManager& gm, int airport, const Fees& fees);
    static std::array<int32_t, IncomeLineCount> IncomeLines(const AirportState& s);
    static int64_t IncomeTotal(const AirportState& s);

    // ---- names and codes ----
    // The characters a code may hold.
    static constexpr std::string_view CodeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr int CodeChars = 3;
    // True when every character is of the alphabet (an empty text too).
    static bool HasOnlyAllowedChars(std::string_view text);
    static std::string UpperCased(std::string_view text);
    // 152 with a save or network separator character, 201 at 3 characters or fewer.
    static int NameRefusal(std::string_view name);
    // Of the upper-cased code: 106 a character outside the alphabet, 203 not 3 long.
    static int CodeRefusal(std::string_view code);
    // Writes the name and the (upper-cased) code.
    static int Rename(GameManager& gm, int airport, std::string_view name, std::string_view code);

    // ---- acquiring an airport through the game server ----
    // In the order the player meets them: 114 owned by anyone, 44 cash,
    // 58 second balance, then the entries: 152 / 106 a character that
    // cannot be sent, 107 a code not 3 long or a name of 3 or fewer.
    static int AcquireRefusal(const GameManager& gm, int airport, std::string_view name, std::string_view code);
    // The server accepted: checks everything again, then charges both
    // prices, makes the player the owner at level -2 under the new name and
    // code, and marks it as the airport just acquired.
    static int ApplyAcquisition(GameManager& gm, int airport, std::string_view name, std::string_view code);

    // ---- the three businesses of an airport (0 A, 1 B, 2 C) ----
    static constexpr int BusinessCount = 3;
    static int32_t BusinessPrice(const GameManager& gm, int airport, int item);
    static bool BusinessHeld(const GameManager& gm, int airport, int item);
    static int32_t BusinessIncome(const GameManager& gm, int airport, int item);
    // 90 % of the price, in single precision, truncated.
    static int64_t BusinessSaleCredit(int32_t price);
    // 2 for an item that is none or has no price, 44 when a purchase is not covered.
    static int TradeRefusal(const GameManager& gm, int airport, int item);
    // Sells a held business, buys one not held.
    static int Trade(GameManager& gm, int airport, int item);

    // ---- ordering the next level ----
    // The level an order leads to: one up, or level 0 from below it.
    static int NextLevel(int level);
    // 300,000 from level 0 (and from below it) up to 1,200,000 from level 6; 0 at the top.
    static int32_t UpgradePrice(int level);
    // Slot capacity of the level an order leads to.
    static int32_t NextCapacity(int level);
    static bool UpgradePending(const GameManager& gm, int airport);
    // 2 for an airport not the player's, at the top level or with an order
    // under way; 44 when the cash does not cover the price.
    static int UpgradeRefusal(const GameManager& gm, int airport);
    // Pays and schedules the level three month ends ahead.
    static int OrderUpgrade(GameManager& gm, int airport);
    static constexpr int32_t UpgradeMonths = 3;
};
