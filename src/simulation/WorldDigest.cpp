#include "simulation/WorldDigest.h"

#include <algorithm>
#include <bit>
#include <string_view>

#include <fmt/format.h>

#include "state/GameConstants.h"
#include "state/GameManager.h"

using namespace GameConstants;

namespace {

class Fnv1a {
public:
    void Bytes(const unsigned char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            hash_ ^= p[i];
            hash_ *= 0x100000001b3ULL;
        }
    }
    void U64(uint64_t v, int bytes) {
        unsigned char b[8];
        for (int i = 0; i < bytes; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
        Bytes(b, static_cast<std::size_t>(bytes));
    }
    void operator()(int32_t v) { U64(static_cast<uint32_t>(v), 4); }
    void operator()(int64_t v) { U64(static_cast<uint64_t>(v), 8); }
    void operator()(bool v) { U64(v ? 1 : 0, 1); }
    void operator()(float v) { U64(std::bit_cast<uint32_t>(v), 4); }
    void operator()(std::string_view s) {
        U64(s.size(), 4);
        Bytes(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    }
    void operator()(const std::string& s) { (*this)(std::string_view(s)); }
    template <class T, std::size_t N>
    void operator()(const std::array<T, N>& a) {
        for (const T& v : a) (*this)(v);
    }

    template <class... T>
    void All(const T&... v) {
        ((*this)(v), ...);
    }

    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

int Clamp(int32_t count, std::size_t size) { return std::clamp(count, 0, static_cast<int32_t>(size)); }

void HashCompany(Fnv1a& h, const Company& c) {
    h.All(c.active, c.level, c.ranks, c.previousRanks, c.reserveCash, c.grade, c.counterB, c.onlineSlotCount,
          c.autoAssign, c.valueHistory, c.monthEndCash, c.passengerHistory, c.freightHistory);
    for (auto line : Company::pairLines) h(c.*line);
    h.All(c.fuelSaving, c.maintenanceSaving, c.ownedAirportValue, c.takeoverMark, c.landingWins, c.sceneVisits,
          c.fuelUsed, c.passengersCarried, c.freightCarried, c.monthProfit, c.profitBeforeLeases, c.stockFuelValue,
          c.freightEnabled);
}

void HashCompanyAirport(Fnv1a& h, const CompanyAirport& a) {
    h.All(a.slots, a.weeklyFlights, a.scratch, a.facilityA, a.utilisationA, a.facilityB, a.utilisationB, a.facilityC,
          a.facilityD, a.maintenanceBase, a.facilityE, a.businessA, a.businessB, a.businessC, a.businessAIncome,
          a.businessBIncome, a.businessCIncome, a.traffic, a.freightTraffic, a.routeCount);
}

void HashAircraft(Fnv1a& h, const Aircraft& a) {
    h.All(a.id, a.typeIndex, a.deliveryMonths, a.bookValue, a.serviceLifeMonths, a.condition, a.engineOption,
          a.extraOption, a.seats, a.seatPitch, a.classC, a.routeSerial, a.range, a.speed, a.fuelEfficiency,
          a.leaseRate, a.refitMonth);
}

void HashRoute(Fnv1a& h, const Route& r) {
    h.All(r.serial, r.kind, r.airports, r.pairB, r.aircraftIds, r.weeklyFlights, r.fares, r.serviceOption, r.money,
          r.serviceSpend, r.serviceLevel, r.quality, r.loadFactor, r.passengers, r.trafficHistory, r.resultHistory,
          r.seatsOffered, r.classValues, r.openMonth, r.legIndex, r.userTag);
}

void HashAirportState(Fnv1a& h, const AirportState& s) {
    h.All(s.owner, s.level, s.upgradeParityFlag, s.assetValueFour, s.sizeTier, s.capacity, s.slotsHeld,
          s.passengersThrough, s.freightThrough, s.routeEnds, s.slotFee, s.figureG, s.facilityBPrice, s.facilityAPrice,
          s.facilityCPrice, s.facilityDPrice, s.maintenanceBasePrice, s.facilityEPrice, s.slotIncome,
          s.facilityBIncome, s.facilityAIncome, s.facilityCIncome, s.facilityEIncome, s.maintenanceBaseIncome,
          s.facilityDIncome, s.otherIncome, s.figureH, s.textA, s.textB, s.figureI, s.upgradeDueMonth, s.figureJ,
          s.lastUpgradeMonth, s.upgradeCountdown, s.busyMonths);
}

}  // namespace

uint64_t WorldDigest(const GameManager& gm) {
    Fnv1a h;

    // Calendar, set-up and the world economy.
    h.All(gm.currentMonth, gm.endMonth, gm.startMonth, gm.periodOver, gm.customStart, gm.scenarioChoice,
          gm.firstRivalIndex, gm.rivalCount, gm.companyCount, gm.gameSetupB, gm.periodStartYear, gm.periodEndYear,
          gm.preRunYears, gm.gameSetupC, gm.tutorialDone);
    h.All(gm.economyGrowth, gm.recessionActive, gm.recessionStartMonth, gm.recessionLength, gm.recoveryLength,
          gm.fuelPrice, gm.fuelPriceTrend, gm.fuelShockActive, gm.fuelShockStartMonth, gm.fuelShockLength);
    for (const WorldEvent& e : gm.worldEvents) h.All(e.airport, e.kind, e.startMonth, e.duration);
    h.All(gm.seasonalEventTargets, gm.seasonalEventValues, gm.economyHistory, gm.fuelPriceHistory);

    // Airports and their states.
    for (int a = 0; a < Clamp(AirportSlots, gm.airports.size()); ++a) {
        const Airport& airport = gm.airports[a];
        h.All(gm.airportFlag[a], airport.state, airport.demandA, airport.demandB, airport.demandAScaled,
              airport.demandBScaled, airport.scale, airport.growing, airport.onlineValue);
    }
    for (const AirportState& s : gm.airportStates) HashAirportState(h, s);

    // The companies in play, each with its airports, fleet and routes.
    const int companies = Clamp(gm.companyCount, gm.companies.size());
    for (int c = 0; c < companies; ++c) {
        h.All(gm.companyNames[c], gm.companyClassTable[c], gm.companyLogo[c], gm.companyMoney[c], gm.companyValue[c],
              gm.companyHomeAirport[c], gm.companyRegionFloat[c], gm.companyRegionStaffLevel[c], gm.companyFloatA[c],
              gm.companyStaffLevel[c], gm.companyFuelStock[c], gm.companyFuelStockPrice[c], gm.companyIntA[c],
              gm.companyIntB[c], gm.costItemPrice[c], gm.costItemQuantity[c]);
        HashCompany(h, gm.companies[c]);
        if (gm.companyAirports.allocated()) {
            for (const CompanyAirport& cell : gm.companyAirports[c]) HashCompanyAirport(h, cell);
        }
        const int fleet = Clamp(gm.fleetCount[c], gm.fleets[c].size());
        h(static_cast<int32_t>(fleet));
        for (int i = 0; i < fleet; ++i) HashAircraft(h, gm.fleets[c][i]);
        const int routes = Clamp(gm.routeCount[c], gm.routes[c].size());
        h(static_cast<int32_t>(routes));
        for (int r = 0; r < routes; ++r) HashRoute(h, gm.routes[c][r]);
        if (gm.routeSnapshots.allocated()) {
            const int snapshots = Clamp(routes, gm.routeSnapshots.columns());
            for (int r = 0; r < snapshots; ++r) {
                const RouteSnapshot& s = gm.routeSnapshots[c][r];
                h.All(s.count, s.values);
            }
        }
    }

    // Event log, news and the counters.
    const int events = Clamp(gm.eventCount, gm.eventLog.size());
    h.All(gm.eventCount, gm.eventUnread);
    for (int e = 0; e < events; ++e) {
        const EventEntry& entry = gm.eventLog[e];
        h.All(entry.kind, entry.args, entry.text, entry.month);
    }
    h.All(static_cast<int32_t>(gm.news.size()), gm.newsUnread);
    for (const NewsItem& item : gm.news) h.All(item.kind, item.args, item.month);
    h(gm.globalCounters);
    return h.value();
}

std::string FormatDigest(uint64_t digest) { return fmt::format("{:016x}", digest); }
