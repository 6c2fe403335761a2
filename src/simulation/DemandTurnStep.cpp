// Airport-pair demand and its allocation to the routes that serve each pair.
//
// Every route takes part in the allocation of exactly one pair (its two ends),
// and only the last route of a company on a pair and class counts, so the
// routes are bucketed once per call by pair, keeping company and table order,
// and only the pairs that some route serves are visited. The figures are those
// of a walk over every origin and destination with a full route pass per
// origin; the tests keep such a walk and compare the two.
#include "simulation/DemandTurnStep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "simulation/RouteSimulationDetail.h"
#include "state/ConstantData.h"
#include "state/ConstantTables.h"
#include "state/RouteOps.h"

using namespace route_sim_detail;
using ConstantData::ClassFactorTable;
using ConstantTables::SeasonFactorTable;

namespace {

constexpr int Companies = GameConstants::CompanyCapacity;
constexpr int Regions = GameConstants::RegionCount;
constexpr int SpecialFareType = 94;
constexpr int MaxPasses = 20;
constexpr int32_t MinDistance = 150;
constexpr int32_t MaxDistance = 20000;

// Demand deflator by game month, rising from 10 toward 110.
const std::array<float, CurveMonths>& DeflatorCurve() {
    static const std::array<float, CurveMonths> curve = [] {
        std::array<float, CurveMonths> d{};
        d[0] = 10.0f;
        for (int i = 0; i + 1 < CurveMonths; ++i) d[i + 1] = d[i] + (110.0f - d[i]) * 4.0f * 0.0007f;
        return d;
    }();
    return curve;
}

// Demand change in percent at an airport in the month before a world event
// of that kind starts, and while it runs; kinds outside 1 to 5 change nothing.
constexpr std::array<int32_t, 6> EventBefore = {0, 35, 25, 35, 15, -20};
constexpr std::array<int32_t, 6> EventRunning = {0, 90, 60, 85, 30, -70};

// What the allocation reads of a route, gathered in one sequential pass over
// the route tables so that the pairs are worked from compact records.
struct RouteRef {
    int32_t pair;  // lower end x Airports + higher end
    int32_t company;
    std::array<int32_t, Classes> seats;
    std::array<int32_t, Classes> fares;
    float t;         // 0.5 for a route whose first aircraft is of the special type, else 1
    float u;         // maturity
    float quality;   // quality x 0.005 + 0.6
    float flights;   // weekly flights + 20
    float business;  // business factor of the two ends
    bool multiLeg;
    bool lounge0;
    bool lounge1;
    uint32_t origin;  // position in route order, that of its counts
};

// The counts the call gives a route, in route order, stored into the routes
// in one sequential pass at the end. The pairs are worked in pair order, so
// these are written all over the table: each count and its mark are plain
// stores, which need not wait for the entry to be loaded.
struct Counts {
    std::array<int32_t, Classes> passengers;
    std::array<bool, Classes> written;  // class k was allocated
};

struct Server {
    const RouteRef* ref;
    float h;
    float w;
    float x;
    int32_t carried;  // this class's count so far; stored once the class is done
    bool competing;
};

// The routes of one served pair: refs[begin, end).
struct Group {
    uint32_t begin;
    uint32_t end;
    int32_t distance;
    int32_t fare;
};

// The routes of one kind that take part in a call, and their counts.
struct Bucket {
    std::vector<RouteRef> refs;
    std::vector<Counts> counted;
    std::vector<Route*> counting;  // the route of each entry of counted
    // The routes by higher and by lower end, counted as they are bucketed:
    // entry a + 1 counts end a, until the sort turns them into offsets.
    std::array<uint32_t, Airports + 1> high{};
    std::array<uint32_t, Airports + 1> low{};
};

// Working tables of a call, kept between calls so that no call allocates
// once they have grown to the world's size.
struct Work {
    std::array<int32_t, Airports> modifier{};
    std::array<int32_t, Airports> region{};
    std::array<std::array<std::array<float, Regions>, Regions>, Companies> factor{};
    std::array<Bucket, 2> buckets;  // by route kind
    std::vector<RouteRef> scratch;
    std::vector<uint32_t> order;   // record positions by higher end
    std::vector<uint32_t> sorted;  // and then by pair
    std::array<Server, Companies> servers{};
    std::vector<Group> groups;
};

Work& TheWork() {
    static Work work;
    return work;
}

void EventModifiers(const GameManager& gm, int m, std::array<int32_t, Airports>& modifier) {
    modifier.fill(0);
    const int events = std::min<int>(GameConstants::WorldEventCapacity, static_cast<int>(gm.worldEvents.size()));
    for (int i = 0; i < events; ++i) {
        const WorldEvent& e = gm.worldEvents[i];
        if (e.kind == 0) break;
        if (e.kind < 1 || e.kind > 5 || !ValidAirport(e.airport)) continue;
        if (e.startMonth == m + 1)
            modifier[e.airport] = EventBefore[e.kind];
        else if (e.startMonth <= m && m < e.startMonth + e.duration)
            modifier[e.airport] = EventRunning[e.kind];
    }
}

void RegionFactors(const GameManager& gm, int m, Work& work) {
    const float deflator = DeflatorCurve()[CurveIndex(m)];
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        std::array<float, Regions> v{};
        for (int r = 0; r < Regions; ++r) v[r] = gm.companyRegionFloat[c][r] * 100.0f / deflator;
        auto& f = work.factor[c];
        for (int r1 = 0; r1 < Regions; ++r1) {
            for (int r2 = 0; r2 < Regions; ++r2) {
                if (r1 == r2) continue;
                const float hi = std::max(v[r1], v[r2]);
                const float lo = std::min(v[r1], v[r2]);
                f[r1][r2] = (2.0f * hi + lo) / 3.0f * 0.0025f + 0.75f;
            }
            f[r1][r1] = v[r1] * 0.0025f + 0.75f;
        }
    }
}

void AirportRegions(const GameManager& gm, std::array<int32_t, Airports>& region) {
    for (int a = 0; a < Airports; ++a) {
        const int country = gm.airports[a].country;
        const int r = country >= 0 && country < GameConstants::CountryCount ? gm.countryRegion[country] : 0;
        region[a] = r >= 0 && r < Regions ? r : 0;
    }
}

// The routes of the kinds firstKind to lastKind that can take part, each kind
// in its bucket sorted by pair with company and table order kept inside a pair.
// One walk over the route tables serves both kinds: what it reads of a route
// no allocation changes. The walk writes each record in place in route order
// and counts both ends; two stable counting passes then order the records'
// positions, not the records, and one gather moves each record once.
void BucketRoutes(GameManager& gm, int firstKind, int lastKind, Work& work) {
    for (int kind = firstKind; kind <= lastKind; ++kind) {
        Bucket& bucket = work.buckets[kind];
        bucket.refs.clear();
        bucket.counting.clear();
        bucket.low.fill(0);
        bucket.high.fill(0);
    }
    auto wanted = [firstKind, lastKind](int kind) { return kind >= firstKind && kind <= lastKind; };
    const int m = gm.currentMonth;
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        const int count = gm.RouteTableSize(c);
        const auto ids = gm.companyAircraftIndex[c];
        const int fleetCapacity = gm.FleetCapacity(c);
        for (int r = 0; r < count; ++r) {
            // The id table and fleet entries of the first aircraft and the
            // company's cells at both ends are read a few routes ahead, so
            // that their loads overlap.
            if (r + 16 < count) {
                const Route& further = gm.routes[c][r + 16];
                if (wanted(further.kind)) {
                    __builtin_prefetch(&further.quality);
                    __builtin_prefetch(&further.seatsOffered);
                    const int id = further.aircraftIds[0];
                    if (id >= 0 && id < GameConstants::AircraftIdLimit) __builtin_prefetch(&ids[id]);
                }
            }
            if (r + 8 < count) {
                const Route& ahead = gm.routes[c][r + 8];
                if (wanted(ahead.kind) && ahead.weeklyFlights >= 1) {
                    PrefetchEndCells(gm, c, ahead);
                    const int id = ahead.aircraftIds[0];
                    if (id >= 0 && id < GameConstants::AircraftIdLimit) {
                        const int index = ids[id];
                        if (index >= 0 && index < fleetCapacity) __builtin_prefetch(&gm.fleets[c][index]);
                    }
                }
            }
            Route& route = gm.routes[c][r];
            if (!wanted(route.kind) || route.weeklyFlights < 1) continue;
            const int kind = route.kind;
            const int classes = kind == 0 ? Classes : 1;
            const int lo = std::min(route.airports[0], route.airports[1]);
            const int hi = std::max(route.airports[0], route.airports[1]);
            if (lo < 0 || hi >= Airports || lo == hi) continue;
            if (gm.airportFlag[lo] == 0 || gm.airports[lo].state == 0) continue;
            bool seats = false;
            for (int k = 0; k < classes; ++k) seats = seats || route.seatsOffered[k] > 0;
            if (!seats) continue;

            Bucket& bucket = work.buckets[kind];
            // Each field is stored into the record where it stays: a record
            // put together aside and copied in would be read back before its
            // narrow stores have left the store buffer.
            RouteRef& ref = bucket.refs.emplace_back();
            ref.pair = lo * Airports + hi;
            ref.company = c;
            ref.seats = route.seatsOffered;
            ref.fares = route.fares;
            ref.t = 1.0f;
            if (route.aircraftIds[0] >= 0) {
                const Aircraft* first = AircraftOfId(gm, c, route.aircraftIds[0]);
                if (first && first->typeIndex == SpecialFareType) ref.t = 0.5f;
            }
            const int age = m - route.openMonth;
            ref.u = age > 9 ? 1.0f : 1.09f - 1.0f / (static_cast<float>(age) + 1.5f);
            ref.quality = static_cast<float>(route.quality) * 0.005f + 0.6f;
            ref.flights = static_cast<float>(route.weeklyFlights + 20);
            const CompanyAirport& end0 = gm.companyAirports[c][route.airports[0]];
            const CompanyAirport& end1 = gm.companyAirports[c][route.airports[1]];
            float b1 = end0.businessC == 1 ? 1.07f : 1.0f;
            if (end1.businessC == 1) b1 = b1 + 0.07f;
            ref.business = b1;
            ref.multiLeg = route.legIndex >= 1;
            ref.lounge0 = end0.facilityC == 1;
            ref.lounge1 = end1.facilityC == 1;
            ref.origin = static_cast<uint32_t>(bucket.counting.size());
            bucket.counting.push_back(&route);
            ++bucket.high[hi + 1];
            ++bucket.low[lo + 1];
        }
    }
    for (int kind = firstKind; kind <= lastKind; ++kind) {
        Bucket& bucket = work.buckets[kind];
        const std::vector<RouteRef>& refs = bucket.refs;
        const std::size_t n = refs.size();
        bucket.counted.assign(n, Counts{});
        for (int i = 0; i < Airports; ++i) {
            bucket.high[i + 1] += bucket.high[i];
            bucket.low[i + 1] += bucket.low[i];
        }
        // By the higher end, then stably by the lower: pair order, route
        // order inside a pair.
        work.order.resize(n);
        work.sorted.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            work.order[bucket.high[refs[i].pair % Airports]++] = static_cast<uint32_t>(i);
        for (const uint32_t i : work.order) work.sorted[bucket.low[refs[i].pair / Airports]++] = i;
        work.scratch.resize(n);
        for (std::size_t j = 0; j < n; ++j) work.scratch[j] = refs[work.sorted[j]];
        bucket.refs.swap(work.scratch);
    }
}

void Store(Bucket& bucket, const RouteRef& ref, int k, int32_t count) {
    Counts& counts = bucket.counted[ref.origin];
    counts.passengers[k] = count;
    counts.written[k] = true;
}

// Shares the demand d of class k of pair (a, b) among the companies that
// serve it, capped by each route's seats, then applies the airport, leg,
// lounge and seasonal factors.
void Allocate(GameManager& gm, Work& work, int n, int kind, int k, int a, int b, int32_t fare, float d) {
    Server* servers = work.servers.data();
    const int ra = work.region[a];
    const int rb = work.region[b];
    const float reference = static_cast<float>(fare) * ClassFactorTable[k];
    for (int i = 0; i < n; ++i) {
        Server& s = servers[i];
        const RouteRef& ref = *s.ref;
        // The special type's routes are measured against three times the reference fare.
        const float e = ref.t != 1.0f ? reference * 3.0f : reference;
        s.competing = true;
        float h = ref.t * (ref.u * ((2.0f - (static_cast<float>(ref.fares[k]) / e * 0.85f + 0.15f)) * ref.quality));
        if (h < 0.01f) h = 0.01f;
        s.h = h;
        s.w = h * work.factor[ref.company][ra][rb] * ref.flights;
    }

    bool settled = false;
    for (int pass = 0; pass < MaxPasses && !settled; ++pass) {
        float sum = 0.0f;
        bool anyone = false;
        for (int i = 0; i < n; ++i) {
            if (!servers[i].competing) continue;
            sum += servers[i].w;
            anyone = true;
        }
        if (!anyone) break;
        for (int i = 0; i < n; ++i)
            if (servers[i].competing) servers[i].x = sum == 0.0f ? 0.0f : d * servers[i].w / sum;
        float spill = 0.0f;
        for (int i = 0; i < n; ++i) {
            Server& s = servers[i];
            if (!s.competing) continue;
            const int32_t cap = s.ref->seats[k];
            const float carried = s.x * s.h;
            if (carried > static_cast<float>(cap)) {
                s.carried = cap;
                spill = spill + (carried - static_cast<float>(cap)) / s.h;
                d = d - static_cast<float>(Truncate(static_cast<float>(cap) / s.h));
                s.competing = false;
            } else {
                // Below the seats, but NaN where a pair's figures overflowed.
                s.carried = Truncate(carried);
            }
        }
        settled = spill < 5.0f;
    }
    if (!settled) {
        for (int i = 0; i < n; ++i) Store(work.buckets[kind], *servers[i].ref, k, servers[i].carried);
        return;
    }

    const auto& targets = gm.seasonalEventTargets;
    for (int i = 0; i < n; ++i) {
        const RouteRef& ref = *servers[i].ref;
        int32_t p = servers[i].carried;
        const int32_t cap = ref.seats[k];
        if (kind == 0) p = static_cast<int32_t>(ref.business * static_cast<float>(p));
        if (ref.multiLeg) p = static_cast<int32_t>(static_cast<float>(p) * 1.1f);
        if (k >= 1) {
            if (ref.lounge0) p = static_cast<int32_t>(static_cast<float>(p) * 1.15f);
            if (ref.lounge1) p = static_cast<int32_t>(static_cast<float>(p) * 1.15f);
        }
        if (p > cap) p = cap;
        if (targets[0] == a || targets[0] == b)
            p = static_cast<int32_t>(static_cast<float>(p) * (1.0f - gm.seasonalEventValues[0]));
        else if (targets[1] == a || targets[1] == b)
            p = static_cast<int32_t>(static_cast<float>(p) * (1.0f - gm.seasonalEventValues[1]));
        Store(work.buckets[kind], ref, k, p);
    }
}

// The month's figures that every pair's demand is worked from.
void PrepareCall(const GameManager& gm, Work& work) {
    const int m = gm.currentMonth;
    EventModifiers(gm, m, work.modifier);
    RegionFactors(gm, m, work);
    AirportRegions(gm, work.region);
}

// Allocates the demand of every pair served by the bucketed routes of the kind.
void AllocateKind(GameManager& gm, Work& work, int kind) {
    PairFigures& pf = PairFigures::Get(gm);
    const int m = gm.currentMonth;
    Bucket& bucket = work.buckets[kind];
    const float season = SeasonFactorTable[((m % 12) + 12) % 12];
    const int classes = kind == 0 ? Classes : 1;
    // The pairs to work: served by a route of the kind and within range. A
    // light first pass, so that the table reads of many pairs overlap.
    const std::size_t total = bucket.refs.size();
    work.groups.clear();
    for (std::size_t first = 0; first < total;) {
        if (first + 24 < total) {
            const int32_t ahead = bucket.refs[first + 24].pair;
            __builtin_prefetch(&gm.airportPairs[ahead / Airports][ahead % Airports]);
            pf.PrefetchFares(ahead / Airports, ahead % Airports);
        }
        const int32_t pair = bucket.refs[first].pair;
        std::size_t end = first + 1;
        while (end < total && bucket.refs[end].pair == pair) ++end;
        const int a = pair / Airports;
        const int b = pair % Airports;
        const int32_t dist = pf.Distance(a, b);
        if (gm.airportPairs[a][b].a[kind] != 0 && dist >= MinDistance && dist <= MaxDistance)
            work.groups.push_back(
                {static_cast<uint32_t>(first), static_cast<uint32_t>(end), dist, pf.StandardFare(a, b, kind)});
        first = end;
    }

    for (const Group& group : work.groups) {
        const std::size_t groupBegin = group.begin;
        const std::size_t end = group.end;
        const int32_t pair = bucket.refs[groupBegin].pair;
        const int a = pair / Airports;
        const int b = pair % Airports;
        const int32_t dist = group.distance;
        const int32_t fare = group.fare;
        const float base = static_cast<float>(RouteOps::BaseDemand(gm, kind, a, b, dist));

        std::array<float, Classes> demand{};
        if (kind == 0) {
            const float f = base *
                            ((static_cast<float>(work.modifier[a]) * 0.01f + 1.0f) *
                             (static_cast<float>(work.modifier[b]) * 0.01f + 1.0f)) *
                            season;
            const float g =
                (static_cast<float>(dist) / 83200.0f + 0.1f) *
                std::sqrt((gm.airports[a].demandAScaled / 480.0f) * (gm.airports[b].demandAScaled / 480.0f));
            // Long routes between two very large airports would leave economy
            // a negative share; it carries nothing then.
            demand[0] = std::max((1.0f - 1.2f * g) * f, 0.0f);
            demand[1] = g * f;
            demand[2] = 0.2f * g * f;
        } else {
            demand[0] = base * ((static_cast<float>(work.modifier[a]) * 0.003f + 1.0f) *
                                (static_cast<float>(work.modifier[b]) * 0.003f + 1.0f));
        }

        for (int k = 0; k < classes; ++k) {
            int n = 0;
            for (std::size_t i = groupBegin; i < end; ++i) {
                const RouteRef& ref = bucket.refs[i];
                if (ref.seats[k] <= 0) continue;
                // A later route of the same company on the pair replaces the earlier one.
                if (n > 0 && work.servers[n - 1].ref->company == ref.company)
                    work.servers[n - 1].ref = &ref;
                else
                    work.servers[n++] = Server{&ref, 0.0f, 0.0f, 0.0f, 0, false};
            }
            if (n > 0) Allocate(gm, work, n, kind, k, a, b, fare, demand[k]);
        }
    }

    // The routes' lines have left the cache since the bucketing read them:
    // each store would wait for its line, so the lines are asked for ahead.
    const std::size_t counted = bucket.counted.size();
    for (std::size_t i = 0; i < counted; ++i) {
        if (i + 8 < counted) __builtin_prefetch(&bucket.counting[i + 8]->passengers, 1);
        const Counts& counts = bucket.counted[i];
        for (int k = 0; k < Classes; ++k)
            if (counts.written[k]) bucket.counting[i]->passengers[k] = counts.passengers[k];
    }
}

}  // namespace

void DemandTurnStep::ComputeDemand(GameManager& gm, int kind) {
    if (kind != 0 && kind != 1) return;
    Work& work = TheWork();
    PrepareCall(gm, work);
    BucketRoutes(gm, kind, kind, work);
    AllocateKind(gm, work, kind);
}

void DemandTurnStep::ComputeMonthDemand(GameManager& gm) {
    Work& work = TheWork();
    PrepareCall(gm, work);
    BucketRoutes(gm, 0, 1, work);
    AllocateKind(gm, work, 0);
    AllocateKind(gm, work, 1);
}
