// The company's news in the running game: ten rows over any number of items,
// deleting one or all, the rows that lead to their screens, and the read mark
// that the status bar's badge follows.
#include <gtest/gtest.h>

#include <string>

#include "actions/game/DeleteNews.h"
#include "engine/Debug.h"
#include "engine/RectTransform.h"
#include "reports/RecordListScreen.h"
#include "simulation/HistoryTurnSteps.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "support/ScreenProbe.h"
#include "ui/WorldFixture.h"

namespace {

using engine::UiHarness;

constexpr const char* Rows = "NewsListScreen/Sheet/Viewport/Content/";

class RecordListScreenTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gm = &NewStandardGame();
        gm->news.clear();
        Step(1);
    }
    // Posts `count` items as the month turn does, the newest (index 0) last: deliveries of `count` types.
    void Post(int count, int kind = 17) {
        for (int i = count - 1; i >= 0; --i) HistoryTurnSteps::AddNews(*gm, kind, i, 1, 0, gm->currentMonth);
    }
    // The list as the status bar's News opens it.
    RecordListScreen* OpenList() {
        Bar().OpenMenuItem(1);
        Step(2);
        engine::GameObject* o = UiHarness::Find("NewsListScreen");
        return o ? o->GetComponent<RecordListScreen>() : nullptr;
    }
    static int ActiveRows(const RecordListScreen& list) {
        int n = 0;
        for (const engine::GameObject* row : list.list.rows) n += row->activeSelf() ? 1 : 0;
        return n;
    }
    GameManager* gm = nullptr;
};

TEST_F(RecordListScreenTest, TenRowsServeTheNewsAndOpeningItTakesTheBadgeAway) {
    for (const int count : {0, 3, 50}) {
        SCOPED_TRACE(count);
        gm->news.clear();
        Post(count);
        gm->newsUnread = count > 0;
        Bar().SetPanelActive();
        RecordListScreen* list = OpenList();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(gm->newsUnread) << "opened: read, news or not";
        EXPECT_EQ(list->list.rows.size(), 10u);
        EXPECT_EQ(ActiveRows(*list), std::min(count, 10));
        EXPECT_EQ(screenprobe::Shown("NewsListScreen/Sheet/EmptyNotice"), count == 0);
        const float h = static_cast<float>(list->list.rowHeight);
        EXPECT_EQ(list->list.content->sizeDelta().y, static_cast<float>(count) * h);
        for (int i = 0; i < std::min(count, 10); ++i) {
            engine::GameObject* row = UiHarness::Find(std::string(Rows) + "Row" + std::to_string(i));
            ASSERT_NE(row, nullptr) << i;
            EXPECT_EQ(row->rectTransform()->anchoredPosition().y, -static_cast<float>(i) * h);
        }
        if (count == 50) {
            // Scrolled to the end, the rows have moved on to the last items.
            list->list.content->SetLocalPosition(list->list.contentStart + engine::Vector3{0, 49 * h, 0});
            Step(2);
            ASSERT_NE(UiHarness::Find(std::string(Rows) + "Row49"), nullptr);
            EXPECT_EQ(UiHarness::TextOf(std::string(Rows) + "Row49/Text"),
                      "New aircraft delivered: " + gm->aircraftTypes[49].name);
            EXPECT_EQ(UiHarness::Find(std::string(Rows) + "Row0"), nullptr);
            EXPECT_EQ(list->list.rows.size(), 10u);
        }
        screenprobe::ExpectTextInsideBoxes(list->gameObject());
        screenprobe::Click("NewsListScreen/Sheet/CloseButton");
        Step();
        EXPECT_FALSE(Bar().newsBadge->activeSelf());
    }
}

TEST_F(RecordListScreenTest, AnItemGoesAtOnceAndEveryItemOnlyAfterYes) {
    Post(3);
    RecordListScreen* list = OpenList();
    ASSERT_NE(list, nullptr);
    screenprobe::Click(std::string(Rows) + "Row1/DeleteButton");
    ASSERT_EQ(gm->news.size(), 2u);
    EXPECT_EQ(gm->newsCount, 2);
    EXPECT_EQ(gm->news[1].args[0], 2) << "the second item went";
    EXPECT_EQ(ActiveRows(*list), 2);

    // Every item: No keeps them, Yes deletes them.
    screenprobe::Click("NewsListScreen/Sheet/DeleteAllButton");
    EXPECT_EQ(screenprobe::MessageShown(), MessageId::AskDeleteAllNews);
    ASSERT_TRUE(ClickText("No"));
    Step();
    EXPECT_EQ(gm->news.size(), 2u);
    screenprobe::Click("NewsListScreen/Sheet/DeleteAllButton");
    ASSERT_TRUE(ClickText("Yes"));
    Step();
    EXPECT_TRUE(gm->news.empty());
    EXPECT_EQ(gm->newsCount, 0);
    EXPECT_TRUE(screenprobe::Shown("NewsListScreen/Sheet/EmptyNotice"));
    EXPECT_EQ(ActiveRows(*list), 0);

    // A place the list does not have is refused.
    EXPECT_FALSE(actions::Perform(*gm, DeleteNews{0}).ok());
    EXPECT_TRUE(actions::Perform(*gm, DeleteNews{DeleteNews::All}).ok());
}

TEST_F(RecordListScreenTest, TheRowsOfFiveKindsLeadToTheirScreens) {
    const int home = gm->companyHomeAirport[0];
    // Newest first: a full check-in at home, the yearly check, a retired type, the fuel used up, a delivery.
    HistoryTurnSteps::AddNews(*gm, 17, 3, 1, 0, gm->currentMonth);
    HistoryTurnSteps::AddNews(*gm, 12, 0, 0, 0, gm->currentMonth);
    HistoryTurnSteps::AddNews(*gm, 2, 0, 7, 0, gm->currentMonth);
    HistoryTurnSteps::AddNews(*gm, 10, 0, 0, 0, gm->currentMonth);
    HistoryTurnSteps::AddNews(*gm, 7, home, home, 0, gm->currentMonth);
    RecordListScreen* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(screenprobe::Shown(std::string(Rows) + "Row4/OpenButton")) << "a delivery opens nothing";

    // The retired type's aircraft alone, the least service life left first, with no way to the types.
    screenprobe::Click(std::string(Rows) + "Row2/OpenButton");
    Step(3);
    ASSERT_TRUE(screenprobe::Shown("FleetListScreen"));
    EXPECT_EQ(gm->selection.typeFilter, 7);
    EXPECT_FALSE(gm->lists.fleet.allTypes);
    EXPECT_EQ(gm->lists.fleet.sort.kind, 4);
    EXPECT_TRUE(gm->lists.fleet.sort.descending);
    EXPECT_FALSE(screenprobe::Shown("FleetListScreen/Sheet/TypeListButton"));
    screenprobe::Click("FleetListScreen/Sheet/CloseButton");
    Step();
    EXPECT_FALSE(screenprobe::Shown("FleetListScreen"));
    EXPECT_FALSE(gm->lists.fleet.fromNews) << "closed: the next opening comes from the types again";
    for (const auto& [row, screen] : {std::pair{"Row3", "FuelStockPanel"}, std::pair{"Row1", "CompanyReportScreen"}}) {
        screenprobe::Click(std::string(Rows) + row + "/OpenButton");
        Step();
        ASSERT_TRUE(screenprobe::Shown(screen));
        engine::GameObject::Destroy(UiHarness::Find(screen));
        Step();
    }

    // The airport: its view over the map, the list kept behind it as the open popup.
    screenprobe::Click(std::string(Rows) + "Row0/OpenButton");
    Step(3);
    EXPECT_EQ(gm->selection.airport, home);
    EXPECT_TRUE(gm->screens.airportViewOpen);
    EXPECT_FALSE(list->gameObject().activeInHierarchy());
    ASSERT_NE(GlobalRegistry::openPopup.get(), nullptr);
    EXPECT_EQ(&GlobalRegistry::openPopup.get()->gameObject(), &list->gameObject());
    ASSERT_TRUE(screenprobe::Shown("AirportView"));
    // Back from the view: the list again, as it was.
    ASSERT_TRUE(ClickText("Back"));
    Step(3);
    EXPECT_TRUE(list->gameObject().activeInHierarchy());
    EXPECT_TRUE(screenprobe::Shown(std::string(Rows) + "Row4"));
    screenprobe::ExpectTextInsideBoxes(list->gameObject());
}

}  // namespace
