// The owner's airport actions: buying and selling an airport, its fees, its
// name and code, the online acquisition, its three businesses and the
// upgrade order, each refused for an airport that is not the player's to act
// on, with nothing changed.
#include <gtest/gtest.h>

#include <string>

#include "actions/airports/AcquireAirport.h"
#include "actions/airports/AirportTerms.h"
#include "actions/airports/BuyAirport.h"
#include "actions/airports/RenameAirport.h"
#include "actions/airports/SellAirport.h"
#include "actions/airports/SetAirportFees.h"
#include "actions/airports/TradeAirportBusiness.h"
#include "actions/airports/UpgradeAirport.h"
#include "company/OwnedAirportFixture.h"
#include "simulation/WorldDigest.h"

namespace {

using actions::Verdict;

// A case's expected verdict: 0 for OK, else the refusal's message.
Verdict Expected(int message) { return message ? Verdict::Refuse(message) : Verdict::Ok(); }

class OwnerActionsTest : public OwnedAirportFixture {};

TEST_F(OwnerActionsTest, AnAirportOutsideTheTableIsRefusedByEveryAction) {
    const uint64_t before = WorldDigest(*gm);
    for (const int a : {-1, GameConstants::AirportSlots}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(actions::Perform(*gm, BuyAirport{a}).verdict, Expected(MessageId::AirportNotAcquirable));
        EXPECT_EQ(actions::Perform(*gm, SellAirport{a}).verdict, Expected(MessageId::ActionUnavailable));
        EXPECT_EQ(actions::Perform(*gm, SetAirportFees{a}).verdict, Expected(MessageId::ActionUnavailable));
        EXPECT_EQ(actions::Perform(*gm, RenameAirport{a, "Nord", "NRD"}).verdict,
                  Expected(MessageId::ActionUnavailable));
        EXPECT_EQ(actions::Perform(*gm, AcquireAirport{a, "Nord", "NRD"}).verdict,
                  Expected(MessageId::AirportNotAcquirable));
        EXPECT_EQ(actions::Perform(*gm, TradeAirportBusiness{a, 1}).verdict, Expected(MessageId::ActionUnavailable));
        EXPECT_EQ(actions::Perform(*gm, UpgradeAirport{a}).verdict, Expected(MessageId::ActionUnavailable));
    }
    EXPECT_EQ(WorldDigest(*gm), before);
}

TEST_F(OwnerActionsTest, OnlyAnUnownedAirportIsBoughtAndTheCashMustCoverItsPrice) {
    const int64_t price = AirportTerms::AirportPrice(*gm, Airport);
    struct Case {
        int32_t owner;
        int64_t cash;
        int refusal;
    };
    for (const Case c :
         {Case{0, price, 0}, Case{0, price - 1, MessageId::NotEnoughMoney},
          Case{1, price * 2, MessageId::AirportNotAcquirable}, Case{4, price * 2, MessageId::AirportNotAcquirable}}) {
        SCOPED_TRACE(c.owner);
        State().owner = c.owner;
        Cash() = c.cash;
        EXPECT_EQ(actions::Perform(*gm, BuyAirport{Airport}).verdict, Expected(c.refusal));
        EXPECT_EQ(Cash(), c.refusal ? c.cash : c.cash - price);
        EXPECT_EQ(State().owner, c.refusal ? c.owner : 1);
    }
    State().owner = 0;
    Cash() = price;
    EXPECT_EQ(actions::Perform(*gm, BuyAirport{Airport, 51}).verdict, Expected(MessageId::AskOpenShopForPoints));
    EXPECT_EQ(actions::Perform(*gm, BuyAirport{Airport, 50}).applied.price, price);
    EXPECT_EQ(gm->secondBalance, 0);
}

TEST_F(OwnerActionsTest, TheSaleCreditsWhatTheQuestionShowsAndOnlyForThePlayersAirport) {
    gm->airports[Airport].demandAScaled = 50.0f;
    gm->airports[Airport].demandBScaled = 0.9f;
    EXPECT_EQ(AirportTerms::SaleCredit(*gm, Airport), 576'000);
    for (const int32_t owner : {0, 3}) {
        State().owner = owner;
        gm->selection.viewedCompany = owner > 0 ? owner - 1 : 0;
        EXPECT_EQ(actions::Perform(*gm, SellAirport{Airport}).verdict, Expected(MessageId::ActionUnavailable)) << owner;
        EXPECT_EQ(Cash(), 10'000'000);
        EXPECT_EQ(State().owner, owner);
    }
    State().owner = 1;
    EXPECT_EQ(actions::Perform(*gm, SellAirport{Airport}).applied.credit, 576'000);
    EXPECT_EQ(Cash(), 10'576'000);
    EXPECT_EQ(State().owner, 0);
}

TEST_F(OwnerActionsTest, FeesAreWrittenOnlyAtThePlayersAirportEachInsideItsBounds) {
    State().owner = 2;
    EXPECT_EQ(actions::Perform(*gm, SetAirportFees{Airport, {8, 0, 104, 67, 432}}).verdict,
              Expected(MessageId::ActionUnavailable));
    EXPECT_EQ(AirportTerms::ReadFees(State()), (AirportTerms::Fees{}));
    State().owner = 1;
    EXPECT_TRUE(actions::Perform(*gm, SetAirportFees{Airport, {9, -1, 50, 67, 500}}).ok());
    EXPECT_EQ(AirportTerms::ReadFees(State()), (AirportTerms::Fees{8, 0, 50, 67, 432}));
    EXPECT_EQ(State().slotFee, 8);
    EXPECT_EQ(State().facilityCPrice, 432);
}

TEST_F(OwnerActionsTest, NamesAndCodesAreCheckedBeforeARename) {
    struct Case {
        std::string name, code;
        int refusal;
    };
    for (const Case& c :
         {Case{"Nord", "abc", 0}, Case{"Nor", "ABC", MessageId::NameTooShort},
          Case{"Nord|Ost", "ABC", MessageId::CharacterNotAllowed},
          Case{"Nord`Ost", "ABC", MessageId::CharacterNotAllowed},
          Case{"Nord", "A1C", MessageId::CodeCharacterNotAllowed},
          Case{"Nord", "A|C", MessageId::CodeCharacterNotAllowed}, Case{"Nord", "AB", MessageId::CodeLength},
          Case{"Nord", "ABCD", MessageId::CodeLength}, Case{"Zürich", "ZRH", 0}}) {
        SCOPED_TRACE(c.name + " " + c.code);
        State().owner = 1;
        State().textA = "Old";
        State().textB = "OLD";
        EXPECT_EQ(actions::Perform(*gm, RenameAirport{Airport, c.name, c.code}).verdict, Expected(c.refusal));
        EXPECT_EQ(State().textA, c.refusal ? "Old" : c.name);
        EXPECT_EQ(State().textB, c.refusal ? "OLD" : AirportTerms::UpperCased(c.code));
    }
    State().owner = 5;
    EXPECT_EQ(actions::Perform(*gm, RenameAirport{Airport, "Rival Field", "RVL"}).verdict,
              Expected(MessageId::ActionUnavailable));
    EXPECT_TRUE(AirportTerms::HasOnlyAllowedChars(""));
}

TEST_F(OwnerActionsTest, AcquisitionRefusalsComeInTheirOrder) {
    struct Case {
        int32_t owner;
        int64_t cash;
        int32_t points;
        std::string name, code;
        int refusal;
    };
    for (const Case& c :
         {Case{0, 3'000'000, 30, "Nord", "nrd", 0}, Case{1, 0, 0, "", "", MessageId::AirportNotAcquirable},
          Case{0, 2'999'999, 0, "", "", MessageId::NotEnoughMoney},
          Case{0, 3'000'000, 29, "", "", MessageId::AskOpenShopForPoints},
          Case{0, 3'000'000, 30, "No`rd", "NRD", MessageId::CharacterNotAllowed},
          Case{0, 3'000'000, 30, "Nord", "N|D", MessageId::CharacterNotAllowed},
          Case{0, 3'000'000, 30, "Nord", "N-D", MessageId::CodeCharacterNotAllowed},
          Case{0, 3'000'000, 30, "Nord", "NR", MessageId::AirportNameCodeRule},
          Case{0, 3'000'000, 30, "Nor", "NRD", MessageId::AirportNameCodeRule}}) {
        SCOPED_TRACE(c.name + " " + c.code);
        State() = AirportState{};
        State().owner = c.owner;
        Cash() = c.cash;
        gm->secondBalance = c.points;
        EXPECT_EQ(actions::Perform(*gm, AcquireAirport{Airport, c.name, c.code, 3'000'000, 30}).verdict,
                  Expected(c.refusal));
        EXPECT_EQ(State().owner, c.refusal ? c.owner : 1);
        EXPECT_EQ(Cash(), c.refusal ? c.cash : 0);
        if (c.refusal == 0) {
            EXPECT_EQ(gm->secondBalance, 0);
            EXPECT_EQ(State().level, -2);
            EXPECT_EQ(State().textA, "Nord");
            EXPECT_EQ(State().textB, "NRD");
        }
    }
}

TEST_F(OwnerActionsTest, ABusinessHeldIsSoldForNinetyPercentAndOneNotHeldIsBoughtAtItsPrice) {
    gm->airports[Airport].assetValueEleven = 0;
    gm->airports[Airport].assetValueTwelve = 1'000'001;
    gm->airports[Airport].assetValueThirteen = 5'000;
    Cash() = 5'000;
    const auto bought = actions::Perform(*gm, TradeAirportBusiness{Airport, 1});
    ASSERT_TRUE(bought.ok()) << "cash equal to the price";
    EXPECT_FALSE(bought.applied.sold);
    EXPECT_EQ(Cash(), 0);
    EXPECT_TRUE(AirportTerms::BusinessHeld(*gm, Airport, 1));
    EXPECT_EQ(actions::Perform(*gm, TradeAirportBusiness{Airport, 2}).verdict, Expected(MessageId::NotEnoughMoney));
    const auto sold = actions::Perform(*gm, TradeAirportBusiness{Airport, 1});
    EXPECT_TRUE(sold.applied.sold);
    EXPECT_EQ(sold.applied.amount, 4'500);
    EXPECT_EQ(Cash(), 4'500);
    EXPECT_FALSE(AirportTerms::BusinessHeld(*gm, Airport, 1));

    EXPECT_EQ(actions::Perform(*gm, TradeAirportBusiness{Airport, 0}).verdict, Expected(MessageId::ActionUnavailable))
        << "no business for nothing";
    EXPECT_EQ(actions::Perform(*gm, TradeAirportBusiness{Airport, 3}).verdict, Expected(MessageId::ActionUnavailable));
    EXPECT_EQ(Cash(), 4'500);
    EXPECT_EQ(gm->companyAirports[0][Airport].businessA, 0);
}

TEST_F(OwnerActionsTest, AnUpgradeIsOrderedOnceBelowTheTopOfThePlayersOwnAirport) {
    struct Case {
        int32_t owner, level, countdown, due;
        int64_t cash;
        int refusal;
    };
    for (const Case c : {Case{1, 0, 0, 0, 300'000, 0}, Case{1, -2, 0, 0, 300'000, 0},
                         Case{1, 0, 0, 0, 299'999, MessageId::NotEnoughMoney},
                         Case{3, 0, 0, 0, 1'000'000, MessageId::ActionUnavailable},
                         Case{0, 0, 0, 0, 1'000'000, MessageId::ActionUnavailable},
                         Case{1, 7, 0, 0, 1'000'000, MessageId::ActionUnavailable},
                         Case{1, 2, 1, 0, 1'000'000, MessageId::ActionUnavailable},
                         Case{1, 2, 0, 101, 1'000'000, MessageId::ActionUnavailable}}) {
        SCOPED_TRACE(::testing::Message() << c.owner << " " << c.level << " " << c.countdown << " " << c.due);
        State() = AirportState{};
        State().owner = c.owner;
        State().level = c.level;
        State().upgradeCountdown = c.countdown;
        State().upgradeDueMonth = c.due;
        Cash() = c.cash;
        EXPECT_EQ(actions::Perform(*gm, UpgradeAirport{Airport}).verdict, Expected(c.refusal));
        EXPECT_EQ(Cash(), c.refusal ? c.cash : 0);
        EXPECT_EQ(State().upgradeCountdown, c.refusal ? c.countdown : 3);
        EXPECT_EQ(State().upgradeDueMonth, c.refusal ? c.due : 103);
        EXPECT_EQ(AirportTerms::UpgradePending(*gm, Airport), c.refusal == 0 || c.countdown > 0 || c.due > 100);
    }
}

}  // namespace
