// The online entry list driven through its prefab against the loopback
// server: paging, refused and failed replies, the detail panel and joining.
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/UiHarness.h"
#include "persistence/ServerLink.h"
#include "persistence/ServerReplies.h"
#include "persistence/ServerTestFixture.h"
#include "services/OnlineEntryListScreen.h"
#include "state/PrefKey.h"
#include "state/SceneNames.h"
#include "ui/Theme.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

// Clicks through the online entry list with a loopback server behind it, so that the request, the
// parsing of the reply and the message window take part as they do in play. A test sets the
// server's answer for a path first and then opens the screen, since opening sends the request.
// Buttons and labels are found by their path in the hierarchy, so one screen has to be gone before
// the next is opened. Refusals and failures arrive as a message id with its argument in the game
// manager.
class OnlineEntryListScreenTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        OnlineEntryListScreen::RegisterPrefab();
        // Two scenes with a single object each are enough to tell, through IsLoaded, where the
        // screen leads.
        engine::SceneManager::RegisterScene(std::string(SceneNames::Title), [] { GameObject::Create("Title"); });
        engine::SceneManager::RegisterScene(std::string(SceneNames::Online), [] { GameObject::Create("Online"); });
    }

    // Opens the list and lets its request finish.
    OnlineEntryListScreen* Open() {
        GameObject* root = UiHarness::Open(OnlineEntryListScreen::PrefabPath);
        // The request and its waiting popup get this frame to start; without it the wait below
        // could find no popup yet and end at once.
        UiHarness::Step();
        EXPECT_TRUE(PumpUntil([] { return WaitingPopup() == nullptr; }));
        UiHarness::Step();
        return root->GetComponent<OnlineEntryListScreen>();
    }
    static int RowsShown(const OnlineEntryListScreen& screen) {
        int shown = 0;
        for (const auto& row : screen.rows) shown += row.button->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    static std::string RowText(int row, const char* column) {
        return UiHarness::TextOf("OnlineEntryListScreen/List/Row" + std::to_string(row) + "/" + column);
    }
};

TEST_F(OnlineEntryListScreenTest, PagesHoldTenEntriesAndOnlyPagesWithEntriesCanBeReached) {
    struct Case {
        int sent;
        int held;
        int lastPage;
        int rowsOnLastPage;
    };
    // Twenty entries end on a full page 1 with no empty page after it, 21 add page 2 with a single
    // row, and 250 are held at 200, which fill pages 0 to 19. No entries still leave page 0.
    for (const Case c : {Case{0, 0, 0, 0}, Case{20, 20, 1, 10}, Case{21, 21, 2, 1}, Case{250, 200, 19, 10}}) {
        SCOPED_TRACE(c.sent);
        server.Answer("game/entries", LoopbackServer::EntryListReply(c.sent));
        OnlineEntryListScreen* screen = Open();
        EXPECT_EQ(screen->entryCount, c.held);
        EXPECT_FALSE(screen->previousButton->enabled());
        int pages = 1;
        while (screen->nextButton->enabled()) {
            EXPECT_EQ(RowsShown(*screen), 10) << screen->page;
            ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/NextButton"));
            EXPECT_TRUE(screen->previousButton->enabled());
            ++pages;
        }
        EXPECT_EQ(screen->page, c.lastPage);
        EXPECT_EQ(pages, c.lastPage + 1);
        EXPECT_EQ(RowsShown(*screen), c.rowsOnLastPage);
        if (c.sent == 21) {
            // Ids count up from 1000, so the first row of page 2, entry 2 x 10 + 0, is 1020.
            EXPECT_EQ(RowText(0, "Id"), "Game 1020");
            // Back to page 1: months 11 and 12 of the list are December 1960 and January 1961.
            ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/PreviousButton"));
            EXPECT_EQ(RowText(1, "Date"), "1960-12");
            EXPECT_EQ(RowText(2, "Date"), "1961-01");
            ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/PreviousButton"));
            EXPECT_EQ(RowText(0, "Date"), "1960-01");
            EXPECT_EQ(RowText(0, "Count"), "Players: 2");
        }
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
    }
}

TEST_F(OnlineEntryListScreenTest, ABadReplyIsRefusedWholeAndAFailedRequestShowsMessage69) {
    std::string longRefusal = LoopbackServer::EntryListReply(40);
    // A well-formed list of 40 entries whose closing word alone is changed, so it is refused for
    // its ending and not for its fields.
    longRefusal.replace(longRefusal.rfind('`') + 1, std::string::npos, "BUSY");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int message;
        std::string argument;
    };
    const auto answer = [&](std::string reply) {
        return [this, reply] { server.Answer("game/entries", reply); };
    };
    // Message 15 quotes a reply that was refused, 69 gives the reason a request failed. The first
    // row promises two entries and brings the fields of one; the count 2147483647 times four
    // fields would overflow 32 bits.
    const Case cases[] = {
        {"too few fields", answer("2`1`2`3`4`ENTRIES"), 15, "\"2`1`2`3`4`ENTRIES\""},
        {"negative count", answer("-1`ENTRIES"), 15, "\"-1`ENTRIES\""},
        {"oversized count", answer("2147483647`1`2`3`4`ENTRIES"), 15, "\"2147483647`1`2`3`4`ENTRIES\""},
        {"non-integer", answer("1`1`x`3`4`ENTRIES"), 15, "\"1`1`x`3`4`ENTRIES\""},
        {"refusal word", answer("NO_ACCOUNT"), 15, "\"NO_ACCOUNT\""},
        {"long refusal", answer(longRefusal), 15, ServerReplies::ErrorArgument(longRefusal)},
        {"HTTP 500", [this] { server.Fail("game/entries", 500); }, 69, "\"HTTP 500\""},
        {"no server", [] { GameManager::serverBaseUrl.clear(); }, 69, "\"No server is configured\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        OnlineEntryListScreen* screen = Open();
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->messageId, c.message);
        EXPECT_EQ(gm->dialogArgument, c.argument);
        EXPECT_LT(gm->dialogArgument.size(), 90u);
        EXPECT_EQ(screen->entryCount, 0);
        EXPECT_EQ(RowsShown(*screen), 0);
        screen->CloseDialog();
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
        // The address is static and the last row clears it, so it is set back for what runs next.
        GameManager::serverBaseUrl = server.GameBase();
    }
}

TEST_F(OnlineEntryListScreenTest, AJoinedEntryIsKeptAndEntersTheOnlineGameARefusedOneChangesNothing) {
    server.Answer("game/entries", LoopbackServer::EntryListReply(12));
    OnlineEntryListScreen* screen = Open();
    ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/List/Row2"));
    EXPECT_TRUE(screen->detailPanel->activeSelf());
    // The third row is entry 1000 + 2, and two months on from January 1960 is March.
    EXPECT_EQ(UiHarness::TextOf("OnlineEntryListScreen/Detail/Plate/Id"), "Game: 1002");
    EXPECT_EQ(UiHarness::TextOf("OnlineEntryListScreen/Detail/Plate/Date"), "Started: 1960-03");
    EXPECT_EQ(UiHarness::TextOf("OnlineEntryListScreen/Detail/Plate/Count"), "Players: 4");
    EXPECT_EQ(screen->rows[2].face->color(), Theme::Teal);

    server.Answer("game/join", "FULL");
    ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/Detail/Plate/JoinButton"));
    ASSERT_TRUE(PumpUntil([] { return Window() != nullptr; }));
    UiHarness::Step();
    EXPECT_EQ(Window()->messageId, 15);
    EXPECT_EQ(gm->dialogArgument, "\"FULL\"");
    // A refusal stores nothing and leaves the detail panel open, which the second try below relies
    // on.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::JoinedEntryId));
    // The first window must go, or the next wait would find it and end before the new reply
    // arrives.
    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Ok"));
    UiHarness::Step();

    server.Answer("game/join", "JOINED");
    ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/Detail/Plate/JoinButton"));
    ASSERT_TRUE(PumpUntil([] { return Window() != nullptr; }));
    UiHarness::Step();
    EXPECT_EQ(Window()->messageId, 87);
    EXPECT_EQ(gm->dialogArgument, "1002");
    EXPECT_FALSE(screen->detailPanel->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::JoinedEntryId, -1), 1002);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::JoinState, -1), 0);
    const auto joins = server.Requests("game/join");
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_EQ(joins[1].fields, (std::vector<std::string>{"1002", Primary, Secondary}));

    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Ok"));
    UiHarness::Step(2);
    EXPECT_TRUE(engine::SceneManager::IsLoaded(SceneNames::Online));
}

TEST_F(OnlineEntryListScreenTest, ClosingTheDetailRestoresTheRowsAndBackLeavesForTheTitleWithANewWorld) {
    server.Answer("game/entries", LoopbackServer::EntryListReply(3));
    OnlineEntryListScreen* screen = Open();
    ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/List/Row1"));
    ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/Detail/Plate/CloseButton"));
    EXPECT_FALSE(screen->detailPanel->activeSelf());
    // Opening the detail tinted the row's face; closing has to give the row and its date their
    // usual colours back.
    EXPECT_EQ(screen->rows[1].face->color(), Theme::White);
    EXPECT_EQ(screen->rows[1].dateLabel->color(), Theme::Ink);

    // A mark on the old world: it reads 0 once going back has put a new one in its place.
    gm->currentMonth = 77;
    ASSERT_TRUE(UiHarness::Click("OnlineEntryListScreen/BackButton"));
    UiHarness::Step(2);
    EXPECT_EQ(gm->currentMonth, 0);
    EXPECT_TRUE(engine::SceneManager::IsLoaded(SceneNames::Title));
}

}  // namespace
