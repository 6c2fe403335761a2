// The routes flown on one airport pair: which routes a leg's table lists,
// its 20-row cap and its guards, the texts of a row, and the panel over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "reports/CompanyRoutesPanel.h"
#include "reports/CompanyRoutesRules.h"
#include "reports/ReportScreens.h"
#include "simulation/SimFixture.h"
#include "state/CompetitorRow.h"
#include "ui/MessagePopup.h"

namespace {

using engine::UiHarness;
using Rules = CompanyRoutesRules;

// Fills the route tables of several companies, builds the table of routes competing on one airport
// pair, and checks its rows and their texts. Plan and View set up the two ways to ask: for a leg
// of a route being planned, or for a route that a company already has. BuildTable has to follow
// either one, because it stores the rows in routePlan, where RowCount and Row find them. The panel
// tests look at the same kind of table on screen.
class CompanyRoutesTest : public SimFixture {
protected:
    // Plans a direct passenger route 1-2 (or, with a stop, 1-2-3) from the planner.
    void Plan(int leg, bool stop = false) {
        // The leg picks the pair: leg 0 joins the first two airports and leg 1 the last two. Leg 1
        // therefore needs the stop, as the third airport is -1 without it.
        gm->routePlan.planning = true;
        gm->routePlan.pairRoutesFromPlanner = true;
        gm->routePlan.kind = 0;
        gm->routePlan.airports = {1, 2, stop ? 3 : -1};
        gm->routePlan.leg = leg;
    }
    // Looks at route `index` of `company` from its information screen.
    void View(int company, int index) {
        // Both planner flags are cleared because an earlier Plan in the same test leaves them set.
        gm->routePlan.planning = false;
        gm->routePlan.pairRoutesFromPlanner = false;
        gm->selection.viewedCompany = company;
        gm->selection.route = index;
    }
    // One name for each row, in table order, so a company with two matching routes appears twice.
    // It reads the leg now set in routePlan and shows whatever the last BuildTable left there.
    std::vector<std::string> Companies() {
        std::vector<std::string> out;
        for (int i = 0; i < Rules::RowCount(*gm); ++i) out.push_back(Rules::Row(*gm, i).companyName);
        return out;
    }
};

TEST_F(CompanyRoutesTest, ALegListsEveryOtherAirlinesFlownRouteOfItsKindOnThePairEitherWay) {
    AddRoute(1, 1, 1, 2, {});                                    // listed
    AddRoute(1, 2, 2, 1, {});                                    // the other way: listed too
    AddRoute(1, 3, 1, 2, {}, 0, 0);                              // no flights: not
    RouteAt(1, AddRoute(1, 4, 1, 2, {})).kind = 1;               // freight: not
    AddRoute(2, 1, 1, 3, {});                                    // another pair: not
    AddRoute(3, 1, 2, 1, {});                                    // listed
    AddRoute(0, 1, 1, 2, {});                                    // the player's own, planning: not
    gm->companies[2].active = 1;
    AddRoute(2, 2, 1, 2, {});
    // The flag is cleared only after the route is added. The route matches the pair and kind, so
    // only the company's state keeps it out.
    gm->companies[2].active = 0;                                 // out of play: not
    Plan(0);
    Rules::BuildTable(*gm);
    EXPECT_EQ(Companies(), (std::vector<std::string>{"Company 1", "Company 1", "Company 3"}));

    // Viewing a rival's route: it comes first, whatever its flights; its
    // company's other routes on the pair are not listed, the player's are.
    View(1, 2);
    Rules::BuildTable(*gm);
    // Index 2 is company 1's third route, the one without flights, which is why row 0 shows 0. Its
    // two flown routes drop out, and company 0's route, left out while planning, now counts as
    // another airline's.
    EXPECT_EQ(Companies(), (std::vector<std::string>{"Company 1", "Company 0", "Company 3"}));
    EXPECT_EQ(Rules::Row(*gm, 0).weeklyFlights, 0);
}

TEST_F(CompanyRoutesTest, TheSecondLegOfAStopFillsItsOwnSectionAndLeavesTheFirst) {
    AddRoute(1, 1, 1, 2, {});
    AddRoute(2, 1, 3, 2, {});
    AddRoute(3, 1, 2, 3, {});
    Plan(0, true);
    Rules::BuildTable(*gm);
    Plan(1, true);
    Rules::BuildTable(*gm);
    // RowCount and Row follow the current leg, which is now 1, so the first leg's section is read
    // directly from routePlan to show that the second build did not overwrite it.
    EXPECT_EQ(gm->routePlan.competitorCount[0], 1);
    EXPECT_EQ(gm->routePlan.competitors[0][0].companyName, "Company 1");
    EXPECT_EQ(Companies(), (std::vector<std::string>{"Company 2", "Company 3"}));
}

TEST_F(CompanyRoutesTest, ALegHoldsTwentyRowsAndNoMissingRecordIsRead) {
    // All 25 routes match, spread over companies 1 to 3. Twenty fill the leg, and the remaining 25
    // - 20 = 5 are the number expected in the log.
    for (int j = 0; j < 25; ++j) AddRoute(1 + j % 3, j + 1, 1, 2, {});
    Plan(0);
    // The capture has to exist before BuildTable runs, or the message would be missed.
    engine::LogCapture log;
    Rules::BuildTable(*gm);
    EXPECT_EQ(Rules::RowCount(*gm), Rules::MaxRows);
    EXPECT_TRUE(log.Contains("5 more routes"));

    // Nothing to compare: a company or a route that is not in the tables, a plan without airports.
    struct Case {
        // Company 1 got the routes for j = 0, 3, up to 24, nine in all, so index 25 lies past its
        // last one. Company 0 was given none in this test, so even its index 0 is missing.
        int company, route;
    } gone[] = {{-1, 0}, {GameConstants::CompanyCapacity, 0}, {1, -1}, {1, 25}, {0, 0}};
    for (const Case& c : gone) {
        SCOPED_TRACE(c.route);
        View(c.company, c.route);
        Rules::BuildTable(*gm);
        // The first case follows a table of 20 rows, so a build that finds nothing must also reset
        // the old count.
        EXPECT_EQ(Rules::RowCount(*gm), 0);
    }
    Plan(0);
    // Plan has just filled in a valid pair, so the missing start airport is written after it.
    gm->routePlan.airports = {-1, 2, -1};
    Rules::BuildTable(*gm);
    EXPECT_EQ(Rules::RowCount(*gm), 0);
}

TEST_F(CompanyRoutesTest, ARowNamesItsFirstTypeCountsTheOthersAndShowsFaresAsAmountsOrRatios) {
    CompetitorRow row;
    row.aircraftTypes = {TypeA, 3, -1, 5, -1};
    // Of the slots after the first, 3 and 5 are filled and the two -1 entries are skipped, which
    // gives +2.
    EXPECT_EQ(Rules::AircraftText(*gm, row, "None", " +"), "Type 10 +2");
    row.aircraftTypes = {TypeA, -1, 4, 5, 6};
    EXPECT_EQ(Rules::AircraftText(*gm, row, "None", " +"), "Type 10") << "an empty second slot adds nothing";
    row.aircraftTypes = {-1, 4, -1, -1, -1};
    // The first slot alone decides whether there is a type to name: type 4 in the second slot does
    // not replace it.
    EXPECT_EQ(Rules::AircraftText(*gm, row, "None", " +"), "None");
    // An aircraft the fleet does not hold has no type.
    AddRoute(1, 1, 1, 2, {77});
    EXPECT_EQ(CompetitorRow::Of(*gm, 1, 0).aircraftTypes[0], -1);

    Plan(0);
    const int32_t s = gm->GetStandardFare(1, 2, 0);
    // The fare is the divisor of the ratios below, so it has to be above zero. The row's fares are
    // multiples of it, which keeps the expected texts independent of its actual value.
    ASSERT_GT(s, 0);
    const Rules::FareTexts texts{" / ", "{:.2f}", " / {:.2f}", "-", " / -"};
    row.fares = {s, 0, 5 * s};
    row.aircraftTypes = {TypeA, -1, -1, -1, -1};
    EXPECT_EQ(Rules::FaresText(row, 0, Rules::StandardFare(*gm, row), texts),
              std::to_string(s) + " / 0 / " + std::to_string(5 * s));
    // Mode 1 divides each fare by the standard of its own class. The third class has a standard of
    // five times the base, so 5 * s reads 1.00, and a fare of 0 gives a dash and not 0.00.
    EXPECT_EQ(Rules::FaresText(row, 1, Rules::StandardFare(*gm, row), texts), "1.00 / - / 1.00");
    row.aircraftTypes[0] = Rules::PremiumType;
    // The standard fare depends on the row's first aircraft type. With this type it triples, so s
    // / 3s and 5s / 15s both read 0.33 for unchanged fares.
    EXPECT_EQ(Rules::StandardFare(*gm, row), 3 * s);
    EXPECT_EQ(Rules::FaresText(row, 1, Rules::StandardFare(*gm, row), texts), "0.33 / - / 0.33");
}

class CompanyRoutesPanelTest : public CompanyRoutesTest {
protected:
    // Open loads the panel by its path, so the prefabs are registered before a test body runs.
    void SetUp() override {
        CompanyRoutesTest::SetUp();
        ReportScreens::Register();
        MessagePopup::RegisterPrefab();
        UiHarness::Step();
    }
    // The plan or the viewed route must be set before this call: the panel tests never call
    // BuildTable, so the panel gets its rows from the state it finds. The result is nullptr when
    // the prefab or component is missing.
    CompanyRoutesPanel* Open() {
        const auto prefab = engine::Resources::LoadPrefab(CompanyRoutesPanel::PrefabPath);
        engine::GameObject* o = prefab ? engine::Instantiate(*prefab) : nullptr;
        UiHarness::Step(3);
        return o ? o->GetComponent<CompanyRoutesPanel>() : nullptr;
    }
};

TEST_F(CompanyRoutesPanelTest, TheRouteViewedComesFirstGreenWithoutFiguresInItsFirstMonth) {
    AddRoute(0, 1, 1, 2, {});
    AddRoute(2, 1, 2, 1, {});
    // The same route is shown in its opening month and three months later. Only in the opening
    // month does a phrase replace the quality number and the result stay empty.
    struct Case {
        int openMonth;
        engine::Color colour;
        std::string quality;
    } cases[] = {{gm->currentMonth, CompanyRoutesPanel::NewRouteColour, "New route"},
                 {gm->currentMonth - 3, CompanyRoutesPanel::OldRouteColour, "0"}};
    for (const Case& c : cases) {
        RouteAt(0, 0).openMonth = c.openMonth;
        View(0, 0);
        CompanyRoutesPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->list.shownCount, 2);
        const auto* first = panel->list.rows[0]->GetComponent<MarkerBehaviourI>();
        EXPECT_EQ(first->companyLabel->text(), "Company 0");
        EXPECT_EQ(first->companyLabel->color(), c.colour);
        EXPECT_EQ(first->qualityLabel->text(), c.quality);
        EXPECT_EQ(first->resultLabel->text().empty(), c.openMonth == gm->currentMonth);
        const auto* second = panel->list.rows[1]->GetComponent<MarkerBehaviourI>();
        EXPECT_EQ(second->companyLabel->text(), "Company 2");
        EXPECT_EQ(second->resultLabel->text(), "$0");
        EXPECT_FALSE(panel->list.rows[2]->activeSelf());
        // The panel is destroyed and a frame run before the next case opens another one under the
        // same prefab.
        engine::GameObject::Destroy(&panel->gameObject());
        UiHarness::Step();
    }
}

TEST_F(CompanyRoutesPanelTest, ARebuildAfterScrollingComesBackToTheTop) {
    // Eighteen routes stay below the cap of 20, so none is dropped, and still leave enough rows to
    // scroll.
    for (int j = 0; j < 18; ++j) AddRoute(1 + j % 3, j + 1, 1, 2, {});
    Plan(0);
    CompanyRoutesPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->list.shownCount, 18);
    // Four and a half row heights leave row 4 half scrolled out, and it still counts as the first
    // row: the position rounds down.
    panel->list.content->SetLocalPosition(panel->list.contentStart +
                                          engine::Vector3{0, 4.5f * static_cast<float>(panel->list.rowHeight), 0});
    UiHarness::Step();
    EXPECT_EQ(panel->list.firstRow, 4);
    // No frame runs between the message and the checks, so the return to the top has to happen
    // within Rebuild itself.
    panel->gameObject().SendMessage("Rebuild");
    EXPECT_EQ(panel->list.firstRow, 0);
    // Scrolling gives pooled rows to other ranks, so each one is checked to be back at the rank of
    // its place in the pool.
    for (int k = 0; k < CompanyRoutesPanel::PoolSize; ++k)
        EXPECT_EQ(panel->list.RankOf(*panel->list.rows[static_cast<size_t>(k)]), k);
}

}  // namespace
