// The picture viewer over the picture cache's first list: which pictures it
// takes, the looping strip of five cards, a drag turning it once, the badges,
// and a click opening only an allowed page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/Handle.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/UiHarness.h"
#include "reports/RemoteImageCarousel.h"
#include "reports/ReportFixture.h"
#include "state/PrefKey.h"
#include "support/CachedPictures.h"
#include "support/OpenedUrls.h"
#include "support/ScreenProbe.h"

namespace {

using engine::UiHarness;

// Fills a picture cache with chosen entries, opens the viewer over it and works the strip with
// drags and clicks on its tap area. OpenViewer starts the cache, opens the screen and lets two
// frames pass, after which the viewer either stands or has removed itself. The tests then compare
// the current index, the pictures on the five cards and the pages opened. The current index and
// the cards are separate state: a drag moves the index, and the cards catch up at the next touch.
class RemoteImageCarouselTest : public ReportTest {
protected:
    void TearDown() override {
        // The launcher is set on the application, not on the fixture, so it is cleared here to
        // keep one test's launcher from reaching the next.
        engine::Application::SetUrlLauncher(nullptr);
        ReportTest::TearDown();
    }
    // The viewer over these pictures; nothing when it removed itself.
    RemoteImageCarousel* OpenViewer(CachedPictures& over) {
        over.Start();
        auto* viewer = Open<RemoteImageCarousel>(RemoteImageCarousel::PrefabPath);
        // The handle is taken before the frames run, because the viewer may destroy itself in
        // them. Afterwards the raw pointer may no longer be followed, and only the handle can tell
        // whether it still stands.
        const engine::Handle<engine::GameObject> held = viewer ? viewer->gameObject().handle() : nullptr;
        UiHarness::Step(2);
        return Alive(held) ? viewer : nullptr;
    }
    RemoteImageCarousel* OpenViewer() { return OpenViewer(pictures); }
    static std::vector<int> Shown(const RemoteImageCarousel& viewer) {
        std::vector<int> indices;
        // The indices come in the order of the cards, not from left to right: card 0 is the middle
        // one, 1 and 2 lie to its right, 3 and 4 to its left.
        for (const engine::GameObject* card : viewer.cards) indices.push_back(RemoteImageCarousel::IndexOf(*card));
        return indices;
    }
    // A drag across the strip, `dx` canvas units (the window is 1280 wide: one unit a pixel).
    static void DragStrip(float dx) {
        const engine::Vector2 centre = UiHarness::CenterOf(*UiHarness::Find("RemoteImageCarousel/Sheet/TapArea"));
        UiHarness::Drag(centre, centre + engine::Vector2{dx, 0}, 8);
        UiHarness::Step();
    }

    CachedPictures pictures;
};

TEST_F(RemoteImageCarouselTest, ThreePicturesLoopRoundTheFiveCards) {
    pictures.AddPictures(3);
    RemoteImageCarousel* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->entryCount, 3);
    // The cards stand 0, 1, 2, -2 and -1 places from the middle. With three pictures, -2 wraps to
    // 1 and -1 to 2, so pictures 1 and 2 each appear twice.
    EXPECT_EQ(Shown(*viewer), (std::vector<int>{0, 1, 2, 1, 2}));
    const float xs[] = {0, 380, 760, -760, -380};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(viewer->cards[i]->rectTransform()->anchoredPosition().x, xs[i]);
    // The middle card at full size and light, its neighbours smaller and fainter, the outer ones gone.
    EXPECT_FLOAT_EQ(viewer->cards[0]->transform().localScale().x, 1.3f);
    // Size falls with the distance from the middle: at 380 it is 1.3 * (1140 - 380) / 1140, about
    // 0.87.
    EXPECT_NEAR(viewer->cards[1]->transform().localScale().x, 1.3f * 760 / 1140, 1e-4);
    // Opacity falls faster, to (570 - 380) / 570 or a third at 380, and has reached 0 before the
    // outer cards at 760.
    EXPECT_NEAR(viewer->cards[1]->GetComponent<engine::CanvasGroup>()->alpha(), 190.0f / 570, 1e-4);
    EXPECT_EQ(viewer->cards[2]->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_EQ(viewer->captionLabel->text(), "Picture 0");
    screenprobe::ExpectTextInsideBoxes(viewer->gameObject());
}

TEST_F(RemoteImageCarouselTest, TooFewPicturesAndMissingOnesLeaveNoViewer) {
    // It is the pictures that count, not the entries: the last case has five entries but only two
    // pictures, fewer than the three that fill a viewer above.
    struct Case {
        const char* name;
        int withPicture, without;
    } cases[] = {{"two pictures", 2, 0}, {"every picture missing", 0, 4}, {"two of five", 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CachedPictures folder;
        folder.AddPictures(c.withPicture);
        for (int i = 0; i < c.without; ++i)
            folder.Add(0, {50 + i, false, "gone" + std::to_string(i) + ".png", "", ""}, 0);
        EXPECT_EQ(OpenViewer(folder), nullptr);
    }
}

TEST_F(RemoteImageCarouselTest, AnEntryWithoutAPictureMakesWayAndTwentyAreTheMost) {
    pictures.Add(0, {1, false, "a.png", "", "A"});
    pictures.Add(0, {2, false, "gone.png", "", "gone"}, 0);
    pictures.Add(0, {3, true, "b.png", "", "B"});
    for (int i = 0; i < 24; ++i)
        pictures.Add(0, {100 + i, false, "more" + std::to_string(i) + ".png", "", "more"}, 40, 40);
    RemoteImageCarousel* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->entryCount, RemoteImageCarousel::Capacity);
    EXPECT_EQ(viewer->fileNames[1], "b.png");
    EXPECT_EQ(viewer->badgeFlags[1], 1);
    // a.png and b.png take places 0 and 1, so place 19 holds the eighteenth of the others, more17.
    // The entry without a picture takes up no place, and the flag of b.png moves to place 1 with
    // it.
    EXPECT_EQ(viewer->fileNames[19], "more17.png");
    // Only the card of the flagged picture carries the badge.
    for (const engine::GameObject* card : viewer->cards)
        EXPECT_EQ(card->transform().Find("Badge")->gameObject().activeSelf(), RemoteImageCarousel::IndexOf(*card) == 1)
            << card->name();
}

TEST_F(RemoteImageCarouselTest, ADragTurnsThePicturesOnceAndTheCardsFollowAtTheNextTouch) {
    pictures.AddPictures(5);
    RemoteImageCarousel* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    // However far a drag goes past one card: one picture on.
    DragStrip(-900);
    EXPECT_EQ(viewer->currentIndex, 1);
    EXPECT_EQ(Shown(*viewer), (std::vector<int>{0, 1, 2, 3, 4})) << "the cards keep their pictures until a touch";
    // The cards are 380 apart, so 200 falls short of the next one, while the 400 below just passes
    // it.
    DragStrip(-200);
    EXPECT_EQ(viewer->currentIndex, 1) << "less than a card turns nothing";
    DragStrip(-400);
    EXPECT_EQ(viewer->currentIndex, 2);
    UiHarness::Click(*UiHarness::Find("RemoteImageCarousel/Sheet/TapArea"));
    // With picture 2 in the middle, the places 0, 1, 2, -2 and -1 give 2, 3, 4, 0 and 1 out of
    // five.
    EXPECT_EQ(Shown(*viewer), (std::vector<int>{2, 3, 4, 0, 1}));
    EXPECT_EQ(viewer->captionLabel->text(), "Picture 2");

    // Right from the first picture: the last one.
    viewer->currentIndex = 0;
    DragStrip(900);
    EXPECT_EQ(viewer->currentIndex, 4);
}

TEST_F(RemoteImageCarouselTest, AClickOpensTheCurrentPicturesPageOnlyOnAnAllowedHost) {
    pictures.Add(0, {1, false, "a.png", "https://pictures.example.org/spring", "A"});
    pictures.Add(0, {2, false, "b.png", "https://elsewhere.example.com/", "B"});
    pictures.Add(0, {3, false, "c.png", "javascript:alert(1)", "C"});
    // The allowed hosts are stored before the viewer opens, and only the first picture's host is
    // among them.
    engine::PlayerPrefs::SetString(PrefKey::PictureLinkHosts, "pictures.example.org");
    std::vector<std::string> opened;
    RecordOpenedUrls(opened);
    RemoteImageCarousel* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    for (int current = 0; current < 3; ++current) {
        // The index is set directly and the cards are left alone, so the page opened has to be
        // chosen by the current index.
        viewer->currentIndex = current;
        UiHarness::Click(*UiHarness::Find("RemoteImageCarousel/Sheet/TapArea"));
        UiHarness::Step();
    }
    // Three clicks leave one entry: the second link's host is not on the list and the third is no
    // web address. The comparison also shows that the allowed page was opened just once.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pictures.example.org/spring"}));
}

}  // namespace
