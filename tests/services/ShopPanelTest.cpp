// The shop against the loopback server and the sandbox store: the server
// check and its fail-over, the store's answers, a purchase from the buy
// button to the credit and the autosave, refused and unanswered receipts,
// and receipts that wait on disk until the server has credited them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <fstream>
#include <future>
#include <thread>
#include <sstream>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/Http.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "persistence/GameFiles.h"
#include "persistence/NativeLinks.h"
#include "persistence/PendingReceipts.h"
#include "persistence/SandboxStore.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerTestFixture.h"
#include "services/ShopPanel.h"
#include "state/PrefKey.h"
#include "support/TempDataFolder.h"
#include "ui/MessagePopup.h"

using engine::GameObject;
using engine::UiHarness;
namespace fs = std::filesystem;

namespace {

const std::string Check = "game/" + std::string(ServerProtocol::ShopCheckPath);
const std::string Register = "game/" + std::string(ServerProtocol::ShopRegisterPath);
const std::string Receipt = "game/" + std::string(ServerProtocol::ShopReceiptPath);

LoopbackServer::Script Say(std::string body) { return {LoopbackServer::Kind::Answer, std::move(body), 200}; }

// Frames of `seconds` each while the network works, until `done` holds.
bool Pump(const std::function<bool()>& done, double seconds = UiHarness::kFrame, int realMilliseconds = 8000) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMilliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        engine::Http::WaitForActivity(5);
        engine::Runtime::Step(seconds);
    }
    return true;
}

class ShopPanelTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        data_ = std::make_unique<TempDataFolder>("velmora-shop");
        PendingReceipts::ResetForTests();
        MessagePopup::RegisterPrefab();
        ShopPanel::RegisterPrefab();
        NativeLinks::SetReachabilityProbe([] { return NativeLinks::ReachableWifi; });
        // The second address is a loopback too: a test never looks a name up.
        engine::PlayerPrefs::SetString(PrefKey::SecondServerUrl, LoopbackServer::RefusedBase());
        SandboxStore::Instance().answerSeconds = 0;
    }
    void TearDown() override {
        NativeLinks::SetReachabilityProbe({});
        ServerTest::TearDown();
        PendingReceipts::ResetForTests();
        data_.reset();
    }

    ShopPanel* OpenShop() {
        GameObject* root = UiHarness::Open(ShopPanel::PrefabPath);
        UiHarness::Step();
        shop = root ? root->GetComponent<ShopPanel>() : nullptr;
        return shop;
    }
    bool ButtonsOn() const { return shop->packButtons[0]->enabled() && shop->packButtons[1]->enabled(); }
    // The busy flag is set exactly while the buy buttons are off.
    void ExpectBusyMatchesButtons() const {
        for (const engine::Button* b : shop->packButtons) EXPECT_EQ(gm->purchaseBusy, !b->enabled());
    }
    // The shop open, the server's check passed and the sandbox's prices shown.
    void OpenToPrices() {
        ASSERT_NE(OpenShop(), nullptr);
        ASSERT_TRUE(Pump([&] { return ButtonsOn(); }));
        ExpectBusyMatchesButtons();
    }
    void BuyAndAnswer(int pack, bool pay) {
        ASSERT_TRUE(UiHarness::Click("InAppVC/Card/Pack" + std::to_string(pack) + "/PackButton" +
                                     std::to_string(pack)));
        EXPECT_FALSE(ButtonsOn());
        ExpectBusyMatchesButtons();
        ASSERT_TRUE(Pump([] { return GameObject::Find("SandboxPaymentSheet") != nullptr; }));
        ASSERT_TRUE(UiHarness::Click(pay ? "SandboxPaymentSheet/Card/PayButton" : "SandboxPaymentSheet/Card/CancelButton"));
    }
    // Steps until the window of that id is open (delayed ones included).
    MessagePopup* WaitForWindow(int id, double seconds = UiHarness::kFrame) {
        Pump([&] { return Window() && Window()->messageId == id; }, seconds, 15000);
        return Window() && Window()->messageId == id ? Window() : nullptr;
    }
    // The shop and every message window gone, as after the player closed them.
    void CloseAll() {
        if (shop) GameObject::Destroy(&shop->gameObject());
        for (MessagePopup* w : OpenWindows()) GameObject::Destroy(&w->transform().root().gameObject());
        UiHarness::Step();
        shop = nullptr;
    }
    std::string OnlyReceipt() const {
        const auto all = PendingReceipts::All();
        return all.size() == 1 ? all[0].receipt : std::string();
    }

    ShopPanel* shop = nullptr;
    std::unique_ptr<TempDataFolder> data_;
};

// Pack 1 bought with 1,000 in cash: registered, its receipt posted, and only
// the server's OK (here at the next visit, the first post having gone
// unanswered) credits 800,000 to cash and company value and writes the
// autosave slot. The receipt is on disk from the payment until the credit,
// and never in the log.
TEST_F(ShopPanelTest, ABoughtPackIsCreditedOnTheServersOkAndSavedIntoTheAutosaveSlot) {
    gm->companyMoney[0] = 1000;
    gm->companyValue[0] = 50000;
    engine::LogCapture log;
    OpenToPrices();
    EXPECT_EQ(shop->priceLabels[0]->text(), " $0.99");
    EXPECT_EQ(shop->priceLabels[1]->text(), " $2.99");
    EXPECT_EQ(shop->amountLabels[1]->text(), "+$800M cash");
    EXPECT_NE(UiHarness::TextOf("InAppVC/Card/SandboxNote/Text").find("Sandbox"), std::string::npos);
    server.Silence(Receipt);  // the receipt waits at the server: is it kept meanwhile?
    BuyAndAnswer(1, true);
    ASSERT_TRUE(Pump([&] { return server.Count(Receipt) == 1; }));
    const std::string receipt = OnlyReceipt();
    ASSERT_FALSE(receipt.empty());
    EXPECT_EQ(gm->companyMoney[0], 1000) << "credited before the server accepted";
    std::ostringstream onDisk;
    onDisk << std::ifstream(PendingReceipts::FilePath()).rdbuf();
    EXPECT_EQ(onDisk.str(), "1 " + receipt + "\n");

    // Unanswered, it is not posted again in this visit; the next visit posts it.
    ASSERT_NE(WaitForWindow(69, 1.0), nullptr);
    EXPECT_EQ(gm->companyMoney[0], 1000);
    CloseAll();
    server.Answer(Receipt, std::string(ServerProtocol::OkReply));
    ASSERT_NE(OpenShop(), nullptr);
    ASSERT_TRUE(Pump([&] { return gm->companyMoney[0] != 1000; }, 1.0, 30000));
    EXPECT_EQ(server.Count(Receipt), 2u);
    EXPECT_EQ(gm->companyMoney[0], 801000);
    EXPECT_EQ(gm->companyValue[0], 850000);
    EXPECT_TRUE(fs::exists(GameFiles::SlotPath(5)));
    EXPECT_TRUE(PendingReceipts::All().empty());
    EXPECT_EQ(server.Requests(Register).back().fields, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(server.Requests(Receipt).back().fields, (std::vector<std::string>{"1", receipt}));
    ASSERT_NE(WaitForWindow(82), nullptr);
    EXPECT_TRUE(ButtonsOn());
    ExpectBusyMatchesButtons();
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(receipt), std::string::npos) << line;
}

// A refused receipt is posted again up to three times: accepted at the fourth
// post it is credited once; refused a fourth time the player is told (85),
// nothing is credited and the receipt waits for the next opening.
TEST_F(ShopPanelTest, ARefusedReceiptIsPostedFourTimesAtMostAndCreditedOnlyOnAcceptance) {
    struct Case {
        int refusals;
        size_t posts;
        int64_t credited;
        int message;
    };
    for (const Case c : {Case{3, 4, 200000, 82}, Case{4, 4, 0, 85}}) {
        SCOPED_TRACE(c.refusals);
        gm->companyMoney[0] = 0;
        server.Queue(Receipt, std::vector<LoopbackServer::Script>(static_cast<size_t>(c.refusals), Say("REFUSED")));
        const size_t before = server.Count(Receipt);
        OpenToPrices();
        BuyAndAnswer(0, true);
        ASSERT_NE(WaitForWindow(c.message), nullptr);
        UiHarness::Step(30, 1.0);
        EXPECT_EQ(server.Count(Receipt) - before, c.posts);
        EXPECT_EQ(gm->companyMoney[0], c.credited);
        EXPECT_EQ(PendingReceipts::All().size(), c.credited ? 0u : 1u);
        EXPECT_TRUE(ButtonsOn());
        ExpectBusyMatchesButtons();
        CloseAll();
    }
}

// A refused registration asks whether to try again: Yes registers the same
// purchase anew and goes on to the credit; No gives the purchase up for now,
// with the buttons on and the receipt still kept.
TEST_F(ShopPanelTest, ARefusedRegistrationIsRetriedOnYesAndKeptOnNo) {
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry);
        gm->companyMoney[0] = 0;
        PendingReceipts::ResetForTests();
        fs::remove(PendingReceipts::FilePath());
        server.Queue(Register, {Say("BUSY")});
        OpenToPrices();
        BuyAndAnswer(0, true);
        ASSERT_NE(WaitForWindow(208), nullptr);
        EXPECT_EQ(Window()->kind, 3);
        EXPECT_FALSE(ButtonsOn());
        ExpectBusyMatchesButtons();
        ASSERT_TRUE(UiHarness::Click(retry ? "MessagePopup/Window/Plate/Yes" : "MessagePopup/Window/Plate/No"));
        if (retry) {
            ASSERT_NE(WaitForWindow(82), nullptr);
        }
        UiHarness::Step(30, 1.0);
        EXPECT_EQ(gm->companyMoney[0], retry ? 200000 : 0);
        EXPECT_EQ(PendingReceipts::All().size(), retry ? 0u : 1u);
        EXPECT_TRUE(ButtonsOn());
        ExpectBusyMatchesButtons();
        CloseAll();
    }
}

// The server check: a refusal closes the shop (15); a first address that does
// not answer hands over to the second one, which then serves the rest of that
// visit; both failing restores the first and tells the player (69).
TEST_F(ShopPanelTest, TheServerCheckFailsOverToTheSecondAddressAndBackWhenBothFail) {
    struct Case {
        const char* name;
        bool firstUp;
        bool secondUp;
        const char* checkReply;
        int message;  // 0: none, the store opens
    };
    const Case cases[] = {
        {"refused", true, false, "CLOSED", 15},
        {"fail-over", false, true, nullptr, 0},
        {"both down", false, false, nullptr, 69},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string first = c.firstUp ? server.GameBase() : LoopbackServer::RefusedBase();
        const std::string second = c.secondUp ? server.GameBase() : LoopbackServer::RefusedBase();
        GameManager::serverBaseUrl = first;
        engine::PlayerPrefs::SetString(PrefKey::SecondServerUrl, second);
        server.Answer(Check, c.checkReply ? c.checkReply : std::string(ServerProtocol::ShopCheckOk));
        ASSERT_NE(OpenShop(), nullptr);
        if (c.message) {
            ASSERT_NE(WaitForWindow(c.message), nullptr);
            if (c.checkReply) {
                EXPECT_NE(Window()->messageText->text().find(c.checkReply), std::string::npos);
            }
            UiHarness::Step(10, 1.0);
            EXPECT_FALSE(ButtonsOn());
        } else {
            ASSERT_TRUE(Pump([&] { return ButtonsOn(); }, UiHarness::kFrame));
        }
        ExpectBusyMatchesButtons();
        EXPECT_EQ(GameManager::serverBaseUrl, c.secondUp ? second : first);
        CloseAll();
        EXPECT_EQ(GameManager::serverBaseUrl, first) << "the second address outlived the visit";
    }

    // Closed while the second address is being checked: the first is back.
    const std::string first = LoopbackServer::RefusedBase();
    GameManager::serverBaseUrl = first;
    engine::PlayerPrefs::SetString(PrefKey::SecondServerUrl, server.GameBase());
    server.Silence(Check);
    const size_t checks = server.Count(Check);
    ASSERT_NE(OpenShop(), nullptr);
    ASSERT_TRUE(Pump([&] { return server.Count(Check) == checks + 1; }));
    CloseAll();
    EXPECT_EQ(GameManager::serverBaseUrl, first);
}

// The network check may wait on a server that never takes the connection: it
// is asked on a worker thread, and the shop goes on when the answer comes.
TEST_F(ShopPanelTest, TheNetworkCheckRunsOffTheMainThread) {
    auto asked = std::make_shared<std::promise<std::thread::id>>();
    auto answer = asked->get_future();
    NativeLinks::SetReachabilityProbe([asked] {
        asked->set_value(std::this_thread::get_id());
        return NativeLinks::ReachableWifi;
    });
    OpenToPrices();
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_NE(answer.get(), std::this_thread::get_id());
}

// A registration or a receipt post that is never answered may still have
// reached the server: it is posted once, then the shop says so (the retry
// question, or message 69 with the no-answer text); the buttons stay off,
// nothing is credited and the receipt stays kept.
TEST_F(ShopPanelTest, AnUnansweredRegistrationOrReceiptIsPostedOnceAndTheReceiptIsKept) {
    struct Case {
        const std::string& path;
        int window;
    };
    for (const Case c : {Case{Register, 208}, Case{Receipt, 69}}) {
        SCOPED_TRACE(c.path);
        gm->companyMoney[0] = 0;
        PendingReceipts::ResetForTests();
        fs::remove(PendingReceipts::FilePath());
        server.Silence(c.path);
        const size_t before = server.Count(c.path);
        OpenToPrices();
        BuyAndAnswer(0, true);
        ASSERT_TRUE(Pump([&] { return server.Count(c.path) == before + 1; }));
        ASSERT_NE(WaitForWindow(c.window, 1.0), nullptr);
        UiHarness::Step(60, 1.0);
        EXPECT_EQ(server.Count(c.path) - before, 1u);
        if (c.window == 69) {
            EXPECT_NE(Window()->messageText->text().find(ShopPanel::NoAnswerText), std::string::npos);
        }
        EXPECT_FALSE(ButtonsOn());
        ExpectBusyMatchesButtons();
        EXPECT_EQ(gm->companyMoney[0], 0);
        EXPECT_EQ(PendingReceipts::All().size(), 1u);
        CloseAll();
        server.Answer(c.path, std::string(c.window == 69 ? ServerProtocol::OkReply : ServerProtocol::ShopRegisterOk));
    }
}

// A purchase whose receipt was not yet credited when the game stopped is
// posted when the shop next opens, credited once, and the store then opens.
TEST_F(ShopPanelTest, AReceiptPendingAtExitIsCreditedOnceAfterARestart) {
    gm->companyMoney[0] = 0;
    server.Silence(Receipt);
    OpenToPrices();
    BuyAndAnswer(1, true);
    ASSERT_TRUE(Pump([&] { return server.Count(Receipt) == 1; }));
    const std::string receipt = OnlyReceipt();
    ASSERT_FALSE(receipt.empty());
    // The game stops: the shop and everything this run knew are gone.
    CloseAll();
    EXPECT_FALSE(gm->purchaseBusy);
    PendingReceipts::ResetForTests();

    server.Answer(Receipt, std::string(ServerProtocol::OkReply));
    const size_t posts = server.Count(Receipt);
    ASSERT_NE(OpenShop(), nullptr);
    ASSERT_TRUE(Pump([&] { return ButtonsOn(); }, 1.0, 30000));
    EXPECT_EQ(gm->companyMoney[0], 800000);
    EXPECT_EQ(server.Count(Receipt) - posts, 1u);
    EXPECT_EQ(server.Requests(Receipt).back().fields, (std::vector<std::string>{"1", receipt}));
    EXPECT_TRUE(PendingReceipts::All().empty());
    ExpectBusyMatchesButtons();

    // Opened once more, nothing is posted again.
    CloseAll();
    PendingReceipts::ResetForTests();
    OpenToPrices();
    EXPECT_EQ(server.Count(Receipt) - posts, 1u);
    EXPECT_EQ(gm->companyMoney[0], 800000);
}

// What the store and the network can answer besides prices and payments.
TEST_F(ShopPanelTest, TheStoresOtherAnswersLeaveTheShopAsThePlayerExpects) {
    // No network, or no shop server at all: closed at once, nothing sent.
    for (const bool serverKnown : {true, false}) {
        SCOPED_TRACE(serverKnown);
        NativeLinks::SetReachabilityProbe([] { return NativeLinks::NotReachable; });
        if (!serverKnown) {
            NativeLinks::SetReachabilityProbe([] { return NativeLinks::ReachableWifi; });
            GameManager::serverBaseUrl.clear();
        }
        ASSERT_NE(OpenShop(), nullptr);
        ASSERT_NE(WaitForWindow(80), nullptr);
        EXPECT_FALSE(ButtonsOn());
        CloseAll();
    }
    EXPECT_EQ(server.Total(), 0u);
    NativeLinks::SetReachabilityProbe([] { return NativeLinks::ReachableWifi; });
    GameManager::serverBaseUrl = server.GameBase();

    // Payments not allowed: the store's own text, buttons off.
    engine::PlayerPrefs::SetInt(PrefKey::SandboxPaymentsAllowed, 0);
    ASSERT_NE(OpenShop(), nullptr);
    ASSERT_NE(WaitForWindow(-1), nullptr);
    EXPECT_EQ(Window()->messageText->text(), ShopPanel::StoreUnavailableText);
    EXPECT_FALSE(ButtonsOn());
    CloseAll();
    engine::PlayerPrefs::SetInt(PrefKey::SandboxPaymentsAllowed, 1);

    // No price list within 40 s: the waiting ends, no prices come later.
    SandboxStore::Instance().answerSeconds = -1;
    ASSERT_NE(OpenShop(), nullptr);
    ASSERT_TRUE(Pump([] { return WaitingPopup() != nullptr; }));
    ASSERT_TRUE(Pump([] { return WaitingPopup() == nullptr; }, 1.0));
    UiHarness::Step(60, 1.0);
    EXPECT_FALSE(ButtonsOn());
    EXPECT_EQ(shop->priceLabels[0]->text(), "\xE2\x80\x94");
    ExpectBusyMatchesButtons();
    // A price list with one price leaves the buttons off.
    shop->OnProducts("0` $1.00");
    EXPECT_FALSE(ButtonsOn());
    EXPECT_EQ(shop->priceLabels[0]->text(), "\xE2\x80\x94");
    CloseAll();
    SandboxStore::Instance().answerSeconds = 0;

    // A cancelled payment: message 84, buttons back on, nothing kept.
    OpenToPrices();
    BuyAndAnswer(0, false);
    ASSERT_NE(WaitForWindow(84), nullptr);
    EXPECT_TRUE(ButtonsOn());
    ExpectBusyMatchesButtons();
    EXPECT_TRUE(PendingReceipts::All().empty());
    EXPECT_EQ(server.Count(Register), 0u);
}

// The receipts file as read back: what is not a pack and a Base64 receipt,
// or repeats a receipt, is dropped; the rest keeps its order.
TEST_F(ShopPanelTest, ThePendingReceiptsFileKeepsOnlyWellFormedReceipts) {
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(PendingReceipts::FilePath(),
                                                  "1 QUJD\n"
                                                  "2 QUJD\n"
                                                  "0 not base64!\n"
                                                  "x REVG\n"
                                                  "0\n"
                                                  "1 QUJD\n"
                                                  "0 R0hJSg==\r\n"));
    PendingReceipts::ResetForTests();
    const auto all = PendingReceipts::All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].pack, 1);
    EXPECT_EQ(all[0].receipt, "QUJD");
    EXPECT_EQ(all[1].pack, 0);
    EXPECT_EQ(all[1].receipt, "R0hJSg==");
    EXPECT_FALSE(PendingReceipts::Keep(5, "QUJD"));
    EXPECT_FALSE(PendingReceipts::Keep(0, "a`b"));
}

}  // namespace
