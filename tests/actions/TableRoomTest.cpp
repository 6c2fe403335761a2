#include <gtest/gtest.h>

#include "actions/TableRoom.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/StateTest.h"

namespace {

class TableRoomTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
    }
    GameManager* gm = nullptr;
};

// Adds to a full table are refused with the message of that table and its
// capacity as the argument.
TEST_F(TableRoomTest, AddsToAFullTableAreRefusedWithTheirMessageAndCapacity) {
    using actions::Verdict;
    struct Case {
        int company;
        bool fleet;
        int count;
        Verdict verdict;
    };
    const Case cases[] = {
        {0, true, 6999, Verdict::Ok()},
        {0, true, 7000, Verdict::Refuse(MessageId::FleetFull, "7000")},
        {5, true, 3499, Verdict::Ok()},
        {5, true, 3500, Verdict::Refuse(MessageId::FleetFull, "3500")},
        {0, false, 4999, Verdict::Ok()},
        {0, false, 5000, Verdict::Refuse(MessageId::RouteTableFull, "5000")},
        {24, false, 1999, Verdict::Ok()},
        {24, false, 2000, Verdict::Refuse(MessageId::RouteTableFull, "2000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "company " << c.company << (c.fleet ? " fleet " : " routes ") << c.count);
        (c.fleet ? gm->fleetCount : gm->routeCount)[c.company] = c.count;
        EXPECT_EQ(c.fleet ? actions::FleetRoom(*gm, c.company) : actions::RouteRoom(*gm, c.company), c.verdict);
    }
    // A merge of many entries at once is measured as a whole.
    gm->fleetCount[0] = 6000;
    EXPECT_TRUE(actions::FleetRoom(*gm, 0, 1000).ok());
    EXPECT_EQ(actions::FleetRoom(*gm, 0, 1001), Verdict::Refuse(MessageId::FleetFull, "7000"));
}

}  // namespace
