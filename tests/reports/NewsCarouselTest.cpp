// The world's news as a strip: five cards slide along a log of any length,
// each card shows its entry, and reading the strip marks the month's events
// read, which the month window's count follows.
#include <gtest/gtest.h>

#include <functional>

#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "map/MapViewController.h"
#include "reports/NewsCarousel.h"
#include "reports/NewsTexts.h"
#include "reports/ReportFixture.h"
#include "state/GlobalRegistry.h"
#include "support/ScreenProbe.h"
#include "ui/CompanyLevelPopup.h"

namespace {

using engine::UiHarness;

class NewsCarouselTest : public ReportTest {
protected:
    // A log of `count` entries, newest first; entry i of kind `kinds(i)` posted in month 100 - i.
    void FillLog(
        int count, const std::function<int(int)>& kinds = [](int) { return 8; }) {
        gm->currentMonth = 100;
        gm->eventCount = count;
        gm->eventUnread = count;
        for (int i = 0; i < count; ++i) {
            EventEntry& e = gm->eventLog[static_cast<size_t>(i)];
            e.kind = kinds(i);
            e.args = {i % 5, 1, 0};
            e.month = 100 - i;
        }
    }
    NewsCarousel* OpenStrip() {
        auto* strip = Open<NewsCarousel>(NewsCarousel::PrefabPath);
        UiHarness::Step(2);  // the cards are laid out a frame after the start
        return strip;
    }
    // Scrolls the strip as a drag does: `cards` card widths to the left of its start.
    static void ScrollTo(NewsCarousel& strip, float cards) {
        strip.strip.content->SetLocalPosition(strip.strip.contentStart -
                                              engine::Vector3{cards * NewsCarousel::CardSpacing, 0, 0});
        UiHarness::Step();
    }
    static int IndexOf(NewsCarousel& strip, size_t card) { return strip.strip.RankOf(*strip.cards()[card]); }
    static const NewsCard& Card(NewsCarousel& strip, size_t card) {
        return *strip.cards()[card]->GetComponent<NewsCard>();
    }
};

TEST_F(NewsCarouselTest, AtMostFiveCardsStandInAStripAsLongAsTheLog) {
    for (const int count : {0, 1, 3, 5, 30}) {
        SCOPED_TRACE(count);
        FillLog(count);
        NewsCarousel* strip = OpenStrip();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->cards().size(), static_cast<size_t>(std::min(count, 5)));
        EXPECT_EQ(strip->strip.content->sizeDelta().x, count * 300.0f);
        EXPECT_EQ(strip->strip.content->rect().height, NewsCarousel::StripHeight);
        EXPECT_EQ(screenprobe::Shown("NewsCarousel/Sheet/EmptyNotice"), count == 0);
        for (size_t c = 0; c < strip->cards().size(); ++c) {
            EXPECT_EQ(strip->cards()[c]->name(), "Card" + std::to_string(c));
            EXPECT_EQ(strip->cards()[c]->rectTransform()->anchoredPosition().x, 300.0f * static_cast<float>(c));
            EXPECT_EQ(Card(*strip, c).date->text(), NewsTexts::Date("Month {1}, {0}", 100 - static_cast<int>(c)));
        }
        screenprobe::ExpectTextInsideBoxes(strip->gameObject());
        strip->Close();
        UiHarness::Step();
    }
}

TEST_F(NewsCarouselTest, TheWindowSlidesToTheEndOfALongLogAndBackNeverPastEitherEnd) {
    FillLog(30);
    NewsCarousel* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    // The first card must be a whole card out of view before the window moves on.
    ScrollTo(*strip, 1.0f);
    EXPECT_EQ(strip->firstIndex(), 0);
    ScrollTo(*strip, 2.5f);
    EXPECT_EQ(strip->firstIndex(), 2);
    // A fast drag far past the end slides by several cards in one frame, and stops at entries 25 to 29.
    ScrollTo(*strip, 40.0f);
    EXPECT_EQ(strip->firstIndex(), 25);
    EXPECT_EQ(IndexOf(*strip, 0), 25);
    EXPECT_EQ(IndexOf(*strip, 4), 29);
    EXPECT_EQ(strip->cards()[4]->rectTransform()->anchoredPosition().x, 29 * 300.0f);
    EXPECT_EQ(Card(*strip, 4).date->text(), NewsTexts::Date("Month {1}, {0}", 100 - 29));
    // Back to the start in one move.
    ScrollTo(*strip, -3.0f);
    EXPECT_EQ(strip->firstIndex(), 0);
    for (size_t c = 0; c < 5; ++c) EXPECT_EQ(IndexOf(*strip, c), static_cast<int>(c));
    EXPECT_EQ(strip->cards().size(), 5u);
}

TEST_F(NewsCarouselTest, ARefilledCardShowsOnlyWhatItsNewEntryHas) {
    // Entry 0 announces a type (with its picture) at the last month end; entry 5
    // ends a type's sale; entry 6 is an airport opened, with its level.
    FillLog(7, [](int i) { return i == 0 ? 0 : i == 5 ? 2 : i == 6 ? 13 : 8; });
    gm->airportStates[1].level = 4;
    gm->eventLog[6].args = {1, 0, 0};
    NewsCarousel* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(Card(*strip, 0).newMark->activeSelf());
    EXPECT_FALSE(Card(*strip, 1).newMark->activeSelf());
    EXPECT_TRUE(Card(*strip, 0).typePicture->activeSelf());
    EXPECT_EQ(Card(*strip, 0).levelCaption->text(), "");

    // The card of entry 0 moves on to entry 5, then 6 (the cards to the right of the window).
    ScrollTo(*strip, 2.5f);
    ASSERT_EQ(strip->firstIndex(), 2);
    const NewsCard& five = Card(*strip, 3);
    ASSERT_EQ(IndexOf(*strip, 3), 5);
    EXPECT_FALSE(five.typePicture->activeSelf()) << "a sale's end shows no type picture";
    EXPECT_FALSE(five.newMark->activeSelf());
    const NewsCard& six = Card(*strip, 4);
    ASSERT_EQ(IndexOf(*strip, 4), 6);
    EXPECT_EQ(six.levelCaption->text(), "Level 4");
    EXPECT_EQ(six.title->text(), "New airport open");
}

TEST_F(NewsCarouselTest, ReadingTheStripFromTheMonthWindowMarksTheEventsReadAndTheWindowSaysSo) {
    MapViewController::RegisterPrefab();
    CompanyLevelPopup::RegisterPrefab();
    FillLog(3);
    auto* window = Open<MapViewController>(ScreenPaths::MonthTransition);
    ASSERT_NE(window, nullptr);
    UiHarness::Step(6);
    window->FinishMonthView();
    UiHarness::Step(20);
    const std::string line = "MapViewController/SecondPagePanel/NewsLine/Text";
    EXPECT_EQ(UiHarness::TextOf(line), "News to read: 3");

    screenprobe::Click("MapViewController/SecondPagePanel/NewsLine/ReadButton");
    UiHarness::Step(2);
    ASSERT_TRUE(screenprobe::Shown("NewsCarousel"));
    EXPECT_EQ(gm->eventUnread, 0) << "the strip's cards have been shown";
    screenprobe::Click("NewsCarousel/Sheet/CloseButton");
    UiHarness::Step();
    EXPECT_FALSE(screenprobe::Shown("NewsCarousel"));
    EXPECT_EQ(UiHarness::TextOf(line), "All news read");

    // Read already: the month report does not come again after the window.
    window->FinishMonthView();
    UiHarness::Step(2);
    EXPECT_EQ(GlobalRegistry::monthReport.get(), nullptr);
}

}  // namespace
