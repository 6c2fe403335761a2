// The HUD's prefabs: the HUD itself, laid out on the 1280-unit canvas, its
// waiting panel for the month end and the banner of the rival view.
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "ui/GameHud.h"
#include "ui/HudMenu.h"
#include "ui/LocalisedText.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::Button;
using engine::GameObject;
using engine::Vector2;

namespace {

// Sizes in canvas units. The bottom row is tight: the date plate ends at 206, the headers start at
// 222 and NextMonth starts at 1280 - 16 - 252 = 1012. Five headers take 5 * 146 = 730 plus four
// gaps, so a sixth group or wider headers would run into NextMonth.
constexpr float HeaderWidth = 146;
constexpr float ItemWidth = 230;
constexpr float ItemHeight = 48;
constexpr float SideWidth = 200;
constexpr float BarHeight = 56;

Button* HudButton(GameObject& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                  Vector2 pivot, Vector2 position, Vector2 size, int textSize = Theme::BodySize) {
    Button* b = UiKit::Button(parent, name, caption, textSize);
    // Anchor and pivot are single points, so the button keeps its size whatever its parent's;
    // Frame relies on this when it copies the anchor.
    b->gameObject().rectTransform()->Place(anchor, pivot, position, size);
    return b;
}

// A soft plate behind a button, shown and hidden with it.
GameObject* Frame(GameObject& parent, const std::string& name, const GameObject& button) {
    GameObject* frame = UiKit::Node(parent, name);
    const auto* rt = button.rectTransform();
    // Call this only once the button has been placed, since its rectangle is read here and not
    // followed later. A 146 by 56 header gets a 154 by 64 plate, which the shift of 3 leaves
    // showing 1 above, 7 below and 4 at each side.
    frame->rectTransform()->Place(rt->anchorMin(), rt->pivot(), rt->anchoredPosition() - Vector2{0, 3},
                                  rt->sizeDelta() + Vector2{8, 8});
    UiKit::Face(*frame, Theme::Shade, Theme::RadiusMedium + 4);
    // Taking the button's own sibling index puts the plate just before it, so it is drawn behind.
    // Left as the last child, it would cover the button.
    frame->transform().SetSiblingIndex(button.transform().GetSiblingIndex());
    return frame;
}

struct Group {
    GameObject* root;
    GameObject* items;
};

// A menu group: its header button and, above it, the column of its items,
// shown by the animator's open state.
Group MenuGroup(GameObject& bar, const std::string& name, float x, int itemCount) {
    // The root is only as large as the header. The item column hangs outside it, so opening a
    // group moves nothing else in the bar.
    GameObject* root = UiKit::Node(bar, name);
    root->rectTransform()->Place({0, 0}, {0, 0}, {x, 16}, {HeaderWidth, BarHeight});
    GameObject* items = UiKit::Node(*root, "Items");
    // One gap between neighbouring items and one more at each end: two items need 2 * 48 plus
    // three gaps, four need 4 * 48 plus five. Item places its rows by the same sum, so change both
    // together.
    const float height = itemCount * ItemHeight + (itemCount - 1) * Theme::Gap + 2 * Theme::Gap;
    // The column's bottom edge is pinned a gap above the root's top edge, so a longer menu grows
    // upwards and stays clear of the header.
    items->rectTransform()->Place({0.5f, 1}, {0.5f, 0}, {0, Theme::Gap}, {ItemWidth + 2 * Theme::Gap, height});
    // The plate takes clicks itself, so one that lands between two items does not reach what lies
    // behind the menu.
    UiKit::Face(*items, Theme::Plate, Theme::RadiusLarge)->SetRaycastTarget(true);
    auto* fade = items->AddComponent<engine::CanvasGroup>();
    items->SetActive(false);

    auto* animator = root->AddComponent<engine::Animator>();
    // The states do the showing and hiding, so other code opens a group by its triggers and not by
    // activating Items. Opening starts from alpha 0 each time, because the last fade left it at 1.
    // The "*" transition lets the collapse trigger close a group whatever state it is in.
    animator->AddState("Closed", [items] { items->SetActive(false); })
        .AddState("Open", [items, fade] {
            items->SetActive(true);
            fade->SetAlpha(0);
            engine::Tween::Fade(*fade, 1, 0.15f);
        })
        .AddTransition("Closed", "Open", std::string(GameHud::OpenTrigger))
        .AddTransition("Open", "Closed", std::string(GameHud::CloseTrigger))
        .AddTransition("*", "Closed", std::string(GameHud::CollapseTrigger))
        // A trigger that changes nothing is used up, so it cannot fire later by surprise.
        .AddTransition("Open", "Open", std::string(GameHud::OpenTrigger))
        .AddTransition("Closed", "Closed", std::string(GameHud::CloseTrigger));
    return {root, items};
}

// Row 0 is the lowest, one gap above the plate's bottom edge, and each further row sits 48 plus a
// gap higher. This is why the menu table lists its items from the bottom up.
Button* Item(const Group& g, const std::string& name, const std::string& caption, int row) {
    return HudButton(*g.items, name, caption, {0.5f, 0}, {0.5f, 0},
                     {0, Theme::Gap + row * (ItemHeight + Theme::Gap)}, {ItemWidth, ItemHeight});
}

// Builds the whole HUD and fills the fields of GameHud as it goes, so the component has its
// widgets before any of its handlers can run. The object names matter as well:
// HudSwitcher::BuildScene finds MenuBar, MapButtons and Badges by name among the root's children.
GameObject* BuildHud() {
    GameObject* root = GameObject::CreateUI("GameHud");
    root->rectTransform()->Stretch();
    auto* hud = root->AddComponent<GameHud>();
    // Slots 0 to 13 are the button numbers used in HudMenu::Bar, whose highest is 13 for Rivals. A
    // row with a higher number needs more slots here first. Slots that nothing fills stay null,
    // and frames are made for the group headers only.
    hud->menuButtons.assign(14, nullptr);
    hud->menuButtonFrames.assign(14, nullptr);

    // ---- the date, lower left ----
    GameObject* date = UiKit::Node(*root, "Date");
    date->rectTransform()->Place({0, 0}, {0, 0}, {16, 16}, {190, 96});
    UiKit::Face(*date, Theme::Plate, Theme::RadiusLarge);
    GameObject* year = UiKit::Node(*date, "Year");
    year->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -6}, {170, 52});
    hud->yearText = UiKit::Label(*year, "Text", "", Theme::HeadingSize, Theme::OnDark);
    hud->yearText->SetFontStyle(engine::FontStyle::Bold);
    GameObject* month = UiKit::Node(*date, "Month");
    month->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 8}, {170, 32});
    hud->monthText = UiKit::Label(*month, "Text", "", Theme::BodySize, Theme::OnDark);
    hud->slidePanelA = date->rectTransform();

    // ---- the map buttons, down the left side ----
    GameObject* side = UiKit::Node(*root, "MapButtons");
    // Hung from the top left corner, so rows count downwards from 88 below the top edge. The
    // height covers four buttons and the three gaps between them.
    side->rectTransform()->Place({0, 1}, {0, 1}, {16, -88}, {SideWidth, 4 * ItemHeight + 3 * Theme::Gap});
    auto sideButton = [&](const char* name, int row) {
        return HudButton(*side, name, "", {0, 1}, {0, 1}, {0, -row * (ItemHeight + Theme::Gap)}, {SideWidth, ItemHeight});
    };
    // Object names and fields differ here: RouteDisplay is kept as qualityButton and runs
    // CycleQualityLevel, Labels is kept as highQualityButton and runs ToggleHighQuality. All four
    // captions start empty.
    hud->qualityButton = sideButton("RouteDisplay", 0);
    UiKit::Caption(*hud->qualityButton)->SetBestFit(true, Theme::SmallSize, Theme::BodySize);
    hud->highQualityButton = sideButton("Labels", 1);
    hud->zoomOutButton = sideButton("ZoomOut", 2);
    hud->rivalViewButton = sideButton("RivalView", 3);
    hud->slidePanelB = side->rectTransform();

    // The badges: the 3D airport visit, with the visits left, and a reward waiting.
    GameObject* badges = UiKit::Node(*root, "Badges");
    // Continues the column of map buttons although it belongs to Badges: four rows down from -88
    // and one gap more, which leaves two gaps below RivalView. A fifth map button would need this
    // offset changed too.
    hud->visitBadge = HudButton(*badges, "VisitBadge", "", {0, 1}, {0, 1},
                                {16, -88 - 4 * (ItemHeight + Theme::Gap) - Theme::Gap}, {SideWidth, ItemHeight});
    GameObject* count = UiKit::Node(hud->visitBadge->gameObject(), "Count");
    // Centred 6 in from the button's top right corner, so the 30-unit disc sticks out 9 past both
    // edges. The face's radius of 15 is half its size, which makes it round.
    count->rectTransform()->Place({1, 1}, {0.5f, 0.5f}, {-6, -6}, {30, 30});
    UiKit::Face(*count, Theme::Teal, 15);
    hud->visitBadgeText = UiKit::Label(*count, "Text", "1", Theme::SmallSize, Theme::OnDark);
    hud->visitBadgeText->SetFontStyle(engine::FontStyle::Bold);
    UiKit::Caption(*hud->visitBadge)->rectTransform()->Stretch(0);

    // A reward waiting to be claimed, upper right: it opens the milestones.
    Button* reward = UiKit::ColouredButton(*badges, "RewardBadge", "", Theme::SmallSize, Theme::Teal);
    LocalisedText::Attach(UiKit::Caption(*reward), GameHud::LabelTablePrefix, "reward_waiting");
    reward->gameObject().rectTransform()->Place({1, 1}, {1, 1}, {-16, -88}, {SideWidth, 40});
    // RewardsPanel belongs to no menu group; its row is in HudMenu::OtherPanels.
    reward->onClick.AddListener(*hud, [hud] { hud->OpenPanel(GameHud::RewardsPanel); });
    hud->optionalPanel = &reward->gameObject();
    // Hidden from the start, so the badge does not show before something activates it through
    // optionalPanel.
    hud->optionalPanel->SetActive(false);

    // ---- the menu bar along the bottom, with the month end at its right ----
    GameObject* bar = UiKit::Node(*root, "MenuBar");
    // The bar is 88 high: the 56-unit row of buttons with 16 free below and above it.
    bar->rectTransform()->Place({0, 0}, {0, 0}, {0, 0}, {1280, BarHeight + 32});
    hud->slidePanelC = bar->rectTransform();
    // The groups and their items, from the HUD's menu table.
    const std::vector<HudMenu::Group>& menus = HudMenu::Bar();
    for (size_t g = 0; g < menus.size(); ++g) {
        const HudMenu::Group& menu = menus[g];
        // The first header starts 16 right of the date plate, which ends at 16 + 190 = 206.
        const float x = 222 + static_cast<float>(g) * (HeaderWidth + Theme::Gap);
        Group group = MenuGroup(*bar, HudMenu::ObjectName(menu.caption), x, static_cast<int>(menu.items.size()));
        Button* header = HudButton(*group.root, "Header", std::string(menu.caption), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                   {HeaderWidth, BarHeight});
        LocalisedText::Attach(UiKit::Caption(*header), HudMenu::TablePrefix, HudMenu::TextKey(menu.caption));
        // A group must have a button number of its own: it is used here without a test, while
        // items may leave theirs at -1.
        const size_t headerIndex = static_cast<size_t>(menu.button);
        hud->menuButtons[headerIndex] = header;
        hud->menuButtonFrames[headerIndex] = Frame(*group.root, "Frame", header->gameObject());
        // The number passed on is the group's place in HudMenu::Bar. It also indexes menuGroups
        // and groupOpen, and it is what HudMenu::Find returns, so the animators have to be added
        // in table order.
        header->onClick.AddListener(*hud, [hud, g = static_cast<int>(g)] { hud->ToggleMenuGroup(g); });
        hud->menuGroups.push_back(group.root->GetComponent<engine::Animator>());
        for (size_t row = 0; row < menu.items.size(); ++row) {
            const HudMenu::Panel& panel = menu.items[row];
            Button* b =
                Item(group, HudMenu::ObjectName(panel.caption), std::string(panel.caption), static_cast<int>(row));
            LocalisedText::Attach(UiKit::Caption(*b), HudMenu::TablePrefix, HudMenu::TextKey(panel.caption));
            if (panel.button >= 0) hud->menuButtons[static_cast<size_t>(panel.button)] = b;
            // Lease and Buy have no button number and are reached through their captions instead:
            // Buy is extra caption 0, Lease is 1.
            if (panel.extraCaption >= 0) hud->extraLabels[static_cast<size_t>(panel.extraCaption)] = UiKit::Caption(*b);
            b->onClick.AddListener(*hud, [hud, kind = panel.kind] { hud->OpenPanel(kind); });
        }
    }
    // One flag for each group, all false to match the item columns, which start hidden.
    hud->groupOpen.assign(hud->menuGroups.size(), false);

    Button* next = HudButton(*bar, "NextMonth", "", {1, 0}, {1, 0}, {-16, 16}, {252, BarHeight}, Theme::ButtonSize);
    LocalisedText::Attach(UiKit::Caption(*next), GameHud::LabelTablePrefix, "next_month");
    next->onClick.AddListener(*hud, [hud] { hud->AskNextMonth(); });
    // NextMonth is in no menu table, so its slot is filled by hand, ahead of the loop that
    // collects the captions.
    hud->menuButtons[GameHud::NextMonthButton] = next;

    // Captions 0 to 8 are those of the menu buttons of the same number.
    for (size_t i = 0; i < 9; ++i) hud->menuLabels.push_back(hud->menuButtons[i] ? UiKit::Caption(*hud->menuButtons[i]) : nullptr);

    hud->qualityButton->onClick.AddListener(*hud, [hud] { hud->CycleQualityLevel(); });
    hud->highQualityButton->onClick.AddListener(*hud, [hud] { hud->ToggleHighQuality(); });
    hud->zoomOutButton->onClick.AddListener(*hud, [hud] { hud->ZoomOutStep(); });
    hud->rivalViewButton->onClick.AddListener(*hud, [hud] { hud->ToggleRivalView(); });
    hud->visitBadge->onClick.AddListener(*hud, [hud] { hud->AskAirportScene(); });
    return root;
}

GameObject* BuildWaitPanel() {
    GameObject* root = GameObject::CreateUI("HudWaitPanel");
    // It brings its own canvas, so it needs no parent and is drawn over canvases with an order
    // below 900.
    root->AddComponent<engine::Canvas>()->SetSortingOrder(900);
    // The shade takes every click while the month ends.
    UiKit::Face(*UiKit::Node(*root, "Shade"), Theme::Shade, 0)->SetRaycastTarget(true);
    // Made after the shade and so drawn over it.
    GameObject* card = UiKit::Node(*root, "Card");
    card->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 120});
    UiKit::Face(*card, Theme::Paper, Theme::RadiusLarge);
    LocalisedText::Attach(UiKit::Label(*card, "Label", "", Theme::HeadingSize, Theme::Teal), GameHud::LabelTablePrefix,
                          "ending_month")
        ->SetFontStyle(engine::FontStyle::Bold);
    return root;
}

// Unlike the wait panel it has no canvas of its own, so it has to be instantiated under one. It
// hangs 84 below the top edge, centred, and holds only a label.
GameObject* BuildRivalBanner() {
    GameObject* root = GameObject::CreateUI("RivalBanner");
    root->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -84}, {420, 40});
    UiKit::Face(*root, Theme::Orange, Theme::RadiusMedium);
    LocalisedText::Attach(UiKit::Label(*root, "Text", "", Theme::SmallSize, Theme::Ink), GameHud::LabelTablePrefix,
                          "rival_banner")
        ->SetFontStyle(engine::FontStyle::Bold);
    return root;
}

}  // namespace

// Has to run before HudSwitcher::BuildScene loads PrefabPath, which goes on without a HUD when the
// load gives nothing.
void GameHud::RegisterPrefabs() {
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildHud);
    engine::Resources::RegisterPrefab(std::string(WaitPanelPath), BuildWaitPanel);
    engine::Resources::RegisterPrefab(std::string(RivalBannerPath), BuildRivalBanner);
}
