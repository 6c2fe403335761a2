#include "simulation/CompanyTurnSteps.h"

void CompanyTurnSteps::UpdateCostItems() {}
void CompanyTurnSteps::MonthlyAccounts(bool) {}
void CompanyTurnSteps::UpdateCompanyFigures() {}
void CompanyTurnSteps::AccumulateIncome() {}
void CompanyTurnSteps::SumFleetValues() {}
void CompanyTurnSteps::YearlyCheck() {}
void CompanyTurnSteps::NegativeMoneyCheck() {}
