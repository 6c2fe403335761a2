// The fleet screens of a game of 1990 with twelve aircraft of three types,
// drawn by OpenGL under Xvfb at 1280 x 720 and 1920 x 1080 (the gl test; skipped
// elsewhere): the fleet by type, the fleet list of a type, an aircraft's detail
// with its model, the sale panel asking, and the refit's threshold panel. Each
// picture is written to be looked at (fleet-*-<size>.png) and checked for the
// ink of its texts. The game is also saved for the fleet script to play on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/UiHarness.h"
#include "fleet/FleetGame.h"
#include "fleet/FleetScreens.h"
#include "persistence/GameFiles.h"
#include "scenes3d/Scene3DScreens.h"
#include "simulation/NewGameSetup.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "ui/GlShot.h"
#include "ui/MessagePopup.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

// A new game of 1990 (seed 7) with the fleet of twelve.
void StartFleetGame(GameManager& gm) {
    engine::Random::SeedForTests(7);
    NewGameChoices choices;
    choices.startYear = 1990;
    ASSERT_TRUE(NewGameSetup::Start(gm, choices));
    gm.tutorialActive = false;
    ASSERT_TRUE(fleet_game::Make(gm, 20'000'000).ok());
}

#ifdef VELMORA_HAS_SDL

class FleetManagementScreenshotTest : public SizedGlShotTest {
protected:
    void SetUp() override {
        SizedGlShotTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(StartFleetGame(*gm));
        FleetScreens::Register();
        Scene3DScreens::Register();
        MessagePopup::RegisterPrefab();
        UiHarness::Step();
    }
    static void Click(const std::string& path) {
        ASSERT_TRUE(UiHarness::Click(path)) << path;
        UiHarness::Step();
    }
    // Every dark text under the object leaves ink where it stands.
    static void ExpectInkOfTexts(const engine::Texture2D& png, const std::string& path) {
        GameObject* root = UiHarness::Find(path);
        ASSERT_NE(root, nullptr) << path;
        std::vector<const engine::Text*> texts;
        DarkTextsBelow(*root, texts);
        EXPECT_GT(texts.size(), 5u) << path;
        for (const engine::Text* t : texts)
            EXPECT_GT(InkIn(png, t->gameObject()), 10) << path << ": " << t->text();
    }
};

TEST_P(FleetManagementScreenshotTest, EachScreenOfTheFleet) {
    ASSERT_TRUE(UiHarness::Open("fleet/FleetByTypeList"));
    UiHarness::Step(5);
    auto png = Shoot("fleet-types");
    ASSERT_TRUE(png);
    ExpectInkOfTexts(*png, "FleetByTypeList/Sheet/Viewport/Content");

    Click("FleetByTypeList/Sheet/Viewport/Content/TypeRow1");
    UiHarness::Step(5);
    ASSERT_NE(UiHarness::Find("FleetListScreen"), nullptr);
    png = Shoot("fleet-list");
    ExpectInkOfTexts(*png, "FleetListScreen/Sheet/Viewport/Content");

    Click("FleetListScreen/Sheet/HelpButton");
    png = Shoot("fleet-list-legend");
    Click("FleetListScreen/Sheet/HelpButton");

    Click("FleetListScreen/Sheet/Viewport/Content/AircraftRow2");
    UiHarness::Step(10);
    ASSERT_NE(UiHarness::Find("AircraftDetailScreen"), nullptr);
    png = Shoot("fleet-aircraft");
    ExpectInkOfTexts(*png, "AircraftDetailScreen/Sheet/InfoPanel");

    Click("AircraftDetailScreen/Sheet/SellButton");
    UiHarness::Step(2);
    Click("FleetSalePanel/Sheet/BulkToggle");
    Click("FleetSalePanel/Sheet/SellButton");
    png = Shoot("fleet-sale");
    ExpectInkOfTexts(*png, "FleetSalePanel/Sheet");
    Click("FleetSalePanel/Sheet/CloseButton");

    Click("AircraftDetailScreen/Sheet/BackButton");
    UiHarness::Step(5);
    Click("FleetListScreen/Sheet/RefitButton");
    Click("MessagePopup/Window/Plate/Yes");
    UiHarness::Step(2);
    png = Shoot("fleet-threshold");
    ExpectInkOfTexts(*png, "FleetThresholdPanel/Sheet");
}

INSTANTIATE_TEST_SUITE_P(Windows, FleetManagementScreenshotTest, gltest::BothSizes(), gltest::SizeName);

#endif

// The game the fleet script plays on (VELMORA_FLEET_SCRIPT_SAVE names the file
// to write, the continue slot of the script's player): the fleet of twelve.
class FleetScriptSaveTest : public StateTest {};

TEST_F(FleetScriptSaveTest, AGameWithAFleetOfTwelveForTheScript) {
    const char* out = std::getenv("VELMORA_FLEET_SCRIPT_SAVE");
    if (!out || !*out) GTEST_SKIP() << "needs a file to write";
    GameManager& gm = Start();
    ASSERT_NO_FATAL_FAILURE(StartFleetGame(gm));
    ASSERT_TRUE(GameFiles::SaveToFile(out).ok()) << out;
}

}  // namespace
