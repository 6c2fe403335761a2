// The chart window over twenty years of a game played by `velmora sim --save`
// (the gl test makes the save and names it in VELMORA_CHART_SAVE), drawn at
// two window sizes and checked: the line inside the frame and nowhere else,
// the axis labels drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UiHarness.h"
#include "ui/ChartPanel.h"
#include "ui/GlShot.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

// The rival worth most at the end of the run: the history with the most to show.
int RichestRival(const GameManager& gm) {
    int best = 1;
    for (int c = 1; c < gm.CompanyLimit(); ++c)
        if (gm.companies[static_cast<size_t>(c)].valueHistory[0] >
            gm.companies[static_cast<size_t>(best)].valueHistory[0])
            best = c;
    return best;
}

void CheckPicture(const Texture2D& png) {
    const auto frame = UiHarness::Find("ChartPanel/Card/Frame")->rectTransform()->GetWorldCorners();
    int lineInside = 0, lineOutside = 0, inkLeft = 0, inkBelow = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const Color c = png.GetPixel(x, y);
            const float wx = static_cast<float>(x), wy = static_cast<float>(png.height() - 1 - y);
            const bool inside = wx >= frame[0].x && wx <= frame[2].x && wy >= frame[0].y && wy <= frame[2].y;
            const bool yellow = c.r > 0.8f && c.g > 0.6f && c.b < 0.4f;
            if (yellow) (inside ? lineInside : lineOutside)++;
            const bool white = c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
            if (inside && white && wx < frame[0].x + 40) ++inkLeft;                           // value labels
            if (inside && white && wy < frame[0].y + 45 && wx > frame[0].x + 40) ++inkBelow;  // month labels
        }
    EXPECT_GT(lineInside, 300) << "the series is drawn in the frame";
    EXPECT_EQ(lineOutside, 0) << "and nowhere outside it";
    EXPECT_GT(inkLeft, 40) << "value labels";
    EXPECT_GT(inkBelow, 100) << "month labels";
}

class ChartScreenshotTest : public GlShotTest {};

TEST_F(ChartScreenshotTest, TwentyYearsOfARivalAtTwoWindowSizes) {
    const char* save = std::getenv("VELMORA_CHART_SAVE");
    if (!save || !*save) GTEST_SKIP() << "needs the saved game of the gl test";
    struct Case {
        int width, height, series;
        const char* file;
    };
    for (const Case c :
         {Case{1280, 720, 0, "chart-value-1280x720.png"}, Case{1920, 1080, 1, "chart-passengers-1920x1080.png"}}) {
        SCOPED_TRACE(c.file);
        ASSERT_NO_FATAL_FAILURE(OpenWindowOnSave(c.width, c.height, save));
        gm->selection.viewedCompany = RichestRival(*gm);
        gm->screens.chartSeries = c.series;
        UiHarness::Open(ChartPanel::PrefabPath);
        auto png = Shoot(c.file);
        ASSERT_TRUE(png);
        CheckPicture(*png);
    }
}

#endif

}  // namespace
