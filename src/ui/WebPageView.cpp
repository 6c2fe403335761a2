#include "ui/WebPageView.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/WebView.h"

engine::WebView* WebPageView::GetView() {
    engine::GameObject* holder = engine::GameObject::Find(ViewObjectName);
    if (!holder) holder = engine::GameObject::Create(std::string(ViewObjectName));
    if (auto* view = holder->GetComponent<engine::WebView>()) return view;
    return holder->AddComponent<engine::WebView>();
}

void WebPageView::OpenLocalPage() {
    engine::WebView* view = GetView();
    view->LoadURL("file://" + engine::Application::streamingAssetsPath() + "/" + pagePath);
    if (!view->Show()) engine::Debug::LogWarning("web page: the page " + pagePath + " could not be opened");
}

const engine::MessageTable& WebPageView::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<WebPageView>()
                                                  .Include(Behaviour::Messages())
                                                  .On("OpenLocalPage", &WebPageView::OpenLocalPage);
    return table;
}
