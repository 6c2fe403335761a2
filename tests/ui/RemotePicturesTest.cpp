// The small pieces around the remote pictures and the music: the title's
// banner and its rolls, the picture button that waits for enough pictures,
// and the world's music starting again when the game comes back to the front.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "reports/ReportScreens.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"
#include "support/CachedPictures.h"
#include "support/OpenedUrls.h"
#include "ui/RandomBannerImage.h"
#include "ui/RemoteImagePanel.h"
#include "ui/UiFixture.h"
#include "ui/UiKit.h"
#include "ui/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::UiHarness;

// A banner needs a first roll of 0. The second roll then picks the entry, and one the list does
// not have falls back to the first: with two entries 5 and 6 give entry 1 but 7 gives 0; with
// three, 8 gives entry 2 but 9 gives 0; with four or nine, 9 gives entry 3.
TEST(RandomBannerImageTest, TheFirstRollShowsTheBannerAndTheSecondPicksAmongTheFirstFour) {
    struct Case {
        int n, first, second, entry;
    } cases[] = {
        {0, 0, 0, -1}, {3, 1, 5, -1}, {3, 9, 0, -1},  // nothing to show, or not this time
        {1, 0, 5, 0},  {1, 0, 9, 0},                  // one entry: always the first
        {2, 0, 5, 1},  {2, 0, 6, 1},  {2, 0, 7, 0},  {2, 0, 4, 0}, {3, 0, 8, 2},
        {3, 0, 9, 0},  {4, 0, 9, 3},  {9, 0, 9, 3},  {9, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RandomBannerImage::EntryFor(c.n, c.first, c.second), c.entry)
            << c.n << " " << c.first << " " << c.second;
}

class RemotePicturesTest : public UiTest {
protected:
    void TearDown() override {
        // The launcher outlives a test, but the vector a test hands to RecordOpenedUrls does not,
        // so it is taken off here.
        engine::Application::SetUrlLauncher(nullptr);
        UiTest::TearDown();
    }
    static RandomBannerImage* NewBanner() {
        GameObject* o = GameObject::CreateUI("Banner");
        auto* banner = o->AddComponent<RandomBannerImage>();
        // Set before the step, so that the banner has its image when its first frame runs.
        banner->bannerImage = o->AddComponent<engine::Image>();
        UiHarness::Step();
        return banner;
    }
    CachedPictures pictures;
};

TEST_F(RemotePicturesTest, TheBannerShowsAboutOneStartInTenWithoutMovingTheGamesDraws) {
    pictures.Add(1, {7, false, "banner.png", "https://pictures.example.org/offer", "Offer"});
    pictures.Start();
    int shown = 0;
    // With one start in ten, 300 seeds should show about 30 banners; the bounds below accept 16 to
    // 44. The seeds are fixed, so the count is the same on each run.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::SeedForTests(seed);
        RandomBannerImage* banner = NewBanner();
        // The game's own draws go on as if there were no banner.
        const int next = engine::Random::Range(0, 1000000);
        // Seeding again gives the first draw of this seed. It equals the draw made after the
        // banner's rolls only if those rolls left the shared generator where it was.
        engine::Random::SeedForTests(seed);
        EXPECT_EQ(next, engine::Random::Range(0, 1000000));
        if (banner->gameObject().activeSelf()) {
            ++shown;
            EXPECT_EQ(banner->linkText, "https://pictures.example.org/offer");
            EXPECT_EQ(banner->entryValue, 7);
            ASSERT_NE(banner->bannerImage->sprite(), nullptr);
        }
        GameObject::Destroy(&banner->gameObject());
    }
    EXPECT_GT(shown, 15);
    EXPECT_LT(shown, 45);
}

TEST_F(RemotePicturesTest, TheBannersClickOpensItsPageOnlyWhileTheTitleFlowRuns) {
    pictures.Add(1, {7, false, "banner.png", "https://pictures.example.org/offer", "Offer"});
    pictures.Start();
    // Only this host is listed, which is why the last click below, on another host, opens nothing.
    engine::PlayerPrefs::SetString(PrefKey::PictureLinkHosts, "pictures.example.org");
    std::vector<std::string> opened;
    RecordOpenedUrls(opened);
    RandomBannerImage* banner = NewBanner();
    banner->linkText = "https://pictures.example.org/offer";
    banner->OnClick();
    EXPECT_TRUE(opened.empty()) << "no title flow";
    // The registry holds a plain Behaviour handle, so the banner itself can stand for the running
    // title flow.
    GlobalRegistry::titleFlow = banner->handle<engine::Behaviour>();
    banner->OnClick();
    banner->linkText = "https://elsewhere.example.com/";
    banner->OnClick();
    // Three clicks, one page: the first had no title flow and the third had a host that is not
    // listed.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pictures.example.org/offer"}));
}

TEST_F(RemotePicturesTest, ThePictureButtonWaitsForThreePicturesAndShowsTheFlag) {
    ReportScreens::Register();
    // Plain pictures, one flagged picture or not, and a flagged entry whose picture is gone.
    struct Case {
        int plain;
        bool flaggedPicture;
        bool shown, badge;
    } cases[] = {{2, false, false, false}, {3, false, true, false}, {2, true, true, true}};
    // The entry whose picture is gone is in every case, yet neither counts nor lights the badge:
    // two plain pictures stay two and hide the button, three show it without a badge, and two
    // plain with one flagged picture make three and show both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        // A new folder for each case, so that the pictures of one do not count in the next.
        CachedPictures folder;
        folder.AddPictures(c.plain);
        folder.Add(0, {99, true, "flagged-but-gone.png", "", ""}, 0);
        if (c.flaggedPicture) folder.Add(0, {98, true, "flagged.png", "", ""});
        folder.Start();
        GameObject* button = GameObject::CreateUI("PicturesButton");
        // The badge has to be there before the panel's first frame, and the check below looks it
        // up by the same name.
        UiKit::Node(*button, std::string(RemoteImagePanel::BadgeName));
        auto* panel = button->AddComponent<RemoteImagePanel>();
        UiHarness::Step();
        EXPECT_EQ(button->activeSelf(), c.shown);
        EXPECT_EQ(button->transform().Find(RemoteImagePanel::BadgeName)->gameObject().activeSelf(), c.badge);
        if (c.shown) {
            panel->OnOpenButton();
            UiHarness::Step(3);
            EXPECT_NE(UiHarness::Find("RemoteImageCarousel"), nullptr);
            // Two cases open the carousel; one left over from the first would satisfy the search
            // in the second.
            GameObject::Destroy(UiHarness::Find("RemoteImageCarousel"));
        }
        GameObject::Destroy(button);
        UiHarness::Step();
    }
}

class SceneMusicTest : public WorldTest {};

TEST_F(SceneMusicTest, TheWorldsMusicStartsAgainWhenTheGameComesBackUnlessAScreenPlaysItsOwn) {
    GameManager& gm = NewStandardGame();
    Step(2);
    ASSERT_TRUE(gm.musicSource && gm.musicSource->isPlaying());
    // Stopped by hand first, so that only the return to the front can make it play again.
    gm.PauseMusic();
    engine::Runtime::SendApplicationPause(true);
    EXPECT_FALSE(gm.musicSource->isPlaying()) << "going to the back changes nothing";
    // The flag holds the restart back only while it is set: the same message after it is cleared
    // starts the music.
    gm.screens.screenMusicActive = true;
    engine::Runtime::SendApplicationPause(false);
    EXPECT_FALSE(gm.musicSource->isPlaying()) << "a screen plays its own";
    gm.screens.screenMusicActive = false;
    engine::Runtime::SendApplicationPause(false);
    EXPECT_TRUE(gm.musicSource->isPlaying());
}

}  // namespace
