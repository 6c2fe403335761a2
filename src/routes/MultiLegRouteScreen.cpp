/*
 * Builds and runs the screen where the service of one flight leg is chosen: the free options, the
 * catering in up to six slots and one paid option. It works in two modes told apart by planning():
 * for a new route it edits leg 0 or 1 of manager->routePlan, otherwise it edits the selected
 * route, copied into leg 0 of the same plan. A choice changes optionChosen or slotItems, Recompute
 * derives the levels and costs from them, and Refresh draws the result; that order has to be kept.
 * Questions are answered in OnMessageYes, and Commit carries out the actions that create or change
 * the route.
 */
#include "routes/MultiLegRouteScreen.h"

#include <string>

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
#include "routes/RouteSetupRules.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/ListKit.h"
#include "state/TextTable.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;
using Rules = RouteServiceRules;
using Kit = RouteScreenKit;

namespace {

constexpr int Player = GameConstants::PlayerCompany;
constexpr float SheetWidth = 1180;
constexpr float Inner = SheetWidth - 2 * Theme::Margin;
constexpr int CellsPerRow = 7;
// Seven cells with six gaps of 8 between them fill the inner width exactly.
constexpr float CellWidth = (Inner - (CellsPerRow - 1) * 8) / CellsPerRow;
constexpr float SectionWidth = (Inner - 2 * Theme::Gap) / 3;
// A section holds 8 of padding at both sides, two slots and 8 between them, hence the 16 and the 8
// taken off before halving.
constexpr float SlotWidth = (SectionWidth - 16 - 8) / 2;
constexpr float ItemWidth = 252;
constexpr float ItemHeight = 54;

// A label under the button's caption line, for a second figure.
Text* SubLabel(engine::Button& b, const std::string& name) {
    // Takes the lower 45% of the button. Raise moves the caption into the upper 55%, so the two
    // must be used together or the texts overlap.
    GameObject* o = UiKit::Node(b.gameObject(), name);
    o->rectTransform()->SetAnchors({0, 0}, {1, 0.45f});
    o->rectTransform()->SetOffsetMin({6, 2});
    o->rectTransform()->SetOffsetMax({-6, 0});
    Text* t = UiKit::Label(*o, "Text", "", Theme::SmallSize, Theme::Good);
    t->SetFontStyle(engine::FontStyle::Bold);
    return t;
}

// Confines the caption to the upper part of the button, to make room for a SubLabel. A button
// without a caption is left as it is.
void Raise(engine::Button& b) {
    if (Text* caption = UiKit::Caption(b)) {
        caption->rectTransform()->SetAnchors({0, 0.45f}, {1, 1});
        caption->rectTransform()->SetOffsetMin({6, 0});
        caption->rectTransform()->SetOffsetMax({-6, -2});
    }
}

// Items 5 to 8, both ends included, have their price in the Watch colour; other numbers, 0 among
// them, get the Good colour. Used for the catalogue and the slots, so an item looks the same in
// both.
engine::Color CostColour(int item) { return item >= 5 && item <= 8 ? Theme::Watch : Theme::Good; }

GameObject* BuildScreen() {
    GameObject* root = ListKit::Screen("MultiLegRouteScreen", MultiLegRouteScreen::SortingOrder);
    GameObject* holder = UiKit::Node(*root, "Panel");
    auto* screen = holder->AddComponent<MultiLegRouteScreen>();
    GameObject* sheet = ListKit::Sheet(*holder, SheetWidth, 60);
    screen->titleText = ListKit::Heading(*sheet, 52, 400);
    screen->helpButton = ListKit::CornerButton(*sheet, "HelpButton", "?", Theme::Teal, {-Theme::Margin, -14}, {64, 48});
    screen->helpButton->onClick.AddListener(*screen, [screen] { screen->OnHelpButton(); });

    // The leg.
    screen->kindBadge = Kit::BadgeAt(*sheet, "Kind", {Theme::Margin, -72}, {180, 40}, Theme::Teal, Theme::OnDark);
    screen->legMarkerText =
        Kit::BadgeAt(*sheet, "LegMarker", {Theme::Margin + 190, -72}, {100, 40}, Theme::Orange, Theme::Ink);
    // Points at the badge around the text, so that hiding it takes away the coloured face along
    // with the words.
    screen->legMarker = &screen->legMarkerText->transform().parent()->gameObject();
    screen->headerText =
        Kit::TextAt(*sheet, "Header", {Theme::Margin + 300, -72}, {560, 40}, Theme::BodySize, Theme::Ink);
    screen->headerText->SetFontStyle(engine::FontStyle::Bold);
    // The left edge is the sheet's width less the margin and the button's own 260, which puts its
    // right edge on the margin.
    screen->paidOptionButton = Kit::ButtonAt(*sheet, "PaidOption", "", {SheetWidth - Theme::Margin - 260, -70},
                                             {260, 44}, Theme::SkyBlue, Theme::BodySize);
    screen->paidOptionButton->onClick.AddListener(*screen, [screen] { screen->AskCommit(); });

    // The free options, two rows of cells.
    screen->labels[0] =
        Kit::TextAt(*sheet, "OptionsLabel", {Theme::Margin, -124}, {600, 34}, Theme::BodySize, Theme::Ink);
    // Cells count from 0 and options from 1, as option 0 has no cell here. Cell 7 starts the
    // second row: 7 % 7 = 0 gives the first column, 7 / 7 = 1 gives y = -212, and a click on it
    // switches option 8.
    for (int c = 0; c < MultiLegRouteScreen::OptionCellCount; ++c) {
        const float x = Theme::Margin + (CellWidth + 8) * static_cast<float>(c % CellsPerRow);
        const float y = -162 - 50 * static_cast<float>(c / CellsPerRow);
        engine::Button* cell = Kit::ButtonAt(*sheet, fmt::format("{}{}", MultiLegRouteScreen::OptionCellPrefix, c), "",
                                             {x, y}, {CellWidth, 44}, Theme::White, Theme::SmallSize);
        const int option = c + 1;
        cell->onClick.AddListener(*screen, [screen, option] { screen->OnOptionCellClick(option); });
        screen->optionCells[static_cast<size_t>(c)] = cell;
    }

    // Catering: three sections of a pair of slots each.
    screen->labels[1] =
        Kit::TextAt(*sheet, "CateringLabel", {Theme::Margin, -270}, {600, 34}, Theme::BodySize, Theme::Ink);
    for (int s = 0; s < 3; ++s) {
        GameObject* section = UiKit::Node(*sheet, fmt::format("Section{}", s));
        section->rectTransform()->Place({0, 1}, {0, 1},
                                        {Theme::Margin + (SectionWidth + Theme::Gap) * static_cast<float>(s), -308},
                                        {SectionWidth, 96});
        UiKit::Face(*section, Theme::Well, Theme::RadiusMedium);
        screen->sections[static_cast<size_t>(s)] = section;
        for (int j = 0; j < 2; ++j) {
            // Slots are numbered through the sections in pairs: section 1 holds slots 2 and 3.
            // slotItems, slotNames and slotCosts are indexed by this number.
            const int slot = 2 * s + j;
            engine::Button* b = Kit::ButtonAt(*section, fmt::format("Slot{}", slot), "",
                                              {8 + (SlotWidth + 8) * static_cast<float>(j), -8}, {SlotWidth, 80},
                                              Theme::White, Theme::SmallSize);
            Raise(*b);
            screen->slotButtons[static_cast<size_t>(slot)] = b;
            screen->slotNames[static_cast<size_t>(slot)] = UiKit::Caption(*b);
            screen->slotCosts[static_cast<size_t>(slot)] = SubLabel(*b, "Cost");
            // A click does not change the slot yet; SelectSlot opens the catalogue and the item
            // picked there fills it.
            b->onClick.AddListener(*screen, [screen, slot] { screen->SelectSlot(slot); });
        }
    }

    // The figures.
    const char* captionNames[] = {"OptionLevelCaption", "OptionCostCaption", "CateringLevelCaption",
                                  "CateringTotalCaption"};
    // Holds the addresses of the members, in the order of captionNames, so the loop can store the
    // text it creates straight into the right one.
    Text** values[] = {&screen->optionLevelText, &screen->optionCostText, &screen->cateringLevelText,
                       &screen->cateringTotalText};
    const float column = Inner / 4;
    for (int i = 0; i < 4; ++i) {
        const float x = Theme::Margin + column * static_cast<float>(i);
        Text* caption =
            Kit::TextAt(*sheet, captionNames[i], {x, -418}, {column - 8, 28}, Theme::SmallSize, Theme::DarkGray);
        // Labels 2 to 5 follow the order of labelKeys in Start, which fills them by index.
        if (i == 0) screen->labels[2] = caption;
        if (i == 1) screen->labels[3] = caption;
        if (i == 2) screen->labels[4] = caption;
        if (i == 3) screen->labels[5] = caption;
        *values[i] =
            Kit::TextAt(*sheet, fmt::format("Value{}", i), {x, -446}, {column - 8, 34}, Theme::BodySize, Theme::Ink);
        (*values[i])->SetFontStyle(engine::FontStyle::Bold);
    }
    screen->summaryText =
        Kit::TextAt(*sheet, "Summary", {Theme::Margin, -494}, {Inner, 34}, Theme::BodySize, Theme::Ink);
    screen->summaryText->SetFontStyle(engine::FontStyle::Bold);
    screen->spendText =
        Kit::TextAt(*sheet, "Spend", {Theme::Margin, -530}, {Inner / 2, 30}, Theme::BodySize, Theme::Ink);
    screen->itemCountText = Kit::TextAt(*sheet, "ItemCount", {Theme::Margin + Inner / 2, -530}, {Inner / 2, 30},
                                        Theme::BodySize, Theme::Ink, TextAnchor::MiddleRight);

    screen->cancelButton = Kit::BottomButton(*sheet, "CancelButton", Theme::Margin, 200, Theme::SecondaryFace, 0);
    screen->nextButton = Kit::BottomButton(*sheet, "NextButton", -Theme::Margin, 220, Theme::Teal, 1);
    // Stands to the left of the next button, past that button's width of 220 and one gap. Start
    // moves it into the next button's place when an existing route is edited.
    screen->applyButton =
        Kit::BottomButton(*sheet, "ApplyButton", -Theme::Margin - 220 - Theme::Gap, 220, Theme::Teal, 1);
    screen->cancelButton->onClick.AddListener(*screen, [screen] { screen->OnCancelButton(); });
    screen->nextButton->onClick.AddListener(*screen, [screen] { screen->OnNextButton(); });
    screen->applyButton->onClick.AddListener(*screen, [screen] { screen->ApplyChanges(); });
    DialogFrame::Answers(*sheet, {screen->nextButton, screen->applyButton}, {screen->cancelButton});

    // The catalogue over the screen, one page at a time.
    GameObject* cat = UiKit::Node(*sheet, "Catalogue");
    // The width is four items with five gaps of 10, 4 * 252 + 50 = 1058. The height is six rows of
    // 62 and 100 for the tabs and the edges, 472.
    cat->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10},
                                {4 * ItemWidth + 5 * 10, 6 * (ItemHeight + 8) + 100});
    // The plate catches clicks itself, so that one landing between two items does not reach the
    // controls it covers.
    UiKit::Face(*cat, Theme::Plate, Theme::RadiusLarge)->SetRaycastTarget(true);
    screen->catalogue = cat;
    for (int p = 0; p < 2; ++p) {
        engine::Button* tab = Kit::ButtonAt(*cat, fmt::format("Tab{}", p), "", {10 + 260 * static_cast<float>(p), -12},
                                            {250, 44}, Theme::Teal, Theme::BodySize);
        tab->onClick.AddListener(*screen, [screen, p] { screen->OpenPage(p); });
        screen->tabs[static_cast<size_t>(p)] = tab;
        GameObject* page = UiKit::Node(*cat, fmt::format("Page{}", p));
        page->rectTransform()->Stretch();
        screen->pages[static_cast<size_t>(p)] = page;
    }
    engine::Button* closeCat = ListKit::CornerButton(*cat, "ClosePage", "\u2715", Theme::SkyBlue, {-10, -12}, {56, 44});
    closeCat->onClick.AddListener(*screen, [screen] { screen->ClosePage(screen->openPage); });
    for (int item = 0; item < Rules::ItemCount; ++item) {
        // Page 0 holds items 1 to PageItems. Page 1 begins with item 0 and goes on with the items
        // after PageItems, so item PageItems + 1 gets place 1. Place 5 is the second column of the
        // second row: x = 10 + 262 = 272, y = -70 - 62 = -132.
        const int page = item >= 1 && item <= MultiLegRouteScreen::PageItems ? 0 : 1;
        const int place = page == 0 ? item - 1 : (item == 0 ? 0 : item - MultiLegRouteScreen::PageItems);
        const float x = 10 + (ItemWidth + 10) * static_cast<float>(place % 4);
        const float y = -70 - (ItemHeight + 8) * static_cast<float>(place / 4);
        engine::Button* row = Kit::ButtonAt(*screen->pages[static_cast<size_t>(page)],
                                            fmt::format("{}{}", MultiLegRouteScreen::ItemRowPrefix, item), "", {x, y},
                                            {ItemWidth, ItemHeight}, Theme::White, Theme::SmallSize);
        Raise(*row);
        SubLabel(*row, "Cost");
        row->onClick.AddListener(*screen, [screen, item] { screen->OnItemChosen(item); });
        screen->itemRows[static_cast<size_t>(item)] = row;
    }
    return root;
}

}  // namespace

void MultiLegRouteScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

// True while a new route is being planned, false when the service of an existing route is edited.
// Without a manager it is false too.
bool MultiLegRouteScreen::planning() const { return manager && manager->routePlan.planning; }

// The leg being edited, as an index into the plan's arrays. For an existing route it is 0 even if
// the route is a second leg, because Setup copies the route's service into entry 0.
int MultiLegRouteScreen::step() const { return planning() && manager->routePlan.leg == 1 ? 1 : 0; }

// Fills the texts that stay the same, loads the choices through Setup, draws them and then adapts
// the buttons to the mode. Without a manager the screen keeps its empty texts.
void MultiLegRouteScreen::Start() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    // The largest type depends on the language: 0, 2 and 3 use 24 for slots and rows, while
    // language 1, for example, uses 25 for slots and 20 for rows. Best fit may still shrink the
    // text from there.
    const bool big = manager->language == 0 || manager->language == 2 || manager->language == 3;
    const int slotSize = big ? 24 : 25;
    const int rowSize = big ? 24 : 20;
    titleText->SetText(table.Get("title"));
    const char* labelKeys[] = {"options_label", "catering_label", "option_level",
                               "option_cost",   "catering_level", "catering_total"};
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->SetText(table.Get(labelKeys[i]));
    for (Text* t : slotNames) t->SetBestFit(true, Theme::SmallestSize, slotSize);
    for (int c = 0; c < OptionCellCount; ++c)
        UiKit::Caption(*optionCells[static_cast<size_t>(c)])->SetText(table.Get(fmt::format("option_{}", c + 1)));
    for (int item = 0; item < Rules::ItemCount; ++item) {
        engine::Button& row = *itemRows[static_cast<size_t>(item)];
        Text* name = UiKit::Caption(row);
        name->SetText(table.Get(fmt::format("item_{}", item)));
        name->SetBestFit(true, Theme::SmallestSize, rowSize);
        // Finds the label that SubLabel made by its path, so the names "Cost" and "Text" have to
        // stay as they are in the builder. Prices do not change while the screen is open and are
        // written once.
        if (engine::Transform* cost = row.transform().Find("Cost/Text"))
            if (auto* t = cost->gameObject().GetComponent<Text>()) {
                t->SetText(NumberFormat::FormatDollars(Rules::ItemCost[static_cast<size_t>(item)]));
                t->SetColor(CostColour(item));
            }
    }
    for (int p = 0; p < 2; ++p)
        UiKit::Caption(*tabs[static_cast<size_t>(p)])->SetText(table.Get(fmt::format("page_{}", p)));
    UiKit::Caption(*nextButton)->SetText(table.Get("next"));
    UiKit::Caption(*cancelButton)->SetText(table.Get("cancel"));
    // The same button means two things: while planning it keeps the leg and goes back to the route
    // setup, otherwise it applies the service to the route.
    UiKit::Caption(*applyButton)->SetText(table.Get(planning() ? "back" : "apply"));

    // Has to precede Refresh, which draws the choices, and the section count below, which needs
    // legDistance.
    Setup();
    Refresh();
    if (!planning()) {
        ButtonLook::Disable(nextButton);
        nextButton->gameObject().SetActive(false);
        // Apply takes the place of next; cancel leaves the service as it was.
        applyButton->gameObject().rectTransform()->SetAnchoredPosition(
            nextButton->gameObject().rectTransform()->anchoredPosition());
    }
    // When the tutorial takes up this event, the three bottom buttons are locked. This comes after
    // the mode has been handled, so it has the last word on them.
    if (TutorialHooks::OnEvent(manager, TutorialEvent::MultiLegOpened)) {
        cancelButton->SetInteractable(false);
        applyButton->SetInteractable(false);
        ButtonLook::Disable(nextButton);
    }
    // The number of catering sections depends on the leg's distance; the ones beyond it are hidden
    // along with their slots.
    const int shown = Rules::SectionCount(legDistance);
    for (int s = 0; s < 3; ++s) sections[static_cast<size_t>(s)]->SetActive(s < shown);
    catalogue->SetActive(false);
}

// Loads the leg's choices into the screen's own fields, starting from nothing chosen. For an
// existing route it first copies the route into leg 0 of the plan, so that the rest of the screen
// can read airports and settings from one place.
void MultiLegRouteScreen::Setup() {
    GameManager& gm = *manager;
    optionChosen = {};
    slotItems = {};
    optionValues = {};
    cateringValues = {};
    const Route* edited = nullptr;
    if (!planning()) {
        // An index outside the player's table is logged and nothing is loaded, so the screen then
        // shows no choices.
        if (gm.selection.route < 0 || gm.selection.route >= gm.RouteTableSize(Player)) {
            engine::Debug::LogError(fmt::format("route service: the player has no route {}", gm.selection.route));
            return;
        }
        edited = &gm.routes[Player][gm.selection.route];
        RouteAssignRules::PlanAirportsFromRoute(gm, gm.selection.route);
        gm.routePlan.leg = 0;
        gm.routePlan.serviceOptions[0] = edited->serviceOption;
        // The route's money field holds the packed catering slots: it is stored as cateringSlots
        // and unpacked by UnpackSlots below.
        gm.routePlan.cateringSlots[0] = edited->money;
        gm.routePlan.serviceSpend[0] = edited->serviceSpend;
        gm.routePlan.serviceLevel[0] = edited->serviceLevel;
    }
    const auto& plan = gm.routePlan.airports;
    // The plan lists up to three airports. With 4, 9 and 12 the first leg runs from 4 to 9 and the
    // second from 9 to 12. A route already open tells its leg by legIndex, where 2 is the second.
    const bool secondLeg = planning() ? step() == 1 : edited->legIndex == 2;
    const int a = secondLeg ? plan[1] : plan[0];
    const int b = secondLeg ? plan[2] : plan[1];
    // An airport number that is not in the table gives a distance of 0 instead of a lookup that
    // cannot succeed.
    legDistance = gm.airports.Contains(a) && gm.airports.Contains(b) ? static_cast<float>(gm.GetDistance(a, b)) : 0.0f;
    // A new leg starts with nothing chosen.
    if (planning() && !gm.routePlan.stepsDone[static_cast<size_t>(step() + 3)]) return;
    optionChosen = Rules::OptionsOfMask(planning() ? gm.routePlan.serviceOptions[step()] : edited->serviceOption);
    slotItems = Rules::UnpackSlots(planning() ? gm.routePlan.cateringSlots[step()] : edited->money);
    Recompute();
}

// Derives levels and costs from the choices and the distance. Call it after a change to
// optionChosen or slotItems and before Refresh, which shows the stored results without checking
// them.
void MultiLegRouteScreen::Recompute() {
    optionValues = Rules::ComputeOptionValues(optionChosen, legDistance);
    cateringValues = Rules::ComputeCateringValues(slotItems, legDistance);
}

// Worked out from the current choices at the call, so it is right even where Recompute has not
// run. Nothing is stored by it.
Rules::LegSettings MultiLegRouteScreen::Settings() const { return Rules::Settle(optionChosen, slotItems, legDistance); }

// Writes to the plan entry given by step(), so it must run before the plan's leg is changed.
void MultiLegRouteScreen::StoreLegSettings() { Rules::StoreLegSettings(*manager, step(), Settings()); }

// Redraws what can change from the current fields and changes no choice itself, so it may be
// called as often as needed.
void MultiLegRouteScreen::Refresh() {
    if (!manager) return;
    const GameManager& gm = *manager;
    const auto& plan = gm.routePlan.airports;
    auto name = [&gm](int a) { return gm.airports.Contains(a) ? gm.airports[a].name : std::string(); };
    const std::string separator = table.Get("separator");
    // The route is looked up with Contains first, because Refresh also runs after Setup has turned
    // down the selected route.
    const bool secondLeg = planning() ? step() == 1
                                      : gm.routes[Player].Contains(gm.selection.route) &&
                                            gm.routes[Player][gm.selection.route].legIndex == 2;
    // A third airport of -1 means a route without a stop. The leg marker is then hidden and the
    // header moves 110 to the left, into the marker's place: 100 for the badge and 10 for the gap.
    if (plan[2] == -1) {
        kindBadge->SetText(table.Get(gm.routePlan.kind == 1 ? "kind_freight" : "kind_passenger"));
        headerText->SetText(name(plan[0]) + separator + name(plan[1]));
        legMarker->SetActive(false);
        headerText->transform().parent()->gameObject().rectTransform()->SetAnchoredPosition({Theme::Margin + 190, -72});
    } else {
        kindBadge->SetText(table.Get("kind_stop"));
        legMarker->SetActive(true);
        headerText->transform().parent()->gameObject().rectTransform()->SetAnchoredPosition({Theme::Margin + 300, -72});
        legMarkerText->SetText(table.Get(secondLeg ? "second_leg" : "first_leg"));
        headerText->SetText(secondLeg ? name(plan[1]) + separator + name(plan[2])
                                      : name(plan[0]) + separator + name(plan[1]));
    }

    const bool bought = optionChosen[Rules::PaidOption];
    UiKit::Caption(*paidOptionButton)->SetText(table.Get(bought ? "paid_option_bought" : "paid_option"));
    static_cast<engine::Image*>(paidOptionButton->targetGraphic())->SetColor(bought ? Theme::Good : Theme::SkyBlue);
    const int a = secondLeg ? plan[1] : plan[0];
    const int b = secondLeg ? plan[2] : plan[1];
    // Whether the option is on offer depends on the two airports of this leg, so the two legs of
    // one plan can differ.
    paidOptionButton->gameObject().SetActive(Rules::PaidOptionOffered(gm, a, b));

    for (int p = 0; p < 2; ++p) UiKit::PaintChosen(tabs[static_cast<size_t>(p)], p == openPage);
    for (int item = 0; item < Rules::ItemCount; ++item) {
        bool held = false;
        // An item already in a slot is greyed in the catalogue, also for the slot that holds it.
        // Item 0, which slots start with, may be in several slots and stays available.
        // OnItemChosen applies the same rule to the click.
        for (int32_t s : slotItems) held = held || (item != 0 && s == item);
        ButtonLook::Set(itemRows[static_cast<size_t>(item)], !held);
    }
    for (int c = 0; c < OptionCellCount; ++c) {
        const bool on = optionChosen[static_cast<size_t>(c + 1)];
        UiKit::PaintChosen(optionCells[static_cast<size_t>(c)], on);
    }

    const std::string suffix = table.Get("suffix");
    const std::string unit = table.Get("unit");
    // The base level is added to the options' figure and left out of the catering figure, so the
    // sum below counts it once: 3.5 for the options and 1.2 for catering give 4.7.
    optionLevelText->SetText(fmt::format("{:.1f}{}", optionValues.level + Rules::BaseLevel, suffix));
    optionCostText->SetText(NumberFormat::FormatCents(optionValues.cost) + unit);
    for (int j = 0; j < Rules::SlotCount; ++j) {
        const int32_t item = slotItems[static_cast<size_t>(j)];
        slotNames[static_cast<size_t>(j)]->SetText(table.Get(fmt::format("item_{}", item)));
        // The item number is clamped to the price table before the lookup: -1 reads the price of
        // item 0.
        slotCosts[static_cast<size_t>(j)]->SetText(
            NumberFormat::FormatDollars(Rules::ItemCost[static_cast<size_t>(std::clamp(item, 0, Rules::ItemCount - 1))]));
        slotCosts[static_cast<size_t>(j)]->SetColor(CostColour(item));
        // The slot being filled is marked while the catalogue is open, so the catalogue must be
        // shown or hidden before Refresh is called.
        static_cast<engine::Image*>(slotButtons[static_cast<size_t>(j)]->targetGraphic())
            ->SetColor(catalogue->activeSelf() && j == activeSlot ? Theme::Selected : Theme::White);
    }
    cateringLevelText->SetText(fmt::format("{:.1f}{}", cateringValues.level, suffix));
    cateringTotalText->SetText(NumberFormat::FormatCents(cateringValues.total) + unit);
    const float options = optionValues.level + Rules::BaseLevel;
    // The level the passengers meet, and the two parts it is the sum of.
    summaryText->SetText(TextTable::Insert(table.Get("summary"),
                                           {fmt::format("{:.1f}", options), fmt::format("{:.1f}", cateringValues.level),
                                            fmt::format("{:.1f}{}", options + cateringValues.level, suffix)}));
    spendText->SetText(NumberFormat::FormatCents(optionValues.cost + cateringValues.total) + unit);
    itemCountText->SetText(fmt::format("{}{}", table.Get("items"), cateringValues.count));
}

// ---- the choices ----

void MultiLegRouteScreen::OnOptionCellClick(int option) {
    // Options run from 1 to OptionCount - 1 here. A click turns the option on or off in the
    // screen's own fields; the plan or the route learns of it when the leg is stored. The paid
    // option takes the way through AskCommit instead.
    if (!manager || option < 1 || option >= Rules::OptionCount) return;
    manager->PlaySound(SoundId::Press);
    optionChosen[static_cast<size_t>(option)] = !optionChosen[static_cast<size_t>(option)];
    Recompute();
    Refresh();
}

void MultiLegRouteScreen::SelectSlot(int slot) {
    if (!manager || slot < 0 || slot >= Rules::SlotCount) return;
    manager->PlaySound(SoundId::ListAction);
    // Remembered for OnItemChosen, which gets the item but not the slot. The catalogue then opens
    // at the page shown last.
    activeSlot = slot;
    catalogue->SetActive(true);
    OpenPage(openPage);
}

void MultiLegRouteScreen::OnItemChosen(int item) {
    if (!manager || item < 0 || item >= Rules::ItemCount) return;
    // The check comes before the sound, so a refused item changes nothing and stays silent.
    for (int32_t held : slotItems)
        if (held == item && item != 0) return;  // greyed: one slot at a time
    manager->PlaySound(SoundId::Press);
    slotItems[static_cast<size_t>(activeSlot)] = item;
    // Has to come before ClosePage, whose Refresh shows the new figures.
    Recompute();
    ClosePage(openPage);
}

// Serves the tabs as well as SelectSlot. openPage and the catalogue's visibility are set before
// Refresh, which uses them to mark the tab and the slot.
void MultiLegRouteScreen::OpenPage(int page) {
    if (!manager || page < 0 || page > 1) return;
    manager->PlaySound(SoundId::Press);
    openPage = page;
    catalogue->SetActive(true);
    pages[0]->SetActive(page == 0);
    pages[1]->SetActive(page == 1);
    Refresh();
}

void MultiLegRouteScreen::TogglePage() {
    if (manager) manager->PlaySound(SoundId::Toggle);
    // With two pages 1 - openPage is the other one: 0 gives 1 and 1 gives 0.
    OpenPage(1 - openPage);
}

// The argument is not used, as the whole catalogue is hidden whichever page is open. openPage is
// kept for the next opening. Refresh follows so that the slot loses its mark.
void MultiLegRouteScreen::ClosePage(int) {
    if (manager) manager->PlaySound(SoundId::Close);
    catalogue->SetActive(false);
    Refresh();
}

void MultiLegRouteScreen::OnHelpButton() { RouteScreenKit::ShowHelp(*this, HelpTopic); }

// ---- the paid option and the commit ----

void MultiLegRouteScreen::AskCommit() {
    // Takes a click on the paid option. If it is not chosen yet, the cash is checked and a
    // question put; the choice itself is made in OnMessageYes, so declining the question leaves it
    // unset.
    if (!manager) return;
    GameManager& gm = *manager;
    if (optionChosen[Rules::PaidOption]) {
        // Chosen while planning: taken off again, it was never paid. A route's
        // bought option stays.
        if (!planning()) return;
        gm.PlaySound(SoundId::Press);
        optionChosen[Rules::PaidOption] = false;
        Recompute();
        Refresh();
        return;
    }
    // While planning the other leg's paid option is owed at the commit as well.
    int64_t owed = 0;
    // Takes part when the plan has a second leg. On leg 1 the other leg is 0: if stepsDone[3] is
    // set and the lowest bit of its options is on, its price is added, so the check covers two
    // purchases and not one.
    if (planning() && gm.routePlan.airports[2] != -1) {
        const int other = 1 - step();
        if (gm.routePlan.stepsDone[static_cast<size_t>(other + 3)] && (gm.routePlan.serviceOptions[other] & 1) != 0)
            owed = Rules::PaidOptionPrice;
    }
    // Checked before the question is put, so the player is not asked to buy something the cash
    // does not allow.
    if (const actions::Verdict cash = Rules::PaidOptionCheck(gm, owed); !cash.ok()) {
        ShowRefusal(DialogKind::Error, cash);
        return;
    }
    // The price is set before the message is shown, as the argument for its text.
    gm.dialogArgument = NumberFormat::FormatMoney(Rules::PaidOptionPrice);
    ShowMessage(DialogKind::Question, MessageId::AskBuyPaidOption);
}

void MultiLegRouteScreen::OnNextButton() {
    if (!manager || !planning()) return;
    GameManager& gm = *manager;
    // Stored before leg is raised below, because StoreLegSettings finds its entry through step();
    // afterwards the first leg's choices would land in the second.
    StoreLegSettings();
    // On the first leg of a route with a stop, next leads to the setup of the second leg. On the
    // last leg it asks whether to open the route.
    if (gm.routePlan.airports[2] >= 0 && step() == 0) {
        gm.PlaySound(SoundId::Select);
        gm.routePlan.stepsDone[3] = true;
        gm.routePlan.leg = 1;
        // The screen closes itself once the next one has opened; if that fails it stays, so the
        // player is not left without a screen.
        if (OpenScreen(ScreenPaths::RouteSetup)) CloseScreen();
        return;
    }
    TutorialHooks::OnEvent(&gm, TutorialEvent::MultiLegCommitted);
    ShowMessage(DialogKind::Question, MessageId::AskOpenRoute);
}

void MultiLegRouteScreen::OnCancelButton() {
    // Ignored during the tutorial. Otherwise an existing route is left untouched, while a plan is
    // given up after a question, answered in OnMessageYes.
    if (!manager || manager->tutorialActive) return;
    if (!planning()) {
        // An existing route's service: back to the route, nothing applied.
        manager->PlaySound(SoundId::Close);
        OpenRouteInfo();
        return;
    }
    manager->routePlan.leg = 0;
    manager->routePlan.stepsDone.fill(false);
    ShowMessage(DialogKind::Question, MessageId::AskDiscardPlan);
}

void MultiLegRouteScreen::ApplyChanges() {
    if (!manager) return;
    GameManager& gm = *manager;
    // While planning, the leg is stored and marked done, so that Setup loads these choices when
    // the player comes back to it.
    if (planning()) {
        StoreLegSettings();
        gm.PlaySound(SoundId::Confirm);
        gm.routePlan.stepsDone[static_cast<size_t>(step() + 3)] = true;
        if (OpenScreen(ScreenPaths::RouteSetup)) CloseScreen();
        return;
    }
    if (gm.selection.route < 0 || gm.selection.route >= gm.RouteTableSize(Player)) return;
    StoreLegSettings();
    // The action runs when the service really differs; with the same choices the screen goes back
    // to the route without it.
    if (Rules::ServiceDiffers(gm.routes[Player][gm.selection.route], Settings())) {
        commitMode = 3;
        Commit();
        return;
    }
    gm.PlaySound(SoundId::Confirm);
    OpenRouteInfo();
}

void MultiLegRouteScreen::OnMessageYes() {
    // The base class handles the answer first; after that the id of the message decides what was
    // agreed to. Other ids do nothing here.
    ScreenBase::OnMessageYes();
    if (!manager) return;
    GameManager& gm = *manager;
    switch (gm.dialogMessageId) {
        case MessageId::AskOpenRoute:
            // 0 is a direct route and 1 a route with a stop. Commit takes the same path for both.
            commitMode = gm.routePlan.airports[2] == -1 ? 0 : 1;
            Commit();
            break;
        case MessageId::AskOpenShopForPoints:
            SpawnPrefab();
            break;
        case MessageId::AskBuyPaidOption:
            // Marks the option as chosen; no money is taken at this point. Recompute and Refresh
            // follow, so that its effect on level and cost shows at once.
            optionChosen[Rules::PaidOption] = true;
            Recompute();
            if (!planning()) {
                // Bought for the route: paid when the service is applied, so
                // that leaving another way keeps the money.
                gm.routePlan.serviceOptions[0] = Rules::OptionMask(optionChosen);
                commitMode = 2;
            }
            Refresh();
            break;
        case MessageId::AskDiscardPlan:
            gm.routePlan.planning = false;
            CloseScreen();
            break;
        default:
            break;
    }
}

// Carries out what commitMode asks for: 0 and 1 open the planned route, 3 changes the service of
// the selected one. A refused action is reported and leaves the screen open with its choices, so
// the player can alter them.
void MultiLegRouteScreen::Commit() {
    if (!manager) return;
    GameManager& gm = *manager;
    if (commitMode == 0 || commitMode == 1) {
        // Copied before ClearPlan, because the line on the globe is styled by it after the plan
        // has been cleared.
        const int kind = gm.routePlan.kind;
        if (const auto done = actions::Perform(gm, Rules::PlannedRoute(gm)); !done.ok()) {
            ShowRefusal(DialogKind::Error, done.verdict);
            return;
        }
        // Cleared after the action has succeeded; earlier, a refusal would cost the player the
        // plan.
        RouteSetupRules::ClearPlan(gm);
        GlobalRegistry::Send(GlobalRegistry::globeMap, "StyleHighlightLine", kind);
        BroadcastUi();
        gm.PlaySound(SoundId::TakeOff);
        GlobalRegistry::Send(GlobalRegistry::gameHud, "ReturnToMap");
        // The route's first aircraft takes off behind the map.
        GlobalRegistry::Send(GlobalRegistry::mapView, SceneNames::AirportStage::PlayTakeoffMessage);
        CloseScreen();
        return;
    }
    if (commitMode == 3) {
        if (const auto done = actions::Perform(gm, Rules::ServiceChange(gm.selection.route, Settings())); !done.ok()) {
            ShowRefusal(DialogKind::Error, done.verdict);
            return;
        }
        // The change is broadcast before the route's screen opens.
        BroadcastUi();
        gm.PlaySound(SoundId::Confirm);
        OpenRouteInfo();
    }
}

// Opens the route's screen and then closes this one, whatever the opening returned.
void MultiLegRouteScreen::OpenRouteInfo() {
    OpenScreen(ScreenPaths::RouteInfo);
    CloseScreen();
}

void MultiLegRouteScreen::CloseScreen() { Kit::CloseScreen(*this); }

// Adds no messages of its own to those of PanelBase. The table is built at the first call and
// shared by the instances.
const engine::MessageTable& MultiLegRouteScreen::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<MultiLegRouteScreen>()
            .Include(PanelBase::Messages());
    return table;
}
