// Airport levels, upgrades, prices and owner income, and the company cells of
// every airport: slots, traffic, facility use and weekly flights.
#include "simulation/AirportTurnSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "simulation/HistoryTurnSteps.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Saturating.h"

using GameConstants::AirportSlots;
using GameConstants::CompanyCapacity;

namespace {

constexpr int NewsFacilityAFull = 7;
constexpr int NewsFacilityBFull = 8;
constexpr int NewsUpgradeComplete = 18;
constexpr int EventAirportUpgraded = 14;

constexpr int TopLevel = 7;
constexpr int GrowthLevelLimit = 6;  // airports up to this level can grow
constexpr int BusyMonthsToGrow = 4;
constexpr int BusyMargin = 20;  // slots below capacity that count as busy
// Unowned airports that may grow in one month: growth stops once more have.
constexpr int FreeGrowthsPerMonth = 2;
constexpr float RivalBuildThreshold = 80.0f;
constexpr float TrimThreshold = 20.0f;
constexpr int SpareSlots = 50;

bool IsAirport(int32_t a) { return a >= 0 && a < AirportSlots; }
bool Flagged(const GameManager& gm, int a) { return gm.airportFlag[a] == 1; }

// Owners are stored as company index + 1; the player's side owns 1 up to the
// first rival index, rivals own above it.
bool PlayerSideOwns(const GameManager& gm, const AirportState& s) {
    return s.owner >= 1 && s.owner <= gm.firstRivalIndex;
}
bool RivalOwns(const GameManager& gm, const AirportState& s) { return s.owner > gm.firstRivalIndex; }


// Use of facility A: the share of 20,000 passengers a month per unit, in percent.
float UseA(const CompanyAirport& cell) {
    return static_cast<float>(cell.traffic) / static_cast<float>(int64_t{cell.facilityA} * 200);
}
// Use of facility B: the share of 40,000 a month per unit, every route end
// counting as 5,000.
float UseB(const CompanyAirport& cell) {
    const int64_t load = static_cast<int64_t>(cell.traffic) + cell.freightTraffic + static_cast<int64_t>(cell.routeCount) * 5000;
    return static_cast<float>(load) / static_cast<float>(int64_t{cell.facilityB} * 400);
}

}  // namespace

// ---- level figures ----

int32_t AirportTurnSteps::LevelCapacity(int level) {
    // The top level has its own figure; the level is cut back to the top at
    // the next month turn when an order lifted it past, and meanwhile the
    // airport keeps the top capacity.
    if (level >= TopLevel) return 2600;
    if (level < 0) return 0;
    const float base = 2.0f * std::pow(static_cast<float>(level + 1), 1.2f);
    return static_cast<int32_t>(base) * 100;
}

int32_t AirportTurnSteps::LevelSizeTier(int level) {
    if (level >= 5) return 3;
    if (level >= 2) return 2;
    return 1;
}

int32_t AirportTurnSteps::UpgradePrice(int levelBefore) {
    static constexpr int32_t prices[] = {300'000, 400'000, 500'000, 550'000, 600'000, 750'000, 1'200'000};
    if (levelBefore < 0) return 0;
    return prices[std::min(levelBefore, GrowthLevelLimit)];
}

AirportTurnSteps::LevelPriceSet AirportTurnSteps::LevelPrices(int level) {
    const int n = std::min(level, GrowthLevelLimit);
    LevelPriceSet p;
    p.slotFee = n + 2;
    p.facilityBPrice = 13 * n + 26;
    p.facilityAPrice = 9 * n + 18;
    p.facilityCPrice = 24 * n + 288;
    p.facilityEPrice = static_cast<int32_t>(static_cast<float>(n + 3) * 7.5f);
    p.facilityDPrice = 2 * n + 70;
    p.maintenanceBasePrice = static_cast<int32_t>(static_cast<float>(n + 40) * 2.5f * 3.0f);
    return p;
}

AirportTurnSteps::LevelPriceSet AirportTurnSteps::SlotAndFacilityPrices(int level) {
    return LevelPrices(level == -1 || level == -2 ? 3 : level);
}

void AirportTurnSteps::SetSlotAndFacilityPrices(AirportState& s, const LevelPriceSet& p) {
    s.slotFee = p.slotFee;
    s.facilityBPrice = p.facilityBPrice;
    s.facilityAPrice = p.facilityAPrice;
    s.facilityCPrice = p.facilityCPrice;
    s.facilityEPrice = p.facilityEPrice;
}

// ---- upgrades, owner income, growth and prices ----

void AirportTurnSteps::UpdateAirportCountdowns(GameManager& gm) {
    const int32_t m = gm.currentMonth;

    for (int a = 0; a < AirportSlots; ++a) {
        AirportState& s = gm.airportStates[a];
        if (s.upgradeCountdown > 0) --s.upgradeCountdown;
        if (s.level > TopLevel) s.level = TopLevel;
        // An order of month M is due M + 3 and completes as month M + 2 ends.
        if (s.owner >= 0 && s.upgradeCountdown == 0 && static_cast<int64_t>(s.upgradeDueMonth) == static_cast<int64_t>(m) + 1) {
            if (s.level < 0) {
                s.level = 0;
            } else {
                ++s.level;
                s.upgradeParityFlag = s.figureJ % 2;
            }
            s.lastUpgradeMonth = m;
            s.capacity = LevelCapacity(s.level);
            HistoryTurnSteps::AddNews(gm, NewsUpgradeComplete, a, gm.airports[a].country, 0, m + 1);
        }
    }
}

void AirportTurnSteps::UpdateAirportFigures(GameManager& gm) {
    for (int a = 0; a < AirportSlots; ++a) {
        AirportState& s = gm.airportStates[a];
        s.slotIncome = s.facilityAIncome = s.facilityBIncome = s.facilityCIncome = 0;
        s.facilityDIncome = s.maintenanceBaseIncome = s.facilityEIncome = s.otherIncome = 0;
    }

    // Counts first: every company's slots and facilities at an owned airport,
    // the owner's own included. Kept in 64 bits until they are priced.
    struct Counts {
        int64_t slots = 0, a = 0, b = 0, c = 0, d = 0, maintenance = 0, e = 0;
    };
    std::vector<Counts> counts(AirportSlots);
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        if (!gm.CompanyActive(c)) continue;
        for (int a = 0; a < AirportSlots; ++a) {
            if (!Flagged(gm, a) || gm.airportStates[a].owner <= 0) continue;
            const CompanyAirport& cell = gm.companyAirports[c][a];
            if (cell.slots <= 0) continue;
            Counts& n = counts[a];
            n.slots += cell.slots;
            n.a += cell.facilityA;
            n.b += cell.facilityB;
            n.c += cell.facilityC;
            n.d += cell.facilityD;
            n.maintenance += cell.maintenanceBase;
            n.e += cell.facilityE;
        }
    }

    for (int a = 0; a < AirportSlots; ++a) {
        AirportState& s = gm.airportStates[a];
        if (!Flagged(gm, a) || s.owner <= 0) continue;
        const Counts& n = counts[a];
        // Airports of the special levels below 0 keep the plain counts.
        const bool price = s.level >= 0;
        const auto income = [price](int64_t count, int32_t unitPrice) {
            const int64_t v = price ? count * unitPrice : count;
            return static_cast<int32_t>(
                std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        };
        s.slotIncome = income(n.slots, s.slotFee);
        s.facilityAIncome = income(n.a, s.facilityAPrice);
        s.facilityBIncome = income(n.b, s.facilityBPrice);
        s.facilityCIncome = income(n.c, s.facilityCPrice);
        s.facilityDIncome = income(n.d, s.facilityDPrice);
        s.maintenanceBaseIncome = income(n.maintenance, s.maintenanceBasePrice);
        s.facilityEIncome = income(n.e, s.facilityEPrice);
        if (!price) continue;
        s.otherIncome = static_cast<int32_t>(static_cast<float>(s.passengersThrough) * 0.017f +
                                             static_cast<float>(s.freightThrough) * 0.085f);
    }
}

void AirportTurnSteps::CheckAirportCounters(GameManager& gm) {
    // Uses the slots held as the previous month turn left them.
    for (int a = 0; a < AirportSlots; ++a) {
        AirportState& s = gm.airportStates[a];
        if (s.owner < 0 || s.level < 0) continue;
        if (static_cast<int64_t>(s.slotsHeld) > static_cast<int64_t>(s.capacity) - BusyMargin) {
            if (s.busyMonths < std::numeric_limits<int32_t>::max()) ++s.busyMonths;
        } else {
            s.busyMonths = 0;
        }
    }
}

void AirportTurnSteps::RivalAirportPass(GameManager& gm) {
    const int32_t m = gm.currentMonth;

    int32_t best = 0;
    for (int a = 0; a < AirportSlots; ++a) {
        const AirportState& s = gm.airportStates[a];
        if (!Flagged(gm, a) || PlayerSideOwns(gm, s) || s.level > GrowthLevelLimit) continue;
        best = std::max(best, s.busyMonths);
    }

    // Grow the busiest airports first, down to those busy for four months; at
    // most three unowned ones a month (rival-owned ones pay and do not count).
    // The scan takes every airport not on the player's side, flagged or not.
    if (best >= BusyMonthsToGrow) {
        // Only the busy counts some airport holds can match; walking just those,
        // from the best down, visits the airports in the same order as stepping
        // the count down by one each time.
        std::vector<int32_t> busyCounts;
        for (int a = 0; a < AirportSlots; ++a) {
            const AirportState& s = gm.airportStates[a];
            if (PlayerSideOwns(gm, s) || s.level > GrowthLevelLimit) continue;
            if (s.busyMonths >= BusyMonthsToGrow && s.busyMonths <= best) busyCounts.push_back(s.busyMonths);
        }
        std::sort(busyCounts.begin(), busyCounts.end(), std::greater<>());
        busyCounts.erase(std::unique(busyCounts.begin(), busyCounts.end()), busyCounts.end());

        int freeGrowths = 0;
        for (const int32_t L : busyCounts) {
            for (int b = 0; b < AirportSlots && freeGrowths <= FreeGrowthsPerMonth; ++b) {
                AirportState& s = gm.airportStates[b];
                if (PlayerSideOwns(gm, s) || s.busyMonths != L || s.level > GrowthLevelLimit) continue;
                const int levelBefore = s.level;
                ++s.level;
                s.lastUpgradeMonth = m;
                s.busyMonths = 0;
                if (RivalOwns(gm, s)) {
                    // The rival pays even into debt; the bankruptcy rule judges it later.
                    const int payer = s.owner - 1;
                    if (payer < CompanyCapacity) gm.companyMoney[payer] -= UpgradePrice(levelBefore);
                } else if (s.owner == 0) {
                    ++freeGrowths;
                }
            }
            if (freeGrowths > FreeGrowthsPerMonth) break;
        }
    }

    // Announce this month's upgrades: the player's completed orders and the growth above.
    for (int a = 0; a < AirportSlots; ++a) {
        const AirportState& s = gm.airportStates[a];
        if (!Flagged(gm, a) || s.owner < 0) continue;
        if (s.lastUpgradeMonth > 0 && s.lastUpgradeMonth == m && s.level > 0)
            HistoryTurnSteps::AddEvent(gm, EventAirportUpgraded, a, 0, 0, m + 1);
    }

    for (int a = 0; a < AirportSlots; ++a) {
        AirportState& s = gm.airportStates[a];
        if (Flagged(gm, a) && s.level >= 0) s.capacity = LevelCapacity(s.level);
    }
    for (int a = 0; a < AirportSlots; ++a) {
        AirportState& s = gm.airportStates[a];
        if (Flagged(gm, a) && s.level >= 0) s.sizeTier = LevelSizeTier(s.level);
    }

    // Prices: unowned airports charge their level's; facility D and maintenance
    // bases always follow the level; owners set the rest within the level-6 caps.
    for (int a = 0; a < AirportSlots; ++a) {
        AirportState& s = gm.airportStates[a];
        if (!Flagged(gm, a)) continue;
        const LevelPriceSet prices = LevelPrices(s.level);
        if (s.level >= -2 && s.owner == 0) {
            SetSlotAndFacilityPrices(s, SlotAndFacilityPrices(s.level));
            s.lastUpgradeMonth = 0;
        }
        if (s.level >= -2) {
            s.facilityDPrice = prices.facilityDPrice;
            s.maintenanceBasePrice = prices.maintenanceBasePrice;
        }
        if (s.owner >= 1) {
            if (s.level == -1 || s.level == -2) {
                SetSlotAndFacilityPrices(s, SlotAndFacilityPrices(s.level));
            } else {
                const LevelPriceSet cap = LevelPrices(GrowthLevelLimit);
                s.slotFee = std::min(s.slotFee, cap.slotFee);
                s.facilityBPrice = std::min(s.facilityBPrice, cap.facilityBPrice);
                s.facilityAPrice = std::min(s.facilityAPrice, cap.facilityAPrice);
                s.facilityCPrice = std::min(s.facilityCPrice, cap.facilityCPrice);
                s.facilityEPrice = std::min(s.facilityEPrice, cap.facilityEPrice);
            }
        }
    }
}

void AirportTurnSteps::ResetAirportValues(GameManager& gm) {
    std::vector<int64_t> held(AirportSlots, 0);
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        if (!gm.CompanyActive(c)) continue;
        for (int a = 0; a < AirportSlots; ++a) {
            const CompanyAirport& cell = gm.companyAirports[c][a];
            if (Flagged(gm, a) && cell.slots > 0) held[a] += static_cast<int64_t>(cell.slots) + cell.scratch;
        }
    }
    for (int a = 0; a < AirportSlots; ++a) {
        AirportState& s = gm.airportStates[a];
        // Slots held never exceed the capacity.
        s.slotsHeld = static_cast<int32_t>(Flagged(gm, a) ? std::min<int64_t>(held[a], s.capacity) : 0);
    }
}

// ---- company cells ----

void AirportTurnSteps::CompanyAirportPass(GameManager& gm) {
    // At least one slot per weekly flight, at most 50 spare.
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        if (!gm.CompanyActive(c)) continue;
        for (CompanyAirport& cell : gm.companyAirports[c]) {
            if (cell.slots < cell.weeklyFlights) cell.slots = cell.weeklyFlights;
            if (static_cast<int64_t>(cell.slots) - cell.weeklyFlights > SpareSlots) cell.slots = cell.weeklyFlights + SpareSlots;
        }
    }
}

void AirportTurnSteps::AirportCompanyReview(GameManager& gm) {
    const int32_t m = gm.currentMonth;

    for (int a = 0; a < AirportSlots; ++a) {
        AirportState& s = gm.airportStates[a];
        s.passengersThrough = s.freightThrough = s.routeEnds = 0;
    }

    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        if (!gm.CompanyActive(c)) continue;
        auto cells = gm.companyAirports[c];
        for (CompanyAirport& cell : cells) cell.traffic = cell.freightTraffic = cell.routeCount = 0;

        for (int r = 0; r < gm.RouteTableSize(c); ++r) {
            const Route& route = gm.routes[c][r];
            const int32_t from = route.airports[0];
            const int32_t to = route.airports[1];
            if (!IsAirport(from) || !IsAirport(to)) continue;
            const auto& p = route.passengers;
            // Summed over every route of the airport, in 64 bits.
            for (const int32_t end : {from, to}) {
                AirportState& s = gm.airportStates[end];
                CompanyAirport& cell = cells[end];
                if (route.kind == 0) {
                    const int64_t carried = int64_t{p[0]} + p[1] + p[2];
                    Saturating::Add(s.passengersThrough, carried);
                    Saturating::Add(cell.traffic, carried);
                } else {
                    Saturating::Add(s.freightThrough, p[0]);
                    Saturating::Add(cell.freightTraffic, p[0]);
                }
                ++cell.routeCount;
                ++s.routeEnds;
            }
        }

        const bool rival = c >= gm.firstRivalIndex;
        for (int a = 0; a < AirportSlots; ++a) {
            CompanyAirport& cell = cells[a];
            if (!Flagged(gm, a) || gm.airportStates[a].level < 0) {
                cell.utilisationA = 0.0f;
                cell.utilisationB = 0.0f;
                continue;
            }
            if (cell.slots < 1) {
                // Without a slot the company keeps no facility B here.
                cell.facilityB = 0;
            } else {
                if (cell.facilityA < 1) {
                    cell.utilisationA = 0.0f;
                } else {
                    cell.utilisationA = UseA(cell);
                    if (rival && cell.utilisationA > RivalBuildThreshold) {
                        ++cell.facilityA;
                        cell.utilisationA = UseA(cell);
                    }
                }
                if (cell.facilityB >= 1) {
                    cell.utilisationB = UseB(cell);
                    if (rival && cell.utilisationB > RivalBuildThreshold) {
                        ++cell.facilityB;
                        cell.utilisationB = UseB(cell);
                    }
                }
            }
            if (c == GameConstants::PlayerCompany) {
                const float threshold = static_cast<float>(80 + 5 * gm.companyIntB[0]);
                if (cell.utilisationA > threshold) HistoryTurnSteps::AddNews(gm, NewsFacilityAFull, a, a, 0, m + 1);
                if (cell.utilisationB > threshold) HistoryTurnSteps::AddNews(gm, NewsFacilityBFull, a, a, 0, m + 1);
            }
        }
    }
}

void AirportTurnSteps::TrimRivalFacilities(GameManager& gm) {
    // Every rival, active or not, sheds what it does not use.
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
        for (CompanyAirport& cell : gm.companyAirports[c]) {
            cell.slots = cell.weeklyFlights;
            if (cell.facilityA >= 2 && cell.utilisationA < TrimThreshold) --cell.facilityA;
            if (cell.facilityB >= 2 && cell.utilisationB < TrimThreshold) --cell.facilityB;
            if (cell.facilityB >= 1 && cell.utilisationB == 0.0f) {
                cell.facilityB = cell.facilityA = cell.facilityC = 0;
                cell.maintenanceBase = cell.facilityE = 0;
            }
        }
    }
}

void AirportTurnSteps::ClearRouteEndpoints(GameManager& gm, int c) {
    for (CompanyAirport& cell : gm.companyAirports[c]) cell.weeklyFlights = 0;
}

void AirportTurnSteps::CountRouteEndpoints(GameManager& gm, int c, const Route& route) {
    if (!IsAirport(route.airports[0]) || !IsAirport(route.airports[1])) return;
    auto cells = gm.companyAirports[c];
    cells[route.airports[0]].weeklyFlights += route.weeklyFlights;
    cells[route.airports[1]].weeklyFlights += route.weeklyFlights;
}

void AirportTurnSteps::RecountRouteEndpoints(GameManager& gm) {
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        if (!gm.CompanyActive(c)) continue;
        ClearRouteEndpoints(gm, c);
        for (int r = 0; r < gm.RouteTableSize(c); ++r) CountRouteEndpoints(gm, c, gm.routes[c][r]);
    }
}
