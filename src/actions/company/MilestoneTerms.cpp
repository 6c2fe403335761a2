/*
 * Compares each track's current figure with its thresholds, starting from the claimed count kept
 * in the world's counters. FirstClaimable brings these together, and AnyClaimable asks it for each
 * track. Nothing here changes state.
 */
#include "actions/company/MilestoneTerms.h"

#include <algorithm>

#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

bool MilestoneTerms::IsMilestone(int track, int milestone) {
    return track >= 0 && track < Tracks && milestone >= 0 && milestone < Milestones;
}

int64_t MilestoneTerms::Figure(const GameManager& gm, int track) {
    const Company& player = gm.companies[PlayerCompany];
    switch (track) {
        case RouteTrack:
            return gm.RouteTableSize(PlayerCompany);
        case PassengerTrack:
            // Index 0 of the history is the one entry compared; older entries do not count towards
            // a milestone.
            return player.passengerHistory[0];
        case FreightTrack:
            return player.freightHistory[0];
        default:
            return 0;
    }
}

int32_t MilestoneTerms::Threshold(const GameManager& gm, int track, int milestone) {
    // A threshold of 0 is met by any figure from 0 up, so this result does not mean unreachable;
    // FirstClaimable asks only for valid indexes.
    if (!IsMilestone(track, milestone)) return 0;
    const auto m = static_cast<size_t>(milestone);
    switch (track) {
        case RouteTrack:
            return gm.stepTableCount[m];
        case PassengerTrack:
            return gm.stepTableLarge[m];
        default:
            return gm.stepTableSmall[m];
    }
}

int32_t MilestoneTerms::Reward(int track, int milestone) {
    return IsMilestone(track, milestone) ? Rewards[static_cast<size_t>(track)][static_cast<size_t>(milestone)] : 0;
}

int32_t MilestoneTerms::Claimed(const GameManager& gm, int track) {
    if (track < 0 || track >= Tracks) return 0;
    // The clamp keeps a stored counter usable as a loop start; at Milestones nothing is left to
    // claim.
    return std::clamp(gm.globalCounters[static_cast<size_t>(track)], 0, Milestones);
}

int MilestoneTerms::FirstClaimable(const GameManager& gm, int track) {
    if (track < 0 || track >= Tracks) return -1;
    const int64_t figure = Figure(gm, track);
    // With thresholds 5, 10 and 20, a figure of 12 and one claimed, this returns 1; with two
    // claimed, 12 falls short of 20 and the result is -1. An unreached milestone does not end the
    // search, so a later one with a lower threshold can still be found.
    for (int m = Claimed(gm, track); m < Milestones; ++m)
        if (figure >= Threshold(gm, track, m)) return m;
    return -1;
}

bool MilestoneTerms::AnyClaimable(const GameManager& gm) {
    for (int t = 0; t < Tracks; ++t)
        if (FirstClaimable(gm, t) >= 0) return true;
    return false;
}
