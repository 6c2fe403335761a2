#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "simulation/NewGameSetup.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/Random.h"
#include "persistence/GameFiles.h"
#include "simulation/MonthTurn.h"
#include "state/GameConstants.h"
#include "state/RouteOps.h"
#include "state/StateTest.h"
#include "simulation/SimFixture.h"

using engine::LogCapture;

namespace {

// A new game with two rivals on the real world data.
class MonthTurnTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::Random::SeedForTests(7);
        gm = &Start();
        NewGameChoices options;
        options.rivals = 2;
        ASSERT_TRUE(NewGameSetup::Start(*gm, options));
    }

    // The month turn's own lines in log order: of each group's line the label
    // before the time span, and the end-of-period notice whole.
    static std::vector<std::string> GroupLines(const LogCapture& log) {
        std::vector<std::string> lines;
        for (const std::string& l : log.lines()) {
            if (l == MonthTurn::EndOfPeriodNotice) lines.push_back(l);
            if (l.rfind("Month end ", 0) != 0 || l.size() < 10 + 2 + 1 + 16) continue;
            if (!std::isdigit(l[10]) || !std::isdigit(l[11])) continue;
            EXPECT_TRUE(IsTimeSpan(l.substr(l.size() - 16))) << l;
            lines.push_back(l.substr(0, l.size() - 17));
        }
        return lines;
    }
    // "hh:mm:ss.fffffff"
    static bool IsTimeSpan(const std::string& t) {
        const std::string shape = "00:00:00.0000000";
        if (t.size() != shape.size()) return false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(t[i])) : t[i] != shape[i]) return false;
        }
        return true;
    }
    // Every group's label, in the order of the table.
    static std::vector<std::string> AllGroups() {
        std::vector<std::string> labels;
        for (const MonthTurn::Group& group : MonthTurn::Groups) labels.emplace_back(group.label);
        return labels;
    }
    bool TypeAnnouncedEventPosted() const {
        for (int e = 0; e < gm->eventCount; ++e)
            if (gm->eventLog[e].kind == 0 && gm->eventLog[e].args[0] == 0) return true;
        return false;
    }

    GameManager* gm = nullptr;
};

TEST_F(MonthTurnTest, EveryGroupWritesOneTimedLineInOrder) {
    // The labels carry the group numbers of the log, in order.
    for (int g = 0; g < MonthTurn::GroupCount; ++g)
        EXPECT_EQ(MonthTurn::Groups[g].label.substr(0, 13), fmt::format("Month end {:02} ", g));
    LogCapture log;
    MonthTurn::RunMonthEnd(false);
    EXPECT_EQ(GroupLines(log), AllGroups());
    EXPECT_EQ(gm->currentMonth, 1);
    EXPECT_FALSE(gm->periodOver);
}

// Play resumes with the period over exactly from the end month on, whatever
// flag the game came with.
TEST_F(MonthTurnTest, ResumedPlayTakesThePeriodsEndFromTheCalendar) {
    struct Case {
        int month;
        bool flag, over;
    } cases[] = {{839, true, false}, {840, false, true}, {900, false, true}, {0, false, false}};
    gm->endMonth = 840;
    for (const Case& c : cases) {
        gm->currentMonth = c.month;
        gm->periodOver = c.flag;
        MonthTurn::SettlePeriodOver(*gm);
        EXPECT_EQ(gm->periodOver, c.over) << c.month;
    }
}

TEST_F(MonthTurnTest, WithoutRivalsToPlayTheRivalGroupStillLogs) {
    gm->firstRivalIndex = gm->companyCount;
    LogCapture log;
    MonthTurn::RunMonthEnd(true);
    EXPECT_EQ(GroupLines(log), AllGroups());
}

// The month reaching the end month ends the period: the three steps after the
// advance are skipped (an aircraft type announced for that month posts nothing)
// and the notice comes before the last group's line. A turn after the end month
// is not refused: the month moves on and the period stays over.
TEST_F(MonthTurnTest, TheTurnIntoTheEndMonthEndsThePeriodAndLaterTurnsKeepItOver) {
    gm->endMonth = 5000;
    gm->aircraftTypes[0].announceMonth = 4999;
    gm->currentMonth = 4998;
    gm->periodOver = true;  // as a loaded game might have it: every turn rewrites it
    MonthTurn::RunMonthEnd(false);
    EXPECT_EQ(gm->currentMonth, 4999);
    EXPECT_FALSE(gm->periodOver);
    EXPECT_TRUE(TypeAnnouncedEventPosted());

    gm->eventCount = 0;
    gm->aircraftTypes[0].announceMonth = 5000;
    LogCapture log;
    MonthTurn::RunMonthEnd(false);
    EXPECT_EQ(gm->currentMonth, 5000);
    EXPECT_TRUE(gm->periodOver);
    EXPECT_FALSE(TypeAnnouncedEventPosted());
    std::vector<std::string> expected = AllGroups();
    expected.insert(expected.end() - 1, std::string(MonthTurn::EndOfPeriodNotice));
    EXPECT_EQ(GroupLines(log), expected);

    gm->aircraftTypes[0].announceMonth = 5001;
    MonthTurn::RunMonthEnd(false);
    EXPECT_EQ(gm->currentMonth, 5001);
    EXPECT_TRUE(gm->periodOver);
    EXPECT_FALSE(TypeAnnouncedEventPosted());
}

TEST(MonthTurnAutosaveRule, MonthsThatSave) {
    struct Case {
        int interval;
        int month;
        bool saves;
    };
    const std::vector<Case> cases = {
        {4, 1, true},  {4, 5, true},  {4, 6, false}, {4, 9, true},  {4, 0, false}, {0, 1, true},
        {0, 2, false}, {0, 13, false}, {0, 0, false}, {-1, 0, true}, {-1, 2, true}, {-1, 777, true},
        {1, 7, true},  {3, -2, true},  {3, -1, false}, {-5, 6, true}, {-5, 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthTurn::AutosaveDue(c.month, c.interval), c.saves)
            << "interval " << c.interval << ", month " << c.month;
}

// The save slot cannot be written yet: a due autosave says so in the log, one
// that is not due writes nothing. Without a writer installed a due autosave
// only warns.
TEST_F(MonthTurnTest, AFailedAutosaveIsLogged) {
    gm->autosaveInterval = 4;
    gm->currentMonth = 5;
    MonthTurn::SetAutosaveWriter({});
    {
        LogCapture log;
        MonthTurn::Autosave();
        EXPECT_TRUE(log.Contains("autosave: no save writer is installed; month 5 is not saved"));
    }
    MonthTurn::SetAutosaveWriter([](int slot) { return GameFiles::Save(slot).ok(); });
    gm->currentMonth = 6;
    {
        LogCapture log;
        MonthTurn::Autosave();
        EXPECT_FALSE(log.Contains("autosave"));
    }
    gm->currentMonth = 5;
    {
        LogCapture log;
        engine::File::SimulateCrashAfterBytesForTests(0);  // the write stops before its first byte
        MonthTurn::Autosave();
        EXPECT_TRUE(log.Contains("autosave: the game could not be saved into slot 5 (month 5)"));
    }
    MonthTurn::SetAutosaveWriter({});
}

// Retirement takes aircraft out of the middle of a fleet; after the turn the
// id table leads every remaining aircraft to its new place.
class MonthTurnFleetTest : public SimFixture {};

TEST_F(MonthTurnFleetTest, AfterRetirementsTheIdTableFindsEveryAircraftWhereItNowIs) {
    AddRoute(0, 1, 0, 1, {3});
    AddAircraft(0, 1, TypeA, -1, /*serviceLife=*/0);  // idle and overdue: sold
    AddAircraft(0, 2, TypeA, -1, 0);
    AddAircraft(0, 3, TypeA, 1);
    AddAircraft(0, 4, TypeA, -1);
    Reindex();
    MonthTurn::RunMonthEnd(false);
    ASSERT_EQ(gm->fleetCount[0], 2);
    EXPECT_EQ(gm->companyAircraftIndex[0][1], -1);
    EXPECT_EQ(gm->companyAircraftIndex[0][2], -1);
    EXPECT_EQ(gm->companyAircraftIndex[0][3], 0);
    EXPECT_EQ(gm->companyAircraftIndex[0][4], 1);
    EXPECT_EQ(Plane(0, 0).id, 3);
}

// Retirement moves the id table's cells with the fleet; where a fleet holds an
// id twice and its last entry goes, the cell falls back to the earlier one.
// Either way the table after the turn is the one a recount gives.
TEST_F(MonthTurnFleetTest, AfterRetirementsTheIdTablesAreTheOnesARecountGives) {
    struct Plane {
        int id;
        int serviceLife;  // 0: idle and overdue, sold at the month end
    };
    struct Case {
        const char* fleet;
        std::vector<Plane> planes;
    };
    const Case cases[] = {
        {"every id once", {{1, 0}, {2, 200}, {3, 0}, {4, 200}}},
        {"an id twice, its later entry retired", {{5, 200}, {6, 200}, {5, 0}, {7, 200}}},
        {"an id twice, its earlier entry retired", {{5, 0}, {6, 200}, {5, 200}}},
    };
    for (const Case& c : cases) {
        gm->fleetCount[0] = 0;
        gm->routeCount[0] = 0;
        AddRoute(0, 1, 0, 1, {});
        for (const Plane& p : c.planes) AddAircraft(0, p.id, TypeA, -1, p.serviceLife);
        MonthTurn::RunMonthEnd(false);
        const auto row = gm->companyAircraftIndex[0];
        const std::vector<int32_t> turned(row.begin(), row.end());
        const auto serials = gm->companyRouteIndex[0];
        const std::vector<int32_t> turnedSerials(serials.begin(), serials.end());
        RouteOps::RecountAll(*gm);
        EXPECT_TRUE(std::equal(turned.begin(), turned.end(), row.begin())) << c.fleet;
        EXPECT_TRUE(std::equal(turnedSerials.begin(), turnedSerials.end(), serials.begin())) << c.fleet;
    }
}

}  // namespace
