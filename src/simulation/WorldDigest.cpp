#include "simulation/WorldDigest.h"

#include <bit>
#include <chrono>
#include <string>

#include <fmt/format.h>

#include "state/GameManager.h"
#include "state/WorldWalk.h"

namespace {

// FNV-1a over the values as the walk gives them.
class Fnv1a : public ValueWalk<Fnv1a> {
public:
    using ValueWalk::operator();
    void operator()(const int32_t& v) { U64(static_cast<uint32_t>(v), 4); }
    void operator()(const int64_t& v) { U64(static_cast<uint64_t>(v), 8); }
    void operator()(const bool& v) { U64(v ? 1 : 0, 1); }
    void operator()(const float& v) { U64(std::bit_cast<uint32_t>(v), 4); }
    void operator()(const std::string& s) {
        U64(s.size(), 4);
        Bytes(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    }
    // When a game was saved is not part of the game, nor where the random
    // draws stood at its last save or load.
    void operator()(const std::chrono::system_clock::time_point&) {}
    void operator()(const RandomStream&) {}

    uint64_t value() const { return hash_; }

private:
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

    uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

uint64_t WorldDigest(const GameManager& gm) {
    Fnv1a h;
    SavedWorld::Visit(static_cast<const SavedWorld&>(gm), h);
    // The scheduled events come from the data asset, not from the save; they steer the month turn.
    for (const WorldEvent& e : gm.worldEvents) {
        h(e.airport);
        h(e.kind);
        h(e.startMonth);
        h(e.duration);
    }
    return h.value();
}

std::string FormatDigest(uint64_t digest) { return fmt::format("{:016x}", digest); }
