#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "state/GameConstants.h"
#include "state/SaveVersion.h"
#include "state/ValueLimits.h"

// What a route keeps beside its month's figures: thirteen months of traffic
// and results, the airport picks, the class base fares and the player's tag.
// Few of the month turn's walks over the routes read these, so they live in a
// table beside the route table, entry for entry (GameManager::routeDetails):
// the records the other walks stream through stay two cache lines long.
struct alignas(64) RouteDetail {
    // Packed per month: load-factor percent x 1,000,000 + passengers; [0] this month.
    std::array<int32_t, GameConstants::RouteHistoryMonths> trafficHistory{};
    std::array<int32_t, GameConstants::RouteHistoryMonths> resultHistory{};
    std::array<int32_t, 2> pairB{};
    std::array<int32_t, 3> classValues{};
    int32_t userTag = 0;
};

// One route of a company's route table with its monthly figures; the rest of
// the route is its RouteDetail at the same index.
//
// The month turn walks the route tables many times, most of its walks reading
// a few figures of every route. The record is laid out for them, a cache line
// to a part: first what nearly every walk reads, then the month's seats,
// passengers and service. The save keeps its own order, that of Visit.
struct alignas(64) Route {
    int32_t serial = 0;                 // unique in the company, 1 up, below the serial limit
    int32_t kind = 0;                   // 0 passenger, 1 freight
    std::array<int32_t, 2> airports{};  // origin, destination
    std::array<int32_t, GameConstants::RouteAircraftSlots> aircraftIds{};  // filled slots first; negative empty
    int32_t weeklyFlights = 0;
    std::array<int32_t, 3> fares{};
    int32_t quality = 0;
    int32_t legIndex = 0;  // 0 single; 1 or 2 the legs of a two-leg service
    int32_t openMonth = 0;

    std::array<int32_t, 3> seatsOffered{};
    std::array<int32_t, 3> passengers{};
    std::array<int32_t, 3> loadFactor{};
    float serviceLevel = 0.0f;
    int32_t serviceSpend = 0;
    int32_t serviceOption = 0;
    int64_t money = 0;

    // The saved fields of the route and its detail in the order of the save
    // (see state/WorldWalk.h), each with the range the rules give it; the
    // month's carried figures come in the file's tail.
    template <class Self, class DetailSelf, class V>
    static void Visit(Self& r, DetailSelf& d, V& v) {
        using namespace GameConstants;
        using namespace ValueLimits;
        v.Range(r.serial, 1, RouteSerialLimit - 1, "route serial");
        v.Index(r.kind, 0, 1, "route kind");
        v.Range(r.weeklyFlights, 0, WeeklyFlightsLimit, "weekly flights");
        // A mask of the route service screen's 14 options.
        v.Range(r.serviceOption, 0, (1 << 14) - 1, "service options");
        // The six catering slots packed as base-50 digits.
        v.Range(r.money, int64_t{0}, int64_t{50} * 50 * 50 * 50 * 50 * 50 - 1, "catering slots");
        // Spending per passenger: a rival's review gives at most 69, the player
        // what the service screen's options and catering cost, tens of units.
        // The bound keeps a route's monthly result far inside 32 bits.
        v.Range(r.serviceSpend, 0, 10'000, "service spend");
        v.Range(r.serviceLevel, 0.0f, 100.0f, "service level");
        // 0 without aircraft, else at least 10.
        v.Range(r.quality, 0, std::numeric_limits<int32_t>::max(), "route quality");
        v.Range(r.openMonth, 0, LastMonth, "opening month");
        v.Index(r.legIndex, 0, 2, "leg");
        if (v.Since(SaveVersion::MonthProfit)) v.Range(d.userTag, 0, 5, "route tag");
        for (int j = 0; j < 2; ++j) {
            v.Index(r.airports[j], 0, AirportSlots - 1, "route airport");
            // The pick value of the airport search: -1 unusable, else 0 to 9.
            v.Range(d.pairB[j], -1, 9, "airport pick");
        }
        v.Range(r.aircraftIds, -1, AircraftIdLimit - 1, "route aircraft");
        for (int k = 0; k < SeatClassCount; ++k) {
            v.Range(r.fares[k], 0, FareLimit, "fare");
            v.Range(d.classValues[k], -ClassValueLimit, ClassValueLimit, "class base fare");
            v.Range(r.loadFactor[k], 0, 100, "load factor");
        }
        // Packed traffic and the monthly result: 32-bit figures of any value.
        for (int j = 0; j < RouteHistoryMonths; ++j) {
            v(d.trafficHistory[j]);
            v(d.resultHistory[j]);
        }
    }
    template <class Self, class V>
    static void VisitTail(Self& r, V& v) {
        using namespace ValueLimits;
        v.Range(r.passengers, 0, MonthlySeatsLimit, "passengers");
        v.Range(r.seatsOffered, 0, MonthlySeatsLimit, "seats offered");
    }
};

static_assert(sizeof(Route) == 128, "the route record the month turn streams is two cache lines");
static_assert(sizeof(RouteDetail) == 128);
