// The acquisition screens driven headless through the engine: buying through
// the purchase screen, the cabin editor, the options and the order panel;
// leasing from the shop; the seat class panel; the checks shown as messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/UiHarness.h"
#include "fleet/AircraftOrder.h"
#include "fleet/AircraftPurchaseScreen.h"
#include "fleet/CabinLayoutScreen.h"
#include "fleet/FleetFixture.h"
#include "fleet/FleetScreens.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "support/ScreenProbe.h"
#include "ui/MessagePopup.h"

using engine::GameObject;
using engine::UiHarness;
using screenprobe::Click;
using screenprobe::MessageShown;
using screenprobe::Shown;

namespace {

// These tests take an order through its screens and check the fleet and cash it leaves. A
// passenger purchase goes from the purchase screen to the cabin editor, the options and the order
// panel; a lease passes over the options, and a freighter passes over the cabin. The screens share
// the order, the cabin and the selected type in the game state, where the price grows with each
// choice before the last confirmation charges it. A test that enters midway has to start the
// order, select the type and prepare the order, in that sequence, before it opens a screen.
class FleetScreensTest : public FleetFixture {
protected:
    // Registered before the first frame, so that each test can open its screen by path and read
    // the messages it raises.
    void SetUp() override {
        FleetFixture::SetUp();
        FleetScreens::Register();
        MessagePopup::RegisterPrefab();
        UiHarness::Step();
    }

    // Lets one frame pass. A test that expects a second message after the first steps twelve
    // frames itself.
    void CloseMessage() {
        Click("MessagePopup/Window/Plate/Ok");
        UiHarness::Step();
    }

    // The purchase screen open at its first series, its cards shown.
    void OpenPurchase() {
        ASSERT_TRUE(UiHarness::Open(AircraftPurchaseScreen::PrefabPath));
        // The cards are dealt out over several frames, and a press on one that has not yet
        // appeared would fail.
        UiHarness::Step(12);
    }
    // A card is named for its type and not for its position: Card(20) ends in Content/20 on
    // whichever page or series it is shown.
    static std::string Card(int type) { return "AircraftPurchaseScreen/Sheet/CardList/Content/" + std::to_string(type); }
    // Needs the type's card on screen, so the right group and page must be open. The choice opens
    // the detail panel, and its buy button leads on to the cabin or, for a freighter, to the
    // options.
    void Buy(int type) {
        Click(Card(type) + "/Front/ChooseButton");
        Click("PurchaseDetailPanel/Sheet/BuyButton");
        UiHarness::Step(2);
    }
};

TEST_F(FleetScreensTest, BuyingThreeAircraftWithACustomCabin) {
    gm->currentMonth = 40 * 12;  // 2000: every service level and option is offered
    OpenPurchase();
    Buy(Passenger);
    ASSERT_TRUE(Shown("CabinLayoutScreen"));
    EXPECT_FALSE(Shown("AircraftPurchaseScreen"));
    EXPECT_FALSE(Shown("PurchaseDetailPanel"));
    EXPECT_EQ(UiHarness::TextOf("CabinLayoutScreen/Sheet/TypeName"), "Type 20");
    // The default split does not fit the floor at the default pitches: the editor shrinks economy.
    EXPECT_EQ(UiHarness::TextOf("CabinLayoutScreen/Sheet/TotalSeats"), "64");

    // Economy: two inches more pitch, service level 2, the first option.
    Click("CabinLayoutScreen/Sheet/EconomyGroup/SetUpButton");
    const std::string panel = "CabinLayoutScreen/Sheet/SeatClassPanel/Card/";
    ASSERT_TRUE(Shown(panel + "SizePlusButton"));
    // Economy starts at 33 inches here, so two presses give 35.
    Click(panel + "SizePlusButton");
    Click(panel + "SizePlusButton");
    EXPECT_EQ(UiHarness::TextOf(panel + "Size"), "35 in");
    Click(panel + "LevelForwardButton");
    Click(panel + "LevelForwardButton");
    Click(panel + "Option0");
    Click(panel + "CloseButton");
    EXPECT_FALSE(Shown("CabinLayoutScreen/Sheet/SeatClassPanel"));
    // The panel writes into the shared cabin, so the pitch is already there without the cabin
    // being confirmed.
    EXPECT_EQ(gm->cabin.seatPitch[0], 35);
    // Business and first class hold 10 seats together and keep them, as wider economy rows cost
    // seats in economy alone.
    EXPECT_EQ(UiHarness::TextOf("CabinLayoutScreen/Sheet/TotalSeats"), std::to_string(gm->cabin.seats[0] + 10));
    // The price with the cabin but before the options, kept to work out the amounts on the later
    // screens.
    const int32_t withCabin = gm->order.basePrice;
    EXPECT_GT(withCabin, 1'000'000) << "the service and the option cost more than the seats' unit";

    Click("CabinLayoutScreen/Sheet/ConfirmButton");
    UiHarness::Step();
    ASSERT_TRUE(Shown("AircraftOptionsScreen"));
    EXPECT_FALSE(Shown("CabinLayoutScreen"));
    // The code holds the service level plus 8 for the first option, so level 2 gives 10. The
    // delivered aircraft carries the same number in its class code.
    EXPECT_EQ(gm->cabin.serviceCodes[0], 2 + 8);
    Click("AircraftOptionsScreen/Sheet/Row2");
    // Engine option 3: two units of a tenth of the price each.
    EXPECT_EQ(UiHarness::TextOf("AircraftOptionsScreen/Sheet/Total"), NumberFormat::FormatMoney(withCabin + 200'000));
    Click("AircraftOptionsScreen/Sheet/NextButton");
    ASSERT_TRUE(Shown("AircraftOrderPanel"));
    EXPECT_TRUE(Shown("AircraftOptionsScreen")) << "the options stay under the order panel";
    EXPECT_EQ(UiHarness::TextOf("AircraftOrderPanel/Sheet/TypeName"), "Type 20");
    // The quantity starts at 1, so two presses order three.
    Click("AircraftOrderPanel/Sheet/PlusButton");
    Click("AircraftOrderPanel/Sheet/PlusButton");
    EXPECT_EQ(UiHarness::TextOf("AircraftOrderPanel/Sheet/Quantity"), "3");
    Click("AircraftOrderPanel/Sheet/ConfirmButton");
    UiHarness::Step(2);

    EXPECT_EQ(MessageShown(), 25);
    EXPECT_FALSE(Shown("AircraftOrderPanel"));
    EXPECT_FALSE(Shown("AircraftOptionsScreen")) << "the placed order closes the screen under the panel";
    ASSERT_EQ(gm->fleetCount[Player], 3);
    const int64_t each = static_cast<int64_t>(withCabin) + 200'000;
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000 - 3 * each);
    for (int i = 0; i < 3; ++i) {
        const Aircraft& a = gm->fleets[Player][i];
        // Ids are counted from 1 while the places in the fleet are counted from 0.
        EXPECT_EQ(a.id, i + 1);
        // The book value takes in the cabin and the options, as it is the full price paid for each
        // aircraft.
        EXPECT_EQ(a.bookValue, each);
        EXPECT_EQ(a.engineOption, 3);
        EXPECT_EQ(a.seatPitch[0], 35);
        EXPECT_EQ(a.classC[0], 10);
        EXPECT_EQ(a.deliveryMonths, 3);
    }
}

TEST_F(FleetScreensTest, LeasingGoesThroughTheCabinToTheOrderPanel) {
    // Ten aircraft are needed because leases must stay under 30% of the fleet: one of ten is 10%,
    // while one of three would be refused.
    AddAircraft(10);
    ASSERT_TRUE(UiHarness::Open("fleet/AircraftShopScreen"));
    UiHarness::Step(15);  // the cards come one by one
    // Amounts are in thousands, so $150M is the 150,000 taken from the cash at the end.
    EXPECT_EQ(UiHarness::TextOf("AircraftShopScreen/Sheet/Viewport/Content/20/Front/Deposit"), "$150M");
    Click("AircraftShopScreen/Sheet/Viewport/Content/20/Front/ChooseButton");
    UiHarness::Step();
    ASSERT_TRUE(Shown("CabinLayoutScreen"));
    EXPECT_FALSE(Shown("AircraftShopScreen"));
    // In a lease the order's base price is the monthly rate, and it ends up as the aircraft's
    // lease rate.
    const int32_t rate = gm->order.basePrice;
    EXPECT_EQ(UiHarness::TextOf("CabinLayoutScreen/Sheet/Cost"), NumberFormat::FormatMoney(rate) + " / month");

    Click("CabinLayoutScreen/Sheet/ConfirmButton");
    ASSERT_TRUE(Shown("AircraftOrderPanel"));
    EXPECT_TRUE(Shown("CabinLayoutScreen")) << "a lease has no options: the cabin stays under the panel";
    Click("AircraftOrderPanel/Sheet/ConfirmButton");
    UiHarness::Step(2);
    EXPECT_EQ(MessageShown(), 25);
    EXPECT_FALSE(Shown("CabinLayoutScreen"));
    ASSERT_EQ(gm->fleetCount[Player], 11);
    // A book value of 0 marks the aircraft as leased, so nothing is owned that could be sold.
    EXPECT_EQ(gm->fleets[Player][10].bookValue, 0);
    EXPECT_EQ(gm->fleets[Player][10].leaseRate, rate);
    // Just the deposit is paid when the order is placed. The first month's rate is not charged
    // with it.
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000 - 150'000);
}

TEST_F(FleetScreensTest, AFreighterLeaseSkipsTheCabinEditor) {
    AddAircraft(10);
    // The freighter never passes the cabin editor, so these seats must not find their way into its
    // record: it has to come out as {100, 0, 0}, its capacity in the first entry.
    gm->cabin.seats = {50, 10, 5};  // left over from another order
    ASSERT_TRUE(UiHarness::Open("fleet/AircraftShopScreen"));
    UiHarness::Step(15);
    Click("AircraftShopScreen/Sheet/Viewport/Content/22/Front/ChooseButton");
    UiHarness::Step();
    EXPECT_FALSE(Shown("CabinLayoutScreen"));
    ASSERT_TRUE(Shown("AircraftOrderPanel"));
    EXPECT_TRUE(Shown("AircraftShopScreen")) << "the shop stays under the panel";
    // The rate of 13,000 in thousands, for a quantity of one.
    EXPECT_EQ(UiHarness::TextOf("AircraftOrderPanel/Sheet/Total"), "$13M / month");
    Click("AircraftOrderPanel/Sheet/ConfirmButton");
    UiHarness::Step(2);
    EXPECT_FALSE(Shown("AircraftShopScreen"));
    const Aircraft& a = gm->fleets[Player][10];
    EXPECT_EQ(a.leaseRate, 13'000);
    EXPECT_EQ(a.condition, 1000) << "the type's comfort in 1960";
    EXPECT_EQ(a.seats, (std::array<int32_t, 3>{100, 0, 0}));
}

TEST_F(FleetScreensTest, TheShopShowsItsRefusalsAndStaysOpen) {
    AddAircraft(3);  // any lease would reach 30 % of the fleet
    ASSERT_TRUE(UiHarness::Open("fleet/AircraftShopScreen"));
    UiHarness::Step(15);
    Click("AircraftShopScreen/Sheet/Viewport/Content/20/Front/ChooseButton");
    // One lease against three aircraft is 33%, over the limit, so the shop refuses before any
    // cabin or order panel opens.
    EXPECT_EQ(MessageShown(), 104);
    EXPECT_TRUE(Shown("AircraftShopScreen"));
    CloseMessage();
    // Both checks now fail at once, as the fleet is still three. The message for money has to win
    // over the one for the lease limit.
    gm->companyMoney[Player] = 0;
    Click("AircraftShopScreen/Sheet/Viewport/Content/20/Front/ChooseButton");
    EXPECT_EQ(MessageShown(), 44) << "money is checked first";
}

// A stand-in for the route planner's aircraft list: what it hears of an order.
class PlannerChoice : public engine::Behaviour {
public:
    // The names are kept in the order of arrival, so the test can check the sequence as well as
    // the number of calls.
    std::vector<std::string> heard;
    // The table is static and so built once for the class. It ties each message name to the method
    // that records it; a message without an entry leaves no trace in the list.
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = engine::MessageTable::For<PlannerChoice>()
                                                      .On("OnAircraftOrdered", &PlannerChoice::Ordered)
                                                      .On("OnReturnToScreen", &PlannerChoice::Returned);
        return table;
    }
    void Ordered() { heard.push_back("ordered"); }
    void Returned() { heard.push_back("returned"); }
};

TEST_F(FleetScreensTest, BuyingFromTheRoutePlannerKeepsTheRouteKindAndTellsThePlanner) {
    GameObject* planner = GameObject::CreateUI("RoutePlanScreen");
    // The listener is joined to the order by nothing but the objects' names and their place in the
    // tree, so both names have to stay as the messages expect them.
    auto* heard = GameObject::CreateUI("AircraftChoice", &planner->transform())->AddComponent<PlannerChoice>();
    gm->routePlan.planning = true;
    // The route being planned is for passengers while a freighter is bought, so a purchase that
    // took over the kind of its aircraft would show here.
    gm->routePlan.kind = 0;
    gm->routePlan.airports = {1, 2, -1};
    OpenPurchase();
    Buy(Freighter);
    ASSERT_TRUE(Shown("AircraftOptionsScreen")) << "a freighter has no cabin to lay out";
    EXPECT_EQ(gm->routePlan.kind, 0) << "the passenger route being planned stays a passenger route";
    Click("AircraftOptionsScreen/Sheet/NextButton");
    Click("AircraftOrderPanel/Sheet/ConfirmButton");
    UiHarness::Step(2);
    // The whole list is compared: the planner hears of the order first and of the return second,
    // and hears each of them once.
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"ordered", "returned"}));
    EXPECT_EQ(gm->fleets[Player][0].seats, (std::array<int32_t, 3>{100, 0, 0}));
}

TEST_F(FleetScreensTest, ASeriesWithMoreTypesThanCardsIsPaged) {
    // With types 20 to 22 of the fixture this makes seventeen in one series, five more than the
    // twelve cards of a page.
    for (int t = 30; t < 44; ++t) Define(t, 2);  // fourteen more types in group 0, series 0
    OpenPurchase();
    const std::string content = "AircraftPurchaseScreen/Sheet/CardList/Content";
    EXPECT_EQ(UiHarness::Find(content)->transform().childCount(), 12) << "never more cards than twelve";
    EXPECT_EQ(UiHarness::TextOf("AircraftPurchaseScreen/Sheet/Page"), "1 / 2");
    EXPECT_TRUE(Shown(Card(Passenger)));
    // The first page holds 20 to 22 and 30 to 38. Type 43 is the last of the series and has to
    // wait for the second page.
    EXPECT_FALSE(Shown(Card(43)));
    Click("AircraftPurchaseScreen/Sheet/PageForwardButton");
    UiHarness::Step(20);  // a card every 0.12 s
    EXPECT_EQ(UiHarness::TextOf("AircraftPurchaseScreen/Sheet/Page"), "2 / 2");
    // Types 20 to 22 and 30 to 43: the second page holds the last five.
    for (int t : {39, 40, 41, 42, 43}) EXPECT_TRUE(Shown(Card(t))) << t;
    EXPECT_FALSE(Shown(Card(38)));
}

TEST_F(FleetScreensTest, BackFromTheCabinReopensThePurchaseScreenAtTheChosenSeries) {
    // Types 30 and 31 are placed in other groups than the fixture's, so that the series opened
    // first and the one chosen later share no card.
    AircraftType& t = Define(30, 2);
    t.groupIndex = 4;
    t.seriesIndex = 0;
    AircraftType& u = Define(31, 3);
    u.groupIndex = 2;
    u.seriesIndex = 2;
    OpenPurchase();
    Click("AircraftPurchaseScreen/Sheet/GroupList/Content/2/Button");
    UiHarness::Step(12);
    // Pressing the group is enough: card 31 appears although its series is number 2 and no series
    // was pressed.
    ASSERT_TRUE(Shown(Card(31)));
    Buy(31);
    ASSERT_TRUE(Shown("CabinLayoutScreen"));
    Click("CabinLayoutScreen/Sheet/BackButton");
    UiHarness::Step(12);
    ASSERT_TRUE(Shown("AircraftPurchaseScreen"));
    EXPECT_TRUE(Shown(Card(31))) << "group 2, series 2 again, not the first series";
    EXPECT_FALSE(Shown(Card(Passenger)));
    // The request to return is used up by the reopening. Left set, it would still be there for the
    // next order.
    EXPECT_FALSE(gm->order.returnToPurchaseList);
}

TEST_F(FleetScreensTest, TheSeatClassPanelOffersWhatTheYearOffers) {
    struct Case {
        int month;
        bool levels;
        int options;
    };
    // Months are counted from 1960, so the cases are 1965 with one fixed level and no options,
    // 1985 with levels and two options, and 1990 with levels and all four.
    for (const Case c : {Case{5 * 12, false, 0}, Case{25 * 12, true, 2}, Case{30 * 12, true, 4}}) {
        SCOPED_TRACE(c.month);
        gm->currentMonth = c.month;
        AircraftOrder::StartOrder(*gm, true);
        gm->selection.aircraftType = Passenger;
        // Comes after the type is selected, since it prepares the order for that type.
        AircraftOrder::PrepareOrder(*gm);
        // Every flag is set on purpose, so that the check below shows that options the year does
        // not offer are cleared and not merely hidden.
        for (auto& row : gm->cabin.optionFlags) row.fill(true);  // as a kept cabin might have them
        ASSERT_TRUE(UiHarness::Open(CabinLayoutScreen::PrefabPath));
        UiHarness::Step();
        Click("CabinLayoutScreen/Sheet/BusinessGroup/SetUpButton");
        const std::string panel = "CabinLayoutScreen/Sheet/SeatClassPanel/Card/";
        auto* forward = UiHarness::Find(panel + "LevelForwardButton")->GetComponent<engine::Button>();
        EXPECT_EQ(forward->enabled(), c.levels);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Shown(panel + "Option" + std::to_string(i)), i < c.options) << i;
            // Index 1 is business class, the group whose panel was opened. In 1985 flags 0 and 1
            // stay set while 2 and 3 must be cleared.
            EXPECT_EQ(gm->cabin.optionFlags[1][i], i < c.options) << "an option not offered is never left set";
        }
        // The screen is removed and a frame passed before the next round, so that the same path
        // finds the new screen and not this one.
        GameObject::Destroy(UiHarness::Find("CabinLayoutScreen"));
        UiHarness::Step();
    }
    // 1985: three levels that cycle both ways.
    gm->currentMonth = 25 * 12;
    // Starting at the lowest level lets one press show the wrap: back from 0 goes to 2, and
    // forward from 2 returns to 0.
    gm->cabin.serviceLevels[1] = 0;
    ASSERT_TRUE(UiHarness::Open(CabinLayoutScreen::PrefabPath));
    UiHarness::Step();
    Click("CabinLayoutScreen/Sheet/BusinessGroup/SetUpButton");
    const std::string panel = "CabinLayoutScreen/Sheet/SeatClassPanel/Card/";
    Click(panel + "LevelBackButton");
    EXPECT_EQ(gm->cabin.serviceLevels[1], 2);
    Click(panel + "LevelForwardButton");
    EXPECT_EQ(gm->cabin.serviceLevels[1], 0);
}

TEST_F(FleetScreensTest, AHeldPitchButtonStepsAtOnceAfterHalfASecondThenEveryTwentiethUntilTheLimit) {
    AircraftOrder::StartOrder(*gm, true);
    gm->selection.aircraftType = Passenger;
    AircraftOrder::PrepareOrder(*gm);
    // Starts at the lower limit, 28 inches, which leaves the minus button disabled and the whole
    // range up to 39 free for the held button.
    gm->cabin.seatPitch[0] = 28;
    ASSERT_TRUE(UiHarness::Open(CabinLayoutScreen::PrefabPath));
    UiHarness::Step();
    Click("CabinLayoutScreen/Sheet/EconomyGroup/SetUpButton");
    const std::string panel = "CabinLayoutScreen/Sheet/SeatClassPanel/Card/";
    auto* minus = UiHarness::Find(panel + "SizeMinusButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(minus->enabled()) << "at the standard pitch";
    const engine::Vector2 plus = UiHarness::CenterOf(*UiHarness::Find(panel + "SizePlusButton"));
    // The first step comes with the press itself, before any time passes.
    UiHarness::PointerDown(plus);
    EXPECT_EQ(gm->cabin.seatPitch[0], 29);
    // The frame length is chosen to land on both sides of the half second: 14 frames make 0.49 s,
    // still without a step, and the fifteenth makes 0.525 s.
    UiHarness::Step(14, 0.035);  // 0.49 s
    EXPECT_EQ(gm->cabin.seatPitch[0], 29);
    UiHarness::Step(1, 0.035);  // 0.525 s
    EXPECT_EQ(gm->cabin.seatPitch[0], 30);
    // Twenty frames would allow twenty steps, but nine are enough from 30 to 39. The rest check
    // that a button still held does not go past the limit.
    UiHarness::Step(20, 0.05);  // one step a frame up to the limit
    EXPECT_EQ(gm->cabin.seatPitch[0], 39);
    auto* plusButton = UiHarness::Find(panel + "SizePlusButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(plusButton->enabled());
    // The release ends the hold, and the frames after it check that the pitch stays where it was.
    UiHarness::PointerUp(plus);
    UiHarness::Step(5);
    EXPECT_EQ(gm->cabin.seatPitch[0], 39);
}

TEST_F(FleetScreensTest, TheCabinSteppersMoveTheSelectedBoundary) {
    AircraftOrder::StartOrder(*gm, true);
    gm->selection.aircraftType = Passenger;
    AircraftOrder::PrepareOrder(*gm);
    ASSERT_TRUE(UiHarness::Open(CabinLayoutScreen::PrefabPath));
    UiHarness::Step();
    auto* screen = UiHarness::Find("CabinLayoutScreen")->GetComponent<CabinLayoutScreen>();
    EXPECT_EQ(screen->selectedBoundary, 1) << "a three-class cabin starts on the first boundary";
    // The slider's value is read first, as a press is checked by its change of 0.01 and not by a
    // fixed position.
    const float s1 = screen->firstBoundary->value();
    Click("CabinLayoutScreen/Sheet/PlusButton");
    EXPECT_NEAR(screen->firstBoundary->value(), s1 + 0.01f, 1e-6);
    // Taken after the first boundary has moved, as that move may change first class. From here on
    // its seats must stay the same.
    const int32_t first = gm->cabin.seats[2];
    // Pressing a handle selects its boundary, and the plus and minus buttons then act on that one.
    Click("CabinLayoutScreen/Sheet/Cabin/SecondBoundary/SecondHandle");
    EXPECT_EQ(screen->selectedBoundary, 2);
    const float s2 = screen->secondBoundary->value();
    Click("CabinLayoutScreen/Sheet/MinusButton");
    EXPECT_NEAR(screen->secondBoundary->value(), s2 - 0.01f, 1e-6);
    // The second boundary shares out the seats of business and economy, so moving it must not
    // touch first class.
    EXPECT_EQ(gm->cabin.seats[2], first) << "first class keeps its share";
    EXPECT_EQ(UiHarness::TextOf("CabinLayoutScreen/Sheet/TotalSeats"),
              std::to_string(gm->cabin.seats[0] + gm->cabin.seats[1] + gm->cabin.seats[2]));
}

TEST_F(FleetScreensTest, TheOrderPanelStopsALeaseAtThirtyPercentAndAsksBeforeAnImmediateOrder) {
    AddAircraft(10);
    AircraftOrder::StartOrder(*gm, false);
    gm->selection.aircraftType = Passenger;
    // The order is built up by hand because the panel is opened directly, without the shop and the
    // cabin before it.
    AircraftOrder::PrepareOrder(*gm);
    gm->order.basePrice = 13'001;
    ASSERT_TRUE(UiHarness::Open("fleet/AircraftOrderPanel"));
    UiHarness::Step();
    auto* minus = UiHarness::Find("AircraftOrderPanel/Sheet/MinusButton")->GetComponent<engine::Button>();
    // The quantity is 1, its lowest value, so it cannot be reduced.
    EXPECT_FALSE(minus->enabled());
    Click("AircraftOrderPanel/Sheet/PlusButton");
    EXPECT_EQ(gm->order.quantity, 2);
    Click("AircraftOrderPanel/Sheet/PlusButton");
    // Two leases against a fleet of ten are 20% and pass. The third would reach the limit itself,
    // which is already refused, so the quantity stays at 2.
    EXPECT_EQ(MessageShown(), 104) << "three of ten would be 30 %";
    EXPECT_EQ(gm->order.quantity, 2);
    CloseMessage();

    // Without a game server there are no points: said at once, no question.
    Click("AircraftOrderPanel/Sheet/ImmediateButton");
    EXPECT_EQ(MessageShown(), MessageId::PointsNeedOnlineService);
    CloseMessage();

    // With a server address set, the same button asks its question instead of reporting at once
    // that points need the online service.
    GameManager::serverBaseUrl = "http://127.0.0.1:9/";
    Click("AircraftOrderPanel/Sheet/ImmediateButton");
    EXPECT_EQ(MessageShown(), 63);
    Click("MessagePopup/Window/Plate/Yes");
    UiHarness::Step(12);  // the refusal follows the closed question
    EXPECT_EQ(MessageShown(), 58) << "no points to deliver at once";
    // The refusal leaves the fleet at ten and the panel open, so the player can still place an
    // ordinary order.
    EXPECT_EQ(gm->fleetCount[Player], 10);
    EXPECT_TRUE(Shown("AircraftOrderPanel"));
    // The address is a static member and would outlive this test, so it is emptied again for those
    // that run after it.
    GameManager::serverBaseUrl.clear();
}

TEST_F(FleetScreensTest, FittingOptionsToAnOwnedAircraftAsksThenCharges) {
    AddAircraft(1);
    // Neither a purchase nor a lease: the refit flag with the selected fleet index makes the
    // options screen work on an aircraft already owned.
    gm->order.purchase = false;
    gm->order.refit = true;
    gm->selection.aircraft = 0;
    ASSERT_TRUE(UiHarness::Open("fleet/AircraftOptionsScreen"));
    UiHarness::Step();
    auto* apply = UiHarness::Find("AircraftOptionsScreen/Sheet/NextButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(apply->enabled()) << "nothing chosen, nothing to fit";
    Click("AircraftOptionsScreen/Sheet/Row3");
    EXPECT_TRUE(apply->enabled());
    Click("AircraftOptionsScreen/Sheet/NextButton");
    EXPECT_EQ(MessageShown(), 21);
    Click("MessagePopup/Window/Plate/Yes");
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), 24);
    EXPECT_EQ(gm->fleets[Player][0].extraOption, 1);
    // One unit of a tenth of the type's price of 1,000,000. The charge follows the answer, not the
    // choice of the row.
    EXPECT_EQ(gm->companyMoney[Player], 100'000'000 - 100'000);
    // An option already fitted cannot be chosen again, so it cannot be charged twice.
    EXPECT_FALSE(UiHarness::Find("AircraftOptionsScreen/Sheet/Row3")->GetComponent<engine::Button>()->interactable());
}

TEST_F(FleetScreensTest, EveryScreenOpensAndClosesWithoutAWorldToOrderFrom) {
    for (const char* path : {"fleet/AircraftPurchaseScreen", "fleet/AircraftShopScreen", "fleet/AircraftOptionsScreen",
                             "fleet/CabinLayoutScreen", "fleet/AircraftOrderPanel", "fleet/SceneLinkScreen"}) {
        SCOPED_TRACE(path);
        // Takes every type off sale, so the purchase screen has to cope with having no card to
        // show.
        for (auto& t : gm->aircraftTypes) t.availableUntilMonth = 0;
        // Set anew in each round, as a screen opened before may have changed the selection.
        gm->selection.aircraftType = 154;  // a type without figures
        GameObject* screen = UiHarness::Open(path);
        ASSERT_NE(screen, nullptr);
        UiHarness::Step(5);
        GameObject::Destroy(screen);
        UiHarness::Step();
    }
}

TEST_F(FleetScreensTest, TheLeaseCardsShowTheLongRangeMarkAndMilesAsSet) {
    AddAircraft(10);
    // 9,800 earns the mark and 5,000 does not. The freighter gets 10,000, more than the passenger
    // type, so that a missing mark is owed to its kind and not to its range.
    gm->aircraftTypes[Passenger].range = 9'800;
    gm->aircraftTypes[Freighter].range = 10'000;
    gm->aircraftTypes[TwoClass].range = 5'000;
    // Switches the distances to miles, and is set before the shop opens so that the cards are
    // written with it.
    gm->optionValuePrimary = 1;
    ASSERT_TRUE(UiHarness::Open("fleet/AircraftShopScreen"));
    UiHarness::Step(15);
    const std::string cards = "AircraftShopScreen/Sheet/Viewport/Content/";
    EXPECT_TRUE(Shown(cards + "20/Front/LongRangeMark"));
    EXPECT_FALSE(Shown(cards + "22/Front/LongRangeMark")) << "a freighter carries no long-range mark";
    EXPECT_FALSE(Shown(cards + "21/Front/LongRangeMark"));
    // 5,000 km are 3,106.86 miles; the fraction is cut off, not rounded up to 3,107.
    EXPECT_EQ(UiHarness::TextOf(cards + "21/Back/Range"), "Range: 3,106 mi");
    EXPECT_FALSE(Shown(cards + "21/Front/ClassMarks/F")) << "two classes";
    EXPECT_TRUE(Shown(cards + "20/Front/ClassMarks/F"));
}

// A stand-in for the tutorial: the steps it was asked to show.
class TutorialStandIn : public engine::Behaviour {
public:
    // Has to be set before the first message arrives, since ShowStep reads the current step
    // through it.
    GameManager* gm = nullptr;
    std::vector<int> shown;
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table =
            engine::MessageTable::For<TutorialStandIn>().On("ShowStep", &TutorialStandIn::ShowStep);
        return table;
    }
    // Notes the step held at the moment of the message, so the list also shows that the step was
    // advanced before the message was sent.
    void ShowStep() { shown.push_back(gm->tutorialStep); }
};

TEST_F(FleetScreensTest, TheTutorialBuysItsTargetTypeStepByStep) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialStandIn>();
    tutorial->gm = gm;
    // The registry keeps a handle to the component, through which the screens reach the tutorial.
    GlobalRegistry::tutorial = tutorial->handle<engine::Behaviour>();
    Define(0, 3).availableUntilMonth = 600;  // the tutorial's type, on sale
    gm->tutorialActive = true;
    // One step before the purchase screen's part, so that opening it makes the first advance, to
    // 8.
    gm->tutorialStep = 7;
    OpenPurchase();
    EXPECT_EQ(gm->tutorialStep, 8) << "opening the screen";
    EXPECT_EQ(gm->tutorialPending, 0);

    auto* choose = UiHarness::Find(Card(0) + "/Front/ChooseButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(choose->enabled()) << "until the card has been turned";
    // Another type's button is disabled as well, so the player cannot leave the path of the
    // tutorial.
    EXPECT_FALSE(UiHarness::Find(Card(Passenger) + "/Front/ChooseButton")->GetComponent<engine::Button>()->enabled());
    Click(Card(0) + "/Front");
    // Frames for the card to turn over. The step advances to 9 and the button is released after
    // that.
    UiHarness::Step(8);
    EXPECT_EQ(gm->tutorialStep, 9);
    EXPECT_TRUE(choose->enabled());
    // The turned card has a choose button of its own, and this one moves the tutorial on to 10.
    Click(Card(0) + "/Back/ChooseButton");
    EXPECT_EQ(gm->tutorialStep, 10);
    Click("PurchaseDetailPanel/Sheet/BuyButton");
    UiHarness::Step(2);
    EXPECT_EQ(gm->tutorialStep, 11);
    Click("CabinLayoutScreen/Sheet/ConfirmButton");
    UiHarness::Step();
    EXPECT_EQ(gm->tutorialStep, 12);
    Click("AircraftOptionsScreen/Sheet/NextButton");
    EXPECT_EQ(gm->tutorialStep, 13);
    Click("AircraftOrderPanel/Sheet/PlusButton");
    // The tutorial's order is fixed at one aircraft, so the press on plus must not count.
    EXPECT_EQ(gm->order.quantity, 1) << "the steppers are inert";
    Click("AircraftOrderPanel/Sheet/ConfirmButton");
    UiHarness::Step(2);
    EXPECT_EQ(gm->tutorialStep, 15) << "step 14 is passed by";
    // -1 stands for no message shown. Outside the tutorial the same confirmation brings up message
    // 25.
    EXPECT_EQ(MessageShown(), -1) << "no order message during the tutorial";
    ASSERT_EQ(gm->fleetCount[Player], 1);
    // An ordinary order takes three months, as in the purchase of three aircraft above.
    EXPECT_EQ(gm->fleets[Player][0].deliveryMonths, 0) << "the tutorial's order is delivered at once";
    // The full sequence from 8 to 15 without 14, each step shown once and none repeated.
    EXPECT_EQ(tutorial->shown, (std::vector<int>{8, 9, 10, 11, 12, 13, 15}));
    // The registry is global, so the handle is cleared to keep later tests from finding this
    // tutorial.
    GlobalRegistry::tutorial.reset();
}

}  // namespace
