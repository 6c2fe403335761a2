#include "routes/RouteServiceRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "simulation/RouteSimulation.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"
#include "state/Truncate.h"

using namespace GameConstants;

namespace {

constexpr int Player = PlayerCompany;
constexpr int MessageNoMoney = 44;
constexpr float FullCateringDistance = 15000.0f;
constexpr float FullCateringTotal = 50.0f;
constexpr std::array<int64_t, RouteServiceRules::SlotCount> DigitWeights{312'500'000, 6'250'000, 125'000, 2'500, 50, 1};

bool PaidOptionIn(int32_t mask) { return (mask & (1 << RouteServiceRules::PaidOption)) != 0; }

int32_t ItemCostOf(int32_t item) {
    return item >= 0 && item < RouteServiceRules::ItemCount ? RouteServiceRules::ItemCost[item] : 0;
}

}  // namespace

RouteServiceRules::OptionValues RouteServiceRules::ComputeOptionValues(const Options& chosen, float legDistance) {
    OptionValues v;
    float points = 0;
    for (int k = 0; k < OptionCount; ++k) {
        if (!chosen[k]) continue;
        v.cost += static_cast<float>(UsePercent[k]) / 100.0f * static_cast<float>(UnitCost[k]);
        points += static_cast<float>(LevelPoints[k]);
    }
    const float scale = std::min((legDistance + 1000.0f) / 10000.0f, 1.0f);
    v.level = std::min(points / scale, MaxPartLevel);
    return v;
}

RouteServiceRules::CateringValues RouteServiceRules::ComputeCateringValues(const Slots& slots, float legDistance) {
    CateringValues v;
    for (int p = 0; p < SlotCount; p += 2) {
        const int32_t x = slots[p];
        const int32_t y = slots[p + 1];
        const float cx = static_cast<float>(ItemCostOf(x));
        const float cy = static_cast<float>(ItemCostOf(y));
        if (x != 0 && y == 0)
            v.total += cx;
        else if (x == 0 && y != 0)
            v.total += cy;
        else
            v.total += (cx + cy) * 0.5f;
        v.count += (x != 0 ? 1 : 0) + (y != 0 ? 1 : 0);
    }
    if (v.total != 0) {
        const float full = legDistance / FullCateringDistance * FullCateringTotal;
        const float r = v.total / full;
        v.level = r > 1.0f ? MaxPartLevel : r * MaxPartLevel;
    }
    return v;
}

int64_t RouteServiceRules::PackSlots(const Slots& slots) {
    int64_t packed = 0;
    for (int j = 0; j < SlotCount; ++j) packed += static_cast<int64_t>(std::clamp(slots[j], 0, 49)) * DigitWeights[j];
    return packed;
}

RouteServiceRules::Slots RouteServiceRules::UnpackSlots(int64_t packed) {
    Slots slots{};
    for (int j = 0; j < SlotCount; ++j) slots[j] = static_cast<int32_t>((packed / DigitWeights[j]) % 50);
    return slots;
}

int32_t RouteServiceRules::OptionMask(const Options& chosen) {
    int32_t mask = 0;
    for (int k = 0; k < OptionCount; ++k)
        if (chosen[k]) mask |= 1 << k;
    return mask;
}

RouteServiceRules::Options RouteServiceRules::OptionsOfMask(int32_t mask) {
    Options chosen{};
    for (int k = 0; k < OptionCount; ++k) chosen[k] = (mask >> k & 1) != 0;
    return chosen;
}

RouteServiceRules::LegSettings RouteServiceRules::Settle(const Options& chosen, const Slots& slots, float legDistance) {
    const OptionValues o = ComputeOptionValues(chosen, legDistance);
    const CateringValues c = ComputeCateringValues(slots, legDistance);
    LegSettings s;
    s.optionMask = OptionMask(chosen);
    s.packedSlots = PackSlots(slots);
    s.spend = TruncateToInt(o.cost + c.total);
    s.level = c.level + o.level + BaseLevel;
    return s;
}

void RouteServiceRules::StoreLegSettings(GameManager& gm, int leg, const LegSettings& s) {
    if (leg < 0 || leg > 1) return;
    gm.routePlan.cateringSlots[leg] = s.packedSlots;
    gm.routePlan.serviceOptions[leg] = s.optionMask;
    gm.routePlan.serviceSpend[leg] = s.spend;
    gm.routePlan.serviceLevel[leg] = s.level;
}

bool RouteServiceRules::ServiceDiffers(const Route& r, const LegSettings& s) {
    return r.serviceOption != s.optionMask || r.money != s.packedSlots || r.serviceSpend != s.spend ||
           r.serviceLevel != s.level;
}

int RouteServiceRules::SectionCount(float legDistance) {
    if (legDistance <= 5000.0f) return 1;
    if (legDistance <= 10000.0f) return 2;
    return 3;
}

bool RouteServiceRules::PaidOptionOffered(const GameManager& gm, int a, int b) {
    if (!gm.airports.Contains(a) || !gm.airports.Contains(b)) return false;
    return gm.airports[a].country != gm.airports[b].country;
}

int RouteServiceRules::PaidOptionRefusal(const GameManager& gm, int64_t alreadyOwed) {
    return gm.companyMoney[Player] - alreadyOwed < PaidOptionPrice ? MessageNoMoney : 0;
}

int RouteServiceRules::CommitPlannedRoute(GameManager& gm) {
    const int legs = gm.routePlan.airports[2] != -1 ? 2 : 1;
    for (int i = 0; i <= legs; ++i)
        if (!gm.airports.Contains(gm.routePlan.airports[i])) {
            engine::Debug::LogError(fmt::format("route commit refused: the plan has no airport {}", i));
            return BrokenPlan;
        }
    if (const int refusal = gm.RefuseRouteAdd(Player, legs)) return refusal;
    const int64_t firstSerial = RouteOps::NextRouteSerial(gm, Player);
    if (firstSerial + legs - 1 >= RouteSerialLimit) {
        engine::Debug::LogError(fmt::format("route commit refused: serial {} would reach the limit {}",
                                            firstSerial + legs - 1, RouteSerialLimit));
        gm.dialogArgument = std::to_string(gm.RouteCapacity(Player));
        return MessageRouteTableFull;
    }
    int64_t optionCharge = 0;
    for (int l = 0; l < legs; ++l)
        if (PaidOptionIn(gm.routePlan.serviceOptions[l])) optionCharge += PaidOptionPrice;
    if (optionCharge > 0 && gm.companyMoney[Player] < optionCharge) return MessageNoMoney;

    const int32_t weekly = std::max(gm.routePlan.frequency, 0);
    for (int l = 0; l < legs; ++l) {
        const int32_t n = gm.routeCount[Player];
        Route& r = gm.routes[Player][n];
        // Entries past the count are not saved: nothing of an old record may stay.
        r = Route{};
        RouteDetail& detail = gm.routeDetails[Player][n];
        detail = RouteDetail{};
        r.serial = static_cast<int32_t>(firstSerial + l);
        gm.routeSnapshots[Player][n] = RouteSnapshot{};
        r.kind = gm.routePlan.kind;
        const int32_t a = gm.routePlan.airports[l];
        const int32_t b = gm.routePlan.airports[l + 1];
        r.airports = {a, b};
        detail.pairB = {gm.routePlan.airportPicks[l], gm.routePlan.airportPicks[l + 1]};
        r.serviceSpend = gm.routePlan.serviceSpend[l];
        r.serviceLevel = gm.routePlan.serviceLevel[l];
        for (int k = 0; k < RouteAircraftSlots; ++k) {
            const int32_t v = gm.routePlan.fleetIndexes[k];
            if (v < 0 || v >= gm.FleetSize(Player)) {
                r.aircraftIds[k] = -1;
                continue;
            }
            Aircraft& x = gm.fleets[Player][v];
            r.aircraftIds[k] = x.id;
            // The aircraft fly the service under its first leg's serial.
            if (l == 0) x.routeSerial = r.serial;
        }
        r.weeklyFlights = weekly;
        r.fares = {gm.routePlan.faresEconomy[l], gm.routePlan.faresBusiness[l], gm.routePlan.faresFirst[l]};
        r.serviceOption = gm.routePlan.serviceOptions[l];
        r.money = gm.routePlan.cateringSlots[l];
        r.openMonth = gm.currentMonth;
        r.legIndex = legs == 1 ? 0 : l + 1;
        gm.routeCount[Player] = n + 1;
        gm.companyAirports[Player][a].weeklyFlights += weekly;
        gm.companyAirports[Player][b].weeklyFlights += weekly;
    }
    gm.companyMoney[Player] -= optionCharge;
    RouteSimulation::RebuildPairTable(gm);
    RouteOps::RecountAll(gm);

    gm.routePlan.leg = 0;
    gm.routePlan.planning = false;
    gm.routePlan.stepsDone.fill(false);
    return 0;
}

int RouteServiceRules::RewriteRouteService(GameManager& gm, int routeIndex, const LegSettings& s) {
    if (!gm.routes[Player].Contains(routeIndex) || routeIndex >= gm.RouteTableSize(Player)) return 0;
    Route& r = gm.routes[Player][routeIndex];
    const bool bought = PaidOptionIn(s.optionMask) && !PaidOptionIn(r.serviceOption);
    if (bought && PaidOptionRefusal(gm) != 0) return MessageNoMoney;
    if (bought) gm.companyMoney[Player] -= PaidOptionPrice;
    r.serviceOption = s.optionMask;
    r.money = s.packedSlots;
    r.serviceSpend = s.spend;
    r.serviceLevel = s.level;
    return 0;
}
