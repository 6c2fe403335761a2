// The settings, the language picker and the quit dialog in a game being
// played, headless: opened from the status bar's menu, their changes reach
// the HUD at once, and quitting goes out through the continue save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "persistence/GameFiles.h"
#include "support/AssetsWithTables.h"
#include "support/FileResultAssert.h"
#include "ui/QuitDialog.h"
#include "ui/UiKit.h"
#include "ui/WorldFixture.h"

using engine::UiHarness;
namespace fs = std::filesystem;

namespace {

class SettingsInWorldTest : public WorldTest {
protected:
    void TearDown() override {
        WorldTest::TearDown();
        if (!realAssets_.empty()) {
            engine::Application::SetAssetsPath(realAssets_);
            engine::Resources::UnloadUnusedAssets();
            fs::remove_all(copy_);
        }
    }
    // The game's assets with a HUD and a menu table in language 2, the only ones it has.
    void UseAssetsWithAHudTable() {
        realAssets_ = engine::Application::assetsPath();
        copy_ = fs::path(engine::Application::persistentDataPath()) / "assets-hud2";
        fs::remove_all(copy_);
        UseAssetsWithTables(copy_, "<GameHud2><month_format>Mois {0}</month_format></GameHud2>"
                                   "<HudMenu2><airline>Compagnie</airline></HudMenu2>");
    }

    std::string realAssets_;
    fs::path copy_;
};

TEST_F(SettingsInWorldTest, ALanguageChosenThroughTheSettingsRefreshesTheOpenHudAtOnce) {
    UseAssetsWithAHudTable();
    GameManager& gm = NewStandardGame();
    ASSERT_EQ(Hud().menuLabels[0]->text(), "Airline");
    Bar().OpenMenuItem(0);
    ASSERT_TRUE(UiHarness::Click("SettingsScreen/Sheet/LanguageButton"));
    ASSERT_TRUE(UiHarness::Click("LanguagePicker/Sheet/Language2"));
    ASSERT_TRUE(UiHarness::Click("LanguagePicker/Sheet/OkButton"));
    Step();
    EXPECT_EQ(gm.language, 2);
    EXPECT_EQ(Hud().menuLabels[0]->text(), "Compagnie");
    EXPECT_EQ(Hud().monthText->text(), "Mois " + std::to_string(gm.currentMonth % 12 + 1));
    EXPECT_EQ(gm.monthNames[0], "Janvier");  // the world's texts of the new language
    EXPECT_NE(UiHarness::Find("SettingsScreen"), nullptr);  // the settings stay open under it

    // A language without a HUD table: the English captions, not those of the language before.
    ASSERT_TRUE(UiHarness::Click("SettingsScreen/Sheet/LanguageButton"));
    ASSERT_TRUE(UiHarness::Click("LanguagePicker/Sheet/Language3"));
    ASSERT_TRUE(UiHarness::Click("LanguagePicker/Sheet/OkButton"));
    Step();
    EXPECT_EQ(Hud().menuLabels[0]->text(), "Airline");
}

TEST_F(SettingsInWorldTest, TheRouteDisplayChosenInTheSettingsShowsOnTheHudsButton) {
    GameManager& gm = NewStandardGame();
    gm.qualityLevel = 0;
    Hud().ShowQualityButtons();
    const std::string before = UiKit::Caption(*Hud().qualityButton)->text();
    Bar().OpenMenuItem(0);
    ASSERT_TRUE(UiHarness::Click("SettingsScreen/Sheet/Quality2"));
    ASSERT_TRUE(UiHarness::Click("SettingsScreen/Sheet/ApplyButton"));
    EXPECT_EQ(gm.qualityLevel, 2);
    EXPECT_EQ(UiKit::Caption(*Hud().qualityButton)->text(), Hud().qualitySprites[2]);
    EXPECT_NE(before, Hud().qualitySprites[2]);
}

TEST_F(SettingsInWorldTest, QuittingThroughTheDialogWritesTheContinueSlotOnTheWayOut) {
    GameManager& gm = NewStandardGame();
    gm.currentMonth = 7;
    ASSERT_FALSE(GameFiles::SlotExists(GameFiles::ContinueSlot));
    UiHarness::Open(QuitDialog::PrefabPath);
    Step();
    ASSERT_TRUE(UiHarness::Click("QuitDialog/Sheet/YesButton"));
    ASSERT_TRUE(engine::Runtime::quitRequested());
    EXPECT_TRUE(engine::Runtime::SendApplicationQuit());  // what the frame loop does next
    ASSERT_TRUE(Done(GameFiles::Load(GameFiles::ContinueSlot)));
    EXPECT_EQ(gm.currentMonth, 7);
}

}  // namespace
