// The online entry list (with and without its detail panel) and the online
// menu drawn by OpenGL under Xvfb at 1280 x 720 and 1920 x 1080 (the gl test,
// which sets VELMORA_GL_TEST=1; skipped elsewhere), saved as PNG files, and
// checked for text that stays inside its box and ink where the rows are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "persistence/ServerTestFixture.h"
#include "services/OnlineEntryListScreen.h"
#include "services/OnlineMenuScreen.h"
#include "services/LeaderboardScreen.h"
#include "services/ShopPanel.h"
#include "engine/File.h"
#include "persistence/GameCenterLink.h"
#include "persistence/LocalLeaderboard.h"
#include "persistence/SandboxStore.h"
#include "support/ScreenProbe.h"
#include "ui/MessagePopup.h"
#include "ui/GlShot.h"

using namespace engine;
using screenprobe::ExpectTextInsideBoxes;

namespace {

#ifdef VELMORA_HAS_SDL

// Screens are opened from their prefabs, brought to a settled state, captured with Shoot and then
// judged in two ways: text must fit its box, and chosen objects must contain enough ink. The
// loopback server, the sandbox store or a prepared leaderboard file supplies the content, so it
// has to be in place before the screen opens. Captures come after pumping and a few frames, since
// one taken too early would show a waiting popup or a moving panel. The tests are parameterised
// and run once for each window size.
class OnlineScreenshotTest : public SizedGlShotTest {
protected:
    void SetUp() override {
        SizedGlShotTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the set-up below would go on regardless.
        if (IsSkipped() || HasFatalFailure()) return;
        ConnectToLoopback(*gm, server);
        OnlineEntryListScreen::RegisterPrefab();
        OnlineMenuScreen::RegisterPrefab();
        ShopPanel::RegisterPrefab();
        LeaderboardScreen::RegisterPrefab();
        MessagePopup::RegisterPrefab();
    }

    static GameObject* WaitingPopup() { return GameObject::Find("WaitingPopup"); }

    // Pixels inside the object's rectangle that differ clearly from its middle-left edge colour.
    static int InkIn(const Texture2D& t, const GameObject& o) {
        // Corner 0 is taken as the lower left and corner 2 as the upper right, and world units are
        // used directly as pixels.
        const auto c = o.rectTransform()->GetWorldCorners();
        // Screen y counts upwards while the rows are stored from the top, so the row is flipped.
        // At 1280 x 720 the pixel (0, 0) starts at index 719 * 1280 * 4 = 3,681,280. There is no
        // range check, so the object must lie within the image.
        auto at = [&](int x, int y) {
            const auto* px = &t.pixels()[(static_cast<size_t>(t.height() - 1 - y) * static_cast<size_t>(t.width()) +
                                          static_cast<size_t>(x)) * 4];
            return px[0] + px[1] + px[2];
        };
        // Two pixels are left off at each side so that a border or a blended edge does not count
        // as ink.
        const int y0 = static_cast<int>(c[0].y) + 2, y1 = static_cast<int>(c[2].y) - 2;
        const int x0 = static_cast<int>(c[0].x) + 2, x1 = static_cast<int>(c[2].x) - 2;
        // One pixel at the middle of the left edge gives the background. With a channel sum of 600
        // there, a pixel of 449 counts as ink and one of 450 does not, so the object needs plain
        // background at that spot.
        const int face = at(x0, (y0 + y1) / 2);
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ink += std::abs(at(x, y) - face) > 150 ? 1 : 0;
        return ink;
    }

    LoopbackServer server;
};

TEST_P(OnlineScreenshotTest, TheEntryListAndItsDetailPanelShowTheirTextsInsideTheirBoxes) {
    // The reply is set before the screen opens, because opening it is what asks for the list.
    server.Answer("game/entries", LoopbackServer::EntryListReply(12));
    GameObject* root = UiHarness::Open(OnlineEntryListScreen::PrefabPath);
    UiHarness::Step();
    // The waiting popup disappears once the list has been answered; the rows are not ready to be
    // clicked before that.
    ASSERT_TRUE(PumpUntil([] { return WaitingPopup() == nullptr; }));
    auto* screen = root->GetComponent<OnlineEntryListScreen>();
    ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/List/Row1"));
    ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/Detail/Plate/CloseButton"));
    screen->SelectRow(1);  // selected look, without the panel covering it
    screen->detailPanel->SetActive(false);
    auto list = Shoot("online-entries");
    ASSERT_TRUE(list);
    ExpectTextInsideBoxes(*root);
    // Row 0 is checked in the plain look and row 1 in the selected one, as the two may use
    // different colours.
    EXPECT_GT(InkIn(*list, screen->rows[0].idLabel->gameObject()), 50) << "row text is drawn";
    EXPECT_GT(InkIn(*list, screen->rows[1].dateLabel->gameObject()), 50) << "selected row text is drawn";
    EXPECT_GT(InkIn(*list, *UiHarness::Find("OnlineEntryListScreen/Heading")), 100) << "the heading is drawn";

    // The panel still holds the texts of the row selected above, so showing it again is enough.
    screen->detailPanel->SetActive(true);
    auto detail = Shoot("online-entry-detail");
    ASSERT_TRUE(detail);
    ExpectTextInsideBoxes(*root);
    EXPECT_GT(InkIn(*detail, screen->detailId->gameObject()), 50) << "the detail is drawn";
}

TEST_P(OnlineScreenshotTest, TheOnlineMenuWithItsRequestPanelOpenShowsItsTextsInsideTheirBoxes) {
    gm->screens.acquiredAirport = 3;
    gm->airportStates[3].textB = "BRQ";
    GameObject* root = UiHarness::Open(OnlineMenuScreen::PrefabPath);
    UiHarness::Step();
    auto* screen = root->GetComponent<OnlineMenuScreen>();
    screen->TogglePanel(OnlineMenuScreen::MenuPanel);
    // These frames go past the slide, so the capture and the panel's corners both belong to its
    // final place.
    UiHarness::Step(10);
    auto menu = Shoot("online-menu");
    ASSERT_TRUE(menu);
    ExpectTextInsideBoxes(*root);
    // The limit is higher than for a label because the whole panel is measured, with all that is
    // drawn on it.
    EXPECT_GT(InkIn(*menu, *screen->panels[6]), 500) << "the request panel slid in";
    EXPECT_GT(InkIn(*menu, screen->airportTextLabel->gameObject()), 50) << "the airport is drawn";
}

TEST_P(OnlineScreenshotTest, TheShopWithItsPricesAndTheSandboxPaymentSheetShowTheirTextsInsideTheirBoxes) {
    // With no delay the store answers as soon as it is asked. The setting is on a shared instance,
    // not on this test's own objects.
    SandboxStore::Instance().answerSeconds = 0;
    GameObject* root = UiHarness::Open(ShopPanel::PrefabPath);
    UiHarness::Step();
    auto* shop = root->GetComponent<ShopPanel>();
    // The buy buttons turn on when the prices have arrived, which makes them the sign that the
    // price labels can be captured.
    ASSERT_TRUE(PumpUntil([&] { return shop->packButtons[1]->enabled(); }));
    UiHarness::Step(5);
    auto prices = Shoot("shop");
    ASSERT_TRUE(prices);
    ExpectTextInsideBoxes(*root);
    EXPECT_GT(InkIn(*prices, shop->priceLabels[1]->gameObject()), 20) << "the price is drawn";
    EXPECT_GT(InkIn(*prices, shop->amountLabels[0]->gameObject()), 50) << "the amount is drawn";
    EXPECT_GT(InkIn(*prices, *UiHarness::Find("InAppVC/Card/SandboxNote")), 50) << "the sandbox note is drawn";

    ASSERT_TRUE(UiHarness::Click("InAppVC/Card/Pack1/PackButton1"));
    ASSERT_TRUE(PumpUntil([] { return GameObject::Find("SandboxPaymentSheet") != nullptr; }));
    UiHarness::Step(5);
    auto sheet = Shoot("shop-payment");
    ASSERT_TRUE(sheet);
    // The text check starts at the sheet's card, so the shop behind it, already checked above, is
    // not measured again.
    GameObject* card = UiHarness::Find("SandboxPaymentSheet/Card");
    ExpectTextInsideBoxes(*card);
    EXPECT_GT(InkIn(*sheet, *UiHarness::Find("SandboxPaymentSheet/Card/Product")), 50) << "the product is drawn";
    // Cancelling closes the payment that the click on the pack began, so the test does not end
    // with one still open.
    ASSERT_TRUE(UiHarness::Click("SandboxPaymentSheet/Card/CancelButton"));
}

TEST_P(OnlineScreenshotTest, TheLeaderboardListsItsRowsInsideTheirBoxes) {
    const std::string board(GameCenterLink::LeaderboardId);
    // A line holds board, name, value and date, separated by tabs. The values fall from line to
    // line, so the first and third rows are the same whether the list is sorted or read in file
    // order. The first two values are too large for a signed 32-bit integer, and the longest also
    // tests the width of its box.
    ASSERT_TRUE(File::WriteAllTextAtomic(LocalLeaderboard::FilePath(),
                                         board + "\tHarbour Air Transport\t9123456789012\t2026-12-24\n" + board +
                                             "\tSkyline\t3000000000\t2026-12-01\n" + board +
                                             "\tNorthwind\t48000000\t2026-11-17\n"));
    GameObject* root = UiHarness::Open(LeaderboardScreen::PrefabPath);
    UiHarness::Step(5);
    auto shot = Shoot("leaderboard");
    ASSERT_TRUE(shot);
    ExpectTextInsideBoxes(*root);
    auto* screen = root->GetComponent<LeaderboardScreen>();
    EXPECT_GT(InkIn(*shot, screen->nameLabels[0]->gameObject()), 50) << "the first airline is drawn";
    EXPECT_GT(InkIn(*shot, screen->valueLabels[2]->gameObject()), 50) << "the third value is drawn";
}

// A test added above with TEST_P runs at both sizes through this line, and SizeName supplies the
// ending of its name.
INSTANTIATE_TEST_SUITE_P(Sizes, OnlineScreenshotTest, gltest::BothSizes(), gltest::SizeName);

#endif

}  // namespace
