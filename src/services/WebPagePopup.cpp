#include "services/WebPagePopup.h"

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/WebView.h"
#include "ui/WebPageView.h"

void WebPagePopup::Load() {
    const std::string address = engine::PlayerPrefs::GetString(PageAddressKey, DefaultPageAddress);
    const bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    if (!web) {
        engine::Debug::LogWarning("web page: the page address is not an http(s) address");
        loaded = false;
        return;
    }
    WebPageView::GetView()->LoadURL(address);
    loaded = true;
}

void WebPagePopup::Show() {
    if (!loaded) {
        engine::Debug::Log("web page: not loaded yet; loading it again");
        Load();
        return;
    }
    if (!WebPageView::GetView()->Show()) engine::Debug::LogWarning("web page: the browser could not be opened");
}

const engine::MessageTable& WebPagePopup::Messages() const {
    static const engine::MessageTable table =
        engine::MessageTable::For<WebPagePopup>().Include(Behaviour::Messages()).On("Show", &WebPagePopup::Show);
    return table;
}
