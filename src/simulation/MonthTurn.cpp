#include "simulation/MonthTurn.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/Stopwatch.h"
#include "simulation/AirlineAi.h"
#include "simulation/AirportTurnSteps.h"
#include "simulation/AirportTurnStepsB.h"
#include "simulation/CompanyOps.h"
#include "simulation/CompanyTurnSteps.h"
#include "simulation/DemandTurnStep.h"
#include "simulation/HistoryTurnSteps.h"
#include "simulation/RouteSimulation.h"
#include "simulation/RouteTurnSteps.h"
#include "simulation/WorldEventTurnSteps.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"

using engine::Debug;

namespace {

// A group of steps that need nothing but the world, called in the order listed.
template <void (*... Steps)(GameManager&)>
void Run(GameManager& gm, bool) {
    (Steps(gm), ...);
}

// Rivals act on last month's figures before anything of the new month exists.
void RivalTurns(GameManager& gm, bool) {
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
        if (gm.CompanyActive(c)) AirlineAi::MonthlyTurn(gm, c);
    }
}

// Groups 02, 16, 17, 20 and 22 have no step; their lines keep the numbering of the
// log. The fares of group 16 and the staff shortage of group 20 are worked in
// group 19's walk over the routes, with the route quality between them: the
// company airport pass of group 18 changes only slots, which none of them reads.
// Group 22's packing of the route counters is done in group 23's walk.
// Group 02 once rebuilt the pair table after the rival turns. It needs no
// rebuild there: the table is exact after the month's last rebuild (group 41)
// and after a load, a rival raises the counts of every pair it opens, and
// until group 41 the only reader is the demand step, which asks of a pair
// that a route serves only whether the table counts it: a route counted at
// the last rebuild or raised at its opening is, and a count a closing left
// too high is never asked for.
void NoStep(GameManager&, bool) {}

// The rivals' facilities are trimmed only from the second year of play on;
// the month is the one before the advance. 64-bit so that no start or
// pre-run length can overflow the comparison.
void TrimRivalFacilitiesAfterFirstYear(GameManager& gm, bool) {
    if (static_cast<int64_t>(gm.currentMonth) - gm.startMonth - 12LL * gm.preRunYears >= 12) {
        AirportTurnSteps::TrimRivalFacilities(gm);
    }
}

// Some groups run one step company by company, each company's just after or
// ahead of another step's walk over the same company, while its routes and
// fleet are still in the cache. Each such group must leave the world as its
// steps run one after another do: FusedRouteWalksTest plays both ways on a
// grown world and compares them.

// The first frequency update, each company's just after its id tables are
// recounted and its double assignments checked.
void RecountAndUpdateFrequencies(GameManager& gm, bool) {
    RouteTurnSteps::RecountAndCheckDoubleAssignmentWith(gm,
                                                        [&gm](int c) { RouteSimulation::UpdateFrequenciesOf(gm, c); });
}

// The route-link checks, each company's just ahead of its fares and quality.
void CheckLinksAndClampFares(GameManager& gm, bool) {
    RouteTurnSteps::CheckRouteLinksWith(gm, [&gm](int c) { RouteSimulation::ClampFaresAndUpdateQualityOf(gm, c); });
}

void AssignAndRetire(GameManager& gm, bool) {
    if (gm.companies[GameConstants::PlayerCompany].autoAssign == 1) RouteTurnSteps::AutoAssignAircraft(gm);
    // Retirement takes aircraft out of the fleets and moves the later entries
    // down, and the id table with them, so that the second frequency update
    // and the accounts find every aircraft where it now is without a recount.
    RouteTurnSteps::RetireAircraft(gm);
}

// The second frequency update, each company's just ahead of its accounts.
void FrequenciesAndAccounts(GameManager& gm, bool preRun) {
    CompanyTurnSteps::MonthlyAccountsWith(gm, preRun, [&gm](int c) { RouteSimulation::UpdateFrequenciesOf(gm, c); });
}

void NegativeMoneyCheck(GameManager& gm, bool) {
    CompanyTurnSteps::NegativeMoneyCheck(gm);
    // Next month's rivals read the pair table before anything rebuilds it: a
    // company that just dropped out must no longer hold its pairs, and the table
    // must be the one a load rebuilds, so that a loaded game plays on the same.
    // The same walk recounts each company's weekly flights at its airports.
    RouteSimulation::RebuildPairTableAndRecountEndpoints(gm);
}

// The month moves on. While the game period lasts, the steps that look at the
// new month follow; the month that reaches the end month ends the period.
void AdvanceMonth(GameManager& gm, bool) {
    gm.currentMonth += 1;
    if (gm.currentMonth < gm.endMonth) {
        AirportTurnStepsB::AirportValueEvents(gm);
        RouteTurnSteps::AircraftTypeDates(gm);
        AirportTurnStepsB::WorldEventNotices(gm);
        gm.periodOver = false;
    } else {
        Debug::Log(MonthTurn::EndOfPeriodNotice);
        gm.periodOver = true;
    }
}

}  // namespace

const std::array<MonthTurn::Group, MonthTurn::GroupCount> MonthTurn::Groups = std::to_array<MonthTurn::Group>({
    {"Month end 00 rival turns", RivalTurns},
    {"Month end 01 id tables recounted, double assignments checked, frequencies updated",
     RecountAndUpdateFrequencies},
    {"Month end 02 airport pairs kept", NoStep},
    {"Month end 03 old news and events dropped", Run<HistoryTurnSteps::DropOldNews, HistoryTurnSteps::TrimEventLog>},
    {"Month end 04 (double assignments checked in group 01)", NoStep},
    {"Month end 05 (frequencies updated in group 01)", NoStep},
    {"Month end 06 world events rolled", Run<WorldEventTurnSteps::Roll>},
    {"Month end 07 fuel price updated", Run<WorldEventTurnSteps::UpdateFuelPrice>},
    {"Month end 08 economy events", Run<AirportTurnStepsB::EconomyEvents>},
    {"Month end 09 event tables updated", Run<WorldEventTurnSteps::UpdateEventTables>},
    {"Month end 10 random incident", Run<RouteTurnSteps::RandomIncident>},
    {"Month end 11 (route slots checked in group 19)", NoStep},
    {"Month end 12 (fleet routes checked in group 19)", NoStep},
    {"Month end 13 (aircraft back links checked in group 19)", NoStep},
    {"Month end 14 (leg pairs checked in group 19)", NoStep},
    {"Month end 15 available types listed", Run<RouteTurnSteps::ListAvailableTypes>},
    {"Month end 16 (fares clamped in group 19)", NoStep},
    {"Month end 17 (no step)", NoStep},
    {"Month end 18 company airport pass", Run<AirportTurnSteps::CompanyAirportPass>},
    {"Month end 19 route links checked, fares clamped, service quality and staff shortage applied",
     CheckLinksAndClampFares},
    {"Month end 20 (staff shortage applied in group 19)", NoStep},
    {"Month end 21 demand computed", Run<DemandTurnStep::ComputeMonthDemand>},
    {"Month end 22 (route counters packed in group 23)", NoStep},
    {"Month end 23 route counters packed, route economics", Run<RouteSimulation::PackCountersAndRouteEconomics>},
    {"Month end 24 last month snapshot", Run<RouteSimulation::SnapshotLastMonth>},
    {"Month end 25 cost items updated", Run<CompanyTurnSteps::UpdateCostItems>},
    {"Month end 26 airport countdowns", Run<AirportTurnSteps::UpdateAirportCountdowns>},
    {"Month end 27 airport company review", Run<AirportTurnSteps::AirportCompanyReview>},
    {"Month end 28 rival facilities trimmed", TrimRivalFacilitiesAfterFirstYear},
    {"Month end 29 depreciation, countdown A and delivery countdown", Run<RouteTurnSteps::AgeFleets>},
    {"Month end 30 (countdown A in group 29)", NoStep},
    {"Month end 31 (delivery countdown in group 29)", NoStep},
    {"Month end 32 auto assignment and retirement", AssignAndRetire},
    {"Month end 33 service life news", Run<RouteTurnSteps::ServiceLifeNews>},
    {"Month end 34 (frequencies updated again in group 36)", NoStep},
    {"Month end 35 airport figures updated", Run<AirportTurnSteps::UpdateAirportFigures>},
    {"Month end 36 frequencies updated again, monthly accounts", FrequenciesAndAccounts},
    {"Month end 37 company figures updated", Run<CompanyTurnSteps::UpdateCompanyFigures>},
    {"Month end 38 income accumulated", Run<CompanyTurnSteps::AccumulateIncome>},
    {"Month end 39 fleet values summed", Run<CompanyTurnSteps::SumFleetValues>},
    {"Month end 40 yearly check", Run<CompanyTurnSteps::YearlyCheck>},
    {"Month end 41 negative money check, route endpoints recounted", NegativeMoneyCheck},
    {"Month end 42 (route endpoints recounted in group 41)", NoStep},
    {"Month end 43 company histories shifted", Run<CompanyOps::ShiftCompanyHistory>},
    {"Month end 44 rank table built", Run<CompanyOps::BuildRankTable>},
    {"Month end 45 rival levels updated", Run<CompanyOps::UpdateRivalLevels>},
    {"Month end 46 take-over candidates marked", Run<CompanyOps::MarkTakeoverCandidates>},
    {"Month end 47 world histories shifted", Run<HistoryTurnSteps::ShiftWorldHistory>},
    {"Month end 48 airport counters checked", Run<AirportTurnSteps::CheckAirportCounters>},
    {"Month end 49 rival airport pass", Run<AirportTurnSteps::RivalAirportPass>},
    {"Month end 50 airport values reset", Run<AirportTurnSteps::ResetAirportValues>},
    {"Month end 51 month advanced", AdvanceMonth},
});

void MonthTurn::RunMonthEnd(bool preRun) {
    GameManager* gmp = GameManager::instance();
    if (!gmp) {
        Debug::LogError("month end: there is no world state");
        return;
    }
    RunMonthEnd(*gmp, preRun);
}

void MonthTurn::RunMonthEnd(GameManager& gm, bool preRun) {
    // Each group's line is written when the group is done; the next group's
    // time starts after it.
    engine::Stopwatch watch = engine::Stopwatch::StartNew();
    for (const Group& group : Groups) {
        group.run(gm, preRun);
        Debug::Log(fmt::format("{} {}", group.label, engine::FormatTimeSpan(watch.Elapsed())));
        watch = engine::Stopwatch::StartNew();
    }
}

void MonthTurn::SettlePeriodOver(GameManager& gm) { gm.periodOver = gm.currentMonth >= gm.endMonth; }

bool MonthTurn::AutosaveDue(int month, int interval) {
    // 64-bit: month - 1 cannot overflow, and INT_MIN % -1 is not reached.
    const int64_t elapsed = static_cast<int64_t>(month) - 1;
    int64_t remainder;
    if (interval == 0) {
        remainder = elapsed;
    } else if (interval == -1) {
        remainder = 0;
    } else {
        remainder = elapsed % interval;
    }
    return remainder == 0;
}

namespace {
std::function<bool(int slot)> autosaveWriter;
}

void MonthTurn::SetAutosaveWriter(std::function<bool(int slot)> writer) { autosaveWriter = std::move(writer); }

void MonthTurn::Autosave() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    if (AutosaveDue(gm->currentMonth, gm->autosaveInterval)) {
        if (!autosaveWriter) {
            Debug::LogWarning(
                fmt::format("autosave: no save writer is installed; month {} is not saved", gm->currentMonth));
        } else if (!autosaveWriter(5)) {
            Debug::LogWarning(
                fmt::format("autosave: the game could not be saved into slot 5 (month {})", gm->currentMonth));
        }
    }
    GlobalRegistry::Send(GlobalRegistry::gameHud, GlobalRegistry::ShowDateMessage);
}
