#pragma once

#include <cstdint>
#include <string>

// The figures every screen shows: whole numbers in groups of three digits, and money.
// The game counts money in thousands of dollars (cash, value, income, costs, prices of
// aircraft, airports and fuel); fares and other figures per passenger are whole dollars.
// Every money figure on a screen comes from one of the money formats here, so that a
// total never stands in one scale beside a fare in another. The texts are the same in
// every locale.
class NumberFormat {
public:
    static std::string FormatInt(int32_t value);
    static std::string FormatLong(int64_t value);

    // A total in the game's money unit (a thousand dollars), shortened to its unit:
    // "$850K", "$3.9M", "$300M", "$1.2B", "-$181K", "$0". One decimal below a hundred of the
    // unit, cut toward zero; the sign goes before the currency.
    static std::string FormatMoney(int64_t thousands);
    // A price in the money unit that keeps a fraction of it (fuel, a unit at a time):
    // "$260.4K" below a thousand of the unit, above that as FormatMoney.
    static std::string FormatMoneyPrice(double thousands);
    // A fare or another figure per passenger, in whole dollars: "$157", "$1,250", "-$12".
    static std::string FormatDollars(int64_t dollars);
    // A figure per passenger with its cents: "$1.25", "$0.50".
    static std::string FormatCents(double dollars);
};
