// A field added to a saved record or to SavedWorld but left out of its walk
// would silently not be saved, loaded, hashed or checked. These tests walk
// each record and the world and find every byte of them walked, but for
// padding and for what is known to live elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/SavedWorld.h"
#include "state/WorldWalk.h"

namespace {

struct Span {
    uintptr_t at;
    std::size_t size;
    std::size_t align;
};

// Where each walked field lies in memory.
class Coverage : public ValueWalk<Coverage> {
public:
    using ValueWalk::operator();
    void operator()(const int32_t& v) { Add(v); }
    void operator()(const int64_t& v) { Add(v); }
    void operator()(const float& v) { Add(v); }
    void operator()(const bool& v) { Add(v); }
    void operator()(const std::string& v) { Add(v); }
    void operator()(const std::chrono::system_clock::time_point& v) { Add(v); }
    void operator()(const RandomStream& v) { Add(v); }
    // The count fields themselves, not the fitted copies a walk passes on.
    int32_t Count(const int32_t& count, int32_t max, const char*) {
        Add(count);
        return std::clamp(count, 0, max);
    }
    template <class T>
    int32_t List(const std::vector<T>& list, const int32_t& count, int32_t max, const char*) {
        Add(count);
        return static_cast<int32_t>(std::min<std::size_t>(list.size(), static_cast<std::size_t>(max)));
    }
    // What the walk does not reach but is known to be elsewhere: the tables
    // of the world (their records are walked by themselves), the assets' part
    // of a record.
    template <class T>
    void Known(const T& v) {
        Add(v);
    }

    // Empty when the walked and known fields cover [object, object + size)
    // with no gap that could hold a field: a gap before a field must be
    // smaller than that field's alignment, the gap at the end smaller than the
    // object's. Fields walked twice (the player's name) count once. (A field
    // that fits wholly into padding the compiler needed anyway, a 4-byte one
    // just before an 8-byte one, cannot be told from the padding.)
    std::string Uncovered(const void* object, std::size_t size, std::size_t align) {
        const uintptr_t begin = reinterpret_cast<uintptr_t>(object), end = begin + size;
        std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.at < b.at; });
        std::vector<Span> inside;
        for (const Span& s : spans_)
            if (s.at >= begin && s.at < end && (inside.empty() || inside.back().at != s.at)) inside.push_back(s);
        uintptr_t at = begin;
        for (const Span& s : inside) {
            if (s.at < at) return "fields overlap at byte " + std::to_string(s.at - begin);
            if (s.at - at >= s.align)
                return "bytes " + std::to_string(at - begin) + "-" + std::to_string(s.at - begin) + " are not walked";
            at = s.at + s.size;
        }
        if (at > end) return "a field runs past the end";
        if (end - at >= align)
            return "bytes " + std::to_string(at - begin) + "-" + std::to_string(size) + " are not walked";
        return "";
    }

private:
    template <class T>
    void Add(const T& v) {
        spans_.push_back({reinterpret_cast<uintptr_t>(&v), sizeof(T), alignof(T)});
    }
    std::vector<Span> spans_;
};

template <class R>
std::string UncoveredBytesOf(const R& record, void (*known)(const R&, Coverage&) = nullptr) {
    Coverage v;
    R::Visit(record, v);
    if constexpr (requires { R::VisitTail(record, v); }) R::VisitTail(record, v);
    if (known) known(record, v);
    return v.Uncovered(&record, sizeof(R), alignof(R));
}

TEST(SavedFieldsTest, EveryFieldOfEachSavedRecordIsWalked) {
    EXPECT_EQ(UncoveredBytesOf(Company{}), "");
    // A route is saved with its detail, by one walk over the two.
    {
        const Route route{};
        const RouteDetail detail{};
        Coverage v;
        Route::Visit(route, detail, v);
        Route::VisitTail(route, v);
        EXPECT_EQ(v.Uncovered(&route, sizeof(Route), alignof(Route)), "");
        // The detail has no padding: a gap of four bytes, even at its end, is a field.
        EXPECT_EQ(v.Uncovered(&detail, sizeof(RouteDetail), alignof(int32_t)), "");
    }
    EXPECT_EQ(UncoveredBytesOf(Aircraft{}), "");
    EXPECT_EQ(UncoveredBytesOf(CompanyAirport{}), "");
    EXPECT_EQ(UncoveredBytesOf(AirportState{}), "");
    EXPECT_EQ(UncoveredBytesOf(RouteSnapshot{}), "");
    EXPECT_EQ(UncoveredBytesOf(EventEntry{}), "");
    EXPECT_EQ(UncoveredBytesOf(NewsItem{}), "");
    // An airport's name, place and values come from the data assets.
    EXPECT_EQ(UncoveredBytesOf<Airport>(Airport{},
                                        [](const Airport& a, Coverage& v) {
                                            v.Known(a.country);
                                            v.Known(a.position);
                                            v.Known(a.assetValueEleven);
                                            v.Known(a.assetValueTwelve);
                                            v.Known(a.assetValueThirteen);
                                            v.Known(a.name);
                                        }),
              "");
}

TEST(SavedFieldsTest, EveryFieldOfTheSavedWorldIsWalked) {
    auto world = std::make_unique<SavedWorld>();
    world->AllocateSavedTables();
    // Every company in play, so that each per-company array is walked whole.
    world->companyCount = GameConstants::CompanyCapacity;
    Coverage v;
    SavedWorld::Visit(*world, v);
    v.Known(world->airports);
    v.Known(world->airportStates);
    v.Known(world->companies);
    v.Known(world->companyAirports);
    v.Known(world->fleets);
    v.Known(world->routes);
    v.Known(world->routeDetails);
    v.Known(world->routeSnapshots);
    v.Known(world->eventLog);
    v.Known(world->news);
    EXPECT_EQ(v.Uncovered(world.get(), sizeof(SavedWorld), alignof(SavedWorld)), "");
}

// A record with a field its walk forgets.
struct Forgotten {
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    template <class Self, class V>
    static void Visit(Self& r, V& v) {
        v(r.a);
        v(r.c);
    }
};

TEST(SavedFieldsTest, AFieldLeftOutOfTheWalkIsFound) {
    EXPECT_EQ(UncoveredBytesOf(Forgotten{}), "bytes 4-8 are not walked");
}

}  // namespace
