#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/RandomStream.h"
#include "state/SaveVersion.h"

// A walk over the saved world: every saved field once, in the order of the
// save file, declared by one static `Visit(self, v)` per record and by
// SavedWorld::Visit for the world around them. The walker `v` decides what a
// field means to it: the save writer prints it, the reader parses into it,
// the digest hashes it, the invariant check looks at it. Self is the record,
// const for walkers that only look.
//
// What a walker offers:
//   v(field)                      one field: int32_t, int64_t, float, bool,
//                                 std::string, a time point, the random
//                                 stream's position, or a std::array of them
//   v.Since(version)              whether the walk holds the fields that layout
//                                 brought on (SaveVersion)
//   v.Section(name, company)      names the part of the file the next fields are in
//   v.Count(count, max, what)     the length of a table, as a field; returns the
//                                 number of entries that follow (0..max)
//   v.List(list, count, max, what)  the same for a list, whose own length is
//                                 what a file keeps; a reader also sets count
//   v.Index(field, min, max, what)  a field that indexes a table, walked as
//                                 v(field), that must lie within min..max
//   v.Range(field, min, max, what)  a number (int32_t, int64_t, float, or a
//                                 std::array of them), walked as v(field), that
//                                 must lie within min..max: the range the
//                                 game's rules can produce. A float must also
//                                 be finite. The reader refuses a file with a
//                                 value outside, naming the field, before the
//                                 world is touched; the invariant check finds
//                                 such a value in a world in play. A field
//                                 walked without a range takes any value of
//                                 its type (a 32-bit line that saturates at
//                                 its limits, a text).
//   v.ok()                        false once a reader has failed: walks stop early
//
// ValueWalk is the base of the walkers that only look at the values: each
// saved field reaches the derived walker's operator() as a const reference.
template <class Derived>
class ValueWalk {
public:
    explicit ValueWalk(int32_t version = SaveVersion::Current) : version_(version) {}

    int32_t version() const { return version_; }
    bool Since(int32_t layout) const { return version_ >= layout; }
    void Section(std::string_view, int = -1) {}
    bool ok() const { return true; }

    // A field with its range is walked as any field; the walkers that look
    // at the ranges declare their own Index and Range.
    template <class T>
    void Index(const T& field, int32_t, int32_t, const char*) {
        self()(field);
    }
    template <class T, class Bound>
    void Range(const T& field, Bound, Bound, const char*) {
        self()(field);
    }

    // A count outside its table is walked as the nearest count that fits, so a
    // damaged world is walked, never overrun.
    int32_t Count(const int32_t& count, int32_t max, const char*) {
        const int32_t n = std::clamp(count, 0, max);
        self()(n);
        return n;
    }
    template <class T>
    int32_t List(const std::vector<T>& list, const int32_t&, int32_t max, const char*) {
        const int32_t n = static_cast<int32_t>(std::min<std::size_t>(list.size(), static_cast<std::size_t>(max)));
        self()(n);
        return n;
    }
    template <class T, std::size_t N>
    void operator()(const std::array<T, N>& values) {
        for (const T& value : values) self()(value);
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    int32_t version_;
};
