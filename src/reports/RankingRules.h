#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/GameConstants.h"

class GameManager;

// What the rival ranking shows, worked out from the world: the companies in
// the order of their ranks, each company's routes and aircraft counted for
// each category, the figure it is ranked by, and its movement since the last
// month end.
class RankingRules {
public:
    RankingRules() = delete;

    // Company value, passengers and freight of the month last closed.
    enum Category : int { Value = 0, Passengers = 1, Freight = 2 };
    static constexpr int Categories = 3;

    // Per company: [0] every route (aircraft), [1] the passenger routes
    // (aircraft with seats), [2] the freight routes (freighters).
    struct Counts {
        std::array<std::array<int32_t, Categories>, GameConstants::CompanyCapacity> routes{};
        std::array<std::array<int32_t, Categories>, GameConstants::CompanyCapacity> aircraft{};
    };
    static Counts Count(const GameManager& gm);

    // The companies still in play (active exactly 1): the rows of the list.
    static int ActiveCount(const GameManager& gm);
    // The company at list position `position` (0 the first) in the category:
    // the first, in index order, whose rank there is position + 1; 0 when none is.
    static int CompanyAt(const GameManager& gm, int category, int position);
    // The figure a company is ranked by, as the list shows it.
    static std::string FigureText(const GameManager& gm, int company, int category);

    // A company's movement in a category from the last month end's rank to
    // this one: up (moved up by `places`), down, or unchanged.
    enum class Trend { Same, Up, Down };
    struct Movement {
        Trend trend = Trend::Same;
        int32_t places = 0;  // how far, without a sign
    };
    static Movement Move(int32_t previousRank, int32_t rank);
};
