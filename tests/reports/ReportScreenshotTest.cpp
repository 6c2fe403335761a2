// The report screens drawn by OpenGL under Xvfb (the gl test; skipped
// elsewhere) in windows of 1280 x 720 and 1920 x 1080, after a month played
// from the title: every label fits its box in the real font, and the pictures
// are kept in $VELMORA_SCREENSHOT_DIR for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "reports/FinanceReportScreen.h"
#include "state/GlobalRegistry.h"
#include "ui/WorldWindowFixture.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

using gltest::Size;

class ReportScreenshotTest : public gltest::WorldWindowTest {
protected:
    void Shoot(const std::string& name) {
        const char* kept = std::getenv("VELMORA_SCREENSHOT_DIR");
        const std::string folder = kept && *kept ? kept : Application::persistentDataPath();
        const std::string file = folder + "/" + name + "-" + std::to_string(GetParam().width) + ".png";
        ASSERT_TRUE(gltest::Shoot(file));
        std::printf("wrote %s\n", file.c_str());
    }

    // Every text drawn on the canvas of that root fits its box on one line.
    static void LabelsFit(const std::string& root) {
        SCOPED_TRACE(root);
        GameObject* object = GameObject::Find(root);
        ASSERT_NE(object, nullptr);
        int labels = 0;
        std::function<void(Transform&)> walk = [&](Transform& t) {
            if (!t.gameObject().activeInHierarchy()) return;
            if (auto* text = t.gameObject().GetComponent<Text>(); text && !text->text().empty()) {
                const float scale = Canvas::ScaleFactor();
                const TextLayout layout = text->Layout(scale);
                const Vector2 box = text->rectTransform()->size() * scale;
                const bool body = text->horizontalOverflow() == HorizontalWrapMode::Wrap && layout.lines.size() > 1 &&
                                  t.parent() && t.parent()->gameObject().name() == "Inset";
                if (!body) {
                    EXPECT_EQ(layout.lines.size(), 1u) << text->text() << " wraps";
                }
                EXPECT_LE(layout.width, box.x + 1) << text->text() << " is wider than its box";
                EXPECT_LE(layout.height, box.y + 1) << text->text() << " is taller than its box";
                ++labels;
            }
            for (int i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
        };
        walk(object->transform());
        EXPECT_GE(labels, 3);
    }
};

TEST_P(ReportScreenshotTest, TheReportsOfAPlayedMonthFitTheirBoxes) {
    GameManager& gm = NewStandardGame();
    Step(20);
    ASSERT_TRUE(EndTheMonth());
    ASSERT_EQ(gm.currentMonth, 1);
    if (!GlobalRegistry::monthReport.get()) {
        // A quiet month brings no events: the bar's menu opens the report all the same.
        gm.eventUnread = 1;
        ScreenBase::OpenScreenIfBuilt(ScreenPaths::MonthReport);
        Step(2);
    }
    LabelsFit("MonthReportScreen");
    Shoot("month-report");
    ASSERT_TRUE(ClickText("Close"));
    Step(2);

    // Figures a grown airline would show, so that the columns are full.
    Company& c = gm.companies[0];
    c.passengerRouteIncome = {1'250'000'000, 3'500'000};
    c.itemCost = {45'000'000, -2'000'000};
    c.fuelCost = {380'000'000, 12'500'000};
    c.profitTax = {120'000'000, 4'000'000};
    gm.companyMoney[0] = 987'654'321'000;
    Hud().OpenPanel(1);
    Step(3);
    LabelsFit("FinanceReportScreen");
    Shoot("finance-balance");
    ASSERT_TRUE(ClickText("Profit and loss"));
    Step(2);
    LabelsFit("FinanceReportScreen");
    Shoot("finance-profit");
    ASSERT_TRUE(ClickText("Help"));
    Step(3);
    LabelsFit("HelpNotice");
    Shoot("help-notice");
    ASSERT_TRUE(UiHarness::Click("HelpNotice/Sheet/CloseButton"));
    Step(2);
    ASSERT_TRUE(ClickText("Balance"));
    Step(1);
    ASSERT_TRUE(ClickText("Value chart"));
    Step(4);
    Shoot("finance-chart");
    ASSERT_TRUE(UiHarness::Click("ChartPanel/Card/CloseButton"));
    ASSERT_TRUE(UiHarness::Click("FinanceReportScreen/Sheet/CloseButton"));
    Step(2);

    Hud().OpenPanel(0);
    Step(90);  // the figures have counted to this month's
    LabelsFit("CompanyReportScreen");
    Shoot("company-report");
}

INSTANTIATE_TEST_SUITE_P(Windows, ReportScreenshotTest, gltest::BothSizes(), gltest::SizeName);

#endif

}  // namespace
