/*
 * Builds and runs the form for one record, with a title, a text and a switch for the special
 * title. Each edit goes into titleMirror or bodyMirror, loses its separators and ends in Refresh,
 * which derives the counter, the switch and the submit button from the mirrors. Setup decides from
 * the title it is given whether the player may type a title or use the switch. Submitting asks a
 * question first, and OnMessageYes composes the entry after a yes.
 */
#include "services/RecordEntryScreen.h"

#include <charconv>
#include <string_view>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "persistence/RecordFiles.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/SoundIds.h"
#include "state/TypedNames.h"
#include "ui/ButtonLook.h"
#include "ui/DialogFrame.h"
#include "ui/LanguagePicker.h"
#include "ui/LocalisedText.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TypedText.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 SheetSize{760, 580};
// The title field and the switch share this width: the field gives up ToggleWidth and one gap, so
// the switch ends flush with the text field below.
constexpr float Width = SheetSize.x - 2 * Theme::Margin;
constexpr float ToggleWidth = 180;
constexpr float ResultSeconds = 2.0f;

constexpr std::string_view TablePrefix = "RecordEntry";

GameObject* BuildScreen() {
    DialogFrame::Frame f = DialogFrame::Window("RecordEntryScreen", SheetSize);
    auto* screen = f.root->AddComponent<RecordEntryScreen>();
    screen->headings[0] = f.heading;
    screen->headings[1] = DialogFrame::Label(*f.sheet, "TitleHeading", {Theme::Margin, 84}, {Width, 30}, Theme::SmallSize, Theme::Ink);
    screen->titleInput = DialogFrame::Entry(*f.sheet, "TitleInput", {Theme::Margin, 118},
                                            {Width - ToggleWidth - Theme::Gap, Theme::ButtonHeight}, "");
    screen->titleInput->SetCharacterLimit(TypedText::MaxChars);
    screen->toggleButton = DialogFrame::Action(*f.sheet, "SpecialTitleToggle", {SheetSize.x - Theme::Margin - ToggleWidth, 118},
                                               {ToggleWidth, Theme::ButtonHeight}, Theme::DarkGray);
    // The caption is the constant itself, not a localised text, because the same string goes into
    // the title field and is compared in Refresh.
    if (engine::Text* caption = UiKit::Caption(*screen->toggleButton)) caption->SetText(std::string(RecordEntryScreen::SpecialTitle));
    screen->headings[2] = DialogFrame::Label(*f.sheet, "TextHeading", {Theme::Margin, 192}, {Width, 30}, Theme::SmallSize, Theme::Ink);
    screen->bodyInput = DialogFrame::Entry(*f.sheet, "BodyInput", {Theme::Margin, 226}, {Width, 180}, "");
    screen->bodyInput->SetCharacterLimit(RecordEntryScreen::BodyLimit);
    if (engine::Text* text = screen->bodyInput->textComponent()) text->SetAlignment(engine::TextAnchor::UpperLeft);
    screen->headings[3] = DialogFrame::Label(*f.sheet, "CounterHeading", {Theme::Margin, 418}, {160, 30}, Theme::SmallSize, Theme::Ink);
    screen->counterLabel = DialogFrame::Label(*f.sheet, "Counter", {Theme::Margin + 160, 418}, {200, 30}, Theme::SmallSize, Theme::Ink);
    const float buttonY = SheetSize.y - Theme::Margin - Theme::ButtonHeight;
    engine::Button* close = DialogFrame::WayOut(*f.sheet, "CloseButton");
    LocalisedText::Attach(UiKit::Caption(*close), TablePrefix, "close");
    screen->submitButton = DialogFrame::Action(*f.sheet, "SubmitButton", {SheetSize.x - Theme::Margin - 240, buttonY},
                                               {240, Theme::ButtonHeight}, Theme::Teal);
    LocalisedText::Attach(UiKit::Caption(*screen->submitButton), TablePrefix, "submit");

    // These two listeners keep the mirrors in step with the fields. Text set without notification
    // bypasses them, so whoever does that must set the mirror as well.
    screen->titleInput->onValueChanged.AddListener(*screen, [screen](const std::string& t) { screen->OnTitleChanged(t); });
    screen->bodyInput->onValueChanged.AddListener(*screen, [screen](const std::string& t) { screen->OnBodyChanged(t); });
    screen->toggleButton->onClick.AddListener(*screen, [screen] { screen->OnTogglePressed(); });
    screen->submitButton->onClick.AddListener(*screen, [screen] { screen->OnSubmitPressed(); });
    close->onClick.AddListener(*screen, [screen] { screen->Close(); });
    DialogFrame::Answers(*f.root, {screen->submitButton}, {close});
    return f.root;
}

}  // namespace

void RecordEntryScreen::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen); }

bool RecordEntryScreen::InPreGameScene() const { return LanguagePicker::InTitleScenes(); }

void RecordEntryScreen::SetToggleShown(bool shown) {
    if (toggleButton) toggleButton->gameObject().SetActive(shown);
}

// Splits at the first separator: "Milestone`1" gives the title "Milestone" and the number 1.
// Without a separator the whole string is the title and the number is 0. The title starts locked
// with the switch hidden, and the cases below loosen that.
void RecordEntryScreen::Setup(const std::string& titleAndNumber) {
    const auto cut = titleAndNumber.find(GameConstants::NetSeparator);
    const std::string title = titleAndNumber.substr(0, cut);
    const std::string number = cut == std::string::npos ? "" : titleAndNumber.substr(cut + 1);
    engine::Debug::Log(fmt::format("record entry: set up with title \"{}\" and number {}", title, number));
    entryTitle = title;
    int n = 0;
    // from_chars leaves n untouched when there are no digits or the value overflows, so such a
    // number counts as 0.
    std::from_chars(number.data(), number.data() + number.size(), n);
    entryNumber = n;
    titleInput->SetText(title);
    SetToggleShown(false);
    toggleAvailable = false;
    titleInput->SetInteractable(false);
    // The fixed title keeps the locked field and gets no switch.
    if (title == FixedTitle) return;
    // The special title outside the title scenes shows the switch as on but not pressable. The
    // flag is set before Refresh, which would otherwise take the title for one just typed and fill
    // entryTitle from savedTitle.
    if (title == SpecialTitle && !InPreGameScene()) {
        SetToggleShown(true);
        toggleButton->SetInteractable(false);
        specialTitleOn = true;
        entryTitle.clear();
        toggleAvailable = true;
    } else if (title.empty()) {
        SetToggleShown(true);
        titleInput->SetInteractable(true);
        toggleAvailable = true;
    }
    Refresh();
}

void RecordEntryScreen::Start() {
    if (!manager) return;
    if (InPreGameScene()) SetToggleShown(false);
    // The four headings take their texts from the keys heading_0 to heading_3, in the order
    // BuildScreen stored them.
    for (size_t i = 0; i < headings.size(); ++i)
        headings[i]->SetText(ScreenTexts::InGame(TablePrefix, fmt::format("heading_{}", i)));
    Refresh();
}

// Can be run at any time, since it works everything out from the mirrors and flags. It also brings
// the switch into line when the player types the special title or edits it away.
void RecordEntryScreen::Refresh() {
    const bool preGame = InPreGameScene();
    if (preGame)
        SetToggleShown(false);
    else if (toggleAvailable)
        SetToggleShown(titleMirror != FixedTitle);
    if (counterLabel)
        counterLabel->SetText(fmt::format("{} / {}", typed_names::CharCount(bodyMirror), BodyLimit));

    // Typing works like pressing the switch: at "Mileston" savedTitle holds that text, and the
    // final "e" turns the switch on and moves it to entryTitle. Switching off then brings
    // "Mileston" back.
    if (titleMirror == SpecialTitle) {
        if (!preGame && toggleAvailable && !specialTitleOn) {
            specialTitleOn = true;
            entryTitle = savedTitle;
        }
    } else if (toggleAvailable && specialTitleOn) {
        specialTitleOn = false;
        savedTitle.clear();
    }

    // Submitting needs at least three characters in the title and a text that is not empty.
    if (typed_names::CharCount(titleMirror) < MinTitleChars) {
        ButtonLook::Disable(submitButton);
    } else if (bodyMirror.empty()) {
        ButtonLook::Disable(submitButton);
    } else {
        ButtonLook::Enable(submitButton);
    }
    UiKit::PaintChosen(toggleButton, specialTitleOn);
    // Has to stay last: on the step that turns the switch on, the flag is already true here, so
    // the title from before survives.
    if (!specialTitleOn) savedTitle = titleMirror;
}

// Cleans both texts whichever one was edited. The fields are written without notification, since a
// notification would lead back here through the change handlers; the caller runs Refresh
// afterwards, so the counter and button see the cleaned text.
void RecordEntryScreen::RefuseSeparators() {
    if (typed_names::HoldsNoSeparator(titleMirror) && typed_names::HoldsNoSeparator(bodyMirror)) return;
    titleMirror = RecordFiles::WithoutSeparators(titleMirror);
    bodyMirror = RecordFiles::WithoutSeparators(bodyMirror);
    titleInput->SetTextWithoutNotify(titleMirror);
    bodyInput->SetTextWithoutNotify(bodyMirror);
    ShowResultPanel(2, MessageId::CharacterNotAllowed, ResultSeconds);
}

void RecordEntryScreen::OnTitleChanged(const std::string& text) {
    titleMirror = text;
    RefuseSeparators();
    Refresh();
}

void RecordEntryScreen::OnBodyChanged(const std::string& text) {
    bodyMirror = text;
    RefuseSeparators();
    Refresh();
}

// The flag changes before the text does, because setting the text can run Refresh through
// OnTitleChanged, and title and flag must agree by then. entryTitle holds the player's own title
// while the switch is on, so it is read before the field is overwritten.
void RecordEntryScreen::OnTogglePressed() {
    if (manager) manager->PlaySound(SoundId::Press);
    if (specialTitleOn) {
        specialTitleOn = false;
        titleInput->SetText(entryTitle);
    } else {
        specialTitleOn = true;
        entryTitle = titleInput->text();
        titleInput->SetText(std::string(SpecialTitle));
    }
    Refresh();
}

void RecordEntryScreen::OnSubmitPressed() {
    if (manager) manager->PlaySound(SoundId::Press);
    // The send question remains for the fixed title with number 0. "Milestone" with 0 asks to save
    // and with 1 to update; with 2 it falls through to the ordinary save question, as does the
    // fixed title with any other number.
    int message = MessageId::AskSendEntry;
    if (titleMirror == SpecialTitle && entryNumber == 0)
        message = MessageId::AskSaveSpecialEntry;
    else if (titleMirror == SpecialTitle && entryNumber == 1)
        message = MessageId::AskUpdateSpecialEntry;
    else if (titleMirror != FixedTitle || entryNumber != 0)
        message = MessageId::AskSaveEntry;
    ShowMessage(3, message);
}

// A yes to some other question must not touch the entry, hence the check against the four ids that
// OnSubmitPressed can ask.
void RecordEntryScreen::OnMessageYes() {
    ScreenBase::OnMessageYes();
    if (!manager) return;
    const int id = manager->dialogMessageId;
    if (id != MessageId::AskSaveEntry && id != MessageId::AskSaveSpecialEntry &&
        id != MessageId::AskUpdateSpecialEntry && id != MessageId::AskSendEntry)
        return;
    // entryArguments keeps the title, text and number as entered. entryText starts from the same
    // text but loses its separators and may gain the company line, so the two can differ.
    entryArguments = {titleInput->text(), bodyInput->text(), std::to_string(entryNumber)};
    entryTitle = entryArguments[0];
    entryText = RecordFiles::WithoutSeparators(entryArguments[1]);
    // The player's own company signs the entry.
    if (companyFrame)
        entryText = fmt::format("From {}:\n{}", manager->companyNames[GameConstants::PlayerCompany], entryText);
}

void RecordEntryScreen::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& RecordEntryScreen::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<RecordEntryScreen>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("SetField", &RecordEntryScreen::SetField)
                                                  .On("Setup", &RecordEntryScreen::Setup)
                                                  .On("Refresh", &RecordEntryScreen::Refresh)
                                                  .On("OnTogglePressed", &RecordEntryScreen::OnTogglePressed)
                                                  .On("OnSubmitPressed", &RecordEntryScreen::OnSubmitPressed)
                                                  .On("Close", &RecordEntryScreen::Close);
    return table;
}
