/*
 * Builds the take-over list in code and runs it as a small state machine. Awake creates a fixed
 * set of hidden rows, Start loads the texts and fills the rows, and Refresh then does whatever the
 * current mode asks: fill the list, view a rival or carry out a take-over. The button handlers
 * choose the row and the mode. A take-over takes a longer path: the button checks it and asks,
 * OnMessageYes sets the mode and refreshes, and closing the success message destroys the screen.
 * The handlers all index rowInfos, which must stay in step with rowCount.
 */
#include "company/CompanyListScreen.h"

#include <string>

#include <fmt/format.h>

#include "actions/company/TakeOverCompany.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "state/TextTable.h"
#include "ui/CompanyStatusBar.h"
#include "ui/GameHud.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr float SheetWidth = 1232;
constexpr float RowWidth = SheetWidth - 2 * Theme::Margin;
constexpr float RowHeight = 54;
constexpr float RowsTop = 104;  // the first row's top edge, down from the sheet's top

// Both numbers are measured from the row's left edge, and headings and cells share them. Widening
// a column means moving those to its right: the name ends at 56 + 196 = 252 and the aircraft start
// at 256.
struct Column {
    float x, width;
};
constexpr Column EmblemColumn{8, 40};
constexpr Column NameColumn{56, 196};
constexpr Column AircraftColumn{256, 92};
constexpr Column RoutesColumn{352, 92};
// The passengers' heading is the longest of the figures': it takes room from
// the freight and the month's result beside it.
constexpr Column PassengersColumn{448, 128};
constexpr Column FreightColumn{580, 84};
constexpr Column ProfitColumn{668, 136};
constexpr Column PriceColumn{808, 148};
constexpr Column TakeOverColumn{962, 120};
constexpr Column ViewColumn{1088, 88};
// Runs parallel to HeaderKeys, shifted by one: key 0 is the sheet's title, so column k takes key k
// + 1. The emblem and the two buttons have no heading.
constexpr Column HeadColumns[] = {NameColumn,   AircraftColumn, RoutesColumn, PassengersColumn,
                                  FreightColumn, ProfitColumn,   PriceColumn};
constexpr std::string_view HeaderKeys[] = {"title",   "head_airline", "head_aircraft", "head_routes",
                                           "head_passengers", "head_freight", "head_profit", "head_price"};

Text* RowCell(GameObject& row, const char* name, Column c, TextAnchor align) {
    Text* t = ListKit::Cell(row, name, c.x, c.width, align);
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);  // a long name shrinks on its line
    t->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    return t;
}

// The caption starts empty and gets its words in FillTexts. The height is RowHeight - 12 = 42,
// centred, which leaves 6 free above and below.
engine::Button* RowButton(GameObject& row, std::string_view name, Column c, engine::Color face) {
    engine::Button* b = UiKit::ColouredButton(row, std::string(name), "", Theme::SmallSize, face);
    b->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {c.x, 0}, {c.width, RowHeight - 12});
    UiKit::Caption(*b)->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    return b;
}

// Makes one row without its final place, name or tag; BuildRows sets those afterwards.
GameObject* BuildRow(engine::Transform& parent) {
    GameObject* row = GameObject::CreateUI(std::string(CompanyListScreen::RowNamePrefix), &parent);
    row->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {RowWidth, RowHeight});
    UiKit::Face(*row, Theme::White, Theme::RadiusSmall / 2);
    // Keeps pointers to the cells, so that ShowRows can write them without searching the row by
    // name.
    auto* r = row->AddComponent<CompanyListRowView>();
    GameObject* emblem = UiKit::Node(*row, "Emblem");
    emblem->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {EmblemColumn.x, 0}, {EmblemColumn.width, EmblemColumn.width});
    // A radius of half the side turns the square into a disc, which shows when no logo is found.
    r->emblem = UiKit::Face(*emblem, Theme::Orange, EmblemColumn.width / 2);
    r->nameText = RowCell(*row, "Name", NameColumn, TextAnchor::MiddleLeft);
    r->nameText->SetFontStyle(engine::FontStyle::Bold);
    r->aircraftText = RowCell(*row, "Aircraft", AircraftColumn, TextAnchor::MiddleRight);
    r->routesText = RowCell(*row, "Routes", RoutesColumn, TextAnchor::MiddleRight);
    r->passengersText = RowCell(*row, "Passengers", PassengersColumn, TextAnchor::MiddleRight);
    r->freightText = RowCell(*row, "Freight", FreightColumn, TextAnchor::MiddleRight);
    r->profitText = RowCell(*row, "Profit", ProfitColumn, TextAnchor::MiddleRight);
    GameObject* price = UiKit::Node(*row, "Price");
    price->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {PriceColumn.x, 0}, {PriceColumn.width, RowHeight - 12});
    UiKit::Face(*price, Theme::Well, Theme::RadiusSmall / 2);
    r->priceText = UiKit::Label(*price, "Text", "", Theme::SmallSize, Theme::Ink);
    r->priceText->SetFontStyle(engine::FontStyle::Bold);
    r->priceText->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    // Both buttons must remain direct children of the row under these names: BuildRows and
    // FillTexts find them by name, and RowOf reads the tag of their parent.
    RowButton(*row, CompanyListScreen::TakeOverButtonName, TakeOverColumn, Theme::Teal);
    RowButton(*row, CompanyListScreen::ViewButtonName, ViewColumn, Theme::PrimaryFace);
    return row;
}

// Runs as the prefab's builder and only creates the parts and stores pointers to them. The rows
// come later, in Awake, and the words in FillTexts.
GameObject* BuildScreen() {
    GameObject* root = ListKit::Screen("CompanyListScreen", CompanyListScreen::SortingOrder);
    auto* screen = root->AddComponent<CompanyListScreen>();
    GameObject* sheet = ListKit::Sheet(*root, SheetWidth, 8);
    const ListKit::TopBar top = ListKit::Top(*sheet, "HelpButton", {160, 44}, -10, 52, 260);
    screen->headerTexts[0] = top.heading;
    screen->closeLabel = UiKit::Caption(*top.close);
    top.close->onClick.AddListener(*screen, [screen] { screen->Close(); });
    top.help->onClick.AddListener(*screen, [screen] { screen->OnHelpButton(); });

    GameObject* heads = UiKit::Node(*sheet, "Heads");
    heads->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -62}, {RowWidth, 40});
    for (size_t k = 0; k < std::size(HeadColumns); ++k) {
        GameObject* head = UiKit::Node(*heads, fmt::format("Head{}", k));
        const Column c = HeadColumns[k];
        head->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {c.x, 0}, {c.width, 38});
        // Each heading is aligned like the cells below it: the name to the left, the price (k = 6)
        // centred, the figures to the right.
        Text* t = UiKit::Label(*head, "Text", "", Theme::SmallSize, Theme::Ink,
                               k == 0 ? TextAnchor::MiddleLeft : k == 6 ? TextAnchor::MiddleCenter : TextAnchor::MiddleRight);
        t->SetFontStyle(engine::FontStyle::Bold);
        t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        t->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
        // Entry 0 already holds the sheet's title.
        screen->headerTexts[k + 1] = t;
    }

    // The rows' parent: row 0 at its top, each next one RowPitch lower.
    GameObject* holder = UiKit::Node(*sheet, "Rows");
    const float height = CompanyListScreen::RowPitch * CompanyListScreen::RowCount;
    // Rows are placed from the holder's centre, with row 0 at FirstRowY above it. Adding FirstRowY
    // here cancels that offset, so row 0's centre lands 104 + 27 = 131 below the sheet's top and
    // its upper edge at RowsTop.
    const float centre = RowsTop + RowHeight / 2 + CompanyListScreen::FirstRowY;
    holder->rectTransform()->Place({0.5f, 1}, {0.5f, 0.5f}, {0, -centre}, {RowWidth, height});
    screen->rowParent = &holder->transform();

    GameObject* empty = UiKit::Node(*sheet, "Empty");
    empty->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -RowsTop - 40}, {RowWidth - 80, 120});
    screen->emptyText = UiKit::Label(*empty, "Text", "", Theme::BodySize, Theme::Ink);
    screen->emptyText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return root;
}

// A button without a parent gives -1, which both button handlers reject as out of range.
int RowOf(const GameObject& button) {
    const engine::Transform* parent = button.transform().parent();
    return parent ? ListKit::TagNumber(parent->gameObject()) : -1;
}

}  // namespace

void CompanyListScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

void CompanyListScreen::Awake() {
    // The manager is looked up first, and the rows are built here rather than in Start because
    // Start already writes their captions.
    FindManager();
    BuildRows();
}

void CompanyListScreen::BuildRows() {
    // BuildScreen sets rowParent; without it there is nothing to hang the rows on and the list
    // stays without rows.
    if (!rowParent) return;
    for (int i = 0; i < RowCount; ++i) {
        GameObject* row = BuildRow(*rowParent);
        for (std::string_view name : {TakeOverButtonName, ViewButtonName}) {
            engine::Transform* child = row->transform().Find(name);
            auto* b = child ? child->gameObject().GetComponent<engine::Button>() : nullptr;
            if (!b) continue;
            const bool takeOver = name == TakeOverButtonName;
            // The listener runs long after this loop has ended, so it copies takeOver and keeps a
            // handle instead of a pointer to the button. A handle that no longer resolves gives
            // row -1, and the press is ignored.
            b->onClick.AddListener(*this, [this, button = child->gameObject().handle(), takeOver] {
                const GameObject* pressed = button.get();
                const int r = pressed ? RowOf(*pressed) : -1;
                if (takeOver)
                    OnTakeOverButton(r);
                else
                    OnViewButton(r);
            });
        }
        // Row i lies i pitches below row 0, in the holder's centred coordinates.
        row->rectTransform()->SetAnchoredPosition({0, FirstRowY - RowPitch * static_cast<float>(i)});
        row->transform().SetLocalScale({1, 1, 1});
        row->SetName(fmt::format("{}{}", RowNamePrefix, i));
        row->SetTag(std::to_string(i));  // the buttons find their row by it
        // Stays hidden until ShowRows has figures for it.
        row->SetActive(false);
        rows[static_cast<size_t>(i)] = row;
    }
}

void CompanyListScreen::Start() {
    rowInfos.clear();
    // Must come before Refresh: ShowRows takes the profit pattern and the empty list's sentence
    // from the table loaded here.
    FillTexts();
    mode = FillList;
    Refresh();
}

void CompanyListScreen::FillTexts() {
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    for (size_t k = 0; k < headerTexts.size(); ++k)
        if (Text* t = headerTexts[k]) t->SetText(table.Get(HeaderKeys[k]));
    if (closeLabel) closeLabel->SetText(table.Get("close"));
    // Covers hidden rows too, so a row that is shown later already has its captions.
    for (GameObject* row : rows) {
        if (!row) continue;
        for (auto [name, key] : {std::pair{TakeOverButtonName, "take_over"}, std::pair{ViewButtonName, "view"}})
            if (engine::Transform* child = row->transform().Find(name))
                if (auto* b = child->gameObject().GetComponent<engine::Button>()) UiKit::Caption(*b)->SetText(table.Get(key));
    }
}

void CompanyListScreen::ShowList() {
    // Resets the mode first, or the refresh would repeat the last action instead of reading the
    // list again.
    mode = FillList;
    Refresh();
}

// Not a plain redraw: with ViewRival or TakeOver set it acts on the game, so whoever calls it must
// have set the mode that is meant.
void CompanyListScreen::Refresh() {
    if (!manager) return;
    switch (mode) {
        case FillList:
            rowInfos = CompanyListRules::Rows(*manager);
            // Set together with rowInfos, because the handlers test a row against rowCount before
            // they index the vector.
            rowCount = static_cast<int>(rowInfos.size());
            ShowRows();
            return;
        case ViewRival:
            // OnViewButton has stored the rival in lastViewedRival before it comes here.
            GameHud::ToggleViewFromScreen();
            Close();
            return;
        case TakeOver: {
            // OnMessageYes tests selectedRow against the list before it sets this mode; there is
            // no second test here.
            const int company = rowInfos[static_cast<size_t>(selectedRow)].company;
            // Checked again as it is carried out: the world may have moved since the question.
            if (const auto done = actions::Perform(*manager, TakeOverCompany{company}); !done.ok()) {
                ShowRefusal(DialogKind::Error, done.verdict);
                return;
            }
            BroadcastUi();
            // The routes taken over are the player's now: the globe draws them so at once.
            GlobalRegistry::Send(GlobalRegistry::globeMap, GameHud::GlobeRefreshRoutes);
            // The list is not filled again after a take-over, since closing this message ends the
            // screen in OnMessageClosed.
            StartNamedCoroutine(DialogKind::Information, MessageId::ChangesMade, 1);
            return;
        }
        default:
            return;
    }
}

// Reuses the fixed row objects instead of creating new ones: with three rivals, rows 0 to 2 are
// filled and shown and the rest are hidden.
void CompanyListScreen::ShowRows() {
    for (int i = 0; i < RowCount; ++i) {
        GameObject* row = rows[static_cast<size_t>(i)];
        if (!row) continue;
        if (i >= rowCount) {
            row->SetActive(false);
            continue;
        }
        const CompanyListRow& info = rowInfos[static_cast<size_t>(i)];
        auto* r = row->GetComponent<CompanyListRowView>();
        if (r) {
            if (r->emblem) {
                auto sprite = engine::Resources::LoadSprite(
                    TextTable::Insert(CompanyStatusBar::LogoPathFormat, {std::to_string(info.logo)}));
                r->emblem->SetSprite(sprite);
                // White leaves the sprite's own colours as they are; without a sprite the plain
                // disc is tinted orange.
                r->emblem->SetColor(sprite ? Theme::White : Theme::Orange);
            }
            r->nameText->SetText(info.name);
            // One cell holds two counts, passenger aircraft first and then freighters; the routes
            // cell keeps the same order.
            r->aircraftText->SetText(fmt::format("{}{}{}", NumberFormat::FormatInt(info.passengerAircraft), Separator,
                                                 NumberFormat::FormatInt(info.freighters)));
            r->routesText->SetText(fmt::format("{}{}{}", NumberFormat::FormatInt(info.passengerRoutes), Separator,
                                               NumberFormat::FormatInt(info.freightRoutes)));
            r->passengersText->SetText(NumberFormat::FormatLong(info.passengers));
            r->freightText->SetText(NumberFormat::FormatLong(info.freight));
            r->profitText->SetText(TextTable::Insert(table.Get("profit"), {NumberFormat::FormatMoney(info.monthProfit)}));
            // Only a loss takes the warning colour; a result of exactly 0 stays in ink. The colour
            // is set both ways because the row may have shown a loss before.
            r->profitText->SetColor(info.monthProfit < 0 ? Theme::Bad : Theme::Ink);
            r->priceText->SetText(NumberFormat::FormatMoney(info.price));
        }
        row->SetActive(true);
    }
    // Cleared by an empty string when there are rows, so a sentence from an earlier empty list
    // does not remain.
    if (emptyText) emptyText->SetText(rowCount == 0 ? table.Get("none") : "");
}

void CompanyListScreen::OnTakeOverButton(int row) {
    if (!manager || row < 0 || row >= rowCount) return;
    manager->PlaySound(SoundId::Press);
    // Remembered because the answer arrives later, in OnMessageYes, which is not told the row.
    selectedRow = row;
    const CompanyListRow& info = rowInfos[static_cast<size_t>(row)];
    // Nothing is charged before every check has passed; the question comes only then.
    if (const actions::Verdict verdict = TakeOverCompany{info.company}.Check(*manager); !verdict.ok()) {
        ShowRefusal(DialogKind::Error, verdict);
        return;
    }
    // While a popup is open its argument is left alone, so the text prepared for it is not
    // replaced by this question's.
    if (!openPopup.get())
        manager->dialogArgument = TextTable::Insert(table.Get("question"),
                                                    {info.name, NumberFormat::FormatMoney(info.price)});
    ShowMessage(DialogKind::Question, MessageId::AskTakeOver);
}

void CompanyListScreen::OnViewButton(int row) {
    if (!manager || row < 0 || row >= rowCount) return;
    manager->PlaySound(SoundId::Press);
    // Must be stored before Refresh, which switches the view and then closes this screen.
    manager->selection.lastViewedRival = rowInfos[static_cast<size_t>(row)].company;
    mode = ViewRival;
    Refresh();
}

void CompanyListScreen::OnHelpButton() {
    if (!manager) return;
    // The topic is set before the notice opens, so it is already in place when that screen starts.
    manager->screens.helpTopic = HelpTopic;
    manager->PlaySound(SoundId::SubPanel);
    OpenScreen(ScreenPaths::HelpNotice);
}

// The screen goes even without a manager; only the sound depends on one.
void CompanyListScreen::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

void CompanyListScreen::OnMessageYes() {
    ScreenBase::OnMessageYes();
    // A yes can also answer some other question of this screen, so the message id decides whether
    // a take-over was meant.
    if (!manager || manager->dialogMessageId != MessageId::AskTakeOver) return;
    // ShowList can refill the list while the question is open, so the remembered row is tested
    // against the current count.
    if (selectedRow < 0 || selectedRow >= rowCount) return;
    mode = TakeOver;
    Refresh();
}

void CompanyListScreen::OnMessageClosed() {
    ScreenBase::OnMessageClosed();
    // Only the success message ends the screen; after any other message the list stays open for
    // another choice.
    if (manager && manager->dialogMessageId == MessageId::ChangesMade) GameObject::Destroy(&gameObject());
}

const engine::MessageTable& CompanyListScreen::Messages() const {
    // Built once, on the first call. Including the base's table keeps the messages ScreenBase
    // answers working here as well.
    static const engine::MessageTable table = engine::MessageTable::For<CompanyListScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("ShowList", &CompanyListScreen::ShowList)
                                                  .On("Close", &CompanyListScreen::Close);
    return table;
}
