#include "ui/MessagePopup.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/TutorialHooks.h"
#include "ui/UiKit.h"

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Sprite;
using engine::Text;
using engine::Vector2;

namespace {

constexpr const char* TextsAsset = "strings/texts";

bool OneOf(int id, std::initializer_list<int> ids) {
    for (int i : ids)
        if (i == id) return true;
    return false;
}

// Ids whose text takes the argument in place of its placeholder.
bool FormatsArgument(int id) {
    using namespace MessageId;
    return OneOf(id, {AskContinue, PleaseNote, AskDeliverAtOnce, AskBuyPaidOption, PleaseCheck, JoinedOnlineGame,
                      AskSellAirport, AskBuyNamed, InformationText, RefitComplete, ResultText, AskTakeOver,
                      FewerSlotsThanAircraft});
}
// Ids shown as the text and the argument in the two-place pattern.
bool UsesPattern(int id) {
    using namespace MessageId;
    return OneOf(id, {ServerRefused, AskBuy, DeliveredAtOnce, WelcomeSlots, ServerUnreachable, FleetFull,
                      RouteTableFull, AskSellForNinetyPercent, Congratulations, AskRefitMatching});
}
bool IsPicture(int id) {
    return id == MessageId::DeliveredAtOnce || id == MessageId::WelcomeSlots || id == MessageId::Congratulations;
}

void CopyFrame(const RectTransform* from, RectTransform* to, bool position = true) {
    if (!from || !to) return;
    to->SetSizeDelta(from->sizeDelta());
    if (position) to->SetAnchoredPosition(from->anchoredPosition());
}

void SetShown(Button* button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

std::shared_ptr<Sprite> SolidSprite(const std::string& name, Color c) {
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetPixel(0, 0, c);
    texture->Apply();
    return Sprite::FromTexture(name, texture);
}

GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::CreateUI(name, &parent->transform());
}

// A layout template: an inactive rectangle whose size and position are copied.
RectTransform* Template(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* o = Child(parent, name);
    o->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    o->SetActive(false);
    return o->rectTransform();
}

Text* Label(GameObject* parent, const std::string& name, int size, engine::TextAnchor anchor) {
    return UiKit::Label(*parent, name, "", size, Theme::OnDark, anchor);
}

// A coloured button with a white caption.
Button* MakeButton(GameObject* parent, const std::string& name, Vector2 position, Color colour, Text** label) {
    Button* button = UiKit::Button(*parent, name, "", Theme::BodySize);
    button->gameObject().rectTransform()->Place({0.5f, 0.0f}, {0.5f, 0.0f}, position, {220, 54});
    static_cast<Image*>(button->targetGraphic())->SetColor(colour);
    *label = UiKit::Caption(*button);
    (*label)->SetColor(Theme::OnDark);
    return button;
}

GameObject* BuildPopup() {
    GameObject* root = GameObject::CreateUI("MessagePopup");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(1000);
    // What lies under the window is dimmed and takes no clicks while it is open.
    UiKit::Face(*UiKit::Node(*root, "Shade"), Theme::Shade, 0)->SetRaycastTarget(true);

    GameObject* window = Child(root, "Window");
    window->rectTransform()->Stretch();
    auto* popup = window->AddComponent<MessagePopup>();

    GameObject* plate = Child(window, "Plate");
    plate->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {808, 188});
    popup->background = plate->AddComponent<Image>();
    popup->background->SetCornerRadius(18);
    popup->plainPlate = SolidSprite("MessagePlatePlain", Theme::Plate);
    popup->errorPlate = SolidSprite("MessagePlateError", Theme::ErrorPlate);
    popup->background->SetSprite(popup->plainPlate);

    // Layout templates, laid out around the plate's centre.
    popup->textFrame = Template(plate, "TextFrame", {48, 22}, {620, 100});
    popup->questionTextFrame = Template(plate, "QuestionTextFrame", {48, 40}, {620, 130});
    popup->pictureTextFrame = Template(plate, "PictureTextFrame", {90, 24}, {500, 92});
    popup->iconFrame = Template(plate, "IconFrame", {-334, 22}, {76, 76});
    popup->questionIconFrame = Template(plate, "QuestionIconFrame", {-334, 40}, {76, 76});
    popup->pictureFrame = Template(plate, "PictureFrame", {-262, 20}, {150, 104});

    popup->kindIcons = {SolidSprite("MessageIconInfo", Theme::SkyBlue), SolidSprite("MessageIconError", Theme::Red),
                        SolidSprite("MessageIconQuestion", Theme::Orange)};
    popup->pictureA = SolidSprite("MessagePictureA", Theme::Teal);
    popup->pictureB = SolidSprite("MessagePictureB", Theme::Lime);
    popup->pictureC = SolidSprite("MessagePictureC", Theme::Yellow);

    GameObject* icon = Child(plate, "Icon");
    icon->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {-334, 22}, {76, 76});
    popup->iconImage = icon->AddComponent<Image>();
    popup->iconImage->SetCornerRadius(38);
    popup->iconImage->SetRaycastTarget(false);
    popup->iconGlyph = Label(icon, "Glyph", 44, engine::TextAnchor::MiddleCenter);
    popup->iconGlyph->SetFontStyle(engine::FontStyle::Bold);

    GameObject* message = Child(plate, "Message");
    message->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {48, 22}, {620, 100});
    popup->messageText = message->AddComponent<Text>();
    popup->messageText->SetFontSize(24);
    popup->messageText->SetAlignment(engine::TextAnchor::MiddleLeft);
    popup->messageText->SetColor(Theme::OnDark);
    popup->messageText->SetRaycastTarget(false);

    popup->okButton = MakeButton(plate, "Ok", {0, 16}, Theme::PrimaryFace, &popup->okLabel);
    popup->yesButton = MakeButton(plate, "Yes", {-140, 18}, Theme::PrimaryFace, &popup->yesLabel);
    popup->noButton = MakeButton(plate, "No", {140, 18}, Theme::SecondaryFace, &popup->noLabel);
    popup->okLabel->SetText(ScreenTexts::InGame(MessagePopup::LabelTablePrefix, MessagePopup::OkKey));
    popup->yesLabel->SetText(ScreenTexts::InGame(MessagePopup::LabelTablePrefix, MessagePopup::YesKey));
    popup->noLabel->SetText(ScreenTexts::InGame(MessagePopup::LabelTablePrefix, MessagePopup::NoKey));

    // The buttons a screen does not wire close the window.
    for (Button* b : {popup->okButton, popup->yesButton, popup->noButton})
        b->onClick.AddListener(*popup, [popup] { popup->Close(); });
    // Return answers Yes or OK, Escape No or OK, as those buttons are wired.
    DialogFrame::Answers(*root, {popup->yesButton, popup->okButton}, {popup->noButton, popup->okButton});
    return root;
}

const bool registered = (MessagePopup::RegisterPrefab(), true);

}  // namespace

void MessagePopup::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPopup); }

void MessagePopup::Assign(int newKind, int newMessageId) { assigned_ = std::make_pair(newKind, newMessageId); }

void MessagePopup::Start() {
    manager = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager);
    const int language = manager ? manager->language : 0;
    labelTable = TextTable::ForLanguage(TextsAsset, LabelTablePrefix, language);
    if (manager) {
        if (language == 1 || language == 4 || language == 5 || language == 6) messageText->SetFontSize(26);
        Show();
    }
}

std::string MessagePopup::ComposeText(int id, const std::string& text, const std::string& argument,
                                      std::string_view pattern) {
    if (id == MessageId::ArgumentOnly) return argument;
    if (FormatsArgument(id)) return TextTable::Insert(text, {argument});
    if (UsesPattern(id)) return TextTable::Insert(pattern, {text, argument});
    return text;
}

void MessagePopup::Show() {
    if (!manager) return;
    if (assigned_) {
        kind = assigned_->first;
        messageId = assigned_->second;
    } else {
        kind = manager->dialogKind;
        messageId = manager->dialogMessageId;
    }

    auto caption = [this](std::string_view key, const char* fallback) {
        const std::string& text = labelTable ? labelTable->Get(key) : std::string();
        return text.empty() ? std::string(fallback) : text;
    };
    RectTransform* plate = background->rectTransform();
    if (kind == 3) {
        manager->PlaySound(SoundId::Question);
        background->SetSprite(plainPlate);
        plate->SetSizeDelta({808, 258});
        SetShown(okButton, false);
        SetShown(yesButton, true);
        SetShown(noButton, true);
        yesLabel->SetText(caption(YesKey, "Yes"));
        noLabel->SetText(caption(NoKey, "No"));
        CopyFrame(questionTextFrame, messageText->rectTransform());
    } else if (kind == 2 || kind == 1) {
        manager->PlaySound(kind == 2 ? SoundId::ErrorKnock : SoundId::Information);
        background->SetSprite(kind == 2 ? errorPlate : plainPlate);
        plate->SetSizeDelta({808, 188});
        SetShown(okButton, true);
        SetShown(yesButton, false);
        SetShown(noButton, false);
        okLabel->SetText(caption(OkKey, "OK"));
        CopyFrame(textFrame, messageText->rectTransform());
    }

    RectTransform* icon = iconImage->rectTransform();
    if (IsPicture(messageId)) {
        plate->SetSizeDelta({740, 168});
        background->SetSprite(plainPlate);
        CopyFrame(pictureTextFrame, messageText->rectTransform());
        CopyFrame(pictureFrame, icon);
        iconImage->SetSprite(messageId == MessageId::DeliveredAtOnce ? pictureA
                             : messageId == MessageId::WelcomeSlots  ? pictureB
                                                                     : pictureC);
        iconImage->SetCornerRadius(14);
        iconGlyph->SetText(messageId == MessageId::DeliveredAtOnce ? "\u2708"
                           : messageId == MessageId::WelcomeSlots  ? "\u2605"
                                                                   : "\u2714");
    } else {
        const int element =
            (messageId == MessageId::SomethingWentWrong || messageId == MessageId::CannotContinue) ? 1 : kind - 1;
        iconImage->SetSprite(element >= 0 && element < 3 ? kindIcons[static_cast<size_t>(element)] : nullptr);
        iconGlyph->SetText(element == 0 ? "i" : element == 1 ? "!" : element == 2 ? "?" : "");
        CopyFrame(iconFrame, icon, false);
        icon->SetAnchoredPosition((kind == 3 ? questionIconFrame : iconFrame)->anchoredPosition());
    }

    const std::string& text = messageId >= 0 && messageId < GameConstants::MessageCount
                                  ? manager->messageTexts[static_cast<size_t>(messageId)]
                                  : std::string();
    const std::string& pattern = labelTable ? labelTable->Get(PatternKey) : std::string();
    messageText->SetText(ComposeText(messageId, text, manager->dialogArgument,
                                     pattern.empty() ? DefaultPattern : std::string_view(pattern)));
}

void MessagePopup::SetYesAction(std::function<void()> action) {
    yesButton->onClick.RemoveAllListeners();
    yesButton->onClick.AddListener(*this, std::move(action));
}

void MessagePopup::SetExtraAction(std::function<void()> action) {
    noButton->onClick.RemoveAllListeners();
    noButton->onClick.AddListener(*this, std::move(action));
}

void MessagePopup::SetCloseAction(std::function<void()> action) {
    okButton->onClick.RemoveAllListeners();
    okButton->onClick.AddListener(*this, std::move(action));
}

void MessagePopup::Close() {
    // A button pressed twice in one frame, or a screen closing a window its own
    // button closed, closes it once.
    if (closed_) return;
    closed_ = true;
    TutorialHooks::OnEvent(manager, TutorialEvent::MessageClosed, messageId);
    if (manager) manager->PlaySound(SoundId::Press);
    engine::Transform* parent = transform().parent();
    GameObject::Destroy(parent ? &parent->gameObject() : &gameObject());
}

const engine::MessageTable& MessagePopup::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<MessagePopup>().Include(Behaviour::Messages()).On("Close", &MessagePopup::Close);
    return table;
}
