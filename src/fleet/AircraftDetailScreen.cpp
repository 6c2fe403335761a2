/*
 * Builds and runs the screen for one aircraft of the viewed fleet. BuildScreen lays out the
 * widgets and wires the buttons; Start then loads the texts, settles the selection, places the
 * model and calls Refresh, which fills in the figures. The aircraft itself is not stored: Shown
 * looks it up through manager->selection.aircraft each time, so after a removal OnAircraftRemoved
 * has to settle the selection again before anything is redrawn. The ways out to another screen
 * open that screen first and destroy this one afterwards.
 */
#include "fleet/AircraftDetailScreen.h"

#include <string>

#include <fmt/format.h>

#include "actions/fleet/FleetEdits.h"
#include "actions/fleet/ReturnLeasedAircraft.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "fleet/AircraftDetailRules.h"
#include "fleet/AircraftOptionsScreen.h"
#include "fleet/CabinLayoutScreen.h"
#include "fleet/CabinPlan.h"
#include "fleet/FleetLayout.h"
#include "fleet/FleetListRules.h"
#include "fleet/FleetListScreen.h"
#include "fleet/TypeCardKit.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using Status = FleetListRules::Status;

namespace {

// The sheet has two halves of ColumnWidth, centred at LeftX and at its mirror 310, which
// BuildInfoPanel writes out as a number; the two have to change together.
constexpr float LeftX = -310;
constexpr float ColumnWidth = 560;
constexpr float InfoRowHeight = 38;
// Row i is centred at InfoTop - 38 * i, so the eleventh, Lease, is at -154 and ends at -173, above
// the buttons, whose top edge is at -192. A twelfth row would run into them.
constexpr float InfoTop = 226;
constexpr float CaptionWidth = 180;
constexpr float ValueWidth = 340;

// The info panel's rows, top down: each a caption and its figure.
// The lease comes last: only a leased aircraft shows it.
enum InfoRow { Seats, Value, Life, Condition, Refit, Options, Range, Speed, Fuel, Capacity, Lease, InfoRows };
// InfoNames and InfoKeys are indexed by InfoRow: a row added to the enum needs an entry at the
// same place in both, and captionTexts in the header has to grow from 11 with it.
constexpr const char* InfoNames[InfoRows] = {"Seats", "Value", "Life",  "Condition", "Refit", "Options",
                                             "Range", "Speed", "Fuel", "Capacity",  "Lease"};
constexpr const char* InfoKeys[InfoRows] = {"seats_caption",   "value_caption",  "life_caption",  "condition_caption",
                                            "refit_caption",   "options_caption", "range_caption", "speed_caption",
                                            "fuel_caption",    "capacity_caption", "lease_caption"};
// A refit month that is not shown.
constexpr const char* NoRefit = "\u2013";

struct Line {
    GameObject* row;
    Text* caption;
    Text* value;
};

Line InfoLine(GameObject& panel, int i) {
    GameObject* row = FleetLayout::At(UiKit::Node(panel, InfoNames[i]), {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {0, InfoTop - InfoRowHeight * static_cast<float>(i)}, {CaptionWidth + ValueWidth, InfoRowHeight});
    // The row is 520 wide: the caption is centred at -170 and covers -260 to -80, the value is
    // centred at 90 and covers -80 to 260, so they meet without overlapping.
    Text* caption = FleetLayout::Label(*row, "Caption", {-(ValueWidth) / 2, 0}, {CaptionWidth, InfoRowHeight - 4},
                                       Theme::SmallSize, Theme::Ink, TextAnchor::MiddleLeft);
    Text* value = FleetLayout::Label(*row, "Value", {CaptionWidth / 2, 0}, {ValueWidth, InfoRowHeight - 4},
                                     Theme::BodySize - 2, Theme::Ink, TextAnchor::MiddleRight);
    value->SetFontStyle(engine::FontStyle::Bold);
    // The size each label was made with becomes the upper limit of its best fit, so a long text
    // may shrink to SmallestSize but a short one does not grow.
    for (Text* t : {caption, value}) {
        t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        t->SetBestFit(true, Theme::SmallestSize, t->fontSize());
    }
    return {row, caption, value};
}

AircraftInfoPanel* BuildInfoPanel(GameObject& sheet) {
    GameObject* panel = FleetLayout::Panel(sheet, "InfoPanel", {310, 0}, {ColumnWidth, 520}, Theme::White,
                                           Theme::RadiusMedium);
    auto* info = panel->AddComponent<AircraftInfoPanel>();
    Line lines[InfoRows];
    for (int i = 0; i < InfoRows; ++i) {
        lines[i] = InfoLine(*panel, i);
        info->captionTexts[static_cast<std::size_t>(i)] = lines[i].caption;
    }
    // The seats of each class behind its mark; business and first in a group of their own.
    GameObject& seats = *lines[Seats].row;
    // This row shows marks and numbers in place of one figure, so the value text that InfoLine
    // made for it is switched off.
    lines[Seats].value->gameObject().SetActive(false);
    info->upperClassGroup = UiKit::Node(seats, "UpperClasses");
    for (int c = 0; c < 3; ++c) {
        // Class 0 hangs on the row itself and stays visible; 1 and 2 hang on upperClassGroup, so a
        // single SetActive in Refresh hides both.
        GameObject& parent = c == 0 ? seats : *info->upperClassGroup;
        const float x = -20 + 100.0f * static_cast<float>(c);
        info->classMarks[static_cast<std::size_t>(c)] =
            FleetLayout::Face(parent, fmt::format("Mark{}", c), {x, 0}, {16, 16}, TypeCardKit::ClassColour(c), 8);
        Text* t = FleetLayout::Label(parent, fmt::format("Seats{}", c), {x + 48, 0}, {76, InfoRowHeight - 4},
                                     Theme::BodySize - 2, Theme::Ink, TextAnchor::MiddleLeft);
        t->SetFontStyle(engine::FontStyle::Bold);
        t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        t->SetBestFit(true, Theme::SmallestSize, t->fontSize());
        info->seatTexts[static_cast<std::size_t>(c)] = t;
    }
    info->valueText = lines[Value].value;
    info->leaseGroup = lines[Lease].row;
    info->leaseText = lines[Lease].value;
    info->lifeText = lines[Life].value;
    info->conditionGroup = lines[Condition].row;
    info->conditionText = lines[Condition].value;
    info->refitText = lines[Refit].value;
    info->optionsText = lines[Options].value;
    info->rangeText = lines[Range].value;
    info->speedText = lines[Speed].value;
    info->fuelText = lines[Fuel].value;
    info->capacityText = lines[Capacity].value;

    info->cabinButton = FleetLayout::ButtonAt(*panel, "CabinButton", "", {-135, -220}, {250, 56});
    info->optionsButton = FleetLayout::ButtonAt(*panel, "OptionsButton", "", {135, -220}, {250, 56});
    info->cabinButton->onClick.AddListener(*info, [info] { info->OpenCabinEditor(); });
    info->optionsButton->onClick.AddListener(*info, [info] { info->OpenOptions(); });
    return info;
}

GameObject* BuildScreen() {
    const FleetLayout::Frame frame = FleetLayout::ScreenFrame("AircraftDetailScreen");
    // LoadTexts and Refresh use the text pointers stored from here on without checking them, so
    // each must be set before Start runs.
    auto* screen = frame.root->AddComponent<AircraftDetailScreen>();
    GameObject& sheet = *frame.sheet;
    screen->titleText = frame.heading;
    frame.close->onClick.AddListener(*screen, [screen] { screen->OnCloseButton(); });
    frame.help->onClick.AddListener(*screen, [screen] { screen->OnHelpButton(); });

    screen->typeNameText = FleetLayout::Label(sheet, "TypeName", {LeftX, 245}, {ColumnWidth, 40}, Theme::HeadingSize - 8,
                                              Theme::Teal, TextAnchor::MiddleLeft);
    screen->typeNameText->SetFontStyle(engine::FontStyle::Bold);
    screen->typeNameText->SetBestFit(true, Theme::BodySize, Theme::HeadingSize - 8);
    screen->statusText = FleetLayout::Label(sheet, "Status", {LeftX - 70, 200}, {ColumnWidth - 140, 34}, Theme::BodySize,
                                            Theme::Ink, TextAnchor::MiddleLeft);
    screen->statusText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    screen->statusText->SetBestFit(true, Theme::SmallestSize, Theme::BodySize);
    screen->routeButton = FleetLayout::ButtonAt(sheet, "RouteButton", "", {LeftX + ColumnWidth / 2 - 70, 200}, {140, 44},
                                                Theme::BodySize);
    screen->routeButton->onClick.AddListener(*screen, [screen] { screen->OnRouteButton(); });

    // The frame the model view turns the aircraft in, and the type's size under it.
    screen->modelFrame = FleetLayout::EmptyFrame(sheet, std::string(AircraftDetailScreen::ModelFrameName),
                                                 {LeftX, -15}, {ColumnWidth, 360});
    for (int i = 0; i < 3; ++i) {
        const float x = LeftX - ColumnWidth / 2 + ColumnWidth / 6 + ColumnWidth / 3 * static_cast<float>(i);
        screen->sizeCaptions[static_cast<std::size_t>(i)] = FleetLayout::Label(
            sheet, fmt::format("SizeCaption{}", i), {x, -214}, {ColumnWidth / 3 - 8, 26}, Theme::SmallSize, Theme::Ink);
        screen->sizeTexts[static_cast<std::size_t>(i)] = FleetLayout::Label(
            sheet, fmt::format("Size{}", i), {x, -240}, {ColumnWidth / 3 - 8, 30}, Theme::BodySize - 2, Theme::Ink);
        screen->sizeTexts[static_cast<std::size_t>(i)]->SetFontStyle(engine::FontStyle::Bold);
    }

    screen->infoPanel = BuildInfoPanel(sheet);
    // Under the outer edges of the two halves.
    screen->backButton = FleetLayout::WayBackAt(sheet, "BackButton", {LeftX - ColumnWidth / 2 + 140, -300}, {280, 60});
    screen->sellButton = FleetLayout::ButtonAt(sheet, "SellButton", "", {-LeftX + ColumnWidth / 2 - 140, -300}, {280, 60});
    screen->backButton->onClick.AddListener(*screen, [screen] { screen->OnBackButton(); });
    screen->sellButton->onClick.AddListener(*screen, [screen] { screen->OnSellButton(); });
    return frame.root;
}

void SetCaption(engine::Button* button, const std::string& text) {
    if (Text* caption = button ? UiKit::Caption(*button) : nullptr) caption->SetText(text);
}

void Show(engine::Button* button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

}  // namespace

void AircraftDetailScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

int AircraftDetailScreen::company() const { return manager ? FleetListRules::Company(*manager) : 0; }

// The pointer leads into the fleet's own storage, so it has to be looked up again after anything
// that changes the fleet. Null covers a missing manager, an index outside the fleet (-1 once no
// aircraft is left) and a typeIndex the type table lacks; that last check lets Refresh index
// aircraftTypes directly.
const Aircraft* AircraftDetailScreen::Shown() const {
    if (!manager) return nullptr;
    const int c = company();
    const int32_t i = manager->selection.aircraft;
    if (i < 0 || i >= manager->FleetSize(c)) return nullptr;
    const Aircraft& a = manager->fleets[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
    return manager->aircraftTypes.Contains(a.typeIndex) ? &a : nullptr;
}

void AircraftDetailScreen::Start() {
    if (!manager) return;
    LoadTexts();
    // The panel destroys this whole screen when it leaves for the cabin editor or the options
    // screen, so it needs the root.
    infoPanel->SetOpener(&gameObject());
    // Has to come before ShowModel and Refresh, which both read the selection through Shown.
    if (!manager->routePlan.detailFromRouteScreen) FleetListRules::SelectShown(*manager);
    // The view is named before ShowModel runs, because ShowModel finds it by ModelChildName under
    // modelFrame; if no prefab loads, the frame stays empty.
    if (auto prefab = engine::Resources::LoadPrefab(ModelViewPath))
        if (GameObject* view = engine::Instantiate(*prefab, &modelFrame->transform()))
            view->SetName(std::string(ModelChildName));
    ShowModel();
    Refresh();
}

void AircraftDetailScreen::LoadTexts() {
    textTable = FleetLayout::LoadTexts(FleetLayout::FleetTablePrefix, manager);
    optionNames = FleetLayout::LoadTexts(AircraftOptionsScreen::TablePrefix, manager);
    titleText->SetText(textTable.Get("detail_title"));
    // The sell button is left out here: its caption depends on the aircraft, so Refresh sets it.
    SetCaption(routeButton, textTable.Get("route"));
    SetCaption(backButton, textTable.Get("back"));
    SetCaption(infoPanel->cabinButton, textTable.Get("cabin"));
    SetCaption(infoPanel->optionsButton, textTable.Get("options"));
    for (std::size_t i = 0; i < infoPanel->captionTexts.size(); ++i)
        infoPanel->captionTexts[i]->SetText(textTable.Get(InfoKeys[i]));
    for (std::size_t i = 0; i < sizeCaptions.size(); ++i)
        sizeCaptions[i]->SetText(textTable.Get(fmt::format("size_caption_{}", i)));
}

void AircraftDetailScreen::ShowModel() {
    engine::Transform* view = modelFrame->transform().Find(ModelChildName);
    if (!view) return;
    const bool shown = Shown() != nullptr;
    view->gameObject().SetActive(shown);
    // Sent on each call that has an aircraft to show, so the view can follow a selection that
    // changed after a removal.
    if (shown) view->gameObject().SendMessage(ModelShowMessage, engine::SendMessageOptions::DontRequireReceiver);
}

// Fills the screen from the current state and keeps nothing between calls, so it can be repeated;
// textTable and optionNames must be loaded first.
void AircraftDetailScreen::Refresh() {
    const Aircraft* shown = Shown();
    // The right half, with its cabin and options buttons, goes as a whole, so the empty case below
    // has only the left half and the sell button to clear.
    infoPanel->gameObject().SetActive(shown != nullptr);
    if (!shown) {
        // Nothing left at this position: an empty screen until it is left.
        typeNameText->SetText("");
        statusText->SetText("");
        for (Text* t : sizeTexts) t->SetText("");
        for (engine::Button* b : {routeButton, sellButton}) Show(b, false);
        return;
    }
    const GameManager& gm = *manager;
    const Aircraft& a = *shown;
    const int c = company();
    const AircraftType& t = gm.aircraftTypes[static_cast<std::size_t>(a.typeIndex)];
    typeNameText->SetText(t.name);

    switch (FleetListRules::StatusOf(gm, c, a)) {
        case Status::OnOrder:
            statusText->SetColor(Theme::Teal);
            statusText->SetText(textTable.Get("status_on_order"));
            break;
        case Status::Waiting:
            statusText->SetColor(Theme::Teal);
            statusText->SetText(textTable.Get("status_waiting"));
            break;
        case Status::Idle:
            statusText->SetColor(Theme::Bad);
            statusText->SetText(textTable.Get("status_idle"));
            break;
        case Status::OnRoute: {
            // RouteOf is negative for an aircraft on no route, so this index relies on StatusOf
            // answering OnRoute only when there is one.
            const Route& r = gm.routes[static_cast<std::size_t>(c)][static_cast<std::size_t>(fleet_edits::RouteOf(gm, c, a))];
            statusText->SetColor(Theme::Ink);
            statusText->SetText(gm.airports[static_cast<std::size_t>(r.airports[0])].name +
                                textTable.Get("route_separator") +
                                gm.airports[static_cast<std::size_t>(r.airports[1])].name);
            break;
        }
    }

    AircraftInfoPanel& info = *infoPanel;
    // For a type without cabin classes, seats[0] is its freight load: it gets the freight unit and
    // a teal mark in place of the class colour.
    const bool passenger = t.cabinClasses != 0;
    info.upperClassGroup->SetActive(passenger);
    info.classMarks[0]->SetColor(passenger ? TypeCardKit::ClassColour(0) : Theme::Teal);
    info.seatTexts[0]->SetText(passenger ? std::to_string(a.seats[0])
                                         : fmt::format("{}{}", a.seats[0], textTable.Get("freight_unit")));
    for (int k = 1; k < 3; ++k) info.seatTexts[static_cast<std::size_t>(k)]->SetText(std::to_string(a.seats[k]));

    const std::string& money = textTable.Get("money");
    // The value and lease rows change together: a bookValue of 0 puts the leased text here and
    // turns the lease row on.
    info.valueText->SetText(a.bookValue != 0 ? TextTable::Insert(money, {NumberFormat::FormatMoney(a.bookValue)})
                                             : textTable.Get("leased"));
    info.leaseGroup->SetActive(a.bookValue == 0);
    info.leaseText->SetText(TextTable::Insert(textTable.Get("lease_rate"), {NumberFormat::FormatMoney(a.leaseRate)}));
    info.lifeText->SetText(TextTable::Insert(textTable.Get("months"), {std::to_string(a.serviceLifeMonths)}));
    // At 0 months the figure turns to the Bad colour, and ButtonsOf stops offering the cabin and
    // the options.
    info.lifeText->SetColor(a.serviceLifeMonths < 1 ? Theme::Bad : Theme::Ink);
    info.conditionGroup->SetActive(a.deliveryMonths < 1);
    // The condition is divided by 10 to give percent, so 870 shows as 87; an aircraft with 1 or
    // more delivery months has its row hidden.
    info.conditionText->SetText(a.deliveryMonths < 1 ? fmt::format("{}{}", a.condition / 10, textTable.Get("percent"))
                                                     : std::string());
    const int32_t sinceRefit = AircraftDetailRules::MonthsSinceRefit(gm, a);
    info.refitText->SetText(sinceRefit >= 0
                                ? TextTable::Insert(textTable.Get("months_ago"), {std::to_string(sinceRefit)})
                                : std::string(NoRefit));
    info.optionsText->SetText(AircraftDetailRules::OptionsLine(optionNames, textTable.Get("no_options"), a));
    // The range is held in kilometres and converted only for display, when optionValuePrimary is
    // not 0.
    info.rangeText->SetText(gm.optionValuePrimary != 0
                                ? NumberFormat::FormatInt(GameManager::KmToMiles(a.range)) + textTable.Get("miles")
                                : NumberFormat::FormatInt(a.range) + textTable.Get("km"));
    info.speedText->SetText(TextTable::Insert(textTable.Get("speed"), {fmt::format("{:.2f}", a.speed)}));
    info.fuelText->SetText(fmt::format("{:.2f}", a.fuelEfficiency));
    info.capacityText->SetText(NumberFormat::FormatInt(t.seats));
    // The order A, C, B has to match size_caption_0 to size_caption_2, which label these three
    // columns.
    const float sizes[3] = {t.sceneValueA, t.sceneValueC, t.sceneValueB};
    for (std::size_t i = 0; i < sizeTexts.size(); ++i)
        sizeTexts[i]->SetText(TextTable::Insert(textTable.Get("size"), {fmt::format("{:.1f}", sizes[i])}));

    const AircraftDetailRules::Buttons buttons = AircraftDetailRules::ButtonsOf(gm, c, a);
    Show(routeButton, buttons.route);
    Show(info.cabinButton, buttons.cabin);
    Show(info.optionsButton, buttons.options);
    Show(sellButton, buttons.sell);
    // Indexed by SellCaption, so the keys must keep the enum's order: GiveBack, SellWaiting, Sell.
    const char* sellKeys[] = {"give_back", "sell_waiting", "sell"};
    SetCaption(sellButton, textTable.Get(sellKeys[static_cast<int>(AircraftDetailRules::SellCaptionOf(a))]));
}

void AircraftDetailScreen::OnSellButton() {
    const Aircraft* a = Shown();
    // The rules are asked again at the press, since the button's visibility dates from the last
    // Refresh.
    if (!a || !AircraftDetailRules::ButtonsOf(*manager, company(), *a).sell) return;
    // A lease is only asked about here; the aircraft is given back in OnMessageYes. An owned one
    // is left to the sale panel, which reports back through SoldMessage and SaleClosedMessage.
    if (a->bookValue == 0) {
        ShowMessage(DialogKind::Question, MessageId::AskReturnLease);
        return;
    }
    manager->PlaySound(SoundId::ListAction);
    FleetLayout::Open(SalePanelPath);
}

void AircraftDetailScreen::OnMessageYes() {
    PanelBase::OnMessageYes();
    // Only a yes to the lease question may give the aircraft back, so the dialog's message id is
    // checked before acting.
    if (!manager || manager->dialogMessageId != MessageId::AskReturnLease) return;
    if (const auto done = actions::Perform(*manager, ReturnLeasedAircraft{manager->selection.aircraft}); !done.ok()) {
        ShowRefusal(DialogKind::Error, done.verdict);
        return;
    }
    // The notice is started before the screen moves on to the aircraft now at this position; when
    // it closes, OnMessageClosed goes back as the back button does.
    StartNamedCoroutine(DialogKind::Information, MessageId::AircraftLeftFleet, 1);
    OnAircraftRemoved();
}

void AircraftDetailScreen::OnMessageClosed() {
    PanelBase::OnMessageClosed();
    if (manager && manager->dialogMessageId == MessageId::AircraftLeftFleet) OnBackButton();
}

void AircraftDetailScreen::OnAircraftRemoved() {
    if (!manager) return;
    // AfterRemoval comes first so that SelectShown picks from the list as it now stands. If that
    // fails, -1 makes Shown return null, and the two calls below hide the model and blank the
    // figures.
    FleetListRules::AfterRemoval(*manager);
    if (!FleetListRules::SelectShown(*manager)) manager->selection.aircraft = -1;
    ShowModel();
    Refresh();
}

void AircraftDetailScreen::OnBackButton() {
    if (!manager) return;
    manager->PlaySound(SoundId::Confirm);
    // Either flag sends the player back to the route screen; otherwise the fleet list opens and is
    // sent ReturnMessage.
    if (manager->routePlan.planning || manager->routePlan.detailFromRouteScreen) {
        OpenScreen(ScreenPaths::NewRoute);
    } else if (GameObject* list = OpenScreen(FleetListScreen::PrefabPath)) {
        list->SendMessage(FleetListScreen::ReturnMessage, engine::SendMessageOptions::DontRequireReceiver);
    }
    Leave();
}

void AircraftDetailScreen::OnCloseButton() {
    if (manager) manager->PlaySound(SoundId::Close);
    Leave();
}

void AircraftDetailScreen::OnHelpButton() { FleetLayout::OpenHelp(manager, HelpTopic); }

void AircraftDetailScreen::OnRouteButton() {
    const Aircraft* a = Shown();
    if (!a || !AircraftDetailRules::ButtonsOf(*manager, company(), *a).route) return;
    manager->PlaySound(SoundId::Select);
    // The route and the flag are set before RouteInfo opens, so both are in place when it starts.
    manager->selection.route = fleet_edits::RouteOf(*manager, company(), *a);
    manager->screens.routeInfoFromAircraft = true;
    engine::Behaviour* root = GlobalRegistry::hudRoot.get();
    OpenScreen(ScreenPaths::RouteInfo, root ? &root->transform() : nullptr);
    Leave();
}

void AircraftDetailScreen::Leave() { GameObject::Destroy(&gameObject()); }

// ---- the info panel ----

void AircraftInfoPanel::SetOpener(GameObject* screen) {
    opener = screen ? screen->handle() : engine::Handle<GameObject>();
}

void AircraftInfoPanel::OpenCabinEditor() {
    if (!manager) return;
    const int32_t i = manager->selection.aircraft;
    // The index is checked against the player's fleet, not company()'s, because that is the fleet
    // read below; ButtonsOf offers the cabin only while that fleet is viewed.
    if (i < 0 || i >= manager->FleetSize(GameConstants::PlayerCompany)) return;
    manager->order.refit = true;
    CabinPlan::LoadFromAircraft(*manager, manager->fleets[GameConstants::PlayerCompany][static_cast<std::size_t>(i)]);
    manager->cabin.singleAircraft = true;
    FleetLayout::Open(CabinLayoutScreen::PrefabPath);
    // This panel is part of the screen being destroyed, so this stays the last step, after the
    // editor is open.
    if (GameObject* screen = opener.get()) GameObject::Destroy(screen);
}

void AircraftInfoPanel::OpenOptions() {
    if (!manager) return;
    // Both flags are written, so whatever an earlier order left in them does not carry over into
    // this refit.
    manager->order.purchase = false;
    manager->order.refit = true;
    FleetLayout::Open(AircraftOptionsScreen::PrefabPath);
    if (GameObject* screen = opener.get()) GameObject::Destroy(screen);
}

const engine::MessageTable& AircraftDetailScreen::Messages() const {
    // Built on the first call and shared by all instances. The PanelBase table is included so that
    // its messages are still handled here, and the two names the sale panel sends are mapped to
    // this screen's methods.
    static const engine::MessageTable table =
        engine::MessageTable::For<AircraftDetailScreen>()
            .Include(PanelBase::Messages())
            .On(std::string(SoldMessage), &AircraftDetailScreen::OnAircraftSold)
            .On(std::string(SaleClosedMessage), &AircraftDetailScreen::OnSaleClosed);
    return table;
}
