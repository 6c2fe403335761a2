// The aircraft assignment, route service and batch edit screens over a route
// of a new game in 2000, drawn at two window sizes (the gl test) and checked
// for their light sheet and the ink of their texts.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UiHarness.h"
#include "routes/MultiLegRouteScreen.h"
#include "routes/NewRouteScreen.h"
#include "routes/RouteBatchEditScreen.h"
#include "scenes3d/Scene3DScreens.h"
#include "state/RouteOps.h"
#include "ui/GlShot.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

// The helpers share the game that StartGame sets up: Click drives a screen by object path, and Ink
// and ExpectLightSheet then measure the picture that Shoot returned. They find objects by path, so
// a prefab object that is renamed must be renamed here too.
class RouteScreenshotTest : public GlShotTest {
protected:
    // A new game with a route between two airports of different countries,
    // flown by one aircraft, and three idle aircraft to choose from.
    void StartGame(int width, int height) {
        OpenWindowOnNewGame(width, height);
        // A fatal failure inside OpenWindowOnNewGame returns from that function alone, so it has
        // to be tested here before gm is used.
        if (HasFatalFailure()) return;
        NewRouteScreen::RegisterPrefab();
        MultiLegRouteScreen::RegisterPrefab();
        RouteBatchEditScreen::RegisterPrefab();
        MessagePopup::RegisterPrefab();
        Scene3DScreens::Register();
        int a = -1, b = -1;
        // Takes the first pair with i < j in different countries and strictly between 2,000 and
        // 3,000 km apart. Both loop conditions test b, so setting it ends the inner and the outer
        // search together.
        for (int i = 1; i < GameConstants::AirportSlots && b < 0; ++i)
            for (int j = i + 1; j < GameConstants::AirportSlots && b < 0; ++j)
                if (gm->airports[i].country != gm->airports[j].country && gm->GetDistance(i, j) > 2000 &&
                    gm->GetDistance(i, j) < 3000) {
                    a = i;
                    b = j;
                }
        ASSERT_GE(b, 0);
        int type = -1;
        for (int t = 0; t < GameConstants::AircraftTypeCount && type < 0; ++t)
            if (gm->aircraftTypes[t].cabinClasses >= 2 && gm->aircraftTypes[t].range > 6000 && t != 94) type = t;
        ASSERT_GE(type, 0);
        gm->companyMoney[0] = 2'000'000'000;
        // Four separate purchases of one aircraft: the last fleet entry goes to the route below,
        // and the other three stay idle as candidates.
        for (int n = 0; n < 4; ++n) ASSERT_TRUE(RouteOps::BuyAircraft(*gm, 0, type, 1));
        RouteOps::RecountAll(*gm);
        ASSERT_TRUE(RouteOps::OpenRoute(*gm, 0, 0, {a, b}, gm->fleetCount[0] - 1));
        RouteOps::RecountAll(*gm);
        // With planning off, the screens work on the selected route, here the last one of company
        // 0, instead of on a plan.
        gm->selection.route = gm->routeCount[0] - 1;
        gm->routePlan.planning = false;
        UiHarness::Step();
    }

    // A missing object is reported and counted as 0 ink, so the caller's lower bound fails as well
    // and no null pointer is followed.
    static int Ink(const Texture2D& png, const std::string& path) {
        const GameObject* o = UiHarness::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? InkIn(png, *o) : 0;
    }
    // The sheet of a screen is light just below the middle of its upper edge.
    static void ExpectLightSheet(const Texture2D& png, const std::string& sheet) {
        const auto c = UiHarness::Find(sheet)->rectTransform()->GetWorldCorners();
        // World y grows upwards while picture rows count from the top, hence the flip. In a
        // picture 720 high with the sheet's edge at y = 700, the row read is 719 - 692 = 27, eight
        // units below the edge.
        const Color p =
            png.GetPixel(static_cast<int>((c[1].x + c[2].x) / 2), png.height() - 1 - static_cast<int>(c[1].y - 8));
        // The three channels add up to 3 for pure white, so 2.6 asks for an average of about 0.87.
        EXPECT_GT(p.r + p.g + p.b, 2.6f) << sheet;
    }
    // A failed assertion leaves Click alone, and the test carries on with its next step. The Step
    // lets the screen react before the next click or shot.
    static void Click(const std::string& path) {
        ASSERT_TRUE(UiHarness::Click(path)) << path;
        UiHarness::Step();
    }
};

TEST_F(RouteScreenshotTest, AssignmentServiceAndBatchEditAtTwoWindowSizes) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = fmt::format("{}x{}", width, height);
        SCOPED_TRACE(size);
        StartGame(width, height);

        ASSERT_TRUE(UiHarness::Open(NewRouteScreen::PrefabPath));
        UiHarness::Step(3);
        Click("CandidateRow1/Toggle");
        auto png = Shoot("routes-assign-" + size + ".png");
        ASSERT_TRUE(png);
        ExpectLightSheet(*png, "NewRouteScreen/Panel/Window");
        EXPECT_GT(Ink(*png, "NewRouteScreen/Panel/Window/Airports"), 150) << "the route's airports";
        EXPECT_GT(Ink(*png, "CandidateRow0/Name"), 60) << "a candidate's type";
        EXPECT_GT(Ink(*png, "NewRouteScreen/Panel/Window/Detail/Range"), 30) << "the aircraft's figures";
        // The screen is removed and a step run before the next one opens, so that the short paths
        // used here find objects of the new screen.
        GameObject::Destroy(UiHarness::Find("NewRouteScreen"));
        UiHarness::Step();

        ASSERT_TRUE(UiHarness::Open(MultiLegRouteScreen::PrefabPath));
        UiHarness::Step(2);
        Click("OptionCell0");
        Click("OptionCell5");
        // A slot is clicked before its item, because that click brings up the catalogue in which
        // the item is a row.
        Click("Slot0");
        Click("Item13");
        Click("Slot1");
        Click("Item20");
        png = Shoot("routes-service-" + size + ".png");
        ExpectLightSheet(*png, "MultiLegRouteScreen/Panel/Window");
        EXPECT_GT(Ink(*png, "MultiLegRouteScreen/Panel/Window/Summary"), 150);
        // Slot1 already has its item; clicking it again brings the catalogue back for a picture of
        // its own.
        Click("Slot1");
        png = Shoot("routes-catalogue-" + size + ".png");
        EXPECT_GT(Ink(*png, "Item14"), 60) << "a catalogue row on the dark plate";
        Click("ClosePage");
        GameObject::Destroy(UiHarness::Find("MultiLegRouteScreen"));
        UiHarness::Step();

        ASSERT_TRUE(UiHarness::Open(RouteBatchEditScreen::PrefabPath));
        UiHarness::Step(2);
        Click("Class0/Stepper3");
        Click("Class1/Level2");
        png = Shoot("routes-batch-" + size + ".png");
        ExpectLightSheet(*png, "RouteBatchEditScreen/Panel/Window");
        EXPECT_GT(Ink(*png, "Class0/Value"), 40) << "a class's change";
    }
}

#endif

}  // namespace
