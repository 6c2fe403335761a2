#pragma once

// The companies' month: cost items, accounts, figures, income, fleet values and the
// yearly and negative-money checks.
// Month-end steps, static; empty until they are built.
class CompanyTurnSteps {
public:
    CompanyTurnSteps() = delete;

    static void UpdateCostItems();
    static void MonthlyAccounts(bool preRun);
    static void UpdateCompanyFigures();
    static void AccumulateIncome();
    static void SumFleetValues();
    static void YearlyCheck();
    static void NegativeMoneyCheck();
};
