// The platform's answers arrive on the game manager's object a frame after
// they were asked for.
#include <gtest/gtest.h>

#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/UiHarness.h"
#include "persistence/NativeBridge.h"
#include "state/StateTest.h"

using engine::UiHarness;

namespace {

// Asks the bridges for platform answers and checks that these arrive by stepping a frame, not
// inside the call that asks. The setup puts both bridges on the started manager's object and
// clears the static fields they answer into, so that a value seen in a test was brought by that
// test's own request.
class NativeBridgeTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::GameObject& manager = Start().gameObject();
        manager.AddComponent<ClipboardBridge>();
        bridge = manager.AddComponent<NativeBridge>();
        NativeBridge::permission.reset();
        ClipboardBridge::lastText.clear();
    }
    NativeBridge* bridge = nullptr;
};

TEST_F(NativeBridgeTest, ThePermissionAnswerComesInTheFrameAfterTheStart) {
    bridge->InitNotifications();
    EXPECT_FALSE(NativeBridge::permission.has_value()) << "never inside the call";
    UiHarness::Step();
    EXPECT_EQ(NativeBridge::permission, "true");
}

TEST_F(NativeBridgeTest, AClipboardRequestReturnsWhatThePreviousOneBrought) {
    ClipboardBridge::SetText("first");
    // The call hands back the text held from before, empty here because the setup cleared it.
    // "first" arrives with the next step, so the second request returns it although the clipboard
    // already holds "second".
    EXPECT_EQ(ClipboardBridge::RequestText(), "");
    UiHarness::Step();
    ClipboardBridge::SetText("second");
    EXPECT_EQ(ClipboardBridge::RequestText(), "first");
    UiHarness::Step();
    EXPECT_EQ(ClipboardBridge::lastText, "second");
    engine::Clipboard::SetText("");
}

}  // namespace
