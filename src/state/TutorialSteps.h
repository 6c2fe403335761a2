#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameManager;

// What a player does that the tutorial may be waiting for. The screens report
// these through TutorialHooks; which step waits for which is the step table's
// business alone.
enum class TutorialEvent {
    Next,                   // the tutorial's own next button
    AircraftMenuOpened,     // the HUD's aircraft menu group opened
    PurchaseScreenOpened,   // the aircraft purchase screen opened
    CardFlipped,            // the suggested aircraft's card turned over
    TypeChosen,             // its details opened from the card
    AircraftBought,         // the buy button, the cabin layout opening
    CabinChosen,            // the cabin layout accepted, the options opening
    OptionsChosen,          // the options accepted, the order panel opening
    AircraftOrdered,        // the order placed
    MessageClosed,          // a message window closed (with its message id)
    FirstAirportPicked,     // the globe's first pick (the home airport)
    SecondAirportPicked,    // the globe's second pick (the target airport)
    RouteAirportsConfirmed, // the picks confirmed, the route plan opening
    PlanAirportOpened,      // an airport of the route plan opened
    SlotsOpened,            // the airport view's slot button
    AirportEntered,         // the airport entry confirmed
    AirportViewLeft,        // the airport view's back button
    NewRouteOpened,         // the new-route screen opened
    RouteAircraftPicked,    // an aircraft picked for the new route
    RouteSetupOpened,       // the route set-up screen opened
    MultiLegOpened,         // the multi-leg route screen opened
    RouteNoticeShown,       // the route's information notice shown
    MultiLegCommitted,      // the multi-leg route committed
    AirportViewDone,        // the airport view's done button
    TakeOffEnded,           // a new route's first aircraft taken off
    MonthEndConfirmed,      // Yes to the month-end question
    MonthTransitionEnded,   // the month transition on the map ended
};

// How a step moves on when its event comes.
enum class TutorialMove {
    Advance,      // one step on, with the tutorial's sound
    SkipAdvance,  // two steps on: the step after is passed by
};

// The controls the tutorial keeps locked except at the steps that need them.
enum class TutorialLock {
    AircraftMenu,    // the HUD's aircraft menu button and its extra caption's button
    NextMonth,       // the HUD's next-month button
    MapCamera,       // the world-map camera reacts at all
    GlobeSearch,     // picking an airport from the globe's search
    GlobeStepBack,   // the globe's step back out of a pick
    TransitionBack,  // the month transition's back button
};

// Where the text box sits.
enum class TutorialHint { Keep, Top, Bottom };
// What the world-map camera does as the step is shown.
enum class TutorialCamera { None, Home, Target };

struct TutorialPoint {
    float x = 0;
    float y = 0;
    bool operator==(const TutorialPoint&) const = default;
};

// One step of the tutorial: what it shows and what moves it on. An unset
// optional keeps what the step before left. The next button shows exactly
// while the step waits for it.
struct TutorialStep {
    struct Trigger {
        TutorialEvent event = TutorialEvent::Next;
        TutorialMove move = TutorialMove::Advance;
        int32_t messageId = -1;  // MessageClosed only: -1 any message
    };
    std::vector<Trigger> triggers{};  // none: the step finishes the tutorial

    int text = -1;     // the step text shown, -1 none new
    int picture = -1;  // 0 to 2, -1 keeps the picture
    TutorialHint hint = TutorialHint::Keep;
    std::optional<bool> hintShown{};
    std::optional<bool> pointerShown{};
    std::optional<bool> introShown{};
    std::optional<TutorialPoint> pointerAnchor{};
    std::optional<TutorialPoint> pointerAt{};
    // The object the pointer rings, by its path from a root object ("{0}"
    // stands for the suggested aircraft type): the ring shows only around it,
    // while it is on screen. A step without one places the ring by
    // pointerAnchor and pointerAt.
    std::string_view pointAt{};
    // A button of the screen the step leads through, locked until this step,
    // given back as the step shows (by its path, as pointAt).
    std::string_view unlock{};
    TutorialCamera camera = TutorialCamera::None;
    bool pickTarget = false;         // the target airport is chosen as the step shows
    bool chooseTextSet = false;      // the inserted texts are chosen as the step shows
    bool refreshAirportView = false;
    bool passOn = false;             // the step is left at once for the next (its text stays)
    bool finish = false;
};

class TutorialSteps {
public:
    static constexpr int Count = 35;
    static constexpr int TextCount = 26;
    static constexpr int PictureCount = 3;
    // The aircraft the purchase screen suggests first, and the one when that
    // is not on sale; the texts that describe these two are written out, any
    // other suggested type is described from its own figures.
    static constexpr int32_t SuggestedType = 0;
    static constexpr int32_t LaterSuggestedType = 15;

    // The step; nullptr outside 0 to 34.
    static const TutorialStep* Step(int step);

    // The trigger of the current step for this event, when the tutorial runs
    // and waits for it (a message closed carries its id).
    static const TutorialStep::Trigger* WaitingFor(const GameManager& gm, TutorialEvent event, int32_t messageId = -1);
    static bool Waits(const GameManager& gm, TutorialEvent event) { return WaitingFor(gm, event) != nullptr; }

    // Whether the control can be used now: always outside the tutorial.
    static bool Usable(const GameManager& gm, TutorialLock lock);
    static bool UsableAt(int step, TutorialLock lock);

    // Whether a tap on the globe must hit the home airport (up to the first
    // pick); after it, the tutorial's target.
    static bool TapsHome(const GameManager& gm);

    // The airport the tutorial sends the player to: an open, usable airport
    // 1000 to 5199 km from home with the most demand (the later of equals),
    // at least 50 free slots and at most two passenger routes on the pair
    // with home. When none qualifies the rule is eased in turn: any distance,
    // then any number of routes on the pair, then fewer free slots (one, then
    // none), so that any usable open airport besides home will do. `previous`
    // is kept only when there is no such airport at all.
    static int PickTargetAirport(const GameManager& gm, int previous);

    // The numbers of the texts whose arguments are filled in, and with what:
    // the inserted texts A to C, the home airport's or the target's name.
    struct TextArguments {
        std::array<std::string, 3> inserted;  // A, B, C
        std::string homeName;
        std::string targetName;
    };
    static std::vector<std::string> ArgumentsOf(int text, const TextArguments& a);
};
