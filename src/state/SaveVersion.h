#pragma once

#include <cstdint>

// The layouts of the save file. A file begins with the number of the layout it
// was written in; each layout added fields to the one before, and a walk over
// the saved world takes a field only from the layout that brought it on
// (`if (v.Since(SaveVersion::AutoAssign)) v(company.autoAssign);`). Adding a
// saved field is that one line and a new number here, made Current.
namespace SaveVersion {

// Older files are refused.
inline constexpr int32_t Oldest = 100;
// Company.depreciation.
inline constexpr int32_t Depreciation = 101;
// Company.monthProfit and Route.userTag.
inline constexpr int32_t MonthProfit = 130;
// Company.autoAssign.
inline constexpr int32_t AutoAssign = 136;
// The tail: what the month turn works from that the blocks before it leave out
// (the calendar's start, the seasonal events, the scaled demand, the month's
// carried figures), so that a loaded game plays on exactly as the saved one.
inline constexpr int32_t Tail = 137;

// The random stream's position, at the end of the tail: a loaded game draws
// on from where the saved one stood.
inline constexpr int32_t RandomStream = 138;

// The layout this build writes.
inline constexpr int32_t Current = RandomStream;

}  // namespace SaveVersion
