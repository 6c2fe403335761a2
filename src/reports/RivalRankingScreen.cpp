/*
 * Builds the ranking screen in code and runs it: BuildScreen makes the fixed parts with empty
 * texts, Start brings the ranks up to date and fills the header, and the BeginList coroutine
 * creates the pooled rows a frame later. The list's items are plain positions counted from 0, and
 * RankingRules::CompanyAt turns a position into a company for the chosen category, so a change of
 * category refills the rows without a new order. rowsCreated holds back touches and category
 * buttons until the pool exists. The music is taken over through manager->screens.ownMusicPlaying
 * and handed back by Close or OnDestroy.
 */
#include "reports/RivalRankingScreen.h"

#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "actions/company/UpdateRanks.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/ReportLayout.h"
#include "state/GameAudio.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "state/TextTable.h"
#include "ui/CompanyStatusBar.h"
#include "ui/GameHud.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr engine::Vector2 SheetSize{1120, 664};
constexpr float ListWidth = SheetSize.x - 2 * Theme::Margin;
// A row's face and the gap below it add up to Theme::RowHeight, the pitch the podium medals are
// placed by.
constexpr float RowFaceHeight = Theme::RowHeight - RivalRankingScreen::RowGap;
// The column heads start 150 down and are 44 high, so they end at 194 and leave 12 above the list.
constexpr float ListTop = 206;  // the top of the list, down from the sheet's top

constexpr engine::Color PlayerRowFace{0.0f, 94.0f / 255.0f, 140.0f / 255.0f, 1.0f};
constexpr engine::Color RivalRowFace{1.0f, 1.0f, 1.0f, 0.08f};
constexpr engine::Color TouchedRowFace{1.0f, 1.0f, 1.0f, 0.22f};
// Gold, silver and bronze.
constexpr engine::Color PlaceColours[3] = {{0.93f, 0.75f, 0.20f, 1}, {0.76f, 0.78f, 0.82f, 1}, {0.75f, 0.50f, 0.28f, 1}};

// The columns of a row and of the heads over them: left edge and width.
struct Column {
    float x, width;
};
// Columns are measured from the row's left edge and must not overlap: the rank ends at 86 and the
// arrow starts at 92. The 40 free at the left hold the podium medals, which span 6 to 32.
constexpr Column RankColumn{40, 46};
constexpr Column ArrowColumn{92, 24};
constexpr Column ChangeColumn{118, 40};
constexpr Column LogoColumn{166, 32};
constexpr Column NameColumn{208, 330};
constexpr Column ValueColumn{548, 210};
constexpr Column RoutesColumn{774, 96};
constexpr Column AircraftColumn{880, 96};
constexpr Column ViewColumn{988, 76};

// Runs parallel to captionTexts: SetCaptions pairs the two by index, so a caption added or moved
// here needs the same change in the array's size and in BuildScreen.
constexpr std::string_view CaptionKeys[] = {"title", "your_rank", "head_rank", "head_airline", "head_routes",
                                            "head_aircraft"};

Text* RowCell(GameObject& row, const char* name, Column c, TextAnchor align) {
    Text* t = ListKit::Cell(row, name, c.x, c.width, align);
    t->SetColor(Theme::OnDark);
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);  // a long name shrinks on its line
    t->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    return t;
}

// Makes one empty row for the pool and keeps pointers to its parts in RankingRowView, so that
// FillRow can rewrite them without searching the children. The face is used unchecked, so
// ListKit::Row has to supply an Image.
GameObject* BuildRow(engine::Transform& parent) {
    GameObject* row = ListKit::Row(parent, std::string(RivalRankingScreen::RowNamePrefix), ListWidth, RowFaceHeight);
    auto* r = row->AddComponent<RankingRowView>();
    r->face = row->GetComponent<engine::Image>();
    r->face->SetColor(RivalRowFace);
    r->rankText = RowCell(*row, "Rank", RankColumn, TextAnchor::MiddleRight);
    r->rankText->SetFontStyle(engine::FontStyle::Bold);
    r->arrowText = RowCell(*row, "Arrow", ArrowColumn, TextAnchor::MiddleCenter);
    r->changeText = RowCell(*row, "Change", ChangeColumn, TextAnchor::MiddleLeft);
    GameObject* logo = UiKit::Node(*row, "Logo");
    logo->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {LogoColumn.x, 0}, {LogoColumn.width, LogoColumn.width});
    // A radius of half the width makes the 32 wide face round. Orange is what stays visible when
    // FillRow finds no logo sprite.
    r->logoImage = UiKit::Face(*logo, Theme::Orange, LogoColumn.width / 2);
    r->nameText = RowCell(*row, "Name", NameColumn, TextAnchor::MiddleLeft);
    r->nameText->SetFontStyle(engine::FontStyle::Bold);
    r->valueText = RowCell(*row, "Value", ValueColumn, TextAnchor::MiddleRight);
    r->routeCountText = RowCell(*row, "Routes", RoutesColumn, TextAnchor::MiddleRight);
    r->aircraftCountText = RowCell(*row, "Aircraft", AircraftColumn, TextAnchor::MiddleRight);
    // The mark that a tap on the row views the rival; the press is the row's.
    GameObject* select = UiKit::Node(*row, "SelectButton");
    select->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {ViewColumn.x, 0}, {ViewColumn.width, RowFaceHeight - 10});
    UiKit::Face(*select, Theme::PrimaryFace, Theme::RadiusSmall / 2);
    r->selectLabel = UiKit::Label(*select, "Label", "", Theme::SmallSize, Theme::OnDark);
    r->selectLabel->SetFontStyle(engine::FontStyle::Bold);
    r->selectLabel->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    r->selectButton = select;
    return row;
}

// Takes the same Column values as the row cells. The heads' node has the list's left margin and
// width, which is what keeps a head above its figures.
Text* HeadText(GameObject& heads, const char* name, Column c, TextAnchor align) {
    GameObject* node = UiKit::Node(heads, name);
    node->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {c.x, 0}, {c.width, 26});
    Text* t = UiKit::Label(*node, "Text", "", Theme::SmallSize, Theme::OnDark, align);
    t->SetFontStyle(engine::FontStyle::Bold);
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    t->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
    return t;
}

GameObject* BuildScreen() {
    GameObject* root = ReportLayout::Root("RivalRankingScreen", RivalRankingScreen::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, SheetSize);
    // The component sits on the root itself, so destroying its game object in Close removes the
    // canvas, the shade and the sheet together.
    auto* screen = root->AddComponent<RivalRankingScreen>();
    screen->music = root->AddComponent<engine::AudioSource>();
    screen->captionTexts[0] = ReportLayout::Heading(*sheet, "Title", Theme::Gap);

    engine::Button* close = UiKit::Secondary(*sheet, "CloseButton", "", Theme::BodySize);
    DialogFrame::Answers(*sheet, {}, {close});
    close->gameObject().rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin, -Theme::Gap - 4}, {150, 48});
    close->gameObject().AddComponent<DialogFrame::WayOutMark>();
    close->onClick.AddListener(*screen, [screen] { screen->Close(); });
    screen->closeLabel = UiKit::Caption(*close);

    GameObject* monthsLeft = UiKit::Node(*sheet, "MonthsLeft");
    monthsLeft->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -Theme::Gap - 10}, {300, 40});
    screen->monthsLeftText = UiKit::Label(*monthsLeft, "Text", "", Theme::SmallSize, Theme::OnDark, TextAnchor::MiddleLeft);
    screen->monthsLeftText->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);

    // The three categories, and the player's own place in the chosen one.
    GameObject* tabs = UiKit::Node(*sheet, "Categories");
    // Buttons are 204 wide at a pitch of 216, which leaves 12 between them; the third starts at
    // 432 and ends at 636. The literal 3 has to follow RankingRules::Categories.
    tabs->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -84}, {3 * 216.0f, 52});
    for (int k = 0; k < RankingRules::Categories; ++k) {
        engine::Button* b = UiKit::ColouredButton(*tabs, fmt::format("Category{}", k), "", Theme::BodySize, Theme::Teal);
        b->gameObject().rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {216.0f * static_cast<float>(k), 0}, {204, 50});
        b->gameObject().SetTag(std::to_string(k));  // the category the button stands for
        UiKit::Caption(*b)->SetBestFit(true, Theme::SmallestSize, Theme::BodySize - 2);
        GameObject* button = &b->gameObject();
        // The handler gets the button, not the number: OnCategoryButton reads the category back
        // from the tag set above.
        b->onClick.AddListener(*screen, [screen, button] { screen->OnCategoryButton(*button); });
        screen->categoryButtons[static_cast<size_t>(k)] = b;
    }
    GameObject* own = UiKit::Node(*sheet, "PlayerRank");
    own->rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin, -84}, {380, 52});
    UiKit::Face(*own, Theme::Glass.WithAlpha(0.10f), Theme::RadiusSmall);
    // Cells are placed from the left edge of the 380 wide box: the caption ends at 204, the rank
    // at 268, the arrow at 306 and the change at 370.
    auto ownCell = [&](const char* name, float x, float width, TextAnchor align, int size) {
        GameObject* node = UiKit::Node(*own, name);
        node->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {x, 0}, {width, 48});
        Text* t = UiKit::Label(*node, "Text", "", size, Theme::OnDark, align);
        t->SetFontStyle(engine::FontStyle::Bold);
        t->SetBestFit(true, Theme::SmallestSize, size);
        return t;
    };
    screen->captionTexts[1] = ownCell("Caption", 14, 190, TextAnchor::MiddleLeft, Theme::BodySize);
    screen->playerRankText = ownCell("Rank", 208, 60, TextAnchor::MiddleRight, Theme::HeadingSize - 8);
    screen->playerArrowText = ownCell("Arrow", 276, 30, TextAnchor::MiddleCenter, Theme::BodySize);
    screen->playerChangeText = ownCell("Change", 310, 60, TextAnchor::MiddleLeft, Theme::BodySize);

    // The heads over the columns.
    GameObject* heads = UiKit::Node(*sheet, "Heads");
    heads->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, -150}, {ListWidth, 44});
    // The head is 30 wider than its column but keeps the same right edge, 10 + 76 = 40 + 46 = 86,
    // so the word has more room and still lines up with the right-aligned numbers.
    screen->captionTexts[2] = HeadText(*heads, "Rank", {RankColumn.x - 30, RankColumn.width + 30}, TextAnchor::MiddleRight);
    screen->captionTexts[3] = HeadText(*heads, "Airline", NameColumn, TextAnchor::MiddleLeft);
    // Kept out of captionTexts because its text follows the chosen category instead of a fixed
    // key.
    screen->categoryTitleText = HeadText(*heads, "Figure", ValueColumn, TextAnchor::MiddleRight);
    screen->captionTexts[4] = HeadText(*heads, "Routes", RoutesColumn, TextAnchor::MiddleRight);
    screen->captionTexts[5] = HeadText(*heads, "Aircraft", AircraftColumn, TextAnchor::MiddleRight);

    screen->list.MakeScrollView(*sheet, {Theme::Margin, Theme::Margin}, {-Theme::Margin, -ListTop});
    if (auto* well = screen->list.viewport->gameObject().GetComponent<engine::Image>())
        well->SetColor(Theme::Glass.WithAlpha(0.04f));
    // The podium scrolls with the first three places.
    for (int k = 0; k < 3; ++k) {
        GameObject* medal = UiKit::Node(screen->list.content->gameObject(), fmt::format("Place{}", k + 1));
        // Centres a medal on the row's face, not on the row's pitch. The face is 4 shorter than
        // the pitch, so its middle lies 2 higher, hence the + 2. For the second place, k = 1, that
        // is 1.5 row heights down, less 2.
        medal->rectTransform()->Place({0, 1}, {0, 0.5f}, {6, -(static_cast<float>(k) + 0.5f) * Theme::RowHeight + 2},
                                      {26, 26});
        UiKit::Face(*medal, PlaceColours[k], 13);
        screen->placeMarkers[static_cast<size_t>(k)] = medal;
    }
    return root;
}

}  // namespace

void RivalRankingScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

// Without a manager or a built list the screen stays empty. The route and aircraft counts are
// taken once here for the whole time the screen is open; they are held per company and category,
// so switching category needs no recount.
void RivalRankingScreen::Start() {
    FindManager();
    if (!manager || !list.content) return;
    counts = RankingRules::Count(*manager);
    const int rivals = manager->rivalCount;
    // With one rival there are two places, so silver stays and bronze is hidden; with none both
    // go.
    if (placeMarkers[1]) placeMarkers[1]->SetActive(rivals > 0);
    if (placeMarkers[2]) placeMarkers[2]->SetActive(rivals > 1);
    // Has to come before RefreshHeader and the filling of the rows, which both print the stored
    // ranks.
    actions::Perform(*manager, UpdateRanks{});
    RefreshHeader();
    // Started under its name so that Close can stop it by the same name.
    StartCoroutine(BeginList(), std::string(ListRoutineName));
}

// Second half of the opening, run one frame after Start. Until it sets rowsCreated, Update and
// OnCategoryButton return at once, so nothing touches a pool that is not there yet.
engine::Coroutine RivalRankingScreen::BeginList() {
    co_await engine::NextFrame{};
    if (!manager) co_return;
    list.poolSize = PoolSize;
    list.rowNamePrefix = std::string(RowNamePrefix);
    list.source = this;
    // Repaints a row as a touch begins or ends. The pool knows rows by place, so the company is
    // found as in SelectTappedRow: row to place, place to item, item to company. The player's
    // colour is tested first and therefore does not change under a finger.
    list.setRowLook = [this](GameObject& row, bool touched) {
        auto* r = row.GetComponent<RankingRowView>();
        const int company = RankingRules::CompanyAt(*manager, category, list.ItemAt(list.RankOf(row)));
        if (r && r->face) r->face->SetColor(company == 0 ? PlayerRowFace : touched ? TouchedRowFace : RivalRowFace);
    };
    // The pool's size, names, source and look are set above, before the rows are made.
    list.CreateRows(BuildRow, RowGap);
    rowsCreated = true;
    // With the music switched off neither flag is set, and the scene's music is not paused here.
    if (manager->musicOn == 1 && music) {
        GameAudio::RegisterClips();
        music->SetClip(engine::Resources::Load<engine::AudioClip>(GameAudio::RankingTunePath));
        music->SetVolume(manager->musicVolume);
        music->SetLoop(true);
        // The scene's music waits while the ranking plays its own.
        manager->PauseMusic();
        music->Play();
        manager->screens.ownMusicPlaying = true;
        // The manager's flag is shared state; this one records that it was this screen that set
        // it, which OnDestroy needs to know.
        playingOwnMusic_ = true;
    }
    LayoutRows();
    list.FillRows();
}

// A tap is handled through the pool's touch tracking, not through a button on the row; the
// SelectButton node has no listener.
void RivalRankingScreen::Update() {
    if (!rowsCreated) return;
    if (GameObject* tapped = list.TrackTouch()) SelectTappedRow(*tapped);
    list.ScrollCheck();
}

// Gives the pool the order 0, 1, 2 up to activeCount - 1, so four companies give 0, 1, 2, 3. The
// sorting itself is left to CompanyAt. Call it after RefreshHeader, which sets activeCount, and
// before FillRows.
void RivalRankingScreen::LayoutRows() {
    std::vector<int> positions(static_cast<size_t>(activeCount));
    std::iota(positions.begin(), positions.end(), 0);
    list.SetOrder(positions);
    list.Layout(0);
}

// Redraws what depends on the category outside the list, and takes the count of active companies
// that ItemCount reports to the pool. The manager must be set; Start and OnCategoryButton check it
// first.
void RivalRankingScreen::RefreshHeader() {
    activeCount = RankingRules::ActiveCount(*manager);
    for (size_t k = 0; k < categoryButtons.size(); ++k) {
        engine::Button* b = categoryButtons[k];
        if (!b) continue;
        const bool chosen = static_cast<int>(k) == category;
        ListKit::SortLook(*b, UiKit::Caption(*b), chosen);
    }
    SetCaptions();
    const Company& player = manager->companies[GameConstants::PlayerCompany];
    const int32_t rank = player.ranks[static_cast<size_t>(category)];
    const RankingRules::Movement move = RankingRules::Move(player.previousRanks[static_cast<size_t>(category)], rank);
    if (playerRankText) playerRankText->SetText(std::to_string(rank));
    if (playerArrowText && playerChangeText) {
        // The number of places is shown without a sign, as the arrow and the colour tell the
        // direction. Without movement the arrow is emptied, so that the mark from the category
        // shown before does not stay.
        switch (move.trend) {
            case RankingRules::Trend::Same:
                playerArrowText->SetText("");
                playerChangeText->SetText(std::string(NoChangeMark));
                playerChangeText->SetColor(Theme::White);
                break;
            case RankingRules::Trend::Up:
            case RankingRules::Trend::Down: {
                const bool up = move.trend == RankingRules::Trend::Up;
                const engine::Color tone = up ? Theme::Lime : Theme::LossOnDark;
                playerArrowText->SetText(std::string(up ? UpMark : DownMark));
                playerChangeText->SetText(std::to_string(move.places));
                playerArrowText->SetColor(tone);
                playerChangeText->SetColor(tone);
                break;
            }
        }
    }
}

// Loads the table anew in the manager's current language and writes the fixed captions. FillRow
// takes its "view" label from this same table, so this has to run before rows are filled.
void RivalRankingScreen::SetCaptions() {
    table = ScreenTexts::Load(TablePrefix, manager->language);
    for (size_t i = 0; i < captionTexts.size(); ++i)
        if (Text* t = captionTexts[i]) t->SetText(table.Get(CaptionKeys[i]));
    // Button k and the head of the value column share the key category_k, so the head reads the
    // same as the chosen button.
    for (size_t k = 0; k < categoryButtons.size(); ++k)
        if (categoryButtons[k]) UiKit::Caption(*categoryButtons[k])->SetText(table.Get(fmt::format("category_{}", k)));
    if (monthsLeftText)
        monthsLeftText->SetText(table.Get("months_left") + std::to_string(manager->endMonth - manager->currentMonth));
    if (categoryTitleText) categoryTitleText->SetText(table.Get(fmt::format("category_{}", category)));
    if (closeLabel) closeLabel->SetText(table.Get("close"));
}

// Writes one company into a pooled row. The row may still show another company, so a field has to
// be set in both directions: arrow emptied or drawn, mark hidden or shown, face blue or plain.
void RivalRankingScreen::FillRow(GameObject& row, int position) {
    auto* r = row.GetComponent<RankingRowView>();
    if (!r || !manager) return;
    const int c = RankingRules::CompanyAt(*manager, category, position);
    const Company& company = manager->companies[c];
    const size_t k = static_cast<size_t>(category);

    if (engine::Image* logo = r->logoImage) {
        // A sprite is tinted white to show its own colours; without one the round face is left in
        // orange.
        auto sprite = engine::Resources::LoadSprite(
            TextTable::Insert(CompanyStatusBar::LogoPathFormat, {std::to_string(manager->companyLogo[c])}));
        logo->SetSprite(sprite);
        logo->SetColor(sprite ? Theme::White : Theme::Orange);
    }
    // Prints the rank stored with the company, not position + 1.
    r->rankText->SetText(std::to_string(company.ranks[k]));
    const RankingRules::Movement move = RankingRules::Move(company.previousRanks[k], company.ranks[k]);
    if (move.trend == RankingRules::Trend::Same) {
        r->arrowText->SetText("");
        r->changeText->SetText(std::string(NoChangeMark));
        r->changeText->SetColor(Theme::White);
    } else {
        const bool up = move.trend == RankingRules::Trend::Up;
        const engine::Color tone = up ? Theme::Lime : Theme::LossOnDark;
        r->arrowText->SetText(std::string(up ? UpMark : DownMark));
        r->arrowText->SetColor(tone);
        r->changeText->SetText(std::to_string(move.places));
        r->changeText->SetColor(tone);
    }
    r->nameText->SetText(manager->companyNames[c]);
    r->valueText->SetText(RankingRules::FigureText(*manager, c, category));
    r->routeCountText->SetText(std::to_string(counts.routes[static_cast<size_t>(c)][k]));
    r->aircraftCountText->SetText(std::to_string(counts.aircraft[static_cast<size_t>(c)][k]));
    // Company 0 is the player: its row gets the player's face and no view mark, matching
    // SelectTappedRow, which ignores a tap on it.
    if (r->face) r->face->SetColor(c == 0 ? PlayerRowFace : RivalRowFace);
    if (r->selectButton) r->selectButton->SetActive(c != 0);
    if (r->selectLabel) r->selectLabel->SetText(table.Get("view"));
}

// The tag is checked against the number of categories before it becomes an index into the ranks.
// The order below matters: RefreshHeader sets activeCount and the table, LayoutRows uses the
// count, and FillRows then writes the new figures.
void RivalRankingScreen::OnCategoryButton(const GameObject& button) {
    if (!manager || !rowsCreated) return;
    manager->PlaySound(SoundId::Sort);
    const int k = ListKit::TagNumber(button);
    if (k < 0 || k >= RankingRules::Categories) return;
    category = k;
    RefreshHeader();
    LayoutRows();
    list.FillRows();
}

// Called from Update once the rows exist. BeginList does not get that far without a manager, so
// none is checked for here.
void RivalRankingScreen::SelectTappedRow(const GameObject& row) {
    const int c = RankingRules::CompanyAt(*manager, category, list.ItemAt(list.RankOf(row)));
    // The player's own row has nothing to view.
    if (c == 0) return;
    manager->PlaySound(SoundId::Press);
    // Set before the view is switched, so that the HUD turns to the rival just tapped.
    manager->selection.lastViewedRival = c;
    ViewAndClose();
}

void RivalRankingScreen::ViewAndClose() {
    GameHud::ToggleViewFromScreen();
    Close();
}

// Ends the screen from its button, from the "Close" message or after a rival was chosen. The
// coroutine is stopped first, so a close within the first frame does not build the list or start
// the tune.
void RivalRankingScreen::Close() {
    StopCoroutine(ListRoutineName);
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
    if (manager) {
        // Both flags are cleared before the scene's music is resumed; otherwise OnDestroy would
        // find them set and resume it a second time.
        manager->screens.ownMusicPlaying = false;
        playingOwnMusic_ = false;
        manager->PlayMusic();
    }
}

// After a normal Close playingOwnMusic_ is false and the music is left alone. The shared flag is
// tested as well, so nothing is resumed if other code has already cleared it.
void RivalRankingScreen::OnDestroy() {
    // Closed some other way (the HUD taking its popups away): the scene's music comes back all the same.
    if (playingOwnMusic_ && manager && manager->screens.ownMusicPlaying) {
        manager->screens.ownMusicPlaying = false;
        manager->PlayMusic();
    }
    PanelBase::OnDestroy();
}

// The table is built at the first call and then shared by the instances of the class. It makes
// Close and BeginList reachable by name.
const engine::MessageTable& RivalRankingScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<RivalRankingScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Close", &RivalRankingScreen::Close)
                                                  .On(std::string(ListRoutineName), &RivalRankingScreen::BeginList);
    return table;
}
