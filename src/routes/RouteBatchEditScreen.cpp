/*
 * Builds and runs the dialog for a batch edit of routes. BuildScreen makes the widgets, whose
 * listeners change one settings record; Refresh then repaints texts and button looks from that
 * record. The steppers take another path: Update spots the press and takes the first step,
 * HoldRepeat goes on stepping while the press lasts, and LateUpdate ends it. Applying runs through
 * a chain of messages, with a notice first when flights are to be cut, and ApplyToRoutes then
 * turns the settings into an edit and performs it. Start needs the manager, and fills in the
 * captions and fresh settings before the first Refresh.
 */
#include "routes/RouteBatchEditScreen.h"

#include <string>

#include <fmt/format.h>

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "routes/RouteScreenKit.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;
using Kit = RouteScreenKit;

namespace {

constexpr float SheetWidth = 1000;
constexpr float RowHeight = 52;
constexpr float Left = Theme::Margin;
constexpr float ValueX = Left + 200 + 56 + 8;
constexpr float ValueWidth = 140;
// The level buttons begin 24 past the plus stepper: that one starts at Left + 412, is 56 wide and
// ends at Left + 468, and LevelX comes to Left + 492.
constexpr float LevelX = ValueX + ValueWidth + 56 + 8 + 24;
constexpr float LevelWidth = 120;

// A value between its minus and plus steppers; the steppers answer the press
// and hold, not a click.
Text* StepperRow(GameObject& parent, RouteBatchEditScreen& screen, const std::string& name, float x, float y, int minus,
                 int plus) {
    screen.steppers[static_cast<size_t>(minus)] = Kit::ButtonAt(parent, fmt::format("Stepper{}", minus), "\u2212",
                                                                {x, y}, {56, 44}, Theme::Teal, Theme::ButtonSize);
    Text* value = Kit::TextAt(parent, name, {x + 56 + 4, y}, {ValueWidth, 44}, Theme::BodySize, Theme::Ink,
                              TextAnchor::MiddleCenter);
    value->SetFontStyle(engine::FontStyle::Bold);
    screen.steppers[static_cast<size_t>(plus)] =
        Kit::ButtonAt(parent, fmt::format("Stepper{}", plus), "+", {x + 56 + 8 + ValueWidth, y}, {56, 44}, Theme::Teal,
                      Theme::ButtonSize);
    return value;
}

GameObject* BuildScreen() {
    GameObject* root = ListKit::Screen("RouteBatchEditScreen", RouteBatchEditScreen::SortingOrder);
    GameObject* holder = UiKit::Node(*root, "Panel");
    auto* screen = holder->AddComponent<RouteBatchEditScreen>();
    GameObject* sheet = ListKit::Sheet(*holder, SheetWidth, 60);
    screen->titleText = ListKit::Heading(*sheet, 52, 240);
    screen->backButton =
        ListKit::CornerButton(*sheet, "BackButton", "", Theme::SecondaryFace, {-Theme::Margin, -14}, {180, 48});
    screen->backButton->onClick.AddListener(*screen, [screen] { screen->OnBackButton(); });
    DialogFrame::Answers(*root, {}, {screen->backButton});
    screen->kindLabel = Kit::TextAt(*sheet, "KindLabel", {Left, -68}, {600, 32}, Theme::BodySize, Theme::DarkGray);

    // y is the running top edge, counted down from the sheet's top. The class rows land at -150,
    // -202 and -254, the flights row at -354, the two bounds at -454 and the tabs at -506, so a
    // changed step moves what follows it.
    float y = -106;
    screen->faresLabel = Kit::TextAt(*sheet, "FaresLabel", {Left, y}, {500, 36}, Theme::BodySize, Theme::Ink);
    screen->faresLabel->SetFontStyle(engine::FontStyle::Bold);
    screen->fareUnitButton = Kit::ButtonAt(*sheet, "FareUnit", "", {SheetWidth - Theme::Margin - 220, y}, {220, 40},
                                           Theme::PrimaryFace, Theme::SmallSize);
    screen->fareUnitButton->onClick.AddListener(*screen, [screen] { screen->ToggleFareUnit(); });
    y -= 44;
    for (int c = 0; c < 3; ++c, y -= RowHeight) {
        GameObject* row = UiKit::Node(*sheet, fmt::format("Class{}", c));
        // The row starts at x 0 and is as wide as the sheet, so its parts use the same x values as
        // parts placed straight on the sheet. Hiding the row hides its badge, steppers and level
        // buttons together.
        row->rectTransform()->Place({0, 1}, {0, 1}, {0, y}, {SheetWidth, 44});
        screen->classRows[static_cast<size_t>(c)] = row;
        screen->classIcons[static_cast<size_t>(c)] =
            Kit::BadgeAt(*row, "Icon", {Left, 0}, {200, 44}, Theme::Well, Theme::Ink);
        // Row c owns steppers c and c + 3, the numbering BatchEditSettings::Step expects: class 1
        // lowers with 1 and raises with 4.
        screen->classValues[static_cast<size_t>(c)] = StepperRow(*row, *screen, "Value", Left + 200 + 8, 0, c, c + 3);
        for (int l = 0; l < 3; ++l) {
            engine::Button* b = Kit::ButtonAt(*row, fmt::format("Level{}", l), "",
                                              {LevelX + (LevelWidth + Theme::Gap) * static_cast<float>(l), 0},
                                              {LevelWidth, 44}, Theme::PrimaryFace, Theme::SmallSize);
            // Class and level travel as one number that BatchEditSettings::ChooseFareLevel splits
            // again: row 2, level 1 gives 7, and 7 / 3 is 2 with 1 left over. The listener keeps a
            // copy, as the loop is long over when the press comes.
            const int value = c * 3 + l;
            b->onClick.AddListener(*screen, [screen, value] { screen->ChooseFareLevel(value); });
            screen->levelButtons[static_cast<size_t>(c)][static_cast<size_t>(l)] = b;
        }
    }

    y -= 4;
    screen->flightsLabel = Kit::TextAt(*sheet, "FlightsLabel", {Left, y}, {500, 36}, Theme::BodySize, Theme::Ink);
    screen->flightsLabel->SetFontStyle(engine::FontStyle::Bold);
    screen->flightsUnitButton = Kit::ButtonAt(*sheet, "FlightsUnit", "", {SheetWidth - Theme::Margin - 220, y},
                                              {220, 40}, Theme::PrimaryFace, Theme::SmallSize);
    screen->flightsUnitButton->onClick.AddListener(*screen, [screen] { screen->ToggleFlightsUnit(); });
    y -= 44;
    screen->flightsValue = StepperRow(*sheet, *screen, "Flights", Left + 200 + 8, y, 10, 11);

    y -= RowHeight + 4;
    screen->loadLabel = Kit::TextAt(*sheet, "LoadLabel", {Left, y}, {600, 36}, Theme::BodySize, Theme::Ink);
    screen->loadLabel->SetFontStyle(engine::FontStyle::Bold);
    y -= 44;
    // The numbers pair by direction, not by bound: 6 and 7 lower the low and the high bound, 8 and
    // 9 raise them.
    screen->lowText = StepperRow(*sheet, *screen, "Low", Left + 200 + 8, y, 6, 8);
    screen->highText = StepperRow(*sheet, *screen, "High", LevelX, y, 7, 9);
    y -= RowHeight;
    for (int t = 0; t < 4; ++t) {
        engine::Button* tab =
            Kit::ButtonAt(*sheet, fmt::format("Tab{}", t), "", {Left + 200 + 8 + 150 * static_cast<float>(t), y},
                          {142, 40}, Theme::Teal, Theme::SmallSize);
        // The basis runs one behind the tab: tab 0 gives -1 for the whole route, tab 3 gives class
        // 2. Refresh adds the 1 back to find the chosen tab.
        const int basis = t - 1;
        tab->onClick.AddListener(*screen, [screen, basis] { screen->SelectBasis(basis); });
        screen->basisTabs[static_cast<size_t>(t)] = tab;
    }

    screen->applyButton = UiKit::ColouredButton(*sheet, "ApplyButton", "", Theme::ButtonSize, Theme::Teal);
    screen->applyButton->gameObject().rectTransform()->Place({1, 0}, {1, 0}, {-Theme::Margin, Theme::Margin},
                                                             {240, Theme::ButtonHeight});
    screen->applyButton->onClick.AddListener(*screen, [screen] { screen->OnApplyButton(); });
    return root;
}

}  // namespace

void RouteBatchEditScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

void RouteBatchEditScreen::Start() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    // A kind other than 1 counts as 0. The kind is taken once, here, while the list's filter is
    // read when the edit is applied.
    routeKind = manager->routePlan.kind == 1 ? 1 : 0;
    // Languages 0, 2 and 3 get section labels of up to BodySize + 2, the others of up to BodySize
    // - 2; best fit may shrink both down to SmallestSize.
    const bool big = manager->language == 0 || manager->language == 2 || manager->language == 3;
    const int fontSize = big ? Theme::BodySize + 2 : Theme::BodySize - 2;
    titleText->SetText(table.Get("title"));
    kindLabel->SetText(table.Get(routeKind == 1 ? "routes_freight" : "routes_passenger"));
    faresLabel->SetText(table.Get("fares_label"));
    flightsLabel->SetText(table.Get("flights_label"));
    loadLabel->SetText(table.Get("load_label"));
    for (Text* t : {faresLabel, flightsLabel, loadLabel}) t->SetBestFit(true, Theme::SmallestSize, fontSize);
    for (int t = 0; t < 4; ++t)
        UiKit::Caption(*basisTabs[static_cast<size_t>(t)])->SetText(table.Get(fmt::format("tab_{}", t)));
    for (int c = 0; c < 3; ++c)
        for (int l = 0; l < 3; ++l)
            UiKit::Caption(*levelButtons[static_cast<size_t>(c)][static_cast<size_t>(l)])
                ->SetText(table.Get(fmt::format("level_{}", l)));
    // The tab texts double as class names. Text 0 belongs to the whole route, so class c takes
    // text c + 1.
    for (int c = 0; c < 3; ++c) classIcons[static_cast<size_t>(c)]->SetText(table.Get(fmt::format("tab_{}", c + 1)));
    UiKit::Caption(*applyButton)->SetText(table.Get("apply"));
    UiKit::Caption(*backButton)->SetText(table.Get("back"));
    settings = BatchEditSettings{};
    // This must follow the general captions, since it overwrites the first row's name. With the
    // tabs hidden the basis stays at -1, and with rows 1 and 2 hidden their changes stay 0.
    if (routeKind == 1) {
        // Freight has one class and one load factor.
        for (engine::Button* tab : basisTabs) tab->gameObject().SetActive(false);
        classIcons[0]->SetText(table.Get("class_freight"));
        for (int c = 1; c < 3; ++c) classRows[static_cast<size_t>(c)]->SetActive(false);
    }
    Refresh();
}

// Gives the text between a class's fare steppers. The level test has to come first, because a
// level is itself a large positive number and would otherwise be printed as an amount. A rise gets
// its plus sign here, so 5 percent reads as +5 and the percent text, while 0 stays without a sign.
std::string RouteBatchEditScreen::ClassValueText(int c) const {
    const int32_t v = settings.fareChange[static_cast<size_t>(c)];
    if (BatchEditSettings::IsLevel(v)) return table.Get(fmt::format("level_{}", v - BatchEditSettings::LowestFare));
    const std::string plus = v > 0 ? "+" : "";
    return settings.fareInMoney == 1 ? plus + NumberFormat::FormatDollars(v) : fmt::format("{}{}{}", plus, v, table.Get("percent"));
}

// Repaints the screen from the settings and changes none of them. Code that alters a setting has
// to call this afterwards, or the texts, the chosen tab and the button looks go stale.
void RouteBatchEditScreen::Refresh() {
    for (int t = 0; t < 4; ++t) {
        UiKit::PaintChosen(basisTabs[static_cast<size_t>(t)], t == settings.loadFactorBasis + 1);
    }
    const int32_t f = settings.flightsChange;
    const std::string flights = f > 0 ? fmt::format("+{}", f) : fmt::format("{}", f);
    flightsValue->SetText(settings.flightsInFlights == 1 ? flights : flights + table.Get("percent"));
    for (int c = 0; c < 3; ++c) classValues[static_cast<size_t>(c)]->SetText(ClassValueText(c));
    lowText->SetText(fmt::format("{}{}", settings.loadFactorLow, table.Get("percent")));
    highText->SetText(fmt::format("{}{}", settings.loadFactorHigh, table.Get("percent")));
    UiKit::Caption(*fareUnitButton)
        ->SetText(table.Get(settings.fareInMoney == 1 ? "fare_unit_money" : "fare_unit_percent"));
    UiKit::Caption(*flightsUnitButton)
        ->SetText(table.Get(settings.flightsInFlights == 1 ? "flights_unit_flights" : "flights_unit_percent"));

    for (int c = 0; c < 3; ++c) {
        const int32_t v = settings.fareChange[static_cast<size_t>(c)];
        const int32_t limit = settings.FareLimit(c);
        // Testing for equality is enough because steps land exactly on the limit: in money class 2
        // reaches 900 in 180 steps of 5. While a fare level stands in the change, both tests hold,
        // as a level lies above 9999.
        ButtonLook::Set(steppers[static_cast<size_t>(c)], v != -limit);
        ButtonLook::Set(steppers[static_cast<size_t>(c + 3)], v != limit);
    }
    // These end values mirror the ones at which BatchEditSettings::Step refuses a step, so the two
    // places have to change together.
    ButtonLook::Set(steppers[6], settings.loadFactorLow != 0);
    ButtonLook::Set(steppers[8], settings.loadFactorLow != 99);
    ButtonLook::Set(steppers[7], settings.loadFactorHigh != 1);
    ButtonLook::Set(steppers[9], settings.loadFactorHigh != 100);
    ButtonLook::Set(steppers[10], settings.flightsChange != -50);
    ButtonLook::Set(steppers[11], settings.flightsChange != 50);
    ButtonLook::Set(applyButton, !settings.Idle());
}

// A refused step makes no sound but still refreshes: a fare step can be refused at the limit after
// the kept number has already replaced a level, and the text must show that.
void RouteBatchEditScreen::Step(int button) {
    if (settings.Step(button) && manager) manager->PlaySound(SoundId::Step);
    Refresh();
}

// Finds the pressed stepper by comparing the event system's selected object with the twelve
// buttons. The first step is taken at once, so a short tap moves the value by one; the coroutine
// adds the repeats. A press during a running hold is ignored.
void RouteBatchEditScreen::Update() {
    if (holding || !engine::Input::GetButtonDown(engine::Input::kPressButton)) return;
    GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    if (!selected) return;
    for (int b = 0; b < StepperCount; ++b) {
        if (!steppers[static_cast<size_t>(b)] || selected != &steppers[static_cast<size_t>(b)]->gameObject()) continue;
        holdTime = 0;
        heldButton = b;
        Step(b);
        // The flag has to be up before the coroutine starts, since HoldRepeat tests it first and
        // would end straight away.
        holding = true;
        StartCoroutine(HoldRepeat(b), std::string(HoldRoutine));
        return;
    }
}

void RouteBatchEditScreen::LateUpdate() {
    if (holding && engine::Input::GetButtonUp(engine::Input::kPressButton)) StopHold();
}

// Repeats a held stepper. Each wait of 0.025 adds 0.05 to holdTime, so ten waits bring it to 0.5,
// the eleventh is followed by the first repeated step, and from then on each wait brings one more.
engine::Coroutine RouteBatchEditScreen::HoldRepeat(int button) {
    while (holding) {
        co_await engine::WaitForSeconds{HoldWait};
        // The press may have ended during the wait; asking again here keeps a late step from being
        // taken after the release.
        if (!holding) co_return;
        // Half a second of waiting counted in steps, then a step per wait.
        if (holdTime < HoldDelay) {
            holdTime += HoldDelayStep;
            continue;
        }
        Step(button);
    }
}

// Ends the hold and drops the selection. Update goes by the selected object, so a stepper left
// selected could step again on a press made elsewhere.
void RouteBatchEditScreen::StopHold() {
    holding = false;
    heldButton = -1;
    engine::EventSystem::SetSelectedGameObject(nullptr);
}

void RouteBatchEditScreen::SelectBasis(int basis) {
    if (manager) manager->PlaySound(SoundId::Press);
    settings.loadFactorBasis = basis;
    Refresh();
}

void RouteBatchEditScreen::ChooseFareLevel(int value) {
    if (manager) manager->PlaySound(SoundId::Press);
    settings.ChooseFareLevel(value);
    Refresh();
}

void RouteBatchEditScreen::ToggleFareUnit() {
    if (manager) manager->PlaySound(SoundId::Press);
    settings.ToggleFareUnit();
    Refresh();
}

// The number is kept, unlike in ToggleFareUnit, because the range of -50 to 50 is the same for
// flights and for percent.
void RouteBatchEditScreen::ToggleFlightsUnit() {
    if (manager) manager->PlaySound(SoundId::Press);
    settings.ToggleFlightsUnit();
    Refresh();
}

// Begins the chain that leads to ApplyToRoutes. A cut in flights first shows a notice, and
// OnMessageClosed follows it with the question; otherwise the question comes at once. Idle
// settings are turned away here too, whatever the button looks like.
void RouteBatchEditScreen::OnApplyButton() {
    if (!manager || settings.Idle()) return;
    if (settings.flightsChange < 0)
        StartNamedCoroutine(DialogKind::Information, MessageId::FlightsWillBeReduced, 1);
    else
        ShowMessage(DialogKind::Question, MessageId::AskApplyToRoutes);
}

// Other messages of this screen close through here as well, such as the one reporting success, so
// the id decides whether the question is still to come.
void RouteBatchEditScreen::OnMessageClosed() {
    ScreenBase::OnMessageClosed();
    if (manager && manager->dialogMessageId == MessageId::FlightsWillBeReduced)
        StartDelayedCall(DialogKind::Question, MessageId::AskApplyToRoutes);
}

void RouteBatchEditScreen::OnMessageYes() {
    ScreenBase::OnMessageYes();
    if (manager && manager->dialogMessageId == MessageId::AskApplyToRoutes) ApplyToRoutes();
}

// Gathers the matching routes at the moment of the yes, not when the dialog opened, and performs
// the edit. A refusal shows its verdict and returns before the broadcast. The settings stay as
// they are after either outcome, so a further apply uses the same changes again.
void RouteBatchEditScreen::ApplyToRoutes() {
    if (!manager) return;
    const auto done =
        actions::Perform(*manager, RouteBatchRules::Edit(*manager, settings, routeKind, manager->lists.routes.filter));
    if (!done.ok()) {
        ShowRefusal(DialogKind::Error, done.verdict);
        return;
    }
    BroadcastUi();
    StartDelayedCall(DialogKind::Information, MessageId::RoutesUpdated);
}

void RouteBatchEditScreen::OnBackButton() {
    if (!manager) return;
    manager->PlaySound(SoundId::Confirm);
    OpenScreen(ScreenPaths::RouteList);
    Kit::CloseScreen(*this);
}

// The table is built on the first call and shared by later ones; PanelBase's entries are included
// so that this screen's table holds them too.
const engine::MessageTable& RouteBatchEditScreen::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<RouteBatchEditScreen>().Include(PanelBase::Messages());
    return table;
}
