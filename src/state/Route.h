#pragma once

#include <array>
#include <cstdint>

#include "state/GameConstants.h"
#include "state/SaveVersion.h"

// One route of a company's route table with its monthly figures.
struct Route {
    int32_t serial = 0;                 // unique in the company, 1 up, below the serial limit
    int32_t kind = 0;                   // 0 passenger, 1 freight
    std::array<int32_t, 2> airports{};  // origin, destination
    std::array<int32_t, 2> pairB{};
    std::array<int32_t, GameConstants::RouteAircraftSlots> aircraftIds{};  // filled slots first; negative empty
    int32_t weeklyFlights = 0;
    std::array<int32_t, 3> fares{};
    int32_t serviceOption = 0;
    int64_t money = 0;
    int32_t serviceSpend = 0;
    float serviceLevel = 0.0f;
    int32_t quality = 0;
    std::array<int32_t, 3> loadFactor{};
    std::array<int32_t, 3> passengers{};
    // Packed per month: load-factor percent x 1,000,000 + passengers; [0] this month.
    std::array<int32_t, GameConstants::RouteHistoryMonths> trafficHistory{};
    std::array<int32_t, GameConstants::RouteHistoryMonths> resultHistory{};
    std::array<int32_t, 3> seatsOffered{};
    std::array<int32_t, 3> classValues{};
    int32_t openMonth = 0;
    int32_t legIndex = 0;  // 0 single; 1 or 2 the legs of a two-leg service
    int32_t userTag = 0;

    // The saved fields in the order of the save (see state/WorldWalk.h); the
    // month's carried figures come in the file's tail.
    template <class Self, class V>
    static void Visit(Self& r, V& v) {
        v(r.serial);
        v(r.kind);
        v.Index(r.kind, 0, 1, "route kind");
        v(r.weeklyFlights);
        v(r.serviceOption);
        v(r.money);
        v(r.serviceSpend);
        v(r.serviceLevel);
        v(r.quality);
        v(r.openMonth);
        v(r.legIndex);
        if (v.Since(SaveVersion::MonthProfit)) v(r.userTag);
        for (int j = 0; j < 2; ++j) {
            v(r.airports[j]);
            v.Index(r.airports[j], 0, GameConstants::AirportSlots - 1, "route airport");
            v(r.pairB[j]);
        }
        v(r.aircraftIds);
        for (int k = 0; k < GameConstants::SeatClassCount; ++k) {
            v(r.fares[k]);
            v(r.classValues[k]);
            v(r.loadFactor[k]);
        }
        for (int j = 0; j < GameConstants::RouteHistoryMonths; ++j) {
            v(r.trafficHistory[j]);
            v(r.resultHistory[j]);
        }
    }
    template <class Self, class V>
    static void VisitTail(Self& r, V& v) {
        v(r.passengers);
        v(r.seatsOffered);
    }
};
