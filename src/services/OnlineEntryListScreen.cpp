/*
 * Builds the entry list screen in code and runs its requests and replies. Start asks for the list;
 * OnReply adds what comes to an array of fixed size, and FillPage maps one page of it onto ten row
 * objects that are reused from page to page. SelectRow turns a row position into an entry index,
 * which SendJoin uses later. requestMode tells OnReply how to read a reply, so it is set before
 * the request goes out. A successful join stores the id and opens a dialog, and OnMessageClosed
 * then loads the online scene.
 */
#include "services/OnlineEntryListScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerRequests.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/PrefKey.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/LocalisedText.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr const char* TextsAsset = "strings/texts";
// Same order as the headings array: index 0 is the screen's title, 1 to 3 are the columns. Start
// pairs the two by index.
constexpr std::string_view HeadingKeys[4] = {"title", "heading_id", "heading_date", "heading_count"};

constexpr float RowHeight = 38;
// Leaves 42 - 38 = 4 units between rows. The tenth row starts at 60 + 9 * 42 = 438 and ends at
// 476, inside the card's height of 492.
constexpr float RowStep = 42;
constexpr float RowWidth = 1000;
// The three columns of a row and of the column headings: left edge and width.
constexpr float ColumnX[3] = {24, 360, 680};
// The columns end at 344, 660 and 980, each before the next one's left edge or the row's width of
// 1000.
constexpr float ColumnWidth[3] = {320, 300, 300};

// Makes a blank, left-aligned cell. Headings and rows share it, so a change to the column arrays
// moves both together.
Text* Column(GameObject& parent, const char* name, int column, int size, engine::Color colour) {
    GameObject* cell = UiKit::Node(parent, name);
    cell->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {ColumnX[column], 0}, {ColumnWidth[column], RowHeight});
    return UiKit::Label(*cell, "Text", "", size, colour, TextAnchor::MiddleLeft);
}

// `key`: the caption's entry in the screen's table.
engine::Button* BarButton(GameObject& parent, const char* name, const char* key, engine::Vector2 anchor,
                          engine::Vector2 position) {
    engine::Button* button = UiKit::Button(parent, name, "", Theme::ButtonSize);
    LocalisedText::Attach(UiKit::Caption(*button), OnlineEntryListScreen::TablePrefix, key);
    button->gameObject().rectTransform()->Place(anchor, anchor, position, {220, Theme::ButtonHeight});
    return button;
}

// A button at the foot of the detail plate.
engine::Button* PlateButton(GameObject& parent, const char* name, const char* key, engine::Color face, float x) {
    engine::Button* button = UiKit::ColouredButton(parent, name, "", Theme::ButtonSize, face);
    LocalisedText::Attach(UiKit::Caption(*button), OnlineEntryListScreen::TablePrefix, key);
    button->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {x, Theme::Margin}, {220, Theme::ButtonHeight});
    return button;
}

// Creates the objects and wires the buttons, but leaves headings and rows without text, because
// the string table is loaded only in Start.
GameObject* BuildScreen() {
    GameObject* root = GameObject::CreateUI("OnlineEntryListScreen");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(100);
    auto* screen = root->AddComponent<OnlineEntryListScreen>();
    UiKit::Face(*UiKit::Node(*root, "Background"), Theme::SkyBlue, 0)->SetGradient(Theme::Teal);

    GameObject* heading = UiKit::Node(*root, "Heading");
    heading->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -24}, {1000, 64});
    screen->headings[0] = UiKit::Label(*heading, "Text", "", Theme::HeadingSize, Theme::OnDark);
    screen->headings[0]->SetFontStyle(engine::FontStyle::Bold);

    GameObject* card = UiKit::Node(*root, "List");
    card->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -100}, {1040, 492});
    UiKit::Face(*card, Theme::Paper, Theme::RadiusLarge);
    GameObject* columns = UiKit::Node(*card, "Columns");
    columns->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -14}, {RowWidth, RowHeight});
    const char* columnNames[3] = {"Id", "Date", "Count"};
    for (int c = 0; c < 3; ++c) {
        // Shifted by one because headings[0] already holds the title.
        screen->headings[static_cast<size_t>(c) + 1] = Column(*columns, columnNames[c], c, Theme::BodySize, Theme::Teal);
        screen->headings[static_cast<size_t>(c) + 1]->SetFontStyle(engine::FontStyle::Bold);
    }
    for (int i = 0; i < OnlineEntryListScreen::RowsPerPage; ++i) {
        OnlineEntryListScreen::Row& row = screen->rows[static_cast<size_t>(i)];
        GameObject* o = UiKit::Node(*card, fmt::format("Row{}", i));
        o->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -60 - RowStep * static_cast<float>(i)}, {RowWidth, RowHeight});
        row.face = UiKit::Face(*o, Theme::White, Theme::RadiusSmall);
        row.face->SetRaycastTarget(true);
        row.button = o->AddComponent<engine::Button>();
        row.button->SetTargetGraphic(row.face);
        row.idLabel = Column(*o, "Id", 0, Theme::BodySize, Theme::Ink);
        row.dateLabel = Column(*o, "Date", 1, Theme::BodySize, Theme::Ink);
        row.countLabel = Column(*o, "Count", 2, Theme::BodySize, Theme::Ink);
        // Captures the position on the page, not an entry. SelectRow adds the page's offset at the
        // time of the click, so the listeners need no change when the page turns.
        row.button->onClick.AddListener(*screen, [screen, i] { screen->SelectRow(i); });
        // Rows stay hidden until FillPage finds an entry for them.
        o->SetActive(false);
    }

    engine::Button* back = UiKit::Secondary(*root, "BackButton", "");
    LocalisedText::Attach(UiKit::Caption(*back), OnlineEntryListScreen::TablePrefix, "back");
    back->gameObject().rectTransform()->Place({0, 0}, {0, 0}, {Theme::Margin, Theme::Margin}, {220, Theme::ButtonHeight});
    DialogFrame::Answers(back->gameObject(), {}, {back});
    // Offset by the next button's width of 220 and a second margin, which leaves one margin
    // between the two buttons.
    screen->previousButton =
        BarButton(*root, "PreviousButton", "previous", {1, 0}, {-Theme::Margin * 2 - 220, Theme::Margin});
    screen->nextButton = BarButton(*root, "NextButton", "next", {1, 0}, {-Theme::Margin, Theme::Margin});
    back->onClick.AddListener(*screen, [screen] { screen->Back(); });
    screen->previousButton->onClick.AddListener(*screen, [screen] { screen->PreviousPage(); });
    screen->nextButton->onClick.AddListener(*screen, [screen] { screen->NextPage(); });

    // The detail panel covers the list while it is open.
    GameObject* detail = UiKit::Node(*root, "Detail");
    UiKit::Face(*detail, Theme::Shade, 0)->SetRaycastTarget(true);
    GameObject* plate = UiKit::Node(*detail, "Plate");
    plate->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 264});
    UiKit::Face(*plate, Theme::Plate, Theme::RadiusLarge);
    // Addresses of the screen's three label fields, in the order of detailNames, so that the loop
    // can fill them.
    Text** detailLabels[3] = {&screen->detailId, &screen->detailDate, &screen->detailCount};
    const char* detailNames[3] = {"Id", "Date", "Count"};
    for (int k = 0; k < 3; ++k) {
        GameObject* line = UiKit::Node(*plate, detailNames[k]);
        line->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -Theme::Margin - 48.0f * static_cast<float>(k)},
                                     {560, 44});
        *detailLabels[k] = UiKit::Label(*line, "Text", "", Theme::BodySize, Theme::OnDark, TextAnchor::MiddleLeft);
    }
    engine::Button* join = PlateButton(*plate, "JoinButton", "join", Theme::SkyBlue, -130);
    engine::Button* close = PlateButton(*plate, "CloseButton", "close", Theme::DarkGray, 130);
    join->onClick.AddListener(*screen, [screen] { screen->SendJoin(); });
    close->onClick.AddListener(*screen, [screen] { screen->CloseDetail(); });
    detail->SetActive(false);
    screen->detailPanel = detail;
    return root;
}

}  // namespace

void OnlineEntryListScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

void OnlineEntryListScreen::Start() {
    // Sized to the full capacity at once, since OnReply copies into existing elements and does not
    // grow the vector. entryCount, not entries.size(), tells how many are valid.
    entries.assign(Capacity, OnlineEntry{});
    // Without a game manager the table of language index 0 is used.
    texts = TextTable::ForLanguage(TextsAsset, TablePrefix, manager ? manager->language : 0);
    for (size_t k = 0; k < headings.size(); ++k)
        if (headings[k]) headings[k]->SetText(TableText(HeadingKeys[k]));
    // Nothing to page through until the list has come.
    ButtonLook::Disable(previousButton);
    ButtonLook::Disable(nextButton);
    // Must come before the request, so that OnReply takes the answer for a list.
    requestMode = 0;
    if (manager) SendRequest(ServerRequests::EntryList(*manager));
}

// Gives an empty string until Start has loaded the table.
std::string OnlineEntryListScreen::TableText(std::string_view key) const { return texts ? texts->Get(key) : std::string(); }

// Months count from 0 for January 1960: 125 gives 125 / 12 + 1960 = 1970 and 125 % 12 + 1 = 6,
// inserted as "1970" and "06". The sums hold for months of 0 or more.
std::string OnlineEntryListScreen::DateText(int32_t month) const {
    const int32_t year = month / 12 + 1960;
    const int32_t monthOfYear = month % 12 + 1;
    return TextTable::Insert(TableText("row_date"), {std::to_string(year), fmt::format("{:02}", monthOfYear)});
}

// Redraws the rows for the current page and must run after a change of page or entryCount. With 23
// entries, page 2 shows entries 20 to 22 in its first three rows and hides the other seven.
void OnlineEntryListScreen::FillPage() {
    const std::string joiner = TableText("joiner");
    for (int i = 0; i < RowsPerPage; ++i) {
        Row& row = rows[static_cast<size_t>(i)];
        if (!row.button) continue;
        const int k = page * RowsPerPage + i;
        GameObject& object = row.button->gameObject();
        if (k >= entryCount) {
            object.SetActive(false);
            continue;
        }
        const OnlineEntry& e = entries[static_cast<size_t>(k)];
        object.SetActive(true);
        row.idLabel->SetText(TextTable::Insert(TableText("row_id"), {std::to_string(e.entryId)}));
        row.dateLabel->SetText(DateText(e.month));
        row.countLabel->SetText(TableText("count") + joiner + std::to_string(e.count));
    }
    // With no entries LastPage() is 9 / 10 - 1 = -1, so on page 0 both buttons are off.
    ButtonLook::Set(previousButton, page > 0);
    ButtonLook::Set(nextButton, page < LastPage());
}

void OnlineEntryListScreen::PreviousPage() {
    if (manager) manager->PlaySound(SoundId::Toggle);
    // Checked here as well as by the disabled button, because the message table can also call this
    // method. The sound plays even if the page stays.
    if (page <= 0) return;
    --page;
    FillPage();
}

void OnlineEntryListScreen::NextPage() {
    if (manager) manager->PlaySound(SoundId::Toggle);
    // Only pages that hold entries, as the button allows.
    if (page >= LastPage()) return;
    ++page;
    FillPage();
}

// Sets face and text colour together, so that the text keeps its contrast with the plate. A row
// without a face counts as not built, and its labels are not touched.
void OnlineEntryListScreen::SetRowLook(Row& row, bool selected) {
    if (!row.face) return;
    row.face->SetColor(selected ? Theme::Teal : Theme::White);
    const engine::Color ink = selected ? Theme::OnDark : Theme::Ink;
    for (engine::Text* label : {row.idLabel, row.dateLabel, row.countLabel}) label->SetColor(ink);
}

void OnlineEntryListScreen::SelectRow(int i) {
    if (i < 0 || i >= RowsPerPage) return;
    // Position 3 on page 2 is entry 23.
    const int k = i + page * RowsPerPage;
    // A valid position can still lie past the end of a last page that is only partly filled.
    if (k >= entryCount) return;
    if (manager) manager->PlaySound(SoundId::Select);
    // The highlight stays while the panel is open; CloseDetail takes it off.
    SetRowLook(rows[static_cast<size_t>(i)], true);
    // An index into the whole list, kept for SendJoin and for the check of the join reply.
    selectedEntry = k;
    const OnlineEntry& e = entries[static_cast<size_t>(k)];
    const std::string joiner = TableText("joiner");
    detailId->SetText(TableText("id") + joiner + std::to_string(e.entryId));
    detailDate->SetText(TableText("date") + joiner + DateText(e.month));
    detailCount->SetText(TableText("count") + joiner + std::to_string(e.count));
    detailPanel->SetActive(true);
}

void OnlineEntryListScreen::CloseDetail() {
    if (manager) manager->PlaySound(SoundId::Close);
    detailPanel->SetActive(false);
    // Resets all the rows, so it need not know which was chosen. selectedEntry keeps its value.
    for (Row& row : rows) SetRowLook(row, false);
}

void OnlineEntryListScreen::SendJoin() {
    if (manager) manager->PlaySound(SoundId::Press);
    // Nothing is sent without a valid selection, which also covers the initial -1.
    if (selectedEntry < 0 || selectedEntry >= entryCount || !manager) return;
    // Set before sending, so that the next reply is read as the answer to the join.
    requestMode = 1;
    SendRequest(ServerRequests::Join(entries[static_cast<size_t>(selectedEntry)].entryId, *manager));
}

void OnlineEntryListScreen::Back() {
    if (!manager) return;
    manager->PlaySound(SoundId::Confirm);
    // Resets the game state before the title scene is loaded.
    manager->NewGameReset();
    engine::SceneManager::LoadScene(SceneNames::Title);
}

// Handles both kinds of reply, told apart by requestMode alone. A refusal returns before any
// entry, page or preference is changed.
void OnlineEntryListScreen::OnReply(const ServerReply& reply) {
    if (!manager) return;
    if (requestMode == 0) {
        // Read on the worker: only what was kept of the list is copied here.
        const auto& list = reply.entries;
        // No list in the reply means refusal. An empty list is different: it is accepted and
        // FillPage simply shows no rows.
        if (!list) {
            ServerLink::ReportRefusedReply(reply.shortened);
            ShowMessage(2, MessageId::ServerRefused);
            return;
        }
        // A later list reply adds its entries after those held, up to the capacity.
        const int32_t old = entryCount;
        // Keeps the copy inside the array. Once entryCount reaches Capacity, room is 0 and further
        // entries are dropped.
        const auto room = static_cast<size_t>(Capacity - old);
        const size_t taken = std::min(list->size(), room);
        std::copy_n(list->begin(), taken, entries.begin() + old);
        entryCount = old + static_cast<int32_t>(taken);
        FillPage();
        return;
    }
    // The selection is checked again because it indexes entries below. On refusal the detail panel
    // is left open with its selection, so the join can be sent again.
    if (reply.text != ServerProtocol::JoinOk || selectedEntry < 0 || selectedEntry >= entryCount) {
        ServerLink::ReportRefusedReply(reply.shortened);
        ShowMessage(2, MessageId::ServerRefused);
        return;
    }
    detailPanel->SetActive(false);
    const int32_t id = entries[static_cast<size_t>(selectedEntry)].entryId;
    engine::PlayerPrefs::SetInt(PrefKey::JoinedEntryId, id);
    engine::PlayerPrefs::SetInt(PrefKey::JoinState, 0);
    // Set before ShowDialog, so that the id is in place when the dialog opens.
    manager->dialogArgument = std::to_string(id);
    ShowDialog(1, MessageId::JoinedOnlineGame, 1);
}

void OnlineEntryListScreen::OnMessageClosed() {
    ScreenBase::OnMessageClosed();
    // This runs for refusal messages too, so the id is compared: only the join confirmation leads
    // on to the online scene, and after the others the player stays here.
    if (manager && manager->dialogMessageId == MessageId::JoinedOnlineGame)
        engine::SceneManager::LoadScene(SceneNames::Online);
}

// Built once, on the first call. Including the base table keeps the messages ScreenBase handles
// working here.
const engine::MessageTable& OnlineEntryListScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<OnlineEntryListScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("PreviousPage", &OnlineEntryListScreen::PreviousPage)
                                                  .On("NextPage", &OnlineEntryListScreen::NextPage)
                                                  .On("SelectRow", &OnlineEntryListScreen::SelectRow)
                                                  .On("CloseDetail", &OnlineEntryListScreen::CloseDetail)
                                                  .On("SendJoin", &OnlineEntryListScreen::SendJoin)
                                                  .On("Back", &OnlineEntryListScreen::Back);
    return table;
}
