/*
 * Lets the player pick which aircraft fly a route, either while planning a new one or when
 * changing the aircraft of an existing one; routePlan.planning decides which. Start loads the
 * texts, builds the candidate list and fills the detail panel, and the scrolling rows follow one
 * frame later in a coroutine. The choice itself lives in the manager's routePlan, so it outlasts
 * the screen when the player moves to the set-up and back. Taps on rows end in Toggle or
 * OnRowSelected, which refresh the detail, the header and the rows from that shared state. Next
 * carries the choice on to the set-up, while Confirm writes it to the existing route.
 */
#include "routes/NewRouteScreen.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "routes/RouteScreenKit.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/ScreenPoint.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;
using Rules = RouteAssignRules;
using Kit = RouteScreenKit;

namespace {

constexpr int Player = GameConstants::PlayerCompany;
constexpr float SheetWidth = 1180;
constexpr float Half = SheetWidth / 2;
constexpr float ListTop = 132;
constexpr float BottomBar = 96;
// Row and panel widths derive from half the sheet: with Half at 590, the panel is 590 less two
// margins and a row is 16 narrower still.
constexpr float RowWidth = Half - 2 * Theme::Margin - 16;
constexpr float RowFaceHeight = 40;
constexpr float PanelWidth = Half - 2 * Theme::Margin;
constexpr float LineHeight = 30;
constexpr float CaptionWidth = 220;

// Builds one row of the list's pool. The listeners capture the row and not a candidate number,
// because the candidate is looked up from the row at the moment of the tap.
GameObject* BuildRow(engine::Transform& parent, NewRouteScreen& screen) {
    GameObject* row = ListKit::Row(parent, std::string(NewRouteScreen::RowNamePrefix), RowWidth, RowFaceHeight);
    row->GetComponent<engine::Button>()->onClick.AddListener(screen, [&screen, row] { screen.OnRowSelected(*row); });
    // The name starts at 12 and is RowWidth - 80 wide, so it ends 68 from the right edge. The
    // toggle, 56 wide and inset by 6, begins 62 from that edge, which leaves 6 between them.
    Text* name = ListKit::Cell(*row, "Name", 12, RowWidth - 80, TextAnchor::MiddleLeft);
    name->SetFontSize(Theme::BodySize);
    engine::Button* toggle =
        UiKit::ColouredButton(*row, std::string(NewRouteScreen::ToggleName), "+", Theme::BodySize, Theme::Teal);
    toggle->gameObject().rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {-6, 0}, {56, 32});
    static_cast<engine::Image*>(toggle->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    toggle->onClick.AddListener(screen, [&screen, row] { screen.OnAssignToggle(*row); });
    return row;
}

// Builds the whole hierarchy in code and hands each part to the screen component's public fields.
// Texts that depend on the language stay empty here, since Start fills them from the table.
GameObject* BuildScreen() {
    GameObject* root = ListKit::Screen("NewRouteScreen", NewRouteScreen::SortingOrder);
    GameObject* holder = UiKit::Node(*root, "Panel");
    auto* screen = holder->AddComponent<NewRouteScreen>();
    GameObject* sheet = ListKit::Sheet(*holder, SheetWidth, 60);
    screen->titleText = ListKit::Heading(*sheet, 52, Half);

    // The route: its kind and its airports.
    screen->kindBadge = Kit::BadgeAt(*sheet, "Kind", {Theme::Margin, -72}, {200, 40}, Theme::Teal, Theme::OnDark);
    screen->airportsText =
        Kit::TextAt(*sheet, "Airports", {Theme::Margin + 212, -76}, {SheetWidth - 236 - Theme::Margin, LineHeight},
                    Theme::BodySize, Theme::Ink, TextAnchor::MiddleLeft);
    screen->airportsText->SetFontStyle(engine::FontStyle::Bold);

    screen->list.MakeScrollView(*sheet, {Theme::Margin, BottomBar}, {-Half - Theme::Gap, -ListTop});
    screen->emptyNote = Kit::TextAt(*sheet, "NoAircraft", {Theme::Margin, -ListTop - 20}, {RowWidth, LineHeight},
                                    Theme::BodySize, Theme::DarkGray, TextAnchor::MiddleCenter);

    // The aircraft last tapped.
    GameObject* panel = UiKit::Node(*sheet, "Detail");
    panel->rectTransform()->Place({0, 1}, {0, 1}, {Half + Theme::Gap, -ListTop + 8},
                                  {PanelWidth, 660 - ListTop - BottomBar});
    UiKit::Face(*panel, Theme::Well, Theme::RadiusMedium);
    screen->typeNameText = Kit::TextAt(*panel, "TypeName", {16, -8}, {PanelWidth - 180, LineHeight}, Theme::BodySize,
                                       Theme::Ink, TextAnchor::MiddleLeft);
    screen->typeNameText->SetFontStyle(engine::FontStyle::Bold);
    GameObject* lease = UiKit::Node(*panel, "Lease");
    lease->rectTransform()->Place({1, 1}, {1, 1}, {-12, -10}, {150, 28});
    UiKit::Face(*lease, Theme::Orange, Theme::RadiusSmall);
    screen->leaseText = UiKit::Label(*lease, "Text", "", Theme::SmallSize, Theme::Ink);
    screen->leaseMarker = lease;
    GameObject* model = UiKit::Node(*panel, std::string(NewRouteScreen::ModelViewName) + "Holder");
    model->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -44}, {PanelWidth - 24, 120});
    UiKit::Face(*model, Theme::BackdropBottom, Theme::RadiusSmall);
    screen->modelHolder = model;

    // names, values and the first six captions are matched by index, and Start's captionKeys
    // follow the same order. Insert or move an entry in all of them together, or captions will
    // stand beside the wrong figures.
    const char* names[] = {"Life", "Speed", "Range", "Condition", "Fuel", "Seats"};
    Text** values[] = {&screen->serviceLifeText, &screen->speedText, &screen->rangeText,
                       &screen->conditionText,   &screen->fuelText,  &screen->seatsText};
    // y runs down the panel: six lines of 30 take it from -172 to -352, where the class row is
    // placed, and the option lines follow 34 below that, at -386.
    float y = -172;
    for (int i = 0; i < 6; ++i, y -= LineHeight) {
        screen->captions[static_cast<size_t>(i)] =
            Kit::TextAt(*panel, fmt::format("{}Caption", names[i]), {16, y}, {CaptionWidth, LineHeight},
                        Theme::SmallSize, Theme::DarkGray, TextAnchor::MiddleLeft);
        *values[i] = Kit::TextAt(*panel, names[i], {16 + CaptionWidth, y}, {PanelWidth - CaptionWidth - 32, LineHeight},
                                 Theme::SmallSize, Theme::Ink, TextAnchor::MiddleRight);
        (*values[i])->SetFontStyle(engine::FontStyle::Bold);
    }
    // The class row is a node of its own so that RefreshHeader can hide its caption and three
    // figures together for freight.
    GameObject* classes = UiKit::Node(*panel, "Classes");
    classes->rectTransform()->Place({0, 1}, {0, 1}, {0, y}, {PanelWidth, LineHeight});
    screen->classRow = classes;
    // Slot 6 follows the six captions of the loop above and takes the "classes" text in Start.
    screen->captions[6] = Kit::TextAt(*classes, "ClassesCaption", {16, 0}, {CaptionWidth, LineHeight}, Theme::SmallSize,
                                      Theme::DarkGray, TextAnchor::MiddleLeft);
    const float classWidth = (PanelWidth - CaptionWidth - 32) / 3;
    for (int c = 0; c < 3; ++c) {
        Text* t = Kit::TextAt(*classes, fmt::format("Class{}", c),
                              {16 + CaptionWidth + classWidth * static_cast<float>(c), 0}, {classWidth, LineHeight},
                              Theme::SmallSize, Theme::Ink, TextAnchor::MiddleRight);
        t->SetFontStyle(engine::FontStyle::Bold);
        screen->classSeatTexts[static_cast<size_t>(c)] = t;
    }
    y -= LineHeight + 4;
    screen->optionLine1 = Kit::TextAt(*panel, "Option1", {16, y}, {PanelWidth - 32, LineHeight}, Theme::SmallSize,
                                      Theme::Ink, TextAnchor::MiddleLeft);
    screen->optionLine2 = Kit::TextAt(*panel, "Option2", {16, y - LineHeight + 4}, {PanelWidth - 32, LineHeight},
                                      Theme::SmallSize, Theme::Ink, TextAnchor::MiddleLeft);

    // The buttons along the bottom.
    screen->cancelButton = Kit::BottomButton(*sheet, "CancelButton", Theme::Margin, 170, Theme::SecondaryFace, 0);
    screen->helpButton = Kit::BottomButton(*sheet, "HelpButton", Theme::Margin + 170 + Theme::Gap, 64, Theme::Teal, 0);
    UiKit::Caption(*screen->helpButton)->SetText("?");
    screen->detailsButton =
        Kit::BottomButton(*sheet, "DetailsButton", Theme::Margin + 246 + Theme::Gap, 200, Theme::Teal, 0);
    screen->nextButton = Kit::BottomButton(*sheet, "NextButton", -Theme::Margin, 200, Theme::Teal, 1);
    // Apply sits in the same place as Next. RefreshHeader shows one of the two, depending on
    // whether a route is being planned or edited.
    screen->applyButton = Kit::BottomButton(*sheet, "ApplyButton", -Theme::Margin, 200, Theme::Teal, 1);
    screen->backButton =
        Kit::BottomButton(*sheet, "BackButton", -Theme::Margin - 200 - Theme::Gap, 200, Theme::SecondaryFace, 1);

    screen->cancelButton->onClick.AddListener(*screen, [screen] { screen->OnCancelButton(); });
    screen->helpButton->onClick.AddListener(*screen, [screen] { screen->OnHelpButton(); });
    screen->detailsButton->onClick.AddListener(*screen, [screen] { screen->OnDetailsButton(); });
    screen->nextButton->onClick.AddListener(*screen, [screen] { screen->OnNextButton(); });
    screen->applyButton->onClick.AddListener(*screen, [screen] { screen->Confirm(); });
    screen->backButton->onClick.AddListener(*screen, [screen] { screen->OnBackButton(); });
    DialogFrame::Answers(*sheet, {screen->nextButton, screen->applyButton}, {screen->cancelButton});
    return root;
}

// An airport number the table does not hold, such as the -1 of an unused stop, gives an empty name
// instead of a failed lookup.
std::string AirportName(const GameManager& gm, int a) {
    return gm.airports.Contains(a) ? gm.airports[a].name : std::string();
}

}  // namespace

void NewRouteScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

// True while changing an existing route. It is also false without a manager, so a false result
// alone does not prove that a plan can be read; callers test manager first.
bool NewRouteScreen::editMode() const { return manager && !manager->routePlan.planning; }

// The order matters: the candidates must exist before the detail and header index into them, and
// the table must be loaded before either asks for a text. The rows come last, through the
// coroutine.
void NewRouteScreen::Start() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    if (titleText) titleText->SetText(table.Get("title"));
    if (leaseText) leaseText->SetText(table.Get("leased"));
    if (emptyNote) emptyNote->SetText(table.Get("no_aircraft"));
    // One key for each caption, in the order BuildScreen stored them; the loop reads a key for
    // every element of captions, so the two must stay the same length.
    const char* captionKeys[] = {"life", "speed", "range", "condition", "fuel", "seats", "classes"};
    for (size_t i = 0; i < captions.size(); ++i)
        if (captions[i]) captions[i]->SetText(table.Get(captionKeys[i]));
    const std::pair<engine::Button*, const char*> buttons[] = {{cancelButton, "cancel"},
                                                               {detailsButton, "details"},
                                                               {nextButton, "next"},
                                                               {applyButton, "apply"},
                                                               {backButton, "back"}};
    for (const auto& [b, key] : buttons)
        if (b) UiKit::Caption(*b)->SetText(table.Get(key));
    manager->screens.helpTopic = HelpTopic;
    // While planning, the selection is restored from the plan. It is an index into candidates, not
    // a fleet index, and one that no longer fits the new list is caught by the range checks in
    // ShowCandidateDetail and RefreshHeader.
    if (!editMode()) selectedCandidate = manager->routePlan.assignListSelection;
    BuildCandidates();
    ShowCandidateDetail(selectedCandidate);
    RefreshHeader();
    // When the hook reports the opening as handled, Back and Details are switched off so that the
    // player cannot leave this step by them.
    if (TutorialHooks::OnEvent(manager, TutorialEvent::NewRouteOpened)) {
        for (engine::Button* b : {backButton, detailsButton})
            if (b) b->SetInteractable(false);
    }
    // Started by name, which must match the entry registered in Messages.
    StartCoroutine(BuildListAfterFrame(), std::string(BuildListRoutine));
}

// Waits one frame, then creates the pool, sorts it, lays it out and restores the scroll position.
// Ends without rows if the manager or the list's content is absent after the wait.
engine::Coroutine NewRouteScreen::BuildListAfterFrame() {
    co_await engine::NextFrame{};
    if (!manager || !list.content) co_return;
    list.rowNamePrefix = std::string(RowNamePrefix);
    list.poolSize = PoolSize;
    // The list asks this screen to fill its rows through FillRow, so the source is set before any
    // row is created or laid out.
    list.source = this;
    list.CreateRows([this](engine::Transform& parent) { return BuildRow(parent, *this); }, RowGap);
    list.Sort(0, false);
    list.Layout(0);
    if (!editMode()) {
        // Back from the set-up or the aircraft's details: where the list was.
        const ScreenPoint2 at = manager->routePlan.assignListPosition;
        // Scrolling down raises the content's y, so only a saved y above the start is restored.
        // With a start of 0, a saved 180 moves the content there, while a saved 0 leaves it alone.
        // ScrollCheck then brings the rows into line with the new position.
        if (at.y > list.contentStart.y) {
            list.content->SetLocalPosition({list.contentStart.x, at.y, 0});
            list.ScrollCheck();
        }
    }
    // Set only once the rows exist. Until then Update and RefreshRows do nothing, so a refresh
    // requested during the waiting frame is harmless; the call below makes up for it.
    rowsBuilt = true;
    RefreshRows();
}

void NewRouteScreen::Update() {
    if (rowsBuilt) list.ScrollCheck();
}

// Prepares the plan's aircraft choice and then lists the candidates for the route's serial.
// Planning reserves a route and keeps or clears the choice; editing loads the choice from the
// selected route. Start has already checked the manager, which is used here without a test.
void NewRouteScreen::BuildCandidates() {
    GameManager& gm = *manager;
    int32_t serial = -2;  // no route: no aircraft flies it
    if (!editMode()) {
        // If no route can be reserved, serial stays at -2 and the list is still built.
        if (const auto reserved = Rules::ReserveNewRoute(gm)) serial = *reserved;
        // stepsDone[0] is set by OnNextButton, so it tells a return from a later step from a first
        // visit. On a return the chosen aircraft are kept and Next is enabled at once; otherwise
        // the choice starts empty.
        if (gm.routePlan.stepsDone[0]) {
            choiceMade = true;
        } else {
            Rules::ClearChoice(gm);
            choiceMade = false;
        }
        // A kept choice may hold the premium type, which then stays alone.
        holdsPremiumType = false;
        for (int k = 0; k < gm.routePlan.aircraftCount && k < Rules::Slots; ++k) {
            // The stored values index the player's fleet, so each is checked against the fleet's
            // present size before it is used.
            const int32_t v = gm.routePlan.fleetIndexes[k];
            if (v >= 0 && v < gm.FleetSize(Player) && Rules::IsPremium(gm.fleets[Player][v])) holdsPremiumType = true;
        }
    } else if (gm.selection.route >= 0 && gm.selection.route < gm.RouteTableSize(Player)) {
        // The assignment as it was on opening is kept for Confirm, which evaluates the edited
        // choice against it. holdsPremiumType is filled by the same call.
        assignmentAtOpen = Rules::LoadPlanFromRoute(gm, gm.selection.route, holdsPremiumType);
        // The serial comes from the route's service head, which need not be the selected row
        // itself.
        serial = gm.routes[Player][Rules::ServiceHead(gm, gm.selection.route)].serial;
    } else {
        // Without a valid selected route the choice is emptied, so that aircraft left over from an
        // earlier plan are not shown as assigned.
        Rules::ClearChoice(gm);
    }
    candidates = Rules::BuildCandidates(gm, serial);
}

// The tick is read from the shared plan each time and not cached here, so a row cannot disagree
// with what Toggle last wrote.
bool NewRouteScreen::IsAssigned(int candidate) const {
    if (candidate < 0 || candidate >= candidateCount()) return false;
    return Rules::IsAssigned(*manager, candidates[static_cast<size_t>(candidate)]);
}

// Goes from the row to its rank in the list and from there to the item, since sorting makes rank
// and candidate number differ. Callers treat a negative result as no candidate.
int NewRouteScreen::CandidateOf(const GameObject& row) const { return list.ItemAt(list.RankOf(row)); }

// A tap on the row's face only selects it for the detail panel; it assigns nothing. Assigning is
// left to the row's toggle button.
void NewRouteScreen::OnRowSelected(GameObject& row) {
    if (!manager) return;
    const int c = CandidateOf(row);
    if (c < 0) return;
    manager->PlaySound(SoundId::Press);
    selectedCandidate = c;
    ShowCandidateDetail(c);
    RefreshHeader();
    RefreshRows();
}

void NewRouteScreen::OnAssignToggle(GameObject& row) { Toggle(CandidateOf(row)); }

// Adds the candidate to the plan or takes it out. The rules decide whether the change is allowed
// and may return a message to show with it. The candidate also becomes the selected one, even when
// the rules change nothing.
void NewRouteScreen::Toggle(int candidate) {
    if (!manager || candidate < 0 || candidate >= candidateCount()) return;
    GameManager& gm = *manager;
    // During the tutorial a toggle is ignored unless the tutorial is waiting for exactly this
    // step, so the player cannot run ahead of it.
    if (gm.tutorialActive && !TutorialHooks::Waits(&gm, TutorialEvent::RouteAircraftPicked)) return;
    selectedCandidate = candidate;
    const Rules::ToggleResult r = Rules::Toggle(gm, candidates[static_cast<size_t>(candidate)], holdsPremiumType);
    if (r.changed) {
        gm.PlaySound(SoundId::Press);
        // Follows the count after the change: taking out the last aircraft drops it to 0 and
        // disables Next again.
        choiceMade = gm.routePlan.aircraftCount > 0;
        if (r.message != 0) ShowMessage(DialogKind::Information, r.message);
    }
    ShowCandidateDetail(selectedCandidate);
    RefreshHeader();
    RefreshRows();
    TutorialHooks::OnEvent(&gm, TutorialEvent::RouteAircraftPicked);
}

// For an existing route, writes the new choice and returns to the route's information. While
// planning it just opens the set-up.
void NewRouteScreen::Confirm() {
    if (!manager) return;
    GameManager& gm = *manager;
    if (!editMode()) {
        gm.PlaySound(SoundId::Confirm);
        if (OpenScreen(ScreenPaths::RouteSetup)) CloseScreen();
        return;
    }
    gm.routePlan.aircraftChoicePending = false;
    if (gm.selection.route < 0 || gm.selection.route >= gm.RouteTableSize(Player)) return;
    const Rules::Assignment a = Rules::Evaluate(gm, gm.selection.route, assignmentAtOpen);
    // If the aircraft are the same as on opening, no action is performed and the screen simply
    // closes. A refused action shows its reason and returns early, which keeps the screen open
    // with the choice intact for another try.
    if (a.idsChanged) {
        if (const auto done = actions::Perform(gm, Rules::Assign(gm, gm.selection.route, a)); !done.ok()) {
            ShowRefusal(DialogKind::Error, done.verdict);
            return;
        }
    }
    gm.PlaySound(SoundId::Confirm);
    OpenRouteInfo();
}

void NewRouteScreen::OpenRouteInfo() {
    OpenScreen(ScreenPaths::RouteInfo);
    CloseScreen();
}

// Does nothing until at least one aircraft is chosen, whatever the button looks like. Everything
// needed to restore this screen is stored in the plan before the set-up opens, because this screen
// then closes.
void NewRouteScreen::OnNextButton() {
    if (!manager || !choiceMade) return;
    GameManager& gm = *manager;
    gm.PlaySound(SoundId::Select);
    gm.routePlan.aircraftChoicePending = false;
    // Tells BuildCandidates to keep the choice if the player comes back.
    gm.routePlan.stepsDone[0] = true;
    gm.routePlan.assignListSelection = selectedCandidate;
    RememberListPosition();
    // This screen closes only if the next one opened, so a failed opening does not leave the
    // player without a screen.
    if (OpenScreen(ScreenPaths::RouteSetup)) CloseScreen();
}

void NewRouteScreen::OnBackButton() {
    if (!manager) return;
    manager->PlaySound(SoundId::Confirm);
    RememberListPosition();
    // A third airport other than -1 means a route with a stop, which has its own planner screen.
    const auto planner = manager->routePlan.airports[2] != -1 ? ScreenPaths::RoutePlanB : ScreenPaths::RoutePlan;
    if (OpenScreen(planner)) CloseScreen();
}

// Ignored during the tutorial. While planning it closes nothing itself: it asks first, and
// OnMessageYes closes the screen on a yes.
void NewRouteScreen::OnCancelButton() {
    if (!manager || manager->tutorialActive) return;
    if (editMode()) {
        // An existing route's aircraft: back to the route, its aircraft as they were.
        manager->PlaySound(SoundId::Close);
        OpenRouteInfo();
        return;
    }
    manager->routePlan.stepsDone.fill(false);
    ShowMessage(DialogKind::Question, MessageId::AskDiscardPlan);
}

void NewRouteScreen::OnMessageYes() {
    ScreenBase::OnMessageYes();
    // The same handler receives the yes of any question shown here, so the message number is
    // checked before closing.
    if (manager && manager->dialogMessageId == MessageId::AskDiscardPlan) CloseScreen();
}

void NewRouteScreen::OnHelpButton() { RouteScreenKit::ShowHelp(*this, HelpTopic); }

void NewRouteScreen::OnDetailsButton() {
    if (!manager) return;
    manager->PlaySound(SoundId::Select);
    // Marks in the plan that the details were opened from here. The aircraft concerned is the one
    // ShowCandidateDetail last put in selection.aircraft.
    manager->routePlan.detailFromRouteScreen = true;
    if (OpenScreen(ScreenPaths::AircraftDetail)) CloseScreen();
}

// Saves the content's position for BuildListAfterFrame, and must therefore run before the screen
// closes.
void NewRouteScreen::RememberListPosition() {
    if (!manager || !list.content) return;
    const engine::Vector3 p = list.content->localPosition();
    manager->routePlan.assignListPosition = {p.x, p.y};
}

void NewRouteScreen::CloseScreen() { Kit::CloseScreen(*this); }

// ---- what the screen shows ----

void NewRouteScreen::ShowCandidateDetail(int c) {
    if (!manager) return;
    GameManager& gm = *manager;
    const bool shown = c >= 0 && c < candidateCount();
    if (shown) {
        const Aircraft& a = gm.fleets[Player][candidates[static_cast<size_t>(c)]];
        // Negative life is shown as zero, and the rest is split into years and months: 30 months
        // gives 2 and 6. The colour below tests the raw value, so anything under one month is
        // drawn in the warning colour.
        const int32_t life = std::max(a.serviceLifeMonths, 0);
        serviceLifeText->SetText(
            fmt::format("{} {} {} {}", life / 12, table.Get("years"), life % 12, table.Get("months")));
        serviceLifeText->SetColor(a.serviceLifeMonths < 1 ? Theme::Bad : Theme::Ink);
        // A book value of exactly 0 is what marks an aircraft as leased here.
        leaseMarker->SetActive(a.bookValue == 0);
        speedText->SetText(fmt::format("{} {:.2f}", table.Get("mach"), a.speed));
        rangeText->SetText(gm.optionValuePrimary != 0
                               ? NumberFormat::FormatInt(GameManager::KmToMiles(a.range)) + " " + table.Get("miles")
                               : NumberFormat::FormatInt(a.range) + " " + table.Get("km"));
        // Condition is held in tenths of a percent: 1000 shows as 100 %.
        conditionText->SetText(fmt::format("{} %", a.condition / 10));
        fuelText->SetText(fmt::format("{:.2f}", a.fuelEfficiency));
        const bool freight = gm.routePlan.kind != 0;
        // Freight takes the capacity of the aircraft's type, or 0 if the type is unknown;
        // passengers take the sum of the three classes, so 12, 30 and 150 show as 192.
        const int32_t capacity =
            freight ? (gm.aircraftTypes.Contains(a.typeIndex) ? gm.aircraftTypes[a.typeIndex].seats : 0)
                    : a.seats[0] + a.seats[1] + a.seats[2];
        seatsText->SetText(NumberFormat::FormatInt(capacity));
        for (int k = 0; k < 3; ++k)
            classSeatTexts[static_cast<size_t>(k)]->SetText(
                fmt::format("{} {}", table.Get(fmt::format("class_{}", k)), a.seats[static_cast<size_t>(k)]));
        std::string first;
        std::string second;
        const std::string extra = a.extraOption >= 1 ? table.Get("extra_option") : std::string();
        // An engine option of 1 to 3 goes on the first line, and an extra option then moves to the
        // second, with a separator ending the first. With no engine option the extra takes the
        // first line, and with neither that line says there are no options.
        if (a.engineOption >= 1 && a.engineOption <= 3) {
            first = table.Get(fmt::format("engine_option_{}", a.engineOption));
            if (!extra.empty()) {
                first += table.Get("separator");
                second = extra;
            }
        } else {
            first = extra.empty() ? table.Get("no_options") : extra;
        }
        optionLine1->SetText(first);
        optionLine2->SetText(second);
    }
    // The selection is left untouched when no candidate is selected, so an earlier selected
    // aircraft stays in place.
    if (selectedCandidate >= 0 && selectedCandidate < candidateCount())
        gm.selection.aircraft = candidates[static_cast<size_t>(selectedCandidate)];
    if (candidateCount() == 0 || !shown) {
        for (Text* t : {serviceLifeText, speedText, rangeText, conditionText, fuelText, seatsText, optionLine1,
                        optionLine2, leaseText})
            if (t) t->SetText("");
        for (Text* t : classSeatTexts)
            if (t) t->SetText("");
        if (leaseMarker) leaseMarker->SetActive(false);
        if (GameObject* view = ModelView()) view->SetActive(false);
        // The note appears only when there are no candidates at all, not when there are some but
        // none is selected.
        if (emptyNote) emptyNote->gameObject().SetActive(candidateCount() == 0);
        return;
    }
    // The lease text was set in Start but is blanked with the rest of an empty panel, so it has to
    // be put back here.
    if (leaseText) leaseText->SetText(table.Get("leased"));
    if (emptyNote) emptyNote->gameObject().SetActive(false);
    if (!modelHolder) return;
    GameObject* view = ModelView();
    if (!view && engine::Resources::HasPrefab(ModelViewPath))
        if (const auto prefab = engine::Resources::LoadPrefab(ModelViewPath)) {
            view = engine::Instantiate(*prefab, &modelHolder->transform());
            // ModelView finds the view by this name. Without it, a later call could miss the
            // existing view and create another one beside it.
            if (view) view->SetName(std::string(ModelViewName));
        }
    if (!view) return;
    view->SetActive(true);
    // Sent on each call, so a view that is reused is told about the new aircraft too. It is no
    // error if nothing on the view handles the message.
    view->SendMessage("Show", engine::SendMessageOptions::DontRequireReceiver);
}

GameObject* NewRouteScreen::ModelView() const {
    if (!modelHolder) return nullptr;
    engine::Transform* view = modelHolder->transform().Find(ModelViewName);
    return view ? &view->gameObject() : nullptr;
}

// Updates the type name, the route line and the buttons from the plan and the selection. Toggle
// and OnRowSelected call it after each change, as both can alter what it shows.
void NewRouteScreen::RefreshHeader() {
    if (!manager) return;
    const GameManager& gm = *manager;
    std::string typeName;
    if (selectedCandidate >= 0 && selectedCandidate < candidateCount()) {
        const Aircraft& a = gm.fleets[Player][candidates[static_cast<size_t>(selectedCandidate)]];
        if (gm.aircraftTypes.Contains(a.typeIndex)) typeName = gm.aircraftTypes[a.typeIndex].name;
    }
    typeNameText->SetText(typeName);
    const auto& plan = gm.routePlan.airports;
    const std::string separator = table.Get("separator");
    if (plan[2] != -1) {
        kindBadge->SetText(table.Get("kind_stop"));
        airportsText->SetText(AirportName(gm, plan[0]) + separator + AirportName(gm, plan[1]) + separator +
                              AirportName(gm, plan[2]));
    } else {
        kindBadge->SetText(table.Get(gm.routePlan.kind == 1 ? "kind_freight" : "kind_passenger"));
        airportsText->SetText(AirportName(gm, plan[0]) + separator + AirportName(gm, plan[1]));
    }
    const bool planning = !editMode();
    nextButton->gameObject().SetActive(planning);
    backButton->gameObject().SetActive(planning);
    applyButton->gameObject().SetActive(!planning);
    ButtonLook::Set(nextButton, choiceMade);
    const bool freight = gm.routePlan.kind == 1;
    if (classRow) classRow->SetActive(!freight);
    // The same line serves both kinds of route: its caption reads capacity for freight and seats
    // for passengers, replacing the text set in Start.
    if (captions[5]) captions[5]->SetText(table.Get(freight ? "capacity" : "seats"));
}

void NewRouteScreen::RefreshRows() {
    if (rowsBuilt) list.FillRows();
}

// Called by the list for a row and the item it now shows. Rows are reused, so the colour, the name
// and the toggle are set in both states; setting only the selected or assigned case would leave
// marks from the row's previous item.
void NewRouteScreen::FillRow(GameObject& row, int item) {
    if (!manager || item < 0 || item >= candidateCount()) return;
    const GameManager& gm = *manager;
    const Aircraft& a = gm.fleets[Player][candidates[static_cast<size_t>(item)]];
    if (auto* face = row.GetComponent<engine::Image>())
        face->SetColor(item == selectedCandidate ? Theme::Selected : Theme::White);
    if (engine::Transform* name = row.transform().Find("Name"))
        if (auto* t = name->gameObject().GetComponent<Text>())
            t->SetText(gm.aircraftTypes.Contains(a.typeIndex) ? gm.aircraftTypes[a.typeIndex].name : std::string());
    if (engine::Transform* toggle = row.transform().Find(ToggleName))
        if (auto* b = toggle->gameObject().GetComponent<engine::Button>()) {
            const bool assigned = IsAssigned(item);
            UiKit::Caption(*b)->SetText(assigned ? "\u2713" : "+");
            static_cast<engine::Image*>(b->targetGraphic())->SetColor(assigned ? Theme::Good : Theme::Teal);
        }
}

// The table is built once, on the first call, and shared by all instances. It takes in the base
// panel's entries and adds the coroutine under the name that Start uses.
const engine::MessageTable& NewRouteScreen::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<NewRouteScreen>()
            .Include(PanelBase::Messages())
            .On(std::string(BuildListRoutine), &NewRouteScreen::BuildListAfterFrame);
    return table;
}
