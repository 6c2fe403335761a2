// The fleet screens driven headless through the engine, pressed as a player
// would: the fleet by type, the fleet list and an aircraft's detail and back,
// each list where it was left; the sorts and what the rows show; giving a
// lease back; a bulk sale, whose confirmation names what the cash receives;
// the refit of every type and of one type through the cabin editor; the
// options and cabin of an owned aircraft.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "fleet/AircraftDetailScreen.h"
#include "fleet/FleetFixture.h"
#include "fleet/FleetListScreen.h"
#include "fleet/FleetModelList.h"
#include "fleet/FleetScreens.h"
#include "state/NumberFormat.h"
#include "support/ScreenProbe.h"
#include "ui/MessagePopup.h"
#include "ui/Theme.h"

using engine::GameObject;
using engine::UiHarness;
using screenprobe::Click;
using screenprobe::MessageShown;
using screenprobe::Shown;

namespace {

// Each test builds a fleet in the game state, opens a fleet screen by its prefab path, presses
// objects found by their path and then compares the texts shown with the state behind them. The
// screens pass their context on through the shared game state: the type filter and the all-types
// flag choose the rows, the selection names the aircraft, and the list's row count and shown row
// follow a sale. A question has to be answered before its effect can be checked, and a message
// that follows another needs frames to appear. The strings here are the path prefixes of the
// sheets, each ending in a slash so that an object's name can be appended.
const std::string Types = "FleetByTypeList/Sheet/";
const std::string List = "FleetListScreen/Sheet/";
const std::string Detail = "AircraftDetailScreen/Sheet/";
const std::string Sale = "FleetSalePanel/Sheet/";

class FleetManagementScreensTest : public FleetFixture {
protected:
    // The prefabs are registered before a test opens a screen by path or presses a button that
    // raises a message.
    void SetUp() override {
        FleetFixture::SetUp();
        FleetScreens::Register();
        MessagePopup::RegisterPrefab();
        UiHarness::Step();
    }
    // The rank is the row's place in the order shown, from 0, not an index into the fleet:
    // Row(List, "AircraftRow", 2) gives FleetListScreen/Sheet/Viewport/Content/AircraftRow2, and
    // after a sort that row can belong to another aircraft.
    static std::string Row(const std::string& screen, const std::string& prefix, int rank) {
        return screen + "Viewport/Content/" + prefix + std::to_string(rank);
    }
    static std::string ListRow(int rank) { return Row(List, "AircraftRow", rank); }
    static std::string MessageText() { return UiHarness::TextOf("MessagePopup/Window/Plate/Message"); }
    // Takes the button's object name, "Yes" or "Ok", not its caption. The wait is part of the
    // helper, so a test can check the next message or screen straight after it.
    static void Answer(const char* button) {
        Click(std::string("MessagePopup/Window/Plate/") + button);
        UiHarness::Step(12);  // a message that follows waits for the delayed dialog
    }
    // The filter is written before the screen opens, so that the list is built for this one type.
    // Returns null if the prefab does not open or carries no list component. A list of every type
    // needs allTypes set to true and is opened by hand instead.
    FleetListScreen* OpenList(int type) {
        gm->lists.fleet.allTypes = false;
        gm->selection.typeFilter = type;
        GameObject* o = UiHarness::Open(FleetListScreen::PrefabPath);
        UiHarness::Step(3);
        return o ? o->GetComponent<FleetListScreen>() : nullptr;
    }
    // Reaches the detail through a press on the list's row, so the list's own state is set as in
    // play. It returns void because the ASSERT macros need that; a failed one leaves this helper,
    // while the calling test runs on.
    void OpenDetail(int type, int rank) {
        ASSERT_NE(OpenList(type), nullptr);
        Click(ListRow(rank));
        UiHarness::Step(2);
        ASSERT_TRUE(Shown("AircraftDetailScreen"));
    }
    // The index is the place in the player's fleet. Places close up when an aircraft leaves: once
    // the second of three is given back, index 1 is the former third, so a reference taken earlier
    // then stands for another aircraft.
    Aircraft& At(int i) { return gm->fleets[Player][i]; }
};

TEST_F(FleetManagementScreensTest, FromTheTypesToAnAircraftAndBackEachListIsWhereItWasLeft) {
    AddAircraft(30);
    AddAircraft(2, TwoClass, true);
    AddAircraft(1, Freighter);
    // Each aircraft gets its own remaining life, 240 down to 211 months, so that the text on the
    // detail tells which one was opened: rank 7 must show 233 months.
    for (int i = 0; i < 30; ++i) At(i).serviceLifeMonths = 240 - i;
    ASSERT_TRUE(UiHarness::Open(FleetModelList::PrefabPath));
    UiHarness::Step(3);
    EXPECT_EQ(UiHarness::TextOf(Row(Types, "TypeRow", 0) + "/TypeName"), "Type 20");
    EXPECT_EQ(UiHarness::TextOf(Row(Types, "TypeRow", 1) + "/Count4"), "2") << "the leased column of type 21";
    Click(Types + "FreightTab");
    EXPECT_EQ(UiHarness::TextOf(Row(Types, "TypeRow", 0) + "/TypeName"), "Type 22");
    EXPECT_FALSE(Shown(Row(Types, "TypeRow", 1)));
    // Back to the passenger tab before a row is pressed: on the freight tab row 0 is type 22, and
    // the list opened next would be the wrong one.
    Click(Types + "PassengerTab");

    Click(Row(Types, "TypeRow", 0));
    UiHarness::Step(2);
    ASSERT_TRUE(Shown("FleetListScreen"));
    EXPECT_FALSE(Shown("FleetByTypeList"));
    EXPECT_EQ(UiHarness::TextOf(List + "Subtitle/Text"), "Type 20: 30 aircraft");

    // Scrolled down, a row opens its aircraft's detail.
    auto* list = UiHarness::Find("FleetListScreen")->GetComponent<FleetListScreen>();
    // The wheel is turned at the viewport's centre, so that the pointer is over the rows that are
    // to scroll.
    const engine::Vector2 centre = UiHarness::CenterOf(*UiHarness::Find(List + "Viewport"));
    for (int i = 0; i < 6; ++i) UiHarness::Wheel(centre, -2);
    UiHarness::Step();
    const int top = list->list.firstRow;
    // Proves that the list really moved. Without it the later comparison would also hold for a
    // list that had stayed at the top and simply reopened there.
    ASSERT_GT(top, 4);
    // The content's offset is kept beside the first row, as it also shows a scroll that stops part
    // of the way through a row.
    const float y = list->list.content->localPosition().y;
    const int rank = top + 2;
    Click(ListRow(rank));
    UiHarness::Step(2);
    ASSERT_TRUE(Shown("AircraftDetailScreen"));
    // The thirty aircraft of type 20 were added first and no sort was pressed, so the rank in the
    // list equals the index in the fleet.
    EXPECT_EQ(gm->selection.aircraft, rank) << "the list in fleet order";
    EXPECT_EQ(UiHarness::TextOf(Detail + "InfoPanel/Life/Value"), fmt::format("{} months", 240 - rank));

    Click(Detail + "BackButton");
    UiHarness::Step(3);
    // The component is looked up again, as the pointer found before the detail opened may not
    // belong to the list now on screen.
    list = UiHarness::Find("FleetListScreen")->GetComponent<FleetListScreen>();
    EXPECT_EQ(list->list.firstRow, top);
    EXPECT_FLOAT_EQ(list->list.content->localPosition().y, y);
    // The tapped row is held through a handle that can be empty, so it is checked before it is
    // dereferenced below.
    ASSERT_NE(list->list.tappedRow.get(), nullptr);
    EXPECT_EQ(list->list.RankOf(*list->list.tappedRow.get()), rank) << "the row opened is marked";

    Click(List + "TypeListButton");
    UiHarness::Step(3);
    auto* types = UiHarness::Find("FleetByTypeList")->GetComponent<FleetModelList>();
    ASSERT_NE(types->list.tappedRow.get(), nullptr);
    // Type 20 was opened from rank 0, and that row has to carry the mark although the player went
    // through two more screens since.
    EXPECT_EQ(types->list.RankOf(*types->list.tappedRow.get()), 0);
}

TEST_F(FleetManagementScreensTest, TheCabinsComfortRatingIsNamedForWhatItIsNotTheAircraftsCondition) {
    AddAircraft(1);
    At(0).condition = 653;  // a new aircraft: the comfort of the cabin it was ordered with
    FleetListScreen* list = OpenList(20);
    ASSERT_NE(list, nullptr);
    // The labels are numbered like the sort heads: index 5 is the column that Heads/Sort5 sorts
    // by.
    EXPECT_EQ(list->headerLabels[5]->text(), "Comfort");
    // The condition is kept in thousandths and shown in whole percent, so 653 reads 65%, here and
    // on the detail alike.
    EXPECT_EQ(UiHarness::TextOf(ListRow(0) + "/Condition"), "65%");
    OpenDetail(20, 0);
    EXPECT_EQ(UiHarness::TextOf(Detail + "InfoPanel/Condition/Caption"), "Cabin comfort");
    EXPECT_EQ(UiHarness::TextOf(Detail + "InfoPanel/Condition/Value"), "65%");
}

TEST_F(FleetManagementScreensTest, TheHeadsSortAndTheRowsShowWhereEachAircraftStands) {
    AddAircraft(4);
    At(1).bookValue = 0;           // leased
    At(2).deliveryMonths = 2;      // on order
    At(3).serviceLifeMonths = -3;  // in its grace period
    // Conditions of 100, 200, 300 and 400 read 10%, 20%, 30% and 40%. The last aircraft is the
    // best, so a sort with the best first has to turn the fleet order round.
    for (int i = 0; i < 4; ++i) At(i).condition = 100 * (i + 1);
    OpenList(Passenger);
    EXPECT_EQ(UiHarness::TextOf(ListRow(1) + "/Value"), "Leased");
    // Money is held in thousands: a book value of 500,000 is shown as $500M. The leased aircraft's
    // value of 0 is shown as a word instead of an amount.
    EXPECT_EQ(UiHarness::TextOf(ListRow(0) + "/Value"), "$500M");
    EXPECT_EQ(UiHarness::TextOf(ListRow(2) + "/Status"), "On order");
    // An aircraft on order leaves its life and comfort cells blank, though both figures are set in
    // its record.
    EXPECT_EQ(UiHarness::TextOf(ListRow(2) + "/ServiceLife"), "");
    EXPECT_EQ(UiHarness::TextOf(ListRow(2) + "/Condition"), "");
    // The life of -3 months is marked by the text's colour, so the component is read here and not
    // just its text.
    EXPECT_EQ(UiHarness::Find(ListRow(3) + "/ServiceLife")->GetComponent<engine::Text>()->color(), Theme::Bad);
    EXPECT_EQ(UiHarness::TextOf(ListRow(3) + "/Condition"), "40%");

    Click(List + "Heads/Sort5");  // condition, the best first
    EXPECT_EQ(UiHarness::TextOf(ListRow(0) + "/Condition"), "40%");
    Click(List + "Heads/Sort5");  // again: the other way round
    EXPECT_EQ(UiHarness::TextOf(ListRow(0) + "/Condition"), "10%");
    Click(List + "Heads/Sort4");  // another head keeps the direction: the lowest value first
    EXPECT_EQ(UiHarness::TextOf(ListRow(0) + "/Value"), "Leased");
    EXPECT_TRUE(Shown(List + "RefitButton"));
    Click(List + "CloseButton");

    // A freighter's capacity, and a list of freighters offers no refit.
    gm->fleetCount[Player] = 0;
    AddAircraft(1, Freighter);
    // A freighter's capacity stands in the first seat entry and is shown in tonnes. The fleet
    // count was set to 0 before the freighter was added, so index 0 is the freighter and no longer
    // the first passenger aircraft.
    At(0).seats = {40, 0, 0};
    OpenList(Freighter);
    EXPECT_EQ(UiHarness::TextOf(ListRow(0) + "/Seats"), "40 t");
    EXPECT_FALSE(Shown(List + "RefitButton"));
    Click(List + "CloseButton");

    // A rival's fleet is listed, but its rows open nothing.
    gm->companyCount = 2;
    gm->fleetCount[1] = 0;
    // The list shows the viewed company's fleet. The rival needs a company count of 2, an aircraft
    // in its first place and a fleet count of 1 before the list is opened.
    gm->selection.viewedCompany = 1;
    gm->fleets[1][0] = At(0);
    gm->fleetCount[1] = 1;
    OpenList(Freighter);
    Click(ListRow(0));
    UiHarness::Step(2);
    EXPECT_FALSE(Shown("AircraftDetailScreen"));
}

TEST_F(FleetManagementScreensTest, GivingALeaseBackMovesNoMoneyAndShowsTheNextAircraft) {
    AddAircraft(1);
    AddAircraft(1, Passenger, true);
    AddAircraft(1);
    // A life of its own for the third aircraft, to recognise it when it moves up to the row of the
    // lease.
    At(2).serviceLifeMonths = 150;
    const int64_t cash = gm->companyMoney[Player];
    OpenDetail(Passenger, 1);
    EXPECT_EQ(UiHarness::TextOf(Detail + "InfoPanel/Value/Value"), "Leased");
    EXPECT_TRUE(Shown(Detail + "InfoPanel/Lease"));
    EXPECT_FALSE(Shown(Detail + "InfoPanel/CabinButton"));
    EXPECT_FALSE(Shown(Detail + "InfoPanel/OptionsButton"));
    EXPECT_EQ(UiHarness::TextOf(Detail + "SellButton/Label"), "Give back");

    Click(Detail + "SellButton");
    // 64 is the question and 65 the message after the answer. The aircraft leaves the fleet
    // between the two.
    EXPECT_EQ(MessageShown(), 64);
    Answer("Yes");
    EXPECT_EQ(MessageShown(), 65);
    EXPECT_EQ(gm->fleetCount[Player], 2);
    EXPECT_EQ(gm->companyMoney[Player], cash);
    EXPECT_EQ(gm->lists.fleet.rowCount, 2);
    // The row stays 1 while the rows drop from three to two, so the detail now shows the aircraft
    // that stood at row 2.
    EXPECT_EQ(gm->lists.fleet.shownRow, 1);
    EXPECT_EQ(UiHarness::TextOf(Detail + "InfoPanel/Life/Value"), "150 months") << "the aircraft now at that row";
    Answer("Ok");
    EXPECT_TRUE(Shown("FleetListScreen"));
    EXPECT_EQ(UiHarness::TextOf(List + "Subtitle/Text"), "Type 20: 2 aircraft");
}

TEST_F(FleetManagementScreensTest, ABulkSaleNamesWhatTheCashReceivesAndTheListsFollow) {
    AddAircraft(5);
    AddAircraft(1, TwoClass);
    const int lives[6] = {240, 90, 100, 80, 150, 60};
    // Five lives belong to type 20 and the last, 60, to type 21. The aircraft at row 2 has 100
    // months, which puts two of its own type and the one of type 21 below it, and leaves 240 and
    // 150 above.
    for (int i = 0; i < 6; ++i) At(i).serviceLifeMonths = lives[i];
    At(2).bookValue = 12'345'678;
    const int64_t cash = gm->companyMoney[Player];
    OpenDetail(Passenger, 2);
    Click(Detail + "SellButton");
    ASSERT_TRUE(Shown("FleetSalePanel"));
    // The sale pays three fifths of the book value: 12,345,678 * 3 / 5 = 7,407,406 in thousands,
    // shown as $7.4B.
    EXPECT_EQ(UiHarness::TextOf(Sale + "Price"), "$7.4B");
    EXPECT_FALSE(Shown(Sale + "Confirm"));

    // With the toggle on, the sale takes in every aircraft with no more life left than the one
    // shown, whatever its type, although the list behind it is filtered to type 20.
    Click(Sale + "BulkToggle");
    Click(Sale + "SellButton");
    // 100 months left: with the aircraft of 90 and 80 months, and the other type's of 60.
    const int64_t price = (12'345'678 + 3 * 500'000) * 3 / 5;
    EXPECT_EQ(UiHarness::TextOf(Sale + "Confirm/Question"),
              fmt::format("Sell 4 aircraft for {}?", NumberFormat::FormatMoney(price)));
    Click(Sale + "Confirm/ConfirmButton");
    // The cash grows by the exact sum, 8,307,406, and not by the rounded amount named in the
    // question.
    EXPECT_EQ(gm->companyMoney[Player], cash + price);
    EXPECT_EQ(gm->fleetCount[Player], 2);
    // The detail under the panel already shows what is left at its row.
    EXPECT_EQ(gm->lists.fleet.rowCount, 2);
    // Row 2 no longer exists once two rows are left, so the detail goes to row 0, the aircraft
    // with 240 months.
    EXPECT_EQ(gm->lists.fleet.shownRow, 0);
    EXPECT_EQ(UiHarness::TextOf(Detail + "InfoPanel/Life/Value"), "240 months");
    UiHarness::Step(12);
    EXPECT_EQ(MessageShown(), 45);
    Answer("Ok");
    EXPECT_FALSE(Shown("FleetSalePanel"));
    ASSERT_TRUE(Shown("FleetListScreen"));
    EXPECT_EQ(UiHarness::TextOf(List + "Subtitle/Text"), "Type 20: 2 aircraft");
    EXPECT_EQ(UiHarness::TextOf(ListRow(1) + "/ServiceLife"), "150 mo");
    EXPECT_FALSE(Shown(ListRow(2)));
}

TEST_F(FleetManagementScreensTest, TheRefitOfEveryTypeAsksForItsTotalAndChargesIt) {
    AddAircraft(2);
    AddAircraft(1, TwoClass);
    for (int i = 0; i < 3; ++i) {
        At(i).seats = {75, 10, 0};
        At(i).seatPitch = {28, 46, 0};
        At(i).condition = 300 + 100 * i;
    }
    // Set by hand, since OpenList turns allTypes off. The refit then covers both types, and its
    // button is labelled for the fleet.
    gm->lists.fleet.allTypes = true;
    gm->selection.typeFilter = -1;
    ASSERT_TRUE(UiHarness::Open(FleetListScreen::PrefabPath));
    UiHarness::Step(3);
    EXPECT_EQ(UiHarness::TextOf(List + "RefitButton/Label"), "Refit the fleet");
    Click(List + "RefitButton");
    EXPECT_EQ(MessageShown(), 119);
    Answer("Yes");
    const std::string panel = "FleetThresholdPanel/Sheet/";
    ASSERT_TRUE(Shown("FleetThresholdPanel"));
    EXPECT_EQ(UiHarness::TextOf(panel + "Value"), "60%");
    auto enabled = [&](const char* button) {
        return UiHarness::Find(panel + button)->GetComponent<engine::Button>()->enabled();
    };
    // The panel starts at its upper limit of 60%, so it can only be lowered.
    EXPECT_FALSE(enabled("PlusButton"));
    // Each press takes off 5 points, so eleven presses go from 60% to 5%. The twelfth must change
    // nothing.
    for (int i = 0; i < 12; ++i) Click(panel + "MinusButton");
    EXPECT_EQ(UiHarness::TextOf(panel + "Value"), "5%");
    EXPECT_FALSE(enabled("MinusButton"));
    Click(panel + "OkButton");
    EXPECT_EQ(MessageShown(), 120) << "no aircraft at 5 %";
    Answer("Ok");

    Click(List + "RefitButton");
    Answer("Yes");
    // The panel has started at 60% again, not at the 5% left before, so four presses give 40%. An
    // aircraft exactly at the threshold is included: 300 and 400 are refitted, 500 is not.
    for (int i = 0; i < 4; ++i) Click(panel + "MinusButton");
    Click(panel + "OkButton");  // 40 %: the aircraft of 30 % and 40 %, each 40,060
    EXPECT_EQ(MessageShown(), 121);
    // Two refits of 40,060 come to 80,120 in thousands, which reads $80.1M. The cash is charged
    // the exact sum.
    EXPECT_EQ(MessageText(), gm->messageTexts[121] + " $80.1M");
    const int64_t cash = gm->companyMoney[Player];
    Answer("Yes");
    EXPECT_EQ(MessageShown(), 163);
    EXPECT_EQ(MessageText(), "Refit complete: $80.1M");
    EXPECT_EQ(gm->companyMoney[Player], cash - 80'120);
    EXPECT_EQ(At(2).condition, 500) << "above the threshold";
}

TEST_F(FleetManagementScreensTest, TheRefitOfOneTypeLaysItsCabinOutInTheCabinEditor) {
    AddAircraft(3);
    for (int i = 0; i < 3; ++i) {
        At(i).seats = {75, 10, 0};
        At(i).seatPitch = {30, 50, 0};
        At(i).classC = {1, 2, 0};
        // The middle aircraft lies above the panel's starting threshold of 60%, so the threshold
        // can be confirmed as it stands and one aircraft of the type must still be left out.
        At(i).condition = i == 1 ? 900 : 300;
    }
    OpenList(Passenger);
    Click(List + "RefitButton");
    Answer("Yes");
    Click("FleetThresholdPanel/Sheet/OkButton");
    UiHarness::Step(2);
    ASSERT_TRUE(Shown("CabinLayoutScreen"));
    EXPECT_FALSE(Shown("FleetListScreen"));
    EXPECT_EQ(gm->cabin.seatPitch, (CabinMaths::Counts{30, 50, 0})) << "the cabin of the type's first aircraft";
    // The aircraft's class codes of 1 and 2 come back as service levels 1 and 2, as no option is
    // added to them.
    EXPECT_EQ(gm->cabin.serviceLevels, (CabinMaths::Counts{1, 2, 0}));
    Click("CabinLayoutScreen/Sheet/ConfirmButton");
    EXPECT_EQ(MessageShown(), 38);
    Answer("Yes");
    EXPECT_EQ(MessageShown(), 163);
    // The refit is stamped with the current month on an aircraft below the threshold.
    EXPECT_EQ(At(0).refitMonth, gm->currentMonth);
    EXPECT_EQ(At(1).condition, 900) << "above the threshold";
    Answer("Ok");
    EXPECT_TRUE(Shown("FleetListScreen"));
}

TEST_F(FleetManagementScreensTest, TheDetailRefitsItsOwnAircraftsOptionsAndCabinAndComesBack) {
    AddAircraft(2);
    At(1).seats = {75, 10, 0};
    At(1).seatPitch = {28, 46, 0};
    // The second aircraft is used, so that a screen falling back to index 0 would be noticed.
    OpenDetail(Passenger, 1);
    Click(Detail + "InfoPanel/OptionsButton");
    UiHarness::Step(2);
    ASSERT_TRUE(Shown("AircraftOptionsScreen"));
    EXPECT_FALSE(Shown("AircraftDetailScreen"));
    EXPECT_EQ(UiHarness::TextOf("AircraftOptionsScreen/Sheet/NextButton/Label"), "Fit options");
    Click("AircraftOptionsScreen/Sheet/Row3");
    Click("AircraftOptionsScreen/Sheet/NextButton");
    Answer("Yes");
    // Row3 fits the extra option of this aircraft, and the detail must name it once the message is
    // closed.
    EXPECT_EQ(At(1).extraOption, 1);
    Answer("Ok");
    ASSERT_TRUE(Shown("AircraftDetailScreen"));
    EXPECT_EQ(UiHarness::TextOf(Detail + "InfoPanel/Options/Value"), "Extra fuel tanks");

    Click(Detail + "InfoPanel/CabinButton");
    UiHarness::Step(2);
    ASSERT_TRUE(Shown("CabinLayoutScreen"));
    // The editor works on one aircraft here, unlike the refit of a type, and the selection still
    // has to name it after the way back.
    EXPECT_TRUE(gm->cabin.singleAircraft);
    EXPECT_EQ(gm->selection.aircraft, 1);
    Click("CabinLayoutScreen/Sheet/BackButton");
    UiHarness::Step(2);
    ASSERT_TRUE(Shown("AircraftDetailScreen"));
    EXPECT_EQ(gm->selection.aircraft, 1);
    // Leaving the editor by Back also ends the refit mode, so an order started later does not
    // begin as a refit.
    EXPECT_FALSE(gm->order.refit);
}

}  // namespace
