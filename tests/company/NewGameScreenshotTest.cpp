// The pages of a new game drawn by OpenGL under Xvfb (the gl test; skipped
// elsewhere) at 1280 x 720 and 1920 x 1080: every text fits its box in the
// real font, and each page is kept as a PNG file for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/InputField.h"
#include "ui/WorldWindowFixture.h"

namespace {

#ifdef VELMORA_HAS_SDL

using gltest::Size;

class NewGameScreenshotTest : public gltest::WorldWindowTest {
protected:
    void Page(const std::string& name, int& labels) { gltest::KeepPicture(name, GetParam().width, labels); }
};

TEST_P(NewGameScreenshotTest, EveryPageFitsItsTextsInBothWindows) {
    BootToTitle();
    ASSERT_TRUE(engine::UiHarness::Click("TitleScreen/MainPanel/NewGameButton"));
    int labels = 0;
    Page("new-game-setup", labels);
    ASSERT_TRUE(engine::UiHarness::Click("NewGameSetupPanel/Sheet/StartKindPlus"));
    Page("new-game-setup-custom", labels);
    ASSERT_TRUE(engine::UiHarness::Click("NewGameSetupPanel/Sheet/NextButton"));
    Step(3);
    ASSERT_TRUE(engine::UiHarness::Click("AirportFilterScreen/Window/All"));
    ASSERT_TRUE(engine::UiHarness::Click("AirportFilterScreen/Window/Confirm"));
    Page("new-game-home-airport", labels);
    ASSERT_TRUE(engine::UiHarness::Click("HomeAirportPicker/Card/NextButton"));
    Step(3);
    engine::UiHarness::Find("AirlineSetupScreen/Sheet/NameField")->GetComponent<engine::InputField>()->SetText("Adria Wings");
    Page("new-game-airline", labels);
    ASSERT_TRUE(engine::UiHarness::Click("AirlineSetupScreen/Sheet/LogoButton"));
    Page("new-game-emblems", labels);
    EXPECT_GT(labels, 60);
}

INSTANTIATE_TEST_SUITE_P(Windows, NewGameScreenshotTest, gltest::BothSizes(), gltest::WidthName);

#endif

}  // namespace
