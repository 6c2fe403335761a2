// A visit to the airport scene takes one of the month's visits, and none is
// taken that the airline does not have.
#include <gtest/gtest.h>

#include "actions/company/UseSceneVisit.h"
#include "engine/Debug.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/StateTest.h"

namespace {

class UseSceneVisitTest : public StateTest {};

TEST_F(UseSceneVisitTest, TakesOneVisitAndRefusesWhenNoneIsLeft) {
    GameManager& gm = Start();
    struct Case {
        int32_t visits;
        bool ok;
        int32_t after;
    } cases[] = {{1, true, 0}, {2, true, 1}, {0, false, 0}, {-1, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visits);
        gm.companies[0].sceneVisits = c.visits;
        engine::LogCapture log;
        const auto done = actions::Perform(gm, UseSceneVisit{});
        EXPECT_EQ(done.verdict, c.ok ? actions::Verdict::Ok() : actions::Verdict::Refuse(MessageId::ActionUnavailable));
        EXPECT_EQ(log.Contains("no visit left"), !c.ok);
        EXPECT_EQ(gm.companies[0].sceneVisits, c.after);
    }
}

}  // namespace
