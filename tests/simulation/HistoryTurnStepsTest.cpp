#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "simulation/HistoryTurnSteps.h"
#include "state/StateTest.h"

namespace {

class HistoryTurnStepsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        gm->currentMonth = 100;
    }
    std::vector<int> NewsMonths() const {
        std::vector<int> months;
        for (const NewsItem& n : gm->news) months.push_back(n.month);
        return months;
    }
    GameManager* gm = nullptr;
};

TEST_F(HistoryTurnStepsTest, TheSameNoticePostedAgainLeavesOneCopyAtTheFront) {
    HistoryTurnSteps::AddNews(*gm, 17, 5, 2, 0, 101);
    HistoryTurnSteps::AddNews(*gm, 3, 0, 7, 0, 101);
    gm->newsUnread = false;
    HistoryTurnSteps::AddNews(*gm, 17, 5, 2, 0, 101);
    ASSERT_EQ(gm->news.size(), 2u);
    EXPECT_EQ(gm->news[0].kind, 17);
    EXPECT_EQ(gm->news[0].args, (std::array<int32_t, 3>{5, 2, 0}));
    EXPECT_EQ(gm->news[1].kind, 3);
    EXPECT_TRUE(gm->newsUnread);
    // One value apart is another notice.
    HistoryTurnSteps::AddNews(*gm, 17, 5, 2, 0, 102);
    EXPECT_EQ(gm->news.size(), 3u);
}

TEST_F(HistoryTurnStepsTest, TheListKeepsFiftyItemsAndDropsTheOldest) {
    for (int i = 0; i < 51; ++i) HistoryTurnSteps::AddNews(*gm, 1, i, 0, 0, 101);
    ASSERT_EQ(gm->news.size(), 50u);
    EXPECT_EQ(gm->newsCount, 50) << "the count follows the list";
    EXPECT_EQ(gm->news.front().args[0], 50);
    EXPECT_EQ(gm->news.back().args[0], 1);  // item 0, the oldest, is gone
    // A repeat of an item in a full list replaces it: still 50, nothing else lost.
    HistoryTurnSteps::AddNews(*gm, 1, 1, 0, 0, 101);
    ASSERT_EQ(gm->news.size(), 50u);
    EXPECT_EQ(gm->news.front().args[0], 1);
    EXPECT_EQ(gm->news.back().args[0], 2);
}

TEST_F(HistoryTurnStepsTest, NewsOlderThanFourMonthsIsDroppedHoweverManyInARow) {
    for (int month : {101, 96, 95, 94, 94, 90, 97, 60}) HistoryTurnSteps::AddNews(*gm, 1, month, 0, 0, month);
    EXPECT_EQ(gm->newsCount, 7) << "the two notices alike are one";
    HistoryTurnSteps::DropOldNews(*gm);
    EXPECT_EQ(NewsMonths(), (std::vector<int>{97, 96, 101}));
    EXPECT_EQ(gm->newsCount, 3) << "the count follows the list";
}

TEST_F(HistoryTurnStepsTest, AFullEventLogOverwritesItsOldestEntryInPlace) {
    const EventEntry* records = &gm->eventLog[0];
    for (int i = 0; i < 30; ++i) HistoryTurnSteps::AddEvent(*gm, 10, i, 0, 0, 101);
    EXPECT_EQ(gm->eventCount, 30);
    gm->eventLog[0].text = "kept where it is";
    HistoryTurnSteps::AddEvent(*gm, 21, 4, 5, 6, 102);
    EXPECT_EQ(gm->eventCount, 30);
    EXPECT_EQ(gm->eventUnread, 31);
    EXPECT_EQ(gm->eventLog[0].kind, 21);
    EXPECT_EQ(gm->eventLog[0].args, (std::array<int32_t, 3>{4, 5, 6}));
    EXPECT_EQ(gm->eventLog[0].month, 102);
    EXPECT_EQ(gm->eventLog[1].args[0], 29);
    EXPECT_EQ(gm->eventLog[29].args[0], 1);  // entry 0 of the first thirty fell out
    // Only values move: the records and their texts stay where they were.
    EXPECT_EQ(&gm->eventLog[0], records);
    EXPECT_EQ(gm->eventLog[0].text, "kept where it is");
    EXPECT_TRUE(gm->eventLog[1].text.empty());
}

TEST_F(HistoryTurnStepsTest, TheEventLogIsCutAtItsFirstEntryOlderThanTwoYears) {
    for (int month : {70, 75, 60, 77, 80, 90}) HistoryTurnSteps::AddEvent(*gm, 12, 0, 0, 0, month);
    // Newest first: 90, 80, 77, 60, 75, 70; entry 3 is the first stamped before month 76.
    HistoryTurnSteps::TrimEventLog(*gm);
    EXPECT_EQ(gm->eventCount, 3);
    HistoryTurnSteps::TrimEventLog(*gm);
    EXPECT_EQ(gm->eventCount, 3);
}

TEST_F(HistoryTurnStepsTest, ShiftingTheWorldHistoriesWritesThisMonthAtTheFront) {
    for (int k = 0; k < 60; ++k) {
        gm->economyHistory[k] = static_cast<float>(k);
        gm->fuelPriceHistory[k] = static_cast<float>(100 + k);
    }
    for (Airport& a : gm->airports) a.demandAScaled = a.demandBScaled = 0.0f;
    gm->airports[5].demandAScaled = 20.0f;
    gm->airports[5].demandBScaled = 12.0f;
    gm->fuelPrice = 333.5f;
    HistoryTurnSteps::ShiftWorldHistory(*gm);
    EXPECT_EQ(gm->fuelPriceHistory[0], 333.5f);
    EXPECT_EQ(gm->fuelPriceHistory[1], 100.0f);
    EXPECT_EQ(gm->fuelPriceHistory[59], 158.0f);
    EXPECT_EQ(gm->economyHistory[1], 0.0f);
    EXPECT_EQ(gm->economyHistory[59], 58.0f);
    EXPECT_FLOAT_EQ(gm->economyHistory[0], std::pow(32.0f, 1.4f) / 487.0f);

    gm->airports[5].demandAScaled = gm->airports[5].demandBScaled = 0.0f;
    HistoryTurnSteps::ShiftWorldHistory(*gm);
    EXPECT_EQ(gm->economyHistory[0], 0.0f);
}

}  // namespace
