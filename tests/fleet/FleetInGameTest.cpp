// The screens in a new game of 1960, headless, pressed as a player would:
// three aircraft of a type bought with a cabin of the player's own, one more
// of the same type (its cabin comes back), one leased; then three month turns,
// in which the player's aircraft arrive after two month ends and the lease is
// paid.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/UiHarness.h"
#include "fleet/FleetScreens.h"
#include "simulation/MonthTurn.h"
#include "simulation/NewGameSetup.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "ui/MessagePopup.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

class FleetInGameTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::Random::SeedForTests(3);
        gm = &Start();
        ASSERT_TRUE(NewGameSetup::Start(*gm, NewGameChoices{}));
        gm->tutorialActive = false;
        gm->companyMoney[0] = 5'000'000;
        FleetScreens::Register();
        MessagePopup::RegisterPrefab();
        UiHarness::Step();
    }

    static void Click(const std::string& path) {
        ASSERT_TRUE(UiHarness::Click(path)) << path;
        UiHarness::Step();
    }
    static void CloseMessage() {
        Click("MessagePopup/Window/Plate/Ok");
        UiHarness::Step();
    }
    // The type of the first card of the screen open on its first series.
    static int FirstCard(const std::string& content) {
        GameObject* o = UiHarness::Find(content);
        EXPECT_NE(o, nullptr) << content;
        return o ? std::stoi(o->transform().GetChild(0)->gameObject().name()) : -1;
    }
    // Buys `extra` more than one aircraft of the first card's type, going
    // through the cabin editor, the options (the extra option) and the panel.
    int Buy(int extra, bool customCabin) {
        EXPECT_TRUE(UiHarness::Open("fleet/AircraftPurchaseScreen"));
        UiHarness::Step(15);
        const std::string content = "AircraftPurchaseScreen/Sheet/CardList/Content";
        const int type = FirstCard(content);
        Click(content + "/" + std::to_string(type) + "/Front/ChooseButton");
        Click("PurchaseDetailPanel/Sheet/BuyButton");
        UiHarness::Step(2);
        if (customCabin) {
            // Business class grows by five steps of the boundary; economy gets three inches more.
            for (int k = 0; k < 5; ++k) Click("CabinLayoutScreen/Sheet/PlusButton");
            Click("CabinLayoutScreen/Sheet/EconomyGroup/SetUpButton");
            for (int k = 0; k < 3; ++k) Click("CabinLayoutScreen/Sheet/SeatClassPanel/Card/SizePlusButton");
            Click("CabinLayoutScreen/Sheet/SeatClassPanel/Card/CloseButton");
        }
        Click("CabinLayoutScreen/Sheet/ConfirmButton");
        UiHarness::Step();
        Click("AircraftOptionsScreen/Sheet/Row3");
        Click("AircraftOptionsScreen/Sheet/NextButton");
        for (int k = 0; k < extra; ++k) Click("AircraftOrderPanel/Sheet/PlusButton");
        Click("AircraftOrderPanel/Sheet/ConfirmButton");
        UiHarness::Step(2);
        CloseMessage();
        return type;
    }

    GameManager* gm = nullptr;
};

TEST_F(FleetInGameTest, BuyThreeWithACustomCabinLeaseOneAndWatchThemArrive) {
    const int type = Buy(2, true);
    ASSERT_EQ(gm->fleetCount[0], 3);
    const Aircraft first = gm->fleets[0][0];
    EXPECT_EQ(first.seatPitch[0], 33 + 3);
    EXPECT_EQ(first.extraOption, 1);

    // The same type again: the editor starts from the cabin just ordered.
    EXPECT_EQ(Buy(0, false), type);
    ASSERT_EQ(gm->fleetCount[0], 4);
    EXPECT_EQ(gm->fleets[0][3].seats, first.seats);
    EXPECT_EQ(gm->fleets[0][3].seatPitch, first.seatPitch);

    // Four aircraft: a first lease stays below 30 %.
    ASSERT_TRUE(UiHarness::Open("fleet/AircraftShopScreen"));
    UiHarness::Step(30);
    const std::string content = "AircraftShopScreen/Sheet/Viewport/Content";
    Click(content + "/" + std::to_string(FirstCard(content)) + "/Front/ChooseButton");
    UiHarness::Step();
    Click("CabinLayoutScreen/Sheet/ConfirmButton");
    Click("AircraftOrderPanel/Sheet/ConfirmButton");
    UiHarness::Step(2);
    CloseMessage();
    ASSERT_EQ(gm->fleetCount[0], 5);
    const Aircraft leased = gm->fleets[0][4];
    EXPECT_EQ(leased.bookValue, 0);
    EXPECT_GT(leased.leaseRate, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(gm->fleets[0][i].id, i + 1);

    // Three month turns: ordered with three months, the player's aircraft arrive after two.
    const int startMonth = gm->currentMonth;
    for (int turn = 1; turn <= 3; ++turn) {
        MonthTurn::RunMonthEnd(false);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gm->fleets[0][i].deliveryMonths, turn >= 2 ? 0 : 2) << turn;
    }
    EXPECT_EQ(gm->currentMonth, startMonth + 3);
    EXPECT_EQ(gm->fleetCount[0], 5);
    EXPECT_EQ(gm->companies[0].leaseCost[0], leased.leaseRate) << "the delivered lease is paid monthly";
    const int ofType = 4 + (leased.typeIndex == type ? 1 : 0);
    bool announced = false;
    for (const NewsItem& n : gm->news) announced = announced || (n.kind == 17 && n.args[0] == type && n.args[1] == ofType);
    EXPECT_TRUE(announced) << "one news item counts the arrived aircraft of the type";
}

}  // namespace
