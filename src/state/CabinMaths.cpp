#include "state/CabinMaths.h"

#include <algorithm>
#include <cmath>

#include "state/ConstantData.h"
#include "state/Truncate.h"

using ConstantData::ClassFactorTable;
using ConstantData::OptionCostTable;
using ConstantData::SeatPitchBaseTable;
using ConstantData::SeatServiceCostTable;

namespace {

int32_t Trunc(float v) { return TruncateToInt(v); }

int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

bool ValidClass(int c) { return c >= 0 && c < CabinMaths::Classes; }

}  // namespace

int32_t CabinMaths::PackServiceCode(int32_t level, const Flags& flags) {
    int32_t code = level;
    for (int k = 0; k < Options; ++k)
        if (flags[k]) code += 1 << (k + 3);
    return code;
}

void CabinMaths::UnpackServiceCode(int32_t code, int32_t& level, Flags& flags) {
    level = code % 8;
    flags[0] = code % 64 % 32 % 16 / 8 != 0;
    flags[1] = code % 64 % 32 / 16 != 0;
    flags[2] = code % 64 / 32 != 0;
    flags[3] = code / 64 != 0;
}

bool CabinMaths::ValidServiceCode(int32_t code) { return code >= 0 && code < 128 && code % 8 <= 4; }

int32_t CabinMaths::StandardPitch(int c) { return ValidClass(c) ? SeatPitchBaseTable[c] : 0; }

int32_t CabinMaths::WidestPitch(int c) { return Trunc(static_cast<float>(StandardPitch(c)) * 1.4f + 0.5f); }

int32_t CabinMaths::DefaultPitch(int c) { return Trunc(static_cast<float>(StandardPitch(c)) * 1.2f); }

int32_t CabinMaths::SeatsForShare(int c, float share, int32_t typeSeats, int32_t pitch) {
    if (!ValidClass(c) || typeSeats <= 0 || pitch <= 0) return 0;
    return Trunc(share * static_cast<float>(typeSeats) / ClassFactorTable[c] /
                 (static_cast<float>(pitch) / static_cast<float>(SeatPitchBaseTable[c])));
}

CabinMaths::Counts CabinMaths::DefaultSeats(int classes, int32_t typeSeats) {
    const float n = static_cast<float>(typeSeats);
    switch (classes) {
        case 2:
            return {Trunc(n * 0.8f), Trunc(n * 0.2f / ClassFactorTable[1]), 0};
        case 3:
            return {Trunc(n * 0.7f), Trunc(n * 0.2f / ClassFactorTable[1]), Trunc(n * 0.1f / ClassFactorTable[2])};
        default:
            return {typeSeats, 0, 0};
    }
}

CabinMaths::Shares CabinMaths::SharesOf(int32_t typeSeats, const Counts& pitch, const Counts& seats) {
    Shares share{};
    if (typeSeats <= 0) return share;
    const float t = static_cast<float>(typeSeats);
    for (int c = 0; c < Classes; ++c)
        share[c] = static_cast<float>(seats[c]) * ClassFactorTable[c] *
                   (static_cast<float>(pitch[c]) / static_cast<float>(SeatPitchBaseTable[c])) / t;
    return share;
}

void CabinMaths::NormaliseShares(int32_t typeSeats, const Counts& pitch, Counts& seats, Shares& share) {
    if (typeSeats <= 0) {
        seats = {0, 0, 0};
        share = {0, 0, 0};
        return;
    }
    share = SharesOf(typeSeats, pitch, seats);
    float free = 1.0f;
    int used = 0;
    for (int c = 0; c < Classes; ++c) {
        free = free - share[c];
        if (share[c] > 0.0f) ++used;
    }
    if (free > 0.0f && used > 0)
        for (int c = 0; c < Classes; ++c)
            if (seats[c] > 0) share[c] = share[c] + free / static_cast<float>(used);
    for (int c = 0; c < Classes; ++c)
        if (seats[c] > 0) seats[c] = SeatsForShare(c, share[c], typeSeats, pitch[c]);
}

bool CabinMaths::SharesFromBoundaries(int classes, float s1, float s2, float gap, Shares& share) {
    switch (classes) {
        case 1:
            share = {1.0f, 0.0f, 0.0f};
            return true;
        case 2:
            share[0] = 1.0f - s2;
            share[1] = 1.0f - share[0];
            share[2] = 0.0f;
            return true;
        case 3: {
            const float u = 1.0f - gap;
            share[0] = (1.0f - s2) / u;
            share[1] = (s2 - s1 - gap) / u;
            share[2] = 1.0f - share[0] - share[1];
            return true;
        }
        default:
            return false;
    }
}

int32_t CabinMaths::ServiceCost(const Counts& seats, const Counts& levels) {
    int64_t sum = 0;
    for (int c = 0; c < Classes; ++c)
        sum += Trunc(static_cast<float>(seats[c] * SeatServiceCostTable[c]) *
                     (static_cast<float>(levels[c]) * 0.3f + 1.0f));
    return Saturate(sum);
}

int32_t CabinMaths::OptionCost(const Counts& seats, const Grid& grid) {
    int64_t sum = 0;
    for (int c = 0; c < Classes; ++c)
        for (int k = 0; k < Options; ++k)
            if (grid[c][k]) sum += static_cast<int64_t>(seats[c]) * OptionCostTable[c][k] / 10;
    return Saturate(sum);
}

CabinMaths::Cost CabinMaths::CabinCost(Use use, int32_t price, int32_t typeSeats, const Counts& seats,
                                       const Counts& levels, const Grid& grid) {
    // A tenth of a whole number is cut exactly in integers.
    const int64_t frame = use == Use::Refit ? price / 10 : price;
    Cost result;
    result.spend = Saturate(static_cast<int64_t>(ServiceCost(seats, levels)) + OptionCost(seats, grid));
    int64_t cost = frame - typeSeats + result.spend;
    if (use == Use::Lease) cost = cost * 13 / 1000;
    result.cost = Saturate(cost);
    return result;
}

int32_t CabinMaths::RefitCharge(int32_t unit, int32_t serviceLifeMonths) {
    return serviceLifeMonths >= 181 ? Saturate(static_cast<int64_t>(unit) * 2 / 5) : unit;
}

float CabinMaths::BaseComfort(int32_t comfortBase, int32_t month) {
    return static_cast<float>(static_cast<int64_t>(comfortBase) * 1000) /
           (static_cast<float>(month) / 12.0f + 40.0f);
}

int32_t CabinMaths::ComfortPercent(int32_t comfortBase, int32_t month) {
    return Trunc(static_cast<float>(static_cast<int64_t>(comfortBase) * 100) /
                 (static_cast<float>(month) / 12.0f + 40.0f));
}

float CabinMaths::Comfort(int32_t comfortBase, int32_t month, const Counts& pitch, const Shares& share, int32_t spend,
                          int32_t price) {
    float comfort = BaseComfort(comfortBase, month);
    float room = 0.0f;
    for (int c = 0; c < Classes; ++c)
        room = room + (static_cast<float>(pitch[c]) / static_cast<float>(SeatPitchBaseTable[c]) - 1.2f) * 1000.0f *
                          share[c];
    comfort = comfort + (room + 1.0f);
    if (price > 0) comfort = comfort + static_cast<float>(spend) / static_cast<float>(price) * 5000.0f;
    return comfort;
}

float CabinMaths::RefitAgeFactor(int32_t serviceLifeMonths) {
    const float m = static_cast<float>(static_cast<int64_t>(serviceLifeMonths) + 24) / 240.0f;
    return std::clamp(m, 0.85f, 1.0f);
}

CabinMaths::Offers CabinMaths::OffersOfYear(int32_t year) {
    if (year < 1970) return {0, 1};
    if (year < 1980) return {1, 2};
    if (year < 1990) return {2, 3};
    if (year < 2000) return {4, 4};
    return {4, 5};
}

void CabinMaths::LimitToEra(int32_t year, Counts& levels, Grid& grid) {
    const Offers offers = OffersOfYear(year);
    for (int c = 0; c < Classes; ++c) {
        levels[c] = std::clamp(levels[c], 0, offers.levelCount - 1);
        for (int k = offers.optionCount; k < Options; ++k) grid[c][k] = false;
    }
}
