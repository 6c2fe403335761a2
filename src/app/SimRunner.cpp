#include "app/SimRunner.h"

#include "app/CliChecks.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <ostream>
#include <system_error>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "persistence/GameFiles.h"
#include "simulation/MonthTurn.h"
#include "simulation/WorldDigest.h"
#include "simulation/WorldInvariants.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using namespace GameConstants;

namespace velmora::app {

namespace {

struct ReportRow {
    std::string month;
    int64_t cash = 0;
    int64_t value = 0;
    int32_t rank = 0;
    int32_t routes = 0;
    int32_t aircraft = 0;
    int64_t rivalRoutes = 0;
    int64_t rivalAircraft = 0;
    int32_t activeRivals = 0;
    float fuelPrice = 0.0f;
    float economy = 0.0f;
};

constexpr const char* RowFormat = "{:>7} {:>15} {:>15} {:>4} {:>6} {:>8} {:>11} {:>13} {:>12} {:>8} {:>12}\n";

void WriteHeader(std::ostream& out) {
    out << fmt::format(RowFormat, "month", "cash", "value", "rank", "routes", "aircraft", "rival-routes",
                       "rival-aircraft", "active-rivals", "fuel", "economy");
}

// A month as the report writes it: 1960-01 is month 0.
std::string MonthText(int32_t month) {
    return fmt::format("{}-{:02}", month / 12 + 1960, ((month % 12) + 12) % 12 + 1);
}

ReportRow TakeRow(const GameManager& gm) {
    ReportRow row;
    row.month = MonthText(gm.currentMonth);  // the month about to be played
    row.cash = gm.companyMoney[PlayerCompany];
    row.value = gm.companyValue[PlayerCompany];
    row.rank = gm.companies[PlayerCompany].ranks[0];
    row.routes = gm.routeCount[PlayerCompany];
    row.aircraft = gm.fleetCount[PlayerCompany];
    // A rival that dropped out keeps its tables frozen: only the active ones count.
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
        if (!gm.CompanyActive(c)) continue;
        row.rivalRoutes += gm.routeCount[c];
        row.rivalAircraft += gm.fleetCount[c];
        ++row.activeRivals;
    }
    row.fuelPrice = gm.fuelPrice;
    row.economy = gm.economyHistory[0];
    return row;
}

void WriteRow(std::ostream& out, const ReportRow& r) {
    out << fmt::format(RowFormat, r.month, r.cash, r.value, r.rank, r.routes, r.aircraft, r.rivalRoutes,
                       r.rivalAircraft, r.activeRivals, fmt::format("{:.2f}", r.fuelPrice),
                       fmt::format("{:.2f}", r.economy));
}

// The end month reached: the game period is over.
bool PeriodOver(const GameManager& gm) { return gm.currentMonth >= gm.endMonth; }

// The two turns of a game the report announces on a line of their own, each
// once: the player's company dropping out of play, and the end of the period.
struct Announced {
    bool bankrupt = false;
    bool periodOver = false;
};

void Announce(std::ostream& out, const GameManager& gm, Announced& announced) {
    if (!announced.bankrupt && !gm.CompanyActive(PlayerCompany)) {
        announced.bankrupt = true;
        out << MonthText(gm.currentMonth) << ": company 0, the player's, is bankrupt and out of play\n";
    }
    if (!announced.periodOver && PeriodOver(gm)) {
        announced.periodOver = true;
        out << MonthText(gm.currentMonth) << ": the game period is over\n";
    }
}

// Refuses a --load name that cannot be a saved game before any month is played.
std::string RefusedLoad(const std::string& path) {
    if (path.empty()) return "no file name was given";
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fmt::format("{}: is a folder, not a saved game", path);
    return {};
}

}  // namespace

void AddSimOptions(CLI::App& sim, SimOptions& o) {
    sim.add_option("--months", o.months, "Month turns to play (default 12); the run stops earlier at the period's end")
        ->transform(CliChecks::WholeNumber(0, 100000));
    sim.add_flag("--past-end", o.pastEnd, "Play on past the end month of the period instead of stopping there");
    sim.add_option("--seed", o.seed,
                   "Seed of every random draw; the same seed plays the same game (default 1). A game loaded with "
                   "--load goes on with the draws it was saved with, unless --seed is given")
        ->transform(CliChecks::WholeNumber<uint32_t>())
        ->each([&o](const auto&) { o.seedGiven = true; });
    sim.add_option("--report", o.report, "Report lines: year (default), month or none")
        ->transform(CliChecks::OneOf({{"year", static_cast<int>(SimReport::Year)},
                                      {"month", static_cast<int>(SimReport::Month)},
                                      {"none", static_cast<int>(SimReport::None)}}))
        ->type_name("year|month|none");
    sim.add_flag("--check", o.check, "Check the world's invariants after every month; stop at the first broken one");
    sim.add_option("--load", o.loadFile, "Play on from this saved game instead of a new one");
    sim.add_option("--save", o.saveFile, "Save the game into this file after the last month");
    sim.add_option("--round-trip-every", o.roundTripEvery,
                   "Every N month turns, save the game into sim_round_trip.dat in the data folder and load it "
                   "back; stop if the loaded world differs (default 0: never)")
        ->transform(CliChecks::WholeNumber(0, 100000));
    sim.add_flag("--verbose", o.verbose, "Show the engine log (the month turn's timing lines among it)");

    const auto number = CliChecks::WholeNumber<int>();
    sim.add_option("--rivals", o.game.rivals, "Rival companies (default 10)")->transform(number);
    sim.add_option("--difficulty", o.game.difficulty, "Game setting 0, 1 or 2 (default 0)")->transform(number);
    sim.add_option("--start-year", o.game.startYear, "First year of the period (default 1960)")->transform(number);
    sim.add_option("--end-year", o.game.endYear, "Year the period ends in January of (default 2030)")
        ->transform(number);
    // Money and pre-run years exist only in a custom start: giving either makes one.
    auto custom = [&o](const auto&) { o.game.customStart = true; };
    sim.add_option("--money", o.game.money, "Custom start: the player's starting money (default 300000)")
        ->transform(CliChecks::WholeNumber<int64_t>())
        ->each(custom);
    sim.add_option("--pre-run-years", o.game.preRunYears, "Custom start: years the world plays before the first month")
        ->transform(number)
        ->each(custom);
}

int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err, const SimMonthHook& afterMonth) {
    if (const std::string refused = NewGameSetup::Validate(options.game); !refused.empty()) {
        err << "velmora sim: " << refused << "\n";
        return SimStatus::Refused;
    }
    if (options.loadFile) {
        if (const std::string refused = RefusedLoad(*options.loadFile); !refused.empty()) {
            err << "velmora sim: the game was not loaded: " << refused << "\n";
            return SimStatus::Refused;
        }
    }
    if (options.saveFile && options.saveFile->empty()) {
        err << "velmora sim: the game would not be saved: no file name was given to --save\n";
        return SimStatus::Refused;
    }
    // The month turn writes 52 timing lines a month: the console shows them
    // only when asked to; warnings and errors always.
    engine::Debug::SetQuiet(!options.verbose);
    engine::Random::SeedForTests(options.seed);

    GameManager* gm = GameManager::instance();
    if (!gm) gm = GameManager::CreateSceneObject();
    if (!gm || !NewGameSetup::Start(*gm, options.game)) {
        err << "velmora sim: the world could not be set up (see the log)\n";
        return SimStatus::SetupFailed;
    }

    int turns = 0;
    auto playOne = [&](bool preRun) -> bool {
        if (preRun)
            NewGameSetup::PreRunMonth(*gm);
        else
            MonthTurn::RunMonthEnd(false);
        ++turns;
        if (afterMonth) afterMonth(*gm, turns);
        if (!options.check) return true;
        if (const auto broken = WorldInvariants::FirstViolation(*gm)) {
            err << fmt::format("velmora sim: after month turn {} (month {}): invariant broken: {}\n", turns,
                               gm->currentMonth, broken->ToString());
            return false;
        }
        return true;
    };

    if (options.check) {
        if (const auto broken = WorldInvariants::FirstViolation(*gm)) {
            err << "velmora sim: the new world breaks an invariant: " << broken->ToString() << "\n";
            return SimStatus::Broken;
        }
    }
    // The pre-run of a custom start: whole month turns, the player's company
    // left out of the accounts, until its years have passed.
    while (NewGameSetup::PreRunDue(*gm)) {
        if (!playOne(true)) return SimStatus::Broken;
    }

    if (options.loadFile) {
        if (FileResult loaded = GameFiles::LoadFromFile(*options.loadFile); !loaded) {
            err << "velmora sim: the game was not loaded: " << loaded.error() << "\n";
            return SimStatus::Refused;
        }
    }
    // A loaded game draws on from where the saved one stood, so the same seed
    // plays the same game across saves too; with --seed, or from a file that
    // kept no position (an older layout, a game played unseeded), it draws
    // from the seed on, as a new one does from its start.
    if (options.loadFile && (options.seedGiven || !gm->randomStream.seeded))
        engine::Random::SeedForTests(options.seed);

    if (options.report != SimReport::None) {
        WriteHeader(out);
        WriteRow(out, TakeRow(*gm));
    }
    // A loaded game may already be over, or its player out of play.
    Announced announced;
    Announce(out, *gm, announced);
    // The game stops at the end of its period; only --past-end plays on.
    const auto stopsHere = [&] { return !options.pastEnd && PeriodOver(*gm); };
    // Save and load back mid-game, as a player who quits and continues would;
    // the draws go on from where they were, so the game must play on unchanged.
    const std::string roundTripFile = engine::Application::persistentDataPath() + "/sim_round_trip.dat";
    auto roundTrip = [&]() -> int {
        const uint64_t before = WorldDigest(*gm);
        if (FileResult saved = GameFiles::SaveToFile(roundTripFile); !saved) {
            err << "velmora sim: the round trip's save failed: " << saved.error() << "\n";
            return SimStatus::SaveFailed;
        }
        if (FileResult loaded = GameFiles::LoadFromFile(roundTripFile); !loaded) {
            err << fmt::format("velmora sim: after month turn {}: the round trip's save did not load: {}\n", turns,
                               loaded.error());
            return SimStatus::Broken;
        }
        if (const uint64_t after = WorldDigest(*gm); after != before) {
            err << fmt::format(
                "velmora sim: after month turn {} (month {}): the world changed in a save and load: "
                "digest {} became {}\n",
                turns, gm->currentMonth, FormatDigest(before), FormatDigest(after));
            return SimStatus::Broken;
        }
        return SimStatus::Done;
    };

    int played = 0;
    while (played < options.months && !stopsHere()) {
        if (!playOne(false)) return SimStatus::Broken;
        ++played;
        if (options.roundTripEvery > 0 && played % options.roundTripEvery == 0) {
            if (const int status = roundTrip(); status != SimStatus::Done) return status;
        }
        const bool last = played == options.months || stopsHere();
        const bool due = options.report == SimReport::Month ||
                         (options.report == SimReport::Year && (gm->currentMonth % 12 == 0 || last));
        if (due) WriteRow(out, TakeRow(*gm));
        Announce(out, *gm, announced);
    }
    if (played < options.months)
        err << fmt::format("velmora sim: the game period is over: stopped after {} of {} month turns "
                           "(--past-end plays on)\n",
                           played, options.months);
    out << "digest: " << FormatDigest(WorldDigest(*gm)) << "\n";
    if (options.saveFile) {
        if (FileResult saved = GameFiles::SaveToFile(*options.saveFile); !saved) {
            err << "velmora sim: the game was not saved: " << saved.error() << "\n";
            return SimStatus::SaveFailed;
        }
    }
    return stopsHere() ? SimStatus::PeriodOver : SimStatus::Done;
}

}  // namespace velmora::app
