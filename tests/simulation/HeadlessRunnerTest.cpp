/*
 * Plays games through the headless runner and judges them by what it hands back: the status, the
 * report text and the error text. Options go in through Run, a month hook may count turns or alter
 * the world while the game plays, and the text that comes out is searched for rows, notices and
 * the closing digest line. The second half leaves the runner aside and applies the rule check and
 * the digest directly to a small hand-built world. Those tests damage or alter one thing at a time
 * and rebuild the world in between, since a leftover change would hide the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimRunner.h"
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "simulation/SimFixture.h"
#include "simulation/WorldDigest.h"
#include "simulation/WorldInvariants.h"
#include "state/StateTest.h"
#include "support/SimRun.h"

using velmora::app::SimOptions;
using velmora::app::SimReport;

namespace {

class HeadlessRunnerTest : public StateTest {
protected:
    using Result = SimRun;
    // Plays from a fresh process state, so a test may call this several times and compare the
    // results without an earlier game reaching a later one. Without a hook the game simply plays
    // through.
    Result Run(const SimOptions& options, const velmora::app::SimMonthHook& hook = {}) {
        return RunSimFresh(options, hook);
    }
    // The last line when it is "digest: " and 16 hex digits, else empty.
    static std::string DigestLine(const std::string& out) {
        const std::size_t at = out.rfind("digest: ");
        if (at == std::string::npos) return {};
        // Takes everything from the last "digest: " to the end of the text, so anything printed
        // after the digest makes the line too long and the result empty.
        const std::string line = out.substr(at);
        // The length is 8 for "digest: ", 16 digits and the newline, 25 in all. The search for a
        // character that is no hex digit starts at 8 and must first stop at 24, which is the
        // newline; a stray character among the digits would stop it sooner.
        const bool ok = line.size() == 8 + 16 + 1 && line.back() == '\n' &&
                        line.find_first_not_of("0123456789abcdef", 8) == 8 + 16;
        return ok ? line : std::string();
    }
};

TEST_F(HeadlessRunnerTest, TheSameSeedPlaysTheSameGame) {
    SimOptions options;
    options.months = 14;
    options.check = true;
    options.game.rivals = 4;
    options.game.difficulty = 2;
    const Result first = Run(options);
    const Result second = Run(options);
    ASSERT_EQ(first.status, 0) << first.err;
    // Two runs that both printed nothing would also compare equal, so a well-formed digest is
    // required before the texts are compared.
    ASSERT_FALSE(DigestLine(first.out).empty()) << first.out;
    // Compares the full text, so a difference in a report row fails the test even if the two games
    // end in the same digest.
    EXPECT_EQ(first.out, second.out);

    // The rivals' starting money is drawn: another seed, another world.
    options.seed = 2;
    const Result other = Run(options);
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_NE(DigestLine(other.out), DigestLine(first.out));
}

TEST_F(HeadlessRunnerTest, TheReportHasAHeaderAndOneRowPerYearOrMonth) {
    SimOptions options;
    options.months = 25;
    // Plays the same 25 months again with another report and splits the text into lines. The
    // newline that ends the text adds no empty row, so the digest line counts as exactly one.
    auto lines = [&](SimReport report) {
        options.report = report;
        const Result r = Run(options);
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::string> rows;
        std::istringstream in(r.out);
        for (std::string l; std::getline(in, l);) rows.push_back(l);
        return rows;
    };
    // Start, January 1961, January 1962, and the last month played.
    const auto yearly = lines(SimReport::Year);
    // One header, four rows and the digest line. Twenty-five turns from January 1960 end in
    // February 1962, which is no January and so gets its row only as the last month played.
    ASSERT_EQ(yearly.size(), 1u + 4u + 1u);
    EXPECT_NE(yearly[0].find("active-rivals"), std::string::npos);
    EXPECT_EQ(yearly[1].rfind("1960-01", 0), 0u);
    EXPECT_EQ(yearly[3].rfind("1962-01", 0), 0u);
    EXPECT_EQ(yearly[4].rfind("1962-02", 0), 0u);
    // The starting month has a row too, so 25 turns give 26 rows between the header and the digest
    // line.
    EXPECT_EQ(lines(SimReport::Month).size(), 1u + 26u + 1u);
    EXPECT_EQ(lines(SimReport::None).size(), 1u);
}

TEST_F(HeadlessRunnerTest, TheRivalColumnsCountOnlyTheRivalsStillInPlay) {
    SimOptions options;
    options.months = 3;
    options.game.rivals = 4;
    options.report = SimReport::Month;
    long routes = 0, aircraft = 0;
    // The expected sums are taken in the hook of the last turn, after the rival has been put out
    // of play, and must match the row printed for that same month. This holds only while the hook
    // runs before the row is written.
    const Result r = Run(options, [&](GameManager& gm, int turn) {
        if (turn != 3) return;
        // A rival that drops out keeps its tables; the report must leave them out.
        const int gone = gm.firstRivalIndex;
        gm.companies[gone].active = 0;
        // A rival without routes would add nothing to the column, and the comparison could not
        // tell whether it had been left out.
        ASSERT_GT(gm.routeCount[gone], 0);
        for (int c = gone + 1; c < gm.companyCount; ++c) {
            routes += gm.routeCount[c];
            aircraft += gm.fleetCount[c];
        }
    });
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t end = r.out.rfind("digest: ");
    // The character just before the digest is the newline that ends the last row. Searching back
    // from one place earlier finds the newline ahead of that row, and one past it is where the row
    // begins.
    const std::size_t begin = r.out.rfind('\n', end - 2) + 1;
    std::istringstream row(r.out.substr(begin, end - begin));
    std::string month;
    long cash, value, rank, ownRoutes, ownAircraft, rivalRoutes, rivalAircraft, active;
    // Reads the columns by position, so a column added or moved in the report must be added or
    // moved here as well.
    row >> month >> cash >> value >> rank >> ownRoutes >> ownAircraft >> rivalRoutes >> rivalAircraft >> active;
    EXPECT_EQ(rivalRoutes, routes);
    EXPECT_EQ(rivalAircraft, aircraft);
    // Four rivals started and one was put out of play in the hook.
    EXPECT_EQ(active, 3);
}

TEST_F(HeadlessRunnerTest, ACustomStartRunsItsPreRunBeforeTheFirstReportedMonth) {
    SimOptions options;
    options.months = 1;
    options.report = SimReport::Month;
    options.game.customStart = true;
    options.game.startYear = 1970;
    options.game.endYear = 2000;
    options.game.money = 900000;
    options.game.preRunYears = 2;
    int preRun = 0;
    const Result r = Run(options, [&](GameManager&, int) { ++preRun; });
    ASSERT_EQ(r.status, 0) << r.err;
    // The hook is called for the run-ahead's turns too: two years of 12 months, then the one month
    // asked for.
    EXPECT_EQ(preRun, 24 + 1);
    // A start in 1970 and two years of run-ahead make January 1972 the first month with a row. The
    // space after the month marks a report row; notices have a colon there.
    EXPECT_NE(r.out.find("\n1972-01 "), std::string::npos) << r.out;
}

TEST_F(HeadlessRunnerTest, OptionsOutsideTheSetupScreensAreRefused) {
    const std::vector<std::function<void(SimOptions&)>> refused = {
        [](SimOptions& o) { o.game.rivals = 25; },       [](SimOptions& o) { o.game.difficulty = 3; },
        [](SimOptions& o) { o.game.startYear = 1950; },  [](SimOptions& o) { o.game.endYear = 1960; },
        [](SimOptions& o) { o.game.preRunYears = -1; },  [](SimOptions& o) { o.game.money = -5; },
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        // Starts from default options for each entry, so the one changed value is the only reason
        // for a refusal.
        SimOptions options;
        refused[i](options);
        const Result r = Run(options);
        EXPECT_EQ(r.status, 2) << i;
        EXPECT_TRUE(r.out.empty()) << i;
    }
}

TEST_F(HeadlessRunnerTest, TheRunStopsAtTheEndOfThePeriodAndSaysSoUnlessToldToPlayOn) {
    SimOptions options;
    // From January 2020 the period ends in January 2022, after 24 turns. Asking for 30 leaves six
    // that must not be played, and with pastEnd they lead to July 2022.
    options.months = 30;
    options.game.rivals = 2;
    options.game.startYear = 2020;
    options.game.endYear = 2022;
    options.saveFile = engine::Application::persistentDataPath() + "/period_over.dat";
    const Result stopped = Run(options);
    EXPECT_EQ(stopped.status, velmora::app::SimStatus::PeriodOver) << stopped.err;
    // The end month's row, the notice on a line of its own, and nothing played after it.
    EXPECT_NE(stopped.out.find("\n2022-01 "), std::string::npos) << stopped.out;
    EXPECT_NE(stopped.out.find("\n2022-01: the game period is over\ndigest: "), std::string::npos) << stopped.out;
    // Has no space after the month, unlike the row searches, so a notice for February would be
    // found as well as a row.
    EXPECT_EQ(stopped.out.find("\n2022-02"), std::string::npos) << stopped.out;
    EXPECT_NE(stopped.err.find("stopped after 24 of 30 month turns"), std::string::npos) << stopped.err;

    // A game saved at its end plays no further month when loaded.
    SimOptions load;
    load.loadFile = options.saveFile;
    load.months = 6;
    load.report = SimReport::None;
    const Result reloaded = Run(load);
    EXPECT_EQ(reloaded.status, velmora::app::SimStatus::PeriodOver) << reloaded.err;
    // Compares the whole output: with no report there is just the notice and the digest. The
    // digest equals the one printed before saving, so neither the save nor the load has changed
    // the world.
    EXPECT_EQ(reloaded.out, "2022-01: the game period is over\n" + stopped.digest());

    // --past-end plays every month asked for, and says once that the period is over.
    options.pastEnd = true;
    // This run needs no file, and without the reset it would still carry the save name of the
    // first run.
    options.saveFile.reset();
    const Result played = Run(options);
    EXPECT_EQ(played.status, velmora::app::SimStatus::Done) << played.err;
    EXPECT_NE(played.out.find("\n2022-07 "), std::string::npos) << played.out;
    // The first and the last place of the notice are the same, so it occurs once at most; the next
    // check shows that it is there.
    EXPECT_EQ(played.out.find("the game period is over"), played.out.rfind("the game period is over"));
    EXPECT_NE(played.out.find("\n2022-01: the game period is over\n"), std::string::npos) << played.out;
    EXPECT_TRUE(played.err.empty()) << played.err;
}

TEST_F(HeadlessRunnerTest, ThePlayersBankruptcyIsAnnouncedOnceAndTheGamePlaysOn) {
    SimOptions options;
    options.months = 4;
    options.report = SimReport::Month;
    options.game.rivals = 2;
    options.game.customStart = true;
    options.game.money = 0;  // the first month's costs leave the player in debt with nothing to show
    const Result r = Run(options);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string notice = ": company 0, the player's, is bankrupt and out of play\n";
    const std::size_t at = r.out.find(notice);
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_EQ(at, r.out.rfind(notice));
    // The seven characters ahead of the notice are its year and month. February 1960 is the month
    // reached by the first turn.
    EXPECT_EQ(r.out.substr(at - 7, 7), "1960-02") << r.out;
    EXPECT_NE(r.out.find("\n1960-05 "), std::string::npos) << r.out;
}

TEST_F(HeadlessRunnerTest, FileNamesThatCannotBeASavedGameAreRefusedBeforeAnyMonth) {
    const std::string folder = engine::Application::persistentDataPath();
    // An entry of {} leaves that option unset, so each case gives either a name to load or a name
    // to save, not both.
    struct Case {
        std::optional<std::string> load, save;
        std::string says;
    } cases[] = {
        {"", {}, "the game was not loaded: no file name was given"},
        {folder, {}, "the game was not loaded: " + folder + ": is a folder, not a saved game"},
        {folder + "/none.dat", {}, "the game was not loaded: " + folder + "/none.dat: no such file"},
        {{}, "", "no file name was given to --save"},
    };
    for (const Case& c : cases) {
        SimOptions options;
        options.loadFile = c.load;
        options.saveFile = c.save;
        int turns = 0;
        const Result r = Run(options, [&](GameManager&, int) { ++turns; });
        EXPECT_EQ(r.status, velmora::app::SimStatus::Refused) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.says;
        // The hook counts turns, so zero shows that the name was turned down before play began,
        // even for the save name, which is not needed until later.
        EXPECT_EQ(turns, 0) << c.says;
    }
}

TEST_F(HeadlessRunnerTest, RoundTripsThroughTheSaveFilesLeaveTheGameAsItWouldHavePlayed) {
    SimOptions options;
    options.months = 26;
    options.check = true;
    options.report = SimReport::None;
    options.game.rivals = 8;
    options.game.difficulty = 1;
    const Result straight = Run(options);
    options.roundTripEvery = 5;
    const Result saved = Run(options);
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_FALSE(DigestLine(saved.out).empty());
    // Without a report the output is the digest line, so equal text means that saving and loading
    // along the way left no trace in the world after 26 turns.
    EXPECT_EQ(saved.out, straight.out);

    // A save that cannot be written stops the run with the save's status.
    const std::string file = engine::Application::persistentDataPath() + "/sim_round_trip.dat";
    std::filesystem::remove_all(file);
    // Puts a folder with something in it where the round trip wants its file. Such a folder can
    // neither be opened for writing nor be replaced by renaming a file onto it. What the run
    // before left under that name has to be removed first.
    std::filesystem::create_directories(file + "/x");
    const Result refused = Run(options);
    std::filesystem::remove_all(file);
    EXPECT_EQ(refused.status, 4);
    EXPECT_NE(refused.err.find("the round trip's save failed"), std::string::npos) << refused.err;
    EXPECT_TRUE(DigestLine(refused.out).empty());
}

TEST_F(HeadlessRunnerTest, TheCheckStopsAtTheFirstBrokenMonthAndNamesTheRule) {
    SimOptions options;
    options.months = 6;
    options.check = true;
    const Result r = Run(options, [](GameManager& gm, int turn) {
        // Does the damage in the hook of turn 3, and the check is expected to name that same turn,
        // so it must run after the hook.
        if (turn == 3) gm.fuelPriceHistory[7] = std::numeric_limits<float>::quiet_NaN();
    });
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("after month turn 3"), std::string::npos) << r.err;
    // The message numbers the values of the whole group of world histories, not those of one
    // array, so entry 7 of the fuel prices appears as value 15. The number changes when the
    // group's contents or their order change.
    EXPECT_NE(r.err.find("float not finite: world histories, value 15 = nan"), std::string::npos) << r.err;
    EXPECT_TRUE(DigestLine(r.out).empty());
}

// A small consistent world, broken one rule at a time.
class WorldInvariantsTest : public SimFixture {
protected:
    // Company 0 gets one plain route flown by aircraft 1, a two-leg service whose legs are both
    // flown by aircraft 2, and aircraft 3 without a route. Reindex comes last because the id and
    // serial indexes, which have rules of their own, must match the finished tables.
    void SetUp() override {
        SimFixture::SetUp();
        AddAircraft(0, 1, TypeA, 1);
        AddAircraft(0, 2, TypeA, 2);
        AddAircraft(0, 3, TypeA, -1);
        AddRoute(0, 1, 0, 1, {1});
        AddRoute(0, 2, 1, 2, {2}, /*leg=*/1);
        AddRoute(0, 3, 2, 3, {2}, /*leg=*/2);
        Reindex();
    }
    // Gives the name of the first broken rule only, or an empty string when none is broken. A case
    // must therefore not break a rule that is checked earlier than the one it expects.
    std::string Rule() const {
        const auto broken = WorldInvariants::FirstViolation(*gm);
        return broken ? broken->rule : std::string();
    }
    std::string Violation() const {
        const auto broken = WorldInvariants::FirstViolation(*gm);
        return broken ? broken->ToString() : std::string();
    }
};

TEST_F(WorldInvariantsTest, AConsistentWorldKeepsEveryRule) { EXPECT_EQ(Violation(), ""); }

// The two legs sit in slots 1 and 2 of company 0. Setting slot 2 to leg 0 leaves a first leg
// alone, and setting slot 1 to leg 0 leaves a second leg alone. The changes to flights, kind or
// aircraft touch slot 2 only, so it no longer agrees with slot 1.
TEST_F(WorldInvariantsTest, EachBrokenRuleIsNamed) {
    struct Case {
        const char* rule;
        std::function<void(GameManager&)> breakIt;
    };
    const std::vector<Case> cases = {
        {"count outside its table", [](GameManager& g) { g.fleetCount[2] = 3501; }},
        {"count outside its table", [](GameManager& g) { g.routeCount[0] = -1; }},
        {"count outside its table", [](GameManager& g) { g.eventCount = 31; }},
        {"route slot names no aircraft", [](GameManager& g) { g.routes[0][0].aircraftIds[1] = 9; }},
        {"aircraft names no route", [](GameManager& g) { g.fleets[0][2].routeSerial = 7; }},
        {"first leg without its second leg", [](GameManager& g) { g.routes[0][2].legIndex = 0; }},
        {"second leg without its first leg", [](GameManager& g) { g.routes[0][1].legIndex = 0; }},
        {"legs of a service differ", [](GameManager& g) { g.routes[0][2].weeklyFlights = 3; }},
        {"legs of a service differ", [](GameManager& g) { g.routes[0][2].kind = 1; }},
        {"legs of a service differ", [](GameManager& g) { g.routes[0][2].aircraftIds[0] = -1; }},
        {"index out of range", [](GameManager& g) { g.routes[0][0].airports[1] = 487; }},
        {"index out of range", [](GameManager& g) { g.fleets[0][1].typeIndex = 155; }},
        {"index out of range", [](GameManager& g) { g.companyHomeAirport[3] = -1; }},
        {"index out of range", [](GameManager& g) { g.airportStates[4].owner = 26; }},
        {"aircraft id used twice", [](GameManager& g) { g.fleets[0][2].id = 1; }},
        {"aircraft id index wrong", [](GameManager& g) { g.companyAircraftIndex.Write(0, 3) = 0; }},
        {"route serial index wrong", [](GameManager& g) { g.companyRouteIndex.Write(0, 1) = 5; }},
        {"float not finite", [](GameManager& g) { g.airports[8].demandBScaled = INFINITY; }},
        {"float not finite", [](GameManager& g) { g.fleets[0][0].speed = NAN; }},
        {"value outside its saved range", [](GameManager& g) { g.routes[0][0].weeklyFlights = 1'000'000; }},
        {"value outside its saved range", [](GameManager& g) { g.companyMoney[1] = INT64_MAX; }},
        {"value outside its saved range", [](GameManager& g) { g.fleets[0][1].speed = 0.0f; }},
    };
    for (const Case& c : cases) {
        // Builds the world again for each case. With the damage of an earlier case still in it,
        // the first violation found could be the old one.
        SetUp();
        c.breakIt(*gm);
        EXPECT_EQ(Rule(), c.rule);
        TearDown();
    }
}

TEST_F(WorldInvariantsTest, TheDigestSeesEveryBitOfASavedFigureAndNothingOfTheScreens) {
    const uint64_t digest = WorldDigest(*gm);
    EXPECT_EQ(WorldDigest(*gm), digest);
    // The selected route and a list's sort order belong to the screens, and looking around in the
    // game must not make two equal worlds differ.
    gm->selection.route = 4;
    gm->lists.routes.savedSort.kind = 9;
    EXPECT_EQ(WorldDigest(*gm), digest);
    // The changes cover a plain number, a history entry, fields of an aircraft and a company, a
    // text and the length of a list, each as small as it can be made.
    const std::vector<std::function<void(GameManager&)>> changes = {
        [](GameManager& g) { g.fuelPrice = -g.fuelPrice; },  // 0 and -0 differ by their bits
        [](GameManager& g) { g.routeDetails[0][1].trafficHistory[12] += 1; },
        [](GameManager& g) { g.fleets[0][2].seatPitch[1] += 1; },
        [](GameManager& g) { g.companies[3].depreciation[1] += 1; },
        [](GameManager& g) { g.airportStates[486].textB += "x"; },
        [](GameManager& g) { g.news.push_back(NewsItem{}); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SetUp();
        changes[i](*gm);
        EXPECT_NE(WorldDigest(*gm), digest) << i;
        TearDown();
    }
    // The leading zero must be kept: DigestLine accepts exactly 16 lowercase digits, and a digest
    // printed shorter would be taken for none.
    EXPECT_EQ(FormatDigest(0x0123456789abcdefULL), "0123456789abcdef");
}

}  // namespace
