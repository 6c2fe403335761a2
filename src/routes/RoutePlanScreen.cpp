/*
 * Builds and runs the screen on which a route is planned, in one layout for two airports and
 * another for three when the route has a stop. Start loads the texts, BuildAircraftList runs the
 * route rules into check, and Refresh paints labels and buttons from that stored result. The
 * button handlers pass the player on to other screens through shared fields of the game manager,
 * such as routePlan and selection, which they write before they leave. The flag ready, copied from
 * check, decides whether the plan can go on to the aircraft assignment.
 */
#include "routes/RoutePlanScreen.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "routes/RouteAssignRules.h"
#include "routes/RouteScreenKit.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "state/TextTable.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/HudSwitcher.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr float SheetWidth = 1000;
// A card's inner lines start at LineTop and follow at LinePitch: 92, 142 and 192. With a height of
// 40 the last one ends at 232, inside the 250 of the card, so a fourth line would need a taller
// card.
constexpr float CardTop = 84, CardHeight = 250;
constexpr float LineTop = 92, LinePitch = 50;
constexpr float ButtonWidth = 110;
constexpr float NarrowButtonWidth = 84;  // in the three cards of a route with a stop
// Everything below the cards is placed from here, 84 + 250 + 16 = 350, and moves along when the
// card height changes.
constexpr float InfoTop = CardTop + CardHeight + 16;
constexpr float PairButtonWidth = 200;
// Indexed by the route's kind, 0 or 1; entry 2 stands for a route with a stop, whatever its kind.
constexpr std::string_view KindGlyphs[] = {"\xe2\x9c\x88", "\xe2\x96\xa6", "\xe2\x97\x86"};
constexpr std::string_view ListSeparator = ", ";
constexpr std::string_view LegSeparator = " \xe2\x86\x92 ";
constexpr engine::Color Fine = Theme::Good;
constexpr engine::Color Failed = Theme::Bad;

// Callers measure y downwards from the parent's top left corner; the sign is turned here because
// the anchored position counts upwards.
GameObject* Placed(GameObject& parent, const std::string& name, Vector2 topLeft, Vector2 size) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place({0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size);
    return o;
}

// A label that stays on one line: overflow stops the wrapping and best fit shrinks the text from
// fontSize down to the smallest size. Callers that want two lines set the wrap mode back
// afterwards, as the area label does.
Text* Line(GameObject& parent, const std::string& name, Vector2 topLeft, Vector2 size, int fontSize, bool bold = false) {
    Text* t = DialogFrame::Label(parent, name, topLeft, size, fontSize, Theme::Ink);
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    t->SetBestFit(true, Theme::SmallestSize, fontSize);
    if (bold) t->SetFontStyle(engine::FontStyle::Bold);
    return t;
}

engine::Button* SmallAction(GameObject& parent, const std::string& name, Vector2 topLeft, Vector2 size) {
    engine::Button* b = DialogFrame::Action(parent, name, topLeft, size, Theme::Teal);
    // One line, smaller where a caption is longer than the button is wide,
    // and never closer to the button's ends than a gap.
    Text* caption = UiKit::Caption(*b);
    caption->rectTransform()->SetOffsetMin({Theme::Gap, 0});
    caption->rectTransform()->SetOffsetMax({-Theme::Gap, 0});
    caption->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    caption->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    return b;
}

// One builder serves both screens, so a change here reaches both. The type is a template parameter
// because AddComponent has to create the right class and the close button has to call that class's
// own Close. The number of airports sets the number of cards, and one less is the number of legs.
template <class Screen>
GameObject* BuildScreen(const char* name, int airports) {
    GameObject* root = ListKit::Screen(name, RoutePlanScreen::SortingOrder);
    auto* screen = root->AddComponent<Screen>();
    GameObject* sheet = ListKit::Sheet(*root, SheetWidth, 100);

    GameObject* mark = Placed(*sheet, "TitleMark", {Theme::Margin, 18}, {48, 48});
    UiKit::Face(*mark, Theme::Teal, 24);
    // Stays empty until Refresh picks the glyph and the title for the kind of route.
    screen->titleMark = UiKit::Label(*mark, "Glyph", "", Theme::BodySize, Theme::OnDark);
    screen->titleLabel = Line(*sheet, "Title", {Theme::Margin + 60, 14}, {560, 56}, Theme::HeadingSize, true);
    screen->titleLabel->SetColor(Theme::Teal);
    screen->closeButton = DialogFrame::Action(*sheet, "CloseButton", {SheetWidth - Theme::Margin - 160, 18}, {160, 48},
                                              Theme::SecondaryFace);
    DialogFrame::Answers(screen->closeButton->gameObject(), {}, {screen->closeButton});
    screen->closeButton->onClick.AddListener(*screen, [screen] { screen->Close(); });
    // Ends 12 short of the close button: it starts 220 before the right margin and is 48 wide,
    // while the close button starts 160 before it.
    screen->noticeButton = DialogFrame::Action(*sheet, "NoticeButton", {SheetWidth - Theme::Margin - 220, 18}, {48, 48},
                                               Theme::Teal);
    UiKit::Caption(*screen->noticeButton)->SetText("?");
    screen->noticeButton->onClick.AddListener(*screen, [screen] { screen->ShowNotice(); });

    // A card per airport.
    const float width = (SheetWidth - 2 * Theme::Margin - Theme::Gap * static_cast<float>(airports - 1)) /
                        static_cast<float>(airports);
    for (int i = 0; i < airports; ++i) {
        RoutePlanScreen::Row& r = screen->rows[i];
        // The margins and the gaps between cards were taken off before the division into card
        // widths, so the last card ends at the sheet's right margin.
        const float x = Theme::Margin + (width + Theme::Gap) * static_cast<float>(i);
        GameObject* card = Placed(*sheet, fmt::format("Airport{}", i), {x, CardTop}, {width, CardHeight});
        UiKit::Face(*card, Theme::Well, Theme::RadiusMedium);
        const float inner = width - 32;
        // Three cards share the width that two have otherwise; the narrower buttons leave the
        // names and values room to be read.
        const float button = airports > 2 ? NarrowButtonWidth : ButtonWidth;
        r.nameLabel = Line(*card, "Name", {16, 10}, {inner - button - 8, 40}, Theme::BodySize, true);
        r.airportButton = SmallAction(*card, "AirportButton", {width - 16 - button, 10}, {button, 40});
        // The row number is captured by value, since the loop variable is gone by the time the
        // button is pressed. The facility buttons and the pair buttons below do the same.
        r.airportButton->onClick.AddListener(*screen, [screen, i] { screen->OpenAirport(i); });
        // An airport's full name wraps onto a second line in the narrow cards of a route with a stop.
        r.areaLabel = Line(*card, "Area", {16, 50}, {inner, 40}, Theme::SmallSize);
        r.areaLabel->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        r.areaLabel->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
        const float valueX = 16 + inner * (airports > 2 ? 0.40f : 0.42f);
        // The value fills what caption and button leave, with 8 before the button. In a card 460
        // wide with two airports, inner is 428, valueX about 196 and valueW about 130, so the
        // value ends at 326 and the button starts at 334.
        const float valueW = inner - (valueX - 16) - button - 8;
        struct LineParts {
            const char* name;
            Text** caption;
            Text** value;
            engine::Button** button;
        };
        // Holds the addresses of the row's own fields, so the loop below can create each label and
        // store it in its member. The slots have a null button, as there is nothing to press on
        // that line.
        const LineParts lines[] = {{"Slots", &r.slotCaption, &r.slotLabel, nullptr},
                                   {"FacilityA", &r.facilityACaption, &r.facilityALabel, &r.facilityAButton},
                                   {"FacilityB", &r.facilityBCaption, &r.facilityBLabel, &r.facilityBButton}};
        for (int l = 0; l < 3; ++l) {
            const float y = LineTop + LinePitch * static_cast<float>(l);
            *lines[l].caption = Line(*card, fmt::format("{}Caption", lines[l].name), {16, y}, {valueX - 24, 40},
                                     Theme::SmallSize);
            *lines[l].value = Line(*card, fmt::format("{}Value", lines[l].name), {valueX, y}, {valueW, 40},
                                   Theme::BodySize, true);
            if (lines[l].button) {
                *lines[l].button = SmallAction(*card, fmt::format("{}Button", lines[l].name),
                                               {width - 16 - button, y}, {button, 40});
                // The airport's view is where its facilities are bought.
                (*lines[l].button)->onClick.AddListener(*screen, [screen, i] { screen->OpenAirport(i); });
            }
        }
    }

    // The legs, the pair and the aircraft.
    const int legs = airports - 1;
    for (int leg = 0; leg < legs; ++leg) {
        // The first leg stands at 350, the second at 396.
        const float y = InfoTop + 46 * static_cast<float>(leg);
        screen->distanceLabels[leg] = Line(*sheet, fmt::format("Distance{}", leg), {Theme::Margin, y}, {420, 40},
                                           Theme::BodySize);
        screen->flightTimeLabels[leg] = Line(*sheet, fmt::format("FlightTime{}", leg), {450, y}, {140, 40},
                                             Theme::BodySize);
        screen->pairButtons[leg] = SmallAction(*sheet, fmt::format("PairButton{}", leg),
                                               {SheetWidth - Theme::Margin - PairButtonWidth, y},
                                               {PairButtonWidth, 40});
        screen->pairButtons[leg]->onClick.AddListener(*screen, [screen, leg] { screen->ShowPairRoutes(leg); });
    }
    // With a second leg the lower label, 30 below the first, would run into that leg's line. The
    // stop screen therefore has no such labels, and Refresh checks both for null.
    if (legs == 1) {
        screen->pairCountLabelA = Line(*sheet, "PairRoutes", {600, InfoTop}, {170, 40}, Theme::SmallSize);
        screen->pairCountLabelB = Line(*sheet, "PairFlights", {600, InfoTop + 30}, {170, 40}, Theme::SmallSize);
    }
    // Follows the last leg: 350 + 46 + 8 = 404 for one leg, 450 for two. The warning, the confirm
    // button and the reason beside it are placed from this value.
    const float aircraftTop = InfoTop + 46 * static_cast<float>(legs) + 8;
    screen->aircraftCaption = Line(*sheet, "AircraftCaption", {Theme::Margin, aircraftTop}, {200, 40}, Theme::BodySize);
    screen->aircraftListLabel = Line(*sheet, "AircraftList", {230, aircraftTop}, {520, 40}, Theme::BodySize, true);
    screen->aircraftButton = SmallAction(*sheet, "AircraftButton",
                                         {SheetWidth - Theme::Margin - PairButtonWidth, aircraftTop},
                                         {PairButtonWidth, 40});
    screen->aircraftButton->onClick.AddListener(*screen, [screen] { screen->OpenAircraftShop(); });
    // The row under the aircraft has nothing beside it: the warning takes the sheet's whole width, so the
    // longer translations of the range rule still read whole.
    screen->rangeWarningLabel = Line(*sheet, "RangeWarning", {Theme::Margin, aircraftTop + 42},
                                     {SheetWidth - 2 * Theme::Margin, 36}, Theme::SmallSize);
    screen->rangeWarningLabel->SetColor(Failed);

    screen->confirmButton = DialogFrame::Action(*sheet, "ConfirmButton",
                                                {SheetWidth - Theme::Margin - 300, aircraftTop + 84},
                                                {300, Theme::ButtonHeight}, Theme::Teal);
    static_cast<engine::Image*>(screen->confirmButton->targetGraphic())->SetCornerRadius(Theme::RadiusMedium);
    screen->confirmButton->onClick.AddListener(*screen, [screen] { screen->AssignAircraft(); });
    // Shares its row with the confirm button and stops a gap before it, so the reason for a
    // blocked plan reads next to the button it blocks.
    screen->blockedLabel = DialogFrame::Label(*sheet, "Blocked", {Theme::Margin, aircraftTop + 84},
                                              {SheetWidth - 2 * Theme::Margin - 300 - Theme::Gap, Theme::ButtonHeight},
                                              Theme::SmallSize, Failed);
    return root;
}

// Shows or hides the whole button object, which is different from SetInteractable: Start's
// tutorial lock works on the latter and outlasts the calls made here. A null button is passed
// over.
void Offer(engine::Button* b, bool offered) {
    if (b) b->gameObject().SetActive(offered);
}

// Writes text and colour together, so a value can't keep the colour of an earlier state.
void Paint(Text* t, const std::string& text, bool fine) {
    if (!t) return;
    t->SetText(text);
    t->SetColor(fine ? Fine : Failed);
}

// Gives the upper limit for the captions' best fit; languages other than these three start from
// the smaller size.
int LanguageSize(int language) {
    return language == 0 || language == 2 || language == 3 ? Theme::BodySize : Theme::SmallSize;
}

}  // namespace

// Registers both layouts, so RoutePlanScreenB needs no registration of its own. The builders run
// when a prefab is asked for by its path, not here.
void RoutePlanScreen::RegisterPrefab() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), [] { return BuildScreen<RoutePlanScreen>("RoutePlanScreen", 2); });
    engine::Resources::RegisterPrefab(std::string(RoutePlanScreenB::PrefabPath),
                                      [] { return BuildScreen<RoutePlanScreenB>("RoutePlanScreenB", 3); });
}

// The order matters: the texts come first because BuildAircraftList already uses one, then the
// list with its check, then Refresh, which reads both. The tutorial lock comes last.
void RoutePlanScreen::Start() {
    if (!manager) return;
    manager->screens.helpTopic = NoticeKind;
    strings = ScreenTexts::Load(TablePrefix, manager->language);
    const int size = LanguageSize(manager->language);
    for (int i = 0; i < RowCount(); ++i) {
        Row& r = rows[i];
        for (Text* t : {r.slotCaption, r.facilityACaption, r.facilityBCaption}) t->SetBestFit(true, Theme::SmallestSize, size);
        r.slotCaption->SetText(strings.Get("slots"));
        r.facilityACaption->SetText(strings.Get("facility_a"));
        r.facilityBCaption->SetText(strings.Get("facility_b"));
        UiKit::Caption(*r.airportButton)->SetText(strings.Get("view"));
        UiKit::Caption(*r.facilityAButton)->SetText(strings.Get("buy"));
        UiKit::Caption(*r.facilityBButton)->SetText(strings.Get("buy"));
    }
    aircraftCaption->SetText(strings.Get("aircraft"));
    aircraftCaption->SetBestFit(true, Theme::SmallestSize, size);
    UiKit::Caption(*confirmButton)->SetText(strings.Get("confirm"));
    UiKit::Caption(*closeButton)->SetText(strings.Get("close"));
    UiKit::Caption(*aircraftButton)->SetText(strings.Get("buy_aircraft"));
    // The array has room for more legs than a direct route has, so an entry the builder didn't
    // fill is null.
    for (engine::Button* b : pairButtons)
        if (b) UiKit::Caption(*b)->SetText(strings.Get("pair_button"));
    BuildAircraftList();
    Refresh();
    if (manager->tutorialActive && !WithStop()) {
        // The tutorial leads through the second airport first.
        // Once back from it, both rows stay shut: the tutorial goes on to the new route.
        for (int i = 0; i < (TutorialHooks::Waits(manager, TutorialEvent::NewRouteOpened) ? 2 : 1); ++i)
            for (engine::Button* b : {rows[i].airportButton, rows[i].facilityAButton, rows[i].facilityBButton})
                b->SetInteractable(false);
    }
}

// Fills check and the text made from it in one go, so the two agree. Refresh doesn't run the rules
// again, it paints what was stored here.
void RoutePlanScreen::BuildAircraftList() {
    check = RouteSetupRules::CheckPlan(*manager);
    aircraftList.clear();
    // Names two aircraft at most. With three idle ones the text is the first two type names with
    // the separator between them, followed by the "and_more" text; with none it stays empty and
    // Refresh shows "none" instead.
    for (int k = 0; k < std::min(check.aircraftCount, 2); ++k) {
        const int32_t type = check.firstTypes[k];
        if (k > 0) aircraftList += ListSeparator;
        aircraftList += manager->aircraftTypes.Contains(type) ? manager->aircraftTypes[type].name : std::string();
    }
    if (check.aircraftCount > 2) aircraftList += strings.Get("and_more");
}

void RoutePlanScreen::Refresh() {
    if (!manager) return;
    GameManager& gm = *manager;
    // Any kind other than 1 counts as 0, which also keeps the index into KindGlyphs in range.
    const int mode = gm.routePlan.kind == 1 ? 1 : 0;
    ready = check.ready;
    titleMark->SetText(std::string(KindGlyphs[WithStop() ? 2 : mode]));
    titleLabel->SetText(strings.Get(WithStop() ? "title_stop" : mode == 1 ? "title_1" : "title_0"));

    const bool miles = gm.optionValuePrimary != 0;
    // A leg runs from one row to the next, so there is one less than there are rows, and
    // airports[leg + 1] stays within them.
    for (int leg = 0; leg < RowCount() - 1; ++leg) {
        const int32_t km = check.distance[leg];
        const std::string distance = miles ? fmt::format("{}{}", GameManager::KmToMiles(km), strings.Get("miles"))
                                           : fmt::format("{}{}", km, strings.Get("km"));
        const int32_t a = gm.routePlan.airports[leg], b = gm.routePlan.airports[leg + 1];
        // With a stop, each distance is led by the two airport names so the legs can be told
        // apart. An airport missing from the table drops the names and leaves the distance alone.
        const std::string ends = WithStop() && gm.airports.Contains(a) && gm.airports.Contains(b)
                                     ? fmt::format("{}{}{}: ", gm.airports[a].name, LegSeparator, gm.airports[b].name)
                                     : std::string();
        distanceLabels[leg]->SetText(ends + distance);
        const int32_t t = check.flightMinutes[leg];
        // The minutes are split and padded to two digits: 125 gives 2 and 05.
        flightTimeLabels[leg]->SetText(
            TextTable::Insert(strings.Get("flight_time"), {std::to_string(t / 60), fmt::format("{:02}", t % 60)}));
    }

    if (check.aircraftCount < 1) {
        Paint(aircraftListLabel, strings.Get("none"), false);
        // The way to the shop is open only while no idle aircraft fits; otherwise the confirm
        // button is the way on.
        Offer(aircraftButton, true);
        engine::Debug::Log("route plan: no idle aircraft can fly the route");
    } else {
        Paint(aircraftListLabel, aircraftList, true);
        Offer(aircraftButton, false);
    }

    for (int i = 0; i < RowCount(); ++i) {
        Row& r = rows[i];
        const PlanAirport& p = check.airports[i];
        const int32_t airport = gm.routePlan.airports[i];
        const bool known = gm.airports.Contains(airport);
        r.nameLabel->SetText(known ? gm.airports[airport].name : std::string());
        r.areaLabel->SetText(known ? gm.airportStates[airport].textA : std::string());
        Offer(r.airportButton, true);
        // A count that is too low is still shown as a number, in the failed colour; "none" appears
        // only when no slot is free and the need isn't met. One free slot where more are needed
        // reads 1.
        Paint(r.slotLabel, p.slotsOk || p.freeSlots > 0 ? std::to_string(p.freeSlots) : strings.Get("none"), p.slotsOk);
        auto facility = [&](bool ok, bool full, float use) {
            // The share in use, rounded to a whole percent, is shown only when the facility will
            // do: 62.6 reads 63%. Otherwise the text tells a full facility from a missing one.
            return ok ? fmt::format("{:.0f}%", use) : full ? strings.Get("full") : strings.Get("none");
        };
        if (mode == 0) {
            Paint(r.facilityALabel, facility(p.facilityOk, p.facilityFull, p.facilityUse), p.facilityOk);
        } else {
            // For kind 1 the first facility line gets another caption and can only be present or
            // missing, so it shows no percentage. Start writes the other caption beforehand, which
            // is why this one is set here.
            r.facilityACaption->SetText(strings.Get("facility_e"));
            Paint(r.facilityALabel, p.facilityOk ? strings.Get("present") : strings.Get("none"), p.facilityOk);
        }
        Offer(r.facilityAButton, !p.facilityOk);
        Paint(r.facilityBLabel, facility(p.facilityBOk, p.facilityBFull, p.facilityBUse), p.facilityBOk);
        Offer(r.facilityBButton, !p.facilityBOk);
        if (!p.slotsOk || !p.facilityOk || !p.facilityBOk)
            engine::Debug::Log(fmt::format("route plan: airport row {} does not meet the route's needs", i));
    }
    // The empty text clears a warning left by an earlier paint.
    if (check.rangeOk) {
        rangeWarningLabel->SetText(std::string());
    } else if (WithStop()) {
        // The rule the assignment applies, told before the player looks for an aircraft.
        const int32_t km = RouteAssignRules::StopTypeRange;
        const std::string range = miles ? fmt::format("{}{}", GameManager::KmToMiles(km), strings.Get("miles"))
                                        : fmt::format("{}{}", km, strings.Get("km"));
        rangeWarningLabel->SetText(TextTable::Insert(strings.Get("range_warning_stop"), {range}));
    } else {
        rangeWarningLabel->SetText(strings.Get("range_warning"));
    }

    for (int leg = 0; leg < RowCount() - 1; ++leg) {
        const bool served = check.pairRoutes[leg] >= 1;
        Offer(pairButtons[leg], served);
        // During the tutorial the button stays visible but can't be pressed, so the player isn't
        // led away from the planned steps.
        pairButtons[leg]->SetInteractable(served && !gm.tutorialActive);
    }
    if (pairCountLabelA && pairCountLabelB) {
        const bool served = check.pairRoutes[0] >= 1;
        pairCountLabelA->SetText(served ? ScreenTexts::Counted(strings, check.pairRoutes[0], "pair_routes") : "");
        pairCountLabelB->SetText(served ? ScreenTexts::Counted(strings, check.pairFlights[0], "pair_flights") : "");
    }
    // The look follows ready, and AssignAircraft tests the same flag again before it acts.
    ButtonLook::Set(confirmButton, ready);
    if (blockedLabel) {
        const std::string_view why = BlockedKey(check);
        blockedLabel->SetText(why.empty() ? std::string() : strings.Get(why));
    }
}

// Returns the text key of the first obstacle found, in the order aircraft, slots, facilities; an
// empty key means the plan is ready. Facilities are the remainder and aren't tested here: a new
// condition for ready needs a branch of its own above the last line, or it would be reported as a
// facility problem.
std::string_view RoutePlanScreen::BlockedKey(const PlanCheck& check) {
    if (check.ready) return {};
    if (check.aircraftCount < 1) return "blocked_aircraft";
    // The loop is bounded by the airports in use and by the array, so entries beyond a direct
    // route's two airports can't give a reason.
    for (int i = 0; i < check.airportCount && i < static_cast<int>(check.airports.size()); ++i)
        if (!check.airports[static_cast<size_t>(i)].slotsOk) return "blocked_slots";
    return "blocked_facilities";
}

// Leaves for the map's airport view. The planning flag is kept, unlike in Close, and returnToPlan
// is set, so the plan outlives this screen. After Destroy only gm and the registry are used, none
// of the screen's own members.
void RoutePlanScreen::OpenAirport(int row) {
    if (!manager || row < 0 || row >= RowCount()) return;
    GameManager& gm = *manager;
    gm.PlaySound(SoundId::Select);
    gm.screens.airportViewOpen = true;
    gm.routePlan.returnToPlan = true;
    gm.selection.airport = gm.routePlan.airports[row];
    // Handed over together with the airport itself, so that the selection describes the same row
    // in both fields.
    gm.selection.airportPick = gm.routePlan.airportPicks[row];
    GameObject::Destroy(&gameObject());
    TutorialHooks::OnEvent(&gm, TutorialEvent::PlanAirportOpened);
    if (auto* hud = GlobalRegistry::Get<HudSwitcher>(GlobalRegistry::hudRoot)) hud->SetVisible(false, false);
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 1);
}

void RoutePlanScreen::ShowPairRoutes(int leg) {
    if (!manager) return;
    manager->PlaySound(SoundId::Select);
    // Only the second leg of a route with a stop gives 1; a direct route gives 0 whatever is
    // passed in.
    manager->routePlan.leg = WithStop() && leg == 1 ? 1 : 0;
    manager->routePlan.pairRoutesFromPlanner = true;
    RouteScreenKit::LeaveTo(*this, ScreenPaths::CompanyRoutes);
}

void RoutePlanScreen::OpenAircraftShop() {
    if (!manager) return;
    manager->PlaySound(SoundId::Select);
    manager->order.shopMode = false;
    // The shop is opened under the HUD root where there is one, otherwise without a parent. This
    // screen isn't closed here.
    engine::Behaviour* hud = GlobalRegistry::hudRoot.get();
    OpenScreen(ScreenPaths::AircraftPurchase, hud ? &hud->transform() : nullptr);
}

// Goes on only with a plan that met the rules at the last Refresh.
void RoutePlanScreen::AssignAircraft() {
    if (!manager || !ready) return;
    manager->PlaySound(SoundId::Select);
    manager->routePlan.aircraftChoicePending = true;
    // Selection and scroll position are kept in the shared plan, so they are reset here; otherwise
    // the assignment list would open at the place left by an earlier plan.
    manager->routePlan.assignListSelection = 0;
    manager->routePlan.assignListPosition = {};
    RouteScreenKit::LeaveTo(*this, ScreenPaths::NewRoute);
}

void RoutePlanScreen::ShowNotice() { RouteScreenKit::ShowHelp(*this, NoticeKind); }

void RoutePlanScreen::Close() {
    if (!manager) return;
    manager->PlaySound(SoundId::Close);
    // In the tutorial the press is heard but the screen stays, and the plan stays with it.
    if (manager->tutorialActive) return;
    manager->screens.routePlanClosed = true;
    manager->routePlan.planning = false;
    GameObject::Destroy(&gameObject());
}

// The screen with a stop closes during the tutorial as well and leaves screens.routePlanClosed as
// it is. Clearing planning is what ends the plan in both versions.
void RoutePlanScreenB::Close() {
    if (!manager) return;
    manager->PlaySound(SoundId::Close);
    manager->routePlan.planning = false;
    GameObject::Destroy(&gameObject());
}

// Makes three methods callable by name, on top of those of PanelBase. The names are the contract
// with senders, so renaming a method must leave its string alone. The table is built on the first
// call and shared by all instances.
const engine::MessageTable& RoutePlanScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<RoutePlanScreen>()
                                                  .Include(PanelBase::Messages())
                                                  .On("Refresh", &RoutePlanScreen::Refresh)
                                                  .On("OpenAirport", &RoutePlanScreen::OpenAirport)
                                                  .On("Close", &RoutePlanScreen::Close);
    return table;
}
