// Escape is a way back out of the windows that have a close button: the
// airport dialogs, the sheets of the fleet and route lists, the company's
// sheets and the record entry, over a game in its first month.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "app/EveryScreenWorld.h"
#include "app/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/UiHarness.h"
#include "ui/ScreenPaths.h"
#include "ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::UiHarness;

class WindowKeysTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        velmora::app::GameScenes::RegisterAll();
        everyscreen::FirstMonthWithTheLongestName(*gm);
    }
};

TEST_F(WindowKeysTest, EscapeClosesTheWindowOnTop) {
    const std::string_view paths[] = {
        ScreenPaths::AirportFacility,  ScreenPaths::AirportPurchase, ScreenPaths::OwnedAirport,
        ScreenPaths::MilestoneRewards, ScreenPaths::Staff,           ScreenPaths::RecordEntry,
        ScreenPaths::FleetList,        ScreenPaths::RouteList,       ScreenPaths::RouteInfo,
    };
    for (std::string_view path : paths) {
        SCOPED_TRACE(path);
        everyscreen::Kept held;
        everyscreen::Prepare(*gm, path, held);
        GameObject* root = UiHarness::Open(path);
        ASSERT_NE(root, nullptr);
        const engine::Handle<GameObject> kept = root->handle();
        UiHarness::Step(15);
        ASSERT_NE(kept.get(), nullptr);
        UiHarness::PressKey(engine::KeyCode::Escape);
        UiHarness::Step(30);
        EXPECT_TRUE(kept.get() == nullptr || !kept->activeInHierarchy());
        if (kept.get()) GameObject::Destroy(kept.get());
        UiHarness::Step();
    }
}

}  // namespace
