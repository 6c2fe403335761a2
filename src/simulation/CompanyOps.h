#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"

class GameManager;

// Company histories, the ranking, the rivals' levels, the take-over candidates
// and the take-over merge. Static operations only; it holds no state.
class CompanyOps : public engine::Component {
public:
    // Month step: every active company's 60-month histories move one month
    // back; this month's value, passengers, freight and cash go to the front.
    static void ShiftCompanyHistory(GameManager& gm);
    // Month step: the ranks before are kept as the previous ones, then the
    // companies are ranked anew (RankCompanies).
    static void BuildRankTable(GameManager& gm);
    // Ranks the companies by value, this month's passengers and this month's
    // freight (rank 1 the best). Ties go to the lower index; an inactive
    // company ranks companyCount + 1. The previous ranks stay as they are.
    static void RankCompanies(GameManager& gm);
    // Month step: a rival whose value passed 500,000, 1,000,000, 2,000,000 or
    // 4,000,000 climbs one level a month toward 2, 3, 4 or 5; levels never fall.
    static void UpdateRivalLevels(GameManager& gm);
    // Month step: active rivals worth less than a fifth of the leader are
    // marked for take-over, once each, with an event entry.
    static void MarkTakeoverCandidates(GameManager& gm);

    // A rival in play that the month turn marked for take-over, which the
    // player may take over; never the player's own company.
    static bool IsTakeoverCandidate(const GameManager& gm, int company);
    // The summed book values of a company's fleet, in 64 bits: a large
    // fleet's passes the int range.
    static int64_t FleetValue(const GameManager& gm, int company);
    // What taking over a company costs: 1.1 x its fleet value.
    static int64_t TakeoverPrice(const GameManager& gm, int source);

    // Why a merge of `source` into `destination` cannot be made: the message
    // to show and the limit it names (FleetFull with the fleet's capacity or
    // the id limit, RouteTableFull with the route table's capacity or the
    // serial limit), or -1 and no limit for companies that cannot take part
    // (out of range, the same, or either inactive: a bankrupt player takes
    // nothing over).
    struct Refusal {
        int32_t message = -1;
        int32_t limit = 0;
        bool operator==(const Refusal&) const = default;
    };
    // Nothing when the merge fits: the merged fleet and routes within the
    // destination's tables (7,000 aircraft and 5,000 routes for the player),
    // every aircraft id below 40,000 and every route serial below 20,000.
    static std::optional<Refusal> CheckExchange(const GameManager& gm, int destination, int source);

    // Merges company `source` into `destination` (the player): airports,
    // airport cells, fleet and routes move over, the price is charged and the
    // source leaves play. Its aircraft ids and route serials are moved past
    // the largest of the destination's, so both stay unique; a route taken
    // over brings last month's figures with it. Returns 0 when done; when
    // CheckExchange refuses, nothing changes and it returns the refusal's
    // message.
    static int32_t Exchange(GameManager& gm, int destination, int source);
};
