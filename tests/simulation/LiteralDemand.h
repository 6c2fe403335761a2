#pragma once

// The demand step written as a plain walk over every origin and destination
// with one pass over all routes per origin: slow, and the reference that the
// month turn's version must match bit for bit.
class GameManager;

namespace literal_demand {

void ComputeDemand(GameManager& gm, int kind);

}  // namespace literal_demand
