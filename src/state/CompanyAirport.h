#pragma once

#include <cstdint>

// One company at one airport: slots, facilities, businesses and traffic.
struct CompanyAirport {
    int32_t slots = 0;
    int32_t weeklyFlights = 0;
    int32_t scratch = 0;
    int32_t facilityA = 0;
    float utilisationA = 0.0f;
    int32_t facilityB = 0;
    float utilisationB = 0.0f;
    int32_t facilityC = 0;
    int32_t facilityD = 0;
    int32_t maintenanceBase = 0;
    int32_t facilityE = 0;
    int32_t businessA = 0;
    int32_t businessB = 0;
    int32_t businessC = 0;
    int32_t businessAIncome = 0;
    int32_t businessBIncome = 0;
    int32_t businessCIncome = 0;
    int32_t traffic = 0;
    int32_t freightTraffic = 0;
    int32_t routeCount = 0;

    // The saved fields in the order of the save (see state/WorldWalk.h); the
    // scratch figure comes in the file's tail.
    template <class Self, class V>
    static void Visit(Self& a, V& v) {
        v(a.slots);
        v(a.weeklyFlights);
        v(a.facilityA);
        v(a.utilisationA);
        v(a.facilityB);
        v(a.utilisationB);
        v(a.facilityC);
        v(a.facilityD);
        v(a.maintenanceBase);
        v(a.facilityE);
        v(a.businessA);
        v(a.businessB);
        v(a.businessC);
        v(a.businessAIncome);
        v(a.businessBIncome);
        v(a.businessCIncome);
        v(a.traffic);
        v(a.freightTraffic);
        v(a.routeCount);
    }
    template <class Self, class V>
    static void VisitTail(Self& a, V& v) {
        v(a.scratch);
    }
};
