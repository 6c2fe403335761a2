#pragma once

#include <cstdint>
#include <string>

class GameManager;

// A 64-bit FNV-1a hash over every field of the world that a save keeps but its
// save time (and the scheduled events that steer the month turn beside them),
// taken by the walk of the save (SavedWorld::Visit), in its order: integers by
// their little-endian bytes, floats by their bit patterns, texts by their bytes
// and length. Two worlds with the same digest played the same game; one changed
// figure anywhere changes it. Counts are clamped to their tables, so a damaged
// world is hashed, never overrun.
uint64_t WorldDigest(const GameManager& gm);

// The digest as 16 lower-case hex digits.
std::string FormatDigest(uint64_t digest);
