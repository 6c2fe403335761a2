// The status bar's prefab: the bar across the top of the 1280-unit canvas,
// the part that shows only with the HUD, and the slide-out menu.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "ui/CompanyStatusBar.h"
#include "ui/HudMenu.h"
#include "ui/LocalisedText.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::Button;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr float BarHeight = CompanyStatusBar::BarHeight;
// The figures start here; the value text stands at 401 from it in the own view, 582 in a rival's.
constexpr float FiguresX = 300;
constexpr float CaptionY = -51;
// The points stand between the own company value and the news badge.
constexpr float PointsX = FiguresX + CompanyStatusBar::OwnValueX + 250;
constexpr float PointsWidth = 170;
constexpr float MenuWidth = 270;
constexpr float EntryHeight = 40;

engine::Text* Figure(GameObject& parent, const char* name, float x, float width) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place({0, 1}, {0, 0.5f}, {x, CompanyStatusBar::ValueY}, {width, 34});
    // The text sits on the placed object itself, so that moving the text moves its box.
    auto* t = o->AddComponent<engine::Text>();
    t->SetFontSize(Theme::BodySize);
    t->SetColor(Theme::OnDark);
    t->SetAlignment(TextAnchor::MiddleLeft);
    t->SetFontStyle(engine::FontStyle::Bold);
    t->SetBestFit(true, Theme::SmallSize, Theme::BodySize);
    t->SetRaycastTarget(false);
    return t;
}

// The caption under a figure, named after its English text, in the bar's table under `key`.
void Caption(GameObject& parent, const char* name, const char* key, float x, float width) {
    GameObject* o = UiKit::Node(parent, std::string(name) + " caption");
    o->rectTransform()->Place({0, 1}, {0, 0.5f}, {x, CaptionY}, {width, 22});
    LocalisedText::Attach(UiKit::Label(*o, "Text", "", Theme::SmallSize, Theme::OnDark, TextAnchor::MiddleLeft),
                          CompanyStatusBar::TablePrefix, key);
}

GameObject* BuildStatusBar() {
    GameObject* root = GameObject::CreateUI("StatusBar");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(20);

    GameObject* barObject = UiKit::Node(*root, "Bar");
    barObject->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {1280, BarHeight});
    auto* bar = barObject->AddComponent<CompanyStatusBar>();
    UiKit::Face(*UiKit::Node(*barObject, "Plate"), Theme::Plate, 0)->SetRaycastTarget(true);

    // The viewed company: its emblem and name.
    GameObject* logo = UiKit::Node(*barObject, "Logo");
    logo->rectTransform()->Place({0, 1}, {0, 1}, {12, -10}, {44, 44});
    bar->logoImage = UiKit::Face(*logo, Theme::Orange, 22);
    bar->logoInitial = UiKit::Label(*logo, "Initial", "", Theme::BodySize, Theme::OnDark);
    bar->logoInitial->SetFontStyle(engine::FontStyle::Bold);
    GameObject* name = UiKit::Node(*barObject, "Name");
    name->rectTransform()->Place({0, 1}, {0, 0.5f}, {66, -32}, {FiguresX - 66 - Theme::Gap, 44});
    bar->nameText = UiKit::Label(*name, "Text", "", Theme::BodySize, Theme::OnDark, TextAnchor::MiddleLeft);
    bar->nameText->SetFontStyle(engine::FontStyle::Bold);
    bar->nameText->SetBestFit(true, Theme::SmallSize, Theme::BodySize);

    // The figures: the player's value, or a rival's rank, routes, passengers, freight and value.
    GameObject* figures = UiKit::Node(*barObject, "Figures");
    figures->rectTransform()->Place({0, 1}, {0, 1}, {FiguresX, 0}, {900, BarHeight});
    bar->viewPanels[0] = UiKit::Node(*figures, "OwnCaptions");
    Caption(*bar->viewPanels[0], "Company value", "company_value", CompanyStatusBar::OwnValueX, 220);
    bar->viewPanels[1] = UiKit::Node(*figures, "RivalCaptions");
    Caption(*bar->viewPanels[1], "Rank", "rank", 0, 120);
    Caption(*bar->viewPanels[1], "Routes", "routes", 140, 120);
    Caption(*bar->viewPanels[1], "Passengers", "passengers", 280, 150);
    Caption(*bar->viewPanels[1], "Freight", "freight", 440, 130);
    Caption(*bar->viewPanels[1], "Company value", "company_value", CompanyStatusBar::RivalValueX, 220);
    bar->viewPanels[1]->SetActive(false);
    bar->valueText = Figure(*figures, "Value", CompanyStatusBar::OwnValueX, 230);
    bar->rankText = Figure(*figures, "Rank", 0, 120);
    bar->routeCountText = Figure(*figures, "Routes", 140, 130);
    bar->passengersText = Figure(*figures, "Passengers", 280, 150);
    bar->freightText = Figure(*figures, "Freight", 440, 130);
    for (engine::Text* t : {bar->rankText, bar->routeCountText, bar->passengersText, bar->freightText})
        t->gameObject().SetActive(false);

    // The unread news.
    bar->newsBadge = UiKit::Node(*barObject, "NewsBadge");
    bar->newsBadge->rectTransform()->Place({1, 1}, {1, 0.5f}, {-76, -32}, {68, 30});
    UiKit::Face(*bar->newsBadge, Theme::Orange, 15);
    bar->newsBadgeText = UiKit::Label(*bar->newsBadge, "Text", "", Theme::SmallSize, Theme::Ink);
    bar->newsBadgeText->SetFontStyle(engine::FontStyle::Bold);
    bar->newsBadge->SetActive(false);

    // The menu button and the menu that slides in from the right.
    bar->menuSprites = {"\xE2\x98\xB0", "\xE2\x9C\x95"};  // three bars; a cross
    bar->menuButton = UiKit::Button(*barObject, "MenuButton", bar->menuSprites[0], Theme::HeadingSize);
    bar->menuButton->gameObject().rectTransform()->Place({1, 1}, {1, 0.5f}, {-12, -32}, {52, 48});
    bar->menuButton->onClick.AddListener(*bar, [bar] { bar->OpenMenuPanel(); });

    const std::vector<HudMenu::Entry>& entries = HudMenu::StatusBarMenu();
    const int entryCount = static_cast<int>(entries.size());
    const float menuHeight = entryCount * EntryHeight + (entryCount + 1) * 6;
    const float top = -BarHeight - 8;
    auto anchor = [&](const char* anchorName, float x) {
        GameObject* a = UiKit::Node(*barObject, anchorName);
        a->rectTransform()->Place({1, 1}, {1, 1}, {x, top}, {MenuWidth, 1});
        return &a->transform();
    };
    bar->menuAnchors = {anchor("MenuClosed", MenuWidth + 24), anchor("MenuOpen", -12)};
    GameObject* menu = UiKit::Node(*barObject, "MenuPanel");
    menu->rectTransform()->Place({1, 1}, {1, 1}, {MenuWidth + 24, top}, {MenuWidth, menuHeight});
    UiKit::Face(*menu, Theme::Plate, Theme::RadiusLarge)->SetRaycastTarget(true);
    bar->menuPanel = &menu->transform();
    auto* collapse = menu->AddComponent<engine::Animator>();
    collapse->AddState("Shown").AddState("Collapsed", [bar] { bar->CloseMenu(); });
    collapse->AddTransition("*", "Collapsed", std::string(CompanyStatusBar::SubMenuCollapseTrigger));
    // Slots for every number the menu's items and sub-menu entries take.
    size_t items = 0, subItems = 0;
    for (const HudMenu::Entry& e : entries) {
        if (e.opener == HudMenu::Opener::MenuItem) items = std::max(items, static_cast<size_t>(e.number) + 1);
        if (e.opener == HudMenu::Opener::SubMenuItem) subItems = std::max(subItems, static_cast<size_t>(e.number) + 1);
    }
    bar->menuItemButtons.assign(items, nullptr);
    bar->subMenuAnimators.assign(subItems, collapse);
    for (int i = 0; i < entryCount; ++i) {
        const HudMenu::Entry& e = entries[static_cast<size_t>(i)];
        Button* b = UiKit::Button(*menu, HudMenu::ObjectName(e.caption), std::string(e.caption), Theme::BodySize);
        LocalisedText::Attach(UiKit::Caption(*b), HudMenu::TablePrefix, HudMenu::TextKey(e.caption));
        b->gameObject().rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -6 - i * (EntryHeight + 6)},
                                               {MenuWidth - 24, EntryHeight});
        switch (e.opener) {
            case HudMenu::Opener::MenuItem:
                bar->menuItemButtons[static_cast<size_t>(e.number)] = b;
                b->onClick.AddListener(*bar, [bar, item = e.number] { bar->OpenMenuItem(item); });
                break;
            case HudMenu::Opener::SubMenuItem:
                b->onClick.AddListener(*bar, [bar, index = e.number] { bar->OpenSubMenuItem(index); });
                break;
            case HudMenu::Opener::RecordEntry:
                b->onClick.AddListener(*bar, [bar] { bar->OpenRecordEntry(); });
                break;
            case HudMenu::Opener::Shop:
                b->onClick.AddListener(*bar, [bar] { bar->OpenShop(); });
                break;
        }
    }

    // What shows in the own view only: the cash, in sight also while the HUD
    // stands aside for the airport view, where airports are bought.
    GameObject* own = UiKit::Node(*root, "OwnPanel");
    own->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {1280, BarHeight});
    bar->ownPanel = own;
    Caption(*own, "Cash", "cash", FiguresX + 140, 230);
    bar->cashText = Figure(*own, "Cash", FiguresX + 140, 230);
    // With a game server, its points, after the company value.
    bar->pointsPanel = UiKit::Node(*own, "PointsPanel");
    Caption(*bar->pointsPanel, "Points", "points", PointsX, PointsWidth);
    bar->pointsText = Figure(*bar->pointsPanel, "Points", PointsX, PointsWidth);
    bar->pointsPanel->SetActive(false);
    return root;
}

}  // namespace

void CompanyStatusBar::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildStatusBar); }
