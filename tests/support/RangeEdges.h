#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "state/RandomStream.h"

// A walker of the saved world (state/WorldWalk.h) that puts saved numbers at
// the low or the high end of what the save reader admits: a field with a
// range at one of its bounds, a 32-bit figure without one at its type's
// limits. Counts and indexes stay as they are (the tables' shape is checked
// on its own) and so do texts and times. `end` decides, for each field by its
// name ("" for a figure without a range), whether it goes low, high or keeps
// its value; a test and the save fuzz target push a world to its edges with
// it and play month turns on it.
class EdgeWalk {
public:
    enum class End { Keep, Low, High };
    explicit EdgeWalk(std::function<End(std::string_view what)> end) : end_(std::move(end)) {}

    bool Since(int32_t) const { return true; }
    void Section(std::string_view, int = -1) {}
    bool ok() const { return true; }
    void operator()(int32_t& v) {
        Set(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "");
    }
    void operator()(int64_t&) {}
    void operator()(float&) {}
    void operator()(bool&) {}
    void operator()(std::string&) {}
    void operator()(std::chrono::system_clock::time_point&) {}
    void operator()(RandomStream&) {}
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& values) {
        for (T& v : values) (*this)(v);
    }
    int32_t Count(int32_t& count, int32_t max, const char*) { return std::clamp(count, 0, max); }
    template <class T>
    int32_t List(std::vector<T>& list, int32_t&, int32_t max, const char*) {
        return static_cast<int32_t>(std::min<std::size_t>(list.size(), static_cast<std::size_t>(max)));
    }
    template <class T>
    void Index(T&, int32_t, int32_t, const char*) {}
    template <class T, class Bound>
    void Range(T& field, Bound low, Bound high, const char* what) {
        Set(field, low, high, what);
    }

private:
    template <class U, std::size_t N, class Bound>
    void Set(std::array<U, N>& values, Bound low, Bound high, const char* what) {
        for (U& v : values) Set(v, low, high, what);
    }
    template <class U, class Bound>
    void Set(U& field, Bound low, Bound high, const char* what) {
        switch (end_(what)) {
            case End::Low:
                field = static_cast<U>(low);
                break;
            case End::High:
                field = static_cast<U>(high);
                break;
            case End::Keep:
                break;
        }
    }
    std::function<End(std::string_view)> end_;
};
