// The help notice: its box follows its text, and its close releases the
// airport view's orbit lock by the topic it opened with.
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "reports/AutoSizeNotice.h"
#include "reports/ReportFixture.h"

namespace {

// Opens the help notice on a topic and follows it frame by frame: the title comes first, the body
// text a frame later, and the box then takes its height from that text. Closing it either clears
// airportDialogOpen or leaves it alone. OpenNotice writes the topic before it creates the notice,
// since the opening topic decides this, and runs no frame itself, so each test chooses the frame
// it looks at.
class AutoSizeNoticeTest : public ReportTest {
protected:
    AutoSizeNotice* OpenNotice(int topic) {
        gm->screens.helpTopic = topic;
        const auto prefab = engine::Resources::LoadPrefab(AutoSizeNotice::PrefabPath);
        engine::GameObject* o = prefab ? engine::Instantiate(*prefab) : nullptr;
        return o ? o->GetComponent<AutoSizeNotice>() : nullptr;
    }
};

TEST_F(AutoSizeNoticeTest, TheBoxIsTheTextsHeightAndTwoHundredAndMovesByHalfItsGrowth) {
    for (int topic : {17, 0, 3}) {
        SCOPED_TRACE(topic);
        AutoSizeNotice* notice = OpenNotice(topic);
        ASSERT_NE(notice, nullptr);
        // Taken before the first frame, while the box still has its starting height; the growth
        // below is measured from it.
        const float h0 = notice->box->sizeDelta().y;
        engine::UiHarness::Step();
        EXPECT_EQ(notice->titleLabel->text(), "Help");
        EXPECT_EQ(notice->bodyLabel->text(), "") << "the body waits a frame for its layout";
        engine::UiHarness::Step();
        const float text = notice->bodyLabel->preferredHeight();
        EXPECT_FALSE(notice->bodyLabel->text().empty());
        EXPECT_FLOAT_EQ(notice->box->sizeDelta().y, text + AutoSizeNotice::Padding);
        // A box that grows from 300 to 500 ends at -100, half of its growth of 200.
        EXPECT_FLOAT_EQ(notice->box->anchoredPosition().y, -(notice->box->sizeDelta().y - h0) / 2);
        EXPECT_FLOAT_EQ(notice->bodyRect->sizeDelta().y, text + AutoSizeNotice::Padding);
        EXPECT_FLOAT_EQ(notice->bodyRect->sizeDelta().x, notice->box->sizeDelta().x);
        notice->Close();
        engine::UiHarness::Step();
    }
}

TEST_F(AutoSizeNoticeTest, ClosingReleasesTheOrbitLockOnlyForTheAirportViewsTopicItOpenedWith) {
    // The two middle cases tell the topics apart: opened with 0 it releases although the current
    // topic is 5, and opened with 5 it does not although the current topic is 0.
    struct Case {
        int opened, currentAtClose;
        bool released;
    } cases[] = {{0, 0, true}, {0, 5, true}, {5, 0, false}, {17, 17, false}};
    for (const Case& c : cases) {
        gm->screens.airportDialogOpen = true;
        AutoSizeNotice* notice = OpenNotice(c.opened);
        ASSERT_NE(notice, nullptr);
        engine::UiHarness::Step(2);
        gm->screens.helpTopic = c.currentAtClose;  // another screen's help button changed the topic meanwhile
        ASSERT_TRUE(engine::UiHarness::Click("HelpNotice/Sheet/CloseButton"));
        EXPECT_EQ(gm->screens.airportDialogOpen, !c.released) << c.opened << " " << c.currentAtClose;
        engine::UiHarness::Step();
    }
}

}  // namespace
