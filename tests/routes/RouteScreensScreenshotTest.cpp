// The route planning and set-up screens drawn at two window sizes: a direct
// plan with a full check-in counter, a plan with a stop, the set-up of a
// passenger leg and of a freight route; every figure drawn inside its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "routes/RoutePlanScreen.h"
#include "routes/RouteSetupScreen.h"
#include "ui/GlShot.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

// Draws the route plan and set-up screens in a window of 1280x720 and of 1920x1080 and checks that
// each visible, non-empty text leaves ink inside its box. For every shot World fills the fleet and
// the airport cells and Plan writes gm->routePlan, both before the prefab is opened, so that the
// screen finds its data in place. ExpectTextsInk then walks the opened tree and measures each text
// in the picture that Shoot returned.
class RouteScreensScreenshotTest : public GlShotTest {
protected:
    void World() {
        RouteSetupScreen::RegisterPrefab();
        RoutePlanScreen::RegisterPrefab();
        gm->companyCount = 2;
        gm->companies[0].active = gm->companies[1].active = 1;
        gm->aircraftTypes[0].cabinClasses = 3;
        gm->aircraftTypes[1].cabinClasses = 0;
        for (int k = 0; k < 3; ++k) {
            Aircraft& a = gm->fleets[0][k];
            a = Aircraft{};
            a.id = k + 1;
            // The aircraft at fleet index 2 has the type without cabin classes; Plan picks it for
            // kind 1 and the other two for kind 0.
            a.typeIndex = k == 2 ? 1 : 0;
            a.speed = 0.8f;
            a.seats = k == 2 ? std::array<int32_t, 3>{60, 0, 0} : std::array<int32_t, 3>{120, 24, 8};
            a.range = 12000;
            a.serviceLifeMonths = 200;
            a.routeSerial = -1;
        }
        gm->fleetCount[0] = 3;
        // These are the airports that Plan uses, 12 being the stop.
        for (int x : {10, 11, 12}) {
            CompanyAirport& cell = gm->companyAirports[0][x];
            cell.slots = 40;
            cell.weeklyFlights = 12;
            cell.facilityA = 2;
            cell.utilisationA = 64;
            cell.facilityB = 1;
            cell.utilisationB = 38;
            cell.facilityE = 1;
        }
        // Comes after the loop, which would set the value back to 2.
        gm->companyAirports[0][11].facilityA = 100;
    }
    void Plan(int kind, bool stop) {
        gm->routePlan.planning = true;
        gm->routePlan.kind = kind;
        gm->routePlan.airports = {10, 11, stop ? 12 : -1};
        gm->routePlan.leg = 0;
        // Unused places hold -1, and aircraftCount must match the places filled: one aircraft for
        // kind 1, two for kind 0.
        gm->routePlan.fleetIndexes = {kind == 1 ? 2 : 0, kind == 1 ? -1 : 1, -1, -1, -1};
        gm->routePlan.aircraftCount = kind == 1 ? 1 : 2;
        gm->routePlan.stepsDone = {true, false, false, false, false};
    }
    void ExpectTextsInk(const engine::Texture2D& png, const GameObject& root) {
        std::vector<const Text*> texts;
        Collect(root, texts);
        // Collect also gathers texts of inactive objects, so hidden and empty ones are left out
        // here; they draw nothing and would fail.
        for (const Text* t : texts)
            if (!t->text().empty() && t->gameObject().activeInHierarchy()) {
                EXPECT_GT(InkIn(png, t->gameObject(), 2.2f), 3) << t->gameObject().name() << " \"" << t->text() << "\"";
            }
    }
    static void Collect(const GameObject& o, std::vector<const Text*>& out) {
        if (const Text* t = o.GetComponent<Text>()) out.push_back(t);
        for (int i = 0; i < o.transform().childCount(); ++i) Collect(o.transform().GetChild(i)->gameObject(), out);
    }
};

TEST_F(RouteScreensScreenshotTest, PlansAndSetUpsAtTwoWindowSizes) {
    struct Shot {
        const char* name;
        std::string_view prefab;
        int kind;
        bool stop;
    };
    // The plan with a stop has a prefab of its own, while the set-up screen uses one prefab for
    // both of its shots.
    const Shot shots[] = {{"route-plan", RoutePlanScreen::PrefabPath, 0, false},
                          {"route-plan-stop", RoutePlanScreenB::PrefabPath, 0, true},
                          {"route-setup-stop", RouteSetupScreen::PrefabPath, 0, true},
                          {"route-setup-freight", RouteSetupScreen::PrefabPath, 1, false}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        for (const Shot& s : shots) {
            const std::string file = fmt::format("{}-{}x{}.png", s.name, width, height);
            SCOPED_TRACE(file);
            OpenWindow(width, height);
            World();
            Plan(s.kind, s.stop);
            GameObject* root = UiHarness::Open(s.prefab);
            // Stops the whole test, since the root is dereferenced below; the remaining shots are
            // then not taken.
            ASSERT_NE(root, nullptr);
            auto png = Shoot(file);
            ASSERT_TRUE(png);
            ExpectTextsInk(*png, *root);
        }
    }
}

#endif

}  // namespace
