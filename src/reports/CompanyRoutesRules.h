#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class GameManager;
struct CompetitorRow;
struct Route;

// The routes flown on one airport pair, for the company routes panel: the
// pair is a leg of the route being planned (opened from a planner) or the
// route the route information screen shows (then listed first). The rows go
// into the plan's competitor table (GameManager::routePlan.competitors),
// which the route set-up reads too.
class CompanyRoutesRules {
public:
    CompanyRoutesRules() = delete;

    // The most rows a leg's table holds; further routes on the pair are left out.
    static constexpr int MaxRows = 20;
    static constexpr int PremiumType = 94;  // flies at three times the standard fare

    // The leg whose rows the panel builds: the planner's leg, 0 for a route viewed.
    static int Leg(const GameManager& gm);
    // The route viewed: the viewed company's route at selection.route; null
    // when the panel was opened from a planner, or when the company or the
    // route is not in the tables.
    static const Route* ViewedRoute(const GameManager& gm);
    // The pair compared; nothing when there is none to compare (a planned
    // leg whose airports are not airports, a viewed route that is gone).
    static std::optional<std::array<int32_t, 2>> Pair(const GameManager& gm);

    // Rebuilds the leg's rows: the route viewed first, then every route of
    // another company in play of the plan's kind on the pair, either way,
    // that flies at all; companies in index order, routes in table order, at
    // most MaxRows in all.
    static void BuildTable(GameManager& gm);
    static int RowCount(const GameManager& gm);
    static const CompetitorRow& Row(const GameManager& gm, int index);

    // The standard fare the fare ratios are taken against: of the pair, three
    // times it when the row's first aircraft is of the premium type.
    static int32_t StandardFare(const GameManager& gm, const CompetitorRow& row);
    // The first aircraft's type name and, when the second slot is used, the
    // number of the other used slots after the separator; `none` when the
    // first slot is empty.
    static std::string AircraftText(const GameManager& gm, const CompetitorRow& row, std::string_view none,
                                    std::string_view separator);
    // The three fares as amounts (mode 0), or as ratios to the class
    // standard fares S, 2.5 S and 5 S (mode 1).
    struct FareTexts {
        std::string_view separator;      // between amounts
        std::string_view firstRatio;     // the format of class 0's ratio
        std::string_view otherRatio;     // the format of the others'
        std::string_view firstNoFare;    // class 0 without a fare
        std::string_view otherNoFare;    // the others without one
    };
    static std::string FaresText(const CompetitorRow& row, int mode, int32_t standardFare, const FareTexts& texts);
};
