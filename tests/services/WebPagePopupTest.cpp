// The game's web page opens in the browser from the address of the
// preferences, and only when that is a web address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiHarness.h"
#include "services/WebPagePopup.h"
#include "support/OpenedUrls.h"
#include "ui/UiFixture.h"

namespace {

class WebPagePopupTest : public UiTest {};

TEST_F(WebPagePopupTest, ShowOpensTheConfiguredWebAddressAndNothingElse) {
    std::vector<std::string> launched;
    RecordOpenedUrls(launched);
    for (auto [address, opens] : {std::pair{"https://news.velmora.invalid/today", true},
                                  {"file:///etc/passwd", false},
                                  {"javascript:alert(1)", false}}) {
        launched.clear();
        // The address is stored before the popup is created, because the popup has to find it
        // during the step that follows.
        engine::PlayerPrefs::SetString(WebPagePopup::PageAddressKey, address);
        auto* popup = engine::GameObject::Create("Popup")->AddComponent<WebPagePopup>();
        engine::UiHarness::Step();
        EXPECT_EQ(popup->loaded, opens) << address;
        popup->Show();
        // The whole list is compared, so a second launch from one Show fails just as a missing one
        // does. For the two refused addresses it has to stay empty.
        EXPECT_EQ(launched, opens ? std::vector<std::string>{address} : std::vector<std::string>{}) << address;
        engine::GameObject::Destroy(&popup->gameObject());
    }
    // The preferences and the launcher outlive this test, while the recorder was given a local
    // vector. Resetting both keeps them from reaching later tests.
    engine::PlayerPrefs::DeleteKey(WebPagePopup::PageAddressKey);
    engine::Application::SetUrlLauncher({});
}

}  // namespace
