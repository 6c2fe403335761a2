// Every prefab the game registers, drawn by OpenGL under Xvfb (the gl test,
// which sets VELMORA_GL_TEST=1; skipped elsewhere) over the world and the HUD
// of a game in its first month, at 1280 x 720 and 1920 x 1080: one picture
// each in $VELMORA_SCREENSHOT_DIR/every-screen/, for a person to look at
// every screen side by side. Its checks are the headless test's; this one
// only keeps the pictures and fails on one it could not write.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/EveryScreenWorld.h"
#include "app/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/UiHarness.h"
#include "state/SceneNames.h"
#include "ui/GlShot.h"

namespace {

#ifdef VELMORA_HAS_SDL

using engine::GameObject;
using engine::UiHarness;

class EveryScreenPictureTest : public SizedGlShotTest {
protected:
    void SetUp() override {
        SizedGlShotTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        velmora::app::GameScenes::RegisterAll();
        everyscreen::FirstMonthWithTheLongestName(*gm);
    }
};

TEST_P(EveryScreenPictureTest, EachScreenOverTheWorld) {
    for (const std::string& path : engine::Resources::RegisteredPrefabPaths()) {
        SCOPED_TRACE(path);
        bool part = false;
        for (const auto& p : everyscreen::Parts) part = part || p.path == path;
        if (part) continue;
        engine::SceneManager::LoadScene(SceneNames::World, engine::LoadSceneMode::Single);
        engine::SceneManager::LoadScene(SceneNames::Hud, engine::LoadSceneMode::Additive);
        UiHarness::Step(3);
        everyscreen::Kept held;
        everyscreen::Prepare(*gm, path, held);
        GameObject* root = UiHarness::Open(path);
        ASSERT_NE(root, nullptr);
        UiHarness::Step(15);
        if (held.server) PumpUntil([] { return GameObject::Find("WaitingPopup") == nullptr; });
        std::string name = path;
        for (char& c : name)
            if (c == '/') c = '-';
        EXPECT_TRUE(Shoot("every-screen/" + name)) << path;
        GameObject::Destroy(root);
        UiHarness::Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryScreenPictureTest, gltest::BothSizes(), gltest::SizeName);

#endif

}  // namespace
