/*
 * Chooses the airport pair to compare, collects the routes flown on it and puts their aircraft and
 * fares into words. The flag routePlan.pairRoutesFromPlanner decides the source: Leg and Pair
 * follow the planned leg when it is set and the viewed route when it is not. BuildTable has to run
 * before RowCount and Row, which read the count and rows it left in the plan for the same leg.
 * StandardFare supplies the base for the ratios of FaresText.
 */
#include "reports/CompanyRoutesRules.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "state/CompetitorRow.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using namespace GameConstants;

namespace {

// A test of range only: it rejects -1 and numbers past the last slot.
bool IsAirport(int32_t a) { return a >= 0 && a < AirportSlots; }

bool FromPlanner(const GameManager& gm) { return gm.routePlan.pairRoutesFromPlanner; }

}  // namespace

// A planner's leg other than 1 counts as 0, so the result can index the per-leg tables as it is.
int CompanyRoutesRules::Leg(const GameManager& gm) { return FromPlanner(gm) && gm.routePlan.leg == 1 ? 1 : 0; }

const Route* CompanyRoutesRules::ViewedRoute(const GameManager& gm) {
    if (FromPlanner(gm)) return nullptr;
    const int c = gm.selection.viewedCompany;
    const int r = gm.selection.route;
    // Both indexes are checked before use. The pointer returned leads into gm.routes itself and is
    // not a copy.
    if (c < 0 || c >= gm.CompanyLimit() || r < 0 || r >= gm.RouteTableSize(c)) return nullptr;
    return &gm.routes[c][r];
}

std::optional<std::array<int32_t, 2>> CompanyRoutesRules::Pair(const GameManager& gm) {
    std::array<int32_t, 2> pair{};
    if (FromPlanner(gm)) {
        const int leg = Leg(gm);
        // Neighbouring airports of the plan: leg 0 joins airports 0 and 1, leg 1 joins airports 1
        // and 2.
        pair = {gm.routePlan.airports[static_cast<size_t>(leg)], gm.routePlan.airports[static_cast<size_t>(leg + 1)]};
    } else if (const Route* r = ViewedRoute(gm)) {
        pair = r->airports;
    } else {
        return std::nullopt;
    }
    if (!IsAirport(pair[0]) || !IsAirport(pair[1])) return std::nullopt;
    return pair;
}

void CompanyRoutesRules::BuildTable(GameManager& gm) {
    const int leg = Leg(gm);
    // A reference, so every count++ below writes straight into the plan.
    int32_t& count = gm.routePlan.competitorCount[static_cast<size_t>(leg)];
    auto& rows = gm.routePlan.competitors[static_cast<size_t>(leg)];
    // Emptied before the pair is looked up, so that a missing pair leaves an empty table and not
    // the rows of the last one.
    count = 0;
    const auto pair = Pair(gm);
    if (!pair) {
        engine::Debug::LogWarning(fmt::format("company routes: no airport pair to compare (company {}, route {})",
                                              gm.selection.viewedCompany, gm.selection.route));
        return;
    }
    const int viewed = gm.selection.viewedCompany;
    // Goes in without the tests on kind and flights that other companies' routes must pass.
    if (ViewedRoute(gm)) rows[static_cast<size_t>(count++)] = CompetitorRow::Of(gm, viewed, gm.selection.route);

    const auto [a, b] = *pair;
    int left = 0;
    for (int j = 0; j < gm.CompanyLimit(); ++j) {
        // The viewed company is passed over whole, so the route already in row 0 is not listed
        // twice, and its other routes on the pair do not appear.
        if (!gm.CompanyActive(j) || j == viewed) continue;
        const int n = gm.RouteTableSize(j);
        for (int i = 0; i < n; ++i) {
            const Route& r = gm.routes[j][i];
            const bool onPair = (r.airports[0] == a && r.airports[1] == b) || (r.airports[0] == b && r.airports[1] == a);
            if (r.kind != gm.routePlan.kind || !onPair || r.weeklyFlights == 0) continue;
            // A full table does not end the search: with 23 matching routes, 20 are listed and
            // left reaches 3 for the log.
            if (count >= MaxRows) {
                ++left;
                continue;
            }
            rows[static_cast<size_t>(count++)] = CompetitorRow::Of(gm, j, i);
        }
    }
    if (left > 0)
        engine::Debug::Log(fmt::format("company routes: {} more routes fly {}-{}; the first {} are listed", left, a, b,
                                       MaxRows));
}

// Holds the stored count within 0 to MaxRows, so a loop up to it stays inside the table: -1 gives
// 0 and 25 gives 20.
int CompanyRoutesRules::RowCount(const GameManager& gm) {
    const int n = gm.routePlan.competitorCount[static_cast<size_t>(Leg(gm))];
    return n < 0 ? 0 : n > MaxRows ? MaxRows : n;
}

const CompetitorRow& CompanyRoutesRules::Row(const GameManager& gm, int index) {
    return gm.routePlan.competitors[static_cast<size_t>(Leg(gm))][static_cast<size_t>(index)];
}

// Without a pair the fare is 0, which FaresText then shows as no fare in its ratio mode.
int32_t CompanyRoutesRules::StandardFare(const GameManager& gm, const CompetitorRow& row) {
    const auto pair = Pair(gm);
    if (!pair) return 0;
    const int32_t s = gm.GetStandardFare((*pair)[0], (*pair)[1], gm.routePlan.kind);
    return row.aircraftTypes[0] == PremiumType ? 3 * s : s;
}

std::string CompanyRoutesRules::AircraftText(const GameManager& gm, const CompetitorRow& row, std::string_view none,
                                             std::string_view separator) {
    const int32_t first = row.aircraftTypes[0];
    if (first < 0 || !gm.aircraftTypes.Contains(first)) return std::string(none);
    std::string text = gm.aircraftTypes[first].name;
    if (row.aircraftTypes[1] < 0) return text;
    // Counts used slots, not different types: 5, 8 and 12 with the rest empty give the first name,
    // the separator and 2.
    int others = 0;
    for (int k = 1; k < RouteAircraftSlots; ++k)
        if (row.aircraftTypes[static_cast<size_t>(k)] >= 0) ++others;
    return fmt::format("{}{}{}", text, separator, others);
}

std::string CompanyRoutesRules::FaresText(const CompetitorRow& row, int mode, int32_t standardFare,
                                          const FareTexts& texts) {
    if (mode == 0) return fmt::format("{}{}{}{}{}", row.fares[0], texts.separator, row.fares[1], texts.separator, row.fares[2]);
    static constexpr float Factors[SeatClassCount] = {1.0f, 2.5f, 5.0f};
    std::string text;
    for (int c = 0; c < SeatClassCount; ++c) {
        // With a standard fare of 200, class 1 has a base of 200 * 2.5 = 500, so a fare of 600
        // gives the ratio 1.2.
        const float base = static_cast<float>(standardFare) * Factors[c];
        const float ratio = base > 0 ? static_cast<float>(row.fares[static_cast<size_t>(c)]) / base : 0.0f;
        // Reached by a fare of 0 and by a base of 0 alike, the latter kept from a division above.
        // The separator is not used for ratios, so the wordings of the later classes must bring
        // their own.
        if (ratio == 0.0f)
            text += c == 0 ? texts.firstNoFare : texts.otherNoFare;
        else
            text += fmt::format(fmt::runtime(c == 0 ? texts.firstRatio : texts.otherRatio), ratio);
    }
    return text;
}
