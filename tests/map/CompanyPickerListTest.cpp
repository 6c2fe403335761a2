// The company picker's grid and its counts, the route display mode it
// cycles, and the map toggle bar's panels and markers.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/UiHarness.h"
#include "map/CompanyPickerList.h"
#include "map/GlobeMap.h"
#include "map/GlobePrefabs.h"
#include "map/MapToggleBar.h"
#include "state/GameManager.h"
#include "ui/UiFixture.h"

using engine::GameObject;

namespace {

// Checks the company picker and the map toggle bar against game state that each test writes
// straight into `gm`. The layout formulas are tested on their own first. The picker and the globe
// are then instantiated from their prefabs and stepped so that they start up, after which their
// handlers are called directly in place of taps. Fixture setup registers the picker's prefabs,
// which has to happen before a test loads one; the globe's are registered by the one test that
// needs them.
class CompanyPickerListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        CompanyPickerList::RegisterPrefabs();
    }
};

TEST_F(CompanyPickerListTest, RowsStandFiveToARowInAContainerAsTallAsTheirRows) {
    struct Case {
        int k;
        float x, y;
    } cases[] = {{0, -410, -23}, {4, 410, -23}, {5, -410, -65}, {10, -410, -107}};
    // Columns are 205 apart and rows 42 apart: index 4 ends the first row at x 410, and index 5
    // wraps to x -410 with y dropping from -23 to -65.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CompanyPickerList::RowPosition(c.k).x, c.x) << c.k;
        EXPECT_FLOAT_EQ(CompanyPickerList::RowPosition(c.k).y, c.y) << c.k;
    }
    // One row takes 46 and each further row adds 42, so 11 entries need three rows, 46 + 2 * 42 =
    // 130, while 10 still fit in two.
    EXPECT_FLOAT_EQ(CompanyPickerList::ContainerHeight(11), 130);
    EXPECT_FLOAT_EQ(CompanyPickerList::ContainerHeight(10), 88);
    EXPECT_FLOAT_EQ(CompanyPickerList::ContainerHeight(1), 46);
}

TEST_F(CompanyPickerListTest, TheGridSkipsAirlinesThatDroppedOutAndATapViewsThatAirline) {
    gm->companyCount = 13;
    for (int c = 0; c < 13; ++c) {
        gm->companies[static_cast<size_t>(c)].active = c == 3 || c == 7 ? 0 : 1;
        gm->companyNames[static_cast<size_t>(c)] = "Airline " + std::to_string(c);
        gm->routeCount[static_cast<size_t>(c)] = 0;
    }
    gm->currentMonth = 40;
    // Opened last month counts as new, this month not yet; a dropped-out airline counts nothing.
    for (auto [company, openMonth] : {std::pair{1, 39}, {1, 39}, {1, 40}, {3, 39}}) {
        // The post-increment appends: company 1 ends with three routes, two of them new, which its
        // row shows below as "3" and "2".
        Route& route = gm->routes[static_cast<size_t>(company)][static_cast<size_t>(gm->routeCount[static_cast<size_t>(company)]++)];
        route = Route{};
        route.openMonth = openMonth;
    }
    const auto counts = CompanyPickerList::CountNewRoutes(*gm);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[3], 0);

    GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(CompanyPickerList::PrefabPath));
    engine::UiHarness::Step(6);
    auto* list = root->GetComponent<CompanyPickerList>();
    EXPECT_EQ(list->activeCount, 11);
    EXPECT_FLOAT_EQ(list->container->sizeDelta().y, 130);
    // Rows are named after the company's index but placed by their rank among the active ones.
    // With 3 and 7 left out, company 12 has rank 10 and opens the third row.
    GameObject* eleventh = engine::UiHarness::Find("CompanyPickerList/Container/Company12");
    ASSERT_NE(eleventh, nullptr);
    EXPECT_EQ(eleventh->rectTransform()->anchoredPosition(), (engine::Vector2{-410, -107}));
    EXPECT_EQ(engine::UiHarness::Find("CompanyPickerList/Container/Company3"), nullptr);
    auto* row1 = engine::UiHarness::Find("CompanyPickerList/Container/Company1")->GetComponent<CompanyPickerRow>();
    EXPECT_EQ(row1->newRoutesLabel->text(), "2");
    EXPECT_EQ(row1->routeCountLabel->text(), "3");

    list->OnRowClicked(*eleventh);
    EXPECT_EQ(gm->selection.viewedCompany, 12);
    // An object that is no row of the list must leave the selection at 12.
    GameObject* stranger = GameObject::CreateUI("Company99");
    list->OnRowClicked(*stranger);
    EXPECT_EQ(gm->selection.viewedCompany, 12);

    // The mode button cycles passenger, freight and no routes, but not while the HUD holds the map.
    gm->qualityLevel = 0;
    for (int expected : {1, 2, 0}) {
        list->CycleDisplayMode();
        EXPECT_EQ(gm->qualityLevel, expected);
    }
    // The mode stands at 0 here, so a step that got through the lock would show as 1.
    gm->screens.hudLocked = true;
    list->CycleDisplayMode();
    EXPECT_EQ(gm->qualityLevel, 0);
}

TEST_F(CompanyPickerListTest, TheToggleBarStepsThroughItsPanelsAndShowsOnlyFlaggedMarkers) {
    GlobePrefabs::Register();
    for (auto& flag : gm->airportFlag) flag = 1;
    GameObject* globeRoot = engine::Instantiate(*engine::Resources::LoadPrefab(GlobeMap::PrefabPath));
    engine::UiHarness::Step();
    auto* globe = globeRoot->transform().Find("Globe")->gameObject().GetComponent<GlobeMap>();
    // Changed only after the globe has started with every flag at 1, so ShowMarkers has to apply
    // the current flags. A flag of 2 hides a marker just as 0 does; marker 4 keeps its 1 for
    // comparison.
    gm->airportFlag[5] = 0;
    gm->airportFlag[6] = 2;

    GameObject* host = GameObject::CreateUI("Bar");
    auto* bar = host->AddComponent<MapToggleBar>();
    GameObject* panels[4];
    for (int i = 0; i < 4; ++i) {
        panels[i] = GameObject::CreateUI(std::string(1, static_cast<char>('A' + i)), &host->transform());
        panels[i]->SetActive(i == 0);
    }
    bar->panelA = panels[0]->handle();
    bar->panelB = panels[1]->handle();
    bar->panelC = panels[2]->handle();
    bar->panelD = panels[3]->handle();
    // Joins the names of all active panels, so a single letter also proves that the other three
    // are closed.
    auto shown = [&] {
        std::string s;
        for (GameObject* p : panels)
            if (p->activeSelf()) s += p->name();
        return s;
    };
    bar->ShowPanelB();
    EXPECT_EQ(shown(), "B");
    bar->ShowMarkers();
    EXPECT_EQ(shown(), "C");
    EXPECT_TRUE(globe->markers[4]->activeSelf());
    EXPECT_FALSE(globe->markers[5]->activeSelf());
    EXPECT_FALSE(globe->markers[6]->activeSelf());
    bar->ShowPanelD();
    EXPECT_EQ(shown(), "D");
    // Two steps back in a row, D to C to B; only the end of the pair is checked.
    bar->BackToPanelC();
    bar->BackToPanelB();
    EXPECT_EQ(shown(), "B");
    EXPECT_FALSE(globe->markers[5]->activeSelf()) << "the markers stay as they are";
    bar->BackToPanelA();
    EXPECT_EQ(shown(), "A");
}

}  // namespace
