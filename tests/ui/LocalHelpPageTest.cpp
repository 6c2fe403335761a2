// The help pages: the page of a language, the status bar's Help opening the
// contents in the browser, and a page that cannot be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Text.h"
#include "support/OpenedUrls.h"
#include "support/TempDataFolder.h"
#include "support/ScreenProbe.h"
#include "ui/HelpPages.h"
#include "ui/LocalHelpPage.h"
#include "ui/WorldFixture.h"

namespace {

namespace fs = std::filesystem;

// Checks which help file is chosen for a language and topic, and how its address reaches the
// browser. A recorder takes the browser's place and collects the addresses in opened. The first
// test points the assets path at a temporary folder holding a few pages, while the other two go
// through the screens of a started game, once with a launcher that works and once with one that
// fails.
class LocalHelpPageTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        gm = &NewStandardGame();
        Step(1);
        RecordOpenedUrls(opened);
    }
    void TearDown() override {
        // The launcher belongs to the application and not to the fixture, so one left in place
        // would still be called in later tests.
        engine::Application::SetUrlLauncher(nullptr);
        WorldTest::TearDown();
    }
    GameManager* gm = nullptr;
    std::vector<std::string> opened;
};

TEST_F(LocalHelpPageTest, ALanguageReadsItsOwnPagesWhenTheGameShipsThemElseTheEnglishOnes) {
    const fs::path root = NewTempFolder("velmora-help-pages");
    fs::create_directories(root / "web/help/en");
    fs::create_directories(root / "web/help/zh-hans");
    std::ofstream(root / "web/help/en/index.html") << "contents";
    std::ofstream(root / "web/help/en/topic_4.html") << "a route";
    std::ofstream(root / "web/help/zh-hans/index.html") << "contents";
    // The assets path is shared by the whole program. It is kept here and put back before the
    // folder is removed.
    const std::string kept = engine::Application::assetsPath();
    engine::Application::SetAssetsPath(root.string());
    struct Case {
        int language, topic;
        const char* path;
    } cases[] = {
        {0, HelpPages::Contents, "help/en/index.html"},
        {2, HelpPages::Contents, "help/en/index.html"},        // no folder of its own
        {5, HelpPages::Contents, "help/zh-hans/index.html"},   // its own
        {5, 4, "help/en/topic_4.html"},                        // its folder lacks the page
        {1, 4, "help/en/topic_4.html"},                        // its folder is not shipped
    };
    // The fallback is decided for each page, not for each language: language 5 gets its own
    // contents page but the English topic 4.
    for (const Case& c : cases)
        EXPECT_EQ(HelpPages::PagePath(c.language, HelpPages::PageOf(c.topic)), c.path) << c.language << " " << c.topic;
    // The address is made from the same choice of page, as a file URL with the full path on disk.
    EXPECT_EQ(HelpPages::Address(5, HelpPages::ContentsPage), "file://" + (root / "web/help/zh-hans/index.html").string());
    engine::Application::SetAssetsPath(kept);
    fs::remove_all(root);
}

TEST_F(LocalHelpPageTest, TheStatusBarsHelpOpensTheContentsPageInTheBrowserAndSaysWhichFile) {
    // A leftover topic. If Help used it, the address below would end in topic_4.html instead of
    // index.html.
    gm->screens.helpPageTopic = 4;  // a help notice's page was opened before
    Bar().OpenMenuPanel();
    Step(10);
    ASSERT_TRUE(ClickText("Help"));
    Step(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "file://" + engine::Application::streamingAssetsPath() + "/help/en/index.html");
    EXPECT_TRUE(fs::is_regular_file(opened[0].substr(7)));
    EXPECT_EQ(engine::UiHarness::TextOf("HelpPage/Sheet/Path"), "help/en/index.html");
    EXPECT_EQ(screenprobe::MessageShown(), -1);
    ASSERT_TRUE(engine::UiHarness::Click("HelpPage/Sheet/CloseButton"));
    Step(1);
    EXPECT_EQ(engine::UiHarness::Find("HelpPage"), nullptr);
}

TEST_F(LocalHelpPageTest, APageTheBrowserCannotOpenIsReportedAndTheScreenStaysEmpty) {
    // Replaces the recorder from SetUp with a launcher that reports failure for whatever address
    // it is given.
    engine::Application::SetUrlLauncher([](const std::string&) { return false; });
    gm->screens.helpPageTopic = 17;
    ASSERT_NE(engine::UiHarness::Open(LocalHelpPage::PrefabPath), nullptr);
    Step(2);
    EXPECT_EQ(screenprobe::MessageShown(), MessageId::ServerRefused);
    // The dialog argument carries the path, so the message can name the page that failed.
    EXPECT_NE(gm->dialogArgument.find("help/en/topic_17.html"), std::string::npos) << gm->dialogArgument;
    EXPECT_EQ(engine::UiHarness::TextOf("HelpPage/Sheet/Body"), "");
}

}  // namespace
