/*
 * Produces random numbers from Mersenne Twister engines: one shared by the static Range calls, and
 * one inside each SystemRandom. Both draw ints through UniformInt, so they map raw output to a
 * range in the same way. A default-built SystemRandom takes its seed from NextSeed, which uses the
 * clock or, under a test seed, that seed and a running count. That count is what position and
 * Resume carry over.
 */
#include "engine/Random.h"

#include <chrono>
#include <optional>

namespace engine {

namespace {

struct RandomState {
    std::optional<std::uint32_t> testSeed;
    std::uint64_t created = 0;
    std::mt19937 shared{std::random_device{}()};
};

RandomState& State() {
    static RandomState state;
    return state;
}

// Keeps the low 32 bits of the mixed value, as the engines are seeded with 32 bits.
std::uint32_t Mix(std::uint64_t x) {
    // splitmix64: neighbouring inputs give unrelated seeds
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<std::uint32_t>((x ^ (x >> 31)) & 0xffffffffu);
}

int UniformInt(std::mt19937& g, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, because the distance between two ints can exceed an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales the 32-bit draw by the span and keeps the upper half, which is always below the span.
    // For [0, 6) a draw of 2147483648 gives 12884901888, and shifted right by 32 bits that is 3.
    const std::uint64_t offset = (static_cast<std::uint64_t>(g()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(offset));
}

// Divides by 2^32, one more than the largest draw, so the result never reaches 1.
double Uniform01(std::mt19937& g) { return static_cast<double>(g()) / 4294967296.0; }

}  // namespace

std::uint32_t Random::NextSeed() {
    RandomState& s = State();
    // The test seed fills the upper half and the count the lower, so each generator gets its own
    // input to Mix. The count goes up first: the first generator uses 1.
    if (s.testSeed) return Mix((static_cast<std::uint64_t>(*s.testSeed) << 32) | (++s.created & 0xffffffffu));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

SystemRandom::SystemRandom() : engine_(Random::NextSeed()) {}

int SystemRandom::Next(int minInclusive, int maxExclusive) { return UniformInt(engine_, minInclusive, maxExclusive); }

double SystemRandom::NextDouble() { return Uniform01(engine_); }

int Random::Range(int minInclusive, int maxExclusive) { return UniformInt(State().shared, minInclusive, maxExclusive); }

float Random::Range(float minInclusive, float maxInclusive) {
    // Divides by the largest draw itself, 2^32 - 1, so t can be exactly 1 and the upper end can
    // come up.
    const float t = static_cast<float>(static_cast<double>(State().shared()) / 4294967295.0);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

void Random::SeedForTests(std::uint32_t seed) {
    RandomState& s = State();
    s.testSeed = seed;
    s.created = 0;
    s.shared.seed(Mix(seed));
}

void Random::ClearTestSeed() {
    RandomState& s = State();
    s.testSeed.reset();
    // Only the shared engine is reseeded; SystemRandom objects made earlier continue their own
    // sequences.
    s.shared.seed(std::random_device{}());
}

bool Random::seededForTests() { return State().testSeed.has_value(); }

Random::Position Random::position() {
    const RandomState& s = State();
    return {s.testSeed.has_value(), s.testSeed.value_or(0), s.created};
}

void Random::Resume(const Position& position) {
    if (!position.seeded) return;
    SeedForTests(position.seed);
    // Has to follow SeedForTests, which sets the count to 0. With created at 5, the next generator
    // is number 6. The shared engine starts its sequence again.
    State().created = position.created;
}

}  // namespace engine
