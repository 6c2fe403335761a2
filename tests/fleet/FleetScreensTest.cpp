// The acquisition screens driven headless through the engine: buying through
// the purchase screen, the cabin editor, the options and the order panel;
// leasing from the shop; the seat class panel; the checks shown as messages.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/UiHarness.h"
#include "fleet/AircraftPurchaseScreen.h"
#include "fleet/CabinLayoutScreen.h"
#include "fleet/FleetFixture.h"
#include "fleet/FleetScreens.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "ui/MessagePopup.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

class FleetScreensTest : public FleetFixture {
protected:
    void SetUp() override {
        FleetFixture::SetUp();
        FleetScreens::RegisterPrefabs();
        MessagePopup::RegisterPrefab();
        UiHarness::Step();
    }

    static bool Shown(const std::string& path) {
        const GameObject* o = UiHarness::Find(path);
        return o && o->activeInHierarchy() && !o->isDestroyed();
    }
    static void Click(const std::string& path) {
        ASSERT_TRUE(Shown(path)) << path;
        ASSERT_TRUE(UiHarness::Click(path)) << path;
        UiHarness::Step();
    }
    // The message window open now, or -1.
    int MessageShown() const {
        for (auto* o : GameObject::FindGameObjectsWithTag("Untagged"))
            if (o->name() == "Window" && !o->isDestroyed())
                if (auto* p = o->GetComponent<MessagePopup>()) return p->messageId;
        return -1;
    }
    void CloseMessage() {
        Click("MessagePopup/Window/Plate/Ok");
        UiHarness::Step();
    }

    // The purchase screen open at its first series, its cards shown.
    void OpenPurchase() {
        ASSERT_TRUE(UiHarness::Open(AircraftPurchaseScreen::PrefabPath));
        UiHarness::Step(12);
    }
    static std::string Card(int type) { return "AircraftPurchaseScreen/Sheet/CardList/Content/" + std::to_string(type); }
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
    Click(panel + "SizePlusButton");
    Click(panel + "SizePlusButton");
    EXPECT_EQ(UiHarness::TextOf(panel + "Size"), "35 in");
    Click(panel + "LevelForwardButton");
    Click(panel + "LevelForwardButton");
    Click(panel + "Option0");
    Click(panel + "CloseButton");
    EXPECT_FALSE(Shown("CabinLayoutScreen/Sheet/SeatClassPanel"));
    EXPECT_EQ(gm->cabinPitchEdit[0], 35);
    EXPECT_EQ(UiHarness::TextOf("CabinLayoutScreen/Sheet/TotalSeats"), std::to_string(gm->cabinSeatsEdit[0] + 10));
    const int32_t withCabin = gm->orderFigureD;
    EXPECT_GT(withCabin, 1'000'000) << "the service and the option cost more than the seats' unit";

    Click("CabinLayoutScreen/Sheet/ConfirmButton");
    UiHarness::Step();
    ASSERT_TRUE(Shown("AircraftOptionsScreen"));
    EXPECT_FALSE(Shown("CabinLayoutScreen"));
    EXPECT_EQ(gm->cabinBufferE[0], 2 + 8);
    Click("AircraftOptionsScreen/Sheet/Row2");
    // Engine option 3: two units of a tenth of the price each.
    EXPECT_EQ(UiHarness::TextOf("AircraftOptionsScreen/Sheet/Total"), fmt::format("${}", NumberFormat::FormatLong(withCabin + 200'000)));
    Click("AircraftOptionsScreen/Sheet/NextButton");
    ASSERT_TRUE(Shown("AircraftOrderPanel"));
    EXPECT_TRUE(Shown("AircraftOptionsScreen")) << "the options stay under the order panel";
    EXPECT_EQ(UiHarness::TextOf("AircraftOrderPanel/Sheet/TypeName"), "Type 20");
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
        EXPECT_EQ(a.id, i + 1);
        EXPECT_EQ(a.bookValue, each);
        EXPECT_EQ(a.engineOption, 3);
        EXPECT_EQ(a.seatPitch[0], 35);
        EXPECT_EQ(a.classC[0], 10);
        EXPECT_EQ(a.deliveryMonths, 3);
    }
}

}  // namespace
