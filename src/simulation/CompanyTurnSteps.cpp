// The five cost items of every company, at the company's pay and staffing levels.
#include "simulation/CompanyTurnSteps.h"

#include "simulation/CostItems.h"
#include "state/GameManager.h"

void CompanyTurnSteps::UpdateCostItems(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        const CostItems::Figures f = CostItems::Of(gm, c, gm.companyIntA[c], gm.companyIntB[c]);
        gm.costItemPrice[c] = f.price;
        gm.costItemQuantity[c] = f.quantity;
    }
}
