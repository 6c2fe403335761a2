#pragma once

#include <string_view>

#include "company/CompanyScreens.h"
#include "engine/GameObject.h"
#include "engine/UiHarness.h"
#include "reports/ReportScreens.h"
#include "simulation/WorldDigest.h"
#include "support/FirstMove.h"
#include "ui/MessagePopup.h"
#include "ui/UiFixture.h"

namespace running_company {

inline int AirportCoded(const GameManager& gm, std::string_view code) {
    int a = 0;
    while (a < GameConstants::AirportsInUse && gm.airportStates[a].textB != code) ++a;
    return a;
}

// An airline in its first month from London with one route, slots in New York
// too, an airport of its own there (level 2) and three fuel tanks at home;
// false when the first move found nothing to fly.
inline bool MakeWorld(GameManager& gm, int rivals) {
    const int home = AirportCoded(gm, "LHR"), far = AirportCoded(gm, "JFK");
    if (first_move::StartAndMove(gm, home, 0, rivals, 7).destination < 0) return false;
    gm.companyAirports[0][far].slots = 4;
    gm.airportStates[far].owner = 1;
    gm.airportStates[far].level = 2;
    gm.companyAirports[0][home].facilityD = 3;
    return true;
}

}  // namespace running_company

// That airline with a stock of 20 units bought at 100, fuel at 200 today,
// and the screens of the company and the reports registered.
class RunningTheCompanyTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MessagePopup::RegisterPrefab();
        CompanyScreens::Register();
        ReportScreens::Register();
        home = AirportCoded("LHR");
        far = AirportCoded("JFK");
        ASSERT_TRUE(running_company::MakeWorld(*gm, 3));
        gm->companyFuelStock[0] = 20;
        gm->companyFuelStockPrice[0] = 100;
        gm->fuelPriceHistory[0] = 200;
        engine::UiHarness::Step();
    }

    int AirportCoded(std::string_view code) const { return running_company::AirportCoded(*gm, code); }
    int RegionOf(int airport) const { return gm->countryRegion[gm->airports[airport].country]; }

    // Opens the screen by its path and runs its start; its component.
    template <class T>
    T* Open() {
        engine::GameObject* root = engine::UiHarness::Open(T::PrefabPath);
        engine::UiHarness::Step();
        return root ? root->GetComponent<T>() : nullptr;
    }

    uint64_t Digest() const { return WorldDigest(*gm); }

    int home = 0, far = 0;
};
