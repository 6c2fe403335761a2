#pragma once

#include <cstdint>

// The numbered messages of the game's dialogs. A dialog opens by kind (1
// information, 2 error, 3 question) and one of these ids; its text is msg_<id>
// of the string tables, where {0} takes the dialog's argument. Answers come
// back to the screen that asked with the same id, so a screen switches on these
// names too. The ids are fixed by the string tables: never renumber one.
// The kinds of message window: each has its icon, and a question has Yes and No.
namespace DialogKind {

enum Id : int32_t {
    Information = 1,
    Error = 2,
    Question = 3,
};

}  // namespace DialogKind

namespace MessageId {

enum Id : int32_t {
    ArgumentOnly = -1,  // no table text: the argument alone

    AskLoadSlot = 0,
    AskSaveSlot = 1,
    ActionUnavailable = 2,  // a request the world cannot carry out (a type without figures, a missing aircraft)
    LoadFailed = 3,
    GameSaved = 4,
    GameLoaded = 5,
    AskDeleteSlot = 6,
    SaveFailed = 7,
    AskEndMonth = 8,
    AirlineNameMissing = 11,
    AskContinue = 14,
    ServerRefused = 15,
    EmblemMissing = 16,
    AskFitOptions = 21,
    AskLeaveOnlineGame = 22,
    LeftOnlineGame = 23,
    OptionsFitted = 24,
    OrderPlaced = 25,
    ChangesMade = 26,
    NoWeeklyFlights = 28,
    RouteMissing = 29,
    AskBuy = 30,
    AskOpenRoute = 31,
    AskDeleteRoute = 34,
    RouteDeleted = 35,
    AskApplyToRoutes = 36,
    RoutesUpdated = 37,
    AskFitCabin = 38,
    AskSellAircraft = 43,
    NotEnoughMoney = 44,
    SaleComplete = 45,
    FuelTradeComplete = 48,
    AskLeaveUnfinished = 50,
    TextTooShort = 51,
    AskDeleteAllNews = 53,
    AskSaveEntry = 54,
    DeliveredAtOnce = 55,
    WelcomeSlots = 56,
    PleaseNote = 57,
    AskOpenShopForPoints = 58,
    CargoTerminalInUse = 59,
    AirportsTooClose = 61,
    AskDeliverAtOnce = 63,
    AskReturnLease = 64,
    AircraftLeftFleet = 65,
    ServerUnreachable = 69,
    ViewingOwnAirline = 70,
    FleetFull = 73,       // the argument: the largest fleet allowed
    RouteTableFull = 74,  // the argument: the most routes allowed
    StartFailed = 75,
    AskBuyPaidOption = 76,
    PleaseCheck = 77,
    AskSpendTwoPoints = 78,
    NoNetwork = 80,
    PurchaseCredited = 82,
    PurchaseNotCompleted = 84,
    PurchaseNotVerified = 85,
    JoinedOnlineGame = 87,
    NameNotUsable = 89,
    AskLeaveTutorial = 96,
    AskRaisePriceLevel = 99,
    OthersDroppedForSoloAircraft = 102,
    SoloAircraftDropped = 103,
    LeaseShareLimit = 104,
    AskSellForNinetyPercent = 105,
    CodeCharacterNotAllowed = 106,
    AirportNameCodeRule = 107,
    AskAcquireAirport = 108,
    AirportAcquired = 109,
    Congratulations = 111,
    AirportNotOpenYet = 113,
    AirportNotAcquirable = 114,
    AskUpgradeAirport = 115,
    UpgradeOrdered = 116,
    PeriodOverLeftOnline = 117,
    AskSaveSpecialEntry = 118,
    AskRefitFleet = 119,
    NoAircraftMatchThreshold = 120,
    AskRefitMatching = 121,
    AskSellAirport = 123,
    AskBuyNamed = 124,
    InformationText = 125,
    AskTryAgain = 131,
    AirlineMenuFrom1970 = 135,
    AskCloseList = 144,
    CharacterNotAllowed = 152,
    FlightsWillBeReduced = 155,
    FewerSlotsThanAircraft = 156,
    AirlineRenamed = 162,
    RefitComplete = 163,
    AskSendRequest = 164,
    AskOpenSlotForPoints = 170,
    ResultText = 171,
    AskQuitToTitle = 180,
    AskOpenSystemSettings = 181,
    AskTakeOver = 182,
    AskUpdateSpecialEntry = 183,
    AskSendEntry = 184,
    PassengerRouteOnLeg = 187,
    AirportNameTaken = 189,
    AskDiscardPlan = 191,
    SomethingWentWrong = 195,
    CannotContinue = 196,
    NameMissing = 198,
    NameTooShort = 201,
    CodeLength = 203,
    AskVisitAirport = 204,
    NoAircraftForRoute = 205,
    ShopUnavailable = 207,
    AskRetryRegistration = 208,
    PointsNeedOnlineService = 210,  // without a game server: what costs points cannot be had
};

}  // namespace MessageId
