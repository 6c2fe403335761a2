// Where the online screens are reached in the game as it boots: the title
// opens the entry list, a joined entry leads into the online game, which
// shows the online menu and goes back to the title.
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "persistence/ServerTestFixture.h"
#include "state/PrefKey.h"
#include "state/SceneNames.h"
#include "support/LoopbackServer.h"
#include "support/ScreenProbe.h"
#include "ui/WorldFixture.h"

namespace {

using engine::UiHarness;

class OnlineEntryPointsTest : public WorldTest {
protected:
    LoopbackServer server;
};

TEST_F(OnlineEntryPointsTest, TheTitleLeadsToTheEntriesAJoinedEntryToTheOnlineMenuAndBack) {
    engine::PlayerPrefs::SetInt(PrefKey::PrefsInitialized, 1);
    engine::PlayerPrefs::SetString(PrefKey::ServerUrl, server.GameBase());
    server.Answer("game/entries", LoopbackServer::EntryListReply(4));
    server.Answer("game/join", "JOINED");
    BootToTitle();
    screenprobe::Click("TitleScreen/MainPanel/OnlineButton");
    ASSERT_TRUE(PumpUntil([] { return screenprobe::Shown("OnlineEntryListScreen/List/Row3"); }));
    screenprobe::Click("OnlineEntryListScreen/List/Row1");
    screenprobe::Click("OnlineEntryListScreen/Detail/Plate/JoinButton");
    ASSERT_TRUE(PumpUntil([] { return screenprobe::MessageShown() == MessageId::JoinedOnlineGame; }));
    Step();
    ASSERT_TRUE(ClickText("OK"));
    Step(30);
    ASSERT_TRUE(engine::SceneManager::IsLoaded(SceneNames::Online));
    EXPECT_TRUE(screenprobe::Shown("OnlineMenuScreen/Menu/MenuButton"));
    EXPECT_TRUE(Shown("Online game"));

    ASSERT_TRUE(ClickText("Back to the title"));
    Step(60);
    EXPECT_TRUE(engine::SceneManager::IsLoaded(SceneNames::Title));
    EXPECT_TRUE(screenprobe::Shown("TitleScreen/MainPanel/OnlineButton"));
}

}  // namespace
