#include "services/WebViewLauncher.h"

#include <string>

#include "engine/Debug.h"
#include "engine/InputField.h"
#include "engine/PlayerPrefs.h"
#include "engine/WebView.h"
#include "services/WebPagePopup.h"
#include "ui/WebPageView.h"

void WebViewLauncher::Start() {
    if (addressField)
        addressField->SetText(
            engine::PlayerPrefs::GetString(WebPagePopup::PageAddressKey, WebPagePopup::DefaultPageAddress));
}

void WebViewLauncher::OpenPage() {
    const std::string address = addressField ? addressField->text() : std::string();
    engine::WebView* view = WebPageView::GetView();
    view->LoadURL(address);
    if (!view->Show()) engine::Debug::LogWarning(std::string(OpenFailedLog) + address);
}

const engine::MessageTable& WebViewLauncher::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<WebViewLauncher>()
                                                  .Include(Behaviour::Messages())
                                                  .On("OpenPage", &WebViewLauncher::OpenPage);
    return table;
}
