#pragma once

#include <functional>

class GameManager;

// The companies' month: cost items, accounts, figures, income, fleet values and the
// yearly and negative-money checks.
// Month-end steps, static; no state.
class CompanyTurnSteps {
public:
    CompanyTurnSteps() = delete;

    static void UpdateCostItems(GameManager& gm);
    static void MonthlyAccounts(GameManager& gm, bool preRun);
    // The same with beforeCompany(c) run for every company slot in table
    // order, each just ahead of that company's accounts (slots without
    // accounts too): a walk over a company's routes and fleet then leaves
    // them in the cache for its accounts. What the walk changes must be
    // nothing the accounts read, or the results would depend on the order.
    static void MonthlyAccountsWith(GameManager& gm, bool preRun, const std::function<void(int)>& beforeCompany);
    static void UpdateCompanyFigures(GameManager& gm);
    static void AccumulateIncome(GameManager& gm);
    static void SumFleetValues(GameManager& gm);
    static void YearlyCheck(GameManager& gm);
    static void NegativeMoneyCheck(GameManager& gm);
};
