#include "simulation/CompanyOps.h"

void CompanyOps::ShiftCompanyHistory() {}
void CompanyOps::BuildRankTable() {}
void CompanyOps::UpdateRivalLevels() {}
void CompanyOps::MarkTakeoverCandidates() {}
