// The owner's airport screens drawn by OpenGL under Xvfb at 1280 x 720 and
// 1920 x 1080 (the gl test, which sets VELMORA_GL_TEST=1; skipped
// elsewhere), saved as PNG files, and checked: every text inside its box and
// the dark texts drawn where they stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "company/AirportScreen.h"
#include "company/CompanyScreens.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "support/ScreenProbe.h"
#include "ui/GlShot.h"
#include "ui/MessagePopup.h"
#include "ui/ScreenPaths.h"

using namespace engine;
using screenprobe::ExpectTextInsideBoxes;

namespace {

#ifdef VELMORA_HAS_SDL

// Draws the owner's screens in two window sizes and checks the picture as well as the layout:
// texts must fit their boxes, and dark texts must leave ink in the saved image. The fixture fills
// one airport with a long name and amounts in many of its fields, so the sheets have something to
// show. ShootScreen then opens, draws, checks and destroys one screen at a time, and the test
// calls it for one prefab path after another.
constexpr int Selected = 7;

class AirportOwnerScreenshotTest : public SizedGlShotTest {
protected:
    void SetUp() override {
        SizedGlShotTest::SetUp();
        // A skip or a fatal failure in the base returns from the base's function only, so this one
        // has to stop by itself before it touches the game.
        if (IsSkipped() || HasFatalFailure()) return;
        MessagePopup::RegisterPrefab();
        CompanyScreens::Register();
        gm->selection.airport = Selected;
        AirportState& s = gm->airportStates[Selected];
        s = AirportState{};
        s.owner = 1;
        s.level = 3;
        s.textA = "Nordhafen International";
        s.textB = "NHF";
        s.slotFee = 5;
        s.facilityAPrice = 45;
        s.facilityBPrice = 65;
        s.facilityEPrice = 42;
        s.facilityCPrice = 360;
        s.slotIncome = 48'500;
        s.facilityAIncome = 12'600;
        s.facilityBIncome = 9'100;
        s.facilityCIncome = 1'440;
        s.capacity = 1'000;
        s.slotsHeld = 612;
        Airport& a = gm->airports[Selected];
        a.demandAScaled = 2'000;
        a.demandBScaled = 700;
        a.assetValueEleven = 850'000;
        a.assetValueThirteen = 1'250'000;
        a.assetValueTwelve = 400'000;
        gm->companyAirports[0][Selected] = {};
        gm->companyAirports[0][Selected].businessA = 1;
        gm->companyAirports[0][Selected].businessAIncome = 18'250;
        gm->companyMoney[0] = 25'000'000;
        gm->secondBalance = 100;
    }

    // Opens the screen, draws it, and checks its texts.
    void ShootScreen(std::string_view path, const std::string& name) {
        GameObject* root = UiHarness::Open(path);
        ASSERT_TRUE(root);
        UiHarness::Step();
        const auto png = Shoot(name);
        ASSERT_TRUE(png);
        ExpectTextInsideBoxes(*root);
        std::vector<const Text*> texts;
        GlShotTest::DarkTextsBelow(*root, texts);
        // Makes sure the loop below has texts to check; an empty list would pass without a look at
        // the picture.
        EXPECT_GE(texts.size(), 3u);
        for (const Text* t : texts) EXPECT_GT(InkIn(*png, t->gameObject(), 1.8f), 3) << t->text();
        // The screen is removed and a frame run, so that the next picture does not show it as
        // well.
        GameObject::Destroy(root);
        UiHarness::Step();
    }
};

TEST_P(AirportOwnerScreenshotTest, EachOwnerScreenShowsItsTextsInsideTheirBoxes) {
    ShootScreen(ScreenPaths::OwnedAirport, "airport-owned");
    // The rename panel lies inside the owned screen and needs a click between opening and drawing,
    // so these steps are written out. The width in the file name keeps the two sizes apart.
    GameObject* root = UiHarness::Open(ScreenPaths::OwnedAirport);
    ASSERT_TRUE(root);
    UiHarness::Step();
    UiHarness::Click("AirportScreen/Sheet/RenameButton");
    const auto rename = GlShotTest::Shoot("airport-rename-" + std::to_string(GetParam().width) + ".png");
    ASSERT_TRUE(rename);
    ExpectTextInsideBoxes(*root);
    GameObject::Destroy(root);
    UiHarness::Step();
    ShootScreen(ScreenPaths::AirportUpgrade, "airport-upgrade");
    ShootScreen(ScreenPaths::AirportTrade, "airport-trade");
    // Purchase and acquisition are for an airport without an owner, so the owner is cleared after
    // the screens that need one.
    gm->airportStates[Selected].owner = 0;
    ShootScreen(ScreenPaths::AirportPurchase, "airport-purchase");
    ShootScreen(ScreenPaths::AirportAcquire, "airport-acquire");
}

INSTANTIATE_TEST_SUITE_P(Sizes, AirportOwnerScreenshotTest, gltest::BothSizes(), gltest::SizeName);

#endif

}  // namespace
