#pragma once

#include <array>
#include <cstdint>

// The numbers of an aircraft's cabin: how its floor is shared among the three
// seat classes (0 economy, 1 business, 2 first), how many seats a share holds
// at its pitch, what the cabin costs and how comfortable it is, and what each
// decade offers. The player's cabin editor, the refit of owned aircraft and the
// rivals' purchases all count with these, in single precision and in the
// written order.
//
// A seat of class c takes ClassFactorTable[c] economy seats of floor at the
// class's standard pitch, scaled by its own pitch over the standard.
class CabinMaths {
public:
    CabinMaths() = delete;

    static constexpr int Classes = 3;
    static constexpr int Options = 4;
    using Counts = std::array<int32_t, Classes>;  // seats, pitches, service levels or codes, per class
    using Shares = std::array<float, Classes>;
    using Flags = std::array<bool, Options>;
    using Grid = std::array<Flags, Classes>;

    // ---- the service code of a class: level + 8 f0 + 16 f1 + 32 f2 + 64 f3 ----
    static int32_t PackServiceCode(int32_t level, const Flags& flags);
    static void UnpackServiceCode(int32_t code, int32_t& level, Flags& flags);
    // A code the cabin can hold: a level 0 to 4 and the four flags.
    static bool ValidServiceCode(int32_t code);

    // ---- pitch, per class ----
    static int32_t StandardPitch(int seatClass);
    // trunc(standard × 1.4 + 0.5): 39, 64 and 87.
    static int32_t WidestPitch(int seatClass);
    // trunc(standard × 1.2), the pitch of a new cabin.
    static int32_t DefaultPitch(int seatClass);

    // ---- seats and shares ----
    // The seats of the class that fit `share` of a cabin of `typeSeats`
    // all-economy seats at `pitch`: trunc(share × typeSeats / factor / (pitch /
    // standard)). None without seats or pitch (bad data never divides by zero).
    static int32_t SeatsForShare(int seatClass, float share, int32_t typeSeats, int32_t pitch);
    // The seats of a new cabin of 1, 2 or 3 classes: all economy; 80 % economy
    // and 20 % of the floor in business; or 70 %, 20 % and 10 %. Any other
    // class count gets all economy.
    static Counts DefaultSeats(int classes, int32_t typeSeats);
    // The share of the floor each class's seats take at their pitch (0 for a
    // type without seats).
    static Shares SharesOf(int32_t typeSeats, const Counts& pitch, const Counts& seats);
    // The shares of the seats as they stand, the floor left over by truncation
    // spread evenly over the classes that have seats, and their seats counted
    // again from the enlarged shares. Classes without seats keep 0 and share 0.
    static void NormaliseShares(int32_t typeSeats, const Counts& pitch, Counts& seats, Shares& share);
    // The shares of the bar's two boundaries (first class at the front, value
    // 0; economy at the back): one class takes it all; two classes split at s2;
    // three classes split at s1 and s2 less the gap between them. Other class
    // counts leave the shares and return false.
    static bool SharesFromBoundaries(int classes, float s1, float s2, float gap, Shares& share);

    // ---- money ----
    // The service of the seats: sum of trunc(seats × service cost × (level × 0.3 + 1)).
    static int32_t ServiceCost(const Counts& seats, const Counts& levels);
    // The options set on the seats: sum of seats × OptionCostTable / 10 (whole units).
    static int32_t OptionCost(const Counts& seats, const Grid& grid);

    enum class Use { Purchase, Lease, Refit };
    struct Cost {
        int32_t cost = 0;   // the aircraft with its cabin, its monthly lease rate, or the refit
        int32_t spend = 0;  // what the seats' service and options add, which raises comfort
    };
    // The frame (the price, a tenth of it for a refit) less one unit a seat,
    // plus the seats' service and options; a lease pays 1.3 % of that a month.
    static Cost CabinCost(Use use, int32_t price, int32_t typeSeats, const Counts& seats, const Counts& levels,
                          const Grid& grid);
    // The refit of an aircraft with 181 months of service or more left costs 40 % of the unit.
    static int32_t RefitCharge(int32_t unit, int32_t serviceLifeMonths);

    // ---- comfort, in tenths of a percent ----
    // The type's comfort base for the year: base × 1000 / (years since 1960 + 40).
    static float BaseComfort(int32_t comfortBase, int32_t month);
    // The same in whole percent, as the type cards show it.
    static int32_t ComfortPercent(int32_t comfortBase, int32_t month);
    // The base, plus the room of the seats against 1.2 times the standard
    // pitch, plus 1, plus what the seats' spend is worth against the price.
    static float Comfort(int32_t comfortBase, int32_t month, const Counts& pitch, const Shares& share, int32_t spend,
                         int32_t price);
    // An aged aircraft's refit reaches less: (months left + 24) / 240, kept within 0.85 to 1.
    static float RefitAgeFactor(int32_t serviceLifeMonths);

    // ---- what each decade offers ----
    static int32_t GameYear(int32_t month) { return month / 12 + 1960; }
    struct Offers {
        int32_t optionCount = 0;  // options 0 to optionCount - 1 can be set
        int32_t levelCount = 1;   // service levels 0 to levelCount - 1
    };
    // Up to 1969 nothing; the 1970s one option and two levels; the 1980s two
    // and three; the 1990s four and four; from 2000 four and five.
    static Offers OffersOfYear(int32_t year);
    // Caps the service levels to the year's and clears the options it does not offer.
    static void LimitToEra(int32_t year, Counts& levels, Grid& grid);
};
