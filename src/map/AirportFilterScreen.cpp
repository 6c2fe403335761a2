#include "map/AirportFilterScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/ListKit.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

constexpr float PanelWidth = 280;
constexpr float ListWidth = 880;
constexpr float WindowWidth = PanelWidth + ListWidth + 3 * Theme::Margin;
constexpr float RowFaceHeight = Theme::RowHeight - AirportFilterScreen::RowGap;
constexpr const char* CheckGlyph = "\xe2\x9c\x93";  // a check mark

// The row's columns: the check mark, airport, country, region, code, name.
constexpr float ColumnWidths[] = {44, 230, 190, 170, 66, 180};
constexpr const char* ColumnNames[] = {"Mark", "Airport", "Country", "Region", "Code", "Name"};

float ColumnX(int column) {
    float x = 0;
    for (int i = 0; i < column; ++i) x += ColumnWidths[i];
    return x;
}

// A round mark with a check glyph, named so that the screen finds it.
GameObject* CheckMark(GameObject& parent, engine::Vector2 at, float size) {
    GameObject* mark = UiKit::Node(parent, std::string(AirportFilterScreen::IndicatorName));
    mark->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, at, {size, size});
    UiKit::Face(*mark, Theme::Teal, size / 2);
    UiKit::Label(*mark, "Glyph", CheckGlyph, Theme::SmallSize, Theme::OnDark)->SetFontStyle(engine::FontStyle::Bold);
    return mark;
}

// A choice of the left panel: a button with a check mark that shows while it is chosen.
GameObject* Choice(GameObject& parent, const std::string& name, float y, float height, std::function<void()> pressed,
                   AirportFilterScreen& screen, Text*& caption) {
    engine::Button* b = UiKit::Button(parent, name, "", Theme::SmallSize);
    b->gameObject().rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, y}, {PanelWidth, height});
    static_cast<engine::Image*>(b->targetGraphic())->SetCornerRadius(Theme::RadiusSmall);
    caption = UiKit::Caption(*b);
    caption->rectTransform()->SetOffsetMin({44, 0});
    caption->SetAlignment(TextAnchor::MiddleLeft);
    CheckMark(b->gameObject(), {10, 0}, 24)->SetActive(false);
    b->onClick.AddListener(screen, std::move(pressed));
    return &b->gameObject();
}

GameObject* BuildRow(engine::Transform& parent) {
    GameObject* row = ListKit::Row(parent, std::string(AirportFilterScreen::RowNamePrefix), ListWidth, RowFaceHeight);
    CheckMark(*row, {ColumnX(0) + 9, 0}, 26);
    for (int c = 1; c < 6; ++c) {
        Text* t = ListKit::Cell(*row, ColumnNames[c], ColumnX(c) + 6, ColumnWidths[c] - 12, TextAnchor::MiddleLeft);
        t->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
        if (c == 1) t->SetFontStyle(engine::FontStyle::Bold);
    }
    return row;
}

GameObject* BuildScreen() {
    GameObject* root = ListKit::Screen("AirportFilterScreen", AirportFilterScreen::SortingOrder);
    auto* screen = root->AddComponent<AirportFilterScreen>();
    GameObject* window = ListKit::Sheet(*root, WindowWidth, 60);
    screen->labels[0] = ListKit::Heading(*window, 52, Theme::Margin);

    // The choices on the left.
    screen->allToggle = Choice(*window, "All", -76, 40, [screen] { screen->ToggleAll(); }, *screen, screen->labels[1]);
    for (int k = 0; k < AirportFilterScreen::KindCount; ++k)
        screen->kindToggles[static_cast<size_t>(k)] =
            Choice(*window, fmt::format("Kind{}", k), -124 - 44.0f * static_cast<float>(k), 40,
                   [screen, k] { screen->SelectKind(k); }, *screen, screen->labels[static_cast<size_t>(2 + k)]);
    GameObject* regions = UiKit::Node(*window, "RegionsHead");
    regions->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin + 4, -260}, {PanelWidth, 30});
    screen->labels[5] = UiKit::Label(*regions, "Text", "", Theme::SmallSize, Theme::Ink, TextAnchor::MiddleLeft);
    screen->labels[5]->SetFontStyle(engine::FontStyle::Bold);
    for (int g = 0; g < GameConstants::RegionCount; ++g)
        screen->regionToggles[static_cast<size_t>(g)] =
            Choice(*window, fmt::format("Region{}", g), -294 - 40.0f * static_cast<float>(g), 36,
                   [screen, g] { screen->SelectRegion(g); }, *screen, screen->regionLabels[static_cast<size_t>(g)]);
    GameObject* count = UiKit::Node(*window, "Count");
    count->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin + 4, -538}, {PanelWidth, 30});
    screen->countText = UiKit::Label(*count, "Text", "", Theme::SmallSize, Theme::Ink, TextAnchor::MiddleLeft);
    GameObject* needed = UiKit::Node(*window, "Needed");
    needed->rectTransform()->Place({0, 0}, {0, 0}, {Theme::Margin + 4, Theme::Margin}, {PanelWidth, 48});
    screen->labels[7] = UiKit::Label(*needed, "Text", "", Theme::SmallSize, Theme::Bad, TextAnchor::MiddleLeft);
    screen->labels[7]->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    engine::Button* confirm = UiKit::ColouredButton(*window, "Confirm", "", Theme::SmallSize, Theme::SkyBlue);
    confirm->gameObject().rectTransform()->Place({0, 0}, {0, 0}, {Theme::Margin, Theme::Margin}, {PanelWidth, 48});
    screen->labels[6] = UiKit::Caption(*confirm);
    confirm->onClick.AddListener(*screen, [screen] { screen->Confirm(); });
    screen->confirmObject = &confirm->gameObject();

    // The list on the right, under its column heads.
    const float listX = PanelWidth + 2 * Theme::Margin;
    GameObject* heads = UiKit::Node(*window, "Heads");
    heads->rectTransform()->Place({0, 1}, {0, 1}, {listX, -76}, {ListWidth, 36});
    for (int c = 1; c <= 5; ++c) {
        GameObject* head = UiKit::Node(*heads, ColumnNames[c]);
        head->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {ColumnX(c) + 6, 0}, {ColumnWidths[c] - 12, 36});
        screen->labels[static_cast<size_t>(7 + c)] =
            UiKit::Label(*head, "Text", "", Theme::SmallSize, Theme::Ink, TextAnchor::MiddleLeft);
        screen->labels[static_cast<size_t>(7 + c)]->SetFontStyle(engine::FontStyle::Bold);
    }
    screen->list.MakeScrollView(*window, {listX, Theme::Margin}, {-Theme::Margin, -116});
    return root;
}

void ShowIndicator(GameObject* toggle, bool on) {
    if (!toggle) return;
    if (engine::Transform* mark = toggle->transform().Find(AirportFilterScreen::IndicatorName))
        mark->gameObject().SetActive(on);
}

}  // namespace

void AirportFilterScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

void AirportFilterScreen::Awake() { manager = GameManager::instance(); }

void AirportFilterScreen::Start() {
    if (!manager) manager = GameManager::instance();
    if (!manager) return;
    list.rowNamePrefix = std::string(RowNamePrefix);
    list.poolSize = PoolSize;
    list.source = this;
    LoadTexts();
    StartCoroutine(SetupRoutine(), std::string(SetupRoutineName));
}

engine::Coroutine AirportFilterScreen::SetupRoutine() {
    co_await engine::NextFrame{};
    SetAllFlags(0);
    list.CreateRows(BuildRow, RowGap);
    RankAirports(NameOrder);
    list.Layout(0);
    ready = true;
    Refresh();
}

void AirportFilterScreen::Update() {
    if (!ready) return;
    if (GameObject* tapped = list.TrackTouch()) OnRowClick(*tapped);
    list.ScrollCheck();
}

void AirportFilterScreen::LoadTexts() {
    table = ScreenTexts::Load(TablePrefix, manager->language);
    static constexpr std::string_view keys[] = {"title",   "all",     "top_100", "top_200", "top_300",   "regions",
                                                "confirm", "needed",  "airport", "country", "region",
                                                "code",    "name"};
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->SetText(table.Get(keys[i]));
    for (size_t g = 0; g < regionLabels.size(); ++g)
        if (regionLabels[g]) regionLabels[g]->SetText(manager->regionNames[g]);
}

void AirportFilterScreen::PutInPlay(const Flags& flags) { actions::Perform(*manager, SetAirportsInPlay{flags}); }

void AirportFilterScreen::SetAllFlags(int32_t value) {
    Flags flags;
    flags.fill(value);  // the action keeps the spare last slot out of play
    PutInPlay(flags);
}

int AirportFilterScreen::RegionOf(int airport) const {
    const int country = manager->airports[static_cast<size_t>(airport)].country;
    return country >= 0 && country < GameConstants::CountryCount ? manager->countryRegion[static_cast<size_t>(country)]
                                                                  : -1;
}

void AirportFilterScreen::ClearFlags() {
    if (manager) SetAllFlags(0);
}

void AirportFilterScreen::ToggleAll() {
    if (!manager) return;
    allFlag = !allFlag;
    SetAllFlags(allFlag ? 1 : 0);
    kindFlags.fill(false);
    regionFlags.fill(false);
    Refresh();
}

void AirportFilterScreen::SelectKind(int kind) {
    if (!manager || kind < 0 || kind >= KindCount) return;
    RankAirports(SizeOrder);
    allFlag = false;
    kindFlags.fill(false);
    regionFlags.fill(false);
    kindFlags[static_cast<size_t>(kind)] = true;
    Flags flags{};
    for (int rank = 0; rank < (kind + 1) * 100; ++rank)
        if (const int a = list.ItemAt(rank); a >= 0) flags[static_cast<size_t>(a)] = 1;
    PutInPlay(flags);
    RankAirports(NameOrder);
    Refresh();
}

void AirportFilterScreen::SelectRegion(int region) {
    if (!manager || region < 0 || region >= GameConstants::RegionCount) return;
    // A region adds to the regions chosen so far, not to all airports or the largest ones.
    Flags flags = manager->airportFlag;
    if (allFlag) {
        flags.fill(0);
        allFlag = false;
    }
    if (std::any_of(kindFlags.begin(), kindFlags.end(), [](bool on) { return on; })) {
        flags.fill(0);
        kindFlags.fill(false);
    }
    bool& chosen = regionFlags[static_cast<size_t>(region)];
    chosen = !chosen;
    for (int a = 0; a < GameConstants::AirportsInUse; ++a)
        if (RegionOf(a) == region) flags[static_cast<size_t>(a)] = chosen ? 1 : 0;
    PutInPlay(flags);
    Refresh();
}

void AirportFilterScreen::OnRowClick(const GameObject& row) {
    if (!manager) return;
    const int a = list.ItemAt(list.RankOf(row));
    if (a < 0) return;
    Flags flags = manager->airportFlag;
    flags[static_cast<size_t>(a)] = flags[static_cast<size_t>(a)] == 1 ? 0 : 1;
    PutInPlay(flags);
    Refresh();
}

void AirportFilterScreen::RankAirports(int order) { list.Sort(order, false); }

void AirportFilterScreen::Refresh() {
    if (!ready || !manager) return;
    ShowIndicator(allToggle, allFlag);
    for (int k = 0; k < KindCount; ++k) ShowIndicator(kindToggles[static_cast<size_t>(k)], kindFlags[static_cast<size_t>(k)]);
    for (size_t g = 0; g < regionToggles.size(); ++g) ShowIndicator(regionToggles[g], regionFlags[g]);
    const bool enough = manager->gameSetupC >= MinimumInPlay;
    if (confirmObject) confirmObject->SetActive(enough);
    if (labels[7]) labels[7]->gameObject().SetActive(!enough);
    if (countText) countText->SetText(ScreenTexts::Counted(table, manager->gameSetupC, "count_suffix"));
    list.FillRows();
}

void AirportFilterScreen::Confirm() {
    if (!manager || manager->gameSetupC < MinimumInPlay) return;
    manager->PlaySound(SoundId::Press);
    if (onConfirm) {
        onConfirm();
        return;
    }
    engine::Debug::Log(fmt::format("airport filter: {} airports in play", manager->gameSetupC));
    GameObject::Destroy(&gameObject());
}

// ---- the airports as the list's items ----

int AirportFilterScreen::ItemCount() const { return GameConstants::AirportsInUse; }

bool AirportFilterScreen::SortsAfter(int order, int a, int b) const {
    const Airport& x = manager->airports[static_cast<size_t>(a)];
    const Airport& y = manager->airports[static_cast<size_t>(b)];
    if (order == SizeOrder) return x.demandAScaled + x.demandBScaled < y.demandAScaled + y.demandBScaled;
    return x.name.compare(y.name) > 0;  // ordinal: the same order in every language
}

void AirportFilterScreen::FillRow(GameObject& row, int airport) {
    const Airport& a = manager->airports[static_cast<size_t>(airport)];
    const AirportState& s = manager->airportStates[static_cast<size_t>(airport)];
    const int region = RegionOf(airport);
    const bool country = a.country >= 0 && a.country < GameConstants::CountryCount;
    const std::string texts[] = {a.name, country ? manager->countryNames[static_cast<size_t>(a.country)] : "",
                                 region >= 0 && region < GameConstants::RegionCount
                                     ? manager->regionNames[static_cast<size_t>(region)]
                                     : "",
                                 s.textB, s.textA};
    for (int c = 1; c < 6; ++c)
        if (engine::Transform* t = row.transform().Find(ColumnNames[c]))
            if (auto* text = t->gameObject().GetComponent<Text>()) text->SetText(texts[c - 1]);
    ShowIndicator(&row, manager->airportFlag[static_cast<size_t>(airport)] == 1);
}

const engine::MessageTable& AirportFilterScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<AirportFilterScreen>()
                                                  .Include(Behaviour::Messages())
                                                  .On("ClearFlags", &AirportFilterScreen::ClearFlags)
                                                  .On("ToggleAll", &AirportFilterScreen::ToggleAll)
                                                  .On(std::string(SetupRoutineName), &AirportFilterScreen::SetupRoutine);
    return table;
}
