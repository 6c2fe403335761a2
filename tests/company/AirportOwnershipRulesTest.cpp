// The player's airport as a business: its price, purchase and sale, the
// owner's fees, the rename checks, the online acquisition, the three
// businesses and the upgrade order, each refused for an airport that is not
// the player's to act on.
#include <gtest/gtest.h>

#include <string>

#include "company/AirportOwnershipRules.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

using Rules = AirportOwnershipRules;

namespace {

constexpr int Airport = 7;

class AirportOwnershipRulesTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        State() = AirportState{};
        gm->airports[Airport].demandAScaled = 1000.6f;
        gm->airports[Airport].demandBScaled = 0.5f;
        gm->companyAirports[0][Airport] = {};
        Cash() = 10'000'000;
        gm->secondBalance = 50;
        gm->currentMonth = 100;
    }
    AirportState& State() { return gm->airportStates[Airport]; }
    int64_t& Cash() { return gm->companyMoney[0]; }

    GameManager* gm = nullptr;
};

TEST_F(AirportOwnershipRulesTest, PriceIsTheLevelAmountAndTheTruncatedDemandInFourHundreds) {
    struct Case {
        int level;
        float a, b;
        int64_t price;
    };
    for (const Case c : {Case{0, 1000.6f, 0.5f, 1'400'400},  // 2A + B = 2001.7 counts 2001
                         Case{0, 50.0f, 0.9f, 640'000},       // 100.9 counts 100
                         Case{3, 0, 0, 1'800'000}, Case{7, 0, 0, 4'900'000}, Case{9, 0, 0, 4'900'000},
                         Case{-2, 10.0f, 0, 308'000},
                         // Demand that 32 bits could not carry four hundred times over.
                         Case{1, 5e6f, 0, 900'000 + 400 * int64_t{10'000'000}}}) {
        SCOPED_TRACE(c.level);
        State().level = c.level;
        gm->airports[Airport].demandAScaled = c.a;
        gm->airports[Airport].demandBScaled = c.b;
        EXPECT_EQ(Rules::AirportPrice(*gm, Airport), c.price);
    }
    EXPECT_EQ(Rules::LevelPicture(0), 1);
    EXPECT_EQ(Rules::LevelPicture(7), 8);
    EXPECT_EQ(Rules::LevelPicture(-2), 1) << "no picture numbered below 1";
}

TEST_F(AirportOwnershipRulesTest, OnlyAnUnownedAirportIsBoughtAndTheCashMustCoverItsPrice) {
    const int64_t price = Rules::AirportPrice(*gm, Airport);
    struct Case {
        int32_t owner;
        int64_t cash;
        int refusal;
    };
    for (const Case c : {Case{0, price, 0}, Case{0, price - 1, Rules::NotEnoughMoney},
                         Case{1, price * 2, Rules::AlreadyOwned}, Case{4, price * 2, Rules::AlreadyOwned}}) {
        SCOPED_TRACE(c.owner);
        State().owner = c.owner;
        Cash() = c.cash;
        EXPECT_EQ(Rules::PurchaseRefusal(*gm, Airport), c.refusal);
        EXPECT_EQ(Rules::Buy(*gm, Airport), c.refusal);
        EXPECT_EQ(Cash(), c.refusal ? c.cash : c.cash - price);
        EXPECT_EQ(State().owner, c.refusal ? c.owner : 1);
    }
    State().owner = 0;
    Cash() = price;
    EXPECT_EQ(Rules::Buy(*gm, Airport, 51), Rules::NotEnoughPoints);
    EXPECT_EQ(Rules::Buy(*gm, Airport, 50), 0);
    EXPECT_EQ(gm->secondBalance, 0);
}

TEST_F(AirportOwnershipRulesTest, TheSaleCreditsWhatTheQuestionShowsAndOnlyForThePlayersAirport) {
    gm->airports[Airport].demandAScaled = 50.0f;
    gm->airports[Airport].demandBScaled = 0.9f;
    EXPECT_EQ(Rules::SaleCredit(*gm, Airport), 576'000);
    for (const int32_t owner : {0, 3}) {
        State().owner = owner;
        gm->selection.viewedCompany = owner > 0 ? owner - 1 : 0;
        EXPECT_EQ(Rules::Sell(*gm, Airport), Rules::NotAvailable) << owner;
        EXPECT_EQ(Cash(), 10'000'000);
        EXPECT_EQ(State().owner, owner);
    }
    State().owner = 1;
    EXPECT_EQ(Rules::Sell(*gm, Airport), 0);
    EXPECT_EQ(Cash(), 10'576'000);
    EXPECT_EQ(State().owner, 0);
}

TEST_F(AirportOwnershipRulesTest, FeesStepInsideTheirBoundsAndAreWrittenOnlyAtThePlayersAirport) {
    Rules::Fees fees{7, 0, 104, 67, 431};
    EXPECT_TRUE(Rules::StepFee(fees, 1));
    EXPECT_FALSE(Rules::StepFee(fees, 1)) << "8 is the slot fee's top";
    EXPECT_FALSE(Rules::StepFee(fees, 2)) << "nothing below 0";
    EXPECT_FALSE(Rules::StepFee(fees, 5));
    EXPECT_FALSE(Rules::StepFee(fees, 7)) << "67 is facility E's top";
    EXPECT_TRUE(Rules::StepFee(fees, 9));
    EXPECT_FALSE(Rules::StepFee(fees, 9));
    EXPECT_FALSE(Rules::StepFee(fees, 10));
    EXPECT_EQ(fees, (Rules::Fees{8, 0, 104, 67, 432}));

    State().owner = 2;
    EXPECT_EQ(Rules::ApplyFees(*gm, Airport, fees), Rules::NotAvailable);
    EXPECT_EQ(Rules::ReadFees(State()), (Rules::Fees{}));
    State().owner = 1;
    EXPECT_EQ(Rules::ApplyFees(*gm, Airport, {9, -1, 50, 67, 500}), 0);
    EXPECT_EQ(Rules::ReadFees(State()), (Rules::Fees{8, 0, 50, 67, 432}));
    EXPECT_EQ(State().slotFee, 8);
    EXPECT_EQ(State().facilityCPrice, 432);
}

TEST_F(AirportOwnershipRulesTest, IncomeLinesSumInSixtyFourBits) {
    State().slotIncome = 2'000'000'000;
    State().otherIncome = 2'000'000'000;
    State().facilityDIncome = 5;
    EXPECT_EQ(Rules::IncomeLines(State())[3], 5);
    EXPECT_EQ(Rules::IncomeTotal(State()), 4'000'000'005);
}

TEST_F(AirportOwnershipRulesTest, NamesAndCodesAreCheckedBeforeARename) {
    struct Case {
        std::string name, code;
        int refusal;
    };
    for (const Case& c : {Case{"Nord", "abc", 0}, Case{"Nor", "ABC", Rules::NameTooShort},
                          Case{"Nord|Ost", "ABC", Rules::Separator}, Case{"Nord`Ost", "ABC", Rules::Separator},
                          Case{"Nord", "A1C", Rules::CodeCharacter}, Case{"Nord", "A|C", Rules::CodeCharacter},
                          Case{"Nord", "AB", Rules::CodeLength}, Case{"Nord", "ABCD", Rules::CodeLength},
                          Case{"Zürich", "ZRH", 0}}) {
        SCOPED_TRACE(c.name + " " + c.code);
        State().owner = 1;
        State().textA = "Old";
        State().textB = "OLD";
        EXPECT_EQ(Rules::Rename(*gm, Airport, c.name, c.code), c.refusal);
        EXPECT_EQ(State().textA, c.refusal ? "Old" : c.name);
        EXPECT_EQ(State().textB, c.refusal ? "OLD" : Rules::UpperCased(c.code));
    }
    State().owner = 5;
    EXPECT_EQ(Rules::Rename(*gm, Airport, "Rival Field", "RVL"), Rules::NotAvailable);
    EXPECT_TRUE(Rules::HasOnlyAllowedChars(""));
}

TEST_F(AirportOwnershipRulesTest, AcquisitionRefusalsComeInTheirOrderAndAreCheckedAgainOnTheReply) {
    gm->selection.airportPrice = 3'000'000;
    gm->selection.airportPriceSecond = 30;
    struct Case {
        int32_t owner;
        int64_t cash;
        int32_t points;
        std::string name, code;
        int refusal;
    };
    for (const Case& c : {Case{0, 3'000'000, 30, "Nord", "nrd", 0}, Case{1, 0, 0, "", "", Rules::AlreadyOwned},
                          Case{0, 2'999'999, 0, "", "", Rules::NotEnoughMoney},
                          Case{0, 3'000'000, 29, "", "", Rules::NotEnoughPoints},
                          Case{0, 3'000'000, 30, "No`rd", "NRD", Rules::Separator},
                          Case{0, 3'000'000, 30, "Nord", "N|D", Rules::Separator},
                          Case{0, 3'000'000, 30, "Nord", "N-D", Rules::CodeCharacter},
                          Case{0, 3'000'000, 30, "Nord", "NR", Rules::AcquireEntry},
                          Case{0, 3'000'000, 30, "Nor", "NRD", Rules::AcquireEntry}}) {
        SCOPED_TRACE(c.name + " " + c.code);
        State() = AirportState{};
        State().owner = c.owner;
        Cash() = c.cash;
        gm->secondBalance = c.points;
        EXPECT_EQ(Rules::AcquireRefusal(*gm, Airport, c.name, c.code), c.refusal);
        EXPECT_EQ(Rules::ApplyAcquisition(*gm, Airport, c.name, c.code), c.refusal);
        EXPECT_EQ(State().owner, c.refusal ? c.owner : 1);
        EXPECT_EQ(Cash(), c.refusal ? c.cash : 0);
        if (c.refusal == 0) {
            EXPECT_EQ(gm->secondBalance, 0);
            EXPECT_EQ(State().level, -2);
            EXPECT_EQ(State().textA, "Nord");
            EXPECT_EQ(State().textB, "NRD");
            EXPECT_EQ(gm->screens.acquiredAirport, Airport);
        }
    }
}

TEST_F(AirportOwnershipRulesTest, BusinessesArePricedByCrossedColumnsAndSellForNinetyPercent) {
    gm->airports[Airport].assetValueEleven = 100;
    gm->airports[Airport].assetValueTwelve = 1'000'001;
    gm->airports[Airport].assetValueThirteen = 5'000;
    EXPECT_EQ(Rules::BusinessPrice(*gm, Airport, 1), 5'000) << "B by the thirteenth column";
    EXPECT_EQ(Rules::BusinessPrice(*gm, Airport, 2), 1'000'001);
    EXPECT_EQ(Rules::BusinessSaleCredit(1'000'001), 900'000);

    Cash() = 5'000;
    EXPECT_EQ(Rules::Trade(*gm, Airport, 1), 0) << "cash equal to the price";
    EXPECT_EQ(Cash(), 0);
    EXPECT_TRUE(Rules::BusinessHeld(*gm, Airport, 1));
    EXPECT_EQ(Rules::Trade(*gm, Airport, 2), Rules::NotEnoughMoney);
    EXPECT_EQ(Rules::Trade(*gm, Airport, 1), 0);
    EXPECT_EQ(Cash(), 4'500);
    EXPECT_FALSE(Rules::BusinessHeld(*gm, Airport, 1));

    gm->airports[Airport].assetValueEleven = 0;
    EXPECT_EQ(Rules::Trade(*gm, Airport, 0), Rules::NotAvailable) << "no business for nothing";
    EXPECT_EQ(Rules::Trade(*gm, Airport, 3), Rules::NotAvailable);
    EXPECT_EQ(Cash(), 4'500);
    EXPECT_EQ(gm->companyAirports[0][Airport].businessA, 0);
}

TEST_F(AirportOwnershipRulesTest, UpgradePriceAndNextCapacityFollowTheLevel) {
    struct Case {
        int level;
        int32_t price, capacity;
        int next;
    };
    for (const Case c : {Case{0, 300'000, 400, 1}, Case{5, 750'000, 2'000, 6}, Case{6, 1'200'000, 2'600, 7},
                         Case{-2, 300'000, 200, 0}, Case{7, 0, 2'600, 8}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Rules::UpgradePrice(c.level), c.price);
        EXPECT_EQ(Rules::NextCapacity(c.level), c.capacity);
        EXPECT_EQ(Rules::NextLevel(c.level), c.next);
    }
}

TEST_F(AirportOwnershipRulesTest, AnUpgradeIsOrderedOnceBelowTheTopOfThePlayersOwnAirport) {
    struct Case {
        int32_t owner, level, countdown, due;
        int64_t cash;
        int refusal;
    };
    for (const Case c : {Case{1, 0, 0, 0, 300'000, 0}, Case{1, -2, 0, 0, 300'000, 0},
                         Case{1, 0, 0, 0, 299'999, Rules::NotEnoughMoney}, Case{3, 0, 0, 0, 1'000'000, Rules::NotAvailable},
                         Case{0, 0, 0, 0, 1'000'000, Rules::NotAvailable}, Case{1, 7, 0, 0, 1'000'000, Rules::NotAvailable},
                         Case{1, 2, 1, 0, 1'000'000, Rules::NotAvailable},
                         Case{1, 2, 0, 101, 1'000'000, Rules::NotAvailable}}) {
        SCOPED_TRACE(::testing::Message() << c.owner << " " << c.level << " " << c.countdown << " " << c.due);
        State() = AirportState{};
        State().owner = c.owner;
        State().level = c.level;
        State().upgradeCountdown = c.countdown;
        State().upgradeDueMonth = c.due;
        Cash() = c.cash;
        EXPECT_EQ(Rules::OrderUpgrade(*gm, Airport), c.refusal);
        EXPECT_EQ(Cash(), c.refusal ? c.cash : 0);
        EXPECT_EQ(State().upgradeCountdown, c.refusal ? c.countdown : 3);
        EXPECT_EQ(State().upgradeDueMonth, c.refusal ? c.due : 103);
        EXPECT_EQ(Rules::UpgradePending(*gm, Airport), c.refusal == 0 || c.countdown > 0 || c.due > 100);
    }
}

}  // namespace
