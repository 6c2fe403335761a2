#include "simulation/MonthTurn.h"

#include <algorithm>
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
#include "state/RouteOps.h"

using engine::Debug;

const std::array<std::string_view, MonthTurn::GroupCount> MonthTurn::GroupLabels = {
    "Month end 00 rival turns",
    "Month end 01 id tables recounted",
    "Month end 02 airport pairs rebuilt",
    "Month end 03 old news and events dropped",
    "Month end 04 double assignments checked",
    "Month end 05 frequencies updated",
    "Month end 06 world events rolled",
    "Month end 07 fuel price updated",
    "Month end 08 economy events",
    "Month end 09 event tables updated",
    "Month end 10 random incident",
    "Month end 11 route slots checked",
    "Month end 12 fleet routes checked",
    "Month end 13 aircraft back links checked",
    "Month end 14 leg pairs checked",
    "Month end 15 available types listed",
    "Month end 16 fares clamped",
    "Month end 17 (no step)",
    "Month end 18 company airport pass",
    "Month end 19 service quality updated",
    "Month end 20 staff shortage applied",
    "Month end 21 demand computed",
    "Month end 22 route counters packed",
    "Month end 23 route economics",
    "Month end 24 last month snapshot",
    "Month end 25 cost items updated",
    "Month end 26 airport countdowns",
    "Month end 27 airport company review",
    "Month end 28 rival facilities trimmed",
    "Month end 29 depreciation",
    "Month end 30 countdown A",
    "Month end 31 delivery countdown",
    "Month end 32 auto assignment and retirement",
    "Month end 33 service life news",
    "Month end 34 frequencies updated again",
    "Month end 35 airport figures updated",
    "Month end 36 monthly accounts",
    "Month end 37 company figures updated",
    "Month end 38 income accumulated",
    "Month end 39 fleet values summed",
    "Month end 40 yearly check",
    "Month end 41 negative money check",
    "Month end 42 route endpoints recounted",
    "Month end 43 company histories shifted",
    "Month end 44 rank table built",
    "Month end 45 rival levels updated",
    "Month end 46 take-over candidates marked",
    "Month end 47 world histories shifted",
    "Month end 48 airport counters checked",
    "Month end 49 rival airport pass",
    "Month end 50 airport values reset",
    "Month end 51 month advanced",
};

namespace {

// Times one group of steps and writes its line when the group is done.
class GroupTimer {
public:
    void Start() { watch_ = engine::Stopwatch::StartNew(); }
    void Finish(int group) {
        Debug::Log(fmt::format("{} {}", MonthTurn::GroupLabels[group], engine::FormatTimeSpan(watch_.Elapsed())));
        watch_ = engine::Stopwatch::StartNew();
    }

private:
    engine::Stopwatch watch_;
};

}  // namespace

void MonthTurn::RunMonthEnd(bool preRun) {
    GameManager* gmp = GameManager::instance();
    if (!gmp) {
        Debug::LogError("month end: there is no world state");
        return;
    }
    GameManager& gm = *gmp;
    GroupTimer timer;
    timer.Start();

    // Rivals act on last month's figures before anything of the new month exists.
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
        if (gm.CompanyActive(c)) AirlineAi::MonthlyTurn(gm, c);
    }
    timer.Finish(0);
    RouteOps::RecountAll(gm);
    timer.Finish(1);
    RouteSimulation::RebuildPairTable(gm);
    timer.Finish(2);
    HistoryTurnSteps::DropOldNews(gm);
    HistoryTurnSteps::TrimEventLog(gm);
    timer.Finish(3);
    RouteTurnSteps::CheckDoubleAssignment(gm);
    timer.Finish(4);
    RouteSimulation::UpdateFrequencies(gm);
    timer.Finish(5);
    WorldEventTurnSteps::Roll(gm);
    timer.Finish(6);
    WorldEventTurnSteps::UpdateFuelPrice(gm);
    timer.Finish(7);
    AirportTurnStepsB::EconomyEvents(gm);
    timer.Finish(8);
    WorldEventTurnSteps::UpdateEventTables(gm);
    timer.Finish(9);
    RouteTurnSteps::RandomIncident(gm);
    timer.Finish(10);
    RouteTurnSteps::CheckRouteSlots(gm);
    timer.Finish(11);
    RouteTurnSteps::CheckFleetRoutes(gm);
    timer.Finish(12);
    RouteTurnSteps::CheckAircraftBackLinks(gm);
    timer.Finish(13);
    RouteTurnSteps::CheckLegPairs(gm);
    timer.Finish(14);
    RouteTurnSteps::ListAvailableTypes(gm);
    timer.Finish(15);
    RouteSimulation::ClampFares(gm);
    timer.Finish(16);
    // Group 17 has no step; its line keeps the numbering of the log.
    timer.Finish(17);
    AirportTurnSteps::CompanyAirportPass(gm);
    timer.Finish(18);
    RouteSimulation::UpdateServiceQuality(gm);
    timer.Finish(19);
    RouteSimulation::ApplyStaffShortage(gm);
    timer.Finish(20);
    DemandTurnStep::ComputeDemand(gm, 0);
    DemandTurnStep::ComputeDemand(gm, 1);
    timer.Finish(21);
    RouteSimulation::PackRouteCounters(gm);
    timer.Finish(22);
    RouteSimulation::RouteEconomics(gm);
    timer.Finish(23);
    RouteSimulation::SnapshotLastMonth(gm);
    timer.Finish(24);
    CompanyTurnSteps::UpdateCostItems(gm);
    timer.Finish(25);
    AirportTurnSteps::UpdateAirportCountdowns(gm);
    timer.Finish(26);
    AirportTurnSteps::AirportCompanyReview(gm);
    timer.Finish(27);
    // The rivals' facilities are trimmed only from the second year of play on;
    // the month is the one before the advance. 64-bit so that no start or
    // pre-run length can overflow the comparison.
    if (static_cast<int64_t>(gm.currentMonth) - gm.startMonth - 12LL * gm.preRunYears >= 12) {
        AirportTurnSteps::TrimRivalFacilities(gm);
    }
    timer.Finish(28);
    RouteTurnSteps::Depreciation(gm);
    timer.Finish(29);
    RouteTurnSteps::CountdownA(gm);
    timer.Finish(30);
    RouteTurnSteps::DeliveryCountdown(gm);
    timer.Finish(31);
    if (gm.companies[GameConstants::PlayerCompany].autoAssign == 1) RouteTurnSteps::AutoAssignAircraft(gm);
    RouteTurnSteps::RetireAircraft(gm);
    // Retirement takes aircraft out of the fleets and moves the later entries
    // down: the id-to-index tables are rebuilt here so that the second
    // frequency update and the accounts find every aircraft where it now is.
    RouteOps::RecountAll(gm);
    timer.Finish(32);
    RouteTurnSteps::ServiceLifeNews(gm);
    timer.Finish(33);
    RouteSimulation::UpdateFrequencies(gm);
    timer.Finish(34);
    AirportTurnSteps::UpdateAirportFigures(gm);
    timer.Finish(35);
    CompanyTurnSteps::MonthlyAccounts(gm, preRun);
    timer.Finish(36);
    CompanyTurnSteps::UpdateCompanyFigures(gm);
    timer.Finish(37);
    CompanyTurnSteps::AccumulateIncome(gm);
    timer.Finish(38);
    CompanyTurnSteps::SumFleetValues(gm);
    timer.Finish(39);
    CompanyTurnSteps::YearlyCheck(gm);
    timer.Finish(40);
    CompanyTurnSteps::NegativeMoneyCheck(gm);
    // Next month's rivals read the pair table before anything rebuilds it: a
    // company that just dropped out must no longer hold its pairs, and the table
    // must be the one a load rebuilds, so that a loaded game plays on the same.
    RouteSimulation::RebuildPairTable(gm);
    timer.Finish(41);
    AirportTurnSteps::RecountRouteEndpoints(gm);
    timer.Finish(42);
    CompanyOps::ShiftCompanyHistory(gm);
    timer.Finish(43);
    CompanyOps::BuildRankTable(gm);
    timer.Finish(44);
    CompanyOps::UpdateRivalLevels(gm);
    timer.Finish(45);
    CompanyOps::MarkTakeoverCandidates(gm);
    timer.Finish(46);
    HistoryTurnSteps::ShiftWorldHistory(gm);
    timer.Finish(47);
    AirportTurnSteps::CheckAirportCounters(gm);
    timer.Finish(48);
    AirportTurnSteps::RivalAirportPass(gm);
    timer.Finish(49);
    AirportTurnSteps::ResetAirportValues(gm);
    timer.Finish(50);

    gm.currentMonth += 1;
    if (gm.currentMonth < gm.endMonth) {
        AirportTurnStepsB::AirportValueEvents(gm);
        RouteTurnSteps::AircraftTypeDates(gm);
        AirportTurnStepsB::WorldEventNotices(gm);
        gm.periodOver = false;
    } else {
        Debug::Log(EndOfPeriodNotice);
        gm.periodOver = true;
    }
    timer.Finish(51);
}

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
            Debug::LogWarning(fmt::format("autosave: no save writer is installed; month {} is not saved",
                                          gm->currentMonth));
        } else if (!autosaveWriter(5)) {
            Debug::LogWarning(fmt::format("autosave: the game could not be saved into slot 5 (month {})",
                                          gm->currentMonth));
        }
    }
    // The HUD's date refresh belongs here once the HUD exists.
}
