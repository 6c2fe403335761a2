// The close of every company's month: service standards drift with the staff
// levels, the profit reaches the cash, the company value is summed, the grade
// moves once a year, and a company without cash or value drops out of play.
#include <algorithm>
#include <array>
#include <cstdint>

#include "simulation/CompanyTurnSteps.h"
#include "simulation/CompanyTurnStepsDetail.h"
#include "simulation/HistoryTurnSteps.h"

using namespace company_steps_detail;

namespace {

constexpr int NewsPayLevelMayRise = 10;
constexpr int EventCompanyDropsOut = 21;
constexpr int GradeCheckMonthOfYear = 10;  // the month end of November
constexpr int64_t DropOutValue = 49'999;

constexpr float CompanyStandardFloor = 20.0f;
constexpr float RegionStandardFloor = 10.0f;

// Value of an owned airport by its level; an upgrade under way counts one level up.
int64_t OwnedAirportLevelValue(int32_t level, bool upgrading) {
    static constexpr std::array<int64_t, 8> byLevel = {300'000,   600'000,   1'000'000, 1'500'000,
                                                       2'050'000, 2'650'000, 3'400'000, 4'600'000};
    if (level == -1) return 0;
    if (level == -2) return byLevel[0];
    if (level >= 0 && level <= 6 && upgrading) ++level;
    return byLevel[std::clamp(level, 0, 7)];
}

// Rise to grade g needs value and profit before leases above these (index g).
constexpr std::array<int64_t, 5> RiseValue = {0, 2'500'000, 5'000'000, 10'000'000, 20'000'000};
constexpr std::array<int64_t, 5> RiseProfit = {0, 50'000, 100'000, 200'000, 400'000};

bool Falls(int32_t grade, int64_t profit) {
    switch (grade) {
        case 4:
            return profit < 200'000;
        case 3:
            return profit < 100'000;
        case 2:
            return profit < 50'000;
        case 1:
            return profit <= 24'999;
        default:
            return false;
    }
}

}  // namespace

void CompanyTurnSteps::UpdateCompanyFigures(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        // A staff level of 2 holds a standard; higher levels pull it toward 110.
        float f = gm.companyFloatA[c];
        f = f + (static_cast<float>(gm.companyIntB[c]) * 0.02f + 1.0f) *
                    (static_cast<float>(gm.companyStaffLevel[c] - 2) * (110.0f - f) * 0.0007f);
        gm.companyFloatA[c] = std::max(f, CompanyStandardFloor);
        for (int r = 0; r < Regions; ++r) {
            float v = gm.companyRegionFloat[c][r];
            v = v + static_cast<float>(gm.companyRegionStaffLevel[c][r] - 2) * (110.0f - v) * 0.00055f;
            gm.companyRegionFloat[c][r] = std::max(v, RegionStandardFloor);
        }
    }
}

void CompanyTurnSteps::AccumulateIncome(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        Company& company = gm.companies[c];
        // Fuel drawn from stock was paid when bought; its share of the fuel line comes back.
        Saturating::Add(gm.companyMoney[c], company.monthProfit);
        Saturating::Add(gm.companyMoney[c], company.stockFuelValue);
        company.profitBeforeLeases = static_cast<int64_t>(company.monthProfit) + company.leaseCost[0];
    }
}

void CompanyTurnSteps::SumFleetValues(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        int64_t value = gm.companyMoney[c];
        const int fleet = gm.FleetSize(c);
        for (int i = 0; i < fleet; ++i) value += gm.fleets[c][i].bookValue;
        const int64_t fuel = Trunc64(gm.companyFuelStock[c] * static_cast<float>(gm.companyFuelStockPrice[c]) * 0.8f);

        int64_t owned = 0;
        for (int a = 0; a < Airports; ++a) {
            if (gm.airportFlag[a] != 1) continue;
            const CompanyAirport& cell = gm.companyAirports[c][a];
            const Airport& airport = gm.airports[a];
            // Businesses count at their purchase price.
            if (cell.businessA >= 1) value += airport.assetValueEleven;
            if (cell.businessB >= 1) value += airport.assetValueThirteen;
            if (cell.businessC >= 1) value += airport.assetValueTwelve;

            const AirportState& s = gm.airportStates[a];
            if (s.owner != c + 1 || s.level < -2) continue;
            owned += OwnedAirportLevelValue(s.level, s.upgradeCountdown != 0);
            if (airport.state == 1)
                owned += 300'000 + (static_cast<int64_t>(Trunc(airport.demandAScaled)) * 2 +
                                    static_cast<int64_t>(Trunc(airport.demandBScaled))) *
                                       400;
        }
        gm.companies[c].ownedAirportValue = owned;
        // The fuel stock's worth has no bound of its own: the value stops at the 64-bit limit.
        Saturating::Add(value, fuel);
        Saturating::Add(value, owned);
        gm.companyValue[c] = value;
    }
}

void CompanyTurnSteps::YearlyCheck(GameManager& gm) {
    if (gm.currentMonth % 12 != GradeCheckMonthOfYear) return;
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        Company& company = gm.companies[c];
        const int64_t value = gm.companyValue[c];
        const int64_t profit = company.profitBeforeLeases;
        int32_t grade = std::clamp(company.grade, 0, 4);
        if (grade < 4 && value > RiseValue[grade + 1] && profit > RiseProfit[grade + 1]) ++grade;
        if (Falls(grade, profit)) --grade;
        company.grade = grade;
        if (c < gm.firstRivalIndex && company.grade > gm.companyIntA[c])
            HistoryTurnSteps::AddNews(gm, NewsPayLevelMayRise, 0, 0, 0, gm.currentMonth + 1);
    }
}

void CompanyTurnSteps::NegativeMoneyCheck(GameManager& gm) {
    const int companies = gm.CompanyLimit();
    for (int c = 0; c < companies; ++c) {
        if (!gm.CompanyActive(c)) continue;
        if (gm.companyMoney[c] >= 0 || gm.companyValue[c] > DropOutValue) continue;
        gm.companies[c].active = 0;
        HistoryTurnSteps::InsertEntry(gm, EventCompanyDropsOut, c, 0, 0, gm.currentMonth + 1);
    }
}
