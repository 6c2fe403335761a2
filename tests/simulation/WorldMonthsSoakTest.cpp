// Sixty years of world and airport month steps on the real world data, driven
// in the order of the month turn, with seeded draws.
#include <map>
#include <set>

#include "simulation/AirportTurnSteps.h"
#include "simulation/AirportTurnStepsB.h"
#include "simulation/HistoryTurnSteps.h"
#include "simulation/WorldEventTurnSteps.h"
#include "WorldStepsTest.h"

namespace {

using GameConstants::AirportSlots;

constexpr int BusyA = 10;       // a rival floods these two airports with flights
constexpr int BusyB = 11;
constexpr int OrderAirport = 12;  // the player orders an upgrade here
constexpr int RivalOwned = 13;  // and flooded by its owner
constexpr int RivalOwnedPartner = 14;

class WorldMonthsSoakTest : public WorldStepsTest {
protected:
    struct Posted {
        Entry entry;
        int32_t monthOfStep;  // currentMonth while the step ran
        bool afterAdvance;
        bool operator==(const Posted&) const = default;
    };
    struct Run {
        std::vector<Posted> events;
        std::vector<Entry> news;
        std::vector<std::array<int32_t, 2>> cycleFlags;  // recession, fuel shock after each month
        std::set<int> grownToFullScale;
        std::vector<float> fuelPrices;
        bool operator==(const Run&) const = default;
    };

    void NewWorld() {
        gm->NewGameReset();
        for (int a = 0; a < GameConstants::AirportsInUse; ++a) gm->airportFlag[a] = 1;
        gm->startMonth = 0;
        gm->currentMonth = 0;
        gm->endMonth = 720;
        gm->recessionStartMonth = -20;
        gm->fuelShockStartMonth = -20;
        gm->fuelPrice = 200.0f;
        gm->fuelPriceTrend = 0.05f;
        gm->companyCount = 3;
        gm->firstRivalIndex = 1;
        for (int c = 0; c < 3; ++c) gm->companies[c].active = 1;
        for (int a = 0; a < AirportSlots; ++a) {
            AirportState& s = gm->airportStates[a];
            s.capacity = AirportTurnSteps::LevelCapacity(std::max(s.level, 0));
        }
        for (int a : {BusyA, BusyB}) gm->airportStates[a].level = 0;
        // One route of 3,000 weekly flights keeps both airports busy up to the top level.
        Route& r = gm->routes[1][0];
        r = Route{};
        r.serial = 1;
        r.airports = {BusyA, BusyB};
        r.weeklyFlights = 3000;
        r.passengers = {50'000, 5'000, 1'000};
        gm->routeCount[1] = 1;
        gm->airportStates[RivalOwned].owner = 3;  // company 2
        gm->airportStates[RivalOwned].level = 1;
        Route& own = gm->routes[2][0];
        own = Route{};
        own.serial = 1;
        own.airports = {RivalOwned, RivalOwnedPartner};
        own.weeklyFlights = 3000;
        gm->routeCount[2] = 1;
        gm->companyMoney[2] = 0;
        for (int a : {BusyA, BusyB, RivalOwned, RivalOwnedPartner})
            gm->airportStates[a].capacity = AirportTurnSteps::LevelCapacity(gm->airportStates[a].level);
        HistoryTurnSteps::ShiftWorldHistory(*gm);  // the first economy index
    }

    // One month turn of the steps these holders own (and the history steps
    // they rely on), in the month turn's order.
    void PlayMonth(Run& run) {
        const int32_t m = gm->currentMonth;
        if (m == 50) {  // the player's order: due in three months
            AirportState& s = gm->airportStates[OrderAirport];
            s.owner = 1;
            s.upgradeDueMonth = 53;
            s.upgradeCountdown = 3;
        }
        // The airports growing as the month starts.
        std::vector<int> growing;
        for (int a = 0; a < AirportSlots; ++a)
            if (gm->airports[a].growing == 1) growing.push_back(a);

        const auto before = [&](const std::function<void(GameManager&)>& step) {
            for (const Entry& e : EventsOf(step)) run.events.push_back({e, m, false});
        };
        before([](GameManager& world) {
            HistoryTurnSteps::DropOldNews(world);
            HistoryTurnSteps::TrimEventLog(world);
        });
        before(WorldEventTurnSteps::Roll);
        before(WorldEventTurnSteps::UpdateFuelPrice);
        before(AirportTurnStepsB::EconomyEvents);
        before(WorldEventTurnSteps::UpdateEventTables);
        before(AirportTurnSteps::CompanyAirportPass);
        before(AirportTurnSteps::UpdateAirportCountdowns);
        before(AirportTurnSteps::AirportCompanyReview);
        if (m - gm->startMonth - 12 * gm->preRunYears >= 12) before(AirportTurnSteps::TrimRivalFacilities);
        before(AirportTurnSteps::UpdateAirportFigures);
        before(AirportTurnSteps::RecountRouteEndpoints);
        before(HistoryTurnSteps::ShiftWorldHistory);
        before(AirportTurnSteps::CheckAirportCounters);
        before(AirportTurnSteps::RivalAirportPass);
        before(AirportTurnSteps::ResetAirportValues);

        gm->currentMonth += 1;
        if (gm->currentMonth < gm->endMonth) {
            for (const auto& step : {AirportTurnStepsB::AirportValueEvents, AirportTurnStepsB::WorldEventNotices})
                for (const Entry& e : EventsOf(step)) run.events.push_back({e, gm->currentMonth, true});
        }
        run.cycleFlags.push_back({gm->recessionActive, gm->fuelShockActive});
        run.fuelPrices.push_back(gm->fuelPrice);
        for (const Entry& n : News())
            if (std::find(run.news.begin(), run.news.end(), n) == run.news.end()) run.news.push_back(n);
        for (int a : growing)
            if (gm->airports[a].growing == 0 && gm->airports[a].scale == 1.0f) run.grownToFullScale.insert(a);
    }

    Run Play(uint32_t seed) {
        engine::Random::SeedForTests(seed);
        NewWorld();
        Run run;
        while (gm->currentMonth < 700) PlayMonth(run);
        return run;
    }
};

TEST_F(WorldMonthsSoakTest, SixtyYearsOfWorldEventsAndAirportGrowth) {
    const Run run = Play(424242);
    std::map<int, int> count;
    for (const Posted& p : run.events) {
        const Entry& e = p.entry;
        ++count[e.kind];
        SCOPED_TRACE(testing::Message() << "kind " << e.kind << " posted in month " << p.monthOfStep);
        // Before the advance: the month about to be played; after it: the new month + 1.
        EXPECT_EQ(e.month, p.monthOfStep + 1);
        const int monthOfYear = p.monthOfStep % 12;
        switch (e.kind) {
            case 4: case 5: case 6: case 7:
                EXPECT_TRUE(p.afterAdvance);
                EXPECT_EQ(e.args[1], p.monthOfStep + 8);  // the start month, eight months ahead
                EXPECT_EQ(gm->airports[e.args[0]].state, 1);
                break;
            case 12: case 8: case 9: case 10: case 11: case 14: EXPECT_FALSE(p.afterAdvance); break;
            case 13: EXPECT_TRUE(p.afterAdvance); break;
            case 18: case 19: EXPECT_TRUE(monthOfYear == 6 || monthOfYear == 7); break;
            case 20: EXPECT_TRUE(monthOfYear == 11 || monthOfYear <= 1); break;
            default: ADD_FAILURE() << "unexpected event kind";
        }
    }
    // The economy and the fuel price go through their cycles, never both at once.
    EXPECT_GE(count[10], 2);
    EXPECT_GE(count[11], 2);
    EXPECT_GE(count[8], 4);
    EXPECT_GE(count[9], 4);
    EXPECT_LE(count[8] - count[9], 1);
    int recessions = 0, shocks = 0;
    std::array<int32_t, 2> last{0, 0};
    for (const auto& flags : run.cycleFlags) {
        EXPECT_FALSE(flags[0] == 1 && flags[1] == 1);
        if (flags[0] == 1 && last[0] == 0) ++recessions;
        if (flags[1] == 1 && last[1] == 0) ++shocks;
        last = flags;
    }
    EXPECT_EQ(recessions, count[10]);
    EXPECT_EQ(shocks, count[8]);
    // Airports open, start to grow and reach full size; seasonal events of all three families.
    EXPECT_GE(count[13], 20);
    EXPECT_GE(count[12], 20);
    EXPECT_GE(run.grownToFullScale.size(), 10u);
    for (int kind : {18, 19, 20, 4, 5, 6, 7}) EXPECT_GE(count[kind], 1) << kind;

    // The flooded airports grew to the top, the rival's airport too, paid by the rival.
    for (int a : {BusyA, BusyB, RivalOwned, RivalOwnedPartner}) {
        EXPECT_EQ(gm->airportStates[a].level, 7) << a;
        EXPECT_EQ(gm->airportStates[a].capacity, 2600) << a;
    }
    // Levels 1 to 7: 400,000 + 500,000 + 550,000 + 600,000 + 750,000 + 1,200,000.
    EXPECT_EQ(gm->companyMoney[2], -4'000'000);
    EXPECT_GE(count[14], 14);
    // The player's order of month 50 completed as month 52 ended.
    const Entry upgradeNews{18, {OrderAirport, gm->airports[OrderAirport].country, 0}, 53};
    EXPECT_NE(std::find(run.news.begin(), run.news.end(), upgradeNews), run.news.end());
    EXPECT_NE(std::find(run.events.begin(), run.events.end(), Posted{{14, {OrderAirport, 0, 0}, 53}, 52, false}),
              run.events.end());
}

TEST_F(WorldMonthsSoakTest, ASeededRunRepeats) {
    const Run first = Play(99);
    const Run second = Play(99);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first.events.empty());
    const Run other = Play(100);
    EXPECT_NE(first.fuelPrices, other.fuelPrices);
}

}  // namespace
