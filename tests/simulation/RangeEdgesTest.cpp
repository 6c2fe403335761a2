// A save that loads must play: every value the save reader lets through, at
// either end of its declared range (the 32-bit figures without one at their
// type's limits), is taken by month turns without an overflow or a float that
// does not fit its int. The sanitized build turns any of those into a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "simulation/MonthTurn.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/SimRun.h"

namespace {

// Puts every saved number at the low or the high end of what the walk of the
// save admits, or alternates the two field by field.
class EdgeWalk {
public:
    enum class End { Low, High, Alternate };
    explicit EdgeWalk(End end) : end_(end) {}

    bool Since(int32_t) const { return true; }
    void Section(std::string_view, int = -1) {}
    bool ok() const { return true; }
    void operator()(int32_t& v) { v = Pick(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()); }
    void operator()(int64_t&) {}
    void operator()(float&) {}
    void operator()(bool&) {}
    void operator()(std::string&) {}
    void operator()(std::chrono::system_clock::time_point&) {}
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& values) {
        for (T& v : values) (*this)(v);
    }
    // Counts and indexes stay as they are: the tables' shape is checked on its own.
    int32_t Count(int32_t& count, int32_t max, const char*) { return std::clamp(count, 0, max); }
    template <class T>
    int32_t List(std::vector<T>& list, int32_t&, int32_t max, const char*) {
        return static_cast<int32_t>(std::min<std::size_t>(list.size(), static_cast<std::size_t>(max)));
    }
    template <class T>
    void Index(T&, int32_t, int32_t, const char*) {}
    template <class T, class Bound>
    void Range(T& field, Bound low, Bound high, const char*) {
        Set(field, low, high);
    }

private:
    template <class U, std::size_t N, class Bound>
    void Set(std::array<U, N>& values, Bound low, Bound high) {
        for (U& v : values) Set(v, low, high);
    }
    template <class U, class Bound>
    void Set(U& field, Bound low, Bound high) {
        field = Pick(static_cast<U>(low), static_cast<U>(high));
    }
    template <class U>
    U Pick(U low, U high) {
        high_ = !high_;
        return end_ == End::Low || (end_ == End::Alternate && high_) ? low : high;
    }
    End end_;
    bool high_ = false;
};

class RangeEdgesTest : public StateTest {};

TEST_F(RangeEdgesTest, AWorldAtTheEndsOfItsSavedRangesPlaysOn) {
    velmora::app::SimOptions options;
    options.months = 14;
    options.report = velmora::app::SimReport::None;
    options.game.rivals = 6;
    options.game.difficulty = 2;
    for (const EdgeWalk::End end : {EdgeWalk::End::Low, EdgeWalk::End::High, EdgeWalk::End::Alternate}) {
        const SimRun grown = RunSimFresh(options);
        ASSERT_EQ(grown.status, 0) << grown.err;
        GameManager& gm = *GameManager::instance();
        EdgeWalk edges(end);
        SavedWorld::Visit(static_cast<SavedWorld&>(gm), edges);
        engine::Random::SeedForTests(3);
        const int32_t month = gm.currentMonth;
        for (int m = 0; m < 2; ++m) MonthTurn::RunMonthEnd(false);
        EXPECT_EQ(gm.currentMonth, month + 2) << "both month turns ran to their end";
    }
}

}  // namespace
