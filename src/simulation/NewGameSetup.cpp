#include "simulation/NewGameSetup.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/Random.h"
#include "simulation/AirportTurnSteps.h"
#include "simulation/CompanyOps.h"
#include "simulation/MonthTurn.h"
#include "simulation/RouteTurnSteps.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using namespace GameConstants;
using engine::Random;

namespace {

constexpr int FirstYear = 1960;
constexpr int LastYear = 2200;
constexpr int64_t MoneyLimit = 1'000'000'000'000LL;
constexpr int PreRunYearsLimit = 100;
constexpr int64_t StandardMoney = 300000;
constexpr int HomeSlots = 20;
constexpr int LogoCount = 200;
constexpr int LogoDraws = 800;

int MonthOfYear(int year) { return (year - FirstYear) * 12; }

void SetMoney(GameManager& gm) {
    const int first = gm.FirstRival();
    const int n = gm.CompanyLimit();
    if (gm.customStart == 1) {
        // The player's money stays as the setup screen left it.
        for (int c = first; c < n; ++c) gm.companyMoney[c] = gm.companyValue[c] = StandardMoney;
        return;
    }
    if (gm.scenarioChoice < 0 || gm.scenarioChoice > 2) return;
    for (int c = 0; c < first; ++c) gm.companyMoney[c] = gm.companyValue[c] = StandardMoney;
    for (int c = first; c < n; ++c) {
        int64_t money = 0;
        switch (gm.scenarioChoice) {
            case 0:
                money = 400000 + 10000LL * Random::Range(0, 5);
                break;
            case 1:
                money = 600000 + 10000LL * Random::Range(0, 9);
                break;
            default:
                money = 1000000 + 10000LL * Random::Range(0, 12);
                break;
        }
        gm.companyMoney[c] = gm.companyValue[c] = money;
    }
}

void SetFactors(GameManager& gm) {
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
        gm.companyFloatA[c] = 20.0f;
        gm.companyRegionFloat[c].fill(10.0f);
    }
    float a = 0.0f;
    float region = 0.0f;
    switch (gm.scenarioChoice) {
        case 0:
            a = 40.0f, region = 30.0f;
            break;
        case 1:
            a = 30.0f, region = 20.0f;
            break;
        case 2:
            a = 20.0f, region = 10.0f;
            break;
        default:
            return;
    }
    for (int c = 0; c < gm.FirstRival(); ++c) {
        gm.companyFloatA[c] = a;
        gm.companyRegionFloat[c].fill(region);
    }
}

// Each rival's home: an open airport in play that no company before it has,
// with demand above a threshold that drops by 50 after every full pass and
// stays lowered for the rivals after it.
void SetRivalHomes(GameManager& gm) {
    float threshold = gm.scenarioChoice == 1 ? 500.0f : gm.scenarioChoice == 2 ? 600.0f : 400.0f;
    for (int l = gm.FirstRival(); l < gm.CompanyLimit(); ++l) {
        int m = Random::Range(0, AirportSlots);
        for (int tries = 1; tries <= 8 * AirportSlots; ++tries) {
            const Airport& airport = gm.airports[m];
            const auto homes = gm.companyHomeAirport.begin();
            const bool taken = std::find(homes, homes + l, m) != homes + l;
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

// Every rival a different one of the candidate names while any is left.
void SetRivalNames(GameManager& gm) {
    std::array<bool, RivalNameCount> used{};
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c) {
        const int start = Random::Range(0, RivalNameCount);
        for (int k = 0; k < RivalNameCount; ++k) {
            const int e = (start + k) % RivalNameCount;
            if (used[e]) continue;
            used[e] = true;
            gm.companyNames[c] = gm.textListB[e];
            break;
        }
    }
}

void SetRivalLogosAndFreight(GameManager& gm) {
    for (int e = gm.FirstRival(); e < gm.CompanyLimit(); ++e) {
        if (e == 0) {
            gm.companyLogo[e] = Random::Range(0, LogoCount);
        } else {
            const auto logos = gm.companyLogo.begin();
            for (int draw = 0; draw < LogoDraws; ++draw) {
                const int logo = Random::Range(0, LogoCount);
                if (std::find(logos, logos + e, logo) == logos + e) {
                    gm.companyLogo[e] = logo;
                    break;
                }
            }
        }
        gm.companies[e].freightEnabled = Random::Range(0, 3) != 0 ? 1 : 0;
    }
}

void SetRivalLiveries(GameManager& gm) {
    for (int c = gm.FirstRival(); c < gm.CompanyLimit(); ++c)
        for (auto& colour : gm.companyClassTable[c])
            for (int32_t& channel : colour) channel = Random::Range(0, 255);
}

void SetHistories(GameManager& gm) {
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        Company& company = gm.companies[c];
        company.valueHistory[0] = company.valueHistory[1] = gm.companyValue[c];
        company.monthEndCash[0] = company.monthEndCash[1] = gm.companyMoney[c];
    }
}

// One airport that matches, found by walking forward from a random start.
template <class Match, class Apply>
void WalkFromRandomStart(GameManager& gm, Match match, Apply apply) {
    int m = Random::Range(0, AirportSlots);
    for (int k = 0; k < AirportSlots; ++k, m = (m + 1) % AirportSlots) {
        if (match(m, gm.airports[m])) {
            apply(gm.airports[m]);
            return;
        }
    }
}

void SetHomePresence(GameManager& gm) {
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        const int home = gm.companyHomeAirport[c];
        if (home < 0 || home >= AirportSlots) continue;
        CompanyAirport& cell = gm.companyAirports[c][home];
        cell.slots = HomeSlots;
        cell.facilityA = 1;
        cell.facilityB = 1;
        gm.airportStates[home].slotsHeld += HomeSlots;
    }
}

void GrowWorldSince1960(GameManager& gm) {
    for (int f = 0; f < gm.currentMonth; ++f) {
        // Only an airport that takes part in the game opens: the empty slot
        // after the last airport, and those left out of play, stay closed.
        if (f % 3 == 0)
            WalkFromRandomStart(
                gm, [&](int m, const Airport& a) { return a.state == 0 && gm.airportFlag[m] == 1; },
                [](Airport& a) { a.state = 1; });
        if (f % 10 == 0)
            WalkFromRandomStart(
                gm, [](int, const Airport& a) { return a.scale < 1.0f; }, [](Airport& a) { a.scale = 1.0f; });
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

void SetFirstRanking(GameManager& gm) {
    CompanyOps::BuildRankTable(gm);
    for (int c = 0; c < gm.CompanyLimit(); ++c) {
        gm.companies[c].previousRanks = gm.companies[c].ranks;
        gm.companies[c].level = 1;
    }
}

void SetAirportStartValues(GameManager& gm) {
    for (int a = 0; a < AirportSlots; ++a) {
        if (gm.airportFlag[a] != 1) continue;
        AirportState& s = gm.airportStates[a];
        const int level = s.level;
        if (level >= 0) {
            s.capacity = AirportTurnSteps::LevelCapacity(level);
            // The start's own tiers: levels 0 to 7 give 1, 1, 2, 2, 3, 3, 3, 3.
            s.sizeTier = std::min((level + 2) / 2, 3);
        }
        if (level < -2) continue;
        const AirportTurnSteps::LevelPriceSet prices = AirportTurnSteps::LevelPrices(level);
        if (s.owner == 0) {
            AirportTurnSteps::SetSlotAndFacilityPrices(s, AirportTurnSteps::SlotAndFacilityPrices(level));
            s.lastUpgradeMonth = 0;
        }
        s.facilityDPrice = prices.facilityDPrice;
        s.maintenanceBasePrice = prices.maintenanceBasePrice;
        if (s.owner < 1) continue;
        // Owners set their own prices: capped at the top prices, or those of
        // level 3 for the special levels.
        if (level != -1 && level != -2) {
            const AirportTurnSteps::LevelPriceSet cap = AirportTurnSteps::LevelPrices(6);
            s.slotFee = std::min(s.slotFee, cap.slotFee);
            s.facilityBPrice = std::min(s.facilityBPrice, cap.facilityBPrice);
            s.facilityAPrice = std::min(s.facilityAPrice, cap.facilityAPrice);
            s.facilityCPrice = std::min(s.facilityCPrice, cap.facilityCPrice);
            s.facilityEPrice = std::min(s.facilityEPrice, cap.facilityEPrice);
        } else {
            AirportTurnSteps::SetSlotAndFacilityPrices(s, AirportTurnSteps::SlotAndFacilityPrices(level));
        }
    }
}

}  // namespace

std::string NewGameSetup::Validate(const NewGameChoices& o) {
    if (o.rivals < 0 || o.rivals > CompanyCapacity - 1)
        return fmt::format("the number of rivals must lie from 0 to {}", CompanyCapacity - 1);
    if (o.difficulty < 0 || o.difficulty > 2) return "the difficulty must be 0, 1 or 2";
    if (o.startYear < FirstYear || o.startYear > LastYear)
        return fmt::format("the start year must lie from {} to {}", FirstYear, LastYear);
    if (o.endYear <= o.startYear || o.endYear > LastYear)
        return fmt::format("the end year must lie after the start year and not after {}", LastYear);
    // A pre-run that reaches the end year would hand over a game already over.
    if (o.customStart && o.startYear + o.preRunYears >= o.endYear)
        return "the pre-run must end before the end year";
    if (o.money < 0 || o.money > MoneyLimit) return fmt::format("the money must lie from 0 to {}", MoneyLimit);
    if (o.preRunYears < 0 || o.preRunYears > PreRunYearsLimit)
        return fmt::format("the pre-run years must lie from 0 to {}", PreRunYearsLimit);
    return {};
}

void NewGameSetup::ApplyChoices(GameManager& gm, const NewGameChoices& o) {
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
    gm.companyMoney[PlayerCompany] = gm.companyValue[PlayerCompany] = o.customStart ? o.money : StandardMoney;
}

void NewGameSetup::PutEveryAirportInPlay(GameManager& gm) {
    std::fill(gm.airportFlag.begin(), gm.airportFlag.begin() + AirportsInUse, 1);
    // The rivals' destination searches range over as many airports as are in play.
    gm.gameSetupC = static_cast<int32_t>(std::count(gm.airportFlag.begin(), gm.airportFlag.end(), 1));
}

void NewGameSetup::Run(GameManager& gm) {
    gm.tutorialActive = true;
    SetMoney(gm);
    SetFactors(gm);
    SetRivalHomes(gm);
    SetRivalNames(gm);
    SetRivalLogosAndFreight(gm);
    SetHistories(gm);
    SetRivalLiveries(gm);
    SetHomePresence(gm);
    GrowWorldSince1960(gm);
    SetEconomyAndFuel(gm);
    SetFirstRanking(gm);
    SetAirportStartValues(gm);
    gm.companies[PlayerCompany].sceneVisits = 1;
    // The types on sale, which the 3D airport draws its aircraft from, are
    // listed at every month's end and on loading: a new game needs them for
    // its first month too.
    RouteTurnSteps::ListAvailableTypes(gm);
}

bool NewGameSetup::Start(GameManager& gm, const NewGameChoices& choices) {
    if (!gm.NewGameReset()) return false;
    PutEveryAirportInPlay(gm);
    ApplyChoices(gm, choices);
    Run(gm);
    return true;
}

bool NewGameSetup::PreRunDue(const GameManager& gm) {
    return static_cast<int64_t>(gm.currentMonth) < static_cast<int64_t>(gm.startMonth) + 12LL * gm.preRunYears;
}

bool NewGameSetup::PreRunMonth(GameManager& gm) {
    if (!PreRunDue(gm)) return false;
    MonthTurn::RunMonthEnd(true);
    return true;
}
