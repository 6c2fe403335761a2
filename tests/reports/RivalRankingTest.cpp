// The rival ranking: the companies in rank order with ties to the lower
// index, each row's figure and movement, the player's own place at the top,
// the podium, a rival's row handing the view over, and its own music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "reports/ReportScreens.h"
#include "reports/RivalRankingScreen.h"
#include "simulation/SimFixture.h"
#include "state/GameAudio.h"
#include "ui/MessagePopup.h"
#include "ui/Theme.h"

namespace {

using engine::UiHarness;
using Screen = RivalRankingScreen;

// Company 0 stands for the player in these tests and the others for rivals. Each test sets up its
// companies first and opens the screen after, because opening is what ranks them.
class RivalRankingTest : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        ReportScreens::Register();
        MessagePopup::RegisterPrefab();
        // Music is off by default here; the music test switches it on before it opens the screen.
        gm->musicOn = 0;
        UiHarness::Step();
    }

    // Puts companies 0 to n - 1 in play and the rest out. The loop runs over the whole capacity,
    // so a second call with another n leaves no company active from the first. Company 0 is the
    // player, hence n - 1 rivals. The names carry the index, which lets a test read the order of
    // the rows from their name texts.
    void UseCompanies(int n) {
        gm->companyCount = n;
        gm->rivalCount = n - 1;
        for (int c = 0; c < GameConstants::CompanyCapacity; ++c) {
            gm->companies[c].active = c < n ? 1 : 0;
            gm->companyNames[c] = "Airline " + std::to_string(c);
        }
    }

    // Returns null when the prefab is not found or carries no such component, so callers assert on
    // the result before they use it.
    Screen* Open() {
        const auto prefab = engine::Resources::LoadPrefab(Screen::PrefabPath);
        engine::GameObject* o = prefab ? engine::Instantiate(*prefab) : nullptr;
        UiHarness::Step(3);
        return o ? o->GetComponent<Screen>() : nullptr;
    }

    // The companies the shown rows stand for, top first, and their rank texts.
    static std::vector<std::string> Column(Screen& s, engine::Text* RankingRowView::*text) {
        // The member pointer picks which label of the row is read, so one helper serves the name,
        // rank, value, arrow and change columns.
        std::vector<std::string> out;
        // The list keeps a fixed set of row objects and switches off those it doesn't need, so
        // inactive rows are skipped; their texts stand for no company.
        for (engine::GameObject* row : s.list.rows)
            if (row->activeSelf()) out.push_back((row->GetComponent<RankingRowView>()->*text)->text());
        return out;
    }
};

TEST_F(RivalRankingTest, RowsStandInRankOrderTiesToTheLowerIndexAndCompaniesOutOfPlayAreLeftOut) {
    UseCompanies(5);
    // Company 3 is out of play; 1 and 4 tie on value.
    gm->companies[3].active = 0;
    // Without company 3 the order is 900 (company 1), 900 (company 4), 500 (company 0), 100
    // (company 2). Company 3 has the largest value on purpose: if it were ranked at all, it would
    // come first. The figures are in thousands, so 900 is shown as $900K.
    const int64_t values[] = {500, 900, 100, 5'000, 900};
    for (int c = 0; c < 5; ++c) gm->companyValue[c] = values[c];
    gm->companies[2].passengerHistory[0] = 70;
    Screen* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->activeCount, 4);
    EXPECT_EQ(Column(*s, &RankingRowView::nameText),
              (std::vector<std::string>{"Airline 1", "Airline 4", "Airline 0", "Airline 2"}));
    EXPECT_EQ(Column(*s, &RankingRowView::rankText), (std::vector<std::string>{"1", "2", "3", "4"}));
    // With a companyCount of 5 the rank is 6 in each of the three categories, a place no ranked
    // company can hold.
    EXPECT_EQ(gm->companies[3].ranks, (std::array<int32_t, 3>{6, 6, 6})) << "out of play: companyCount + 1";
    EXPECT_EQ(Column(*s, &RankingRowView::valueText), (std::vector<std::string>{"$900K", "$900K", "$500K", "$100K"}));

    // Passengers: 2 carried the most; the others tie and keep their index order.
    ASSERT_TRUE(UiHarness::Click(s->categoryButtons[1]->gameObject()));
    EXPECT_EQ(Column(*s, &RankingRowView::nameText),
              (std::vector<std::string>{"Airline 2", "Airline 0", "Airline 1", "Airline 4"}));
    EXPECT_EQ(s->categoryTitleText->text(), "Passengers");
}

TEST_F(RivalRankingTest, OpeningRanksAnewAgainstTheLastMonthEndAndShowsTheMovement) {
    UseCompanies(4);
    // At the last month end the player was 4th; now it is worth the most.
    const int64_t values[] = {9'000, 3'000, 2'000, 1'000};
    for (int c = 0; c < 4; ++c) {
        gm->companyValue[c] = values[c];
        // The inner array is read at index c: by value the companies stood 4th, 1st, 2nd and 3rd.
        // The other two categories start at place 1 for everyone. The current ranks are set to the
        // same figures, so a new first place for the player can only come from the ranking done on
        // opening.
        gm->companies[c].previousRanks = {std::array<int32_t, 4>{4, 1, 2, 3}[c], 1, 1};
        gm->companies[c].ranks = gm->companies[c].previousRanks;
    }
    Screen* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(gm->companies[0].ranks[0], 1) << "the ranks are written";
    EXPECT_EQ(gm->companies[0].previousRanks[0], 4) << "the month end's stay";
    EXPECT_EQ(s->playerRankText->text(), "1");
    EXPECT_EQ(s->playerArrowText->text(), Screen::UpMark);
    EXPECT_EQ(s->playerChangeText->text(), "3");
    EXPECT_EQ(s->playerChangeText->color(), Theme::Lime);
    // The player went from 4 to 1, up 3. Companies 1, 2 and 3 went from 1 to 2, 2 to 3 and 3 to 4,
    // each down 1. The change text holds the distance without a sign; the arrow and the colour
    // give the direction.
    EXPECT_EQ(Column(*s, &RankingRowView::arrowText),
              (std::vector<std::string>{std::string(Screen::UpMark), std::string(Screen::DownMark),
                                        std::string(Screen::DownMark), std::string(Screen::DownMark)}));
    EXPECT_EQ(Column(*s, &RankingRowView::changeText), (std::vector<std::string>{"3", "1", "1", "1"}));
    EXPECT_EQ(s->list.rows[1]->GetComponent<RankingRowView>()->changeText->color(), Theme::LossOnDark);

    // Passengers: every company carried as many; the player keeps its place 1.
    ASSERT_TRUE(UiHarness::Click(s->categoryButtons[1]->gameObject()));
    EXPECT_EQ(s->playerArrowText->text(), "");
    EXPECT_EQ(s->playerChangeText->text(), Screen::NoChangeMark);
}

TEST_F(RivalRankingTest, SixteenRowsServeTwentyFiveCompaniesAndACategoryStartsAtTheTop) {
    UseCompanies(25);
    // Values fall as the index rises, so company c has rank c + 1 and a rank text tells which
    // company a row shows.
    for (int c = 0; c < 25; ++c) gm->companyValue[c] = 1'000 * (25 - c);
    Screen* s = Open();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->list.rows.size(), 16u);
    const float pitch = static_cast<float>(s->list.rowHeight);
    // Scrolling by five and a half rows leaves five rows wholly above the view. The first row
    // served is therefore index 5, which shows rank 6.
    s->list.content->SetLocalPosition(s->list.contentStart + engine::Vector3{0, 5.5f * pitch, 0});
    UiHarness::Step();
    EXPECT_EQ(s->list.firstRow, 5);
    EXPECT_EQ(Column(*s, &RankingRowView::rankText).front(), "6");
    ASSERT_TRUE(UiHarness::Click(s->categoryButtons[2]->gameObject()));
    EXPECT_EQ(s->list.firstRow, 0);
    // The row objects must be back in their starting order as well, not just show the right
    // companies.
    EXPECT_EQ(s->list.rows.front()->name(), "RankingRow0");
    EXPECT_EQ(s->list.rows.back()->name(), "RankingRow15");
}

TEST_F(RivalRankingTest, ThePodiumAndTheViewMarkFollowTheRivals) {
    struct Case {
        int companies;
        bool second, third;
    } cases[] = {{1, false, false}, {2, true, false}, {4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.companies);
        UseCompanies(c.companies);
        Screen* s = Open();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->placeMarkers[0]->activeSelf());
        EXPECT_EQ(s->placeMarkers[1]->activeSelf(), c.second);
        EXPECT_EQ(s->placeMarkers[2]->activeSelf(), c.third);
        // The player's row offers no select button, since there is no rival to view behind it.
        for (engine::GameObject* row : s->list.rows) {
            if (!row->activeSelf()) continue;
            const auto* r = row->GetComponent<RankingRowView>();
            EXPECT_EQ(r->selectButton->activeSelf(), r->nameText->text() != "Airline 0") << r->nameText->text();
        }
        // The screen is closed and a step run before the next pass opens a new one for another
        // number of companies.
        s->Close();
        UiHarness::Step();
    }
}

TEST_F(RivalRankingTest, ATapOnARivalsRowMakesItTheRivalViewedAndCloses) {
    UseCompanies(4);
    // The order by value is 3, 1, 2, 0, which puts the player in row 3 and company 1 in row 1.
    const int64_t values[] = {100, 300, 200, 400};
    for (int c = 0; c < 4; ++c) gm->companyValue[c] = values[c];
    Screen* s = Open();
    ASSERT_NE(s, nullptr);
    // The tap closes the screen and its object goes away, so the test watches it through a handle,
    // which then reads null. The pointer s must not be used after that.
    const engine::Handle<engine::GameObject> kept = s->gameObject().handle();
    // The player's row (the last) does nothing.
    ASSERT_TRUE(UiHarness::Click(*s->list.rows[3]));
    EXPECT_EQ(gm->selection.lastViewedRival, 0);
    ASSERT_NE(kept.get(), nullptr);
    ASSERT_TRUE(UiHarness::Click(*s->list.rows[1]));  // second: company 1
    EXPECT_EQ(gm->selection.lastViewedRival, 1);
    // The object is looked for only after a step, which lets the closing take effect.
    UiHarness::Step();
    EXPECT_EQ(kept.get(), nullptr);
}

TEST_F(RivalRankingTest, ItsOwnMusicPlaysWhileOpenAndTheScenesComesBackAfter) {
    UseCompanies(3);
    gm->musicOn = 1;
    Screen* s = Open();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->music->clip(), nullptr);
    EXPECT_EQ(s->music->clip()->name(), GameAudio::RankingTunePath);
    EXPECT_TRUE(s->music->isPlaying());
    EXPECT_TRUE(s->music->loop());
    EXPECT_TRUE(gm->screens.ownMusicPlaying);
    s->Close();
    UiHarness::Step();
    EXPECT_FALSE(gm->screens.ownMusicPlaying);

    // With music off the screen must not claim the music either, or the flag would say that its
    // own tune is playing while nothing sounds.
    gm->musicOn = 0;
    s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->music->isPlaying());
    EXPECT_FALSE(gm->screens.ownMusicPlaying);
}

}  // namespace
