/*
 * Shows one leg of a planned or existing route and lets the player set its class fares and weekly
 * frequency. BuildScreen makes the widgets, and Start loads the texts and calls Refresh, which
 * fills `figures` from RouteSetupRules and hands them to the sliders and labels. The frequency
 * lives in the manager's plan, while fares stay in `figures` and are read back from the sliders
 * every frame, so a change to a fare has to reach its slider to last. Back and Next store the
 * fares before anything else reads them. Refresh is also the way to writing: `refreshMode` turns
 * it into the commit of an existing route or the opening of a freight route.
 */
#include "routes/RouteSetupScreen.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "routes/RouteScreenKit.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "state/Truncate.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/GameHud.h"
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
constexpr int HelpKind = 5;

// The route label's literals: each airport's free slots after its name, the
// airports apart; the leg's two airports.
constexpr std::string_view SlotsAfterName = ": ";
constexpr std::string_view BetweenAirports = "   \xc2\xb7   ";  // a middle dot
constexpr std::string_view LegSeparator = "  \xe2\x86\x92  ";  // an arrow
constexpr std::string_view RatioFormat = "{:.2f}";
// Stands in the ratio column when the leg's standard fare is not above zero, where the division
// has no meaning.
constexpr std::string_view NoRatio = "\xe2\x80\x93";
// The kind marks in place of pictures: passenger, freight, with a stop; the two legs.
constexpr std::string_view KindGlyphs[] = {"\xe2\x9c\x88", "\xe2\x96\xa6", "\xe2\x97\x86"};
constexpr std::string_view LegGlyphs[] = {"1", "2"};
// The badge behind the leg title is as wide as the title and this much more.
constexpr float BadgePadding = 70;

// The columns of a class row, left to right, from the sheet's left edge.
constexpr float NameX = Theme::Margin, NameW = 170;
// The columns are fitted by hand within SheetWidth: minus covers 200 to 248, the slider 256 to
// 586, plus 594 to 642, the fare 652 to 752, the ratio 756 to 846 and the reset button 852 to 976.
// Widening one means moving all those to its right.
constexpr float MinusX = 200, StepW = 48;
constexpr float SliderX = 256, SliderW = 330;
constexpr float PlusX = 594;
constexpr float FareX = 652, FareW = 100;
constexpr float RatioX = 756, RatioW = 90;
constexpr float ResetX = 852, ResetW = 124;
constexpr float ClassTop = 190, ClassPitch = 70;
// Works out at 190 + 3 x 70 + 16 = 416, just under the third class row, so it follows if the row
// pitch changes.
constexpr float FrequencyTop = ClassTop + 3 * ClassPitch + 16;

// Callers measure from the parent's top left corner with y growing downward; the sign is turned
// here because the rect transform counts y upward.
GameObject* Placed(GameObject& parent, const std::string& name, Vector2 topLeft, Vector2 size) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place({0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size);
    return o;
}

// The label starts empty: RefreshSliders and FillHeader write the numbers.
Text* Figure(GameObject& parent, const std::string& name, Vector2 topLeft, float width, TextAnchor align) {
    Text* t = UiKit::Label(*Placed(parent, name, topLeft, {width, Theme::RowHeight}), "Text", "", Theme::BodySize,
                           Theme::Ink, align);
    t->SetFontStyle(engine::FontStyle::Bold);
    return t;
}

// No click listener is attached to these buttons. CheckPress finds the press itself, because a
// held button must repeat and a click would come only once; adding a listener that steps would
// count a press twice.
engine::Button* StepButton(GameObject& parent, const std::string& name, const char* glyph, Vector2 topLeft) {
    engine::Button* b = UiKit::ColouredButton(parent, name, glyph, Theme::ButtonSize, Theme::Teal);
    b->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, {StepW, Theme::RowHeight});
    // The cast is unchecked, so it relies on ColouredButton giving the button an Image as its
    // target graphic.
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    return b;
}

// A round mark with a glyph, standing in for an icon.
Text* Mark(GameObject& parent, const std::string& name, Vector2 topLeft, float size, engine::Color face) {
    // A corner radius of half the size turns the square face into a disc. The glyph's label is
    // returned rather than the disc, so hiding the whole mark takes the label's parent.
    GameObject* o = Placed(parent, name, topLeft, {size, size});
    UiKit::Face(*o, face, size / 2);
    Text* t = UiKit::Label(*o, "Glyph", "", Theme::BodySize, Theme::OnDark);
    t->SetFontStyle(engine::FontStyle::Bold);
    return t;
}

// Runs as the prefab's builder and reads no game state. Widgets whose content depends on the
// language or the route are left blank for LoadTexts and FillHeader.
GameObject* BuildScreen() {
    GameObject* root = ListKit::Screen("RouteSetupScreen", RouteSetupScreen::SortingOrder);
    auto* screen = root->AddComponent<RouteSetupScreen>();
    GameObject* sheet = ListKit::Sheet(*root, SheetWidth, 100);

    // The route with its free slots, and the badge of the edited leg.
    screen->routeIcon = Mark(*sheet, "RouteIcon", {Theme::Margin, 18}, 48, Theme::Teal);
    screen->routeLabel = DialogFrame::Label(*sheet, "RouteLabel", {Theme::Margin + 60, 20}, {SheetWidth - 220, 44},
                                            Theme::BodySize, Theme::Ink);
    screen->routeLabel->SetFontStyle(engine::FontStyle::Bold);
    screen->routeLabel->SetBestFit(true, Theme::SmallSize, Theme::BodySize);
    screen->helpButton = DialogFrame::Action(*sheet, "HelpButton", {SheetWidth - Theme::Margin - 56, 18}, {56, 48},
                                             Theme::Teal);
    UiKit::Caption(*screen->helpButton)->SetText("?");
    screen->helpButton->onClick.AddListener(*screen, [screen] { screen->ShowHelp(); });

    screen->legBadge = Placed(*sheet, "LegBadge", {Theme::Margin + 60, 76}, {300, 48});
    UiKit::Face(*screen->legBadge, Theme::Well, Theme::RadiusMedium);
    screen->legLabel = UiKit::Label(*screen->legBadge, "Title", "", Theme::BodySize, Theme::Ink);
    screen->legLabel->SetFontStyle(engine::FontStyle::Bold);
    screen->legIconGlyph = Mark(*sheet, "LegIcon", {Theme::Margin + 4, 80}, 40, Theme::DarkGray);
    // The disc itself, so that FillHeader hides face and glyph together on a route without a stop.
    screen->legIcon = &screen->legIconGlyph->transform().parent()->gameObject();

    // Captions over the fare columns.
    screen->captionLabels[0] = DialogFrame::Label(*sheet, "Caption0", {SliderX, 140}, {SliderW, 36}, Theme::SmallSize,
                                                  Theme::Ink);
    screen->captionLabels[4] = DialogFrame::Label(*sheet, "Caption4", {FareX, 140}, {FareW, 36}, Theme::SmallSize,
                                                  Theme::Ink);
    screen->captionLabels[5] = DialogFrame::Label(*sheet, "Caption5", {RatioX, 140}, {RatioW + ResetW, 36},
                                                  Theme::SmallSize, Theme::Ink);

    for (int k = 0; k < 3; ++k) {
        const float top = ClassTop + ClassPitch * static_cast<float>(k);
        GameObject* row = Placed(*sheet, fmt::format("Class{}", k), {0, top}, {SheetWidth, Theme::RowHeight});
        screen->classRows[k] = row;
        screen->classNameLabels[k] = DialogFrame::Label(*row, "Name", {NameX, 0}, {NameW, Theme::RowHeight},
                                                        Theme::ButtonSize, Theme::Ink);
        screen->classNameLabels[k]->SetBestFit(true, Theme::SmallSize, Theme::ButtonSize);
        // Class k has its minus at 2k and its plus at 2k + 1, and Step undoes this by dividing by
        // two. Index 3, for instance, gives class 3 / 2 = 1 and remainder 1, the plus button of
        // the second class.
        screen->stepButtons[2 * k] = StepButton(*row, "Minus", "\xe2\x88\x92", {MinusX, 0});
        screen->fareSliders[k] = DialogFrame::Slider(*row, "Slider", {SliderX, 0}, SliderW, 1);
        screen->stepButtons[2 * k + 1] = StepButton(*row, "Plus", "+", {PlusX, 0});
        screen->fareLabels[k] = Figure(*row, "Fare", {FareX, 0}, FareW, TextAnchor::MiddleRight);
        screen->fareRatioLabels[k] = Figure(*row, "Ratio", {RatioX, 0}, RatioW, TextAnchor::MiddleRight);
        screen->standardFareButtons[k] = DialogFrame::Action(*row, "Standard", {ResetX, 0}, {ResetW, Theme::RowHeight},
                                                             Theme::Teal);
        UiKit::Caption(*screen->standardFareButtons[k])->SetFontSize(Theme::SmallSize);
        // `k` is captured by value, so each button keeps its own class after the loop has moved
        // on.
        screen->standardFareButtons[k]->onClick.AddListener(*screen, [screen, k] { screen->ResetFare(k); });
    }

    // The frequency, the free slots and what the aircraft can fly.
    GameObject* frequency = Placed(*sheet, "Frequency", {0, FrequencyTop}, {SheetWidth, Theme::RowHeight});
    screen->captionLabels[1] = DialogFrame::Label(*frequency, "Caption1", {NameX, 0}, {NameW, Theme::RowHeight},
                                                  Theme::SmallSize, Theme::Ink);
    // The two frequency buttons must come after the fare buttons' indices 0 to 5, since Step takes
    // anything below FrequencyMinus for a fare button.
    screen->stepButtons[RouteSetupScreen::FrequencyMinus] = StepButton(*frequency, "Minus", "\xe2\x88\x92", {MinusX, 0});
    // The value fills the space between its buttons: it starts at 200 + 48 = 248 and is 256 - 200
    // - 48 + 40 = 48 wide, ending at 296, eight short of the plus button at 304.
    screen->frequencyLabel = Figure(*frequency, "Value", {MinusX + StepW, 0}, SliderX - MinusX - StepW + 40,
                                    TextAnchor::MiddleCenter);
    screen->stepButtons[RouteSetupScreen::FrequencyPlus] = StepButton(*frequency, "Plus", "+", {SliderX + 48, 0});
    screen->captionLabels[2] = DialogFrame::Label(*frequency, "Caption2", {400, 0}, {150, Theme::RowHeight},
                                                  Theme::SmallSize, Theme::Ink);
    screen->freeSlotsLabel = Figure(*frequency, "FreeSlots", {550, 0}, 70, TextAnchor::MiddleLeft);
    screen->captionLabels[3] = DialogFrame::Label(*frequency, "Caption3", {640, 0}, {220, Theme::RowHeight},
                                                  Theme::SmallSize, Theme::Ink);
    screen->aircraftFlightsLabel = Figure(*frequency, "AircraftFlights", {860, 0}, 100, TextAnchor::MiddleLeft);

    // The way on, back and out.
    const float bottom = FrequencyTop + 90;
    screen->cancelButton = DialogFrame::Action(*sheet, "CancelButton", {Theme::Margin, bottom}, {200, Theme::ButtonHeight},
                                               Theme::SecondaryFace);
    screen->cancelButton->onClick.AddListener(*screen, [screen] { screen->Cancel(); });
    // The offset leaves room for two buttons of 200, so this one ends a margin and a gap to the
    // left of the next button.
    screen->backButton = DialogFrame::Action(*sheet, "BackButton", {SheetWidth - 2 * Theme::Margin - 400 - Theme::Gap, bottom},
                                             {200, Theme::ButtonHeight}, Theme::SecondaryFace);
    screen->backButton->onClick.AddListener(*screen, [screen] { screen->Back(); });
    screen->nextButton = DialogFrame::Action(*sheet, "NextButton", {SheetWidth - Theme::Margin - 200, bottom},
                                             {200, Theme::ButtonHeight}, Theme::Teal);
    screen->nextButton->onClick.AddListener(*screen, [screen] { screen->Next(); });
    DialogFrame::Answers(*sheet, {screen->nextButton, screen->backButton}, {screen->cancelButton});
    for (engine::Button* b : {screen->cancelButton, screen->backButton, screen->nextButton})
        static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusMedium);
    return root;
}

// Type sizes by language: the languages whose words run long take the smaller one.
int LanguageSize(int language) {
    return language == 0 || language == 2 || language == 3 ? Theme::ButtonSize : Theme::BodySize;
}

// Accepts null, so callers can pass a widget that the screen does not have.
void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// Only hands over the builder; no screen is made here. It has to run before the prefab path is
// first asked for.
void RouteSetupScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

// Texts come before Refresh because FillHeader replaces the first class name with the freight word
// on a freight route, using the loaded strings. In the other order LoadTexts would write the class
// name back over it.
void RouteSetupScreen::Start() {
    if (!manager) return;
    LoadTexts();
    refreshMode = RefreshShow;
    Refresh();
    if (TutorialHooks::OnEvent(manager, TutorialEvent::RouteSetupOpened)) {
        // The tutorial goes on through the next button.
        if (cancelButton) cancelButton->SetInteractable(false);
        if (backButton) backButton->SetInteractable(false);
    }
}

void RouteSetupScreen::LoadTexts() {
    strings = ScreenTexts::Load(TablePrefix, manager->language);
    const int size = LanguageSize(manager->language);
    for (int i = 0; i < 6; ++i)
        if (Text* t = captionLabels[i]) t->SetText(strings.Get(fmt::format("caption_{}", i)));
    for (int k = 0; k < 3; ++k) {
        if (Text* t = classNameLabels[k]) {
            t->SetText(strings.Get(fmt::format("class_{}", k)));
            t->SetFontSize(size);
            // BuildScreen capped the best fit at ButtonSize, so the cap is set again to let the
            // language's size take effect.
            t->SetBestFit(true, Theme::SmallSize, size);
        }
        if (standardFareButtons[k]) UiKit::Caption(*standardFareButtons[k])->SetText(strings.Get("standard"));
    }
    // Only the headings over the fare and the ratio follow the language's size; the other captions
    // keep the SmallSize they were built with.
    for (const int i : {4, 5})
        if (Text* t = captionLabels[i]) t->SetFontSize(size == Theme::ButtonSize ? Theme::BodySize : Theme::SmallSize);
    if (nextButton) UiKit::Caption(*nextButton)->SetText(strings.Get("next"));
    if (cancelButton) UiKit::Caption(*cancelButton)->SetText(strings.Get("cancel"));
    // For an existing route this button is the one that saves, as Back commits any change, hence
    // the other word.
    if (backButton) UiKit::Caption(*backButton)->SetText(strings.Get(manager->routePlan.planning ? "back" : "accept"));
}

// Anything that triggers a refresh, the "Refresh" message included, does what `refreshMode` says
// at that moment. In the two writing modes it returns without redrawing the figures.
void RouteSetupScreen::Refresh() {
    if (!manager) return;
    switch (refreshMode) {
        case RefreshCreate: CreateRoute(); return;
        case RefreshCommit: Commit(); return;
        default:
            RouteSetupRules::BuildCompetitorTable(*manager);
            // Replaces `figures` as a whole, so fares edited but not yet stored give way to the
            // ones returned here.
            figures = RouteSetupRules::ComputeFigures(*manager);
            for (int k = 0; k < 3; ++k)
                if (engine::Slider* s = fareSliders[k]) {
                    // The limits go in before RefreshSliders sets the values, so that each fare is
                    // set against its own leg's range and not the previous one.
                    s->SetMinValue(figures.fareMin[k]);
                    s->SetMaxValue(figures.fareMax[k]);
                }
            RefreshSliders();
            FillHeader();
    }
}

// A press is handled before the sliders are read. Step has by then pushed the new fare into its
// slider, so SyncSliders reads back the stepped value.
void RouteSetupScreen::Update() {
    CheckPress();
    SyncSliders();
}

// The pressed button is recognised as the event system's selected object. While one button is held
// further presses are ignored, so two repeat loops never run at once.
void RouteSetupScreen::CheckPress() {
    if (!engine::Input::GetButtonDown(engine::Input::kPressButton) || holding) return;
    GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    if (!selected) return;
    for (int i = 0; i < StepButtonCount; ++i) {
        engine::Button* b = stepButtons[i];
        if (!b || &b->gameObject() != selected) continue;
        holdTime = 0;
        Step(i);
        // Must be set before the coroutine starts, because RepeatStep loops only while it is true.
        holding = true;
        repeat_ = StartCoroutine(RepeatStep(i));
        return;
    }
}

engine::Coroutine RouteSetupScreen::RepeatStep(int button) {
    while (holding) {
        co_await engine::WaitForSeconds{RepeatInterval};
        // The button may have been released during the wait, and a step now would come after the
        // player let go.
        if (!holding) co_return;
        if (holdTime < HoldBeforeRepeat)
            holdTime += RepeatInterval;
        else
            Step(button);
    }
}

void RouteSetupScreen::SyncSliders() {
    if (engine::Input::GetButtonUp(engine::Input::kPressButton) && holding) StopRepeat();
    // Dragging a slider raises no event here; its value is polled instead. Any code that changes a
    // fare must therefore call RefreshSliders before the next frame, or the old slider value
    // overwrites it.
    for (int k = 0; k < 3; ++k)
        if (const engine::Slider* s = fareSliders[k]) figures.fares[k] = s->value();
    RefreshSliders();
}

void RouteSetupScreen::StopRepeat() {
    StopCoroutine(repeat_);
    holding = false;
    // CheckPress takes the selected object for the pressed one, so a step button left selected
    // could step again on a later press elsewhere.
    engine::EventSystem::SetSelectedGameObject(nullptr);
}

// Moves a fare by one dollar or the frequency by one flight, within the limits. An index out of
// range does nothing.
void RouteSetupScreen::Step(int button) {
    if (!manager || button < 0 || button >= StepButtonCount) return;
    int32_t& frequency = manager->routePlan.frequency;
    bool stepped = false;
    if (button < FrequencyMinus) {
        const int k = button / 2;
        float& fare = figures.fares[k];
        const engine::Slider* s = fareSliders[k];
        // The slider's own limits count when there is one; the figures' limits serve only a
        // missing slider.
        const float low = s ? s->minValue() : figures.fareMin[k];
        const float high = s ? s->maxValue() : figures.fareMax[k];
        if (button % 2 == 0 && fare > low) {
            fare -= 1;
            stepped = true;
        } else if (button % 2 == 1 && fare < high) {
            fare += 1;
            stepped = true;
        }
    } else if (!RouteSetupRules::EditsSecondLeg(*manager)) {
        // The lowest frequency is 1: from 2 the button goes to 1, and at 1 it does nothing.
        if (button == FrequencyMinus && frequency >= 2) {
            --frequency;
            stepped = true;
        } else if (button == FrequencyPlus && frequency < figures.maxFrequency) {
            ++frequency;
            stepped = true;
        }
    }
    // Holding a button at its limit stays silent, because only a real change plays the sound.
    if (stepped) manager->PlaySound(SoundId::Step);
    RefreshSliders();
}

void RouteSetupScreen::RefreshSliders() {
    if (!manager) return;
    const int32_t frequency = manager->routePlan.frequency;
    for (int k = 0; k < 3; ++k) {
        // Set without notification, since this runs every frame and the value is being copied, not
        // chosen by the player.
        if (engine::Slider* s = fareSliders[k]) s->SetValueWithoutNotify(figures.fares[k]);
        if (Text* t = fareLabels[k]) t->SetText(NumberFormat::FormatDollars(TruncateToInt(figures.fares[k])));
    }
    if (frequencyLabel) frequencyLabel->SetText(std::to_string(frequency));
    ButtonLook::Set(stepButtons[FrequencyPlus], frequency < figures.maxFrequency);
    ButtonLook::Set(stepButtons[FrequencyMinus], frequency >= 2);
    // Comes after the two Set calls above, which would otherwise enable the buttons again on a leg
    // whose frequency cannot be edited.
    if (RouteSetupRules::EditsSecondLeg(*manager)) {
        ButtonLook::Disable(stepButtons[FrequencyMinus]);
        ButtonLook::Disable(stepButtons[FrequencyPlus]);
    }
    for (int k = 0; k < 3; ++k) {
        const engine::Slider* s = fareSliders[k];
        const float low = s ? s->minValue() : figures.fareMin[k];
        const float high = s ? s->maxValue() : figures.fareMax[k];
        ButtonLook::Set(stepButtons[2 * k], figures.fares[k] > static_cast<float>(TruncateToInt(low)));
        ButtonLook::Set(stepButtons[2 * k + 1], figures.fares[k] < static_cast<float>(TruncateToInt(high)));
    }
    const float s = static_cast<float>(figures.standardFare);
    // These are not truncated as the reset fares are. With S = 101 the second class divides by
    // 252.5 while its reset fare is 252, giving 0.998, which still shows as 1.00.
    const float classStandard[3] = {s, s * 2.5f, s * 5.0f};
    for (int k = 0; k < 3; ++k)
        if (Text* t = fareRatioLabels[k])
            t->SetText(figures.standardFare > 0 ? fmt::format(fmt::runtime(RatioFormat), figures.fares[k] / classStandard[k])
                                                : std::string(NoRatio));
}

void RouteSetupScreen::FillHeader() {
    if (!manager) return;
    GameManager& gm = *manager;
    const bool plan = gm.routePlan.planning;
    if (!plan) {
        // Next does nothing without a plan in progress, so an existing route does not offer it.
        SetShown(nextButton ? &nextButton->gameObject() : nullptr, false);
    }
    auto name = [&](int i) {
        const int32_t a = gm.routePlan.airports[i];
        return gm.airports.Contains(a) ? gm.airports[a].name : std::string();
    };
    // An existing route's own flights are added back to the free slots, once at an end and twice
    // at the stop, where both legs use slots. With 4 free and 7 own flights an end shows 11 and
    // the stop 4 + 14 = 18; a plan has no own flights and shows 4.
    auto slots = [&](int i, int times) {
        return fmt::format("{}{}{}", name(i), SlotsAfterName, figures.airportFreeSlots[i] + times * figures.ownFlights);
    };
    // A negative third airport means a direct route.
    const bool stop = gm.routePlan.airports[2] >= 0;
    const int mode = gm.routePlan.kind == 1 ? 1 : 0;
    if (!stop) {
        if (routeIcon) routeIcon->SetText(std::string(KindGlyphs[mode]));
        SetShown(legIcon, false);
        if (routeLabel) routeLabel->SetText(fmt::format("{}{}{}", slots(0, 1), BetweenAirports, slots(1, 1)));
        if (legLabel) {
            legLabel->SetText(fmt::format("{}{}{}", name(0), LegSeparator, name(1)));
            legLabel->SetColor(Theme::Ink);
        }
    } else {
        if (routeIcon) routeIcon->SetText(std::string(KindGlyphs[2]));
        SetShown(legIcon, true);
        if (routeLabel)
            routeLabel->SetText(fmt::format("{}{}{}{}{}", slots(0, 1), BetweenAirports, slots(1, 2), BetweenAirports,
                                            slots(2, 1)));
        const int leg = RouteSetupRules::EditsSecondLeg(gm) ? 1 : 0;
        if (legLabel) {
            legLabel->SetText(fmt::format("{}{}{}", name(leg), LegSeparator, name(leg + 1)));
            legLabel->SetColor(Theme::DarkGray);
        }
        if (legIconGlyph) legIconGlyph->SetText(std::string(LegGlyphs[leg]));
    }
    // Measured after the title is set, because the preferred width depends on the text.
    if (legBadge && legLabel) {
        engine::RectTransform* r = legBadge->rectTransform();
        r->SetSizeDelta({legLabel->preferredWidth() + BadgePadding, r->sizeDelta().y});
    }
    if (mode == 1 && classNameLabels[0]) {
        classNameLabels[0]->SetText(strings.Get("freight"));
        classNameLabels[0]->SetFontSize(Theme::ButtonSize);
    }
    // Freight has a single fare, kept in the first class, so its other rows stay hidden whatever
    // the figures say.
    for (int k = 0; k < 3; ++k) SetShown(classRows[k], figures.classEnabled[k] && (mode == 0 || k == 0));
    if (freeSlotsLabel) freeSlotsLabel->SetText(std::to_string(figures.freeSlots));
    if (aircraftFlightsLabel) aircraftFlightsLabel->SetText(std::to_string(figures.aircraftFlights));
    if (frequencyLabel) frequencyLabel->SetText(std::to_string(gm.routePlan.frequency));
}

// With a standard fare of 120 the three classes return to 120, 300 and 600. The refresh carries
// the fare to the slider, without which the next frame would undo it.
void RouteSetupScreen::ResetFare(int k) {
    if (!manager || k < 0 || k > 2) return;
    manager->PlaySound(SoundId::Press);
    figures.fares[k] = static_cast<float>(RouteSetupRules::ClassStandardFares(figures.standardFare)[k]);
    RefreshSliders();
}

void RouteSetupScreen::ShowHelp() { RouteScreenKit::ShowHelp(*this, HelpKind); }

void RouteSetupScreen::Back() {
    if (!manager) return;
    manager->PlaySound(SoundId::Confirm);
    // Has to come first: ExistingRouteChanged and Commit look at the stored fares, not at
    // `figures`.
    RouteSetupRules::StoreLegFares(*manager, figures);
    if (manager->routePlan.planning) {
        // Read before `leg` is reset below. The first leg marks step 1 as done and returns to the
        // new route screen; the second marks step 2 and returns to the planning of both legs.
        const int s = RouteSetupRules::EditedLeg(*manager);
        manager->routePlan.stepsDone[s + 1] = true;
        if (s == 1) {
            manager->routePlan.leg = 0;
            RouteScreenKit::LeaveTo(*this, ScreenPaths::MultiLegRoute);
        } else {
            RouteScreenKit::LeaveTo(*this, ScreenPaths::NewRoute);
        }
        return;
    }
    if (RouteSetupRules::ExistingRouteChanged(*manager)) {
        refreshMode = RefreshCommit;
        Refresh();
        return;
    }
    // Nothing changed: back to the route's information, written nothing.
    if (!RouteScreenKit::LeaveTo(*this, ScreenPaths::RouteInfo)) GameObject::Destroy(&gameObject());
}

// Expects a manager and fares already stored by Back. If the action is refused, the reason is
// shown and the screen stays open; map labels and globe routes are refreshed only after success.
void RouteSetupScreen::Commit() {
    if (const auto done = actions::Perform(*manager, RouteSetupRules::Commit(*manager)); !done.ok()) {
        ShowRefusal(2, done.verdict);
        return;
    }
    manager->PlaySound(SoundId::Select);
    GlobalRegistry::Send(GlobalRegistry::mapCamera, GameHud::CameraRefreshLabels);
    GlobalRegistry::Send(GlobalRegistry::globeMap, GameHud::GlobeRefreshRoutes);
    // The route is written: the screen ends even when the information screen is not there.
    if (!RouteScreenKit::LeaveTo(*this, ScreenPaths::RouteInfo)) GameObject::Destroy(&gameObject());
}

// Stores the fares and then lets the plan through in order: no possible flight stops it, too few
// slots for the aircraft gives a notice first, and otherwise GoOn follows at once.
void RouteSetupScreen::Next() {
    if (!manager || !manager->routePlan.planning) return;
    RouteSetupRules::StoreLegFares(*manager, figures);
    // A route flies at least once a week: with no free slot or no aircraft it cannot open.
    if (figures.maxFrequency < 1 || manager->routePlan.frequency < 1) {
        ShowMessage(2, MessageId::NoWeeklyFlights);
        return;
    }
    if (figures.freeSlots < figures.aircraftFlights) {
        // The player is told how many more slots at each end the aircraft would use.
        if (!openPopup.get()) manager->dialogArgument = std::to_string(figures.aircraftFlights - figures.freeSlots);
        ShowDialog(2, MessageId::FewerSlotsThanAircraft, 1);
        return;
    }
    GoOn(false);
}

// Freight ends its planning here with a question that leads to CreateRoute, while a passenger plan
// moves to the next planning screen. `afterNotice` is true when the slots notice has just closed;
// the question then comes by a delayed call instead of from within that closing.
void RouteSetupScreen::GoOn(bool afterNotice) {
    if (manager->routePlan.kind != 0) {
        if (afterNotice)
            StartDelayedCall(3, MessageId::AskOpenRoute);
        else
            ShowDialog(3, MessageId::AskOpenRoute, 0);
        return;
    }
    if (!afterNotice) manager->PlaySound(SoundId::Select);
    manager->routePlan.stepsDone[RouteSetupRules::EditedLeg(*manager) + 1] = true;
    RouteScreenKit::LeaveTo(*this, ScreenPaths::MultiLegRoute);
}

void RouteSetupScreen::CreateRoute() {
    // Copied now because ClearPlan ends the plan before the globe needs the kind.
    const int kind = manager->routePlan.kind;
    // On a refusal the plan is still whole, so the player returns to the same figures.
    if (const auto done = actions::Perform(*manager, RouteSetupRules::FreightRoute(*manager)); !done.ok()) {
        ShowRefusal(2, done.verdict);
        return;
    }
    RouteSetupRules::ClearPlan(*manager);
    // The planning arc on the globe becomes the new route's arc.
    GlobalRegistry::Send(GlobalRegistry::globeMap, "StyleHighlightLine", kind);
    GlobalRegistry::Send(GlobalRegistry::globeMap, GameHud::GlobeRefreshRoutes);
    manager->PlaySound(SoundId::TakeOff);
    if (GameHud* hud = GlobalRegistry::Get<GameHud>(GlobalRegistry::gameHud)) hud->ReturnToMap();
    GlobalRegistry::Send(GlobalRegistry::mapView, SceneNames::AirportStage::PlayTakeoffMessage);
    GameObject::Destroy(&gameObject());
}

void RouteSetupScreen::Cancel() {
    // During the tutorial this does nothing, even if it is reached by message and not through the
    // disabled button.
    if (!manager || manager->tutorialActive) return;
    if (!manager->routePlan.planning) {
        // An existing route's flights and fares: back to the route, nothing written.
        manager->PlaySound(SoundId::Close);
        if (!RouteScreenKit::LeaveTo(*this, ScreenPaths::RouteInfo)) GameObject::Destroy(&gameObject());
        return;
    }
    // The plan is kept until the player confirms that it goes.
    ShowDialog(3, MessageId::AskDiscardPlan, 0);
}

// The answer is matched to its question by the manager's current message id. Opening the route
// goes through Refresh in create mode; discarding clears the plan and closes the screen.
void RouteSetupScreen::OnMessageYes() {
    ScreenBase::OnMessageYes();
    if (!manager) return;
    switch (manager->dialogMessageId) {
        case MessageId::AskOpenRoute:
            refreshMode = RefreshCreate;
            Refresh();
            break;
        case MessageId::AskDiscardPlan:
            RouteSetupRules::ClearPlan(*manager);
            GameObject::Destroy(&gameObject());
            break;
        default: break;
    }
}

void RouteSetupScreen::OnMessageClosed() {
    ScreenBase::OnMessageClosed();
    // Closing the slots notice counts as going on. Other messages, such as the one about no weekly
    // flights, leave the player on the screen.
    if (manager && manager->dialogMessageId == MessageId::FewerSlotsThanAircraft) GoOn(true);
}

const engine::MessageTable& RouteSetupScreen::Messages() const {
    // Built on the first call and shared by every instance. The panel's own messages are included
    // so that the base class keeps answering to them.
    static const engine::MessageTable table = engine::MessageTable::For<RouteSetupScreen>()
                                                  .Include(PanelBase::Messages())
                                                  .On("Refresh", &RouteSetupScreen::Refresh)
                                                  .On("Back", &RouteSetupScreen::Back)
                                                  .On("Next", &RouteSetupScreen::Next)
                                                  .On("Cancel", &RouteSetupScreen::Cancel);
    return table;
}
