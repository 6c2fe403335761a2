// The news and the pictures drawn by OpenGL under Xvfb (the gl test; skipped
// elsewhere) in windows of 1280 x 720 and 1920 x 1080, after a month played
// from the title: the month window's news line, the strip of world news, the
// company's news and the picture viewer. Every text fits its box in the real
// font; the pictures are kept in $VELMORA_SCREENSHOT_DIR for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Application.h"
#include "simulation/HistoryTurnSteps.h"
#include "support/CachedPictures.h"
#include "support/ScreenProbe.h"
#include "ui/WorldWindowFixture.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

class NewsScreenshotTest : public gltest::WorldWindowTest {
protected:
    void Shoot(const std::string& root, const std::string& name) {
        Step(10);
        GameObject* object = GameObject::Find(root);
        ASSERT_NE(object, nullptr) << root;
        screenprobe::ExpectTextInsideBoxes(*object);
        const char* kept = std::getenv("VELMORA_SCREENSHOT_DIR");
        const std::string folder = kept && *kept ? kept : Application::persistentDataPath();
        const std::string file = folder + "/" + name + "-" + std::to_string(GetParam().width) + ".png";
        ASSERT_TRUE(gltest::Shoot(file));
        std::printf("wrote %s\n", file.c_str());
    }
};

TEST_P(NewsScreenshotTest, TheNewsOfAPlayedMonthAndThePicturesFitTheirBoxes) {
    CachedPictures pictures;
    pictures.AddPictures(4);
    pictures.Add(0, {20, true, "flagged.png", "", "A picture with the list's flag"});
    pictures.Start();
    GameManager& gm = NewStandardGame();
    Step(20);
    ASSERT_TRUE(EndTheMonth());
    // The longest texts a player meets: a news item of every kind that has one.
    const int home = gm.companyHomeAirport[0];
    for (int kind : {1, 2, 7, 10, 12, 14, 17, 18})
        HistoryTurnSteps::AddNews(gm, kind, kind == 14 ? home * 1000 + home : home, kind == 17 ? 3 : home, 987'654'321,
                                  gm.currentMonth);
    for (int kind : {17, 6, 4, 14, 22}) HistoryTurnSteps::InsertEntry(gm, kind, home, home, 1, gm.currentMonth);
    HistoryTurnSteps::InsertEntry(gm, 1, 0, 0, 0, gm.currentMonth);  // a type on sale, with the type's picture

    ASSERT_TRUE(ClickText("Next"));
    Step(30);
    Shoot("MapViewController", "month-window-news");
    ASSERT_TRUE(ClickText("Read the news"));
    Step(3);
    Shoot("NewsCarousel", "world-news");
    ASSERT_TRUE(ClickText("Close"));
    Step(2);
    ASSERT_TRUE(ClickText("Next"));
    Step(30);

    Bar().OpenMenuItem(1);
    Step(3);
    Shoot("NewsListScreen", "company-news");
    // The full check-in counters at home: the airport's view, and back to the list.
    ASSERT_TRUE(UiHarness::Click("NewsListScreen/Sheet/Viewport/Content/Row5/OpenButton"));
    Step(10);
    ASSERT_TRUE(ClickText("Back"));
    Step(3);
    Shoot("NewsListScreen", "company-news-again");
    ASSERT_TRUE(UiHarness::Click("NewsListScreen/Sheet/CloseButton"));
    Step(2);

    ScreenBase::OpenScreenIfBuilt(ScreenPaths::PictureViewer);
    Step(3);
    Shoot("RemoteImageCarousel", "pictures");
}

INSTANTIATE_TEST_SUITE_P(Windows, NewsScreenshotTest, gltest::BothSizes(), gltest::SizeName);

#endif

}  // namespace
