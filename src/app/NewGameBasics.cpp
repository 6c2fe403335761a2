#include "app/NewGameBasics.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Random.h"
#include "simulation/CompanyOps.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using namespace GameConstants;
using engine::Random;

namespace velmora::app {

namespace {

constexpr int FirstYear = 1960;
constexpr int LastYear = 2200;
constexpr int64_t MoneyLimit = 1'000'000'000'000LL;
constexpr int PreRunYearsLimit = 100;

int MonthOfYear(int year) { return (year - FirstYear) * 12; }

void SetMoney(GameManager& gm, const NewGameOptions& o) {
    const int first = gm.firstRivalIndex;
    if (gm.customStart == 1) {
        gm.companyMoney[PlayerCompany] = o.money;
        gm.companyValue[PlayerCompany] = o.money;
        for (int c = first; c < gm.companyCount; ++c) gm.companyMoney[c] = gm.companyValue[c] = 300000;
        return;
    }
    for (int c = 0; c < first; ++c) gm.companyMoney[c] = gm.companyValue[c] = 300000;
    for (int c = first; c < gm.companyCount; ++c) {
        int64_t money = 0;
        switch (gm.scenarioChoice) {
            case 0: money = 400000 + 10000LL * Random::Range(0, 5); break;
            case 1: money = 600000 + 10000LL * Random::Range(0, 9); break;
            case 2: money = 1000000 + 10000LL * Random::Range(0, 12); break;
            default: return;
        }
        gm.companyMoney[c] = gm.companyValue[c] = money;
    }
}

void SetFactors(GameManager& gm) {
    for (int c = gm.firstRivalIndex; c < gm.companyCount; ++c) {
        gm.companyFloatA[c] = 20.0f;
        gm.companyRegionFloat[c].fill(10.0f);
    }
    float a, region;
    switch (gm.scenarioChoice) {
        case 0: a = 40.0f, region = 30.0f; break;
        case 1: a = 30.0f, region = 20.0f; break;
        case 2: a = 20.0f, region = 10.0f; break;
        default: return;
    }
    for (int c = 0; c < gm.firstRivalIndex; ++c) {
        gm.companyFloatA[c] = a;
        gm.companyRegionFloat[c].fill(region);
    }
}

// Each rival's home: an open airport in play that no company before it has,
// with demand above a threshold that drops by 50 after every full pass.
void SetRivalHomes(GameManager& gm) {
    float threshold = gm.scenarioChoice == 1 ? 500.0f : gm.scenarioChoice == 2 ? 600.0f : 400.0f;
    for (int l = gm.firstRivalIndex; l < gm.companyCount; ++l) {
        int m = Random::Range(0, AirportSlots);
        for (int tries = 1; tries <= 8 * AirportSlots; ++tries) {
            const Airport& airport = gm.airports[m];
            const bool taken = std::find(gm.companyHomeAirport.begin(), gm.companyHomeAirport.begin() + l, m) !=
                               gm.companyHomeAirport.begin() + l;
            if (!taken && gm.airportFlag[m] == 1 && airport.state == 1 &&
                airport.demandAScaled + airport.demandBScaled >= threshold) {
                gm.companyHomeAirport[l] = m;
                break;
            }
            m = (m + 1) % AirportSlots;
            if (tries % AirportSlots == 0) threshold -= 50.0f;
        }
    }
}

// One airport that matches, found by walking forward from a random start.
template <class Match, class Apply>
void WalkFromRandomStart(GameManager& gm, Match match, Apply apply) {
    int m = Random::Range(0, AirportSlots);
    for (int k = 0; k < AirportSlots; ++k, m = (m + 1) % AirportSlots) {
        if (match(gm.airports[m])) {
            apply(gm.airports[m]);
            return;
        }
    }
}

void GrowWorldSince1960(GameManager& gm) {
    for (int f = 0; f < gm.currentMonth; ++f) {
        if (f % 3 == 0) {
            WalkFromRandomStart(gm, [](const Airport& a) { return a.state == 0; }, [](Airport& a) { a.state = 1; });
        }
        if (f % 10 == 0) {
            WalkFromRandomStart(gm, [](const Airport& a) { return a.scale < 1.0f; }, [](Airport& a) { a.scale = 1.0f; });
        }
    }
    const float g = 1.0f + std::min(static_cast<float>(gm.currentMonth) / 120.0f * 0.09f, 0.4f);
    for (Airport& a : gm.airports) {
        a.demandA *= g;
        a.demandB *= g;
        a.demandAScaled = a.demandA * a.scale;
        a.demandBScaled = a.demandB * a.scale;
    }
}

void SetEconomyAndFuel(GameManager& gm) {
    float sum = 0.0f;
    for (const Airport& a : gm.airports) sum += std::pow(a.demandAScaled + a.demandBScaled, 1.4f);
    gm.economyHistory[0] = gm.economyHistory[1] = sum / static_cast<float>(AirportSlots);
    const float fuel = static_cast<float>(gm.currentMonth) * 0.6f + 260.0f;
    gm.fuelPriceHistory[0] = gm.fuelPriceHistory[1] = fuel;
    gm.fuelPrice = fuel;
    gm.fuelShockStartMonth = gm.currentMonth - 20;
    gm.recessionStartMonth = gm.currentMonth - 20;
}

void SetAirportStartValues(GameManager& gm) {
    for (int a = 0; a < AirportSlots; ++a) {
        if (gm.airportFlag[a] != 1) continue;
        AirportState& s = gm.airportStates[a];
        const int level = s.level;
        const int k = std::min(level, 6);
        if (level >= 0) {
            s.capacity = level == 7 ? 2600 : static_cast<int32_t>(2.0 * std::pow(level + 1.0, 1.2)) * 100;
            s.sizeTier = std::min((level + 2) / 2, 3);
        }
        if (level < -2) continue;
        if (s.owner == 0) {
            s.slotFee = k + 2;
            s.facilityBPrice = 13 * k + 26;
            s.facilityAPrice = 9 * k + 18;
            s.facilityCPrice = 24 * k + 288;
            s.facilityEPrice = static_cast<int32_t>((k + 3) * 7.5);
            s.lastUpgradeMonth = 0;
        }
        s.facilityDPrice = 2 * k + 70;
        s.maintenanceBasePrice = static_cast<int32_t>((k + 40) * 2.5 * 3);
        if (s.owner >= 1 && level != -1 && level != -2) {
            s.slotFee = std::min(s.slotFee, 8);
            s.facilityBPrice = std::min(s.facilityBPrice, 104);
            s.facilityAPrice = std::min(s.facilityAPrice, 72);
            s.facilityCPrice = std::min(s.facilityCPrice, 432);
            s.facilityEPrice = std::min(s.facilityEPrice, 67);
        } else if (s.owner >= 1) {
            s.slotFee = 5;
            s.facilityBPrice = 65;
            s.facilityAPrice = 45;
            s.facilityCPrice = 360;
            s.facilityEPrice = 45;
        }
    }
}

}  // namespace

std::string ValidateNewGameOptions(const NewGameOptions& o) {
    if (o.rivals < 0 || o.rivals > CompanyCapacity - 1)
        return fmt::format("the number of rivals must lie from 0 to {}", CompanyCapacity - 1);
    if (o.difficulty < 0 || o.difficulty > 2) return "the difficulty must be 0, 1 or 2";
    if (o.startYear < FirstYear || o.startYear > LastYear)
        return fmt::format("the start year must lie from {} to {}", FirstYear, LastYear);
    if (o.endYear <= o.startYear || o.endYear > LastYear)
        return fmt::format("the end year must lie after the start year and not after {}", LastYear);
    if (o.money < 0 || o.money > MoneyLimit) return fmt::format("the money must lie from 0 to {}", MoneyLimit);
    if (o.preRunYears < 0 || o.preRunYears > PreRunYearsLimit)
        return fmt::format("the pre-run years must lie from 0 to {}", PreRunYearsLimit);
    return {};
}

bool NewGameBasics(GameManager& gm, const NewGameOptions& o) {
    if (!gm.NewGameReset()) return false;

    // What the setup screens leave behind.
    gm.firstRivalIndex = 1;
    gm.rivalCount = o.rivals;
    gm.companyCount = o.rivals + 1;
    gm.scenarioChoice = o.difficulty;
    gm.customStart = o.customStart ? 1 : 0;
    gm.preRunYears = o.customStart ? o.preRunYears : 0;
    gm.periodStartYear = o.startYear;
    gm.periodEndYear = o.endYear;
    gm.endMonth = MonthOfYear(o.endYear);
    gm.startMonth = MonthOfYear(o.startYear);
    gm.currentMonth = gm.startMonth;
    // Every airport of the world takes part.
    std::fill(gm.airportFlag.begin(), gm.airportFlag.begin() + AirportsInUse, 1);

    gm.tutorialActive = true;
    SetMoney(gm, o);
    SetFactors(gm);
    SetRivalHomes(gm);
    for (int c = 0; c < gm.companyCount; ++c) {
        Company& company = gm.companies[c];
        company.valueHistory[0] = company.valueHistory[1] = gm.companyValue[c];
        company.monthEndCash[0] = company.monthEndCash[1] = gm.companyMoney[c];
        const int home = gm.companyHomeAirport[c];
        CompanyAirport& cell = gm.companyAirports[c][home];
        cell.slots = 20;
        cell.facilityA = 1;
        cell.facilityB = 1;
        gm.airportStates[home].slotsHeld += 20;
    }
    GrowWorldSince1960(gm);
    SetEconomyAndFuel(gm);
    CompanyOps::BuildRankTable();
    for (int c = 0; c < gm.companyCount; ++c) {
        gm.companies[c].previousRanks = gm.companies[c].ranks;
        gm.companies[c].level = 1;
    }
    SetAirportStartValues(gm);
    gm.companies[PlayerCompany].sceneVisits = 1;
    return true;
}

}  // namespace velmora::app
