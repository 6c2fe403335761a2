// Every prefab the game registers, built headless over a game in its first
// month (an aircraft bought, a route flown, an airport owned): each one is
// instantiated, woken, started and laid out at both window sizes with no
// warning or error in the log, its root stays up, every text fits its box at no less than
// the theme's smallest size and reads against the face behind it, and it goes again cleanly. The paths come from the engine's list, so a
// screen registered tomorrow is built here without a line more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/EveryScreenWorld.h"
#include "app/GameScenes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "fleet/AircraftOptionsScreen.h"
#include "fleet/CabinLayoutScreen.h"
#include "reports/AutoSizeNotice.h"
#include "support/OpenedUrls.h"
#include "support/ScreenProbe.h"
#include "ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::UiHarness;

struct WindowSize {
    int width, height;
};
void PrintTo(const WindowSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

using Case = std::tuple<std::string, WindowSize>;

// Long enough for a screen's first coroutines and its slide-in to finish.
constexpr int SettleFrames = 15;

// The word each screen's help speaks of: a word of the screen's own title,
// found on the screen, in the text of the topic its help button opens and in
// the topic's help page. A topic renumbered, or a text written for another
// screen, loses its screen's word.
const struct {
    std::string_view path;
    std::string_view word;
} HelpWords[] = {
    {ScreenPaths::AirportView, "airport"},
    {ScreenPaths::AircraftDetail, "aircraft"},
    {ScreenPaths::RoutePlan, "route"},
    {ScreenPaths::RoutePlanB, "route"},
    {ScreenPaths::NewRoute, "choose"},
    {ScreenPaths::RouteInfo, "route"},
    {ScreenPaths::RouteSetup, "fare"},
    {ScreenPaths::MultiLegRoute, "service"},
    {ScreenPaths::AircraftPurchase, "buy"},
    {ScreenPaths::AircraftShop, "lease"},
    {CabinLayoutScreen::PrefabPath, "cabin"},
    {AircraftOptionsScreen::PrefabPath, "options"},
    {ScreenPaths::CompanyList, "airline"},
    {ScreenPaths::Staff, "staff"},
    {ScreenPaths::CostItems, "cost items"},
    {ScreenPaths::FinanceReport, "finance"},
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The texts shown under the object, one a line, and the help buttons a player can press.
void Survey(GameObject& o, std::string& texts, std::vector<engine::Handle<GameObject>>& helpButtons) {
    if (!o.activeInHierarchy()) return;
    if (const auto* text = o.GetComponent<engine::Text>(); text && text->enabled()) texts += text->text() + "\n";
    const auto* button = o.GetComponent<engine::Button>();
    if ((o.name() == "HelpButton" || o.name() == "NoticeButton") && button && button->enabled())
        helpButtons.push_back(o.handle());
    for (int i = 0; i < o.transform().childCount(); ++i) Survey(o.transform().GetChild(i)->gameObject(), texts, helpButtons);
}

// The word begins a word of the text (so "lease" is not found in "pleases").
bool SpeaksOf(const std::string& text, const std::string& word) {
    const std::string lower = Lower(text);
    for (auto at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]))) return true;
    return false;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class EveryScreenTest : public UiTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A page a screen opens is noted, never shown in a browser.
        RecordOpenedUrls(opened);
        const WindowSize size = std::get<1>(GetParam());
        engine::Screen::SetSize(size.width, size.height);
        velmora::app::GameScenes::RegisterAll();
        everyscreen::FirstMonthWithTheLongestName(*gm);
    }

    void TearDown() override {
        engine::Application::SetUrlLauncher(nullptr);
        UiTest::TearDown();
    }

    everyscreen::Kept held;
    std::vector<std::string> opened;
};

TEST_P(EveryScreenTest, IsBuiltStartedLaidOutAndDestroyedCleanly) {
    const std::string& path = std::get<0>(GetParam());
    for (const auto& part : everyscreen::Parts)
        if (part.path == path) GTEST_SKIP() << part.why;
    everyscreen::Prepare(*gm, path, held);

    engine::LogCapture log;
    GameObject* root = UiHarness::Open(path);
    ASSERT_NE(root, nullptr) << path << " builds no object";
    const engine::Handle<GameObject> kept = root->handle();
    UiHarness::Step(SettleFrames);
    if (held.server) {
        ASSERT_TRUE(PumpUntil([] { return GameObject::Find("WaitingPopup") == nullptr; })) << "no reply";
        UiHarness::Step();
    }
    ASSERT_NE(kept.get(), nullptr) << path << " was destroyed as it started";
    EXPECT_TRUE(root->activeInHierarchy()) << path << " is not shown";
    screenprobe::ExpectTextInsideBoxes(*root);
    screenprobe::ExpectReadableText(*root);
    screenprobe::ExpectNoTextBelowSmallest(*root);
    EXPECT_EQ(log.problems(), std::vector<std::string>{}) << path << " as it was built, started and laid out";

    GameObject::Destroy(root);
    UiHarness::Step();
    EXPECT_EQ(log.problems(), std::vector<std::string>{}) << path << " as it was destroyed";
}

TEST_P(EveryScreenTest, HelpButtonsShowTheScreensOwnTopicAndLeadToItsPage) {
    const std::string& path = std::get<0>(GetParam());
    if (std::get<1>(GetParam()).width != 1280) GTEST_SKIP() << "the help topics are the same at every size";
    for (const auto& part : everyscreen::Parts)
        if (part.path == path) GTEST_SKIP() << part.why;
    everyscreen::Prepare(*gm, path, held);
    // Past the tutorial, which holds some help buttons, and with the airport
    // view opened on its airport, as the map opens it, where its help is.
    gm->tutorialActive = false;
    gm->screens.airportViewOpen = true;
    GameObject* root = UiHarness::Open(path);
    ASSERT_NE(root, nullptr);
    UiHarness::Step(SettleFrames);
    if (held.server) {
        ASSERT_TRUE(PumpUntil([] { return GameObject::Find("WaitingPopup") == nullptr; }));
    }
    std::string shown;
    std::vector<engine::Handle<GameObject>> helpButtons;
    Survey(*root, shown, helpButtons);
    const auto entry = std::find_if(std::begin(HelpWords), std::end(HelpWords), [&](const auto& w) { return w.path == path; });
    const std::string word = entry != std::end(HelpWords) ? std::string(entry->word) : std::string();

    opened.clear();
    bool noticeShown = false;
    for (const auto& button : helpButtons) {
        ASSERT_NE(button.get(), nullptr);
        button.get()->GetComponent<engine::Button>()->onClick.Invoke();
        UiHarness::Step(2);
        // Some screens keep their help in a panel of their own rather than the notice.
        GameObject* notice = GameObject::Find("HelpNotice");
        if (!notice) continue;
        noticeShown = true;
        const int topic = gm->screens.helpTopic;
        ASSERT_FALSE(word.empty()) << path << " opens help topic " << topic << ": give it its word";
        EXPECT_TRUE(SpeaksOf(shown, word)) << path << " shows no \"" << word << "\":\n" << shown;
        const std::string body = notice->GetComponent<AutoSizeNotice>()->bodyLabel->text();
        EXPECT_TRUE(SpeaksOf(body, word)) << path << " topic " << topic << ": " << body;

        ASSERT_TRUE(UiHarness::Click("HelpNotice/Sheet/PageButton"));
        UiHarness::Step(2);
        EXPECT_EQ(GameObject::Find("HelpNotice"), nullptr) << "the page takes the notice's place";
        ASSERT_EQ(opened.size(), 1u) << path;
        const std::string page = "help/en/topic_" + std::to_string(topic) + ".html";
        EXPECT_EQ(opened[0], "file://" + engine::Application::streamingAssetsPath() + "/" + page);
        EXPECT_TRUE(SpeaksOf(FileText(engine::Application::streamingAssetsPath() + "/" + page), word)) << page;
        opened.clear();
        if (GameObject* helpPage = GameObject::Find("HelpPage")) GameObject::Destroy(helpPage);
        UiHarness::Step();
    }
    EXPECT_EQ(noticeShown, !word.empty()) << path << (noticeShown ? "" : " has a help word but shows no help notice");
}

// The prefabs the game registers, each at both window sizes. The engine's
// list is read after the game's screens have registered, at test discovery:
// every test of this program runs with them registered.
std::vector<std::string> RegisteredPaths() {
    velmora::app::GameScenes::RegisterScreens();
    return engine::Resources::RegisteredPrefabPaths();
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = std::get<0>(info.param);
    for (char& c : name)
        if (c == '/') c = '_';
    const WindowSize size = std::get<1>(info.param);
    return name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenTest,
                         testing::Combine(testing::ValuesIn(RegisteredPaths()),
                                          testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080})),
                         CaseName);

}  // namespace
