// The online menu through its prefab: the slots by how many are open, the
// price of a further slot, the sliding panels, the tutorial's lock, and the
// two requests it sends to the loopback server.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/UiHarness.h"
#include "persistence/ServerTestFixture.h"
#include "services/OnlineMenuScreen.h"
#include "ui/ScreenBase.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

// These tests open the online menu from its prefab, work it by clicks or direct calls, and compare
// its widgets, the open message window and the requests the loopback server recorded. The game
// state a test depends on is set on gm before Open, except the tutorial flag, which is switched
// while the screen is up. UiHarness::Step runs the frames in which windows appear, panels slide
// and the tutorial watcher looks again. Server traffic needs real waiting, so those tests use
// PumpUntil before they read the recorded requests.
class OnlineMenuScreenTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        OnlineMenuScreen::RegisterPrefab();
        // A bare object named Shop stands in at the shop's path, so a test can tell by name that
        // the shop was opened without building the real one.
        engine::Resources::RegisterPrefab(std::string(ScreenBase::ShopPath), [] { return GameObject::Create("Shop"); });
    }
    OnlineMenuScreen* Open(int openSlots) {
        // The count is written before the prefab opens, and the step afterwards gives the screen
        // its first frame before a test looks at it.
        gm->companies[0].onlineSlotCount = openSlots;
        GameObject* root = UiHarness::Open(OnlineMenuScreen::PrefabPath);
        UiHarness::Step();
        return root->GetComponent<OnlineMenuScreen>();
    }
    static bool Shown(const engine::Button* button) { return button->gameObject().activeSelf(); }
    void AnswerYes() {
        // A failed ASSERT in a helper ends the helper but not the test that called it; the test
        // carries on with the failure recorded.
        ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Yes"));
        UiHarness::Step();
    }
};

TEST_F(OnlineMenuScreenTest, AnOpenSlotTogglesItsPanelAClosedOneAsksForTheSlotMessage) {
    gm->screens.acquiredAirport = 5;
    gm->airportStates[5].textB = "KAI";
    gm->airportStates[5].level = -1;
    // With one slot open, slot 0 toggles its panel while slot 1 still asks; 0 and 2 cover both
    // slots closed and both open.
    for (int open : {0, 1, 2}) {
        SCOPED_TRACE(open);
        OnlineMenuScreen* screen = Open(open);
        EXPECT_EQ(screen->airportTextLabel->text(), "KAI");
        EXPECT_EQ(screen->airportStateLabel->text(), "Held online");
        // An open slot's button is the wide tile with the open mark, a closed one the small tile.
        for (int slot = 0; slot < 2; ++slot) {
            const bool isOpen = slot < open;
            EXPECT_EQ(screen->slotButtons[static_cast<size_t>(slot)]->gameObject().rectTransform()->sizeDelta(),
                      isOpen ? engine::Vector2(120, 54) : engine::Vector2(60, 60));
            EXPECT_EQ(screen->slotMarks[static_cast<size_t>(slot)]->enabled(), isOpen);
        }
        for (int slot = 0; slot < 2; ++slot) {
            screen->OpenSlot(slot);
            UiHarness::Step();
            if (slot < open) {
                // The slots' panels follow the menu panel's index 6: slot 0 has panel 7 and slot 1
                // panel 8.
                EXPECT_TRUE(screen->panelOpen[static_cast<size_t>(7 + slot)]) << slot;
                EXPECT_EQ(Window(), nullptr) << slot;
                screen->TogglePanel(7 + slot);
            } else {
                ASSERT_NE(Window(), nullptr) << slot;
                EXPECT_EQ(Window()->messageId, 170);
                // The window must be gone before the next slot is tried, or its check would find
                // this one.
                screen->CloseDialog();
            }
            UiHarness::Step();
        }
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
    }
}

TEST_F(OnlineMenuScreenTest, AFurtherSlotIsAskedForWithAHundredOfTheSecondBalanceAndTheShopOfferedBelow) {
    // The two balances sit on either side of the price: 99 leads to message 58 and the shop, 100
    // to the request.
    for (int balance : {99, 100}) {
        SCOPED_TRACE(balance);
        gm->secondBalance = balance;
        OnlineMenuScreen* screen = Open(0);
        ASSERT_TRUE(Shown(screen->slotButtons[0]));
        ASSERT_TRUE(UiHarness::Click("OnlineMenuScreen/Menu/Slot0Button"));
        UiHarness::Step();
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->messageId, 170);
        AnswerYes();
        UiHarness::Step(10);  // past the 0.3 s of the delayed question
        if (balance < 100) {
            ASSERT_NE(Window(), nullptr);
            EXPECT_EQ(Window()->messageId, 58);
            AnswerYes();
            EXPECT_NE(GameObject::Find("Shop"), nullptr);
            EXPECT_EQ(server.Count("game/slot"), 0u);
        } else {
            // Waiting for the popup to go as well means the reply has been dealt with before the
            // windows are checked.
            ASSERT_TRUE(PumpUntil([&] { return server.Count("game/slot") == 1 && WaitingPopup() == nullptr; }));
            EXPECT_EQ(server.Requests("game/slot")[0].fields, (std::vector<std::string>{Primary, Secondary}));
            EXPECT_EQ(Window(), nullptr);
        }
        EXPECT_EQ(gm->secondBalance, balance);  // only the server changes it
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
    }
}

TEST_F(OnlineMenuScreenTest, OpeningAPanelClosesTheOthersAndTogglingAnOpenOneOnlyClosesIt) {
    OnlineMenuScreen* screen = Open(2);
    const auto x = [&](int p) { return screen->panels[static_cast<size_t>(p)]->transform().position().x; };
    // Anchors lie in pairs, closed then open: panel 6 slides between anchors 12 and 13, panel 8
    // between 16 and 17.
    const auto anchorX = [&](int p, bool open) {
        return screen->panelAnchors[static_cast<size_t>(2 * p + (open ? 1 : 0))]->transform().position().x;
    };
    ASSERT_TRUE(UiHarness::Click("OnlineMenuScreen/Menu/MenuButton"));
    UiHarness::Step(8);  // the 0.2 s slide
    EXPECT_TRUE(screen->panelOpen[6]);
    EXPECT_FLOAT_EQ(x(6), anchorX(6, true));

    // One call moves two panels: 8 slides in while 6, still open from the click, slides out.
    screen->TogglePanel(8);
    UiHarness::Step(8);
    EXPECT_TRUE(screen->panelOpen[8]);
    EXPECT_FALSE(screen->panelOpen[6]);
    EXPECT_FLOAT_EQ(x(6), anchorX(6, false));
    EXPECT_FLOAT_EQ(x(8), anchorX(8, true));

    screen->TogglePanel(8);
    UiHarness::Step(8);
    EXPECT_FALSE(screen->panelOpen[8]);
    EXPECT_FALSE(screen->panelOpen[6]);
    EXPECT_FLOAT_EQ(x(8), anchorX(8, false));
    EXPECT_FLOAT_EQ(x(6), anchorX(6, false));
}

TEST_F(OnlineMenuScreenTest, DuringTheTutorialTheSlotsDoNothingAndTheirButtonsHide) {
    OnlineMenuScreen* screen = Open(0);
    ASSERT_TRUE(Shown(screen->slotButtons[0]) && Shown(screen->slotButtons[1]));
    gm->tutorialActive = true;
    // The calls come before the watcher has had time to hide the buttons, so they show that
    // OpenSlot itself refuses during the tutorial. With no slot open it would otherwise raise
    // message 170.
    screen->OpenSlot(0);
    screen->OpenSlot(1);
    UiHarness::Step();
    EXPECT_EQ(Window(), nullptr);
    UiHarness::Step(31);  // the watcher's next look, a second on
    EXPECT_FALSE(Shown(screen->slotButtons[1]));
    gm->tutorialActive = false;
    UiHarness::Step(31);
    EXPECT_TRUE(Shown(screen->slotButtons[1]));
}

TEST_F(OnlineMenuScreenTest, TheMenuRequestIsSentWithTheAccountAfterYesToMessage164) {
    Open(0);
    ASSERT_TRUE(UiHarness::Click("OnlineMenuScreen/Menu/MenuButton"));
    // The panel has to finish sliding in before its request button is clicked.
    UiHarness::Step(8);
    ASSERT_TRUE(UiHarness::Click("OnlineMenuScreen/Panel6/RequestButton"));
    UiHarness::Step();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->messageId, 164);
    // Opening the question sends nothing; the request leaves after Yes.
    EXPECT_EQ(server.Count("game/menu"), 0u);
    AnswerYes();
    ASSERT_TRUE(PumpUntil([&] { return server.Count("game/menu") == 1 && WaitingPopup() == nullptr; }));
    EXPECT_EQ(server.Requests("game/menu")[0].fields, (std::vector<std::string>{Primary, Secondary}));
    EXPECT_EQ(Window(), nullptr);  // the reply is not read
}

}  // namespace
