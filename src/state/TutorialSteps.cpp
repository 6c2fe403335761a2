#include "state/TutorialSteps.h"

#include <algorithm>
#include <limits>

#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/Truncate.h"

namespace {

using E = TutorialEvent;
using M = TutorialMove;
using Hint = TutorialHint;

TutorialStep::Trigger On(E event, M move = M::Advance, int32_t messageId = -1) { return {event, move, messageId}; }

constexpr TutorialPoint Centre{0.5f, 0.5f};

// Where the globe turns the airport it is asked for: the middle of the view
// below the status bar (64 units and a gap).
constexpr TutorialPoint GlobeMiddle{0, -38};
// The suggested aircraft's card in the purchase screen; each card is named by
// the type it shows, which "{0}" stands for.
constexpr std::string_view SuggestedCard = "AircraftPurchaseScreen/Sheet/CardList/Content/{0}";
constexpr std::string_view SuggestedChoose = "AircraftPurchaseScreen/Sheet/CardList/Content/{0}/Back/ChooseButton";
// The multi-leg screen's next button, which commits the route.
constexpr std::string_view MultiLegNext = "MultiLegRouteScreen/Panel/Window/NextButton";
// The HUD's buttons the pointer rings.
constexpr std::string_view HudAircraft = "HudRoot/GameHud/MenuBar/Aircraft/Header";
constexpr std::string_view HudBuy = "HudRoot/GameHud/MenuBar/Aircraft/Items/Buy";
constexpr std::string_view HudNextMonth = "HudRoot/GameHud/MenuBar/NextMonth";

// The steps in order. A step's next button shows exactly when the step waits
// for it, so that no shown button does nothing.
std::vector<TutorialStep> BuildSteps() {
    std::vector<TutorialStep> s(TutorialSteps::Count);
    auto next = [] { return std::vector{On(E::Next)}; };
    s[0] = {.triggers = next(), .text = 0, .hint = Hint::Bottom, .pointerShown = false, .introShown = true};
    // The welcome's second page leads straight to the third: the step after it
    // is passed by, so the next press shows step 3.
    s[1] = {.triggers = next(), .text = 1, .passOn = true};
    s[2] = {.triggers = next(), .text = 2};
    s[3] = {.triggers = next(), .text = 3, .picture = 2};
    s[4] = {.triggers = next(), .text = 4};
    s[5] = {.triggers = next(), .text = 5, .picture = 1, .pointerShown = true, .pointAt = "HudRoot/GameHud/Date"};
    s[6] = {.triggers = {On(E::AircraftMenuOpened)}, .text = 6, .hint = Hint::Top, .introShown = false,
            .pointAt = HudAircraft};
    s[7] = {.triggers = {On(E::PurchaseScreenOpened)}, .pointAt = HudBuy};
    s[8] = {.triggers = {On(E::CardFlipped)}, .text = 7, .picture = 2, .hint = Hint::Bottom, .pointAt = SuggestedCard,
            .chooseTextSet = true};
    s[9] = {.triggers = {On(E::TypeChosen)}, .text = 8, .pointAt = SuggestedChoose};
    s[10] = {.triggers = {On(E::AircraftBought)}, .hintShown = false, .pointAt = "PurchaseDetailPanel/Sheet/BuyButton"};
    s[11] = {.triggers = {On(E::CabinChosen)}, .text = 9, .hint = Hint::Top, .hintShown = true,
             .pointAt = "CabinLayoutScreen/Sheet/ConfirmButton"};
    s[12] = {.triggers = {On(E::OptionsChosen)}, .text = 10, .pointAt = "AircraftOptionsScreen/Sheet/NextButton"};
    // The order passes by step 14 (a message that the tutorial's order does not show).
    s[13] = {.triggers = {On(E::AircraftOrdered, M::SkipAdvance)}, .text = 11,
             .pointAt = "AircraftOrderPanel/Sheet/ConfirmButton"};
    s[14] = {.triggers = {On(E::MessageClosed)}, .hintShown = false, .pointerShown = false};
    // The airports to pick are markers on the globe, which turns each to the
    // middle of its view: the ring waits for them there.
    s[15] = {.triggers = {On(E::FirstAirportPicked)}, .text = 12, .picture = 2, .hint = Hint::Top, .hintShown = true,
             .pointerShown = true, .pointerAnchor = Centre, .pointerAt = GlobeMiddle, .camera = TutorialCamera::Home};
    s[16] = {.triggers = {On(E::SecondAirportPicked)}, .text = 13, .camera = TutorialCamera::Target, .pickTarget = true};
    s[17] = {.triggers = {On(E::RouteAirportsConfirmed)}, .text = 14, .hint = Hint::Bottom,
             .pointAt = "GlobePickPanel/PickCards/OptionPanel/ConfirmButton"};
    s[18] = {.triggers = {On(E::PlanAirportOpened)}, .text = 15, .hint = Hint::Top,
             .pointAt = "RoutePlanScreen/Window/Airport1/AirportButton"};
    s[19] = {.triggers = {On(E::SlotsOpened)}, .text = 16, .pointAt = "AirportView/AirportPanel/Rows/SlotButton"};
    // The entry passes by step 21: no window of this game shows the welcome
    // message that step waits for.
    s[20] = {.triggers = {On(E::AirportEntered, M::SkipAdvance)}, .text = 17,
             .pointAt = "AirportEntryScreen/Sheet/ConfirmButton"};
    s[21] = {.triggers = {On(E::MessageClosed, M::Advance, 56)}, .hintShown = false, .pointerShown = false};
    s[22] = {.triggers = {On(E::AirportViewLeft)}, .hintShown = false, .pointerShown = true,
             .pointAt = "AirportView/AirportPanel/BackButton", .refreshAirportView = true};
    s[23] = {.triggers = {On(E::NewRouteOpened)}, .text = 18, .hintShown = true,
             .pointAt = "RoutePlanScreen/Window/ConfirmButton"};
    s[24] = {.triggers = {On(E::RouteAircraftPicked)}, .text = 19, .hint = Hint::Bottom, .pointerShown = true,
             .pointAt = "NewRouteScreen/Panel/Window/Viewport/Content/CandidateRow0/Toggle"};
    s[25] = {.triggers = {On(E::RouteSetupOpened)}, .hintShown = false, .pointAt = "NewRouteScreen/Panel/Window/NextButton"};
    s[26] = {.triggers = {On(E::MultiLegOpened)}, .text = 20, .hintShown = true,
             .pointAt = "RouteSetupScreen/Window/NextButton"};
    s[27] = {.triggers = next(), .text = 21, .pointerShown = false};
    // The text box goes, and with it the next button step 27 showed: the
    // player commits the route on the screen itself.
    s[28] = {.triggers = {On(E::RouteNoticeShown), On(E::MultiLegCommitted)}, .hintShown = false,
             .pointerShown = true, .pointAt = MultiLegNext, .unlock = MultiLegNext};
    s[29] = {.triggers = {On(E::AirportViewDone), On(E::TakeOffEnded)}, .pointerShown = false};
    s[30] = {.triggers = {On(E::MonthEndConfirmed)}, .text = 22, .picture = 0, .hint = Hint::Top, .hintShown = true,
             .pointerShown = true, .pointAt = HudNextMonth};
    // The month window's next button, which ends the month's transition.
    s[31] = {.triggers = {On(E::MonthTransitionEnded)}, .text = 23, .picture = 2,
             .pointAt = "MapViewController/DropPanelB/NextButton"};
    s[32] = {.triggers = {On(E::MonthTransitionEnded)}, .text = 24};
    s[33] = {.triggers = next(), .text = 25, .pointerShown = false};
    s[34] = {.finish = true};
    return s;
}

const std::vector<TutorialStep>& Steps() {
    static const std::vector<TutorialStep> steps = BuildSteps();
    return steps;
}

// The steps at which each lock is open: a first and a last step.
struct LockRange {
    TutorialLock lock;
    int first;
    int last;
};
constexpr LockRange LockRanges[] = {
    {TutorialLock::AircraftMenu, 6, 12},      // from its menu to the order
    {TutorialLock::NextMonth, 30, 30},        // the month end the tutorial asks for
    {TutorialLock::MapCamera, 15, 34},        // from the first pick on the globe
    {TutorialLock::GlobeSearch, 16, 34},      // from the second pick
    {TutorialLock::GlobeStepBack, 29, 34},    // once the route is open
    // The first month's transition is watched to its end.
    {TutorialLock::TransitionBack, 0, 30},
    {TutorialLock::TransitionBack, 32, 34},
};

constexpr int HomeTapLastStep = 15;

}  // namespace

const TutorialStep* TutorialSteps::Step(int step) {
    if (step < 0 || step >= Count) return nullptr;
    return &Steps()[static_cast<size_t>(step)];
}

const TutorialStep::Trigger* TutorialSteps::WaitingFor(const GameManager& gm, TutorialEvent event, int32_t messageId) {
    if (!gm.tutorialActive) return nullptr;
    const TutorialStep* s = Step(gm.tutorialStep);
    if (!s) return nullptr;
    for (const TutorialStep::Trigger& t : s->triggers)
        if (t.event == event && (t.messageId < 0 || t.messageId == messageId)) return &t;
    return nullptr;
}

bool TutorialSteps::UsableAt(int step, TutorialLock lock) {
    return std::any_of(std::begin(LockRanges), std::end(LockRanges),
                       [&](const LockRange& r) { return r.lock == lock && step >= r.first && step <= r.last; });
}

bool TutorialSteps::Usable(const GameManager& gm, TutorialLock lock) {
    return !gm.tutorialActive || UsableAt(gm.tutorialStep, lock);
}

bool TutorialSteps::TapsHome(const GameManager& gm) { return gm.tutorialStep <= HomeTapLastStep; }

namespace {

// How strict the target rule is: each level eases one more condition.
struct TargetRule {
    bool distance = true;  // 1000 to 5199 km from home
    bool pairRoutes = true;  // at most two passenger routes between it and home
    int32_t freeSlots = 50;
};

std::optional<int> BestTarget(const GameManager& gm, int home, const TargetRule& rule) {
    std::optional<int> target;
    int32_t best = 0;
    for (int i = 0; i < GameConstants::AirportSlots; ++i) {
        if (i == home) continue;
        const Airport& a = gm.airports[i];
        const AirportState& s = gm.airportStates[i];
        if (a.state == 0 || s.level < 0) continue;
        if (rule.distance) {
            const int32_t km = gm.GetDistance(home, i);
            if (km < 1000 || km > 5199) continue;
        }
        const float demand = a.demandAScaled + a.demandBScaled;
        if (demand < static_cast<float>(best)) continue;
        if (s.capacity - s.slotsHeld < rule.freeSlots) continue;
        if (rule.pairRoutes && gm.airportPairs[static_cast<size_t>(home)][static_cast<size_t>(i)].a[0] > 2) continue;
        target = i;
        best = TruncateToInt(demand);
    }
    return target;
}

}  // namespace

int TutorialSteps::PickTargetAirport(const GameManager& gm, int previous) {
    const int home = gm.companyHomeAirport[GameConstants::PlayerCompany];
    if (home < 0 || home >= GameConstants::AirportSlots) return previous;
    for (const TargetRule& rule : {TargetRule{}, TargetRule{.distance = false},
                                   TargetRule{.distance = false, .pairRoutes = false},
                                   TargetRule{.distance = false, .pairRoutes = false, .freeSlots = 1},
                                   TargetRule{.distance = false, .pairRoutes = false, .freeSlots = std::numeric_limits<int32_t>::min()}})
        if (const std::optional<int> target = BestTarget(gm, home, rule)) return *target;
    return previous;
}

std::vector<std::string> TutorialSteps::ArgumentsOf(int text, const TextArguments& a) {
    switch (text) {
        case 7: return {a.inserted[0], a.inserted[0]};
        case 8: return {a.inserted[0], a.inserted[1], a.inserted[2]};
        case 12: return {a.homeName, a.homeName};
        case 13:
        case 18: return {a.targetName};
        case 19: return {a.inserted[0]};
        default: return {};
    }
}
