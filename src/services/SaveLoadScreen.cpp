/*
 * Builds the save and load screen in code and runs it as a chain of questions and answers.
 * BuildScreen makes the card, its six rows and the buttons once, and RefreshSlots fills the rows
 * from the save files. A click only notes the slot in chosenSlot and opens a question. The work is
 * done in OnMessageYes, which tells the questions apart by the manager's dialogMessageId, and
 * OnMessageClosed carries on once the result has been read. So chosenSlot and dialogMessageId
 * together must still describe the question when its answer comes.
 */
#include "services/SaveLoadScreen.h"

#include <ctime>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "persistence/GameFiles.h"
#include "services/BugReportMailer.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/SceneNames.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr Vector2 CardSize{1200, 680};
// Three margins are taken off the card's width: one at the left, one between the two columns and
// one at the right.
constexpr float ColumnWidth = (CardSize.x - 3 * Theme::Margin) / 2;
constexpr float RowHeight = 140;
constexpr float SlotsTop = -132;
constexpr float ActionWidth = 110;
// A column holds the slot button, a gap and the action button, so the slot gets what the other two
// leave.
constexpr float SlotWidth = ColumnWidth - Theme::Gap - ActionWidth;

constexpr std::string_view TablePrefix = "SaveLoad";
// Per action mode: the action buttons' caption (its key) and face.
constexpr std::array<const char*, 2> ActionCaptions{"delete", "mail"};
// Indexed by actionMode like the captions above, so both arrays need one entry for each mode, in
// the same order.
constexpr std::array<engine::Color, 2> ActionFaces{Theme::Red, Theme::SkyBlue};

// The screen's text of `key` in the game's language.
const std::string& Phrase(std::string_view key) { return ScreenTexts::InGame(TablePrefix, key); }

// Makes one left-aligned text line inside a slot button. The y offset is counted down from the
// button's top edge, so it is negative. The text starts empty, and RefreshSlots fills it.
engine::Text* Line(GameObject& parent, const std::string& name, float y, float height, int size, bool bold) {
    GameObject* o = UiKit::Node(parent, name);
    o->rectTransform()->Place({0, 1}, {0, 1}, {Theme::Margin, y}, {SlotWidth - 2 * Theme::Margin, height});
    engine::Text* text = UiKit::Label(*o, "Text", "", size, Theme::Ink, TextAnchor::MiddleLeft);
    if (bold) text->SetFontStyle(engine::FontStyle::Bold);
    return text;
}

// Returns the button it was given, so that making and placing one can stand in a single
// expression.
engine::Button* Placed(engine::Button* button, Vector2 anchor, Vector2 position, Vector2 size) {
    button->gameObject().rectTransform()->Place(anchor, anchor, position, size);
    return button;
}

GameObject* BuildScreen() {
    GameObject* root = GameObject::CreateUI(std::string(SaveLoadScreen::ObjectName));
    root->AddComponent<engine::Canvas>()->SetSortingOrder(100);
    // The shade covers the whole screen and takes the clicks beside the card, which would
    // otherwise reach whatever lies below.
    UiKit::Face(*root, Theme::Shade, 0)->SetRaycastTarget(true);
    // The component is added before the parts are made, because each part is stored in one of its
    // fields as it is built.
    auto* screen = root->AddComponent<SaveLoadScreen>();

    GameObject* card = UiKit::Node(*root, "Card");
    card->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, CardSize);
    UiKit::Face(*card, Theme::Paper, Theme::RadiusLarge)->SetRaycastTarget(true);

    GameObject* title = UiKit::Node(*card, "Title");
    title->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -Theme::Margin}, {CardSize.x - 2 * Theme::Margin, 56});
    screen->titleText = UiKit::Label(*title, "Text", "", Theme::HeadingSize, Theme::Teal);
    screen->titleText->SetFontStyle(engine::FontStyle::Bold);
    GameObject* hint = UiKit::Node(*card, "Hint");
    hint->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -84}, {CardSize.x - 2 * Theme::Margin, 40});
    screen->hintText = UiKit::Label(*hint, "Text", "", Theme::SmallSize, Theme::Ink);

    // Slots fill two columns row by row: the remainder of s / 2 gives the column and the quotient
    // the row. Slot 5 lands in the second column of the third row, with y = -132 - 2 * (140 +
    // Gap).
    for (int s = 0; s < SaveLoadScreen::SlotCount; ++s) {
        const auto i = static_cast<size_t>(s);
        const float x = Theme::Margin + static_cast<float>(s % 2) * (ColumnWidth + Theme::Margin);
        const float y = SlotsTop - static_cast<float>(s / 2) * (RowHeight + Theme::Gap);
        engine::Button* slot =
            Placed(UiKit::Button(*card, fmt::format("Slot{}", s), ""), {0, 1}, {x, y}, {SlotWidth, RowHeight});
        // The slot number is captured by value, so each button keeps its own number after the loop
        // has moved on.
        slot->onClick.AddListener(*screen, [screen, s] { screen->OnSlotChosen(s); });
        screen->slotButtons[i] = slot;
        GameObject& face = slot->gameObject();
        GameObject* number = UiKit::Node(face, "Number");
        number->rectTransform()->Place({1, 1}, {1, 1}, {-Theme::Margin, -10}, {180, 26});
        // Players count from one: slot 0 is captioned with 1. The autosave gets its own word in
        // place of a number.
        UiKit::Label(*number, "Text",
                     s == GameFiles::AutosaveSlot ? Phrase("autosave") : TextTable::Insert(Phrase("slot"), {std::to_string(s + 1)}),
                     Theme::SmallSize, Theme::Teal, TextAnchor::MiddleRight);
        GameObject* status = UiKit::Node(face, "Status");
        screen->statusLines[i] = UiKit::Label(*status, "Text", "", Theme::BodySize, Theme::Ink);
        // The three lines share the 140 of the row without touching: the date spans 12 to 46 from
        // the top, the name 52 to 86 and the detail 92 to 122.
        screen->dateLines[i] = Line(face, "Date", -12, 34, Theme::BodySize, true);
        screen->nameLines[i] = Line(face, "Name", -52, 34, Theme::BodySize, false);
        // A name of wide letters takes a smaller size rather than a second line.
        screen->nameLines[i]->SetBestFit(true, Theme::SmallSize, Theme::BodySize);
        screen->detailLines[i] = Line(face, "Detail", -92, 30, Theme::SmallSize, false);

        // Half the difference of the two heights is taken off y, which centres the lower action
        // button beside its slot.
        engine::Button* action =
            Placed(UiKit::ColouredButton(*card, fmt::format("Action{}", s), Phrase(ActionCaptions[0]), Theme::BodySize,
                                         ActionFaces[0]),
                   {0, 1}, {x + SlotWidth + Theme::Gap, y - (RowHeight - Theme::ButtonHeight) / 2},
                   {ActionWidth, Theme::ButtonHeight});
        action->onClick.AddListener(*screen, [screen, s] { screen->OnSlotAction(s); });
        screen->slotActionButtons[i] = action;
    }

    const Vector2 bottomSize{260, Theme::ButtonHeight};
    screen->modeButton = Placed(UiKit::Secondary(*card, "ModeButton", Phrase("bug_report"), Theme::BodySize), {0, 0},
                                {Theme::Margin, Theme::Margin}, bottomSize);
    screen->modeButton->onClick.AddListener(*screen, [screen] { screen->OnToggleActionMode(); });
    screen->hiddenAfterLoad = &screen->modeButton->gameObject();
    // Placed from the right corner: the offset skips the close button's width, the margin beyond
    // it and one more margin between the two buttons.
    screen->enterGameButton =
        Placed(UiKit::Primary(*card, "EnterGameButton", Phrase("play"), Theme::ButtonSize), {1, 0},
               {-2 * Theme::Margin - bottomSize.x, Theme::Margin}, bottomSize);
    screen->enterGameButton->onClick.AddListener(*screen, [screen] { screen->EnterGame(); });
    screen->closeButton = Placed(UiKit::Secondary(*card, "CloseButton", Phrase("close"), Theme::ButtonSize), {1, 0},
                                 {-Theme::Margin, Theme::Margin}, bottomSize);
    screen->closeButton->onClick.AddListener(*screen, [screen] { screen->Close(); });
    DialogFrame::Answers(*root, {}, {screen->closeButton});
    return root;
}

}  // namespace

// Passes the builder itself, not a built screen.
void SaveLoadScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

// The name has to be set before BugReportMailer::Find runs, since Find looks for the object by it.
// The button into the game stays hidden until OnMessageClosed sees a finished load.
void SaveLoadScreen::Start() {
    gameObject().SetName(std::string(ObjectName));
    if (enterGameButton) enterGameButton->gameObject().SetActive(false);
    RefreshSlots();
    BugReportMailer::Find();
}

// Without a manager this is false, so the callers take the load branch. So does any saveListMode
// other than 0.
bool SaveLoadScreen::SaveMode() const { return manager && manager->saveListMode == 0; }

// Game months count from 0, January of FirstYear. Month 11 gives 1960 and month 12 of the year,
// and month 12 gives 1961 and month 1.
std::string SaveLoadScreen::DateLine(int month) {
    return TextTable::Insert(Phrase("date"), {std::to_string(month / 12 + FirstYear), std::to_string(month % 12 + 1)});
}

// Redraws every row from the files, so it can be called again after anything that changes a slot
// or a mode. Without a manager it leaves the screen as it is.
void SaveLoadScreen::RefreshSlots() {
    if (!manager) return;
    const bool saving = SaveMode();
    if (titleText) titleText->SetText(Phrase(saving ? "save_title" : "load_title"));
    // The mail hint goes before the other two: with the action switch turned it shows in both save
    // and load mode.
    if (hintText) hintText->SetText(Phrase(actionMode == 1 ? "hint_mail" : saving ? "hint_save" : "hint_load"));
    for (int s = 0; s < SlotCount; ++s) {
        const auto i = static_cast<size_t>(s);
        // Each pass starts from an enabled slot and disables it again where needed, so nothing
        // lingers from an earlier refresh.
        ButtonLook::Enable(slotButtons[i]);
        // The row is filled from the manager's single set of header fields, so they must be read
        // in this same turn of the loop, before the next slot's header is fetched.
        const bool used = static_cast<bool>(GameFiles::ReadSlotHeader(s));
        // An empty slot has nothing to delete or to mail: its action is greyed.
        if (engine::Button* action = slotActionButtons[i]) {
            ButtonLook::Set(action, used);
            // Only a used slot gets the mode's colour back after ButtonLook::Set. An empty one
            // keeps its greyed look.
            if (auto* face = static_cast<engine::Image*>(action->targetGraphic()); face && used)
                face->SetColor(ActionFaces[static_cast<size_t>(actionMode)]);
        }
        if (!used) {
            statusLines[i]->SetText(Phrase("empty"));
            for (engine::Text* line : {dateLines[i], nameLines[i], detailLines[i]}) line->SetText("");
            // There is nothing to load from an empty slot, but when saving it stays enabled as a
            // place to write to.
            if (!saving) ButtonLook::Disable(slotButtons[i]);
            continue;
        }
        // Clears the word for an empty slot, which would otherwise stay on a row that has just
        // been saved into.
        statusLines[i]->SetText("");
        dateLines[i]->SetText(DateLine(manager->slotHeaderMonth));
        nameLines[i]->SetText(manager->slotHeaderName);
        const std::time_t saved = std::chrono::system_clock::to_time_t(manager->saveTime);
        std::tm local{};
        localtime_r(&saved, &local);
        // Keeps the phrase key within difficulty_0 to difficulty_2: a header value of 7 reads as
        // 2, and -1 as 0.
        const size_t difficulty = static_cast<size_t>(std::clamp(manager->slotHeaderValue, 0, 2));
        detailLines[i]->SetText(TextTable::Insert(
            Phrase("detail"), {Phrase(fmt::format("difficulty_{}", difficulty)),
                             fmt::format("{:02}/{:02} {:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min)}));
    }
    // The autosave belongs to the month turn: the player loads it but never saves over it.
    if (saving) ButtonLook::Disable(slotButtons[GameFiles::AutosaveSlot]);
}

// The slot is remembered here because the answer to the question arrives later and carries no slot
// number.
void SaveLoadScreen::OnSlotChosen(int slot) {
    if (slot < 0 || slot >= SlotCount) return;
    chosenSlot = slot;
    ShowMessage(3, SaveMode() ? MessageId::AskSaveSlot : MessageId::AskLoadSlot);
}

void SaveLoadScreen::OnSlotAction(int slot) {
    if (slot < 0 || slot >= SlotCount) return;
    chosenSlot = slot;
    if (actionMode == 1) {
        // Sent by name to the components on this object, with the slot as argument. No receiver is
        // not an error here.
        gameObject().SendMessage(MailMessage, engine::MessageArg(slot), engine::SendMessageOptions::DontRequireReceiver);
        return;
    }
    // Asks only when the slot has a file, whatever state the button was in.
    if (GameFiles::SlotExists(slot)) ShowMessage(3, MessageId::AskDeleteSlot);
}

void SaveLoadScreen::OnToggleActionMode() {
    // Swaps 0 and 1. The value indexes ActionCaptions and ActionFaces, so it must stay within
    // those two.
    actionMode = (actionMode + 1) % 2;
    // The painting comes first because it colours every action button, the empty slots' too. The
    // refresh then greys those again.
    PaintActions();
    RefreshSlots();
}

void SaveLoadScreen::PaintActions() {
    const auto mode = static_cast<size_t>(actionMode);
    for (engine::Button* action : slotActionButtons) {
        if (!action) continue;
        if (engine::Text* caption = UiKit::Caption(*action)) caption->SetText(Phrase(ActionCaptions[mode]));
        if (auto* face = static_cast<engine::Image*>(action->targetGraphic())) face->SetColor(ActionFaces[mode]);
    }
    if (modeButton)
        if (engine::Text* caption = UiKit::Caption(*modeButton))
            caption->SetText(Phrase(actionMode == 1 ? "back_to_deleting" : "bug_report"));
}

void SaveLoadScreen::EnterGame() {
    engine::SceneManager::LoadScene(SceneNames::World);
    // The HUD is added to the world's scene, so it has to be loaded second.
    engine::SceneManager::LoadScene(SceneNames::Hud, engine::LoadSceneMode::Additive);
}

void SaveLoadScreen::Close() { GameObject::Destroy(&gameObject()); }

// Acts on the question just confirmed. Ids that are not this screen's questions fall through to
// the default and change nothing.
void SaveLoadScreen::OnMessageYes() {
    ScreenBase::OnMessageYes();
    if (!manager) return;
    switch (manager->dialogMessageId) {
        case MessageId::AskDeleteSlot:
            if (const FileResult deleted = GameFiles::DeleteSlot(chosenSlot); deleted)
                RefreshSlots();
            else
                engine::Debug::LogWarning(deleted.error());
            break;
        case MessageId::AskSaveSlot:
            if (const FileResult saved = GameFiles::Save(chosenSlot); saved) {
                // The rows are not refreshed yet: that happens in OnMessageClosed, when the player
                // closes this message.
                ShowDialog(1, MessageId::GameSaved, 1);
            } else {
                // The exact error goes to the log, while the player sees a general message.
                engine::Debug::LogWarning(saved.error());
                ShowMessage(2, MessageId::SaveFailed);
            }
            break;
        case MessageId::AskLoadSlot:
            // The file is read and checked whole before the world changes, so
            // a bad one leaves the game in play as it was.
            if (const FileResult loaded = GameFiles::Load(chosenSlot); loaded) {
                ShowDialog(1, MessageId::GameLoaded, 1);
            } else {
                engine::Debug::LogWarning(loaded.error());
                ShowMessage(2, MessageId::LoadFailed);
            }
            break;
        default:
            break;
    }
}

// Second half of a save or a load. A load opens the way into the game only here, after its message
// is closed, and hides the action switch.
void SaveLoadScreen::OnMessageClosed() {
    ScreenBase::OnMessageClosed();
    if (!manager) return;
    switch (manager->dialogMessageId) {
        case MessageId::GameLoaded:
            if (enterGameButton) enterGameButton->gameObject().SetActive(true);
            if (hiddenAfterLoad) hiddenAfterLoad->SetActive(false);
            break;
        case MessageId::GameSaved:
            RefreshSlots();
            break;
        default:
            break;
    }
}

// Built once, on the first call, and shared by all later ones. Including the base table keeps the
// inherited handlers reachable by name. The strings are what senders use, so renaming a method
// does not rename its message.
const engine::MessageTable& SaveLoadScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<SaveLoadScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("RefreshSlots", &SaveLoadScreen::RefreshSlots)
                                                  .On("OnSlotChosen", &SaveLoadScreen::OnSlotChosen)
                                                  .On("OnSlotAction", &SaveLoadScreen::OnSlotAction)
                                                  .On("OnToggleActionMode", &SaveLoadScreen::OnToggleActionMode)
                                                  .On("EnterGame", &SaveLoadScreen::EnterGame)
                                                  .On("Close", &SaveLoadScreen::Close);
    return table;
}
