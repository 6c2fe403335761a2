#include "map/CompanyPickerList.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "state/TextTable.h"
#include "ui/CompanyStatusBar.h"
#include "ui/GameHud.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int DisplayModes = 3;
constexpr Vector2 RowSize{200, 38};

int CompanyLimit(const GameManager& gm) {
    return std::clamp<int>(gm.companyCount, 0, std::min(GameConstants::CompanyCapacity, CompanyPickerList::CountSlots));
}

}  // namespace

Vector2 CompanyPickerList::RowPosition(int k) {
    return {static_cast<float>(k % Columns) * ColumnStep + FirstColumnX,
            static_cast<float>(k / Columns) * -RowStep + FirstRowY};
}

float CompanyPickerList::ContainerHeight(int active) {
    return static_cast<float>((active + Columns - 1) / Columns) * RowStep + 4;
}

std::array<int, CompanyPickerList::CountSlots> CompanyPickerList::CountNewRoutes(const GameManager& gm) {
    std::array<int, CountSlots> counts{};
    for (int c = 0; c < CompanyLimit(gm); ++c) {
        if (!gm.CompanyActive(c)) continue;
        const int n = gm.RouteTableSize(c);
        for (int r = 0; r < n; ++r)
            if (gm.currentMonth == gm.routes[static_cast<size_t>(c)][static_cast<size_t>(r)].openMonth + 1) ++counts[static_cast<size_t>(c)];
    }
    return counts;
}

void CompanyPickerList::Start() {
    manager = GameManager::instance();
    if (!manager) return;
    activeCount = 0;
    for (int c = 0; c < CompanyLimit(*manager); ++c)
        if (manager->companies[static_cast<size_t>(c)].active == 1) ++activeCount;
    newRouteCounts.fill(0);
    if (engine::RectTransform* box = container.get())
        box->SetSizeDelta({box->sizeDelta().x, ContainerHeight(activeCount)});
    ShowMode();
    if (!engine::Resources::HasPrefab(RowPrefabPath)) return;
    newRouteCounts = CountNewRoutes(*manager);
    StartCoroutine(BuildRows(), "BuildRows");
}

engine::Coroutine CompanyPickerList::BuildRows() {
    co_await engine::WaitForSeconds{BuildDelay};
    const auto prefab = engine::Resources::LoadPrefab(RowPrefabPath);
    engine::RectTransform* box = container.get();
    if (!manager || !prefab || !box) co_return;
    int k = 0;
    for (int c = 0; c < CompanyLimit(*manager); ++c) {
        if (!manager->CompanyActive(c)) continue;
        GameObject* row = engine::Instantiate(*prefab, &box->transform());
        row->SetName(std::string(RowNamePrefix) + std::to_string(c));
        row->transform().SetLocalScale({1, 1, 1});
        row->rectTransform()->SetAnchoredPosition(RowPosition(k));
        auto* r = row->GetComponent<CompanyPickerRow>();
        if (r && r->button.get())
            r->button->onClick.AddListener(*this, [this, row = row->handle()] {
                if (GameObject* o = row.get()) OnRowClicked(*o);
            });
        row->SetActive(true);
        if (r) {
            const int logo = manager->companyLogo[static_cast<size_t>(c)];
            if (engine::Image* image = r->logo.get()) {
                auto sprite = engine::Resources::LoadSprite(
                    TextTable::Insert(CompanyStatusBar::LogoPathFormat, {std::to_string(logo)}));
                image->SetSprite(sprite);
                image->SetColor(sprite ? Theme::White : Theme::Orange);
            }
            if (engine::Text* t = r->nameLabel.get()) t->SetText(manager->companyNames[static_cast<size_t>(c)]);
            if (engine::Text* t = r->newRoutesLabel.get()) t->SetText(std::to_string(newRouteCounts[static_cast<size_t>(c)]));
            if (engine::Text* t = r->routeCountLabel.get()) t->SetText(std::to_string(manager->RouteTableSize(c)));
        }
        ++k;
    }
}

void CompanyPickerList::OnRowClicked(const GameObject& row) {
    if (!manager) return;
    const std::string& name = row.name();
    if (name.rfind(RowNamePrefix, 0) != 0) return;
    int company = -1;
    const char* first = name.data() + RowNamePrefix.size();
    const auto [end, error] = std::from_chars(first, name.data() + name.size(), company);
    // A name that is not one of ours must not become the viewed company.
    if (error != std::errc() || end != name.data() + name.size() || company < 0 || company >= CompanyLimit(*manager)) return;
    // Over the world map the HUD changes the view, so that its buttons and
    // banner follow whose routes the globe shows.
    if (GameHud* hud = GameHud::instance()) {
        hud->ViewCompany(company);
        return;
    }
    manager->selection.viewedCompany = company;
    manager->StartUnloadUnusedAssets();
    GlobalRegistry::Send(GlobalRegistry::globeMap, "RefreshRoutes");
}

void CompanyPickerList::CycleDisplayMode() {
    if (!manager || manager->screens.hudLocked) return;
    manager->PlaySound(SoundId::Toggle);
    manager->qualityLevel = manager->qualityLevel < DisplayModes - 1 ? manager->qualityLevel + 1 : 0;
    ShowMode();
    manager->StartUnloadUnusedAssets();
    GlobalRegistry::Send(GlobalRegistry::globeMap, "RefreshRoutes");
}

void CompanyPickerList::ShowMode() {
    const int mode = manager ? std::clamp<int>(manager->qualityLevel, 0, DisplayModes - 1) : 0;
    // The HUD's route display button says the same.
    if (engine::Text* caption = modeCaption.get())
        caption->SetText(ScreenTexts::Load(GameHud::LabelTablePrefix, manager ? manager->language : 0)
                             .Get(fmt::format("route_display_{}", mode)));
}

namespace {

GameObject* BuildRow() {
    GameObject* row = GameObject::CreateUI("CompanyRow");
    row->rectTransform()->Place({0.5f, 1}, {0.5f, 0.5f}, {0, 0}, RowSize);
    auto* r = row->AddComponent<CompanyPickerRow>();
    engine::Image* face = UiKit::Face(*row, Theme::White, Theme::RadiusSmall);
    face->SetRaycastTarget(true);
    auto* button = row->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    r->button = button->handle<engine::Button>();
    GameObject* logo = UiKit::Node(*row, "Logo");
    logo->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {4, 0}, {30, 30});
    r->logo = UiKit::Face(*logo, Theme::Orange, 15)->handle<engine::Image>();
    auto label = [&](const char* name, float x, float width, engine::TextAnchor align, engine::FontStyle style) {
        GameObject* o = UiKit::Node(*row, name);
        // One line high, so that a long name or count shrinks rather than wraps.
        o->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {x, 0}, {width, Theme::SmallSize + 6});
        engine::Text* t = UiKit::Label(*o, "Text", "", Theme::SmallSize, Theme::Ink, align);
        t->SetFontStyle(style);
        t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        t->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
        return t->handle<engine::Text>();
    };
    r->nameLabel = label("Name", 38, 106, engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);
    r->newRoutesLabel = label("NewRoutes", 146, 20, engine::TextAnchor::MiddleRight, engine::FontStyle::Bold);
    r->newRoutesLabel->SetColor(Theme::Good);  // last month's new routes, apart from the count beside them
    r->routeCountLabel = label("RouteCount", 170, 28, engine::TextAnchor::MiddleRight, engine::FontStyle::Normal);
    row->SetActive(false);
    return row;
}

GameObject* BuildList() {
    GameObject* root = GameObject::CreateUI("CompanyPickerList");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(25);
    auto* list = root->AddComponent<CompanyPickerList>();
    GameObject* box = UiKit::Node(*root, "Container");
    // Its height follows the rows; it grows upwards from above the menu bar.
    box->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, CompanyPickerList::Bottom},
                                {5 * CompanyPickerList::ColumnStep + 4, 46});
    UiKit::Face(*box, Theme::Plate, Theme::RadiusMedium)->SetRaycastTarget(true);
    list->container = box->rectTransform()->handle<engine::RectTransform>();
    engine::Button* mode = UiKit::Button(*root, "ModeButton", "", Theme::SmallSize);
    mode->gameObject().rectTransform()->Place({1, 0}, {1, 0}, {-16, 16}, {220, 56});
    mode->onClick.AddListener(*list, [list] { list->CycleDisplayMode(); });
    list->modeButton = mode->handle<engine::Button>();
    list->modeCaption = UiKit::Caption(*mode)->handle<engine::Text>();
    return root;
}

}  // namespace

void CompanyPickerList::RegisterPrefabs() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildList);
    engine::Resources::RegisterPrefab(std::string(RowPrefabPath), BuildRow);
}
