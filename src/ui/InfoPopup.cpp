#include "ui/InfoPopup.h"

#include <fmt/format.h>

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 SheetSize{960, 440};

GameObject* BuildInfoPopup() {
    DialogFrame::Frame f = DialogFrame::Window("InformationScreen", SheetSize);
    auto* popup = f.root->AddComponent<InfoPopup>();
    popup->labels[0] = f.heading;
    const float topicWidth =
        (SheetSize.x - 2 * Theme::Margin - (InfoPopup::TopicCount - 1) * Theme::Gap) / InfoPopup::TopicCount;
    for (int i = 0; i < InfoPopup::TopicCount; ++i) {
        engine::Button* b = DialogFrame::Choice(
            *f.sheet, fmt::format("Topic{}", i),
            {Theme::Margin + static_cast<float>(i) * (topicWidth + Theme::Gap), 86}, topicWidth);
        b->onClick.AddListener(*popup, [popup, i] { popup->ShowTopic(i); });
        popup->topicButtons[static_cast<size_t>(i)] = b;
        popup->labels[static_cast<size_t>(i) + 1] = UiKit::Caption(*b);
    }
    popup->body = DialogFrame::Label(*f.sheet, "Body", {Theme::Margin, 150},
                                     {SheetSize.x - 2 * Theme::Margin, SheetSize.y - 150 - 2 * Theme::Margin - Theme::ButtonHeight},
                                     Theme::BodySize, Theme::Ink);
    popup->body->SetAlignment(engine::TextAnchor::UpperLeft);
    popup->closeButton = DialogFrame::WayOut(*f.sheet, "CloseButton");
    popup->closeButton->onClick.AddListener(*popup, [popup] { popup->Close(); });
    return f.root;
}

}  // namespace

void InfoPopup::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildInfoPopup); }

void InfoPopup::Start() {
    engine::Debug::Log("information screen: opened");
    LoadTexts();
    ShowTopic(0);
}

void InfoPopup::Update() {
    if (DialogFrame::KeyPressed(*this) != DialogFrame::Key::None) Close();
}

void InfoPopup::LoadTexts() {
    texts = TextTable::ForLanguage("strings/texts", TablePrefix, manager ? manager->language : 0);
    if (!texts) return;
    if (labels[0]) labels[0]->SetText(texts->Get("heading"));
    for (int i = 0; i < TopicCount; ++i)
        if (engine::Text* caption = labels[static_cast<size_t>(i) + 1])
            caption->SetText(texts->Get(fmt::format("topic_{}", i)));
    if (closeButton) UiKit::Caption(*closeButton)->SetText(texts->Get("close"));
}

void InfoPopup::ShowTopic(int index) {
    if (index < 0 || index >= TopicCount) return;
    if (index == 0) LogPress();
    // Opening on the first topic is no press: only a player's choice sounds.
    if (manager && started_) manager->PlaySound(SoundId::Press);
    started_ = true;
    topic = index;
    for (int i = 0; i < TopicCount; ++i) DialogFrame::PaintChoice(topicButtons[static_cast<size_t>(i)], i == topic);
    if (body && texts) body->SetText(texts->Get(fmt::format("text_{}", topic)));
}

void InfoPopup::Close() {
    engine::Debug::Log("information screen: closed");
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

void InfoPopup::LogPress() { engine::Debug::Log("information screen: first topic"); }

const engine::MessageTable& InfoPopup::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<InfoPopup>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("ShowTopic", &InfoPopup::ShowTopic)
                                                  .On("Close", &InfoPopup::Close)
                                                  .On("LogPress", &InfoPopup::LogPress);
    return table;
}
