// The walk of the HUD's menus on the real game, headless: every item of the
// menu bar and every entry of the status bar's menu is opened, checked,
// pictured and closed in the table's order; what the script asks of a screen
// is checked while it is open; a walk that cannot be made says why.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/MenuWalk.h"
#include "engine/UiScript.h"
#include "ui/HudMenu.h"
#include "ui/WorldFixture.h"

using velmora::app::MenuWalk;

namespace {

class MenuWalkTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gm = &NewStandardGame();
        Step(30);
        ASSERT_TRUE(ClickText("Click to close")) << "the month's level window, once it has faded in";
        Step(30);
    }
    // Plays the script with the walk's commands; the failure, empty when every line held.
    std::string Play(const std::string& script) {
        MenuWalk walk;
        auto games = walk.Commands();
        auto parsed = engine::UiScript::Parse(script, {}, games);
        if (const auto* error = std::get_if<engine::UiScriptError>(&parsed)) return "unparsed: " + error->message;
        pictures.clear();
        engine::UiScriptPlayer player(
            std::get<std::vector<engine::UiScriptCommand>>(parsed), nullptr,
            [this](const std::string& file) {
                pictures.push_back(file);
                return true;
            },
            games);
        for (int frame = 0; frame < 20000 && !player.done(); ++frame) {
            player.BeforeFrame();
            if (player.done()) break;
            Step(1);
            player.AfterFrame();
        }
        EXPECT_TRUE(player.done());
        return player.failure();
    }
    GameManager* gm = nullptr;
    std::vector<std::string> pictures;
};

TEST_F(MenuWalkTest, EveryItemAndEveryEntryIsOpenedPicturedAndClosedWithItsChecksHolding) {
    gm->currentMonth = 120;          // the Airline menu opens from 1970
    gm->airportStates[7].owner = 1;  // and the Airports menu with an airport of the airline's
    EXPECT_EQ(Play("walk-expect \"Shop\" \"No network connection\"\nwalk-menus\n"), "");
    std::vector<std::string> every;
    const auto& bar = HudMenu::Bar();
    for (size_t g = 0; g < bar.size(); ++g)
        for (const HudMenu::Panel& panel : bar[g].items) every.push_back(MenuWalk::PictureOf(g, panel.caption));
    for (const HudMenu::Entry& entry : HudMenu::StatusBarMenu())
        every.push_back(MenuWalk::PictureOf(bar.size(), entry.caption));
    EXPECT_EQ(pictures, every);
    EXPECT_TRUE(Shown("Next month"));
    EXPECT_FALSE(CompanyStatusBar::instance()->IsMenuOpen()) << "the walk leaves the menu as it found it";
}

TEST_F(MenuWalkTest, WhatTheWalkCannotDoOrFindsWrongNamesItsLine) {
    gm->currentMonth = 120;
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"walk-expect \"Finance\" \"Accounts of month 7\"\nwalk-menus\n",
         "line 2: walk-menus: expect-text \"Accounts of month 7\": the text is not shown"},
        {"walk-expect \"Nowhere\" \"x\"\n", "unparsed: no menu has an entry \"Nowhere\""},
        {"walk-menus now\n", "unparsed: walk-menus takes nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Play(c.script), c.failure);
    }
    gm->currentMonth = 119;
    EXPECT_EQ(Play("walk-menus\n"), "line 1: walk-menus: the Airline menu does not open now (message 135)");
}

}  // namespace
