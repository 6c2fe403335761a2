// Every prefab the game registers, built headless over a game in its first
// month (an aircraft bought, a route flown, an airport owned): each one is
// instantiated, woken, started and laid out at both window sizes with no
// warning or error in the log, its root stays up, every text fits its box,
// and it goes again cleanly. The paths come from the engine's list, so a
// screen registered tomorrow is built here without a line more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "actions/airports/AirportTerms.h"
#include "actions/airports/BuyAirport.h"
#include "app/GameScenes.h"
#include "company/AirportSlotRules.h"
#include "company/HomeAirportPicker.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/UiHarness.h"
#include "map/CompanyPickerList.h"
#include "persistence/ServerTestFixture.h"
#include "services/OnlineEntryListScreen.h"
#include "support/CachedPictures.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"
#include "support/FirstMove.h"
#include "support/LoopbackServer.h"
#include "support/ScreenProbe.h"
#include "ui/ScreenPaths.h"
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

// Prefabs that are parts of a screen rather than screens: each is built
// inside the screen that uses it, and checked there.
const struct {
    std::string_view path;
    const char* why;
} Parts[] = {
    {CompanyPickerList::RowPrefabPath, "a row stays hidden until the company picker places it"},
};

class EveryScreenTest : public UiTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const WindowSize size = std::get<1>(GetParam());
        engine::Screen::SetSize(size.width, size.height);
        velmora::app::GameScenes::RegisterAll();
        // From London a first move finds a destination and a type to fly there.
        int home = 0;
        while (home < GameConstants::AirportsInUse && gm->airportStates[home].textB != "LHR") ++home;
        ASSERT_LT(home, GameConstants::AirportsInUse);
        const first_move::Move move = first_move::StartAndMove(*gm, home, 0, 10, 7);
        ASSERT_GE(move.destination, 0);
        ASSERT_GT(gm->fleetCount[0], 0);
        // The airport bought is the one with the longest name in play, so that
        // every screen showing it shows the longest name a player meets.
        int owned = move.destination;
        for (int a = 0; a < GameConstants::AirportsInUse; ++a)
            if (gm->airportFlag[a] == 1 && gm->airports[a].state == 1 &&
                gm->airportStates[a].textA.size() > gm->airportStates[owned].textA.size())
                owned = a;
        gm->companyMoney[0] += AirportTerms::AirportPrice(*gm, owned);
        ASSERT_TRUE(actions::Perform(*gm, BuyAirport{owned}).ok());
        gm->selection.airport = owned;
        gm->selection.aircraft = 0;
        gm->selection.aircraftType = move.type;
        UiHarness::Step();
    }

    // What a screen needs beyond the game, as the screen that opens it leaves the world.
    void Prepare(std::string_view path) {
        const struct {
            std::string_view path;
            std::function<void()> apply;
        } needs[] = {
            // The airport view opens these on one of its facilities or switches.
            {ScreenPaths::AirportFacility, [this] { gm->selection.airportDialogKind = AirportSlotRules::KindA; }},
            {ScreenPaths::AirportToggle, [this] { gm->selection.airportDialogKind = AirportSlotRules::KindCargo; }},
            // The company list with every rival open to a take-over.
            {ScreenPaths::CompanyList,
             [this] {
                 for (int c = gm->FirstRival(); c < gm->CompanyLimit(); ++c) gm->companies[c].takeoverMark = -1;
             }},
            // Only the new-game setup opens the home airport picker.
            {HomeAirportPicker::PrefabPath,
             [] {
                 engine::SceneManager::LoadScene(SceneNames::NewGame);
                 UiHarness::Step();
             }},
            // The picture viewer shows the pictures the cache holds, three at least.
            {ScreenPaths::PictureViewer,
             [this] {
                 pictures = std::make_unique<CachedPictures>();
                 pictures->AddPictures(4);
                 pictures->Start();
             }},
            // The entry list asks the game server for a page of entries as it opens.
            {OnlineEntryListScreen::PrefabPath,
             [this] {
                 server = std::make_unique<LoopbackServer>();
                 server->Answer("game/entries", LoopbackServer::EntryListReply(12));
                 ConnectToLoopback(*gm, *server);
             }},
        };
        for (const auto& need : needs)
            if (need.path == path) need.apply();
    }

    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<CachedPictures> pictures;
};

TEST_P(EveryScreenTest, IsBuiltStartedLaidOutAndDestroyedCleanly) {
    const std::string& path = std::get<0>(GetParam());
    for (const auto& part : Parts)
        if (part.path == path) GTEST_SKIP() << part.why;
    Prepare(path);

    engine::LogCapture log;
    GameObject* root = UiHarness::Open(path);
    ASSERT_NE(root, nullptr) << path << " builds no object";
    const engine::Handle<GameObject> kept = root->handle();
    UiHarness::Step(SettleFrames);
    if (server) {
        ASSERT_TRUE(PumpUntil([] { return GameObject::Find("WaitingPopup") == nullptr; })) << "no reply";
        UiHarness::Step();
    }
    ASSERT_NE(kept.get(), nullptr) << path << " was destroyed as it started";
    EXPECT_TRUE(root->activeInHierarchy()) << path << " is not shown";
    screenprobe::ExpectTextInsideBoxes(*root);
    EXPECT_EQ(log.problems(), std::vector<std::string>{}) << path << " as it was built, started and laid out";

    GameObject::Destroy(root);
    UiHarness::Step();
    EXPECT_EQ(log.problems(), std::vector<std::string>{}) << path << " as it was destroyed";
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
