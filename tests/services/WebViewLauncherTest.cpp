// A typed address opens in the browser on every press, when it is a web
// address or a page of the game; anything else is refused and logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiHarness.h"
#include "services/WebPagePopup.h"
#include "services/WebViewLauncher.h"
#include "support/OpenedUrls.h"
#include "ui/UiFixture.h"

namespace {

class WebViewLauncherTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RecordOpenedUrls(opened);
        // The address is saved before the launcher exists, and the field is attached before the
        // step, so that the launcher can fill the field during that step.
        engine::PlayerPrefs::SetString(WebPagePopup::PageAddressKey, "https://velmora.invalid/news");
        engine::GameObject* root = engine::GameObject::CreateUI("Launcher");
        launcher = root->AddComponent<WebViewLauncher>();
        launcher->addressField = engine::GameObject::CreateUI("Address")->AddComponent<engine::InputField>();
        engine::UiHarness::Step();
    }
    // Undoes SetUp in reverse, with the base class last. The recorder was given the member opened,
    // which goes away with the fixture.
    void TearDown() override {
        engine::PlayerPrefs::DeleteKey(WebPagePopup::PageAddressKey);
        engine::Application::SetUrlLauncher({});
        UiTest::TearDown();
    }
    std::vector<std::string> opened;
    WebViewLauncher* launcher = nullptr;
};

TEST_F(WebViewLauncherTest, TheFieldStartsOnTheGamesPageAndEveryPressOpensItsAddressAgain) {
    EXPECT_EQ(launcher->addressField->text(), "https://velmora.invalid/news");
    launcher->addressField->SetText("https://www.velmora.invalid/fleet");
    launcher->OpenPage();
    launcher->OpenPage();
    // Two presses on unchanged text must give two entries, so a repeated address is not skipped.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.velmora.invalid/fleet", "https://www.velmora.invalid/fleet"}));
}

TEST_F(WebViewLauncherTest, AnAddressThatIsNoWebPageIsRefusedAndLogged) {
    // The empty text is refused too. It does not fall back to the page saved in SetUp.
    for (const char* typed : {"file:///etc/passwd", "--new-window=evil", "javascript:alert(1)", ""}) {
        // A new capture for each address keeps an earlier line from passing the log check. The
        // list opened is not cleared, so one wrong launch also fails the addresses after it.
        engine::LogCapture log;
        launcher->addressField->SetText(typed);
        launcher->OpenPage();
        EXPECT_TRUE(opened.empty()) << typed;
        EXPECT_TRUE(log.Contains(std::string(WebViewLauncher::OpenFailedLog) + typed)) << typed;
    }
}

}  // namespace
