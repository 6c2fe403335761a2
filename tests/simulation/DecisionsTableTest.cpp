// What the player's decisions change, played headless from the first move:
// the fare's effect on a route's load and revenue, the rivals that come to
// the player's pairs, and how much a route's month moves from one month to
// the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/routes/SetRouteFlightsAndFares.h"
#include "actions/routes/SetRouteService.h"
#include "routes/RouteServiceRules.h"
#include "routes/RouteSetupRules.h"
#include "simulation/MonthTurn.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "support/FirstMove.h"
#include "support/FirstMoveFixture.h"

namespace {

const char* const Homes[] = {"JFK", "ORD", "LHR", "LAX", "HND", "SYD"};
constexpr int Rivals = 10;
constexpr uint32_t Seed = 11;
// The fare as a share of the standard fare, the set-up screen's range.
constexpr std::array<float, 7> Fares = {0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f};
constexpr int SweepMonths = 12;

struct Month {
    int64_t passengers = 0, seats = 0, revenue = 0;
};

Month RouteMonth(const GameManager& gm) {
    const Route& r = gm.routes[0][0];
    Month m;
    for (int k = 0; k < 3; ++k) {
        m.passengers += r.passengers[k];
        m.seats += r.seatsOffered[k];
    }
    m.revenue = gm.routeDetails[0][0].resultHistory[0];
    return m;
}

// The rivals that fly the player's first pair, either way round.
int RivalsOnThePair(const GameManager& gm) {
    const Route& own = gm.routes[0][0];
    int n = 0;
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
        if (!gm.CompanyActive(c)) continue;
        for (int q = 0; q < gm.routeCount[c]; ++q) {
            const Route& r = gm.routes[c][q];
            if ((r.airports[0] == own.airports[0] && r.airports[1] == own.airports[1]) ||
                (r.airports[0] == own.airports[1] && r.airports[1] == own.airports[0])) {
                ++n;
                break;
            }
        }
    }
    return n;
}

// Sets the fares of the player's first route to `share` of the standard fares.
void SetFareShare(GameManager& gm, float share) {
    const Route& r = gm.routes[0][0];
    const std::array<int32_t, 3> standard =
        RouteSetupRules::ClassStandardFares(gm.GetStandardFare(r.airports[0], r.airports[1], 0));
    SetRouteFlightsAndFares fares{0, r.weeklyFlights, {}};
    for (int k = 0; k < 3; ++k)
        fares.fares[k] = r.fares[k] > 0 ? static_cast<int32_t>(static_cast<float>(standard[k]) * share) : 0;
    EXPECT_TRUE(actions::Perform(gm, fares).ok());
}

class DecisionsTableTest : public FirstMoveFixture {
protected:
    // The first move, its fares set to `share` of the standard, then a year played:
    // the year's passengers, seats and revenue.
    Month Sweep(const char* home, float share) {
        const first_move::Move move = first_move::StartAndMove(*gm, AirportByCode(home), 1, Rivals, Seed);
        if (move.destination < 0) return {};
        SetFareShare(*gm, share);
        Month year;
        for (int m = 0; m < SweepMonths; ++m) {
            MonthTurn::RunMonthEnd(false);
            const Month month = RouteMonth(*gm);
            year.passengers += month.passengers;
            year.seats += month.seats;
            year.revenue += month.revenue;
        }
        return year;
    }
};

TEST_F(DecisionsTableTest, RivalsComeToSomeOfThePlayersFirstPairsWithinFiveYears) {
    int entered = 0;
    for (const char* home : Homes) {
        ASSERT_GE(first_move::StartAndMove(*gm, AirportByCode(home), 1, Rivals, Seed).destination, 0) << home;
        for (int m = 1; m <= 60 && RivalsOnThePair(*gm) == 0; ++m) MonthTurn::RunMonthEnd(false);
        if (RivalsOnThePair(*gm) > 0) ++entered;
    }
    EXPECT_GE(entered, 2) << "of the six first routes";
}

// Five years of the first move at the standard fares: the rivals on its pair
// and how much the route's month moves against the month before.
void PrintFiveYears(GameManager& gm, const char* home) {
    constexpr int Months = 60;
    int firstRival = -1;
    std::array<int, 3> rivalsAt{};
    double spread = 0;
    int spreadMonths = 0;
    int64_t last = 0;
    for (int m = 1; m <= Months; ++m) {
        MonthTurn::RunMonthEnd(false);
        const int rivals = RivalsOnThePair(gm);
        if (rivals > 0 && firstRival < 0) firstRival = m;
        if (m == 12) rivalsAt[0] = rivals;
        if (m == 36) rivalsAt[1] = rivals;
        if (m == 60) rivalsAt[2] = rivals;
        const int64_t revenue = gm.routeDetails[0][0].resultHistory[0];
        if (m > 12 && last > 0) {
            spread += std::abs(static_cast<double>(revenue - last)) / static_cast<double>(last);
            ++spreadMonths;
        }
        last = revenue;
    }
    std::printf("| %s-%s | %d | %d | %d | %s | %.1f %% |\n", home,
                gm.airportStates[gm.routes[0][0].airports[1]].textB.c_str(), rivalsAt[0], rivalsAt[1], rivalsAt[2],
                firstRival < 0 ? "none" : std::to_string(firstRival).c_str(),
                spreadMonths ? 100 * spread / spreadMonths : 0.0);
}

// Two years of the first move from `home` with the service screen as it opens
// or with every free option on: the route's passengers and quality.
struct ServiceYears {
    int64_t passengers = 0;
    int32_t quality = 0;
};
ServiceYears PlayWithService(GameManager& gm, bool everyOption, int distance) {
    if (everyOption) {
        RouteServiceRules::Options options{};
        for (int k = 1; k < RouteServiceRules::OptionCount; ++k) options[k] = true;
        const RouteServiceRules::LegSettings s =
            RouteServiceRules::Settle(options, {}, static_cast<float>(distance));
        EXPECT_TRUE(actions::Perform(gm, RouteServiceRules::ServiceChange(0, s)).ok());
    }
    ServiceYears y;
    for (int m = 0; m < 24; ++m) {
        MonthTurn::RunMonthEnd(false);
        y.passengers += RouteMonth(gm).passengers;
    }
    y.quality = gm.routes[0][0].quality;
    return y;
}

TEST_F(DecisionsTableTest, WhereARivalFliesThePairABetterServiceCarriesMore) {
    std::array<ServiceYears, 2> y;
    for (int every = 0; every < 2; ++every) {
        // At a fare that leaves seats free, so that the share decides what the route carries.
        const first_move::Move move = first_move::StartAndMove(*gm, AirportByCode("JFK"), 1, Rivals, Seed);
        ASSERT_GE(move.destination, 0);
        SetFareShare(*gm, 1.6f);
        y[every] = PlayWithService(*gm, every == 1, move.distance);
        ASSERT_GT(RivalsOnThePair(*gm), 0) << "New York's first pair is shared";
    }
    EXPECT_GT(y[1].quality, y[0].quality);
    EXPECT_GT(y[1].passengers, y[0].passengers * 21 / 20) << "at least 5 % more";
}

// The tables of the closing notes:
//   velmora_tests --gtest_also_run_disabled_tests --gtest_filter='*DecisionsTable*'
TEST_F(DecisionsTableTest, DISABLED_PrintsTheFareSweep) {
    for (const char* home : Homes) {
        std::printf("%s:", home);
        for (const float share : Fares) {
            const Month y = Sweep(home, share);
            std::printf(" %.1fx %lld%% %lld |", share, static_cast<long long>(y.seats ? 100 * y.passengers / y.seats : 0),
                        static_cast<long long>(y.revenue));
        }
        std::printf("\n");
    }
    std::printf("| route | rivals on the pair at 12 | at 36 | at 60 months | first rival in month | revenue's "
                "month-to-month change |\n");
    for (const char* home : Homes) {
        if (first_move::StartAndMove(*gm, AirportByCode(home), 1, Rivals, Seed).destination < 0) continue;
        PrintFiveYears(*gm, home);
    }
    std::printf("| route | passengers in two years, service as it opens (quality) | every free option (quality) |\n");
    for (const char* home : Homes) {
        std::array<ServiceYears, 2> y;
        std::string pair;
        for (int every = 0; every < 2; ++every) {
            const first_move::Move move = first_move::StartAndMove(*gm, AirportByCode(home), 1, Rivals, Seed);
            pair = std::string(home) + "-" + gm->airportStates[move.destination].textB;
            y[every] = PlayWithService(*gm, every == 1, move.distance);
        }
        std::printf("| %s | %lld (%d) | %lld (%d) |\n", pair.c_str(), static_cast<long long>(y[0].passengers),
                    y[0].quality, static_cast<long long>(y[1].passengers), y[1].quality);
    }
}

}  // namespace
