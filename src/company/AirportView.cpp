/*
 * Builds and runs the airport screen: a detail panel, a table of slot and facility rows, a bottom
 * bar and a separate route plan panel. The build functions store widget pointers and text keys in
 * the view; LayOut later picks airport or route plan mode from the manager's flags, and the
 * refresh methods copy figures from AirportViewRules into the rows. Button handlers open dialogs
 * through OpenOver or return to the map through Leave and BackToHud. The toggle slides the panels
 * aside to uncover the 3D airport, and stored home positions bring them back.
 */
#include "company/AirportView.h"

#include <fmt/format.h>

#include "company/AirportDetailPanel.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/GameHud.h"
#include "ui/HudSwitcher.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;
using Facility = AirportViewRules::Facility;

namespace {

constexpr std::string_view HeldGlyph = "\xe2\x9c\x93";  // a check mark
constexpr std::string_view NoneGlyph = "+";
constexpr std::string_view PlanSeparator = " \xe2\x80\x94 ";

// The layout, in canvas units: the detail panel on the left, the airport's
// summary (the map's, 802 x 110 at the top right under the status bar) above
// the rows on the right,
// the ways out along the bottom.
constexpr float Inset = 16;
// The company status bar stays over the map along the top.
constexpr float Top = 72;
// Detail panel, rows and three insets fill the 1280 canvas: 1280 - 430 - 48 leaves 802 for the
// rows. A change here also changes the usage column, which takes what is left of RowsWidth.
constexpr float DetailWidth = 430;
constexpr float RowsWidth = 1280 - DetailWidth - 3 * Inset;
constexpr float SummaryHeight = 110;
// The summary ends at 72 + 110 = 182 and the rows start one gap below it. The view does not size
// the summary, so SummaryHeight has to be kept equal to its real height by hand.
constexpr float RowsTop = Top + SummaryHeight + Theme::Gap;
constexpr float RowPitch = 56, RowHeight = 46, HeaderHeight = 34;
constexpr float BarWidth = 84;
constexpr float BottomBarHeight = Theme::ButtonHeight;
constexpr float PanelBottom = 720 - 2 * Inset - BottomBarHeight;
constexpr float PanelHeight = PanelBottom - Top;

struct Column {
    float x, width;
};
// The columns must not overlap: name 16 to 266, fee 278 to 442, flights 446 to 530, count 534 to
// 630, bar 636 to 720. Usage takes the rest, 802 - 726 - 16 = 60, and ends at 786, one inset from
// the edge.
constexpr Column NameColumn{Inset, 250}, FeeColumn{278, 164}, FlightsColumn{446, 84}, CountColumn{534, 96},
    BarColumn{636, BarWidth}, UsageColumn{726, RowsWidth - 726 - Inset};

GameObject* Placed(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place(anchor, anchor, position, size);
    return o;
}

// A node placed from the top left of its parent.
GameObject* TopLeft(GameObject& parent, const std::string& name, Vector2 topLeft, Vector2 size) {
    // Callers give y downwards from the top, while canvas positions grow upwards, hence the sign:
    // {16, 72} becomes {16, -72}.
    return Placed(parent, name, {0, 1}, {topLeft.x, -topLeft.y}, size);
}

Text* Line(GameObject& parent, const std::string& name, Vector2 topLeft, Vector2 size, int fontSize,
           engine::Color colour = Theme::OnDark, TextAnchor align = TextAnchor::MiddleLeft) {
    Text* t = UiKit::Label(*TopLeft(parent, name, topLeft, size), "Text", "", fontSize, colour, align);
    // One line, smaller when it must.
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // fontSize is the upper limit. Text too long for the node shrinks towards SmallestSize, so a
    // longer translation does not need a new layout.
    t->SetBestFit(true, Theme::SmallestSize, fontSize);
    return t;
}

engine::Button* Action(GameObject& parent, const std::string& name, Vector2 topLeft, Vector2 size,
                       engine::Color face) {
    engine::Button* b = UiKit::ColouredButton(parent, name, "", Theme::BodySize, face);
    b->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size);
    UiKit::Caption(*b)->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    UiKit::Caption(*b)->SetBestFit(true, Theme::SmallestSize, Theme::BodySize);
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    return b;
}

// A display-only bar: a track and its fill.
engine::Slider* Bar(GameObject& parent, const std::string& name, Vector2 topLeft, engine::Image** fillImage) {
    GameObject* o = TopLeft(parent, name, topLeft, {BarWidth, RowHeight});
    GameObject* track = UiKit::Node(*o, "Track");
    track->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {BarWidth, 14});
    UiKit::Face(*track, Theme::Glass, 7);
    GameObject* fill = UiKit::Node(*track, "Fill");
    // With both anchors at the left edge and a zero size delta the fill has no width, so the bar
    // is empty until the slider sets it.
    fill->rectTransform()->SetAnchors({0, 0}, {0, 1});
    fill->rectTransform()->SetSizeDelta({0, 0});
    *fillImage = UiKit::Face(*fill, Theme::Lime, 7);
    auto* slider = o->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->rectTransform());
    slider->SetMaxValue(1);
    slider->SetInteractable(false);
    return slider;
}

// Builds one line of the table and returns its widgets. Flights and bar widgets are made on
// request, and Fill skips those that are null. The click listener is left to the caller, as the
// slot, counted and switch rows call different handlers.
AirportView::Row MakeRow(GameObject& plate, const std::string& name, float top, bool withFlights, bool withBar) {
    AirportView::Row r;
    engine::Button* b = UiKit::Button(plate, name + "Button", "", Theme::BodySize);
    b->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {NameColumn.x, -top}, {NameColumn.width, RowHeight});
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    Text* caption = UiKit::Caption(*b);
    caption->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {50, 0}, {NameColumn.width - 60, RowHeight});
    caption->SetAlignment(TextAnchor::MiddleLeft);
    caption->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    caption->SetBestFit(true, Theme::SmallestSize, Theme::BodySize);
    GameObject* mark = Placed(b->gameObject(), "Mark", {0, 0.5f}, {8, 0}, {32, 32});
    mark->rectTransform()->SetPivot({0, 0.5f});
    r.button = b;
    r.mark = UiKit::Face(*mark, Theme::Well, 16);
    r.markGlyph = UiKit::Label(*mark, "Glyph", "", Theme::BodySize, Theme::Ink);
    r.markGlyph->SetFontStyle(engine::FontStyle::Bold);
    const float y = top;
    r.feeText = Line(plate, name + "Fee", {FeeColumn.x, y}, {FeeColumn.width, RowHeight}, Theme::BodySize);
    if (withFlights)
        r.flightsText = Line(plate, name + "Flights", {FlightsColumn.x, y}, {FlightsColumn.width, RowHeight},
                             Theme::BodySize);
    if (withBar) {
        r.countText = Line(plate, name + "Count", {CountColumn.x, y}, {CountColumn.width, RowHeight}, Theme::BodySize);
        r.bar = Bar(plate, name + "Bar", {BarColumn.x, y}, &r.barFill);
        r.usageText = Line(plate, name + "Usage", {UsageColumn.x, y}, {UsageColumn.width, RowHeight},
                           Theme::BodySize, Theme::OnDark, TextAnchor::MiddleRight);
    }
    return r;
}

// Builds the detail panel from top to bottom and hands its widgets to two owners: figures go to
// AirportDetailPanel, while captions that depend on the language alone go to view.fixedTexts. Has
// to run before BuildBottomBar, which uses the panel pointer set here.
void BuildDetailPanel(GameObject& root, AirportView& view) {
    GameObject* plate = TopLeft(root, "AirportDetail", {Inset, Top}, {DetailWidth, PanelHeight});
    UiKit::Face(*plate, Theme::Plate, Theme::RadiusLarge)->SetRaycastTarget(true);
    auto* panel = plate->AddComponent<AirportDetailPanel>();
    view.detailPanel = panel;
    const float w = DetailWidth - 2 * Theme::Margin;
    const float m = Theme::Margin;
    panel->nameText = Line(*plate, "Name", {m, 16}, {w - 56, 44}, Theme::ButtonSize);
    panel->nameText->SetFontStyle(engine::FontStyle::Bold);
    panel->helpButton = Action(*plate, "HelpButton", {DetailWidth - m - 44, 18}, {44, 44}, Theme::Teal);
    UiKit::Caption(*panel->helpButton)->SetText("?");
    panel->helpButton->onClick.AddListener(*panel, [panel] { panel->OnHelpButton(); });
    panel->levelText = Line(*plate, "Level", {m, 62}, {120, 30}, Theme::BodySize, Theme::Yellow);
    panel->ownerText = Line(*plate, "Owner", {m + 130, 62}, {w - 130, 30}, Theme::BodySize, Theme::OnDark,
                            TextAnchor::MiddleRight);

    panel->labelA = Line(*plate, "SlotsCaption", {m, 104}, {w, 26}, Theme::SmallSize, Theme::Yellow);
    // The capacity follows the figure in use; it keeps its own y.
    panel->slotsHeldText = Line(*plate, "SlotsHeld", {m, 130}, {w, 34}, Theme::BodySize);
    // Both slot texts start at the same place and read as one line, so best fit is turned off to
    // keep them at BodySize; shrunk separately, they could differ in size.
    panel->slotsHeldText->SetBestFit(false);
    panel->slotsHeldText->SetFontStyle(engine::FontStyle::Bold);
    panel->slotCapacityText = Line(*plate, "SlotCapacity", {m, 130}, {w, 34}, Theme::BodySize);
    panel->slotCapacityText->SetBestFit(false);
    for (Text* t : {panel->slotsHeldText, panel->slotCapacityText})
        t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);

    struct Figure {
        const char* name;
        const char* key;
        Text** value;
    };
    // Each entry holds the address of a panel field, so the loop can store the label it makes
    // straight into it. The figures lie at y 176, 210 and 244, which leaves y at 278 and the
    // routes caption at 286. A fourth figure would push what follows down by 34, towards the
    // buttons fixed to the bottom.
    const Figure figures[] = {{"Passengers", "passengers", &panel->passengersText},
                              {"Freight", "freight", &panel->freightText},
                              {"RouteEnds", "route_ends", &panel->routeCountText}};
    float y = 176;
    for (const Figure& f : figures) {
        Text* caption = Line(*plate, std::string(f.name) + "Caption", {m, y}, {w * 0.6f, 30}, Theme::SmallSize);
        view.fixedTexts.emplace_back(caption, f.key);
        *f.value = Line(*plate, f.name, {m + w * 0.6f, y}, {w * 0.4f, 30}, Theme::BodySize, Theme::OnDark,
                        TextAnchor::MiddleRight);
        y += 34;
    }
    panel->labelB = Line(*plate, "RoutesCaption", {m, y + 8}, {w, 26}, Theme::SmallSize, Theme::Yellow);
    panel->playerRoutesText = Line(*plate, "PlayerRoutes", {m, y + 34}, {w, 32}, Theme::BodySize);

    // The three businesses: a mark each, lit while the player holds it.
    const float badge = (w - 2 * Theme::Gap) / 3;
    for (int i = 0; i < 3; ++i) {
        GameObject* b = TopLeft(*plate, fmt::format("Business{}", i), {m + (badge + Theme::Gap) * static_cast<float>(i),
                                                                       y + 80},
                                {badge, 40});
        panel->businessImages[static_cast<size_t>(i)] = UiKit::Face(*b, Theme::Glass, Theme::RadiusSmall);
        Text* name = UiKit::Label(*b, "Text", "", Theme::SmallSize, Theme::Ink);
        name->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
        // Text keys count from 1 and images from 0: image 0 goes with business_1.
        view.fixedTexts.emplace_back(name, fmt::format("business_{}", i + 1));
    }

    const float buttonsTop = PanelHeight - Theme::Margin - 2 * Theme::ButtonHeight - Theme::Gap;
    const float half = (w - Theme::Gap) / 2;
    panel->ownershipButton = Action(*plate, "OwnershipButton", {m, buttonsTop}, {half, Theme::ButtonHeight}, Theme::Teal);
    panel->ownershipCaption = UiKit::Caption(*panel->ownershipButton);
    // One button serves for the upgrade and for the airport's own screen, so the choice is made at
    // the click from the current state. Without a manager it falls to OnAirportButton, which
    // returns at once. The captured view refers to the component itself, not to this function's
    // parameter, and so stays valid after the build.
    panel->ownershipButton->onClick.AddListener(view, [&view] {
        if (view.manager && AirportViewRules::OwnershipButtons(*view.manager).look ==
                                AirportViewRules::OwnershipLook::Upgrade)
            view.OpenAirportPanelB();
        else
            view.OnAirportButton();
    });
    panel->ownerButton = Action(*plate, "OwnerButton", {m + half + Theme::Gap, buttonsTop}, {half, Theme::ButtonHeight},
                                Theme::Teal);
    panel->ownerButton->onClick.AddListener(view, [&view] { view.OnAirportButton(); });
    view.fixedTexts.emplace_back(UiKit::Caption(*panel->ownerButton), "manage_airport");
    panel->businessButton = Action(*plate, "BusinessButton", {m, buttonsTop + Theme::ButtonHeight + Theme::Gap},
                                   {half, Theme::ButtonHeight}, Theme::Teal);
    panel->businessButton->onClick.AddListener(view, [&view] { view.OpenAirportPanelA(); });
    view.fixedTexts.emplace_back(UiKit::Caption(*panel->businessButton), "businesses");
    view.companiesButton = Action(*plate, "CompaniesButton",
                                  {m + half + Theme::Gap, buttonsTop + Theme::ButtonHeight + Theme::Gap},
                                  {half, Theme::ButtonHeight}, Theme::Teal);
    view.companiesButton->onClick.AddListener(view, [&view] { view.OpenAirportPanelC(); });
    view.fixedTexts.emplace_back(UiKit::Caption(*view.companiesButton), "companies");
}

void BuildRows(GameObject& root, AirportView& view) {
    GameObject* plate = Placed(root, "Rows", {1, 1}, {-Inset, -RowsTop}, {RowsWidth, PanelBottom - RowsTop});
    view.rowsPanel = plate;
    plate->rectTransform()->SetPivot({1, 1});
    UiKit::Face(*plate, Theme::Plate, Theme::RadiusLarge)->SetRaycastTarget(true);
    const char* heads[][2] = {{"HeadFee", "head_fee"}, {"HeadFlights", "head_flights"}, {"HeadCount", "head_count"},
                              {"HeadUsage", "head_usage"}};
    // The last heading spans bar and usage together: 84 + 60 + 6 for the space between them, 150
    // wide from 636 to 786.
    const Column columns[] = {FeeColumn, FlightsColumn, CountColumn, {BarColumn.x, BarWidth + UsageColumn.width + 6}};
    for (int i = 0; i < 4; ++i)
        view.fixedTexts.emplace_back(Line(*plate, heads[i][0], {columns[i].x, 10}, {columns[i].width, HeaderHeight},
                                          Theme::SmallSize, Theme::Yellow),
                                     heads[i][1]);
    // The slot row starts at 10 + 34 + 4 = 48. The loop adds the pitch before it builds a row, so
    // the facilities follow at 104, 160, 216 and so on.
    float top = 10 + HeaderHeight + 4;
    view.slotRow = MakeRow(*plate, "Slot", top, true, true);
    view.slotRow.button->onClick.AddListener(view, [&view] { view.OnSlotsButton(); });
    view.fixedTexts.emplace_back(UiKit::Caption(*view.slotRow.button), "slots");
    // Names and keys are matched by index with AirportViewRules::Facilities, so the three lists
    // have to change order together. The order is not alphabetical: facility_c stands last, after
    // the maintenance base.
    static constexpr const char* names[] = {"FacilityA", "FacilityB", "FacilityD", "FacilityE", "MaintenanceBase",
                                            "FacilityC"};
    static constexpr const char* keys[] = {"facility_a", "facility_b", "facility_d", "facility_e", "maintenance_base",
                                           "facility_c"};
    for (int i = 0; i < AirportViewRules::FacilityCount; ++i) {
        top += RowPitch;
        const Facility f = AirportViewRules::Facilities[static_cast<size_t>(i)];
        const bool counted = !AirportViewRules::IsSwitch(f);
        // r refers to the row stored in the view, not to a copy. The listeners below capture kind
        // by value, because it ends with this pass of the loop.
        AirportView::Row& r = view.facilityRows[static_cast<size_t>(i)] = MakeRow(*plate, names[i], top, false, counted);
        view.fixedTexts.emplace_back(UiKit::Caption(*r.button), keys[i]);
        const int kind = AirportViewRules::DialogKind(f);
        if (counted)
            r.button->onClick.AddListener(view, [&view, kind] { view.OnFacilityButton(kind); });
        else
            r.button->onClick.AddListener(view, [&view, kind] { view.OnSwitchButton(kind); });
    }
}

void BuildBottomBar(GameObject& root, AirportView& view) {
    const float y = 720 - Inset - BottomBarHeight;
    view.backButton = Action(root, "BackButton", {Inset, y}, {200, BottomBarHeight}, Theme::SecondaryFace);
    view.backButton->onClick.AddListener(view, [&view] { view.OnBackButton(); });
    DialogFrame::Answers(root, {}, {view.backButton});
    view.doneButton = Action(root, "DoneButton", {1280 - Inset - 200, y}, {200, BottomBarHeight}, Theme::Teal);
    view.doneButton->onClick.AddListener(view, [&view] { view.OnDoneButton(); });
    view.routeListButton = Action(root, "RouteListButton", {1280 - Inset - 200 - Theme::Gap - 240, y},
                                  {240, BottomBarHeight}, Theme::SkyBlue);
    view.routeListButton->onClick.AddListener(view, [&view] { view.OnRouteListButton(); });
    // The airport on display: the panels slide aside from the 3D airport behind them.
    view.toggleButton = Action(root, "ToggleButton", {Inset + 200 + Theme::Gap, y}, {240, BottomBarHeight}, Theme::Teal);
    view.toggleButton->onClick.AddListener(view, [&view] { view.OnToggleButton(); });
    // The toggle button's caption changes with propsShown, so ShowToggle sets it and it is not
    // registered as a fixed text here.
    for (auto [button, key] : {std::pair{view.backButton, "back"}, std::pair{view.doneButton, "done"},
                               std::pair{view.routeListButton, "route_list"}})
        view.fixedTexts.emplace_back(UiKit::Caption(*button), key);
    view.detailPanel->planHiddenObject = &view.routeListButton->gameObject();
    view.detailPanel->planHiddenButton = view.doneButton;
}

// Goes straight under the root and not under airportPanel: LayOut switches airportPanel off in the
// mode that shows this panel, and a child would vanish with it.
void BuildRoutePlanPanel(GameObject& root, AirportView& view) {
    GameObject* plate = Placed(root, "RoutePlan", {0.5f, 0}, {0, 96}, {640, 112});
    plate->rectTransform()->SetPivot({0.5f, 0});
    UiKit::Face(*plate, Theme::Plate, Theme::RadiusLarge);
    const float w = 640 - 2 * Theme::Margin;
    view.routePlanLabelA = Line(*plate, "LabelA", {Theme::Margin, 8}, {w / 2, 28}, Theme::SmallSize, Theme::Yellow);
    view.routePlanLabelB = Line(*plate, "LabelB", {Theme::Margin + w / 2, 8}, {w / 2, 28}, Theme::SmallSize,
                                Theme::OnDark, TextAnchor::MiddleRight);
    view.routePlanText = Line(*plate, "Route", {Theme::Margin, 38}, {w, 38}, Theme::ButtonSize);
    view.routePlanText->SetFontStyle(engine::FontStyle::Bold);
    view.routePlanLabelC = Line(*plate, "LabelC", {Theme::Margin, 78}, {w, 26}, Theme::SmallSize);
    view.routePlanPanel = plate;
}

GameObject* BuildPrefab() {
    GameObject* root = GameObject::CreateUI("AirportView");
    root->rectTransform()->Stretch();
    auto* view = root->AddComponent<AirportView>();
    GameObject* airport = UiKit::Node(*root, "AirportPanel");
    view->airportPanel = airport;
    // The 3D airport stands behind the panels; its camera takes the drags between them.
    BuildDetailPanel(*airport, *view);
    BuildRows(*airport, *view);
    BuildBottomBar(*airport, *view);
    BuildRoutePlanPanel(*root, *view);
    view->animator = root->AddComponent<engine::Animator>();
    return root;
}

void SetText(Text* t, const std::string& text) {
    if (t) t->SetText(text);
}

void Look(AirportView::Row& r, bool held) {
    if (r.mark) r.mark->SetColor(held ? Theme::Lime : Theme::Well);
    SetText(r.markGlyph, std::string(held ? HeldGlyph : NoneGlyph));
    if (r.markGlyph) r.markGlyph->SetColor(held ? Theme::Ink : Theme::Teal);
}

engine::Color UsageColour(AirportViewRules::Usage u) {
    switch (u) {
        case AirportViewRules::Usage::Full: return Theme::Red;
        case AirportViewRules::Usage::High: return Theme::Yellow;
        case AirportViewRules::Usage::Low: break;
    }
    return Theme::Lime;
}

void Fill(AirportView::Row& r, const AirportViewRules::Row& row) {
    SetText(r.feeText, row.fee);
    SetText(r.flightsText, row.flights);
    SetText(r.countText, row.count);
    Look(r, row.held);
    // Switch rows have no bar. A row that has one can still hide it, together with its usage text,
    // through barShown.
    if (r.bar) {
        r.bar->gameObject().SetActive(row.barShown);
        r.bar->SetValueWithoutNotify(row.bar);
    }
    if (r.usageText) {
        r.usageText->gameObject().SetActive(row.barShown);
        r.usageText->SetText(row.usage);
    }
    if (r.barFill) r.barFill->SetColor(row.coloured ? UsageColour(row.usageLevel) : Theme::Lime);
}

}  // namespace

void AirportView::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPrefab); }

const engine::MessageTable& AirportView::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<AirportView>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("RefreshAll", &AirportView::RefreshAll)
                                                  .On("SetSceneDresser", &AirportView::SetSceneDresser);
    return table;
}

void AirportView::Awake() {
    FindManager();
    SetUpAnimator();
}

void AirportView::SetUpAnimator() {
    if (!animator) return;
    // The homes are taken before a slide can move the panels. Slide and PutPanelsHome both measure
    // from them, so a home read halfway through a slide would shift the panels for good.
    if (detailPanel) detailHome_ = detailPanel->gameObject().rectTransform()->anchoredPosition();
    if (rowsPanel) rowsHome_ = rowsPanel->rectTransform()->anchoredPosition();
    animator->AddState("Panels", [this] { Slide(false); })
        .AddState("Scene", [this] { Slide(true); })
        .AddBoolTransition("Panels", "Scene", std::string(SceneShownParameter), true)
        .AddBoolTransition("Scene", "Panels", std::string(SceneShownParameter), false);
}

// The detail panel goes out to the left, the rows and the summary to the right.
void AirportView::Slide(bool aside) {
    // Targets are home plus an offset, not the present position plus an offset, so a slide that
    // interrupts another still ends in the right place. The detail panel moves by 430 + 32 = 462,
    // which puts its right edge at -16; the rows move by 834, which puts their left edge at 1296,
    // 16 beyond the canvas.
    const float away = aside ? 1.0f : 0.0f;
    if (detailPanel)
        engine::Tween::AnchorPos(*detailPanel->gameObject().rectTransform(), detailHome_ + Vector2{-(DetailWidth + 2 * Inset), 0} * away, SlideSeconds);
    if (rowsPanel)
        engine::Tween::AnchorPos(*rowsPanel->rectTransform(), rowsHome_ + Vector2{RowsWidth + 2 * Inset, 0} * away, SlideSeconds);
    if (GameObject* summary = summaryPanel.get())
        engine::Tween::AnchorPos(*summary->rectTransform(), summaryHome_ + Vector2{RowsWidth + 2 * Inset, 0} * away, SlideSeconds);
}

void AirportView::PutPanelsHome() {
    const std::pair<engine::RectTransform*, Vector2> panels[] = {
        {detailPanel ? detailPanel->gameObject().rectTransform() : nullptr, detailHome_},
        {rowsPanel ? rowsPanel->rectTransform() : nullptr, rowsHome_},
        {summaryPanel.get() ? summaryPanel.get()->rectTransform() : nullptr, summaryHome_}};
    for (const auto& [panel, home] : panels)
        if (panel) {
            // The running slide has to stop first, or it would carry on towards its own target and
            // move the panel after it was placed.
            engine::Tween::KillTweensOf(*panel);
            panel->SetAnchoredPosition(home);
        }
}

void AirportView::SetSceneDresser(engine::Transform* stage) {
    // A null stage clears the handle. The current state is sent at once, so a dresser that arrives
    // after the toggle was pressed still matches propsShown.
    sceneDresser = stage ? stage->gameObject().handle() : engine::Handle<GameObject>();
    SendDresser(SceneNames::AirportStage::SetDisplayMessage, propsShown ? 1 : 0);
}

void AirportView::SendDresser(std::string_view message, const engine::MessageArg& arg) {
    if (GameObject* dresser = sceneDresser.get())
        dresser->SendMessage(message, arg, engine::SendMessageOptions::DontRequireReceiver);
}

void AirportView::ShowToggle() {
    if (toggleButton) SetText(UiKit::Caption(*toggleButton), strings.Get(propsShown ? "show_panels" : "show_airport"));
}

// Looks for the summary among the children of the view's parent and reads its home when it is
// found. LayOut calls this repeatedly, but a handle already held ends it early, so the home is not
// read again after a slide has moved the summary.
void AirportView::FindSummary() {
    if (summaryPanel) return;
    if (engine::Transform* parent = transform().parent())
        if (engine::Transform* found = parent->Find(SummaryName)) {
            summaryPanel = found->gameObject().handle();
            if (found->gameObject().rectTransform()) summaryHome_ = found->gameObject().rectTransform()->anchoredPosition();
        }
}

void AirportView::LoadTexts() {
    // Skips the work while the language is unchanged, as RefreshTexts calls this on each refresh.
    // After a change the fixed texts and the toggle caption, which share one table, are written
    // anew.
    if (!manager || loadedLanguage == manager->language) return;
    strings = ScreenTexts::Load(TablePrefix, manager->language);
    loadedLanguage = manager->language;
    for (auto& [text, key] : fixedTexts) SetText(text, strings.Get(key));
    ShowToggle();
}

// Switches between the two modes and returns true for airport mode. Otherwise the route plan
// appears, unless the period is over, when neither is shown. The summary lies outside airportPanel
// and so needs its own switch. The caller has to check manager first.
bool AirportView::LayOut() {
    FindSummary();
    const bool airportMode = manager->screens.airportViewOpen;
    if (detailPanel) detailPanel->gameObject().SetActive(airportMode);
    if (GameObject* summary = summaryPanel.get()) summary->SetActive(airportMode);
    if (airportPanel) airportPanel->SetActive(airportMode);
    if (routePlanPanel) routePlanPanel->SetActive(!airportMode && !manager->periodOver);
    return airportMode;
}

void AirportView::OnEnable() {
    if (!manager) return;
    if (LayOut()) {
        SumAirportCounts();
        RefreshTexts();
    } else if (!manager->periodOver) {
        RefreshRoutePlan();
    }
}

// Brings the view up to date: layout and fuel tank count first, then the panels and rows, and the
// 3D stage last, where the message to build the props goes out before the one to show the facility
// objects.
void AirportView::RefreshAll() {
    if (!manager) return;
    // The view may have been laid out for the route plan when it was shown.
    LayOut();
    SumAirportCounts();
    if (detailPanel) detailPanel->Refresh();
    if (GameObject* summary = summaryPanel.get())
        summary->SendMessage("Refresh", {}, engine::SendMessageOptions::DontRequireReceiver);
    RefreshTexts();
    SendDresser(SceneNames::AirportStage::BuildPropsMessage);
    SendDresser(SceneNames::AirportStage::ShowFacilityObjectsMessage);
}

void AirportView::SumAirportCounts() {
    if (manager) totalFuelTanks = AirportViewRules::TotalFuelTanks(*manager);
}

void AirportView::RefreshTexts() {
    if (!manager) return;
    const GameManager& gm = *manager;
    // Has to come before Words::From below, which takes its words from the strings loaded here.
    LoadTexts();
    const AirportViewRules::Buttons buttons = AirportViewRules::ButtonStates(gm);
    if (gm.tutorialActive) engine::Debug::Log(fmt::format("Airport view: tutorial step {}", gm.tutorialStep));
    ButtonLook::Set(slotRow.button, buttons.slots);
    for (size_t i = 0; i < facilityRows.size(); ++i) ButtonLook::Set(facilityRows[i].button, buttons.facilities[i]);

    const AirportViewRules::Words words = AirportViewRules::Words::From(strings);
    Fill(slotRow, AirportViewRules::SlotRow(gm, words));
    // Row and facility share one index, so no lookup is needed. The total of fuel tanks is the one
    // SumAirportCounts stored, so that has to run again before this when the tanks have changed.
    for (size_t i = 0; i < facilityRows.size(); ++i)
        Fill(facilityRows[i], AirportViewRules::FacilityRow(gm, AirportViewRules::Facilities[i], words, totalFuelTanks));
}

void AirportView::RefreshRoutePlan() {
    if (!manager) return;
    const TextTable table = ScreenTexts::Load(RoutePlanTablePrefix, manager->language);
    SetText(routePlanLabelA, table.Get("label_a"));
    SetText(routePlanLabelB, table.Get("label_b"));
    SetText(routePlanLabelC, table.Get("label_c"));
    SetText(routePlanText, AirportViewRules::RoutePlanText(*manager, PlanSeparator));
}

// Opens a dialog over the airport view and returns null if that fails. The flag is raised before
// the screen opens, so code that runs during the opening already sees it. Callers check manager
// first.
GameObject* AirportView::OpenOver(std::string_view path) {
    manager->PlaySound(SoundId::Select);
    manager->screens.airportDialogOpen = true;
    // A window of its own, at its own order: parented under the overlay it
    // would be drawn as part of the map's canvas, beneath the status bar.
    GameObject* opened = OpenScreen(path);
    // A screen that is not there cannot clear the flag when it closes.
    if (!opened) manager->screens.airportDialogOpen = false;
    return opened;
}

void AirportView::OnSlotsButton() {
    // The rule is asked again at the click, because the button's look dates from the last refresh.
    if (!manager || !AirportViewRules::ButtonStates(*manager).slots) return;
    // Kind 0 stands for the slots; counted facilities use 1 to 3 and switches 4 to 6. It is set
    // before the screen opens, so the dialog can read it from the start.
    manager->selection.airportDialogKind = 0;
    OpenOver(ScreenPaths::AirportEntry);
    TutorialHooks::OnEvent(manager, TutorialEvent::SlotsOpened);
}

void AirportView::OnFacilityButton(int kind) {
    // The range is tested before kind - 1 serves as an index, so this order matters. Entry kind -
    // 1 also has to belong to the row that was clicked: kind 1 reads entry 0, which RefreshTexts
    // uses for the first facility row.
    if (!manager || kind < 1 || kind > 3 || !AirportViewRules::ButtonStates(*manager).facilities[kind - 1]) return;
    manager->selection.airportDialogKind = kind;
    OpenOver(ScreenPaths::AirportFacility);
}

void AirportView::OnSwitchButton(int kind) {
    if (!manager || kind < 4 || kind > 6 || !AirportViewRules::ButtonStates(*manager).facilities[kind - 1]) return;
    manager->selection.airportDialogKind = kind;
    OpenOver(ScreenPaths::AirportToggle);
}

// The rules choose between the screen of an owned airport and the purchase. None leaves the click
// without effect or sound, because the sound is played in OpenOver.
void AirportView::OnAirportButton() {
    if (!manager) return;
    switch (AirportViewRules::AirportButtonAction(*manager)) {
        case AirportViewRules::AirportAction::OwnedScreen: OpenOver(ScreenPaths::OwnedAirport); break;
        case AirportViewRules::AirportAction::Purchase: OpenOver(ScreenPaths::AirportPurchase); break;
        case AirportViewRules::AirportAction::None: break;
    }
}

void AirportView::OpenAirportPanelA() {
    if (manager && AirportViewRules::CanTrade(*manager)) OpenOver(ScreenPaths::AirportTrade);
}

void AirportView::OpenAirportPanelB() {
    if (manager && AirportViewRules::CanUpgrade(*manager)) OpenOver(ScreenPaths::AirportUpgrade);
}

void AirportView::OpenAirportPanelC() {
    if (manager) OpenOver(ScreenPaths::AirportCompanies);
}

void AirportView::Leave(int sound) {
    manager->PlaySound(sound);
    manager->screens.airportViewOpen = false;
    manager->screens.airportDialogOpen = false;
    // The next airport opens with its panels in place: the view hides now,
    // before its slide back could run.
    if (propsShown) {
        // OnToggleButton sets propsShown, the stage, the animator and the caption back;
        // PutPanelsHome then ends a slide that this may have started. In the other order that
        // slide would still run after the panels were placed.
        OnToggleButton();
        PutPanelsHome();
    }
}

void AirportView::BackToHud(bool closePopups) {
    GlobalRegistry::Send(GlobalRegistry::mapView, "SetVisible", 0);
    // The route list asks for popups to be closed, while Back and Done leave them. Without a HUD
    // instance this step is skipped.
    if (HudSwitcher* hud = HudSwitcher::instance()) hud->SetVisible(true, closePopups);
}

void AirportView::OnRouteListButton() {
    if (!manager) return;
    Leave(SoundId::Press);
    // The filter and the two source flags are set before the list opens, so it starts with them.
    // The list opens after BackToHud(true); opened earlier, it would already be there when the
    // popups are told to close.
    manager->lists.routes.airportOnly = true;
    manager->screens.routeInfoFromAircraft = false;
    manager->screens.routeInfoFromGlobe = false;
    BackToHud(true);
    OpenScreen(ScreenPaths::RouteList);
}

void AirportView::OnToggleButton() {
    propsShown = !propsShown;
    // Stage, animator and caption are derived from propsShown here, so it has to be flipped first.
    // The view also works without a stage or an animator.
    SendDresser(SceneNames::AirportStage::SetDisplayMessage, propsShown ? 1 : 0);
    if (animator) animator->SetBool(SceneShownParameter, propsShown);
    ShowToggle();
    engine::Debug::Log(fmt::format("Airport view: props shown {}", propsShown));
}

void AirportView::OnBackButton() {
    if (!manager) return;
    GameManager& gm = *manager;
    Leave(SoundId::Confirm);
    BackToHud(false);
    TutorialHooks::OnEvent(&gm, TutorialEvent::AirportViewLeft);
    // The third airport decides which plan opens again: -1 opens RoutePlan, another value
    // RoutePlanB. The flag is cleared afterwards, so the next Back does not reopen the plan.
    if (gm.routePlan.returnToPlan) {
        OpenScreen(gm.routePlan.airports[2] == -1 ? ScreenPaths::RoutePlan : ScreenPaths::RoutePlanB);
        gm.routePlan.returnToPlan = false;
    }
}

void AirportView::OnDoneButton() {
    if (!manager) return;
    GameManager& gm = *manager;
    Leave(SoundId::Close);
    if (AirportViewRules::RouteMilestoneReached(gm)) gm.screens.optionalPanelShown = true;
    // The HUD may be missing from the registry; then the money panel is left out and the remaining
    // steps still run.
    if (auto* hud = GlobalRegistry::Get<GameHud>(GlobalRegistry::gameHud)) hud->ShowMoneyPanel();
    GlobalRegistry::Send(GlobalRegistry::mapCamera, GameHud::CameraRefreshLabels);
    TutorialHooks::OnEvent(&gm, TutorialEvent::AirportViewDone);
    // The globe hid the HUD when it opened the view; the map needs it back.
    BackToHud(false);
}
