#include "ui/LocalHelpPage.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/WebView.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/HelpPages.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 SheetSize{720, 320};

GameObject* BuildPage() {
    DialogFrame::Frame f = DialogFrame::Window("HelpPage", SheetSize);
    auto* page = f.root->AddComponent<LocalHelpPage>();
    page->heading = f.heading;
    const float width = SheetSize.x - 2 * Theme::Margin;
    page->body = DialogFrame::Label(*f.sheet, "Body", {Theme::Margin, 86}, {width, 60}, Theme::BodySize, Theme::Ink);
    page->pathLabel =
        DialogFrame::Label(*f.sheet, "Path", {Theme::Margin, 150}, {width, 60}, Theme::SmallSize, Theme::Ink);
    page->closeButton =
        DialogFrame::WayOut(*f.sheet, "CloseButton");
    page->closeButton->onClick.AddListener(*page, [page] { page->Close(); });
    DialogFrame::Answers(*f.root, {}, {page->closeButton});
    return f.root;
}

}  // namespace

void LocalHelpPage::RegisterPrefab() { engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildPage); }

void LocalHelpPage::Start() {
    const int language = manager ? manager->language : 0;
    texts_ = ScreenTexts::Load(TablePrefix, language);
    if (heading) heading->SetText(texts_.Get("title"));
    if (closeButton) UiKit::Caption(*closeButton)->SetText(texts_.Get("close"));

    webView = GetComponent<engine::WebView>();
    if (!webView) webView = gameObject().AddComponent<engine::WebView>();
    const int topic = manager ? manager->screens.helpPageTopic : HelpPages::Contents;
    page_ = HelpPages::PagePath(language, HelpPages::PageOf(topic));
    webView->LoadURL("file://" + engine::Application::streamingAssetsPath() + "/" + page_);
    const bool shown = webView->Show();
    OnLoadComplete(shown, shown ? std::string() : TextTable::Insert(texts_.Get("failed"), {page_}));
}

void LocalHelpPage::OnLoadComplete(bool success, const std::string& error) {
    if (success) {
        if (body) body->SetText(texts_.Get("opened"));
        if (pathLabel) pathLabel->SetText(page_);
        return;
    }
    if (manager) manager->dialogArgument = error;
    ShowMessage(2, MessageId::ServerRefused);
}

void LocalHelpPage::Close() {
    if (manager) {
        manager->PlaySound(SoundId::Close);
        // The status bar's Help paused the music for the page.
        manager->PlayMusic();
    }
    GameObject::Destroy(&gameObject());
}

const engine::MessageTable& LocalHelpPage::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<LocalHelpPage>()
                                                  .Include(ScreenBase::Messages())
                                                  .On("Close", &LocalHelpPage::Close);
    return table;
}
