#pragma once

// Company histories, the ranking, the rivals' levels and the take-over candidates.
// Month-end steps, static; empty until they are built.
class CompanyOps {
public:
    CompanyOps() = delete;

    static void ShiftCompanyHistory();
    static void BuildRankTable();
    static void UpdateRivalLevels();
    static void MarkTakeoverCandidates();
};
