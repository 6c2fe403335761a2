/*
 * Builds the news list screen in code and runs it from opening to closing. RegisterPrefab hands
 * BuildList to the resources as the screen's prefab; Start then loads the texts and starts
 * ShowList, which composes the row data, makes the pool and fills it, in that order. One index
 * serves rowData, the list's items and the manager's news, so a deletion goes through RemoveNews,
 * which composes and fills everything again. Presses on a row's buttons find their item through
 * the pool at the moment of the press. Without a manager, or once the period is over, composing
 * and filling are skipped.
 */
#include "reports/RecordListScreen.h"

#include <numeric>

#include <fmt/format.h>

#include "actions/game/DeleteNews.h"
#include "actions/game/MarkNewsRead.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/NewsTexts.h"
#include "reports/ReportLayout.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/CompanyStatusBar.h"
#include "ui/DialogFrame.h"
#include "ui/HudMenu.h"
#include "ui/HudSwitcher.h"
#include "ui/ScreenTexts.h"
#include "ui/SortedAirportList.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr Vector2 SheetSize{1200, 620};
constexpr Vector2 RowSize{1152, 58};
constexpr int RowGap = 6;
// The news kinds whose rows lead somewhere, by what they open.
constexpr int KindRetired = 2;
constexpr int KindFacilityA = 7;
constexpr int KindFacilityB = 8;
constexpr int KindCompanyCheck = 10;
constexpr int KindFuelUsedUp = 12;
// The fleet list's sort by service life left (largest first; turned round, the least first).
constexpr int FleetSortByServiceLife = 4;
// The HUD's panel that the yearly company check leads to: the company report.
constexpr int CompanyReportPanel = 0;

// Places a cell by its distance x from the row's left edge. The columns have to fit the row's
// width of 1152: icon 10 to 54, text 68 to 728, date 740 to 890, buttons 900 to 1026 and 1040 to
// 1140.
GameObject* Cell(GameObject& row, const std::string& name, float x, float width) {
    GameObject* o = UiKit::Node(row, name);
    o->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {x, 0}, {width, RowSize.y - 6});
    return o;
}

engine::Button* RowButton(GameObject& row, const std::string& name, float x, float width, engine::Color face) {
    engine::Button* b = UiKit::ColouredButton(row, name, "", Theme::SmallSize, face);
    b->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {x, 0}, {width, 42});
    return b;
}

GameObject* BuildList() {
    GameObject* root = ReportLayout::Root("NewsListScreen", RecordListScreen::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, SheetSize);
    auto* screen = root->AddComponent<RecordListScreen>();
    screen->panel = sheet->rectTransform();
    screen->labelA = ReportLayout::Heading(*sheet, "Title", Theme::Margin);

    screen->list.poolSize = RecordListScreen::PoolSize;
    screen->list.rowNamePrefix = std::string(RecordListScreen::RowNamePrefix);
    screen->list.MakeScrollView(*sheet, {Theme::Margin, 100}, {-Theme::Margin, -92});
    screen->list.source = screen;
    if (auto* face = screen->list.viewport->gameObject().GetComponent<engine::Image>()) face->SetColor(Theme::Well);

    screen->emptyNotice = UiKit::Node(*sheet, "EmptyNotice");
    screen->emptyNotice->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 60});
    UiKit::Label(*screen->emptyNotice, "Text", "", Theme::BodySize, Theme::Ink);
    // Hidden until FillRows knows the count. If the period is already over, FillRows returns early
    // and the notice stays hidden.
    screen->emptyNotice->SetActive(false);

    screen->deleteAllButton = ReportLayout::FooterButton(*sheet, "DeleteAllButton", 170, 280, Theme::DestructiveFace);
    screen->labelB = UiKit::Caption(*screen->deleteAllButton);
    screen->deleteAllButton->onClick.AddListener(*screen, [screen] { screen->AskDeleteAll(); });
    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton", 280);
    DialogFrame::Answers(close->gameObject(), {}, {close});
    screen->labelC = UiKit::Caption(*close);
    close->onClick.AddListener(*screen, [screen] { screen->OnCloseButton(); });
    return root;
}

}  // namespace

void RecordListScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildList); }

// Writes the fixed labels in the manager's language. The rows' captions and composed texts are not
// touched here: they read labelTable when they are made, so this has to run before BuildRows and
// CreateRowPool.
void RecordListScreen::LoadLabels() {
    if (!manager) return;
    labelTable = ScreenTexts::Load(TablePrefix, manager->language);
    if (labelA) labelA->SetText(labelTable.Get("title"));
    if (labelB) labelB->SetText(labelTable.Get("delete_all"));
    if (labelC) labelC->SetText(labelTable.Get("close"));
    if (emptyNotice)
        if (auto* text = emptyNotice->GetComponentInChildren<Text>()) text->SetText(labelTable.Get("empty"));
}

void RecordListScreen::MarkRead() {
    if (manager) actions::Perform(*manager, MarkNewsRead{});
}

// Being enabled again renews the labels and the read mark but does not compose the rows anew.
void RecordListScreen::OnEnable() {
    if (!manager) return;
    LoadLabels();
    MarkRead();
}

void RecordListScreen::Start() {
    LoadLabels();
    StartCoroutine(ShowList(), "ShowList");
}

// BuildRows sets rowCount and rowData, CreateRowPool makes the row objects, and FillRows needs
// both. With the period over all three return at once, yet the news is still marked as read.
engine::Coroutine RecordListScreen::ShowList() {
    co_await engine::WaitForSeconds{0};
    if (panel) panel->SetAnchoredPosition({0, -26});
    BuildRows();
    CreateRowPool();
    FillRows();
    MarkRead();
}

// Composes one entry per news item in the order of the news, so that rowData[i] stands for
// news[i]. Clearing first lets RemoveNews call this again without doubling the entries.
void RecordListScreen::BuildRows() {
    if (!manager || manager->periodOver) return;
    rowData.clear();
    rowCount = static_cast<int>(manager->news.size());
    for (const NewsItem& item : manager->news)
        rowData.push_back({item.kind, NewsTexts::NewsText(*manager, item, labelTable),
                           NewsTexts::Date(labelTable.Get("date"), item.month)});
}

// Makes the pool once; rowsCreated() guards against a second one. The item texts stay blank here,
// as FillRow writes them for whichever item a row comes to show.
void RecordListScreen::CreateRowPool() {
    if (!manager || manager->periodOver || list.rowsCreated()) return;
    list.CreateRows(
        [this](engine::Transform& parent) {
            GameObject* row = GameObject::CreateUI("Row", &parent);
            row->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, RowSize);
            UiKit::Face(*row, Theme::Paper, Theme::RadiusSmall);
            auto* view = row->AddComponent<NewsRowView>();
            GameObject* icon = Cell(*row, "Icon", 10, 44);
            // Cell made it 52 high (58 - 6); at 44 by 44 a corner radius of 22 turns the face into
            // a circle.
            icon->rectTransform()->SetSizeDelta({44, 44});
            view->iconFace = UiKit::Face(*icon, Theme::Teal, 22);
            view->icon = UiKit::Label(*icon, "Text", "", Theme::BodySize, Theme::OnDark);
            view->text = UiKit::Label(*Cell(*row, "Text", 68, 660), "Text", "", Theme::SmallSize, Theme::Ink,
                                      TextAnchor::MiddleLeft);
            view->text->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
            view->date = UiKit::Label(*Cell(*row, "Date", 740, 150), "Text", "", Theme::SmallSize, Theme::Teal,
                                      TextAnchor::MiddleLeft);
            view->date->SetFontStyle(engine::FontStyle::Bold);
            view->openButton = RowButton(*row, "OpenButton", 900, 126, Theme::SkyBlue);
            view->deleteButton = RowButton(*row, "DeleteButton", 1040, 100, Theme::DarkGray);
            UiKit::Caption(*view->openButton)->SetText(labelTable.Get("open"));
            UiKit::Caption(*view->deleteButton)->SetText(labelTable.Get("delete"));
            // The listener holds the row, not an index: a recycled row shows other items later, so
            // IndexOf looks up the current one at each press.
            view->openButton->onClick.AddListener(*this, [this, row] {
                if (manager) manager->PlaySound(SoundId::Press);
                OpenDetail(IndexOf(*row));
            });
            view->deleteButton->onClick.AddListener(*this, [this, row] {
                if (manager) manager->PlaySound(SoundId::Press);
                DeleteAt(IndexOf(*row));
            });
            return row;
        },
        RowGap);
}

// Lists the items in their own order, 0 to rowCount - 1. Layout starts from the present firstRow
// rather than 0, so that a deletion does not send the list back to its top.
void RecordListScreen::FillRows() {
    if (!manager || manager->periodOver) return;
    if (emptyNotice) emptyNotice->SetActive(rowCount == 0);
    if (deleteAllButton) ButtonLook::Set(deleteAllButton, rowCount > 0);
    std::vector<int> order(static_cast<size_t>(rowCount));
    std::iota(order.begin(), order.end(), 0);
    list.SetOrder(order);
    list.Layout(list.firstRow);
    list.FillRows();
    listed = true;
}

// Overwrites what varies between items, since the row may have shown another one before. The open
// button is set both ways for that reason: left alone, it would linger from a kind that opens a
// screen on one that does not.
void RecordListScreen::FillRow(GameObject& row, int index) {
    auto* view = row.GetComponent<NewsRowView>();
    if (!view || index < 0 || index >= static_cast<int>(rowData.size())) return;
    const NewsRowData& data = rowData[static_cast<size_t>(index)];
    const NewsTexts::Picture icon = NewsTexts::NewsIcon(data.kind);
    view->icon->SetText(std::string(icon.glyph));
    view->iconFace->SetColor(icon.face);
    view->text->SetText(data.text);
    view->date->SetText(data.date);
    view->openButton->gameObject().SetActive(NewsTexts::Opens(data.kind));
}

int RecordListScreen::IndexOf(const GameObject& row) const { return list.ItemAt(list.RankOf(row)); }

void RecordListScreen::Update() {
    if (listed && manager && !manager->periodOver) list.ScrollCheck();
}

// The index is checked against the news itself, so the -1 of a row without an item ends here. The
// kinds handled must match those NewsTexts::Opens accepts: a kind added there alone would show a
// button that does nothing.
void RecordListScreen::OpenDetail(int index) {
    if (!manager || index < 0 || static_cast<size_t>(index) >= manager->news.size()) return;
    const NewsItem& item = manager->news[static_cast<size_t>(index)];
    const int a0 = item.args[0], a1 = item.args[1];
    engine::Debug::Log(fmt::format("news list: item {} of kind {} opened", index, item.kind));
    switch (item.kind) {
        case KindRetired: {
            // The fleet list of the retired aircraft's type alone, the least
            // service life left first, without the way back to the types it
            // was not opened from.
            FleetListState& fleet = manager->lists.fleet;
            manager->selection.typeFilter = a1;
            manager->routePlan.planning = false;
            fleet.allTypes = false;
            // The true turns the order round; with false the longest life left would come first.
            fleet.savedSort = {FleetSortByServiceLife, true};
            fleet.fromNews = true;
            OpenScreen(ScreenPaths::FleetList);
            break;
        }
        case KindFacilityA:
        case KindFacilityB: {
            // Checked before anything is changed: an argument that names no airport leaves the
            // selection and the HUD as they were.
            if (!manager->airportStates.Contains(a0)) return;
            manager->selection.airport = a0;
            manager->selection.airportPick = a1;
            manager->screens.airportViewOpen = true;
            // The list goes behind the airport view as the open popup, with
            // the HUD: back from the view it shows again, and it goes when the
            // HUD comes back with its popups closed.
            if (HudSwitcher* hud = HudSwitcher::instance()) hud->HideForPopup(&gameObject());
            GlobalRegistry::Send(GlobalRegistry::mapView, SortedAirportList::MapViewShowMessage, 1);
            break;
        }
        case KindCompanyCheck:
            if (const HudMenu::Panel* report = HudMenu::Find(CompanyReportPanel).panel) OpenScreen(report->screen);
            break;
        case KindFuelUsedUp:
            OpenScreen(ScreenPaths::FuelStock);
            break;
        default:
            break;
    }
}

// A row without an item gives -1 and stops here, before it gets to DeleteNews, whose index also
// carries the value for all items.
void RecordListScreen::DeleteAt(int index) {
    engine::Debug::Log(fmt::format("news list: item {} deleted", index));
    if (index < 0) return;
    pendingIndex = index;
    RemoveNews();
}

void RecordListScreen::AskDeleteAll() { ShowDialog(DialogKind::Question, MessageId::AskDeleteAllNews, 0); }

void RecordListScreen::DeleteAllNow() {
    pendingIndex = DeleteNews::All;
    RemoveNews();
}

// The message id tells whether the dialog answered was the question put by AskDeleteAll, so a yes
// to another one deletes nothing. The deletion starts here because AskDeleteAll merely shows the
// question.
void RecordListScreen::OnMessageYes() {
    PanelBase::OnMessageYes();
    if (manager && manager->dialogMessageId == MessageId::AskDeleteAllNews) DeleteAllNow();
}

// Shared by the single and the complete deletion, which differ in pendingIndex alone. A refusal
// shows its reason and leaves the rows untouched. After a success everything is composed again
// because the indices shift: with item 2 of five gone, the former item 3 is item 2.
void RecordListScreen::RemoveNews() {
    if (!manager) return;
    if (const auto done = actions::Perform(*manager, DeleteNews{pendingIndex}); !done.ok()) {
        ShowRefusal(DialogKind::Error, done.verdict);
        return;
    }
    BuildRows();
    FillRows();
}

void RecordListScreen::OnCloseButton() {
    if (CompanyStatusBar* bar = CompanyStatusBar::instance()) bar->SetPanelActive();
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

// The table is built on the first call and shared by all instances. Its strings name the methods
// for calls by message, so a renamed method needs its entry looked at too.
const engine::MessageTable& RecordListScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<RecordListScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("ShowList", &RecordListScreen::ShowList)
                                                  .On("AskDeleteAll", &RecordListScreen::AskDeleteAll)
                                                  .On("DeleteAllNow", &RecordListScreen::DeleteAllNow)
                                                  .On("OnCloseButton", &RecordListScreen::OnCloseButton);
    return table;
}
