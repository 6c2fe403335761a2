#include "state/RouteOps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "state/CabinMaths.h"
#include "state/ConstantData.h"
#include "state/GameManager.h"
#include "state/Saturating.h"
#include "state/Truncate.h"

using namespace GameConstants;
using ConstantData::SeatPitchBaseTable;
using engine::Debug;

namespace {

constexpr int32_t PackedHigh = 1'000'000;

bool ValidCompany(int company) { return company >= 0 && company < CompanyCapacity; }

int32_t Trunc(float v) { return TruncateToInt(v); }

// The next serial of a route table: one past the last entry's.
template <class Record, class Field>
int64_t NextNumber(const FixedTable<Record>& table, int32_t count, Field field) {
    return count > 0 ? static_cast<int64_t>(table[count - 1].*field) + 1 : 1;
}

// The flying aircraft and the airports of a new route must be real entries.
bool RouteArgumentsValid(const GameManager& gm, int company, std::span<const int32_t> airports, int fleetIndex,
                         std::string_view operation) {
    for (int32_t airport : airports)
        if (!gm.airports.Contains(airport)) {
            Debug::LogError(fmt::format("{} refused: there is no airport {}", operation, airport));
            return false;
        }
    if (fleetIndex < 0 || fleetIndex >= gm.fleetCount[company]) {
        Debug::LogError(
            fmt::format("{} refused: company {} has no aircraft at fleet index {}", operation, company, fleetIndex));
        return false;
    }
    return true;
}

// Takes the company's slots at one end (or the stop) of a new route: the cell
// then holds its old weekly flights plus the new ones `times` over.
void TakeSlots(GameManager& gm, int company, int airport, int kind, int32_t weekly, int times) {
    CompanyAirport& cell = gm.companyAirports[company][airport];
    if (cell.facilityB == 0) cell.facilityB = 1;
    if (kind == 0 && cell.facilityA == 0) cell.facilityA = 1;
    // Saturating: a loaded game may hold figures at the ends of their ranges.
    const int32_t change =
        Saturating::ToInt32((int64_t{weekly} + cell.weeklyFlights - int64_t{cell.slots}) * times);
    Saturating::Add(cell.slots, change);
    cell.weeklyFlights = cell.slots;
    Saturating::Add(gm.airportStates[airport].slotsHeld, change);
}

// Clears the next route entry, gives it the next serial and counts it. Nothing
// of the route that held the entry before is kept: entries past the count are
// not saved, so a figure taken over from one would make a loaded game play on
// differently.
Route& BlankEntry(GameManager& gm, int company) {
    FixedTable<Route>& table = gm.routes[company];
    const int32_t index = gm.routeCount[company];
    const auto serial = static_cast<int32_t>(NextNumber(table, index, &Route::serial));
    Route& route = table[index];
    route = Route{};
    gm.routeDetails[company][index] = RouteDetail{};
    route.serial = serial;
    gm.routeCount[company] = index + 1;
    return route;
}

// Fills the next route entry for the leg a-b flown by `aircraft`, with
// `weekly` flights a week, and counts it.
Route& AppendRoute(GameManager& gm, int company, int kind, int32_t a, int32_t b, int legIndex, int32_t weekly,
                   const Aircraft& aircraft) {
    Route& route = BlankEntry(gm, company);
    RouteDetail& detail = gm.routeDetails[company][gm.routeCount[company] - 1];
    route.kind = kind;
    route.airports = {a, b};
    route.legIndex = legIndex;
    route.weeklyFlights = weekly;

    // Opening fares 1.6 times the standard fare and class factor, for the
    // classes the aircraft has seats in.
    const int32_t fare = gm.GetStandardFare(a, b, kind);
    const float f = static_cast<float>(fare);
    const int32_t classFares[3] = {Trunc(f * 1.6f), Trunc(f * 2.5f * 1.6f), Trunc(f * 5.0f * 1.6f)};
    for (int c = 0; c < SeatClassCount; ++c)
        if (aircraft.seats[c] > 0) {
            route.fares[c] = classFares[c];
            detail.classValues[c] = classFares[c];
        }

    route.aircraftIds = {aircraft.id, -1, -1, -1, -1};

    if (kind == 0) {
        const float d = static_cast<float>(gm.GetDistance(a, b));
        const float share = std::min(d / 12000.0f + 0.01f, 1.0f);
        route.serviceSpend = Trunc(share * static_cast<float>((3 - gm.scenarioChoice) * 20));
        route.serviceLevel = 100.0f;
    }  // a freight route starts without service spending
    route.openMonth = gm.currentMonth;
    return route;
}

}  // namespace

bool RouteOps::RouteEntriesFit(const GameManager& gm, int company, int entries, std::string_view operation) {
    if (!gm.RouteTableHasRoom(company, entries)) {
        Debug::LogError(fmt::format("{} refused: the route table of company {} is full ({} routes)", operation, company,
                                    gm.RouteCapacity(company)));
        return false;
    }
    const int64_t last = NextNumber(gm.routes[company], gm.routeCount[company], &Route::serial) + entries - 1;
    if (last >= RouteSerialLimit) {
        Debug::LogError(fmt::format("{} refused: company {} would get route serial {}, the limit is {}", operation,
                                    company, last, RouteSerialLimit));
        return false;
    }
    return true;
}

void RouteOps::PackRouteCell(GameManager& gm, bool high, int company, int routeIndex, int slot, int32_t value) {
    if (!ValidCompany(company) || !gm.routes[company].Contains(routeIndex) || slot < 0 || slot >= RouteHistoryMonths) {
        Debug::LogError(fmt::format("route traffic packing refused: company {}, route {}, month slot {}", company,
                                    routeIndex, slot));
        return;
    }
    int32_t& cell = gm.routeDetails[company][routeIndex].trafficHistory[slot];
    cell = WithPackedPart(cell, high, value);
}

int32_t RouteOps::WithPackedPart(int32_t old, bool high, int32_t value) {
    const int64_t previous = old;
    // In 64 bits and wrapped back: a high part too large for 32 bits is the
    // caller's, as in any packed value, but it must not be undefined arithmetic.
    const int64_t packed = high ? previous % PackedHigh + static_cast<int64_t>(value) * PackedHigh
                                : static_cast<int64_t>(std::min(value, PackedHigh - 1)) + previous - previous % PackedHigh;
    return static_cast<int32_t>(packed);
}

int32_t RouteOps::BaseDemand(const GameManager& gm, int kind, int a, int b, int distance) {
    const Airport& A = gm.airports[a];
    const Airport& B = gm.airports[b];
    float e;
    if (kind != 0) {
        e = std::pow((A.demandAScaled + A.demandAScaled) * (B.demandAScaled + B.demandAScaled), 0.7f) * 1330.0f;
    } else {
        e = std::pow((A.demandAScaled + A.demandBScaled) * (B.demandAScaled + B.demandBScaled), 0.7f) * 10300.0f;
    }
    float v = e * 1.26f / static_cast<float>(distance + 2400);
    // Long pairs taper off to nothing at 22,800 km.
    if (distance >= 10401) v = static_cast<float>(22800 - distance) * v / 12400.0f;
    return Trunc(v);
}

void RouteOps::RemoveAircraft(GameManager& gm, int company, int index) {
    if (!ValidCompany(company) || index < 0 || index >= gm.fleetCount[company]) {
        Debug::LogError(
            fmt::format("aircraft removal refused: company {} has no aircraft at fleet index {}", company, index));
        return;
    }
    for (int i = index; i < gm.fleetCount[company] - 1; ++i) gm.CopyAircraft(company, i, i + 1);
    --gm.fleetCount[company];
}

int64_t RouteOps::NextAircraftId(const GameManager& gm, int company) {
    if (!ValidCompany(company)) return 1;
    int64_t largest = 0;
    const int32_t n = gm.FleetSize(company);
    for (int32_t i = 0; i < n; ++i) largest = std::max<int64_t>(largest, gm.fleets[company][i].id);
    return largest + 1;
}

int64_t RouteOps::NextRouteSerial(const GameManager& gm, int company) {
    if (!ValidCompany(company)) return 1;
    int64_t largest = 0;
    const int32_t n = gm.RouteTableSize(company);
    for (int32_t i = 0; i < n; ++i) largest = std::max<int64_t>(largest, gm.routes[company][i].serial);
    return largest + 1;
}

bool RouteOps::BuyAircraft(GameManager& gm, int company, int type, int immediate) {
    if (!ValidCompany(company) || !gm.aircraftTypes.Contains(type)) {
        Debug::LogError(fmt::format("aircraft purchase refused: company {}, aircraft type {}", company, type));
        return false;
    }
    if (!gm.FleetHasRoom(company)) {
        Debug::LogError(fmt::format("aircraft purchase refused: the fleet of company {} is full ({} aircraft)", company,
                                    gm.FleetCapacity(company)));
        return false;
    }
    FixedTable<Aircraft>& fleet = gm.fleets[company];
    const int32_t index = gm.fleetCount[company];
    const int64_t id = NextAircraftId(gm, company);
    if (id >= AircraftIdLimit) {
        Debug::LogError(fmt::format("aircraft purchase refused: company {} would get aircraft id {}, the limit is {}",
                                    company, id, AircraftIdLimit));
        return false;
    }

    const AircraftType& t = gm.aircraftTypes[type];
    const int32_t n = t.seats;

    // The default cabin priced in the cabin editor's working values, which
    // keep this layout afterwards: no service level, no options.
    gm.cabin.seats = CabinMaths::DefaultSeats(t.cabinClasses, n);
    gm.cabin.serviceLevels.fill(0);
    for (auto& row : gm.cabin.optionFlags) row.fill(false);
    const int32_t price = t.price - n + CabinMaths::ServiceCost(gm.cabin.seats, gm.cabin.serviceLevels) +
                          CabinMaths::OptionCost(gm.cabin.seats, gm.cabin.optionFlags);

    Aircraft& x = fleet[index];
    x.id = static_cast<int32_t>(id);
    x.typeIndex = type;
    x.deliveryMonths = immediate == 1 ? 0 : 2;
    x.bookValue = price;
    x.serviceLifeMonths = 240;
    x.engineOption = 0;
    x.extraOption = 1;
    x.routeSerial = -1;
    // The entry may hold a removed aircraft's copy: a bought one is not leased
    // and was never refitted.
    x.leaseRate = 0;
    x.refitMonth = 0;

    const int classes = std::clamp(t.cabinClasses, 0, SeatClassCount);
    x.seatPitch = {0, 0, 0};
    for (int c = 0; c < classes; ++c) x.seatPitch[c] = CabinMaths::DefaultPitch(c);
    x.classC = {0, 0, 0};

    std::array<float, 3> share{};
    x.seats = {0, 0, 0};
    if (t.cabinClasses == 2) share = {0.8f, 0.2f, 0.0f};
    if (t.cabinClasses == 3) share = {0.7f, 0.2f, 0.1f};
    if (t.cabinClasses == 2 || t.cabinClasses == 3) {
        for (int c = 0; c < SeatClassCount; ++c)
            if (share[c] > 0.0f) x.seats[c] = CabinMaths::SeatsForShare(c, share[c], n, x.seatPitch[c]);
    } else {
        x.seats[0] = n;
        if (t.cabinClasses == 1) share = {1.0f, 0.0f, 0.0f};
    }

    // Comfort rating: the type's base, less as the years go by, plus the room
    // of the seats, plus the service the cabin pays for.
    int32_t r =
        Trunc(static_cast<float>(t.columnTwentyTwo * 1000) / (static_cast<float>(gm.currentMonth) / 12.0f + 40.0f));
    float room = 0.0f;
    for (int c = 0; c < SeatClassCount; ++c)
        room += (static_cast<float>(x.seatPitch[c]) / static_cast<float>(SeatPitchBaseTable[c]) - 1.2f) * 1000.0f *
                share[c];
    r = Trunc(room + 1.0f) + r;
    const int32_t service = CabinMaths::ServiceCost(x.seats, x.classC);
    r = r + Trunc(static_cast<float>(service) / static_cast<float>(t.price) * 5000.0f);
    x.condition = r;

    x.range = Trunc(static_cast<float>(t.range) * 1.2f);
    x.speed = t.speed;
    x.fuelEfficiency = t.fuelEfficiency * 1.2f;

    gm.companyMoney[company] -= price;
    // The month's purchases over a whole fleet can pass 32 bits.
    Saturating::Add(gm.companies[company].aircraftPurchases[1], price);
    gm.fleetCount[company] = index + 1;
    return true;
}

bool RouteOps::OpenRoute(GameManager& gm, int company, int kind, const std::array<int32_t, 2>& airports,
                         int fleetIndex) {
    if (!ValidCompany(company)) {
        Debug::LogError(fmt::format("route opening refused: there is no company {}", company));
        return false;
    }
    if (!RouteArgumentsValid(gm, company, airports, fleetIndex, "route opening") ||
        !RouteEntriesFit(gm, company, 1, "route opening"))
        return false;

    const auto [a, b] = airports;
    Aircraft& x = gm.fleets[company][fleetIndex];
    const int32_t weekly = gm.GetWeeklyFlights(a, b, x.speed);
    TakeSlots(gm, company, a, kind, weekly, 1);
    TakeSlots(gm, company, b, kind, weekly, 1);
    const Route& route = AppendRoute(gm, company, kind, a, b, 0, weekly, x);
    x.routeSerial = route.serial;
    return true;
}

bool RouteOps::OpenRouteVia(GameManager& gm, int company, int kind, const std::array<int32_t, 3>& airports,
                            int fleetIndex) {
    if (!ValidCompany(company)) {
        Debug::LogError(fmt::format("two-leg service opening refused: there is no company {}", company));
        return false;
    }
    if (!RouteArgumentsValid(gm, company, airports, fleetIndex, "two-leg service opening") ||
        !RouteEntriesFit(gm, company, 2, "two-leg service opening"))
        return false;

    const auto [origin, stop, destination] = airports;
    Aircraft& x = gm.fleets[company][fleetIndex];
    const int32_t weekly = gm.GetWeeklyFlightsVia(origin, stop, destination, x.speed);
    // Both legs land at the stop.
    TakeSlots(gm, company, origin, kind, weekly, 1);
    TakeSlots(gm, company, stop, kind, weekly, 2);
    TakeSlots(gm, company, destination, kind, weekly, 1);
    // Both legs get their opening fares as class values too, so the rivals'
    // fare review starts from them rather than from the entry's old content.
    const Route& first = AppendRoute(gm, company, kind, origin, stop, 1, weekly, x);
    AppendRoute(gm, company, kind, stop, destination, 2, weekly, x);
    x.routeSerial = first.serial;
    return true;
}

Route* RouteOps::AppendRouteEntry(GameManager& gm, int company, std::string_view operation) {
    if (!ValidCompany(company)) {
        Debug::LogError(fmt::format("{} refused: there is no company {}", operation, company));
        return nullptr;
    }
    if (!RouteEntriesFit(gm, company, 1, operation)) return nullptr;
    return &BlankEntry(gm, company);
}

bool RouteOps::HasRoute(const GameManager& gm, int company, int a, int b, int kind) {
    if (!ValidCompany(company)) return false;
    const FixedTable<Route>& table = gm.routes[company];
    const int32_t n = gm.RouteTableSize(company);
    for (int32_t i = 0; i < n; ++i) {
        const Route& r = table[i];
        if (r.kind != kind) continue;
        if ((r.airports[0] == a && r.airports[1] == b) || (r.airports[0] == b && r.airports[1] == a)) return true;
    }
    return false;
}

namespace {
constexpr int32_t RecountAhead = 16;
}  // namespace

void RouteOps::RecountAll(GameManager& gm) {
    const int32_t companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c)
        if (gm.CompanyActive(c)) RecountCompany(gm, c);
}

void RouteOps::RecountCompany(GameManager& gm, int c) {
    if (!ValidCompany(c)) return;
    gm.companyAircraftIndex.ClearRow(c);
    gm.companyRouteIndex.ClearRow(c);

    // An id or serial outside the lookup has no cell: it is left out and
    // reported, never written past the row.
    int skipped = 0;
    const int32_t routeCount = gm.RouteTableSize(c);
    // The walks read one figure of each record, a miss each: the records
    // ahead are asked for while the one at hand is written.
    for (int32_t l = 0; l < routeCount; ++l) {
        if (l + RecountAhead < routeCount) __builtin_prefetch(&gm.routes[c][l + RecountAhead].serial);
        const int32_t serial = gm.routes[c][l].serial;
        if (serial >= 0 && serial < RouteSerialLimit)
            gm.companyRouteIndex.Write(c, serial) = l;
        else
            ++skipped;
    }
    const int32_t fleetCount = gm.FleetSize(c);
    for (int32_t m = 0; m < fleetCount; ++m) {
        if (m + RecountAhead < fleetCount) __builtin_prefetch(&gm.fleets[c][m + RecountAhead].id);
        const int32_t id = gm.fleets[c][m].id;
        if (id >= 0 && id < AircraftIdLimit)
            gm.companyAircraftIndex.Write(c, id) = m;
        else
            ++skipped;
    }
    if (skipped > 0)
        Debug::LogError(
            fmt::format("id lookup rebuild: company {} has {} aircraft ids or route serials outside the lookup tables "
                        "(ids below {}, serials below {}); they were left out",
                        c, skipped, AircraftIdLimit, RouteSerialLimit));
}
