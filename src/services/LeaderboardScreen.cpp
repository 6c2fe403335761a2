/*
 * Builds the leaderboard view in code and fills it from LocalLeaderboard. RegisterPrefab hands
 * BuildScreen to the resources under the view's path. BuildScreen makes blank cells and pushes
 * their labels, row by row, into the screen's four lists. Refresh, called from Start, writes entry
 * i through index i of those lists, so they must stay equally long and in the same order.
 */
#include "services/LeaderboardScreen.h"

#include <cctype>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "persistence/LocalLeaderboard.h"
#include "state/GameManager.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/LocalisedText.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr int SortingOrder = 150;
constexpr Vector2 CardSize{860, 640};
constexpr float TableWidth = CardSize.x - 2 * Theme::Margin;
// Top of the first row, measured from the card's top edge with negative values going down. The
// column headings are placed one row height above it.
constexpr float TableTop = -150;

constexpr std::string_view TablePrefix = "Leaderboard";

struct Column {
    const char* name;  // its object's name; its heading is the table's "column_" + the name in lower case
    float x;
    float width;
    TextAnchor align;
};
// Each column ends a gap inside the row plates: the last one at TableWidth - Gap.
constexpr Column Columns[] = {{"Rank", 0, 60, TextAnchor::MiddleCenter},
                              {"Airline", 72, 380, TextAnchor::MiddleLeft},
                              {"Value", 440, 200, TextAnchor::MiddleRight},
                              {"Date", 656, 132, TextAnchor::MiddleRight}};
// The last column ends at 656 + 132 = 788. Cell moves it right by one Gap, and the second Gap is
// the space left inside the plate. Widening a column or the margin can break this at compile time.
static_assert(Columns[3].x + Columns[3].width + 2 * Theme::Gap <= TableWidth);

// Makes one cell, centred vertically in its row and shifted right by a Gap. Headings and data rows
// both go through here, which keeps them aligned.
engine::Text* Cell(GameObject& row, const Column& c, const std::string& text, engine::Color colour) {
    GameObject* o = UiKit::Node(row, c.name);
    o->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {c.x + Theme::Gap, 0}, {c.width, Theme::RowHeight});
    return UiKit::Label(*o, "Text", text, Theme::SmallSize, colour, c.align);
}

// Data cells start blank and get their text from Refresh, while the fixed texts are attached by
// key from the "Leaderboard" table.
GameObject* BuildScreen() {
    GameObject* root = GameObject::CreateUI("LeaderboardScreen");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(SortingOrder);
    // As a raycast target, the shade takes clicks that would otherwise reach what lies beneath it.
    UiKit::Face(*UiKit::Node(*root, "Shade"), Theme::Shade, 0)->SetRaycastTarget(true);
    auto* screen = root->AddComponent<LeaderboardScreen>();
    GameObject* card = UiKit::Node(*root, "Card");
    card->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, CardSize);
    UiKit::Face(*card, Theme::Paper, Theme::RadiusLarge)->SetRaycastTarget(true);

    GameObject* heading = UiKit::Node(*card, "Heading");
    heading->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -Theme::Margin}, {TableWidth, 56});
    LocalisedText::Attach(UiKit::Label(*heading, "Text", "", Theme::HeadingSize, Theme::Teal), TablePrefix, "heading")
        ->SetFontStyle(engine::FontStyle::Bold);
    GameObject* note = UiKit::Node(*card, "Note");
    note->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -84}, {TableWidth, 32});
    LocalisedText::Attach(UiKit::Label(*note, "Text", "", Theme::SmallSize, Theme::Ink), TablePrefix, "note");

    GameObject* header = UiKit::Node(*card, "Header");
    header->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, TableTop + Theme::RowHeight}, {TableWidth, Theme::RowHeight});
    for (const Column& c : Columns) {
        std::string key = std::string("column_") + c.name;
        // Turns "column_Airline" into the key "column_airline". The cast to unsigned char matters
        // because tolower is undefined for negative char values.
        for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        LocalisedText::Attach(Cell(*header, c, "", Theme::Teal), TablePrefix, key)->SetFontStyle(engine::FontStyle::Bold);
    }
    for (int i = 0; i < LeaderboardScreen::RowCount; ++i) {
        GameObject* row = UiKit::Node(*card, fmt::format("Row{}", i));
        row->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, TableTop - Theme::RowHeight * static_cast<float>(i)},
                                    {TableWidth, Theme::RowHeight});
        // Rows 0, 2, 4 and so on get a plate; the others show the card's own colour, which gives
        // the stripes.
        if (i % 2 == 0) UiKit::Face(*row, Theme::Well, Theme::RadiusSmall);
        // One label goes into each list per row. Refresh takes its row count from rankLabels alone
        // and indexes the other three with it.
        screen->rankLabels.push_back(Cell(*row, Columns[0], "", Theme::Ink));
        screen->nameLabels.push_back(Cell(*row, Columns[1], "", Theme::Ink));
        screen->valueLabels.push_back(Cell(*row, Columns[2], "", Theme::Ink));
        screen->dateLabels.push_back(Cell(*row, Columns[3], "", Theme::Ink));
    }
    GameObject* empty = UiKit::Node(*card, "Empty");
    // Shares the first row's place. The two don't collide, since this text is active only when
    // there are no entries and that row is then blank.
    empty->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, TableTop}, {TableWidth, Theme::RowHeight});
    screen->emptyLabel =
        LocalisedText::Attach(UiKit::Label(*empty, "Text", "", Theme::BodySize, Theme::Ink), TablePrefix, "empty");

    engine::Button* close = UiKit::Secondary(*card, "CloseButton", "", Theme::ButtonSize);
    LocalisedText::Attach(UiKit::Caption(*close), TablePrefix, "close");
    DialogFrame::Answers(*card, {}, {close});
    close->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, Theme::Margin}, {240, Theme::ButtonHeight});
    close->onClick.AddListener(*screen, [screen] { screen->Close(); });
    return root;
}

}  // namespace

void LeaderboardScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

void LeaderboardScreen::Refresh() {
    const auto entries = LocalLeaderboard::Read(GameCenterLink::LeaderboardId);
    // Goes by rows, not entries: with 3 entries, rows 0 to 2 are filled and rows 3 to 9 are
    // cleared of older text. Entries beyond the last row are not shown.
    for (size_t i = 0; i < rankLabels.size(); ++i) {
        const bool shown = i < entries.size();
        // Ranks are positions in the list counted from 1, so equal scores still get different
        // ranks.
        rankLabels[i]->SetText(shown ? std::to_string(i + 1) : "");
        nameLabels[i]->SetText(shown ? entries[i].airline : "");
        valueLabels[i]->SetText(shown ? NumberFormat::FormatMoney(entries[i].score) : "");
        dateLabels[i]->SetText(shown ? entries[i].date : "");
    }
    if (emptyLabel) emptyLabel->gameObject().SetActive(entries.empty());
}

void LeaderboardScreen::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    // The component sits on the root object, so this removes the shade and card along with it.
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& LeaderboardScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<LeaderboardScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Close", &LeaderboardScreen::Close)
                                                  .On("Refresh", &LeaderboardScreen::Refresh);
    return table;
}
