#pragma once

class GameManager;

// The companies' month: cost items, accounts, figures, income, fleet values and the
// yearly and negative-money checks.
// Month-end steps, static; no state.
class CompanyTurnSteps {
public:
    CompanyTurnSteps() = delete;

    static void UpdateCostItems(GameManager& gm);
    static void MonthlyAccounts(GameManager& gm, bool preRun);
    static void UpdateCompanyFigures(GameManager& gm);
    static void AccumulateIncome(GameManager& gm);
    static void SumFleetValues(GameManager& gm);
    static void YearlyCheck(GameManager& gm);
    static void NegativeMoneyCheck(GameManager& gm);
};
