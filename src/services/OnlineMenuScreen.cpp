/*
 * Builds the online menu in code and runs it: a fixed card with buttons on the left, and panels
 * that slide in from the right. Button presses end in TogglePanel or in a yes/no question, whose
 * answer comes back through OnMessageYes, where the manager's dialogMessageId picks what happens
 * next. BuildScreen stores the panels, anchors, buttons and labels in the component's arrays, and
 * SlotWatcher uses them unchecked, so they must be filled before Start. Refresh sets how the slots
 * look, while SlotWatcher decides about once a second whether their buttons and labels show at
 * all.
 */
#include "services/OnlineMenuScreen.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/TweenKit.h"
#include "persistence/ServerRequests.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/SoundIds.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

// The width also sets how far a closed panel rests outside: ClosedX is 440 + 40 = 480, and since
// panels are placed by their right edge, the left edge of a closed one lies 40 units beyond the
// screen.
constexpr Vector2 PanelSize{440, 520};
// Panels rest beyond the right edge and slide in to just inside it.
constexpr float ClosedX = PanelSize.x + 40;
constexpr float OpenX = -Theme::Margin;
constexpr Vector2 OpenSlotSize{120, 54};
constexpr Vector2 LockedSlotSize{60, 60};

// A square tile of one colour, with a white plus for a slot still to be opened.
std::shared_ptr<engine::Sprite> Tile(const char* name, engine::Color face, bool plus) {
    // Both bars are 6 pixels thick and 28 long, and their limits add up to 60 (27 + 33 and 16 +
    // 44), which centres the plus. Another tile size needs other limits.
    constexpr int size = 60;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool bar = (x >= 27 && x < 33 && y >= 16 && y < 44) || (y >= 27 && y < 33 && x >= 16 && x < 44);
            texture->SetPixel(x, y, plus && bar ? Theme::White : face);
        }
    texture->Apply();
    return engine::Sprite::FromTexture(name, texture);
}

// Makes an inactive marker that serves as a position alone: Slide and SlotWatcher read where a
// panel belongs from it. Parent, anchoring and size are the same as the panel's, so a panel moved
// to the marker's x lands exactly on it.
engine::RectTransform* Anchor(GameObject& parent, const std::string& name, float x) {
    GameObject* o = GameObject::CreateUI(name, &parent.transform());
    o->rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {x, 0}, PanelSize);
    o->SetActive(false);
    return o->rectTransform();
}

constexpr std::string_view TablePrefix = "OnlineMenu";

// Texts fetched here while the screen is being built stay as they are; Refresh later rewrites just
// the airport and slot labels.
const std::string& Phrase(std::string_view key) { return ScreenTexts::InGame(TablePrefix, key); }

// p is the layout number and also the array index: p = 7 fills panels[7] and the anchors 14
// (closed) and 15 (open). It is not checked here, so it must stay below PanelCount. The panel
// starts at ClosedX, which agrees with the false that panelOpen starts with.
GameObject* Panel(GameObject& root, OnlineMenuScreen& screen, int p, const std::string& heading,
                  const std::string& note) {
    GameObject* panel = UiKit::Node(root, fmt::format("Panel{}", p));
    panel->rectTransform()->Place({1, 0.5f}, {1, 0.5f}, {ClosedX, 0}, PanelSize);
    UiKit::Face(*panel, Theme::Paper, Theme::RadiusLarge)->SetRaycastTarget(true);
    GameObject* title = UiKit::Node(*panel, "Heading");
    title->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -Theme::Margin}, {PanelSize.x - 2 * Theme::Margin, 56});
    UiKit::Label(*title, "Text", heading, Theme::HeadingSize, Theme::Teal)->SetFontStyle(engine::FontStyle::Bold);
    GameObject* body = UiKit::Node(*panel, "Note");
    body->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -100}, {PanelSize.x - 2 * Theme::Margin, 200});
    UiKit::Label(*body, "Text", note, Theme::BodySize, Theme::Ink, TextAnchor::UpperLeft);
    screen.panels[static_cast<size_t>(p)] = panel;
    screen.panelAnchors[static_cast<size_t>(2 * p)] = Anchor(root, fmt::format("Panel{}Closed", p), ClosedX);
    screen.panelAnchors[static_cast<size_t>(2 * p + 1)] = Anchor(root, fmt::format("Panel{}Open", p), OpenX);
    return panel;
}

// Places a node by its top left corner, so y is negative going down, and puts the text inside it.
// The returned label is thus a child of the placed node, which is why ShowSlot switches the
// label's parent.
engine::Text* SideLabel(GameObject& parent, const std::string& name, float x, float y, float width, int size,
                        bool bold = false) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place({0, 1}, {0, 1}, {x, y}, {width, static_cast<float>(size) * 1.4f});
    engine::Text* text = UiKit::Label(*o, "Text", "", size, Theme::Ink, TextAnchor::MiddleLeft);
    if (bold) text->SetFontStyle(engine::FontStyle::Bold);
    return text;
}

GameObject* BuildScreen() {
    GameObject* root = GameObject::CreateUI("OnlineMenuScreen");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(100);
    // The component comes first because Panel and the slot loop write straight into its arrays,
    // and the sprites must exist before the loop hands slotSprites[0] to each button.
    auto* screen = root->AddComponent<OnlineMenuScreen>();
    screen->slotSprites = {Tile("OnlineSlotOpen", Theme::Teal, false), Tile("OnlineSlotLocked", Theme::DarkGray, true)};

    GameObject* side = UiKit::Node(*root, "Menu");
    side->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {Theme::Margin, 0}, {400, 520});
    UiKit::Face(*side, Theme::Paper, Theme::RadiusLarge)->SetRaycastTarget(true);
    screen->airportTextLabel = SideLabel(*side, "AirportText", Theme::Margin, -Theme::Margin, 352, Theme::HeadingSize, true);
    screen->airportStateLabel = SideLabel(*side, "AirportState", Theme::Margin, -76, 352, Theme::BodySize);

    engine::Button* menu = UiKit::ColouredButton(*side, "MenuButton", Phrase("service"), Theme::ButtonSize, Theme::SkyBlue);
    menu->gameObject().rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -136}, {352, Theme::ButtonHeight});
    menu->onClick.AddListener(*screen, [screen] { screen->TogglePanel(OnlineMenuScreen::MenuPanel); });

    for (int i = 0; i < OnlineMenuScreen::SlotCount; ++i) {
        // Rows are 100 units apart: slot 0 sits at -232 and slot 1 at -332.
        const float y = -232.0f - 100.0f * static_cast<float>(i);
        GameObject* slot = UiKit::Node(*side, fmt::format("Slot{}Button", i));
        // The button keeps its right edge, whatever its size; the slot's labels stand left of it.
        slot->rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin, y}, OpenSlotSize);
        auto* face = slot->AddComponent<engine::Image>();
        face->SetSprite(screen->slotSprites[0]);
        face->SetCornerRadius(Theme::RadiusSmall);
        auto* button = slot->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        // i is captured by value, so each button keeps its own slot number after the loop has
        // moved on.
        button->onClick.AddListener(*screen, [screen, i] { screen->OpenSlot(i); });
        screen->slotButtons[static_cast<size_t>(i)] = button;
        screen->slotMarks[static_cast<size_t>(i)] =
            UiKit::Label(*slot, "Mark", "\u2714", Theme::HeadingSize, Theme::OnDark);
        const float x = Theme::Margin;
        screen->slotLabelsA[static_cast<size_t>(i)] =
            SideLabel(*side, fmt::format("Slot{}Name", i), x, y, 200, Theme::BodySize, true);
        // Slots count from 0 in the code and from 1 on screen. The slot panels' headings below
        // follow the same rule.
        screen->slotLabelsA[static_cast<size_t>(i)]->SetText(TextTable::Insert(Phrase("slot"), {std::to_string(i + 1)}));
        screen->slotLabelsB[static_cast<size_t>(i)] = SideLabel(*side, fmt::format("Slot{}Count", i), x, y - 30, 100,
                                                                Theme::SmallSize);
        screen->slotLabelsC[static_cast<size_t>(i)] =
            SideLabel(*side, fmt::format("Slot{}State", i), x + 100, y - 30, 120, Theme::SmallSize);
    }

    GameObject* requestPanel = Panel(*root, *screen, OnlineMenuScreen::MenuPanel, Phrase("service"), Phrase("request_note"));
    engine::Button* request =
        UiKit::ColouredButton(*requestPanel, "RequestButton", Phrase("request"), Theme::ButtonSize, Theme::SkyBlue);
    request->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, Theme::Margin}, {300, Theme::ButtonHeight});
    request->onClick.AddListener(*screen, [screen] { screen->AskMenuRequest(); });
    for (int i = 0; i < OnlineMenuScreen::SlotCount; ++i)
        Panel(*root, *screen, OnlineMenuScreen::FirstSlotPanel + i, TextTable::Insert(Phrase("slot"), {std::to_string(i + 1)}),
              Phrase("slot_note"));
    return root;
}

}  // namespace

void OnlineMenuScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

// Refresh runs first so that the slots already have their look when the watcher makes its first
// pass. Without a manager neither runs, and the screen stays as BuildScreen left it.
void OnlineMenuScreen::Start() {
    if (!manager) return;
    Refresh();
    StartCoroutine(SlotWatcher(), "SlotWatcher");
}

// Without a manager every slot counts as open, so OpenSlot then toggles a panel and never asks for
// a purchase.
int OnlineMenuScreen::OpenSlots() const {
    return manager ? manager->companies[GameConstants::PlayerCompany].onlineSlotCount : SlotCount;
}

void OnlineMenuScreen::Refresh() {
    if (!manager) return;
    const int airport = manager->screens.acquiredAirport;
    // An airport number outside the table leaves both airport labels with their former text.
    if (manager->airportStates.Contains(airport)) {
        const AirportState& state = manager->airportStates[static_cast<size_t>(airport)];
        if (airportTextLabel) airportTextLabel->SetText(state.textB);
        if (airportStateLabel) airportStateLabel->SetText(Phrase(state.level < 0 ? "held" : "not_held"));
    }
    // A slot's button: a wide tile with the open mark once the slot is open,
    // else a small tile with a plus. The second slot's is the one the layout
    // changes; the first follows the same rule, so that a closed slot never
    // shows the open mark.
    const int open = OpenSlots();
    // With one slot open, slot 0 gets sprite 0, the mark and 120 x 54, while slot 1 gets sprite 1,
    // no mark and 60 x 60.
    for (int i = 0; i < SlotCount; ++i) {
        engine::Button* button = slotButtons[static_cast<size_t>(i)];
        if (!button) continue;
        const bool isOpen = i < open;
        // The cast relies on BuildScreen having given each slot button an Image as its target
        // graphic.
        static_cast<engine::Image*>(button->targetGraphic())->SetSprite(slotSprites[isOpen ? 0 : 1]);
        slotMarks[static_cast<size_t>(i)]->SetEnabled(isOpen);
        button->gameObject().rectTransform()->SetSizeDelta(isOpen ? OpenSlotSize : LockedSlotSize);
    }
    // Only the second slot's labels are blanked. This has to come before the loop below, which
    // writes a count back for each open slot and would otherwise lose it for slot 1.
    for (engine::Text* label : {slotLabelsA[1], slotLabelsB[1], slotLabelsC[1]})
        if (label) label->SetText("");
    for (int i = 0; i < SlotCount && i < open; ++i)
        if (slotLabelsB[static_cast<size_t>(i)]) slotLabelsB[static_cast<size_t>(i)]->SetText("0");
}

// panelOpen records where the panel is heading, not where it is: it changes before the tween
// starts, so a second press during the slide turns the panel round. p must name a panel that was
// built, since neither the panel nor its anchor is checked.
void OnlineMenuScreen::Slide(int p, bool open) {
    panelOpen[static_cast<size_t>(p)] = open;
    engine::RectTransform* anchor = panelAnchors[static_cast<size_t>(2 * p + (open ? 1 : 0))];
    // The target is the anchor's world position, hence islocal false; an anchored x would be
    // measured in another space.
    engine::HashTween::MoveTo(panels[static_cast<size_t>(p)],
                              engine::TweenKit::ArgsToHashtable({"x", anchor->transform().position().x, "time",
                                                                 SlideSeconds, "easetype", "easeOutQuad", "islocal",
                                                                 false}));
}

// Keeps at most one panel open by sending the others back whenever one opens. Numbers out of
// range, and those below 6 whose entries are null, are ignored. The sound belongs to opening;
// closing is silent.
void OnlineMenuScreen::TogglePanel(int p) {
    if (p < 0 || p >= PanelCount || !panels[static_cast<size_t>(p)]) return;
    if (panelOpen[static_cast<size_t>(p)]) {
        Slide(p, false);
        return;
    }
    if (manager) manager->PlaySound(SoundId::MenuOpen);
    Slide(p, true);
    // If panel 7 is open and 6 is pressed, 6 slides in and 7 slides out at the same time.
    for (int other = 0; other < PanelCount; ++other)
        if (other != p && panelOpen[static_cast<size_t>(other)]) Slide(other, false);
}

// Slots do nothing during the tutorial. Otherwise an open slot toggles its panel, and a closed one
// leads to the question that OnMessageYes answers. With one slot open, slot 0 toggles panel 7 and
// slot 1 asks.
void OnlineMenuScreen::OpenSlot(int slot) {
    if (slot < 0 || slot >= SlotCount) return;
    if (manager && manager->tutorialActive) return;
    if (slot >= OpenSlots()) {
        ShowMessage(3, MessageId::AskOpenSlotForPoints);
        return;
    }
    TogglePanel(FirstSlotPanel + slot);
}

void OnlineMenuScreen::AskMenuRequest() {
    if (manager) ShowMessage(3, MessageId::AskSendRequest);
}

// Runs for a yes to any question, so the id decides which one was meant, and ids not listed here
// do nothing more than the base class does. A yes to the slot question with a balance of 99 leads
// to the shop question; with exactly 100 the request goes out.
void OnlineMenuScreen::OnMessageYes() {
    ScreenBase::OnMessageYes();
    if (!manager) return;
    switch (manager->dialogMessageId) {
        case MessageId::AskOpenShopForPoints:
            SpawnPrefab();
            break;
        case MessageId::AskSendRequest:
            SendRequest(ServerRequests::Menu(*manager));
            break;
        case MessageId::AskOpenSlotForPoints:
            // The balance is the server's to change; the game only asks.
            if (manager->secondBalance < SlotPrice)
                StartDelayedCall(3, MessageId::AskOpenShopForPoints);
            else
                SendRequest(ServerRequests::Slot(*manager));
            break;
        default:
            break;
    }
}

// Shows or hides the button and its three labels together, as the labels are siblings of the
// button and would stay behind if it were hidden alone. The slot must be in range.
void OnlineMenuScreen::ShowSlot(int slot, bool shown) {
    const auto i = static_cast<size_t>(slot);
    slotButtons[i]->gameObject().SetActive(shown);
    for (engine::Text* label : {slotLabelsA[i], slotLabelsB[i], slotLabelsC[i]})
        label->transform().parent()->gameObject().SetActive(shown);
}

// Polls instead of waiting for an event, so a change in the slot count or the tutorial flag shows
// up within about WatchSeconds. Slot 0 must be handled before slot 1, which reads the state slot 0
// was given in the same pass.
engine::Coroutine OnlineMenuScreen::SlotWatcher() {
    for (;;) {
        for (int i = 0; i < SlotCount; ++i) {
            if (i < OpenSlots()) {
                // An open slot needs no button; its panel goes back out of sight at once.
                if (!slotButtons[static_cast<size_t>(i)]->gameObject().activeSelf()) continue;
                // This part runs once per hiding, because the check above skips a slot whose
                // button is already hidden. Without that check the panel would be reset on every
                // pass.
                ShowSlot(i, false);
                const int p = FirstSlotPanel + i;
                // The flag and the position change together, without a slide; were the flag left
                // true, the next TogglePanel would try to close a panel that is already away.
                panelOpen[static_cast<size_t>(p)] = false;
                panels[static_cast<size_t>(p)]->rectTransform()->SetAnchoredPosition(
                    panelAnchors[static_cast<size_t>(2 * p)]->anchoredPosition());
            } else {
                // A closed slot's button shows beside slot 0's, and slot 0's on its own
                // (it must not wait for itself, or it could never come back after the tutorial).
                const bool besideFirst = i == 0 || slotButtons[0]->gameObject().activeSelf();
                // During the tutorial both buttons hide. On the first pass after it, a closed slot
                // 0 shows again, and a closed slot 1 follows in that same pass.
                ShowSlot(i, besideFirst && !(manager && manager->tutorialActive));
            }
        }
        co_await engine::WaitForSeconds{WatchSeconds};
    }
}

const engine::MessageTable& OnlineMenuScreen::Messages() const {
    // Built on the first call and shared by all instances, so it may hold member pointers but
    // nothing that belongs to one screen.
    static const engine::MessageTable table = engine::MessageTable::For<OnlineMenuScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Refresh", &OnlineMenuScreen::Refresh)
                                                  .On("TogglePanel", &OnlineMenuScreen::TogglePanel)
                                                  .On("OpenSlot", &OnlineMenuScreen::OpenSlot)
                                                  .On("AskMenuRequest", &OnlineMenuScreen::AskMenuRequest)
                                                  .On("SlotWatcher", &OnlineMenuScreen::SlotWatcher);
    return table;
}
