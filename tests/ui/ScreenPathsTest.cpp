// The screens opened by name: each one not built yet has no prefab, so that
// the work that builds it must also take it off the list of screens to come,
// and the HUD's own prefabs are all there.
#include <gtest/gtest.h>

#include <string>

#include "app/GameScenes.h"
#include "engine/Resources.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/CompanyStatusBar.h"
#include "ui/GameHud.h"
#include "ui/ScreenPaths.h"

TEST(ScreenPathsTest, AScreenStillToComeHasNoPrefabAndTheHudsPrefabsAreRegistered) {
    velmora::app::GameScenes::RegisterAll();
    for (std::string_view path : ScreenPaths::NotBuiltYet())
        EXPECT_FALSE(engine::Resources::HasPrefab(path)) << path << " is built: take it off ScreenPaths::NotBuiltYet";
    for (std::string_view path : {GameHud::PrefabPath, GameHud::WaitPanelPath, GameHud::RivalBannerPath,
                                  CompanyStatusBar::PrefabPath, CompanyLevelPopup::PrefabPath,
                                  ScreenPaths::MonthTransition})
        EXPECT_TRUE(engine::Resources::HasPrefab(path)) << path;
}
