#include "simulation/CompanyOps.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "simulation/HistoryTurnSteps.h"
#include "simulation/RouteSimulation.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/RouteOps.h"

using namespace GameConstants;
using engine::Debug;

namespace {

constexpr int EventTakeoverCandidate = 22;
constexpr int Categories = 3;

bool IsAirport(int32_t a) { return a >= 0 && a < AirportSlots; }

int64_t RankValue(const GameManager& gm, int c, int category) {
    const Company& company = gm.companies[c];
    switch (category) {
        case 0:
            return gm.companyValue[c];
        case 1:
            return company.passengerHistory[0];
        default:
            return company.freightHistory[0];
    }
}

// Two routes are the same service when they join the same two airports, in
// either direction, with the same kind.
struct RouteKey {
    int32_t low, high, kind;
    bool operator==(const RouteKey&) const = default;
};
RouteKey KeyOf(const Route& r) {
    return {std::min(r.airports[0], r.airports[1]), std::max(r.airports[0], r.airports[1]), r.kind};
}

// What the merge does with each of the source's routes.
constexpr int Drop = -2;
constexpr int Append = -1;  // any other value: join the destination's route at that index

int FindSame(const GameManager& gm, int d, int ownRoutes, const RouteKey& key) {
    for (int j = 0; j < ownRoutes; ++j)
        if (KeyOf(gm.routes[d][j]) == key) return j;
    return -1;
}

// The fate of every source route, decided against the routes the destination
// had before the merge (a two-leg service is taken whole or not at all).
std::vector<int> PlanRoutes(const GameManager& gm, int d, int s) {
    const int own = gm.RouteTableSize(d);
    const int theirs = gm.RouteTableSize(s);
    std::vector<int> plan(theirs, Append);
    for (int m = 0; m < theirs; ++m) {
        const Route& r = gm.routes[s][m];
        const int p = FindSame(gm, d, own, KeyOf(r));
        if (p >= 0) {
            plan[m] = (r.legIndex > 0 || gm.routes[d][p].legIndex > 0) ? Drop : p;
            continue;
        }
        if (r.legIndex >= 1) {
            const int partner = r.legIndex == 1 ? m + 1 : m - 1;
            if (partner >= 0 && partner < theirs && FindSame(gm, d, own, KeyOf(gm.routes[s][partner])) >= 0)
                plan[m] = Drop;
        }
    }
    return plan;
}

// The destination's copy of a source aircraft, or null when the id table has none.
Aircraft* MergedAircraft(GameManager& gm, int d, int32_t id) {
    if (id < 0 || id >= AircraftIdLimit) return nullptr;
    const int32_t i = gm.companyAircraftIndex[d][id];
    if (i < 0 || i >= gm.FleetSize(d)) return nullptr;
    return &gm.fleets[d][i];
}

CompanyOps::Refusal Refuse(int d, int s, int32_t message, int32_t limit, const std::string& why) {
    Debug::LogWarning(fmt::format("Take-over of company {} by company {} refused: {}", s, d, why));
    return {message, limit};
}

bool TakesPart(const GameManager& gm, int d, int s) {
    return d >= 0 && d < CompanyCapacity && s >= 0 && s < CompanyCapacity && d != s && gm.CompanyActive(s) &&
           gm.CompanyActive(d);
}

// How the source's records are numbered in the destination: moved past the
// destination's largest id and serial, whatever order either table is in, so
// that no two of the merged records share one.
struct Numbering {
    int32_t idShift = 0;
    int32_t serialShift = 0;
};
Numbering NumberingOf(const GameManager& gm, int d, int s) {
    Numbering n;
    const int theirFleet = gm.FleetSize(s);
    if (theirFleet > 0) {
        int32_t lowest = gm.fleets[s][0].id;
        for (int i = 1; i < theirFleet; ++i) lowest = std::min(lowest, gm.fleets[s][i].id);
        n.idShift = static_cast<int32_t>(RouteOps::NextAircraftId(gm, d) - lowest);
    }
    const int theirRoutes = gm.RouteTableSize(s);
    if (theirRoutes > 0) {
        int32_t lowest = gm.routes[s][0].serial;
        for (int m = 1; m < theirRoutes; ++m) lowest = std::min(lowest, gm.routes[s][m].serial);
        n.serialShift = static_cast<int32_t>(RouteOps::NextRouteSerial(gm, d) - lowest);
    }
    return n;
}

std::optional<CompanyOps::Refusal> CheckPlan(const GameManager& gm, int d, int s, const std::vector<int>& plan,
                                             const Numbering& numbering) {
    const int p0 = gm.FleetSize(d);
    const int r0 = gm.RouteTableSize(d);
    const int theirFleet = gm.FleetSize(s);
    const int theirRoutes = gm.RouteTableSize(s);
    const int appended = static_cast<int>(std::count(plan.begin(), plan.end(), Append));
    if (p0 + theirFleet > gm.FleetCapacity(d))
        return Refuse(d, s, MessageId::FleetFull, gm.FleetCapacity(d),
                      fmt::format("{} + {} aircraft pass the fleet's {}", p0, theirFleet, gm.FleetCapacity(d)));
    if (r0 + appended > gm.RouteCapacity(d))
        return Refuse(d, s, MessageId::RouteTableFull, gm.RouteCapacity(d),
                      fmt::format("{} + {} routes pass the table's {}", r0, appended, gm.RouteCapacity(d)));
    for (int i = 0; i < theirFleet; ++i) {
        const int64_t id = static_cast<int64_t>(gm.fleets[s][i].id) + numbering.idShift;
        if (id < 1 || id >= AircraftIdLimit)
            return Refuse(d, s, MessageId::FleetFull, AircraftIdLimit,
                          fmt::format("aircraft id {} would be outside 1 to {}", id, AircraftIdLimit - 1));
    }
    for (int m = 0; m < theirRoutes; ++m) {
        if (plan[m] != Append) continue;
        const int64_t serial = static_cast<int64_t>(gm.routes[s][m].serial) + numbering.serialShift;
        if (serial < 1 || serial >= RouteSerialLimit)
            return Refuse(d, s, MessageId::RouteTableFull, RouteSerialLimit,
                          fmt::format("route serial {} would be outside 1 to {}", serial, RouteSerialLimit - 1));
    }
    return std::nullopt;
}

}  // namespace

void CompanyOps::ShiftCompanyHistory(GameManager& gm) {
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        Company& company = gm.companies[c];
        if (!gm.CompanyActive(c)) continue;
        std::shift_right(company.valueHistory.begin(), company.valueHistory.end(), 1);
        std::shift_right(company.passengerHistory.begin(), company.passengerHistory.end(), 1);
        std::shift_right(company.freightHistory.begin(), company.freightHistory.end(), 1);
        company.monthEndCash[1] = company.monthEndCash[0];
        company.valueHistory[0] = gm.companyValue[c];
        company.passengerHistory[0] = company.passengersCarried;
        company.freightHistory[0] = company.freightCarried;
        // The whole cash: the field and the report that reads it are 64-bit.
        company.monthEndCash[0] = gm.companyMoney[c];
    }
}

void CompanyOps::BuildRankTable(GameManager& gm) {
    const int n = gm.CompanyLimit();
    for (int c = 0; c < n; ++c) gm.companies[c].previousRanks = gm.companies[c].ranks;
    RankCompanies(gm);
}

void CompanyOps::RankCompanies(GameManager& gm) {
    const int n = gm.CompanyLimit();
    for (int c = 0; c < n; ++c) gm.companies[c].ranks.fill(gm.CompanyActive(c) ? 1 : n + 1);
    for (int k = 0; k < n; ++k) {
        if (!gm.CompanyActive(k)) continue;
        for (int m = k + 1; m < n; ++m) {
            if (!gm.CompanyActive(m)) continue;
            for (int cat = 0; cat < Categories; ++cat) {
                if (RankValue(gm, k, cat) < RankValue(gm, m, cat))
                    ++gm.companies[k].ranks[cat];
                else
                    ++gm.companies[m].ranks[cat];
            }
        }
    }
}

void CompanyOps::UpdateRivalLevels(GameManager& gm) {
    struct Step {
        int64_t value;
        int32_t levelAtMost;
    };
    static constexpr std::array<Step, 4> steps{{{4'000'000, 4}, {2'000'000, 3}, {1'000'000, 2}, {500'000, 1}}};
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
        Company& company = gm.companies[c];
        for (const Step& step : steps) {
            if (gm.companyValue[c] >= step.value && company.level <= step.levelAtMost) {
                ++company.level;
                break;
            }
        }
    }
}

void CompanyOps::MarkTakeoverCandidates(GameManager& gm) {
    const int n = gm.CompanyLimit();
    int leader = -1;
    for (int c = 0; c < n && leader < 0; ++c)
        if (gm.companies[c].ranks[0] == 1) leader = c;
    if (leader < 0) return;
    const float bar = static_cast<float>(gm.companyValue[leader]) * 0.2f;
    for (int j = gm.FirstRival(); j < n; ++j) {
        Company& rival = gm.companies[j];
        if (static_cast<float>(gm.companyValue[j]) < bar && rival.takeoverMark == 0 && rival.active == 1) {
            HistoryTurnSteps::InsertEntry(gm, EventTakeoverCandidate, j, 0, 0, gm.currentMonth + 1);
            rival.takeoverMark = -1;
        }
    }
}

bool CompanyOps::IsTakeoverCandidate(const GameManager& gm, int c) {
    const int first = std::max<int>(gm.FirstRival(), PlayerCompany + 1);
    return c >= first && c < gm.CompanyLimit() && gm.companies[c].active == 1 && gm.companies[c].takeoverMark == -1;
}

int64_t CompanyOps::FleetValue(const GameManager& gm, int company) {
    if (company < 0 || company >= CompanyCapacity) return 0;
    int64_t sum = 0;
    for (int i = 0; i < gm.FleetSize(company); ++i) sum += gm.fleets[company][i].bookValue;
    return sum;
}

int64_t CompanyOps::TakeoverPrice(const GameManager& gm, int source) {
    return static_cast<int64_t>(static_cast<double>(FleetValue(gm, source)) * 1.1);
}

std::optional<CompanyOps::Refusal> CompanyOps::CheckExchange(const GameManager& gm, int d, int s) {
    if (!TakesPart(gm, d, s))
        return Refuse(d, s, -1, 0, "not a company in play");
    return CheckPlan(gm, d, s, PlanRoutes(gm, d, s), NumberingOf(gm, d, s));
}

int32_t CompanyOps::Exchange(GameManager& gm, int d, int s) {
    if (!TakesPart(gm, d, s)) return Refuse(d, s, -1, 0, "not a company in play").message;

    RouteOps::RecountAll(gm);
    const int p0 = gm.FleetSize(d);
    const int r0 = gm.RouteTableSize(d);
    const int theirFleet = gm.FleetSize(s);
    const int theirRoutes = gm.RouteTableSize(s);

    // Everything is checked before anything moves, so a refusal changes nothing.
    const std::vector<int> plan = PlanRoutes(gm, d, s);
    const Numbering numbering = NumberingOf(gm, d, s);
    if (const auto refusal = CheckPlan(gm, d, s, plan, numbering)) return refusal->message;
    const int32_t idShift = numbering.idShift;
    const int32_t serialShift = numbering.serialShift;
    const int64_t price = TakeoverPrice(gm, s);

    // Airports and the company's cells at them.
    for (int a = 0; a < AirportSlots; ++a) {
        if (gm.airportStates[a].owner == s + 1) gm.airportStates[a].owner = d + 1;
        const CompanyAirport& from = gm.companyAirports[s][a];
        if (from.slots < 1) continue;
        CompanyAirport& to = gm.companyAirports[d][a];
        to.slots += from.slots;
        to.facilityA += from.facilityA;
        to.facilityB += from.facilityB;
        for (auto field : {&CompanyAirport::facilityC, &CompanyAirport::maintenanceBase, &CompanyAirport::facilityE,
                           &CompanyAirport::businessA, &CompanyAirport::businessB, &CompanyAirport::businessC})
            to.*field = std::min(to.*field + from.*field, 1);
        to.facilityD = std::min(to.facilityD + from.facilityD, 3);
    }

    // The fleet, renumbered after the destination's last aircraft. Only an
    // aircraft on a route (serial 1 up) follows the routes' renumbering; an
    // idle one stays idle.
    for (int i = 0; i < theirFleet; ++i) {
        gm.CopyAircraftBetween(d, s, p0 + i, i);
        Aircraft& copy = gm.fleets[d][p0 + i];
        copy.id += idShift;
        if (copy.routeSerial >= 1) copy.routeSerial += serialShift;
        ++gm.fleetCount[d];
    }
    RouteOps::RecountAll(gm);

    auto idle = [&](int32_t id) {
        if (id < 1) return;
        if (Aircraft* a = MergedAircraft(gm, d, id + idShift)) a->routeSerial = -1;
    };
    auto addFlights = [&](const Route& r, int32_t flights) {
        for (int32_t a : r.airports)
            if (IsAirport(a)) gm.companyAirports[d][a].weeklyFlights += flights;
    };

    int k = r0;
    for (int m = 0; m < theirRoutes; ++m) {
        const Route& r = gm.routes[s][m];
        if (plan[m] == Drop) {
            for (int32_t id : r.aircraftIds) idle(id);
            continue;
        }
        if (plan[m] >= 0) {
            // The source's aircraft fill the empty slots of the same route.
            Route& p = gm.routes[d][plan[m]];
            const int32_t low = std::min(p.airports[0], p.airports[1]);
            const int32_t high = std::max(p.airports[0], p.airports[1]);
            int i = 0;
            int32_t sum = 0;
            for (int j = 0; j < RouteAircraftSlots && i < RouteAircraftSlots; ++j) {
                if (p.aircraftIds[j] >= 0 || r.aircraftIds[i] < 1) continue;
                Aircraft* a = MergedAircraft(gm, d, r.aircraftIds[i] + idShift);
                if (!a) continue;
                p.aircraftIds[j] = r.aircraftIds[i] + idShift;
                a->routeSerial = p.serial;
                sum += gm.GetWeeklyFlights(low, high, a->speed);
                ++i;
            }
            for (; i < RouteAircraftSlots; ++i) idle(r.aircraftIds[i]);
            addFlights(p, sum);
            p.weeklyFlights += sum;
            continue;
        }
        addFlights(r, r.weeklyFlights);
        gm.CopyRouteBetween(d, s, k, m);
        // Last month's figures go with the route, for its changes since then.
        gm.routeSnapshots[d][k] = gm.routeSnapshots[s][m];
        Route& copy = gm.routes[d][k];
        copy.serial += serialShift;
        for (int32_t& id : copy.aircraftIds)
            if (id >= 1) id += idShift;
        ++k;
    }
    gm.routeCount[d] = k;

    gm.companyMoney[d] -= price;
    Company& rival = gm.companies[s];
    rival.active = 0;
    rival.takeoverMark = 0;
    gm.routeCount[s] = 0;
    gm.fleetCount[s] = 0;

    RouteOps::RecountAll(gm);
    RouteSimulation::RebuildPairTable(gm);
    BuildRankTable(gm);
    return 0;
}
