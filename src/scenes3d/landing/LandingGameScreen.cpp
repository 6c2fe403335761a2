/*
 * Builds the landing game's screen in code and runs it. Build lays out the canvas and stores the
 * controls in the component, Awake creates the session and the 3D stage, and Start fills in the
 * fixed texts. After that each Update passes input to the session, advances it by a frame, copies
 * the aircraft's pose to the stage and redraws the instruments. The session holds the state of the
 * flight: sliders and buttons call into it, and Refresh reads it back. A result from the session
 * opens the result panel, and OnExit goes back to the world.
 */
#include "scenes3d/landing/LandingGameScreen.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "scenes3d/landing/EngineAudio.h"
#include "scenes3d/landing/LandingResult.h"
#include "scenes3d/landing/LandingSession.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Guidance = landinginstruments::Guidance;

namespace {

// A label cell is 28 high, so with its middle within 150 - 14 = 136 of the centre the whole cell
// still fits inside the tape.
constexpr float kTapeHeight = 300, kLabelSpacing = 36, kTapeVisible = kTapeHeight / 2 - 14;
// The compass dial: its radius, and where its ticks and figures stand on the card.
constexpr float kDialRadius = 84, kTickRadius = 76, kFigureRadius = 56;
// The attitude indicator's sky and ground, larger than its window so that
// no edge shows at any bank, and its pitch marks every 10 degrees.
constexpr float kHorizonSide = 900, kPitchMarkSpacing = 33;
// At 0.5 a held key takes the throttle from 0 to 1 in two seconds.
constexpr float kThrottleKeyRate = 0.5f;  // of the throttle's travel a second
// Degrees in one radian; dividing by it turns degrees into radians.
constexpr float kDegrees = 57.29578f;

GameObject* Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                engine::Color face = Theme::Shade) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place(anchor, anchor, position, size);
    UiKit::Face(*o, face, Theme::RadiusSmall);
    return o;
}

// Best fit lets the text shrink to four below the small size, so that a longer wording still fits
// its box.
engine::Text* BoxLabel(GameObject& box, int size = Theme::BodySize, engine::Color colour = Theme::OnDark) {
    engine::Text* t = UiKit::Label(box, "Text", "", size, colour);
    t->SetBestFit(true, Theme::SmallSize - 4, size);
    return t;
}

// The labels start empty at the centre; Refresh moves, hides and fills them. It reaches a cell as
// the parent of its label, so each label needs a cell of its own.
LandingGameScreen::Tape MakeTape(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position) {
    LandingGameScreen::Tape tape;
    tape.box = Box(parent, name, anchor, position, {120, kTapeHeight});
    for (size_t i = 0; i < tape.labels.size(); ++i) {
        GameObject* cell = UiKit::Node(*tape.box, "Label" + std::to_string(i));
        cell->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 28});
        tape.labels[i] = UiKit::Label(*cell, "Text", "", Theme::SmallSize, Theme::OnDark);
    }
    GameObject* readout = Box(*tape.box, "Readout", {0.5f, 0.5f}, {0, 0}, {120, 40}, Theme::Plate);
    tape.readout = BoxLabel(*readout, Theme::BodySize, Theme::Yellow);
    tape.readout->SetFontStyle(engine::FontStyle::Bold);
    return tape;
}

// The card under the compass's top mark: a tick every 10 degrees, a long one
// every 30, and the figures of every 30 degrees (the four quarters by
// letter), each standing out from the middle.
GameObject* CompassCard(GameObject& dial) {
    GameObject* card = UiKit::Node(dial, "Card");
    card->rectTransform()->Stretch();
    // Zero degrees is at the top and angles grow clockwise, hence sine for x and cosine for y: 90
    // degrees gives (radius, 0), the right-hand side. The turn about z is negative because a
    // positive one goes anticlockwise. The size is read back and passed on, so it has to be set
    // before the call.
    const auto around = [](GameObject& o, float degrees, float radius) {
        const float a = degrees / kDegrees;
        o.rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {radius * std::sin(a), radius * std::cos(a)},
                                 o.rectTransform()->sizeDelta());
        o.transform().SetLocalEulerAngles({0, 0, -degrees});
    };
    for (int k = 0; k < 36; ++k) {
        const bool major = k % 3 == 0;
        GameObject* tick = Box(*card, "Tick" + std::to_string(k), {0.5f, 0.5f}, {0, 0}, {3, major ? 14.0f : 8.0f},
                               Theme::White);
        // Taking off half the tick's length puts the outer ends of long and short ticks on one
        // circle: middles at 76 - 7 = 69 and 76 - 4 = 72 both reach out to 76.
        around(*tick, 10.0f * static_cast<float>(k), kTickRadius - (major ? 7.0f : 4.0f));
    }
    // Figure k stands at 30 * k degrees, so the order matters: E is number 3, at 90. The numbers
    // are tens of degrees, 12 for 120.
    static constexpr const char* Figures[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int k = 0; k < 12; ++k) {
        GameObject* cell = UiKit::Node(*card, std::string("Figure") + Figures[k]);
        cell->rectTransform()->SetSizeDelta({40, 26});
        engine::Text* t = UiKit::Label(*cell, "Text", Figures[k], Theme::SmallestSize, k % 3 == 0 ? Theme::Yellow : Theme::OnDark);
        t->SetFontStyle(engine::FontStyle::Bold);
        around(*cell, 30.0f * static_cast<float>(k), kFigureRadius);
    }
    return card;
}

// The attitude indicator: sky and ground with their pitch marks behind a
// window, the aircraft's wings fixed over them.
GameObject* AttitudeIndicator(GameObject& parent) {
    GameObject* box = Box(parent, "Attitude", {0, 0}, {20, 20}, {290, 200});
    GameObject* window = Box(*box, "Window", {0.5f, 0.5f}, {0, 0}, {274, 184}, Theme::InstrumentGround);
    // The mask cuts the 900 wide horizon down to the window's 274 by 184.
    window->AddComponent<engine::Mask>();
    GameObject* horizon = UiKit::Node(*window, "Horizon");
    horizon->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kHorizonSide, kHorizonSide});
    horizon->rectTransform()->SetPivot({0.5f, 0.5f});
    GameObject* sky = Box(*horizon, "Sky", {0.5f, 1}, {0, 0}, {kHorizonSide, kHorizonSide / 2}, Theme::InstrumentSky);
    // Square corners here and on the ground, or the two halves would leave rounded gaps where they
    // meet.
    sky->GetComponent<engine::Image>()->SetCornerRadius(0);
    GameObject* ground = Box(*horizon, "Ground", {0.5f, 0}, {0, 0}, {kHorizonSide, kHorizonSide / 2}, Theme::InstrumentGround);
    ground->GetComponent<engine::Image>()->SetCornerRadius(0);
    Box(*horizon, "Line", {0.5f, 0.5f}, {0, 0}, {kHorizonSide, 3}, Theme::White)->rectTransform()->SetPivot({0.5f, 0.5f});
    // The marks stand at 33 and 66 either side of the line, those for 20 degrees wider. The offset
    // from landinginstruments::Horizon has to use the same 3.3 units a degree for them to read
    // true.
    for (int k : {-2, -1, 1, 2}) {
        GameObject* mark = Box(*horizon, "Pitch" + std::to_string(10 * k), {0.5f, 0.5f}, {0, kPitchMarkSpacing * static_cast<float>(k)},
                               {std::abs(k) == 1 ? 70.0f : 110.0f, 2}, Theme::White);
        mark->rectTransform()->SetPivot({0.5f, 0.5f});
    }
    // The wings: two bars and the middle, fixed to the window.
    for (float x : {-62.0f, 62.0f})
        Box(*window, x < 0 ? "LeftWing" : "RightWing", {0.5f, 0.5f}, {x, 0}, {64, 7}, Theme::Orange)
            ->rectTransform()->SetPivot({0.5f, 0.5f});
    Box(*window, "Middle", {0.5f, 0.5f}, {0, 0}, {10, 10}, Theme::Orange)->rectTransform()->SetPivot({0.5f, 0.5f});
    // The moving part is returned, not the box: Refresh turns and shifts it, while the wings stay
    // still as children of the window.
    return horizon;
}

// Makes the whole tree and hands the component the controls it changes later. Captions stay empty
// until Start or Refresh fills them. Start finds several nodes by name (ThrottleCaption,
// BrakeCaption, Title/Text, ResumeButton, LeaveButton, BackButton), so renaming one here alone
// leaves its text empty without any error.
GameObject* Build() {
    GameObject* root = GameObject::CreateUI("LandingGameScreen");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(20);
    auto* s = root->AddComponent<LandingGameScreen>();

    // Across the top: the countdown and the wind, the compass with the
    // runway pointer, and the pause control.
    GameObject* timerBox = Box(*root, "Timer", {0, 1}, {110, -50}, {180, 52});
    s->timer = BoxLabel(*timerBox, Theme::ButtonSize);
    GameObject* windBox = Box(*root, "Wind", {0, 1}, {110, -110}, {180, 44});
    s->windText = BoxLabel(*windBox, Theme::SmallSize);
    // The compass: the card turning under its top mark, the runway pointer
    // turning over it from the middle, the heading in figures below.
    GameObject* compass = Box(*root, "Compass", {0.5f, 1}, {0, -12}, {2 * kDialRadius, 2 * kDialRadius});
    // A corner radius of half the side makes the square a disc.
    compass->GetComponent<engine::Image>()->SetCornerRadius(kDialRadius);
    s->compassCard = CompassCard(*compass)->rectTransform();
    GameObject* pointer = UiKit::Node(*compass, "RunwayPointer");
    // The pointer has no size and sits at the dial's centre, and the needle's pivot is its lower
    // end, so turning the pointer swings the needle round the centre.
    pointer->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Box(*pointer, "Needle", {0.5f, 0.5f}, {0, 0}, {6, 44}, Theme::Lime)->rectTransform()->SetPivot({0.5f, 0});
    s->runwayPointer = pointer->rectTransform();
    Box(*compass, "TopMark", {0.5f, 1}, {0, 0}, {4, 16}, Theme::Orange);
    GameObject* headingBox = Box(*root, "Heading", {0.5f, 1}, {0, -186}, {200, 34});
    s->heading = BoxLabel(*headingBox, Theme::SmallSize);
    s->pauseButton = UiKit::Button(*root, "PauseButton", "", Theme::ButtonSize);
    s->pauseButton->gameObject().rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin, -Theme::Margin}, {180, Theme::ButtonHeight});
    s->pauseButton->onClick.AddListener(*s, [s] { s->TogglePause(); });
    // Left of the pause: the tilt re-zeroed where it is held now, and the
    // practice preset of a short final.
    const auto topButton = [&](const char* name, int slot, auto action) {
        engine::Button* b = UiKit::Button(*root, name, "", Theme::BodySize);
        // Slot 0 ends one gap left of the 180 wide pause button, slot 1 stands another 160 and a
        // gap further left.
        const float x = -Theme::Margin - 180 - static_cast<float>(slot) * (160 + Theme::Gap) - Theme::Gap;
        b->gameObject().rectTransform()->Place({1, 1}, {1, 1}, {x, -Theme::Margin}, {160, Theme::ButtonHeight});
        // The listener keeps its own copies of s and action, as it is called after this function's
        // locals are gone.
        b->onClick.AddListener(*s, [s, action] { (s->*action)(); });
        return b;
    };
    s->calibrateButton = topButton("CalibrateButton", 0, &LandingGameScreen::OnCalibrate);
    s->shortFinalButton = topButton("ShortFinalButton", 1, &LandingGameScreen::OnShortFinal);

    // The flight instruments: the tapes either side of the horizon, the
    // climb needle beside the altitude.
    s->speedTape = MakeTape(*root, "SpeedTape", {0, 0.5f}, {110, 40});
    s->altitudeTape = MakeTape(*root, "AltitudeTape", {1, 0.5f}, {-150, 40});
    GameObject* climb = Box(*root, "ClimbScale", {1, 0.5f}, {-60, 40}, {24, 200});
    GameObject* needle = Box(*climb, "ClimbNeedle", {0.5f, 0.5f}, {0, 0}, {30, 6}, Theme::Yellow);
    s->climbNeedle = needle->rectTransform();
    s->horizon = AttitudeIndicator(*root)->rectTransform();
    GameObject* bankBox = Box(*root, "Bank", {0.5f, 0.5f}, {0, -40}, {220, 36});
    s->bank = BoxLabel(*bankBox, Theme::SmallSize);

    // The guidance boxes under the horizon.
    s->speedWarning = Box(*root, "SpeedWarning", {0.5f, 0.5f}, {0, -98}, {300, 52}, Theme::ErrorPlate);
    s->speedWarningText = BoxLabel(*s->speedWarning);
    s->altitudeWarning = Box(*root, "AltitudeWarning", {0.5f, 0.5f}, {0, -150}, {300, 52}, Theme::ErrorPlate);
    s->altitudeWarningText = BoxLabel(*s->altitudeWarning);

    // The controls along the bottom: throttle, flaps, brake, the gear lever.
    GameObject* controls = Box(*root, "Controls", {0, 0}, {330, 20}, {620, 150}, Theme::Shade);
    s->throttleSlider = DialogFrame::Slider(*controls, "Throttle", {20, 40}, 260, 100);
    // Throttle and brake are fractions from 0 to 1, so whole-number steps would leave just the two
    // ends.
    s->throttleSlider->SetWholeNumbers(false);
    s->throttleSlider->SetMaxValue(1);
    s->brakeSlider = DialogFrame::Slider(*controls, "Brake", {20, 110}, 260, 100);
    s->brakeSlider->SetWholeNumbers(false);
    s->brakeSlider->SetMaxValue(1);
    for (const char* caption : {"ThrottleCaption", "BrakeCaption"}) {
        GameObject* c = UiKit::Node(*controls, caption);
        // The first letter of the name picks the row, the upper one for the throttle and the lower
        // one for the brake.
        const float y = caption[0] == 'T' ? -12 : -82;
        c->rectTransform()->Place({0, 1}, {0, 1}, {20, y}, {260, 24});
        UiKit::Label(*c, "Text", "", Theme::SmallSize, Theme::OnDark, engine::TextAnchor::MiddleLeft);
    }
    s->flapsButton = UiKit::Button(*controls, "FlapsButton", "", Theme::BodySize);
    s->flapsButton->gameObject().rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {-20, 0}, {260, Theme::ButtonHeight});
    s->flapsButton->onClick.AddListener(*s, [s] { s->OnFlaps(); });

    s->gearLever = Box(*root, "GearLever", {1, 0}, {-20, 20}, {160, 190}, Theme::Shade);
    // The lever's face has to take raycasts, or the press and release of a swipe would not reach
    // it.
    UiKit::Face(*s->gearLever, Theme::Shade, Theme::RadiusSmall)->SetRaycastTarget(true);
    s->gearLever->AddComponent<GearLeverSwipe>()->screen = s;
    Box(*s->gearLever, "Slot", {0.5f, 0.5f}, {0, 10}, {10, 120}, Theme::Rim);
    GameObject* handle = Box(*s->gearLever, "Handle", {0.5f, 0.5f}, {0, 60}, {70, 28}, Theme::White);
    s->gearHandle = handle->rectTransform();
    GameObject* gearCaption = UiKit::Node(*s->gearLever, "State");
    gearCaption->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 6}, {150, 26});
    s->gearState = UiKit::Label(*gearCaption, "Text", "", Theme::SmallSize, Theme::OnDark);
    s->gearState->SetBestFit(true, Theme::SmallSize - 6, Theme::SmallSize);

    GameObject* hintBox = Box(*root, "Hint", {0.5f, 1}, {0, -226}, {620, 36});
    s->hint = BoxLabel(*hintBox, Theme::SmallSize);

    // The pause and the result, over everything.
    s->pausePanel = Box(*root, "PausePanel", {0.5f, 0.5f}, {0, 0}, {520, 260}, Theme::Plate);
    UiKit::Label(*UiKit::Node(*s->pausePanel, "Title"), "Text", "", Theme::ButtonSize, Theme::OnDark)
        ->rectTransform()
        ->Place({0.5f, 1}, {0.5f, 1}, {0, -20}, {480, 60});
    engine::Button* resume = UiKit::Primary(*s->pausePanel, "ResumeButton", "");
    resume->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {-120, 30}, {220, Theme::ButtonHeight});
    resume->onClick.AddListener(*s, [s] { s->TogglePause(); });
    engine::Button* leave = UiKit::Secondary(*s->pausePanel, "LeaveButton", "");
    leave->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {120, 30}, {220, Theme::ButtonHeight});
    leave->onClick.AddListener(*s, [s] { s->OnExit(); });
    // Hidden until TogglePause or OnApplicationPause opens it.
    s->pausePanel->SetActive(false);

    s->resultPanel = Box(*root, "ResultPanel", {0.5f, 0.5f}, {0, 0}, {600, 340}, Theme::Plate);
    auto line = [&](const char* name, float y, float height, int size) {
        GameObject* o = UiKit::Node(*s->resultPanel, name);
        o->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, y}, {560, height});
        engine::Text* t = UiKit::Label(*o, "Text", "", size, Theme::OnDark);
        t->SetBestFit(true, Theme::SmallSize - 4, size);
        return t;
    };
    s->resultTitle = line("Title", -20, 60, Theme::ButtonSize + 6);
    s->resultTitle->SetFontStyle(engine::FontStyle::Bold);
    s->resultReason = line("Reason", -90, 56, Theme::BodySize);
    s->resultIndicator = line("Indicator", -150, 56, Theme::ButtonSize);
    engine::Button* back = UiKit::Secondary(*s->resultPanel, "BackButton", "");
    back->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 30}, {360, Theme::ButtonHeight});
    back->onClick.AddListener(*s, [s] { s->OnExit(); });
    s->resultPanel->SetActive(false);
    return root;
}

// Gives the text table's key for a failed landing. Landed has no case, as ShowResult takes the
// text for it directly and asks here only about failures. A new kind of failure needs a case here
// and a text under its key.
std::string ReasonKey(int code) {
    switch (static_cast<LandingResult>(code)) {
        case LandingResult::Crashed: return "crash";
        case LandingResult::TooFast: return "too_fast_touch";
        case LandingResult::TooSlow: return "too_slow_touch";
        case LandingResult::HardLanding: return "hard_landing";
        case LandingResult::HitObstacle: return "obstacle";
        case LandingResult::GearUp: return "gear_up_touch";
        case LandingResult::FlapsUp: return "flaps_up_touch";
        case LandingResult::TimeUp: return "time_up";
        default: return "";
    }
}

}  // namespace

// Only the distance between press and release counts, not the direction, so a swipe up and a swipe
// down do the same. A tap or a move of up to SwipePixels is ignored.
void GearLeverSwipe::OnPointerUp(engine::PointerEventData& e) {
    if ((e.position - pressPosition_).magnitude() > SwipePixels && screen) screen->OnSwipe();
}

// LandingSession is a complete type in this file, which session_ needs in order to destroy the
// session it owns.
LandingGameScreen::LandingGameScreen() = default;
LandingGameScreen::~LandingGameScreen() = default;

// Registers the function, not a finished object, under the prefab's path.
void LandingGameScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), Build); }

void LandingGameScreen::Awake() {
    manager = GameManager::instance();
    // The session comes first, because the marker's place, the throttle's setting, the audio and
    // the aircraft's pose below are taken from it. The manager may be null here.
    session_ = std::make_unique<LandingSession>(manager, random_);
    stage_ = LandingStage::Build(manager);
    const Vector3 marker = LandingField::ApproachMarker(session_->runway());
    stage_.marker->transform().SetPosition(marker);
    // Set without notifying, since the value has just come from the session.
    throttleSlider->SetValueWithoutNotify(session_->throttle);
    throttleSlider->onValueChanged.AddListener(*this, [this](float v) { session_->SetThrottle(v); });
    brakeSlider->onValueChanged.AddListener(*this, [this](float v) { session_->SetBrake(v); });
    // The tilt at this moment becomes the neutral one; OnCalibrate does the same later on request.
    session_->Calibrate(engine::Input::acceleration());
    // Turns the pivot by a random whole number of quarter turns about the vertical axis.
    stage_.headingPivot->transform().SetLocalEulerAngles({0, 90.0f * static_cast<float>(random_.Next(0, 4)), 0});
    audio_ = stage_.aircraft->AddComponent<EngineAudio>();
    // The audio reads the flight through this pointer, so the session must not be replaced while
    // the audio component is in use.
    audio_->flight = &session_->flight;
    session_->flight.onTouchdown = [this] { audio_->PlayTouchdown(); };
    // Gives the model the body's starting pose and gear angles before the first Update.
    PlaceAircraft();
}

void LandingGameScreen::Start() {
    if (manager) manager->currentSceneName = SceneNames::Active();
    // Without a manager the texts are loaded for language 0. This has to come before the Refresh
    // at the end, which takes its wordings from texts_.
    texts_ = ScreenTexts::Load(TablePrefix, manager ? manager->language : 0);
    UiKit::Caption(*pauseButton)->SetText(texts_.Get("pause"));
    UiKit::Caption(*calibrateButton)->SetText(texts_.Get("calibrate"));
    UiKit::Caption(*shortFinalButton)->SetText(texts_.Get("short_final"));
    hint->SetText(texts_.Get("hint"));
    // The wind is written once here and not in Refresh, so a wind that changed during the flight
    // would not show.
    windText->SetText(TextTable::Insert(texts_.Get("wind_format"), {fmt::format("{:.1f}", session_->windKnots())}));
    // Both captions are looked up from the throttle slider's parent, the panel that holds the two
    // sliders.
    for (auto [name, key] : {std::pair{"ThrottleCaption", "throttle"}, std::pair{"BrakeCaption", "brake"}})
        if (auto* t = throttleSlider->transform().parent()->Find(std::string(name) + "/Text"))
            if (auto* text = t->GetComponent<engine::Text>()) text->SetText(texts_.Get(key));
    if (auto* t = pausePanel->transform().Find("Title/Text")) t->GetComponent<engine::Text>()->SetText(texts_.Get("paused"));
    if (auto* b = pausePanel->transform().Find("ResumeButton")) UiKit::Caption(*b->GetComponent<engine::Button>())->SetText(texts_.Get("resume"));
    if (auto* b = pausePanel->transform().Find("LeaveButton")) UiKit::Caption(*b->GetComponent<engine::Button>())->SetText(texts_.Get("leave"));
    if (auto* b = resultPanel->transform().Find("BackButton")) UiKit::Caption(*b->GetComponent<engine::Button>())->SetText(texts_.Get("back"));
    Refresh();
}

// The order matters: keys and sliders are read first so that the session's frame works with this
// frame's input, and the model and instruments follow so that they show the state after it. The
// result is checked last, over instruments that are already up to date.
void LandingGameScreen::Update() {
    using engine::Input;
    using engine::KeyCode;
    LandingSession& s = *session_;
    if (Input::GetKeyDown(KeyCode::Escape)) TogglePause();
    const float dt = engine::Time::deltaTime();
    const float step = dt * kThrottleKeyRate;
    // SetValue notifies, so a key press reaches the session through the same listener as a drag of
    // the slider. The limits keep the value within 0 and 1.
    if (Input::GetKey(KeyCode::Plus)) throttleSlider->SetValue(std::min(1.0f, throttleSlider->value() + step));
    if (Input::GetKey(KeyCode::Minus)) throttleSlider->SetValue(std::max(0.0f, throttleSlider->value() - step));
    // Passed on in every frame, pressed or not, so that letting go of the key ends the reverse.
    s.SetReverse(Input::GetKey(KeyCode::Space));
    s.Frame(dt, Input::acceleration());
    PlaceAircraft();
    Refresh();
    // resultShown_ keeps the panel from being set up again in every later frame.
    if (s.result() && !resultShown_) ShowResult(*s.result());
}

// Copies the physics body's pose to the visible model. The index of a gear part is also its number
// for LandingGear::PartAngles, so the order of gearParts matters; empty entries are skipped.
void LandingGameScreen::PlaceAircraft() {
    const auto& body = session_->aircraft.body;
    stage_.aircraft->transform().SetPosition(body.position());
    stage_.aircraft->transform().SetRotation(body.rotation());
    for (size_t g = 0; g < stage_.gearParts.size(); ++g)
        if (stage_.gearParts[g])
            stage_.gearParts[g]->SetLocalEulerAngles(LandingGear::PartAngles(static_cast<int>(g), session_->gear.retraction()));
}

// Redraws every instrument from the session, which it reads through a const reference and leaves
// unchanged. It needs the texts from Start.
void LandingGameScreen::Refresh() {
    const LandingSession& s = *session_;
    const auto& body = s.aircraft.body;
    // Time that has run out shows as zero, not as a negative figure. 125 seconds become 2 and 05.
    const int left = std::max(0, s.secondsLeft());
    timer->SetText(TextTable::Insert(texts_.Get("timer_format"), {std::to_string(left / 60), fmt::format("{:02}", left % 60)}));
    const Vector3 forward = body.forward();
    const float yaw = landinginstruments::CompassCardAngle(forward.x, forward.z);
    // Turning the card anticlockwise by the heading brings that heading under the top mark: at 90
    // the E moves from the right to the top.
    compassCard->SetRotation(engine::Quaternion::Euler(0, 0, yaw));
    // Rounding comes before the remainder, so 359.6 shows as 000 and not as 360.
    heading->SetText(TextTable::Insert(texts_.Get("heading_format"), {fmt::format("{:03}", static_cast<int>(std::lround(yaw)) % 360)}));
    const Vector3 toRunway = s.runwayPoint() - body.position();
    // Only x and z go in, so height plays no part. The angle is taken against the aircraft's
    // forward direction, and the pointer is a child of the dial, not of the card, so the heading
    // isn't added a second time.
    const float pointer = landinginstruments::RunwayPointerAngle(forward.x, forward.z, toRunway.x, toRunway.z);
    runwayPointer->SetRotation(engine::Quaternion::Euler(0, 0, pointer));
    const auto attitude = landinginstruments::Horizon(s.flight.GetRollAngle(), s.flight.GetPitchAngle());
    horizon->SetRotation(engine::Quaternion::Euler(0, 0, attitude.degrees));
    horizon->SetAnchoredPosition(attitude.offset);
    const float roll = attitude.degrees;
    // Below half a degree the figure rounds to 0, and the wording then says level instead of
    // naming a side. A positive angle is a bank to the right, which tilts the horizon
    // anticlockwise.
    const int bankDegrees = static_cast<int>(std::lround(std::abs(roll)));
    bank->SetText(TextTable::Insert(texts_.Get(roll > 0.5f ? "bank_right" : roll < -0.5f ? "bank_left" : "bank_level"),
                                    {std::to_string(bankDegrees)}));
    // Metres a second become thousands of feet a minute: 5 m/s is 5 * 3.28084 * 60 / 1000, about
    // 0.98.
    const float climb = body.velocity().y * 3.28084f * 60 / 1000;
    climbNeedle->SetAnchoredPosition({0, landinginstruments::ClimbNeedleY(climb)});
    // Fills one tape from its InstrumentTape. The segments and their labels share one flat array,
    // so labels must hold at least Segments * LabelsPerSegment entries.
    auto tape = [](Tape& ui, const InstrumentTape& t) {
        ui.readout->SetText(std::to_string(t.readout()));
        for (int seg = 0; seg < InstrumentTape::Segments; ++seg)
            for (int k = 0; k < InstrumentTape::LabelsPerSegment; ++k) {
                const int i = seg * InstrumentTape::LabelsPerSegment + k;
                // Label 2 stands on the segment's own y and the lower numbers above it: label 0 is
                // 2 * 36 = 72 higher.
                const float y = t.segmentY(seg) + (2 - k) * kLabelSpacing;
                GameObject& cell = ui.labels[static_cast<size_t>(i)]->transform().parent()->gameObject();
                // Besides the ends of the tape, the 22 either side of the centre stay free, where
                // the readout box stands.
                const bool shown = std::abs(y) <= kTapeVisible && std::abs(y) > 22;
                cell.SetActive(shown);
                cell.rectTransform()->SetAnchoredPosition({0, y});
                ui.labels[static_cast<size_t>(i)]->SetText(std::to_string(t.label(i)));
            }
    };
    tape(speedTape, s.speedTape);
    tape(altitudeTape, s.altitudeTape);
    const Guidance& g = s.guidance;
    speedWarning->SetActive(g.speed != Guidance::Speed::None);
    altitudeWarning->SetActive(g.altitude != Guidance::Altitude::None);
    if (g.speed != Guidance::Speed::None) speedWarningText->SetText(texts_.Get(g.speed == Guidance::Speed::TooFast ? "too_fast" : "too_slow"));
    if (g.altitude != Guidance::Altitude::None)
        altitudeWarningText->SetText(texts_.Get(g.altitude == Guidance::Altitude::TooHigh ? "too_high" : "too_low"));
    // The altitude warning moves up into the speed warning's place when that one is hidden, so no
    // gap is left; with both shown they stack 52 apart, the height of a box.
    altitudeWarning->rectTransform()->SetAnchoredPosition({0, g.speed != Guidance::Speed::None ? -150.0f : -98.0f});
    stage_.marker->SetActive(g.markerShown);
    UiKit::Caption(*flapsButton)->SetText(texts_.Get(s.flaps > 0 ? "flaps_set" : "flaps_up"));
    // The handle follows the lever at once, while the caption below speaks of the gear itself and
    // says moving until the animation is over.
    gearHandle->SetAnchoredPosition({0, s.gearLeverDown ? -40.0f : 60.0f});
    const bool down = s.flight.GetLandingFlag();
    gearState->SetText(texts_.Get(s.gear.gearAnimating() ? "gear_moving" : down ? "gear_down" : "gear_up"));
}

void LandingGameScreen::OnCalibrate() {
    if (!session_->result()) session_->Calibrate(engine::Input::acceleration());
}

// Puts the flight on the practice approach; it does nothing once there is a result.
void LandingGameScreen::OnShortFinal() {
    if (session_->result()) return;
    session_->SetUpShortFinal();
    // The session already has this throttle, so the slider follows silently. Left at its old
    // place, it would send a wrong value with the next key step.
    throttleSlider->SetValueWithoutNotify(session_->throttle);
    // Moves the model now, without waiting for the next Update.
    PlaceAircraft();
}

// The button knows two settings, 0 and 1: any setting above 0 goes back to 0.
void LandingGameScreen::OnFlaps() { session_->SetFlaps(session_->flaps > 0 ? 0.0f : 1.0f); }

void LandingGameScreen::OnSwipe() { session_->OnSwipe(); }

// Serves the Escape key, the pause button and the resume button. After a result it does nothing,
// so the pause panel can't open over the result.
void LandingGameScreen::TogglePause() {
    if (session_->result()) return;
    session_->TogglePause();
    // The panel follows what the session reports after the toggle, so the two can't drift apart
    // here.
    pausePanel->SetActive(session_->paused());
    // The check of soundOn keeps a resume from switching the engine sound on for a player who has
    // turned sound off.
    if (manager && manager->soundOn == 1) audio_->SetEnabled(!session_->paused());
}

// Hands a pause of the application to the session as a loss of focus. The session is tested first
// because the call may come before Awake has made it.
void LandingGameScreen::OnApplicationPause(bool paused) {
    const bool wasPaused = session_ && session_->paused();
    if (session_) session_->OnFocus(!paused);
    // Opens the panel only if the session went into pause during this call. Coming back doesn't
    // close it; that is left to the resume button or the Escape key.
    if (session_ && !wasPaused && session_->paused()) pausePanel->SetActive(true);
}

// Ends the play side of the screen: the engine falls silent, the top buttons go and the result
// panel opens. Update calls it once, with the session's result code.
void LandingGameScreen::ShowResult(int code) {
    resultShown_ = true;
    audio_->SetEnabled(false);
    for (engine::Button* b : {pauseButton, calibrateButton, shortFinalButton}) b->gameObject().SetActive(false);
    pausePanel->SetActive(false);
    resultPanel->SetActive(true);
    // Comes before booked() is read below, so that an amount booked on this trigger is in the line
    // shown.
    session_->OnRewardTrigger(LandingSession::RewardTriggerText);
    const bool landed = code == static_cast<int>(LandingResult::Landed);
    resultTitle->SetText(texts_.Get(landed ? "landed_title" : "failed_title"));
    resultReason->SetText(landed ? texts_.Get("landed") : texts_.Get(ReasonKey(code)));
    const auto booked = session_->booked();
    resultIndicator->SetColor(landed ? Theme::Yellow : Theme::Red);
    // The wording says whether it is a reward or a cost, so the amount is shown without its sign.
    // With nothing booked the line stays empty.
    resultIndicator->SetText(booked ? TextTable::Insert(texts_.Get(landed ? "reward" : "cost"), {NumberFormat::FormatMoney(std::abs(*booked))})
                                    : std::string());
}

// Used by both the leave button in the pause panel and the back button in the result panel.
void LandingGameScreen::OnExit() {
    // The time scale belongs to the engine and not to this screen, so a changed one would carry
    // over into the next scene.
    engine::Time::SetTimeScale(1);
    if (manager) manager->PlaySound(SoundId::Close);
    // The world has to be loaded first: the HUD is then added to it, whereas a plain load after
    // the HUD would replace it.
    engine::SceneManager::LoadScene(SceneNames::World);
    engine::SceneManager::LoadScene(SceneNames::Hud, engine::LoadSceneMode::Additive);
}

void LandingGameScreen::OnDestroy() {
    // Repeated here for the case that the screen is destroyed without going through OnExit.
    engine::Time::SetTimeScale(1);
    // The stage is a tree of its own and not a child of this screen, so it has to be destroyed
    // separately. Its root is empty if Awake never ran.
    if (stage_.root) GameObject::Destroy(stage_.root);
}
