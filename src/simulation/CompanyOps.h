#pragma once

#include <cstdint>

#include "engine/Component.h"

class GameManager;

// Company histories, the ranking, the rivals' levels, the take-over candidates
// and the take-over merge. Static operations only; it holds no state.
class CompanyOps : public engine::Component {
public:
    // Month step: every active company's 60-month histories move one month
    // back; this month's value, passengers, freight and cash go to the front.
    static void ShiftCompanyHistory(GameManager& gm);
    // Ranks the companies by value, this month's passengers and this month's
    // freight (rank 1 the best). Ties go to the lower index; an inactive
    // company ranks companyCount + 1. The ranks before are kept as the previous ones.
    static void BuildRankTable(GameManager& gm);
    // Month step: a rival whose value passed 500,000, 1,000,000, 2,000,000 or
    // 4,000,000 climbs one level a month toward 2, 3, 4 or 5; levels never fall.
    static void UpdateRivalLevels(GameManager& gm);
    // Month step: active rivals worth less than a fifth of the leader are
    // marked for take-over, once each, with an event entry.
    static void MarkTakeoverCandidates(GameManager& gm);

    // What taking over a company costs: 1.1 x the summed book values of its fleet.
    static int64_t TakeoverPrice(const GameManager& gm, int source);

    // Merges company `source` into `destination` (the player): airports,
    // airport cells, fleet and routes move over renumbered after the player's
    // own, the price is charged and the source leaves play. Returns 0 when
    // done. When the merged company would not fit the player's tables (7,000
    // aircraft, 5,000 routes, ids below 40,000, serials below 20,000) nothing
    // changes: it returns the message to show (73 fleet and ids, 74 routes and
    // serials) with the limit in dialogArgument. -1 for companies that cannot
    // take part (out of range, the same, or either inactive: a bankrupt
    // player takes nothing over).
    static int32_t Exchange(GameManager& gm, int destination, int source);
};
