// Every prefab the game registers, built headless over a game in its first
// month (an aircraft bought, a route flown, an airport owned): each one is
// instantiated, woken, started and laid out at both window sizes, in English
// and in the languages whose texts run longest or widest, with no warning or
// error in the log, its root stays up, every text fits its box at no less
// than the theme's smallest size and reads against the face behind it, a
// dialog has its one way out in its corner, in another language no text
// shows a word of English, and it goes again cleanly. The paths come from the
// engine's list, so a screen registered tomorrow is built here without a line
// more.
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
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "fleet/AircraftOptionsScreen.h"
#include "fleet/CabinLayoutScreen.h"
#include "reports/AutoSizeNotice.h"
#include "support/LanguageWords.h"
#include "support/OpenedUrls.h"
#include "support/ScreenProbe.h"
#include "ui/DialogFrame.h"
#include "ui/Theme.h"
#include "ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::UiHarness;

struct WindowSize {
    int width, height;
};
void PrintTo(const WindowSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// The languages the screens are laid out in: English, the long words of
// German, French and Spanish, and the whole-em glyphs of Japanese and Korean
// (both Chinese tables are set in the same glyphs as the Japanese).
constexpr int Languages[] = {0, 1, 2, 3, 4, 7};

using Case = std::tuple<std::string, WindowSize, int>;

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

// Dialogs with no way out of their own, each with its reason.
const struct {
    std::string_view path;
    const char* why;
} NoWayOut[] = {
    {"ui/OptionsPanel", "its one answer, Apply, closes it (Escape applies too)"},
    {"company/AirlineSetupScreen", "a step of a new game, left by confirming it (the title flow leads back)"},
};

void Buttons(engine::GameObject& o, std::vector<engine::Button*>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* b = o.GetComponent<engine::Button>()) out.push_back(b);
    for (int i = 0; i < o.transform().childCount(); ++i) Buttons(o.transform().GetChild(i)->gameObject(), out);
}

// A window with a sheet over its shade (a dialog, a report, a list) has one
// way out, in one place: a secondary button in the sheet's lower left corner
// (a dialog's, a report's) or upper right one (a full window's), and no other
// button named as one.
void ExpectOneWayOutInTheCorner(GameObject& root, const std::string& path) {
    engine::Transform* sheet = root.transform().Find("Sheet");
    if (!sheet || !root.transform().Find("Shade")) return;
    std::vector<engine::Button*> buttons;
    Buttons(sheet->gameObject(), buttons);
    std::vector<engine::Button*> ways;
    for (engine::Button* b : buttons) {
        const std::string& name = b->gameObject().name();
        const bool marked = b->GetComponent<DialogFrame::WayOutMark>() != nullptr;
        if (marked) ways.push_back(b);
        EXPECT_TRUE(marked || (name != "CloseButton" && name != "CancelButton" && name != "NoButton"))
            << path << ": " << name << " is a way out but not the dialog's own";
    }
    for (const auto& none : NoWayOut)
        if (none.path == path) {
            EXPECT_TRUE(ways.empty()) << path << " has a way out now: drop it from NoWayOut";
            return;
        }
    ASSERT_EQ(ways.size(), 1u) << path << " has " << ways.size() << " ways out";
    const auto frame = sheet->gameObject().rectTransform()->GetWorldCorners();
    const auto button = ways[0]->gameObject().rectTransform()->GetWorldCorners();
    // A dialog's lower left corner, or a full window's upper right one.
    const float corner = (Theme::Margin + 1) * engine::Canvas::ScaleFactor();
    const bool lowerLeft = button[0].x - frame[0].x <= corner && button[0].y - frame[0].y <= corner;
    const bool upperRight = frame[2].x - button[2].x <= corner && frame[2].y - button[2].y <= corner;
    EXPECT_TRUE(lowerLeft || upperRight) << path << ": the way out is not in a corner of its sheet";
    const auto* face = dynamic_cast<const engine::Image*>(ways[0]->targetGraphic());
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->color() == Theme::SecondaryFace || face->color() == Theme::DisabledFace)
        << path << ": the way out wears another face than the secondary";
}

// A way back (Close, Cancel, No, Back) never looks like the action a screen
// is for: it wears the secondary face (or the greyed one), on every screen.
bool NamedAWayBack(std::string_view name) {
    if (name.size() > 6 && name.substr(name.size() - 6) == "Button") name.remove_suffix(6);
    for (std::string_view way : {"Close", "Cancel", "No", "Back"})
        if (name == way) return true;
    return false;
}

void ExpectWaysBackSecondary(GameObject& root, const std::string& path) {
    std::vector<engine::Button*> buttons;
    Buttons(root, buttons);
    for (engine::Button* b : buttons) {
        if (!NamedAWayBack(b->gameObject().name())) continue;
        const auto* face = dynamic_cast<const engine::Image*>(b->targetGraphic());
        if (!face || !face->enabled()) continue;
        EXPECT_TRUE(face->color() == Theme::SecondaryFace || face->color() == Theme::DisabledFace)
            << path << ": " << b->gameObject().name() << " does not wear the secondary face";
    }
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
        gm->language = std::get<2>(GetParam());
        ASSERT_TRUE(gm->LoadLocalisedTables());
    }

    void TearDown() override {
        engine::Application::SetUrlLauncher(nullptr);
        UiTest::TearDown();
    }

    // The screen at `path` opened and settled as a player meets it: past the
    // tutorial, which holds some buttons, and with the airport view opened on
    // its airport, as the map opens it. Null when it did not open or the
    // server it asks never answered.
    GameObject* OpenInPlay(const std::string& path) {
        everyscreen::Prepare(*gm, path, held);
        gm->tutorialActive = false;
        gm->screens.airportViewOpen = true;
        GameObject* root = UiHarness::Open(path);
        if (!root) return nullptr;
        const engine::Handle<GameObject> kept = root->handle();
        UiHarness::Step(SettleFrames);
        if (held.server && !PumpUntil([] { return GameObject::Find("WaitingPopup") == nullptr; })) return nullptr;
        return kept.get();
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
    ExpectOneWayOutInTheCorner(*root, path);
    ExpectWaysBackSecondary(*root, path);
    languagewords::ExpectNoEnglishShown(*root, *gm);
    EXPECT_EQ(log.problems(), std::vector<std::string>{}) << path << " as it was built, started and laid out";

    GameObject::Destroy(root);
    UiHarness::Step();
    EXPECT_EQ(log.problems(), std::vector<std::string>{}) << path << " as it was destroyed";
}

// The help topics and the keys are the same at every size and in every
// language: they are tried in English at one size.
class EveryScreenInEnglishTest : public EveryScreenTest {};

TEST_P(EveryScreenInEnglishTest, HelpButtonsShowTheScreensOwnTopicAndLeadToItsPage) {
    const std::string& path = std::get<0>(GetParam());
    for (const auto& part : everyscreen::Parts)
        if (part.path == path) GTEST_SKIP() << part.why;
    GameObject* root = OpenInPlay(path);
    ASSERT_NE(root, nullptr);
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

// Screens Escape does not take a player out of, each with its reason: every
// other screen closes (or hides, or asks before a draft is given up) when
// Escape is pressed over it.
const struct {
    std::string_view path;
    const char* why;
} EscapeStays[] = {
    {"ui/GameHud", "the game's own frame, under every screen"},
    {"ui/CompanyStatusBar", "the HUD's status bar, shown all through a game"},
    {"ui/TitleScreen", "the title: there is nothing behind it to go back to"},
    {"ui/TitleFlowOverlay", "a step of the title's start-up, which goes on by itself"},
    {"ui/TitleFlowWaitPanel", "a wait of the title's start-up, which goes on by itself"},
    {"ui/HudWaitPanel", "a wait for the month, which ends by itself"},
    {"ui/WaitingPopup", "a wait for the server's reply, which ends by itself"},
    {"ui/NoticePlate", "a notice on the globe that fades by itself"},
    {"ui/RivalBanner", "the globe's banner of the rival viewed, shown as long as the HUD views one"},
    {"ui/WindArrow", "a piece of the landing scene"},
    {"scenes3d/LandingGame", "a flight: Escape pauses it, and the pause panel leads back"},
    {"map/GlobeMap", "the globe: the game's home screen"},
    {"map/GlobeMarker", "a marker on the globe"},
    {"map/AirportLabel", "a label on the globe"},
    {"map/MapViewController", "the map's view, the game's home screen"},
    {ScreenPaths::CompanyPicker, "the globe's grid of airlines, shown by the HUD as long as a rival is viewed"},
    {"map/AirportFilterScreen", "a step of a new game, left by confirming the airports in play"},
    {"company/AirlineSetupScreen", "a step of a new game, left by its own buttons"},
    {"company/HomeAirportPicker", "a step of a new game, left by choosing a home airport"},
    {"company/NewGameSetupPanel", "a step of a new game: Escape presses Back, which the title flow (not run here) takes"},
    {"services/OnlineMenuScreen", "the online part's menu bar, whose panels slide in and out by its own button"},
    {"fleet/AircraftTypeBrowser", "cards inside the purchase and shop screens, whose close Escape presses"},
    {"fleet/PurchaseTypeCard", "a card inside the purchase screen, whose close Escape presses"},
    {"fleet/PurchaseDetailPanel", "its close is wired by the purchase screen that opens it"},
    {"airport/runway", "the landing scene's ground"},
    {"scenes3d/AircraftModelView", "a model drawn inside the screen that shows it"},
    {"scenes3d/AirportScene", "the 3D airport behind the airport view"},
    {"scenes3d/CompanyBadge", "a badge drawn inside the screen that shows it"},
    {"scenes3d/CompanyBadge3D", "a badge drawn inside the screen that shows it"},
    {"scenes3d/SelectedAircraftModel", "a model drawn inside the screen that shows it"},
    {"scenes3d/ShowroomAircraftModel", "a model drawn inside the screen that shows it"},
};

TEST_P(EveryScreenInEnglishTest, EscapeIsAWayBackOut) {
    const std::string& path = std::get<0>(GetParam());
    for (const auto& part : everyscreen::Parts)
        if (part.path == path) GTEST_SKIP() << part.why;
    for (const auto& stays : EscapeStays)
        if (stays.path == path) GTEST_SKIP() << stays.why;
    GameObject* root = OpenInPlay(path);
    ASSERT_NE(root, nullptr);
    const engine::Handle<GameObject> kept = root->handle();
    // A message the screen showed as it opened is answered first.
    const int shownAtStart = screenprobe::MessageShown();
    if (shownAtStart != -1) {
        UiHarness::PressKey(engine::KeyCode::Escape);
        UiHarness::Step(SettleFrames);
    }
    UiHarness::PressKey(engine::KeyCode::Escape);
    UiHarness::Step(SettleFrames * 2);
    // Closed, or a question before a draft is given up; the airport view is
    // the map's, which hides it when it is left.
    const bool asks = screenprobe::MessageShown() != -1;
    const bool leftTheAirport = path == ScreenPaths::AirportView && !gm->screens.airportViewOpen;
    EXPECT_TRUE(kept.get() == nullptr || !kept->activeInHierarchy() || asks || leftTheAirport)
        << path << " stays open after Escape";
    if (kept.get()) GameObject::Destroy(kept.get());
    UiHarness::Step();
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
    const int language = std::get<2>(info.param);
    return name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) +
           (language == 0 ? "" : "_language" + std::to_string(language));
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenTest,
                         testing::Combine(testing::ValuesIn(RegisteredPaths()),
                                          testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}),
                                          testing::ValuesIn(Languages)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenInEnglishTest,
                         testing::Combine(testing::ValuesIn(RegisteredPaths()), testing::Values(WindowSize{1280, 720}),
                                          testing::Values(0)),
                         CaseName);

}  // namespace
