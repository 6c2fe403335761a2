#pragma once

#include <cstdint>
#include <string>

// The figures every screen shows: whole numbers in groups of three digits, and money with
// a unit step once the amount reaches a billion. The texts are the same in every locale.
class NumberFormat {
public:
    static std::string FormatInt(int32_t value);
    static std::string FormatLong(int64_t value);
    // Below 1,000,000,000 the full amount; from there in thousands, from 1e12 in millions and
    // from 1e15 in billions, always cut toward zero. The sign stays inside the unit.
    static std::string FormatMoney(int64_t amount);
};
