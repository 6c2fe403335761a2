// The airport view drawn by OpenGL under Xvfb (the gl test; skipped elsewhere)
// at 1280 x 720 and 1920 x 1080: the home airport of a new game, and an
// airport where the player bought slots, facilities and a business and owns
// the airport, and the route plan it shows out of airport mode. Every text fits its box in the real font; each picture is kept
// as a PNG file for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "map/AirportListView.h"
#include "map/GlobeMap.h"
#include "state/GlobalRegistry.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/WorldWindowFixture.h"

namespace {

#ifdef VELMORA_HAS_SDL

using gltest::Size;

class AirportViewScreenshotTest : public gltest::WorldWindowTest {
protected:
    void Picture(const std::string& name, int& labels) { gltest::KeepPicture(name, GetParam().width, labels); }
    void Open(GameManager& gm, int airport) {
        auto* globe = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
        ASSERT_NE(globe, nullptr);
        if (!gm.screens.globeMode || gm.selection.tappedAirport != airport) globe->SelectAirport(airport);
        Step(3);
        ASSERT_TRUE(engine::UiHarness::Click("GlobePickPanel/InfoPanel/AirportButton"));
        ASSERT_TRUE(gm.screens.airportViewOpen);
    }
};

TEST_P(AirportViewScreenshotTest, TheHomeAirportAndABoughtAirportFitTheirTexts) {
    GameManager& gm = NewStandardGame();
    Step(20);
    if (CompanyLevelPopup* popup = CompanyLevelPopup::instance()) engine::GameObject::Destroy(&popup->gameObject());
    int labels = 0;
    Open(gm, gm.companyHomeAirport[0]);
    Picture("airport-view-home", labels);
    ASSERT_TRUE(engine::UiHarness::Click("GlobePickPanel/MapViewRoot/View/AirportView/AirportPanel/BackButton"));
    Step(5);

    // Out of airport mode the view names the route being planned.
    gm.routePlan.airports = {gm.companyHomeAirport[0],
                             AirportListView::Search(gm, "CDG", AirportListView::ByCode).front(), -1};
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 1);
    Picture("airport-view-plan", labels);
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 0);

    // Back on the map with nothing picked.
    GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap)->ShowPanel(0);
    const auto found = AirportListView::Search(gm, "JFK", AirportListView::ByCode);
    ASSERT_FALSE(found.empty());
    const int jfk = found.front();
    CompanyAirport& ca = gm.companyAirports[0][jfk];
    ca.slots = 1200;
    ca.weeklyFlights = 882;
    ca.facilityA = 12;
    ca.utilisationA = 72;
    ca.facilityB = 8;
    ca.utilisationB = 91;
    ca.facilityD = 4;
    ca.facilityE = 1;
    ca.maintenanceBase = 1;
    ca.businessA = 1;
    ca.businessC = 1;
    gm.companyFuelStock[0] = 120;
    AirportState& as = gm.airportStates[static_cast<size_t>(jfk)];
    as.owner = 1;
    as.level = 5;
    Open(gm, jfk);
    Picture("airport-view-bought", labels);
    EXPECT_GT(labels, 40);

    // The airport on display: the panels aside, the props of what the player holds there.
    ASSERT_TRUE(engine::UiHarness::Click("GlobePickPanel/MapViewRoot/View/AirportView/AirportPanel/ToggleButton"));
    Step(20);
    Picture("airport-view-scene", labels);
}

INSTANTIATE_TEST_SUITE_P(Windows, AirportViewScreenshotTest, gltest::BothSizes(), gltest::WidthName);

#endif

}  // namespace
