// The life of an aircraft from order to sale: delivery, monthly loss of book
// value and condition while it flies, the service-life countdown with its
// notices, and retirement when the life is over or an incident wrote it off.
// Also the aircraft-type milestones of the event log and the list of passenger
// types on sale that the airport scenes draw their models from.
#include <fmt/format.h>

#include "engine/Debug.h"
#include "simulation/HistoryTurnSteps.h"
#include "simulation/RouteTurnSteps.h"
#include "simulation/RouteTurnStepsDetail.h"
#include "state/RouteOps.h"
#include "state/Saturating.h"

using namespace route_turn_detail;
using engine::Debug;
using GameConstants::AircraftIdLimit;
using GameConstants::AircraftTypeCount;
using GameConstants::RouteAircraftSlots;
using GameConstants::SceneTypeListCapacity;

namespace {

constexpr int NewsServiceLifeNotice = 1;
constexpr int NewsOverdueOnRoute = 2;
constexpr int NewsOverdueSold = 3;
constexpr int NewsGraceOver = 6;
constexpr int NewsDelivered = 17;
constexpr int EventTypeAnnounced = 0;
constexpr int EventTypeOnSale = 1;
constexpr int EventTypeOffSale = 2;

// The one type that never appears in the airport scenes.
constexpr int SceneExcludedType = 94;
constexpr int ServiceLifeNoticeMonths = 8;
constexpr int GracePeriodEnd = -60;
constexpr int MinimumCondition = 50;
constexpr int ConditionLossPerMonth = 5;

bool Flies(const Aircraft& a) { return a.deliveryMonths == 0 && a.routeSerial >= 1; }

bool IsPlayerCompany(const GameManager& gm, int c) { return c < gm.firstRivalIndex; }

// Weekly flights an aircraft of that speed flies on the whole path of route r.
int32_t PathFlights(const GameManager& gm, int c, int r, float speed) {
    const Route& route = gm.routes[c][r];
    const int n = gm.RouteTableSize(c);
    if (route.legIndex == 1 && r + 1 < n)
        return gm.GetWeeklyFlightsVia(route.airports[0], route.airports[1], gm.routes[c][r + 1].airports[1], speed);
    if (route.legIndex != 0 && route.legIndex != 1 && r > 0)
        return gm.GetWeeklyFlightsVia(route.airports[1], route.airports[0], gm.routes[c][r - 1].airports[0], speed);
    return gm.GetWeeklyFlights(route.airports[0], route.airports[1], speed);
}

// Takes fleet entry k out of the fleet and keeps the id table what a recount
// would give (each id at its last entry), so that the steps after this one in
// the same month turn (the second frequency update, the accounts) resolve
// every slot to its own aircraft without one.
void RemoveFromFleet(GameManager& gm, int c, int k) {
    const int32_t removedId = gm.fleets[c][k].id;
    RouteOps::RemoveAircraft(gm, c, k);
    TrackedGrid<int32_t>& index = gm.companyAircraftIndex;
    if (removedId >= 0 && removedId < AircraftIdLimit && index[c][removedId] == k) {
        // The removed entry was the id's last: an earlier entry with the same
        // id, if any, takes its cell.
        int earlier = k - 1;
        while (earlier >= 0 && gm.fleets[c][earlier].id != removedId) --earlier;
        index.Write(c, removedId) = earlier;
    }
    const int n = gm.FleetSize(c);
    for (int i = k; i < n; ++i) {
        const int32_t id = gm.fleets[c][i].id;
        if (id >= 0 && id < AircraftIdLimit) index.Write(c, id) = i;
    }
}

int32_t SaleValue(int32_t bookValue) { return static_cast<int32_t>(static_cast<float>(bookValue) * 0.6f); }

// The month's sales over a whole fleet can pass 32 bits.
void CreditSale(GameManager& gm, int c, int32_t value) {
    gm.companyMoney[c] += value;
    Saturating::Add(gm.companies[c].aircraftSales[1], value);
}

// Grace period over: the aircraft leaves its route (both legs of a service) and
// the route keeps only the frequency the remaining aircraft can fly.
void TakeOffRoute(GameManager& gm, int c, Aircraft& aircraft) {
    const int r = gm.FindRouteIndex(c, aircraft.routeSerial);
    aircraft.routeSerial = -1;
    // A serial naming no route (0, or a route already gone) leaves no slot to clear.
    if (r < 0) return;
    Route& route = gm.routes[c][r];
    RemoveIdFromSlots(route, aircraft.id);

    int remaining = 0;
    while (remaining < RouteAircraftSlots && route.aircraftIds[remaining] >= 0) ++remaining;
    const float speed = gm.aircraftTypes[aircraft.typeIndex].speed;
    const int32_t capacity = remaining * PathFlights(gm, c, r, speed);
    if (capacity < route.weeklyFlights) route.weeklyFlights = capacity;

    const int second = SecondLegOf(gm, c, r);
    if (second >= 0) {
        Route& next = gm.routes[c][second];
        RemoveIdFromSlots(next, aircraft.id);
        next.weeklyFlights = route.weeklyFlights;
    }
}

// The three monthly counts of one aircraft, made in one walk over each fleet;
// FleetLifeTest holds the walk to the world the three walks give.

void Depreciate(const GameManager& gm, Company& company, Aircraft& aircraft) {
    if (!Flies(aircraft)) return;
    const float price = static_cast<float>(gm.aircraftTypes[aircraft.typeIndex].price);
    // The same amount each month until the value is down to about 1 % of the price.
    if (static_cast<float>(aircraft.bookValue) > price * 0.01f) {
        const int32_t d = static_cast<int32_t>(price * 0.0041f);
        aircraft.bookValue -= d;
        Saturating::Add(company.depreciation[0], d);
    }
    // Written so that no condition, however low, is taken below the int range.
    aircraft.condition = aircraft.condition < MinimumCondition + ConditionLossPerMonth
                             ? MinimumCondition
                             : aircraft.condition - ConditionLossPerMonth;
}

void CountDownServiceLife(Aircraft& aircraft) {
    if (aircraft.serviceLifeMonths <= GracePeriodEnd || !Flies(aircraft)) return;
    aircraft.serviceLifeMonths -= 1;
}

void CountDownDelivery(GameManager& gm, int c, Aircraft& aircraft, int32_t month) {
    if (aircraft.deliveryMonths <= 0) return;
    aircraft.deliveryMonths -= 1;
    // The player's aircraft arrive one month end early and are announced,
    // one news item per type and month counting the aircraft; one ordered a
    // single month ahead arrives at this month end, announced all the same.
    if (c != GameConstants::PlayerCompany || aircraft.deliveryMonths > 1) return;
    aircraft.deliveryMonths = 0;
    for (NewsItem& item : gm.news) {
        if (item.kind == NewsDelivered && item.args[0] == aircraft.typeIndex && item.month == month) {
            Saturating::Add(item.args[1], 1);
            return;
        }
    }
    HistoryTurnSteps::AddNews(gm, NewsDelivered, aircraft.typeIndex, 1, 0, month);
}

// Each aircraft of each active company, in order.
template <class Count>
void ForEachAircraft(GameManager& gm, Count count) {
    ForEachActiveCompany(gm, [&](int c) {
        const int n = gm.FleetSize(c);
        for (int i = 0; i < n; ++i) count(c, gm.fleets[c][i]);
    });
}

// This month's depreciation sums start from 0, in every company.
void ClearDepreciation(GameManager& gm) {
    for (int c = 0; c < gm.CompanyLimit(); ++c) gm.companies[c].depreciation[0] = 0;
}

}  // namespace

void RouteTurnSteps::Depreciation(GameManager& gm) {
    ClearDepreciation(gm);
    ForEachAircraft(gm, [&](int c, Aircraft& a) { Depreciate(gm, gm.companies[c], a); });
}

void RouteTurnSteps::CountdownA(GameManager& gm) {
    ForEachAircraft(gm, [](int, Aircraft& a) { CountDownServiceLife(a); });
}

void RouteTurnSteps::DeliveryCountdown(GameManager& gm) {
    const int32_t month = NextMonth(gm);
    ForEachAircraft(gm, [&](int c, Aircraft& a) { CountDownDelivery(gm, c, a, month); });
}

void RouteTurnSteps::AgeFleets(GameManager& gm) {
    const int32_t month = NextMonth(gm);
    ClearDepreciation(gm);
    ForEachAircraft(gm, [&](int c, Aircraft& a) {
        Depreciate(gm, gm.companies[c], a);
        CountDownServiceLife(a);
        CountDownDelivery(gm, c, a, month);
    });
}

void RouteTurnSteps::RetireAircraft(GameManager& gm) {
    const int32_t month = NextMonth(gm);

    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        if (!gm.CompanyActive(c)) continue;
        const bool player = IsPlayerCompany(gm, c);
        // From the last aircraft down, so that a removal skips nobody.
        for (int i = gm.FleetSize(c) - 1; i >= 0; --i) {
            Aircraft& aircraft = gm.fleets[c][i];
            const int32_t s = aircraft.serviceLifeMonths;
            if (s > 0) continue;
            const int32_t type = aircraft.typeIndex;

            // A serial of 0 names no route: such an aircraft is idle, as the
            // other steps count it (flying takes a serial of 1 or more).
            if (aircraft.routeSerial <= 0) {
                // Idle and overdue: sold, unless an incident wrote it off.
                if (aircraft.bookValue != 1) {
                    if (player) HistoryTurnSteps::AddNews(gm, NewsOverdueSold, c, type, 0, month);
                    CreditSale(gm, c, SaleValue(aircraft.bookValue));
                }
                RemoveFromFleet(gm, c, i);
                continue;
            }
            if (s > GracePeriodEnd) {
                if (player) HistoryTurnSteps::AddNews(gm, NewsOverdueOnRoute, c, type, 0, month);
                continue;
            }
            const int32_t value = SaleValue(aircraft.bookValue);
            TakeOffRoute(gm, c, aircraft);
            if (player) HistoryTurnSteps::AddNews(gm, NewsGraceOver, c, type, 0, month);
            CreditSale(gm, c, value);
            RemoveFromFleet(gm, c, i);
        }
    }
}

void RouteTurnSteps::ServiceLifeNews(GameManager& gm) {
    const int32_t month = NextMonth(gm);
    const int players = gm.FirstRival();

    for (int c = 0; c < players; ++c) {
        if (!gm.CompanyActive(c)) continue;
        const int n = gm.FleetSize(c);
        for (int i = 0; i < n; ++i) {
            const Aircraft& aircraft = gm.fleets[c][i];
            if (aircraft.serviceLifeMonths == ServiceLifeNoticeMonths)
                HistoryTurnSteps::AddNews(gm, NewsServiceLifeNotice, c, aircraft.typeIndex, 0, month);
        }
    }
}

void RouteTurnSteps::AircraftTypeDates(GameManager& gm) {
    // Runs after the month advance: the milestones are dated with the new month.
    const int32_t month = gm.currentMonth;

    for (int t = 0; t < AircraftTypeCount; ++t) {
        const AircraftType& type = gm.aircraftTypes[t];
        if (type.announceMonth == month) HistoryTurnSteps::AddEvent(gm, EventTypeAnnounced, t, 0, 0, month);
        if (type.availableFromMonth == month) HistoryTurnSteps::AddEvent(gm, EventTypeOnSale, t, 0, 0, month);
        if (type.availableUntilMonth == month) HistoryTurnSteps::AddEvent(gm, EventTypeOffSale, t, 0, 0, month);
    }
}

void RouteTurnSteps::ListAvailableTypes(GameManager& gm) {
    const int32_t month = gm.currentMonth;

    gm.sceneTypeCount = 0;
    int leftOut = 0;
    for (int t = 0; t < AircraftTypeCount; ++t) {
        const AircraftType& type = gm.aircraftTypes[t];
        if (type.availableFromMonth > month || month >= type.availableUntilMonth) continue;
        if (t == SceneExcludedType || type.cabinClasses <= 0) continue;
        // The list has a fixed size; types past it are left out, never written past its end.
        if (gm.sceneTypeCount >= SceneTypeListCapacity) {
            ++leftOut;
            continue;
        }
        gm.sceneTypeList[gm.sceneTypeCount] = t;
        Debug::Log(fmt::format("type on sale: {}", type.name));
        gm.sceneTypeCount += 1;
    }
    if (leftOut > 0) Debug::LogWarning(fmt::format("the scene type list is full: {} types on sale left out", leftOut));
}
