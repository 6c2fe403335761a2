// Server requests against the loopback server, with the client's clock
// stepped: the wire format, the five attempts of five seconds in real time,
// transport failures, abandoned requests, the shared waiting popup, requests
// that are never sent, and certificates that are checked.
#include <gtest/gtest.h>

#include "actions/airports/UpdateAirportFigures.h"
#include "engine/Debug.h"
#include "engine/Http.h"
#include "engine/Time.h"
#include "engine/UiHarness.h"
#include "persistence/GameFiles.h"
#include "persistence/ServerLink.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerReplies.h"
#include "persistence/ServerRequests.h"
#include "persistence/ServerTestFixture.h"
#include "persistence/WorkerJob.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

class ServerLinkTest : public ServerTest {
protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        ServerTest::TearDown();
    }
    static size_t WaitingPopups() {
        size_t n = 0;
        for (GameObject* o : GameObject::FindGameObjectsWithTag("Untagged"))
            n += o->name() == "WaitingPopup" && !o->isDestroyed() ? 1 : 0;
        return n;
    }
};

TEST_F(ServerLinkTest, TheReplyComesOnceToItsOwnerAndTheLogKeepsNoAccountNoBodyAndNoWholeReply) {
    const std::string reply = LoopbackServer::EntryListReply(30);
    ASSERT_GT(reply.size(), 200u);
    server.Answer("game/entries", reply);
    engine::LogCapture log;
    ReplyScreen* screen = NewReplyScreen();
    screen->SendRequest(ServerRequests::EntryList(*gm));
    EXPECT_NE(WaitingPopup(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !screen->replies->empty(); }));
    UiHarness::Step(10, 1.0);

    ASSERT_EQ(screen->replies->size(), 1u);
    EXPECT_EQ(screen->replies->front().text, reply);
    EXPECT_EQ(WaitingPopup(), nullptr);
    EXPECT_EQ(Window(), nullptr);
    const auto requests = server.Requests("game/entries");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].fields, (std::vector<std::string>{Primary, Secondary}));
    EXPECT_EQ(requests[0].client, ServerProtocol::GameClient);
    EXPECT_EQ(requests[0].contentType, ServerProtocol::ContentType);
    EXPECT_TRUE(requests[0].prefixed);

    EXPECT_TRUE(log.Contains("server request: entries"));
    EXPECT_TRUE(log.Contains("server reply to entries: " + reply.substr(0, 60)));
    const std::string body = GameFiles::EncodeText(std::string(Primary) + "`" + Secondary);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(Primary), std::string::npos) << line;
        EXPECT_EQ(line.find(Secondary), std::string::npos) << line;
        EXPECT_EQ(line.find(body), std::string::npos) << line;
        EXPECT_EQ(line.find(reply), std::string::npos) << "a whole reply in the log";
    }
}

// The requests whose screens are built elsewhere (the HUD's leave and charge,
// the airport picker's airport states) reach the server with their fields,
// and the success replies read as their screens expect.
TEST_F(ServerLinkTest, TheHudAndPickerRequestsCarryTheirFieldsAndTheirRepliesRead) {
    struct Case {
        OutgoingRequest request;
        std::vector<std::string> fields;
        std::string_view word;
    };
    const Case cases[] = {
        {ServerRequests::Leave(*gm), {"LEAVE", Primary, Secondary}, ServerProtocol::AccountOkReply},
        {ServerRequests::Charge(*gm), {Primary, Secondary}, ServerProtocol::ChargeOkReply},
        {ServerRequests::AirportState(*gm), {Primary, Secondary}, ServerProtocol::AirportStateOk},
    };
    ReplyScreen* screen = NewReplyScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.path);
        screen->replies->clear();
        screen->SendRequest(c.request);
        ASSERT_TRUE(PumpUntil([&] { return !screen->replies->empty(); }));
        const auto requests = server.Requests("game/" + c.request.path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].fields, c.fields);
        EXPECT_TRUE(ServerReplies::LastFieldIs(screen->replies->front().text, c.word));
    }
    const auto& rows = screen->replies->front().airportStates;
    ASSERT_TRUE(rows);
    actions::Perform(*gm, UpdateAirportFigures{*rows});
    EXPECT_EQ(gm->airports[7].onlineValue, 7);
    EXPECT_EQ(gm->airports[7].state, 1);
}

// The attempt's five seconds are real time, so a paused game (time scale 0) gives up too.
TEST_F(ServerLinkTest, ASilentServerGetsFiveAttemptsOfFiveSecondsThenMessage69AlsoWhilePaused) {
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        LoopbackServer silent;
        silent.Silence("game/entries");
        GameManager::serverBaseUrl = silent.GameBase();
        engine::Time::SetTimeScale(scale);
        ReplyScreen* screen = NewReplyScreen();
        screen->SendRequest(ServerRequests::EntryList(*gm));
        for (size_t attempt = 1; attempt <= 5; ++attempt) {
            ASSERT_TRUE(PumpUntil([&] { return silent.Count("game/entries") == attempt; })) << attempt;
            UiHarness::Step(5, 1.0);  // exactly 5.0 s: the attempt still waits
            EXPECT_EQ(engine::Http::runningCount(), 1) << attempt;
            EXPECT_EQ(Window(), nullptr) << attempt;
            UiHarness::Step(1, 1.0);  // past 5 s: given up
        }
        UiHarness::Step();
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->messageId, 69);
        EXPECT_EQ(gm->dialogArgument, "\"The server did not answer.\"");
        EXPECT_TRUE(screen->replies->empty());
        EXPECT_EQ(WaitingPopup(), nullptr);
        EXPECT_EQ(engine::Http::runningCount(), 0);
        UiHarness::Step(30, 1.0);
        EXPECT_EQ(silent.Count("game/entries"), 5u);
        screen->CloseDialog();
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
    }
}

TEST_F(ServerLinkTest, ATransportFailureEndsTheRequestAtOnceWithMessage69) {
    struct Case {
        const char* name;
        std::function<std::string()> arrange;  // the base address to use
        size_t attempts;                       // that reached the loopback server
        std::string argumentHolds;
    };
    const Case cases[] = {
        {"HTTP 500", [&] { server.Fail("game/entries", 500); return server.GameBase(); }, 1, "HTTP 500"},
        {"reset", [&] { server.Reset("game/entries"); return server.GameBase(); }, 1, "reset"},
        {"refused", [] { return LoopbackServer::RefusedBase(); }, 0, ""},
        {"no network", [&] { engine::Http::SetBackend(nullptr); return server.GameBase(); }, 0,
         "the network is not available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::serverBaseUrl = c.arrange();
        const size_t before = server.Count("game/entries");
        ReplyScreen* screen = NewReplyScreen();
        screen->SendRequest(ServerRequests::EntryList(*gm));
        ASSERT_TRUE(PumpUntil([] { return Window() != nullptr; }));
        UiHarness::Step(40, 1.0);  // no second attempt follows
        EXPECT_EQ(server.Count("game/entries") - before, c.attempts);
        EXPECT_EQ(Window()->messageId, 69);
        EXPECT_NE(gm->dialogArgument.find(c.argumentHolds), std::string::npos) << gm->dialogArgument;
        EXPECT_NE(gm->dialogArgument, "\"The server did not answer.\"");
        EXPECT_TRUE(screen->replies->empty());
        EXPECT_EQ(WaitingPopup(), nullptr);
        EXPECT_EQ(engine::Http::runningCount(), 0);
        screen->CloseDialog();
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
    }
    engine::Http::SetBackend(engine::Http::MakeCurlBackend());
}

// Only a 2xx status is a reply: a redirect's body (here the success word of
// the request) is never taken as the server's answer.
TEST_F(ServerLinkTest, AStatusOutsideTwoHundredsIsAFailureWhateverItsBodySays) {
    struct Case {
        OutgoingRequest request;
        int status;
        std::string_view body;
    };
    const Case cases[] = {
        {ServerRequests::Join(1001, *gm), 302, ServerProtocol::JoinOk},
        {ServerRequests::AcquireAirport(7, "Harbour", "HRB", *gm), 301, ServerProtocol::AcquireOk},
        {ServerRequests::Charge(*gm), 399, ServerProtocol::ChargeOkReply},
        {ServerRequests::AirportState(*gm), 300, ServerProtocol::AirportStateOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.path);
        server.Set("game/" + c.request.path, {LoopbackServer::Kind::Status, std::string(c.body), c.status});
        ReplyScreen* screen = NewReplyScreen();
        screen->SendRequest(c.request);
        ASSERT_TRUE(PumpUntil([] { return Window() != nullptr; }));
        UiHarness::Step();
        EXPECT_EQ(Window()->messageId, 69);
        EXPECT_NE(gm->dialogArgument.find("HTTP " + std::to_string(c.status)), std::string::npos) << gm->dialogArgument;
        EXPECT_TRUE(screen->replies->empty());
        screen->CloseDialog();
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
    }
}

// A request that changes something on the server may have arrived even when
// no answer came: it is sent once, and the player is told the server did not
// answer. (Reads keep their five attempts, above.)
TEST_F(ServerLinkTest, ARequestThatChangesStateIsSentOnceToASilentServer) {
    const OutgoingRequest requests[] = {
        ServerRequests::Leave(*gm),       ServerRequests::Charge(*gm), ServerRequests::Join(1001, *gm),
        ServerRequests::AcquireAirport(7, "Harbour", "HRB", *gm), ServerRequests::Menu(*gm),
        ServerRequests::Slot(*gm),
    };
    for (const OutgoingRequest& request : requests) {
        SCOPED_TRACE(request.path);
        EXPECT_FALSE(request.read);
        const std::string path = "game/" + request.path;
        server.Silence(path);
        ReplyScreen* screen = NewReplyScreen();
        screen->SendRequest(request);
        ASSERT_TRUE(PumpUntil([&] { return server.Count(path) == 1; }));
        UiHarness::Step(40, 1.0);  // long past five attempts
        EXPECT_EQ(server.Count(path), 1u);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->messageId, 69);
        EXPECT_EQ(gm->dialogArgument, "\"The server did not answer.\"");
        EXPECT_EQ(engine::Http::runningCount(), 0);
        screen->CloseDialog();
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
    }
}

// A reply is held only up to its limit: one that declares more, or a stream
// that never ends, is cut as it passes the limit (no game time passes here, so
// no time-out can be what ends it), and the reply at the limit still comes.
TEST_F(ServerLinkTest, AReplyPastItsLimitIsCutAtTheLimitAndOneAtTheLimitComes) {
    const size_t limit = ServerProtocol::MaxReplyBytes;
    struct Case {
        const char* name;
        LoopbackServer::Script script;
        bool delivered;
    };
    const Case cases[] = {
        {"at the limit", {LoopbackServer::Kind::Answer, std::string(limit, 'x'), 200}, true},
        {"one byte more", {LoopbackServer::Kind::Answer, std::string(limit + 1, 'x'), 200}, false},
        {"endless", {LoopbackServer::Kind::Endless, {}, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Set("game/entries", c.script);
        const size_t before = server.Count("game/entries");
        ReplyScreen* screen = NewReplyScreen();
        screen->SendRequest(ServerRequests::EntryList(*gm));
        ASSERT_TRUE(PumpUntil([&] { return Window() != nullptr || !screen->replies->empty(); }, 20000));
        UiHarness::Step();
        if (c.delivered) {
            ASSERT_EQ(screen->replies->size(), 1u);
            EXPECT_EQ(screen->replies->front().text.size(), limit);
        } else {
            ASSERT_NE(Window(), nullptr);
            EXPECT_EQ(Window()->messageId, 69);
            EXPECT_NE(gm->dialogArgument.find(engine::Http::TooLargeError), std::string::npos) << gm->dialogArgument;
            EXPECT_TRUE(screen->replies->empty());
            EXPECT_EQ(server.Count("game/entries") - before, 1u);
            screen->CloseDialog();
        }
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
        server.Answer("game/entries", LoopbackServer::EntryListReply(0));
    }
}

// However large a reply comes (here an entry list at the cap, of some 87,000
// entries), it is read on a worker: while the worker is held the frames go on
// with the waiting popup shown and nothing handed over; once it is let go the
// owner gets the list as read, no more entries than a list holds. An owner
// closed while its reply is read gets nothing.
TEST_F(ServerLinkTest, AReplyAtItsCapIsReadOnAWorkerAndAnOwnerClosedMeanwhileGetsNothing) {
    const size_t limit = ServerProtocol::MaxReplyBytes;
    const std::string entry = "`4711`3`25`9";
    const std::string word = "`" + std::string(ServerProtocol::EntryListOk);
    const size_t count = (limit - word.size() - 8) / entry.size();
    std::string reply = std::to_string(count);
    for (size_t k = 0; k < count; ++k) reply += entry;
    reply += word;
    reply.insert(0, limit - reply.size(), '0');  // the count's leading zeros bring it to the cap
    server.Answer("game/entries", reply);
    struct LetGo {
        ~LetGo() { WorkerJobs::Hold(false); }
    } letGo;
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed while read" : "open");
        WorkerJobs::Hold(true);
        const int before = WorkerJobs::running.load();
        ReplyScreen* screen = NewReplyScreen();
        const auto replies = screen->replies;
        screen->SendRequest(ServerRequests::EntryList(*gm));
        // The reply came whole and waits for its worker.
        ASSERT_TRUE(PumpUntil([&] { return WorkerJobs::running.load() > before; }, 20000));
        UiHarness::Step(30);
        EXPECT_TRUE(replies->empty());
        EXPECT_NE(WaitingPopup(), nullptr);
        if (closed) {
            GameObject::Destroy(&screen->gameObject());
            UiHarness::Step();
            EXPECT_EQ(WaitingPopup(), nullptr);
        }
        WorkerJobs::Hold(false);
        ASSERT_TRUE(PumpUntil([&] { return WorkerJobs::running.load() == before; }));
        UiHarness::Step(2);
        EXPECT_EQ(WaitingPopup(), nullptr);
        EXPECT_EQ(Window(), nullptr);
        if (closed) {
            EXPECT_TRUE(replies->empty());
            continue;
        }
        ASSERT_EQ(replies->size(), 1u);
        const ServerReply& read = replies->front();
        EXPECT_EQ(read.text.size(), limit);
        ASSERT_TRUE(read.entries);
        ASSERT_EQ(read.entries->size(), static_cast<size_t>(ServerReplies::EntryListLimit));
        EXPECT_EQ(read.entries->back(), (OnlineEntry{4711, 3, 25, 9}));
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
    }
    EXPECT_EQ(server.Count("game/entries"), 2u);
}

TEST_F(ServerLinkTest, AnOwnerDestroyedWhileItsRequestRunsGetsNothingAndLeavesNoPopup) {
    server.Silence("game/entries");
    ReplyScreen* screen = NewReplyScreen();
    const auto replies = screen->replies;
    screen->SendRequest(ServerRequests::EntryList(*gm));
    ASSERT_TRUE(PumpUntil([&] { return server.Count("game/entries") == 1; }));
    ASSERT_NE(WaitingPopup(), nullptr);
    GameObject::Destroy(&screen->gameObject());
    UiHarness::Step();
    EXPECT_EQ(WaitingPopup(), nullptr);
    EXPECT_EQ(engine::Http::runningCount(), 0);
    UiHarness::Step(40, 1.0);  // long past every attempt
    EXPECT_TRUE(replies->empty());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(server.Count("game/entries"), 1u);
}

TEST_F(ServerLinkTest, NothingIsSentWithoutAServerOrWithTheSeparatorInAField) {
    struct Case {
        bool serverConfigured;
        const char* primary;
        std::string_view says;
    };
    for (const Case c : {Case{false, Primary, ServerLink::NoServerText},
                         Case{true, "acct`7Q2", ServerLink::SeparatorText}}) {
        SCOPED_TRACE(c.primary);
        GameManager::serverBaseUrl = c.serverConfigured ? server.GameBase() : "";
        gm->onlineIdPrimary = c.primary;
        engine::LogCapture log;
        ReplyScreen* screen = NewReplyScreen();
        screen->SendRequest(ServerRequests::EntryList(*gm));
        UiHarness::Step(3);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->messageId, 69);
        EXPECT_EQ(gm->dialogArgument, "\"" + std::string(c.says) + "\"");
        EXPECT_EQ(WaitingPopup(), nullptr);
        EXPECT_EQ(engine::Http::runningCount(), 0);
        EXPECT_FALSE(log.Contains(c.primary));
        screen->CloseDialog();
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
    }
    EXPECT_EQ(server.Total(), 0u);
}

TEST_F(ServerLinkTest, TwoRequestsOfAScreenShareOneWaitingPopupWhichTheFirstToFinishRemoves) {
    server.Silence("game/slot");
    ReplyScreen* screen = NewReplyScreen();
    screen->SendRequest(ServerRequests::Slot(*gm));
    screen->SendRequest(ServerRequests::Menu(*gm));
    UiHarness::Step();
    EXPECT_EQ(WaitingPopups(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return !screen->replies->empty(); }));
    UiHarness::Step();
    EXPECT_EQ(WaitingPopups(), 0u);
    EXPECT_EQ(engine::Http::runningCount(), 1);  // the slot request still waits
}

TEST_F(ServerLinkTest, AnHttpsServerWhoseCertificateNobodySignedIsRefusedBeforeAnythingIsSent) {
    LoopbackServer tls(true);
    GameManager::serverBaseUrl = tls.GameBase();
    ReplyScreen* screen = NewReplyScreen();
    screen->SendRequest(ServerRequests::EntryList(*gm));
    ASSERT_TRUE(PumpUntil([] { return Window() != nullptr; }));
    UiHarness::Step();
    EXPECT_EQ(Window()->messageId, 69);
    EXPECT_NE(gm->dialogArgument.find("certificate"), std::string::npos) << gm->dialogArgument;
    EXPECT_TRUE(screen->replies->empty());
    EXPECT_EQ(tls.Total(), 0u);
}

}  // namespace
