#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A uniform generator of its own, as the month steps create one per call.
// Normally seeded from the millisecond tick; after Random::SeedForTests every
// generator created is seeded from the test seed and its creation order.
class SystemRandom {
public:
    SystemRandom();
    explicit SystemRandom(std::uint32_t seed) : engine_(seed) {}

    // A uniform int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    // A uniform double in [0, 1).
    double NextDouble();

private:
    std::mt19937 engine_;
};

// The engine's shared random source for screens and the new-game setup.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);         // half-open
    static float Range(float minInclusive, float maxInclusive);   // both ends included
    static float value() { return Range(0.0f, 1.0f); }

    // Makes every generator deterministic from here on: the shared one and each
    // SystemRandom created afterwards, in creation order.
    static void SeedForTests(std::uint32_t seed);
    static void ClearTestSeed();
    static bool seededForTests();

    // Where the stream of SystemRandom generators stands: the test seed in
    // force and how many generators were made from it. A game saved with it
    // and resumed from it draws on exactly as if it had never been saved.
    // Without a test seed the generators come from the clock and there is no
    // position to keep.
    struct Position {
        bool seeded = false;
        std::uint32_t seed = 0;
        std::uint64_t created = 0;
    };
    static Position position();
    // Seeds the stream as SeedForTests(seed) would and moves it on by the
    // generators created; a position without a seed changes nothing.
    static void Resume(const Position& position);

private:
    friend class SystemRandom;
    static std::uint32_t NextSeed();
};

}  // namespace engine
