#pragma once

#include <cstdint>
#include <limits>

#include "state/GameConstants.h"
#include "state/ValueLimits.h"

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

    // The saved fields in the order of the save (see state/WorldWalk.h), each
    // with the range the rules give it; the scratch figure comes in the file's
    // tail. Facilities and traffic are counts: never below 0, summed by the
    // month turn in 64 bits.
    template <class Self, class V>
    static void Visit(Self& a, V& v) {
        constexpr int32_t Any = std::numeric_limits<int32_t>::max();
        constexpr float FloatMax = std::numeric_limits<float>::max();
        // Slots too, but a rival's pruning gives back each closed route's
        // weekly flights at both its ends, which can take a cell below 0 until
        // the month's pass lifts it to the flights flown again; a company that
        // drops out before that pass keeps the figure. At most a whole route
        // table of flights can be given back at one airport in one month.
        v.Range(a.slots, -GameConstants::PlayerRouteCapacity * ValueLimits::WeeklyFlightsLimit, Any, "slots");
        v.Range(a.weeklyFlights, 0, Any, "weekly flights at the airport");
        v.Range(a.facilityA, 0, Any, "facility A");
        v.Range(a.utilisationA, 0.0f, FloatMax, "use of facility A");
        v.Range(a.facilityB, 0, Any, "facility B");
        v.Range(a.utilisationB, 0.0f, FloatMax, "use of facility B");
        v.Range(a.facilityC, 0, Any, "facility C");
        v.Range(a.facilityD, 0, Any, "facility D");
        v.Range(a.maintenanceBase, 0, Any, "maintenance bases");
        v.Range(a.facilityE, 0, Any, "facility E");
        v.Range(a.businessA, 0, 1, "business A");
        v.Range(a.businessB, 0, 1, "business B");
        v.Range(a.businessC, 0, 1, "business C");
        // A business earns a return on its price, and B and C lose money below
        // their traffic thresholds: 32-bit figures of any value.
        v(a.businessAIncome);
        v(a.businessBIncome);
        v(a.businessCIncome);
        v.Range(a.traffic, 0, Any, "passengers at the airport");
        v.Range(a.freightTraffic, 0, Any, "freight at the airport");
        // One per end of the company's routes there: at most both ends of every route.
        v.Range(a.routeCount, 0, 2 * GameConstants::PlayerRouteCapacity, "route ends at the airport");
    }
    template <class Self, class V>
    static void VisitTail(Self& a, V& v) {
        v.Range(a.scratch, 0, std::numeric_limits<int32_t>::max(), "further slots");
    }
};
