// The owner's airport screens headless, opened by their prefab paths as the
// airport view opens them: buttons pressed, texts read, questions answered,
// and every action refused for an airport that is not the player's.
#include <gtest/gtest.h>

#include <string>

#include "company/AirportAcquireDialog.h"
#include "company/AirportDialogKit.h"
#include "company/AirportOwnershipRules.h"
#include "company/AirportPurchaseDialog.h"
#include "company/AirportScreen.h"
#include "company/AirportTradeScreen.h"
#include "company/AirportUpgradeDialog.h"
#include "company/CompanyScreens.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerTestFixture.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "ui/MessagePopup.h"
#include "ui/ScreenPaths.h"
#include "ui/Theme.h"

using engine::GameObject;
using engine::UiHarness;
using Rules = AirportOwnershipRules;

namespace {

// Drives the player's purchase, income, trade, upgrade and acquisition screens by clicks and
// compares the game state they leave with exact amounts. The fixture blanks one airport in the
// game's tables and puts a counting behaviour at the map view root; a test then sets owner and
// cash, opens a screen, answers its message window and reads back cash, owner and refresh count.
// Windows open and screens close over frames, so steps stand between a click and its check. The
// acquisition tests add a loopback server and pump until the reply has been handled.
constexpr int Airport = 7;

// Stands in for the map view root: counts the airport view's refreshes.
class MapViewProbe : public engine::Behaviour {
public:
    int refreshes = 0;
    void RefreshAll() { ++refreshes; }
    // The table is a function static, built at the first call and shared by later ones. It binds
    // the name RefreshAll to the method, so a refresh sent by name to the map view ends in the
    // counter; Include adds the messages of the base class.
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table =
            engine::MessageTable::For<MapViewProbe>().Include(Behaviour::Messages()).On("RefreshAll", &MapViewProbe::RefreshAll);
        return table;
    }
};

// Owners count from 1 and companies from 0: owner 0 is nobody, owner 1 is the player, who is
// company 0, and owner 3 is company 2. Tests that view a rival's airport rely on this shift.
class AirportOwnerScreensTest : public ServerTest {
protected:
    // The base runs first because gm is used below. The prefabs must be registered before a test
    // opens a screen or a message by its path.
    void SetUp() override {
        ServerTest::SetUp();
        MessagePopup::RegisterPrefab();
        CompanyScreens::Register();
        probe = GameObject::Create("MapViewRoot")->AddComponent<MapViewProbe>();
        // The screens reach the map view through this handle, which is how a change made in a
        // dialog shows up in the probe's count.
        GlobalRegistry::mapView = probe->handle<engine::Behaviour>();
        gm->selection.airport = Airport;
        gm->selection.airportPick = 0;
        State() = AirportState{};
        State().textA = "Nordfeld";
        State().textB = "NRF";
        // These demands make the price: 2 x 1000.6 + 0.5 = 2001.7 is cut to 2001, times 400 is
        // 800'400, and with the 600'000 of level 0 that gives 1'400'400.
        gm->airports[Airport].demandAScaled = 1000.6f;
        gm->airports[Airport].demandBScaled = 0.5f;
        gm->companyAirports[0][Airport] = {};
        // A fixed month makes due dates exact: an upgrade ordered now for three months ahead is
        // due in month 103.
        gm->currentMonth = 100;
        gm->screens.airportDialogOpen = true;  // as the airport view's button leaves it
    }

    // A reference into the game's own table, so what a test writes here is what the open screen
    // reads, even while a question is waiting.
    AirportState& State() { return gm->airportStates[Airport]; }
    // Money counts in thousands of dollars: 1'400'400 is printed as $1.4B and 250 as $250K.
    int64_t& Cash() { return gm->companyMoney[0]; }

    // Opens a screen by the path its class names and runs one frame, so that it has started before
    // its texts are read. The result is null when nothing opened or the root lacks the component,
    // hence the assertion after each use of the pointer.
    template <class T>
    T* Open() {
        GameObject* root = UiHarness::Open(T::PrefabPath);
        UiHarness::Step();
        return root ? root->GetComponent<T>() : nullptr;
    }
    static bool Gone(const char* name) { return UiHarness::Find(name) == nullptr; }
    // The button must be both enabled and interactable. A path that finds no object, or an object
    // without a button, also gives false.
    static bool Enabled(const std::string& path) {
        GameObject* o = UiHarness::Find(path);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->enabled() && b->IsInteractable();
    }
    // The id of the message window on top (a window takes its id as it starts, a frame on).
    static int MessageShown() {
        UiHarness::Step();
        MessagePopup* w = Window();
        // With no window the answer is -1, which the test of unchanged fees uses to show that
        // nothing was said.
        return w ? w->messageId : -1;
    }
    // The first frame lets the window finish starting before its button is clicked, the second
    // lets the effects of the answer run. The button is named as in the window's plate: Yes or Ok.
    static void Answer(const char* button) {
        UiHarness::Step();
        UiHarness::Click(std::string("MessagePopup/Window/Plate/") + button);
        UiHarness::Step();
    }

    MapViewProbe* probe = nullptr;
};

// Cash equal to the price must be enough and leave 0. The click itself charges nothing: the price
// is taken and the owner set when the question is answered Yes, followed by a single refresh of
// the map view.
TEST_F(AirportOwnerScreensTest, ThePurchaseAsksThenChargesThePriceMakesThePlayerTheOwnerAndCloses) {
    Cash() = 1'400'400;  // exactly the price
    AirportPurchaseDialog* d = Open<AirportPurchaseDialog>();
    ASSERT_TRUE(d);
    EXPECT_EQ(UiHarness::TextOf("AirportPurchaseDialog/Sheet/Price"), "$1.4B");
    EXPECT_EQ(UiHarness::TextOf("AirportPurchaseDialog/Sheet/AirportName"), "Nordfeld");
    EXPECT_EQ(AirportDialogKit::LitTowers(d->picture), 1) << "level 0 shows picture 1";
    ASSERT_TRUE(Enabled("AirportPurchaseDialog/Sheet/BuyButton"));
    UiHarness::Click("AirportPurchaseDialog/Sheet/BuyButton");
    EXPECT_EQ(MessageShown(), MessageId::AskBuyNamed);
    EXPECT_EQ(gm->dialogArgument, "Nordfeld");
    Answer("Yes");
    UiHarness::Step();
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(State().owner, 1);
    EXPECT_EQ(probe->refreshes, 1);
    EXPECT_TRUE(Gone("AirportPurchaseDialog"));
    EXPECT_FALSE(gm->screens.airportDialogOpen) << "the map takes touches again";
}

// The first row is one short of the price of 1'400'400, the others have cash in plenty and fail on
// the owner alone. In the second the player owns the airport while company 3 is viewed, which must
// not make it purchasable.
TEST_F(AirportOwnerScreensTest, NoPurchaseOfAnAirportWithAnOwnerOrBeyondTheCash) {
    struct Case {
        int32_t owner;
        int32_t viewed;
        int64_t cash;
    };
    // Short of cash; the player's own airport while a rival is viewed; a rival's.
    for (const Case c : {Case{0, 0, 1'400'399}, Case{1, 3, 9'000'000}, Case{4, 0, 9'000'000}}) {
        SCOPED_TRACE(c.owner);
        State().owner = c.owner;
        gm->selection.viewedCompany = c.viewed;
        Cash() = c.cash;
        AirportPurchaseDialog* d = Open<AirportPurchaseDialog>();
        ASSERT_TRUE(d);
        EXPECT_FALSE(Enabled("AirportPurchaseDialog/Sheet/BuyButton"));
        // The handler is called past the greyed button because it has to refuse by itself: the
        // button's state is a hint to the player, not the guard on the cash.
        d->OnBuyButton();  // pressed anyway
        // An airport with an owner is refused for its owner, one without for the missing money.
        EXPECT_EQ(MessageShown(), c.owner ? MessageId::AirportNotAcquirable : MessageId::NotEnoughMoney);
        Answer("Ok");
        EXPECT_EQ(Cash(), c.cash);
        EXPECT_EQ(State().owner, c.owner);
        // The refusal leaves the dialog open, so it is closed here; otherwise the next pass would
        // find two dialogs of the same name.
        UiHarness::Click("AirportPurchaseDialog/Sheet/CloseButton");
        UiHarness::Step();
    }
}

// The button was rightly enabled when it was pressed, so the refusal has to come from checks
// repeated at the Yes. The dialog stays open and the cash is untouched.
TEST_F(AirportOwnerScreensTest, AnAirportTakenWhileThePurchaseQuestionIsOpenIsNotBought) {
    Cash() = 9'000'000;
    ASSERT_TRUE(Open<AirportPurchaseDialog>());
    UiHarness::Click("AirportPurchaseDialog/Sheet/BuyButton");
    // The owner changes between question and answer, as it could when a rival acts while the
    // window is open.
    State().owner = 5;
    Answer("Yes");
    EXPECT_EQ(MessageShown(), MessageId::AirportNotAcquirable);
    EXPECT_EQ(Cash(), 9'000'000);
    EXPECT_EQ(State().owner, 5);
    EXPECT_FALSE(Gone("AirportPurchaseDialog"));
}

// Follows two fees from the held steppers to the airport's state. The values live in the screen's
// own array while they are stepped and reach the state together at Apply, with one notice and one
// refresh for both.
TEST_F(AirportOwnerScreensTest, TheOwnedScreenShowsTheIncomeAndAppliesHeldSteppersFees) {
    State().owner = 1;
    State().slotFee = 7;
    State().facilityAPrice = 20;
    State().slotIncome = 1'500;
    State().facilityCIncome = 250;
    State().capacity = 400;
    State().slotsHeld = 120;
    AirportScreen* s = Open<AirportScreen>();
    ASSERT_TRUE(s);
    EXPECT_EQ(UiHarness::TextOf("AirportScreen/Sheet/Heading"), "Nordfeld (NRF)");
    EXPECT_EQ(UiHarness::TextOf("AirportScreen/Sheet/Income/Line0"), "$1.5M");
    EXPECT_EQ(UiHarness::TextOf("AirportScreen/Sheet/Income/Line6"), "$250K");
    // 1'500 + 250 = 1'750, shown as $1.7M: the second decimal is cut, where rounding would give
    // 1.8.
    EXPECT_EQ(UiHarness::TextOf("AirportScreen/Sheet/Income/Total"), "Total: $1.7M");
    EXPECT_EQ(s->totalText->color(), Theme::Good);
    EXPECT_EQ(UiHarness::TextOf("AirportScreen/Sheet/Capacity"), "Slot capacity: 400");
    EXPECT_EQ(UiHarness::TextOf("AirportScreen/Sheet/SlotsHeld"), "Slots held: 120");

    // Frames of a little more than one wait of the steppers: one wait ends each frame.
    constexpr double Wait = 0.06;
    // One step at the press up to the top of 8; the plus button greys and the repeats do nothing.
    UiHarness::PointerDown(UiHarness::CenterOf(*UiHarness::Find("AirportScreen/Sheet/Fee0/Stepper1")));
    EXPECT_EQ(s->values[0], 8);
    EXPECT_FALSE(Enabled("AirportScreen/Sheet/Fee0/Stepper1"));
    UiHarness::Step(20, Wait);
    EXPECT_EQ(s->values[0], 8);
    // The release is queued and read by the next frame. It must come before the second press, or
    // the first stepper would still be held.
    engine::Input::QueuePointerButton(0, false);
    UiHarness::Step();

    // A second of holding: the press step, ten waits of half a second, then a step each wait.
    UiHarness::PointerDown(UiHarness::CenterOf(*UiHarness::Find("AirportScreen/Sheet/Fee1/Stepper3")));
    // Steppers come in pairs, the even number lowering and the odd one raising a fee: number 3
    // raises fee 1, here from 20 to 21 at the press.
    EXPECT_EQ(s->values[1], 21);
    UiHarness::Step(10, Wait);
    // Ten frames of 0.06 seconds have gone into the delay before the first repeat, so the value
    // still stands where the press left it.
    EXPECT_EQ(s->values[1], 21);
    UiHarness::Step(10, Wait);
    // The delay is over and ten frames gave a step each: 21 + 10 = 31.
    EXPECT_EQ(s->values[1], 31);
    engine::Input::QueuePointerButton(0, false);
    UiHarness::Step(10, Wait);
    EXPECT_EQ(s->values[1], 32) << "the wait under way at the release still steps, then the hold ends";
    EXPECT_EQ(State().facilityAPrice, 20) << "nothing is written before Apply";

    UiHarness::Click("AirportScreen/Sheet/ApplyButton");
    EXPECT_EQ(MessageShown(), MessageId::ChangesMade);
    EXPECT_EQ(State().slotFee, 8);
    EXPECT_EQ(State().facilityAPrice, 32);
    EXPECT_EQ(probe->refreshes, 1);
    UiHarness::Step();
    EXPECT_TRUE(Gone("AirportScreen"));
}

// Apply compares before it writes: with no fee changed it closes the screen without notice or
// refresh. A total of 0 gets its own sentence and the plain text colour in place of the colour for
// a gain.
TEST_F(AirportOwnerScreensTest, UnchangedFeesCloseWithoutAWordAndAZeroTotalIsInk) {
    State().owner = 1;
    AirportScreen* s = Open<AirportScreen>();
    ASSERT_TRUE(s);
    EXPECT_EQ(UiHarness::TextOf("AirportScreen/Sheet/Income/Total"), "No income this month");
    EXPECT_EQ(s->totalText->color(), Theme::Ink);
    // Stepper 8 lowers fee 4, the last of the five, which stands at 0 in a blank state.
    EXPECT_FALSE(Enabled("AirportScreen/Sheet/Fee4/Stepper8")) << "nothing below 0";
    UiHarness::Click("AirportScreen/Sheet/ApplyButton");
    UiHarness::Step();
    EXPECT_EQ(MessageShown(), -1);
    EXPECT_TRUE(Gone("AirportScreen"));
    EXPECT_EQ(probe->refreshes, 0);
}

// The airport is worth 600'000 + 400 x 100 = 640'000, as 2 x 50.0 + 0.9 is cut to 100. The sale
// pays ninety percent, 576'000, so the cash goes from 1'000 to 577'000.
TEST_F(AirportOwnerScreensTest, TheSaleAsksForWhatItPaysAndClosesWithItsNotice) {
    State().owner = 1;
    gm->airports[Airport].demandAScaled = 50.0f;
    gm->airports[Airport].demandBScaled = 0.9f;
    Cash() = 1'000;
    ASSERT_TRUE(Open<AirportScreen>());
    UiHarness::Click("AirportScreen/Sheet/SellButton");
    // Some frames are given for the question to come up before its id is read.
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), MessageId::AskSellAirport);
    EXPECT_EQ(gm->dialogArgument, "$576M");
    Answer("Yes");
    EXPECT_EQ(Cash(), 577'000);
    EXPECT_EQ(State().owner, 0);
    EXPECT_EQ(probe->refreshes, 1);
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), MessageId::ChangesMade);
    Answer("Ok");
    UiHarness::Step();
    EXPECT_TRUE(Gone("AirportScreen"));
}

// Being the viewed company gives no rights: each action is judged by whether the player owns the
// airport. Sale, fees and rename are tried in turn on one open screen, and nothing may have
// changed at the end.
TEST_F(AirportOwnerScreensTest, ARivalsAirportIsNeitherSoldPricedNorRenamedForThePlayer) {
    State().owner = 3;
    gm->selection.viewedCompany = 2;  // the rival whose airport it is
    Cash() = 1'000;
    AirportScreen* s = Open<AirportScreen>();
    ASSERT_TRUE(s);
    UiHarness::Click("AirportScreen/Sheet/SellButton");
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), MessageId::ActionUnavailable);
    Answer("Ok");
    // A fee is changed by hand so that Apply has something to write; with unchanged fees it would
    // close without reaching the refusal.
    s->values[0] = 1;
    UiHarness::Click("AirportScreen/Sheet/ApplyButton");
    EXPECT_EQ(MessageShown(), MessageId::ActionUnavailable);
    Answer("Ok");
    // Name and code are both acceptable, so the refusal can come from the ownership alone.
    s->nameInput->SetText("Rivalport");
    s->codeInput->SetText("RVP");
    UiHarness::Click("AirportScreen/Sheet/RenameButton");
    UiHarness::Click("AirportScreen/Sheet/RenamePanel/ConfirmButton");
    EXPECT_EQ(MessageShown(), MessageId::ActionUnavailable);
    Answer("Ok");
    EXPECT_EQ(Cash(), 1'000);
    EXPECT_EQ(State().owner, 3);
    EXPECT_EQ(State().slotFee, 0);
    EXPECT_EQ(State().textA, "Nordfeld");
    EXPECT_EQ(probe->refreshes, 0);
}

// A failed check leaves the airport's name and code as they were and the panel usable, so the rows
// run on one screen. A valid rename closes the panel but not the screen, and the heading follows
// at once.
TEST_F(AirportOwnerScreensTest, ARenameChecksNameThenCodeAndKeepsTheScreenOpen) {
    State().owner = 1;
    AirportScreen* s = Open<AirportScreen>();
    ASSERT_TRUE(s);
    UiHarness::Click("AirportScreen/Sheet/RenameButton");
    EXPECT_TRUE(s->renamePanel->activeSelf());
    struct Case {
        const char* name;
        const char* code;
        int refusal;
        const char* codeAfter;
    };
    // The order of the checks shows in the rows: Nor with a1c is refused for the name although the
    // code has a digit too, and the code is left as typed. Once the name passes, a1c is refused
    // and its field emptied, while ab is first raised to AB and then refused for its length.
    for (const Case c : {Case{"Nor", "a1c", MessageId::NameTooShort, "a1c"},
                         Case{"No|rd", "ABC", MessageId::CharacterNotAllowed, "ABC"},
                         Case{"Nordhafen", "a1c", MessageId::CodeCharacterNotAllowed, ""},
                         Case{"Nordhafen", "ab", MessageId::CodeLength, "AB"}}) {
        SCOPED_TRACE(c.name);
        s->nameInput->SetText(c.name);
        s->codeInput->SetText(c.code);
        UiHarness::Click("AirportScreen/Sheet/RenamePanel/ConfirmButton");
        EXPECT_EQ(MessageShown(), c.refusal);
        EXPECT_EQ(s->codeInput->text(), c.codeAfter);
        Answer("Ok");
    }
    EXPECT_EQ(State().textA, "Nordfeld");
    s->nameInput->SetText("Nordhafen");
    // Lower case is accepted and stored in capitals: nhf becomes NHF.
    s->codeInput->SetText("nhf");
    UiHarness::Click("AirportScreen/Sheet/RenamePanel/ConfirmButton");
    EXPECT_EQ(MessageShown(), MessageId::ChangesMade);
    EXPECT_EQ(State().textA, "Nordhafen");
    EXPECT_EQ(State().textB, "NHF");
    EXPECT_EQ(UiHarness::TextOf("AirportScreen/Sheet/Heading"), "Nordhafen (NHF)");
    EXPECT_FALSE(s->renamePanel->activeSelf());
    Answer("Ok");
    EXPECT_FALSE(Gone("AirportScreen"));
    // The code field checks itself when the player leaves it.
    s->codeInput->onEndEdit.Invoke("x-y");
    EXPECT_EQ(MessageShown(), MessageId::CodeCharacterNotAllowed);
    EXPECT_EQ(s->codeInput->text(), "");
}

// The dialog shows the level after the upgrade, counted from 1 where the state counts from 0:
// level 0 goes to 1 and reads Level 2, and level -2 goes straight to 0 and reads Level 1. An order
// takes the money at once but sets only a countdown and a due month.
TEST_F(AirportOwnerScreensTest, TheUpgradeShowsTheNextLevelAndOrdersItThreeMonthsAhead) {
    struct Case {
        int32_t level;
        const char* shown;
        const char* capacity;
        int lit;
    };
    for (const Case c : {Case{0, "Level 2", "Slot capacity: 400", 2}, Case{6, "Level 8", "Slot capacity: 2,600", 8},
                         Case{-2, "Level 1", "Slot capacity: 200", 1}}) {
        SCOPED_TRACE(c.level);
        // The blank state clears the countdown of the pass before; an upgrade under way would
        // block the next order.
        State() = AirportState{};
        State().owner = 1;
        State().level = c.level;
        const int32_t price = Rules::UpgradePrice(c.level);
        // Cash is set to exactly the price, so the 0 after the Yes proves the amount charged.
        Cash() = price;
        AirportUpgradeDialog* d = Open<AirportUpgradeDialog>();
        ASSERT_TRUE(d);
        EXPECT_EQ(UiHarness::TextOf("AirportUpgradeDialog/Sheet/NextLevel"), c.shown);
        EXPECT_EQ(UiHarness::TextOf("AirportUpgradeDialog/Sheet/Capacity"), c.capacity);
        EXPECT_EQ(AirportDialogKit::LitTowers(d->picture), c.lit);
        EXPECT_GE(price, 300'000) << "no upgrade for nothing";
        UiHarness::Click("AirportUpgradeDialog/Sheet/UpgradeButton");
        EXPECT_EQ(MessageShown(), MessageId::AskUpgradeAirport);
        Answer("Yes");
        EXPECT_EQ(Cash(), 0);
        EXPECT_EQ(State().upgradeCountdown, 3);
        EXPECT_EQ(State().upgradeDueMonth, 103);
        EXPECT_EQ(MessageShown(), MessageId::UpgradeOrdered);
        UiHarness::Step();
        // The dialog is gone while its notice is still open; Ok then clears the window for the
        // next pass.
        EXPECT_TRUE(Gone("AirportUpgradeDialog"));
        Answer("Ok");
    }
    // One refresh for each of the three orders; opening the dialogs adds none.
    EXPECT_EQ(probe->refreshes, 3);
}

// One reason for each row: a rival as owner, level 7 as the top, and a countdown of 2 still
// running. Cash is ample, so money cannot be the cause.
TEST_F(AirportOwnerScreensTest, NoUpgradeOfARivalsAirportAtTheTopOrWhileOneIsUnderWay) {
    struct Case {
        int32_t owner, level, countdown;
    };
    for (const Case c : {Case{3, 0, 0}, Case{1, 7, 0}, Case{1, 2, 2}}) {
        // Owner and level together tell the rows apart, as 30, 17 and 12; the owner alone is 1 in
        // two of them.
        SCOPED_TRACE(c.owner * 10 + c.level);
        State() = AirportState{};
        State().owner = c.owner;
        State().level = c.level;
        State().upgradeCountdown = c.countdown;
        // The owner's number less one is the company's index, so each airport is seen through its
        // own company and the rival's row is still refused.
        gm->selection.viewedCompany = c.owner - 1;
        Cash() = 9'000'000;
        AirportUpgradeDialog* d = Open<AirportUpgradeDialog>();
        ASSERT_TRUE(d);
        EXPECT_FALSE(Enabled("AirportUpgradeDialog/Sheet/UpgradeButton"));
        d->OnUpgradeButton();
        EXPECT_EQ(MessageShown(), MessageId::ActionUnavailable);
        Answer("Ok");
        EXPECT_EQ(Cash(), 9'000'000);
        EXPECT_EQ(State().upgradeCountdown, c.countdown);
        d->Close();
        UiHarness::Step();
    }
}

// Business 0 is priced by column eleven, 1 by thirteen and 2 by twelve. A price of 0 means the
// business is not for sale, one that is owned shows its monthly income instead of its price, and
// cash here equals the price of business 1.
TEST_F(AirportOwnerScreensTest, BusinessesAreBoughtAndSoldOnlyOnTheAnswerToTheirOwnQuestion) {
    gm->airports[Airport].assetValueEleven = 0;  // no business for nothing
    gm->airports[Airport].assetValueThirteen = 1'000'001;
    gm->airports[Airport].assetValueTwelve = 8'000;
    gm->companyAirports[0][Airport].businessC = 1;
    gm->companyAirports[0][Airport].businessCIncome = -1;
    Cash() = 1'000'001;
    AirportTradeScreen* s = Open<AirportTradeScreen>();
    ASSERT_TRUE(s);
    EXPECT_FALSE(Enabled("AirportTradeScreen/Sheet/Business0/Button"));
    EXPECT_EQ(UiHarness::TextOf("AirportTradeScreen/Sheet/Business1/Amount"), "$1B");
    EXPECT_EQ(UiHarness::TextOf("AirportTradeScreen/Sheet/Business2/Amount"), "-$1K a month");
    EXPECT_EQ(AirportTradeScreen::StatusOf(true, -1), AirportTradeScreen::Status::Loss);
    EXPECT_EQ(AirportTradeScreen::StatusOf(true, 0), AirportTradeScreen::Status::Zero);

    UiHarness::Click("AirportTradeScreen/Sheet/Business1/Button");
    EXPECT_EQ(MessageShown(), MessageId::AskBuy);
    // Another screen's question answered Yes trades nothing here.
    gm->dialogMessageId = MessageId::AskBuyNamed;
    // The answer arrives at the screen without saying which question it belongs to, so the screen
    // has to compare the pending message id with the question it asked.
    s->OnMessageYes();
    EXPECT_EQ(Cash(), 1'000'001);
    UiHarness::Click("AirportTradeScreen/Sheet/Business1/Button");
    Answer("Yes");
    EXPECT_EQ(Cash(), 0) << "cash equal to the price buys";
    EXPECT_EQ(gm->companyAirports[0][Airport].businessB, 1);
    EXPECT_EQ(probe->refreshes, 1);
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), MessageId::ChangesMade);
    Answer("Ok");

    UiHarness::Click("AirportTradeScreen/Sheet/Business1/Button");
    EXPECT_EQ(MessageShown(), MessageId::AskSellForNinetyPercent);
    // Ninety percent of 1'000'001 is 900'000.9, cut to 900'000 thousand dollars. The question
    // names the same amount that the sale then credits.
    EXPECT_EQ(gm->dialogArgument, "the business for $900M");
    Answer("Yes");
    EXPECT_EQ(Cash(), 900'000);
    EXPECT_EQ(gm->companyAirports[0][Airport].businessB, 0);
    EXPECT_EQ(UiHarness::TextOf("AirportTradeScreen/Sheet/Business1/Amount"), "$1B");
    EXPECT_FALSE(Gone("AirportTradeScreen"));
}

// ---- the acquisition, against the loopback game server ----

class AirportAcquireTest : public AirportOwnerScreensTest {
protected:
    // Cash and second balance are set to exactly the two prices, so an accepted request must leave
    // 0 in both. Name and code start empty, so any that are found later came from the dialog.
    void SetUp() override {
        AirportOwnerScreensTest::SetUp();
        State().textA.clear();
        State().textB.clear();
        Cash() = gm->selection.airportPrice;
        gm->secondBalance = gm->selection.airportPriceSecond;
    }
    // Opens the dialog, types the entries, presses Acquire and says Yes.
    AirportAcquireDialog* AskFor(const std::string& name, const std::string& code) {
        AirportAcquireDialog* d = Open<AirportAcquireDialog>();
        if (!d) return nullptr;
        d->nameInput->SetText(name);
        d->codeInput->SetText(code);
        UiHarness::Click("AirportAcquireDialog/Sheet/AcquireButton");
        // Yes is said only to the acquisition's own question. Any other window, such as a refusal,
        // stays open for the calling test to read.
        if (MessageShown() == MessageId::AskAcquireAirport) Answer("Yes");
        return d;
    }
    // The waiting window stands while a request runs, so its absence tells PumpUntil that the
    // reply has been handled.
    static bool ReplyIn() { return WaitingPopup() == nullptr; }
    static constexpr const char* Path = "game/airport/acquire";
};

// The owner, the names and both payments are booked when the server accepts, not when the player
// says Yes. The dialog closes by itself after its notice, without an Ok.
TEST_F(AirportAcquireTest, AnAcceptedRequestMakesThePlayerTheOwnerUnderTheNewNameAndCode) {
    ASSERT_TRUE(AskFor("Nordhafen", "nhf"));
    ASSERT_TRUE(PumpUntil(ReplyIn));
    const auto sent = server.Requests(Path);
    // An assertion, since the next line reads the first entry.
    ASSERT_EQ(sent.size(), 1u);
    // The order is part of the protocol: airport number, name, code in capitals, then the two ids
    // of the fixture.
    EXPECT_EQ(sent[0].fields, (std::vector<std::string>{"7", "Nordhafen", "NHF", Primary, Secondary}));
    EXPECT_EQ(State().owner, 1);
    // An acquired airport starts at level -2, from which the upgrade dialog offers Level 1.
    EXPECT_EQ(State().level, -2);
    EXPECT_EQ(State().textA, "Nordhafen");
    EXPECT_EQ(State().textB, "NHF");
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(gm->secondBalance, 0);
    EXPECT_EQ(gm->screens.acquiredAirport, Airport) << "the online menu offers it";
    EXPECT_EQ(probe->refreshes, 1);
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), MessageId::AirportAcquired);
    UiHarness::Step(10);
    EXPECT_TRUE(Gone("AirportAcquireDialog"));
}

// Two known refusals have their own messages; a reply that is neither one of these nor the
// acceptance falls to message 15. In all rows the dialog stays open and nothing has been charged,
// because payment waits for the acceptance.
TEST_F(AirportAcquireTest, RefusalsAndStrangeRepliesLeaveEverythingAsItWas) {
    struct Case {
        std::string reply;
        int message;
    };
    for (const Case& c : {Case{std::string(ServerProtocol::AcquireUnavailable), MessageId::AirportNotAcquirable},
                          Case{std::string(ServerProtocol::AcquireTaken), MessageId::AirportNameTaken},
                          Case{"ACQUIRED`1", 15}, Case{"<html>oops</html>", 15}}) {
        SCOPED_TRACE(c.reply);
        server.Answer(Path, c.reply);
        AirportAcquireDialog* d = AskFor("Nordhafen", "NHF");
        ASSERT_TRUE(d);
        ASSERT_TRUE(PumpUntil(ReplyIn));
        UiHarness::Step(12);
        EXPECT_EQ(MessageShown(), c.message);
        Answer("Ok");
        EXPECT_EQ(State().owner, 0);
        EXPECT_EQ(Cash(), gm->selection.airportPrice);
        EXPECT_EQ(State().textA, "");
        EXPECT_FALSE(Gone("AirportAcquireDialog"));
        d->Close();
        UiHarness::Step();
    }
}

// An acceptance handed to a dialog that never asked must change nothing. One that does belong to a
// request is still checked against the present cash, as the game may have moved on while it ran.
TEST_F(AirportAcquireTest, OnlyTheReplyToItsOwnRequestCountsAndTheChecksAreMadeAgain) {
    AirportAcquireDialog* d = Open<AirportAcquireDialog>();
    ASSERT_TRUE(d);
    d->OnReply(ServerReplies::Read(std::string(ServerProtocol::AcquireOk), ReplyReader::Text));  // no request was sent
    EXPECT_EQ(State().owner, 0);
    EXPECT_EQ(Cash(), gm->selection.airportPrice);
    d->Close();
    UiHarness::Step();

    // The cash is spent while the request runs: the acceptance is refused.
    server.Silence(Path);
    // The server gives no reply here, so the test can change the cash in between and hand over the
    // acceptance itself.
    ASSERT_TRUE(AskFor("Nordhafen", "NHF"));
    d = UiHarness::Find("AirportAcquireDialog")->GetComponent<AirportAcquireDialog>();
    EXPECT_EQ(d->requestMode, 0);
    Cash() = 10;
    d->OnReply(ServerReplies::Read(std::string(ServerProtocol::AcquireOk), ReplyReader::Text));
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), MessageId::NotEnoughMoney);
    EXPECT_EQ(State().owner, 0);
    EXPECT_EQ(Cash(), 10);
    // The second balance would have covered its part, but neither balance is touched when the
    // other falls short.
    EXPECT_EQ(gm->secondBalance, gm->selection.airportPriceSecond);
}

// The request is a row of fields, and a separator inside an entry would shift those after it. The
// entries are therefore checked before the question is asked, which is why AskFor finds a refusal
// in its place.
TEST_F(AirportAcquireTest, EntriesThatCouldSplitTheRequestAreRefusedBeforeAnythingIsSent) {
    struct Case {
        std::string name, code;
        int message;
    };
    // The forbidden characters are judged before the lengths, with a message of their own. The
    // last two rows share one rule: a code of two letters, a name of three.
    for (const Case& c : {Case{"Nord`hafen", "NHF", MessageId::CharacterNotAllowed},
                          Case{"Nord|hafen", "NHF", MessageId::CharacterNotAllowed},
                          Case{"Nordhafen", "N`F", MessageId::CharacterNotAllowed},
                          Case{"Nordhafen", "NH", MessageId::AirportNameCodeRule},
                          Case{"Nor", "NHF", MessageId::AirportNameCodeRule}}) {
        SCOPED_TRACE(c.name + " " + c.code);
        AirportAcquireDialog* d = AskFor(c.name, c.code);
        ASSERT_TRUE(d);
        EXPECT_EQ(MessageShown(), c.message);
        Answer("Ok");
        d->Close();
        UiHarness::Step();
    }
    EXPECT_EQ(server.Count(Path), 0u);
    State().owner = 4;
    // The same entries that pass elsewhere are refused here for owner 4, still without a request.
    ASSERT_TRUE(AskFor("Nordhafen", "NHF"));
    EXPECT_EQ(MessageShown(), MessageId::AirportNotAcquirable) << "a rival's airport is not acquired";
    EXPECT_EQ(server.Count(Path), 0u);
}

// The lack of a server is told twice, in the dialog's own text and again when Acquire is pressed.
// The press brings that message instead of the question, so AskFor says no Yes.
TEST_F(AirportAcquireTest, WithoutAGameServerTheDialogSaysItNeedsTheOnlineServiceAndSendsNothing) {
    GameManager::serverBaseUrl.clear();
    ASSERT_TRUE(AskFor("Nordhafen", "NHF"));
    EXPECT_NE(UiHarness::TextOf("AirportAcquireDialog/Sheet/Online").find("online service"), std::string::npos);
    EXPECT_EQ(MessageShown(), MessageId::PointsNeedOnlineService);
    Answer("Ok");
    EXPECT_EQ(server.Count(Path), 0u);
    EXPECT_EQ(State().owner, 0);
}

TEST_F(AirportAcquireTest, TheNameFieldRefusesASeparatorAsItIsLeft) {
    AirportAcquireDialog* d = Open<AirportAcquireDialog>();
    ASSERT_TRUE(d);
    d->nameInput->SetText("Nord|hafen");
    // The event is raised by hand, as the field would raise it when the player leaves it. The bad
    // name is emptied there and then, without a press of Acquire.
    d->nameInput->onEndEdit.Invoke("Nord|hafen");
    EXPECT_EQ(MessageShown(), MessageId::CharacterNotAllowed);
    EXPECT_EQ(d->nameInput->text(), "");
}

}  // namespace
