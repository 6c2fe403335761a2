#pragma once

#include <array>
#include <cstdint>

class GameManager;

// The milestones the player's airline claims rewards for: three tracks of
// five, each following one figure of the player's own company (its routes,
// last month's passengers, last month's freight), whoever is being viewed.
// A milestone is reached when the figure comes to its threshold; the
// milestones of a track are claimed in order, and the world keeps how many of
// each track are claimed (GameManager::globalCounters, 0 to 5).
class MilestoneTerms {
public:
    MilestoneTerms() = delete;

    static constexpr int Tracks = 3;
    static constexpr int Milestones = 5;
    enum Track { RouteTrack = 0, PassengerTrack = 1, FreightTrack = 2 };

    // The money each milestone brings, to the cash and the company value alike.
    static constexpr std::array<std::array<int32_t, Milestones>, Tracks> Rewards{{
        {100'000, 300'000, 1'000'000, 3'000'000, 8'000'000},
        {200'000, 500'000, 1'500'000, 4'000'000, 10'000'000},
        {100'000, 300'000, 900'000, 2'500'000, 6'000'000},
    }};

    static bool IsMilestone(int track, int milestone);
    // The player's figure the track follows.
    static int64_t Figure(const GameManager& gm, int track);
    static int32_t Threshold(const GameManager& gm, int track, int milestone);
    static int32_t Reward(int track, int milestone);
    // How many of the track are claimed, 0 to 5.
    static int32_t Claimed(const GameManager& gm, int track);
    // The milestone of the track that can be claimed now: the first one
    // reached and not claimed; -1 when there is none.
    static int FirstClaimable(const GameManager& gm, int track);
    static bool AnyClaimable(const GameManager& gm);
};
