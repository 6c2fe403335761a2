// Every prefab the game registers, built headless over a game in its first
// month (an aircraft bought, a route flown, an airport owned): each one is
// instantiated, woken, started and laid out at both window sizes with no
// warning or error in the log, its root stays up, every text fits its box and
// reads against the face behind it, and it goes again cleanly. The paths come from the engine's list, so a
// screen registered tomorrow is built here without a line more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/EveryScreenWorld.h"
#include "app/GameScenes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/UiHarness.h"
#include "support/ScreenProbe.h"
#include "ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::UiHarness;

struct WindowSize {
    int width, height;
};
void PrintTo(const WindowSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

using Case = std::tuple<std::string, WindowSize>;

// Long enough for a screen's first coroutines and its slide-in to finish.
constexpr int SettleFrames = 15;

class EveryScreenTest : public UiTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const WindowSize size = std::get<1>(GetParam());
        engine::Screen::SetSize(size.width, size.height);
        velmora::app::GameScenes::RegisterAll();
        everyscreen::FirstMonthWithTheLongestName(*gm);
    }

    everyscreen::Kept held;
};

TEST_P(EveryScreenTest, IsBuiltStartedLaidOutAndDestroyedCleanly) {
    const std::string& path = std::get<0>(GetParam());
    for (const auto& part : everyscreen::Parts)
        if (part.path == path) GTEST_SKIP() << part.why;
    everyscreen::Prepare(*gm, path, held);

    engine::LogCapture log;
    GameObject* root = UiHarness::Open(path);
    ASSERT_NE(root, nullptr) << path << " builds no object";
    const engine::Handle<GameObject> kept = root->handle();
    UiHarness::Step(SettleFrames);
    if (held.server) {
        ASSERT_TRUE(PumpUntil([] { return GameObject::Find("WaitingPopup") == nullptr; })) << "no reply";
        UiHarness::Step();
    }
    ASSERT_NE(kept.get(), nullptr) << path << " was destroyed as it started";
    EXPECT_TRUE(root->activeInHierarchy()) << path << " is not shown";
    screenprobe::ExpectTextInsideBoxes(*root);
    screenprobe::ExpectReadableText(*root);
    EXPECT_EQ(log.problems(), std::vector<std::string>{}) << path << " as it was built, started and laid out";

    GameObject::Destroy(root);
    UiHarness::Step();
    EXPECT_EQ(log.problems(), std::vector<std::string>{}) << path << " as it was destroyed";
}

// The prefabs the game registers, each at both window sizes. The engine's
// list is read after the game's screens have registered, at test discovery:
// every test of this program runs with them registered.
std::vector<std::string> RegisteredPaths() {
    velmora::app::GameScenes::RegisterScreens();
    return engine::Resources::RegisteredPrefabPaths();
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = std::get<0>(info.param);
    for (char& c : name)
        if (c == '/') c = '_';
    const WindowSize size = std::get<1>(info.param);
    return name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenTest,
                         testing::Combine(testing::ValuesIn(RegisteredPaths()),
                                          testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080})),
                         CaseName);

}  // namespace
