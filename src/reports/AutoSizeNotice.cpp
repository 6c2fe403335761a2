/*
 * Shows one help text in a pop-up box and fits the height of the box to that text. BuildNotice
 * makes the objects and stores pointers to them in the component. Start then copies the topic,
 * sets the captions and leaves the body empty, and a coroutine fills and measures the body after a
 * wait. The copied topic decides the text, the page that OpenPage asks for and whether Close
 * clears the dialog flag, so Start has to come before these.
 */
#include "reports/AutoSizeNotice.h"

#include <string>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "reports/ReportLayout.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

GameObject* BuildNotice() {
    GameObject* root = ReportLayout::Root("HelpNotice", AutoSizeNotice::SortingOrder);
    GameObject* sheet = ReportLayout::Sheet(*root, {760, 320});
    auto* notice = root->AddComponent<AutoSizeNotice>();
    notice->box = sheet->rectTransform();
    notice->titleLabel = ReportLayout::Heading(*sheet, "Title", Theme::Margin);

    // The body's rectangle is the box's width and is resized with it; its text keeps a margin.
    GameObject* body = UiKit::Node(*sheet, "Body");
    body->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 320});
    notice->bodyRect = body->rectTransform();
    GameObject* inset = UiKit::Node(*body, "Inset");
    inset->rectTransform()->SetOffsetMin({2 * Theme::Margin, 0});
    inset->rectTransform()->SetOffsetMax({-2 * Theme::Margin, 0});
    notice->bodyLabel = UiKit::Label(*inset, "Text", "", Theme::BodySize, Theme::OnDark, engine::TextAnchor::MiddleLeft);

    engine::Button* page = ReportLayout::FooterButton(*sheet, "PageButton", 140, 240);
    notice->pageLabel = UiKit::Caption(*page);
    page->onClick.AddListener(*notice, [notice] { notice->OpenPage(); });
    engine::Button* close = DialogFrame::WayOut(*sheet, "CloseButton");
    DialogFrame::Answers(close->gameObject(), {}, {close});
    notice->closeLabel = UiKit::Caption(*close);
    close->onClick.AddListener(*notice, [notice] { notice->Close(); });
    return root;
}

}  // namespace

void AutoSizeNotice::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildNotice); }

void AutoSizeNotice::Start() {
    manager = GameManager::instance();
    if (!manager) return;
    // The topic is taken now, when the screen that opened the notice has just
    // set it: the body and the close both go by it, whatever is set later.
    topic = manager->screens.helpTopic;
    texts = ScreenTexts::Load(TablePrefix, manager->language);
    if (titleLabel) titleLabel->SetText(texts.Get("title"));
    if (closeLabel) closeLabel->SetText(texts.Get("close"));
    if (pageLabel) pageLabel->SetText(texts.Get("page"));
    // Kept empty until the box is measured, so the text is not seen in a box of the wrong height.
    if (bodyLabel) bodyLabel->SetText({});
    StartCoroutine(ResizeAfterLayout(), "ResizeAfterLayout");
}

engine::Coroutine AutoSizeNotice::ResizeAfterLayout() {
    co_await engine::WaitForSeconds{0};
    FitToText();
}

void AutoSizeNotice::FitToText() {
    if (!bodyLabel || !box) return;
    bodyLabel->SetText(texts.Get(std::string(BodyKeyPrefix) + std::to_string(topic)));
    // A text 180 units high takes the box from 320 to 380, and half of the 60 gained moves it 30
    // down; a shorter text moves it up. h0 is read before the resize, and the offset replaces the
    // earlier position, so the sum holds for a box still at its built height.
    const float h0 = box->sizeDelta().y;
    const float w = box->sizeDelta().x;
    box->SetSizeDelta({w, bodyLabel->preferredHeight() + Padding});
    const float h1 = box->sizeDelta().y;
    box->SetAnchoredPosition({0, (h1 - h0) * -0.5f});
    if (bodyRect) bodyRect->SetSizeDelta({box->sizeDelta().x, bodyLabel->preferredHeight() + Padding});
}

void AutoSizeNotice::Close() {
    // Closing on another topic leaves the flag as it stands. Before Start the topic is -1 and
    // there is no manager, so then the object is just destroyed.
    if (manager && topic == OrbitLockTopic) manager->screens.airportDialogOpen = false;
    if (manager) manager->PlaySound(SoundId::Close);
    GameObject::Destroy(&gameObject());
}

void AutoSizeNotice::OpenPage() {
    if (!manager) return;
    // Stored before the screen opens, so the page can find its topic there. Going through Close
    // also plays the closing sound and, for topic 0, clears the dialog flag.
    manager->screens.helpPageTopic = topic;
    Close();
    ScreenBase::OpenScreenIfBuilt(ScreenPaths::HelpPage);
}

const engine::MessageTable& AutoSizeNotice::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<AutoSizeNotice>().Include(Behaviour::Messages()).On("Close", &AutoSizeNotice::Close)
                                                  .On("OpenPage", &AutoSizeNotice::OpenPage);
    return table;
}
