// The boot and title flow driven headless: the first scene, the loader's
// fades, the title screen and its buttons, the music and the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/GameScenes.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiHarness.h"
#include "persistence/GameFiles.h"
#include "state/GameAudio.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"
#include "state/SceneNames.h"
#include "state/SoundIds.h"
#include "state/StateTest.h"
#include "state/StoredSettings.h"
#include "support/AssetsWithTables.h"
#include "support/FileResultAssert.h"
#include "support/OpenedUrls.h"
#include "support/TempDataFolder.h"
#include "ui/SceneFader.h"
#include "ui/SceneLoader.h"
#include "ui/TitleFlow.h"
#include "ui/TitleScreen.h"

using engine::PlayerPrefs;
using engine::SceneManager;
using engine::UiHarness;
using velmora::app::GameScenes;
namespace fs = std::filesystem;

namespace {

// Gives each test its own temporary data folder and the registered scenes, so save slots written
// by one test cannot enable buttons in the next. The two application paths are process-wide, which
// is why they are remembered and put back.
class TitleFlowTest : public StateTest {
protected:
    void SetUp() override {
        // The base set-up runs first; the paths are read before the data path is redirected, or
        // TearDown would restore the temporary folder instead of the earlier one.
        StateTest::SetUp();
        TitleFlow::ResetForTests();
        previousData_ = engine::Application::persistentDataPath();
        previousAssets_ = engine::Application::assetsPath();
        data_ = NewTempFolder("velmora-title");
        engine::Application::SetPersistentDataPath(data_.string());
        GameScenes::RegisterAll();
    }
    void TearDown() override {
        // The base tears down while the temporary paths still hold. The folder goes last, after
        // both paths have stopped pointing into it.
        StateTest::TearDown();
        engine::Application::SetAssetsPath(previousAssets_);
        engine::Resources::UnloadUnusedAssets();
        engine::Application::SetPersistentDataPath(previousData_);
        fs::remove_all(data_);
    }

    // One byte is enough for a slot to count as present, but it is not a loadable save. Tests that
    // need a slot with real content call GameFiles::Save instead.
    void MakeSlot(int slot) { std::ofstream(data_ / ("savedgame_" + std::to_string(slot) + ".dat")) << "x"; }

    // Boots and steps until the loader has finished (four fades of 0.5 s and the
    // load), then closes the information screen of a first launch, as a player does.
    GameManager& BootToTitle() {
        // At about 30 steps a second the four fades take 4 x 0.5 x 30 = 60 frames, so 100 leave a
        // margin for the load and for the screens that open after it.
        GameScenes::Boot();
        UiHarness::Step(100);
        // The screen is optional here because tests that set FirstLaunchNotice beforehand, or boot
        // a second time, do not get it. Left open, it would still be there when a test starts
        // clicking the title.
        if (UiHarness::Find("InformationScreen")) {
            EXPECT_TRUE(UiHarness::Click("InformationScreen/Sheet/CloseButton"));
            UiHarness::Step();
        }
        GameManager* gm = GameManager::instance();
        EXPECT_NE(gm, nullptr);
        return *gm;
    }

    // Looks the screen up anew on each call and gives null while no title is loaded. Fetch it
    // again after a scene change, since the old pointer belongs to the scene that was left.
    static TitleScreen* Title() {
        engine::GameObject* o = UiHarness::Find("TitleScreen");
        return o ? o->GetComponent<TitleScreen>() : nullptr;
    }

    // The leading :: reaches the free function; without it the name would resolve to this
    // one-parameter member. The assets lie below data_, so TearDown removes them with the folder.
    void UseAssetsWithTables(const std::string& tables) { ::UseAssetsWithTables(data_ / "assets", tables); }
    // A title table for language 2, with captions that differ from the English ones so that a test
    // can tell which table was used.
    static constexpr const char* kTitle2 =
        "<Title2><new_game>Neues Spiel</new_game><continue>Weiter</continue><load>Laden</load>"
        "<quit>Beenden</quit><language>Sprache</language></Title2>";

    fs::path data_;
    std::string previousData_;
    std::string previousAssets_;
};

// Follows one boot frame by frame: settings are checked before the first step, then the order of
// title, music and fade-outs, and last the state that remains.
TEST_F(TitleFlowTest, StartUpCopiesSettingsFirstThenFadesInLoadsTheTitleAndStartsItsMusic) {
    PlayerPrefs::SetInt(PrefKey::PrefsInitialized, 1);  // not a first run: the stored settings stay
    PlayerPrefs::SetInt(PrefKey::MusicOn, 1);
    PlayerPrefs::SetFloat(PrefKey::MusicVolume, 0.4f);
    PlayerPrefs::SetInt(PrefKey::SoundOn, 0);
    GameScenes::Boot();

    // No frame has been stepped yet, so these checks hold only if Boot itself creates the manager
    // and copies the settings, not a later update.
    GameManager* gm = GameManager::instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(StoredSettings::copied());
    EXPECT_EQ(gm->soundOn, 0);
    EXPECT_FLOAT_EQ(gm->musicVolume, 0.4f);
    EXPECT_GE(gm->textLanguage, 0) << "the texts were loaded after the copy";

    // The loader fades in before anything else shows; the title is not there yet.
    engine::GameObject* loader = UiHarness::Find("SceneLoader");
    ASSERT_NE(loader, nullptr);
    auto* sceneLoader = loader->GetComponent<SceneLoader>();
    // -1 means not seen yet; the loop stores the first frame at which each event shows and leaves
    // it alone afterwards.
    int titleFrame = -1, musicFrame = -1;
    float foregroundAtMusic = -1;
    // 120 frames are about 4 s, twice the 2 s that the four fades need, so the loader has also
    // switched itself off when the loop ends.
    for (int frame = 0; frame < 120; ++frame) {
        UiHarness::Step();
        if (titleFrame < 0 && SceneManager::IsLoaded(SceneNames::Title)) titleFrame = frame;
        if (musicFrame < 0 && gm->musicSource && gm->musicSource->isPlaying()) {
            musicFrame = frame;
            foregroundAtMusic = sceneLoader->foreground->color().a;
            EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::Title)) << "music only once the title is loaded";
        }
    }
    // Two fades are 2 x 0.5 s x 30 = 30 steps, which is index 29 when counting from 0; 28 allows
    // one frame for rounding. A title never seen leaves -1 and fails here too.
    EXPECT_GE(titleFrame, 28) << "two fades of 0.5 s come first";
    EXPECT_GE(musicFrame, titleFrame);
    EXPECT_NEAR(foregroundAtMusic, 1.0f, 0.01f) << "the picture still covers the title when the music starts";
    EXPECT_FALSE(loader->activeSelf()) << "the loader switches itself off after both fade-outs";
    // ASSERT, because the name is read through this pointer in the next check.
    ASSERT_NE(gm->musicSource->clip(), nullptr);
    EXPECT_EQ(gm->musicSource->clip()->name(), GameAudio::TitleTunePath);
    EXPECT_TRUE(gm->musicSource->loop());
    EXPECT_FLOAT_EQ(gm->musicSource->volume(), 0.4f);

    TitleFlow* flow = TitleFlow::instance();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(GlobalRegistry::Get<TitleFlow>(GlobalRegistry::titleFlow), flow);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(gm->currentSceneName, SceneNames::Title);
}

// Guards the singletons: a duplicate made by a scene must give way to the first instance, or
// references such as gm and flow held elsewhere would go stale.
TEST_F(TitleFlowTest, PersistentObjectsKeepTheirFirstInstancesAcrossSceneLoads) {
    GameManager& gm = BootToTitle();
    TitleFlow* flow = TitleFlow::instance();
    ASSERT_TRUE(UiHarness::Click("TitleScreen/MainPanel/NewGameButton"));
    UiHarness::Step(2);
    ASSERT_TRUE(SceneManager::IsLoaded(SceneNames::NewGame));
    // A second copy of each, as a scene that holds them again would make.
    GameManager::CreateSceneObject();
    // The steps that follow give the duplicates time to disappear before they are counted.
    TitleFlow::CreateSceneObject();
    UiHarness::Step(2);
    EXPECT_EQ(GameManager::instance(), &gm);
    EXPECT_EQ(TitleFlow::instance(), flow);
    // Counting by tag shows that the second objects are really gone; the instance checks alone
    // would pass with idle duplicates left behind.
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(TitleFlow::Tag).size(), 1u);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag(GameConstants::GameManagerTag).size(), 1u);
}

// PrefsInitialized is deliberately not set here, so the boot counts as a first run and must wipe
// the two values stored below.
TEST_F(TitleFlowTest, FirstRunClearsEveryPreferenceOnceAndTheCredentials) {
    PlayerPrefs::SetString(PrefKey::OnlineIdPrimary, "left-over");
    PlayerPrefs::SetInt(PrefKey::RouteSortOrder, 1);
    GameScenes::Boot();
    UiHarness::Step(100);
    // The information screen opens once, on the first launch.
    ASSERT_NE(UiHarness::Find("InformationScreen"), nullptr);
    // Already 1 while the screen is still open: the notice counts as shown when it opens, not when
    // the player closes it.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::FirstLaunchNotice, 0), 1);
    // Boots a second time with the information screen still open, and the helper then closes it.
    // The checks below therefore cover the state after both boots.
    GameManager& gm = BootToTitle();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::PrefsInitialized, 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKey::RouteSortOrder));
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKey::OnlineIdPrimary));
    EXPECT_EQ(gm.onlineIdPrimary, "");

    // Not again on the next visit of the title.
    PlayerPrefs::SetInt(PrefKey::RouteSortOrder, 1);
    // Returns to the title without a new boot. The preference set just before must survive, and
    // the information screen must not open again.
    TitleFlow::instance()->ReturnToTitle();
    UiHarness::Step(5);
    ASSERT_NE(Title(), nullptr);
    EXPECT_EQ(UiHarness::Find("InformationScreen"), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::RouteSortOrder, 0), 1);
}

// Boots once per language and compares all four captions and their font size, which depends on the
// language too: 34 for language 1 and 40 for the other two.
TEST_F(TitleFlowTest, CaptionsComeFromTheTitleTableOfThePlayersLanguage) {
    // The assets with a title table of language 2 besides the English one.
    const std::string realAssets = engine::Application::assetsPath();
    UseAssetsWithTables(kTitle2);

    struct Case {
        int language;
        std::vector<std::string> captions;  // New game, Continue, Load, Quit
        int size;
    } cases[] = {
        {2, {"Neues Spiel", "Weiter", "Laden", "Beenden"}, 40},
        {1, {"New game", "Continue", "Load", "Quit"}, 34},  // no table of its own: the English one
        {0, {"New game", "Continue", "Load", "Quit"}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Each case needs a fresh start within the same test: the running objects, the static
        // state and the loaded assets of the previous language all have to go before the next
        // boot.
        engine::Runtime::ResetForTests();
        GameManager::ResetStaticsForTests();
        TitleFlow::ResetForTests();
        engine::Resources::UnloadUnusedAssets();
        // Marks the run as initialised, because a first run would clear the language stored on the
        // next line. Both must be set before the boot, which copies the settings.
        PlayerPrefs::SetInt(PrefKey::PrefsInitialized, 1);
        PlayerPrefs::SetInt(PrefKey::Language, c.language);
        BootToTitle();
        TitleScreen* title = Title();
        ASSERT_NE(title, nullptr);
        std::vector<std::string> shown;
        // The order has to match Case::captions: A is new game, B continue, C load.
        for (const engine::Text* t : {title->captionA, title->captionB, title->captionC, title->quitCaption}) {
            shown.push_back(t->text());
            EXPECT_EQ(t->fontSize(), c.size);
        }
        EXPECT_EQ(shown, c.captions);
    }
    // Back to the real assets before the unload, so that whatever is loaded next comes from them.
    engine::Application::SetAssetsPath(realAssets);
    engine::Resources::UnloadUnusedAssets();
}

// Load answers to slots 0 to 5 and Continue to slot 6 alone. The case {0, 6} enables both, while
// {6} on its own leaves Load disabled.
TEST_F(TitleFlowTest, LoadAndContinueFollowTheSlotFilesPresent) {
    struct Case {
        std::vector<int> slots;
        bool load, cont;
    } cases[] = {
        {{}, false, false}, {{5}, true, false}, {{6}, false, true}, {{0, 6}, true, true}, {{4}, true, false},
    };
    for (const Case& c : cases) {
        // Clears the slots of the previous case; without this, slot 5 of the second case would
        // still enable Load in the third, which expects it off.
        for (int s = 0; s <= 6; ++s) fs::remove(data_ / ("savedgame_" + std::to_string(s) + ".dat"));
        for (int s : c.slots) MakeSlot(s);
        // The files are in place before this restart, so the title finds them when it comes up.
        engine::Runtime::ResetForTests();
        GameManager::ResetStaticsForTests();
        TitleFlow::ResetForTests();
        BootToTitle();
        TitleScreen* title = Title();
        ASSERT_NE(title, nullptr);
        SCOPED_TRACE(::testing::PrintToString(c.slots));
        EXPECT_EQ(title->loadButton->enabled(), c.load);
        EXPECT_EQ(title->continueButton->enabled(), c.cont);
    }
}

// The one-byte slot is enough to enable Continue, so the failure surfaces when the slot is loaded.
// The player must then get a message and keep the title rather than land in a half-loaded world.
TEST_F(TitleFlowTest, ContinueWithAnUnreadableSlotShowsMessage3AndStaysOnTheTitle) {
    MakeSlot(6);
    GameManager& gm = BootToTitle();
    ASSERT_TRUE(UiHarness::Click("TitleScreen/MainPanel/ContinueButton"));
    UiHarness::Step(2);
    EXPECT_EQ(gm.dialogMessageId, 3);
    EXPECT_EQ(gm.dialogKind, 2);
    EXPECT_TRUE(Title()->openPopup);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::Title));
    EXPECT_FALSE(SceneManager::IsLoaded(SceneNames::World));
}

TEST_F(TitleFlowTest, ContinueWithTheContinueSlotEntersTheWorldAndTheHud) {
    BootToTitle();
    // Saves the booted game, so the slot has real content. The title on screen was built before
    // this file existed, hence the return to it before Continue is checked.
    ASSERT_TRUE(Done(GameFiles::Save(6)));
    TitleFlow::instance()->ReturnToTitle();
    UiHarness::Step(5);
    ASSERT_TRUE(Title()->continueButton->enabled());
    ASSERT_TRUE(UiHarness::Click("TitleScreen/MainPanel/ContinueButton"));
    UiHarness::Step(2);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::World));
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::Hud));
    EXPECT_FALSE(SceneManager::IsLoaded(SceneNames::Title));
    // Two scenes are loaded at this point; the world has to be the active one, with the HUD beside
    // it.
    EXPECT_EQ(SceneNames::Active(), SceneNames::World);
}

TEST_F(TitleFlowTest, NewGameReachesItsSetupPanelWhichLeadsBack) {
    GameManager& gm = BootToTitle();
    const float tuneTime = gm.musicSource->time();
    // A marker value: if the reset for a new game were skipped, it would still be 77 after the
    // click.
    gm.currentMonth = 77;
    ASSERT_TRUE(UiHarness::Click("TitleScreen/MainPanel/NewGameButton"));
    UiHarness::Step(2);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::NewGame));
    EXPECT_FALSE(SceneManager::IsLoaded(SceneNames::Title));
    EXPECT_NE(gm.currentMonth, 77) << "the world was reset for the new game";
    EXPECT_EQ(UiHarness::TextOf("NewGameSetupPanel/Sheet/RivalsValue"), "10");
    // The title tune goes on through the setup scene.
    EXPECT_EQ(gm.musicSource->clip()->name(), GameAudio::TitleTunePath);
    // A restarted tune would be back near 0 after two frames, so a later time shows that it played
    // on through the scene change.
    EXPECT_GT(gm.musicSource->time(), tuneTime);

    // The way back is checked by the scene and by the screen object, since a loaded scene without
    // its screen would leave the player stuck.
    ASSERT_TRUE(UiHarness::Click("NewGameSetupPanel/Sheet/BackButton"));
    UiHarness::Step(3);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::Title));
    EXPECT_NE(Title(), nullptr);
}

// Walks through the buttons of the second panel in turn. Each part ends back on the title, because
// the next one clicks there again.
TEST_F(TitleFlowTest, SecondPanelOpensItsScreensAndGreysWhatItCannotOpenYet) {
    std::vector<std::string> opened;
    // Redirects opened links into the local vector, so no browser starts during the test.
    RecordOpenedUrls(opened);
    GameManager& gm = BootToTitle();
    UiHarness::Step();
    ASSERT_NE(UiHarness::Find("TitleScreen/SubPanel"), nullptr);  // shown a frame after the start
    // For each button: the object that must appear and the control that must make it vanish again.
    const struct {
        const char* button;
        const char* opens;
        const char* close;
    } panels[] = {
        {"OptionsButton", "OptionsPanel", "OptionsPanel/Sheet/ApplyButton"},
        {"LanguageButton", "LanguagePicker", "LanguagePicker/Sheet/OkButton"},
        {"InformationButton", "InformationScreen", "InformationScreen/Sheet/CloseButton"},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.button);
        ASSERT_TRUE(UiHarness::Click(std::string("TitleScreen/SubPanel/") + p.button));
        ASSERT_NE(UiHarness::Find(p.opens), nullptr);
        ASSERT_TRUE(UiHarness::Click(p.close));
        // The closed panel is looked for after a frame has passed, not straight after the click.
        UiHarness::Step();
        EXPECT_EQ(UiHarness::Find(p.opens), nullptr);
    }
    ASSERT_TRUE(UiHarness::Click("TitleScreen/SubPanel/CreditsButton"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "file://" + engine::Application::streamingAssetsPath() + "/credits.html");
    EXPECT_TRUE(fs::exists(engine::Application::streamingAssetsPath() + "/credits.html"));
    // Drops the recorder as soon as it is no longer needed, since it writes to a vector that ends
    // with this test.
    engine::Application::SetUrlLauncher(nullptr);

    // The leaderboard link answers and opens its view.
    ASSERT_TRUE(Title()->leaderboardButton->IsInteractable());
    ASSERT_TRUE(UiHarness::Click("TitleScreen/SubPanel/LeaderboardButton"));
    UiHarness::Step();
    ASSERT_NE(UiHarness::Find("LeaderboardScreen"), nullptr);
    ASSERT_TRUE(UiHarness::Click("LeaderboardScreen/Card/CloseButton"));
    UiHarness::Step();

    // The showroom: the 3D airport scene with a line-up in the player's livery,
    // made white with the first emblem; its way back leads to the title.
    gm.companyLogo[0] = 3;
    gm.companyClassTable[0][2] = {10, 20, 30};
    ASSERT_TRUE(Title()->showroomButton->IsInteractable());
    ASSERT_TRUE(UiHarness::Click("TitleScreen/SubPanel/ShowroomButton"));
    UiHarness::Step(2);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::Airport));
    EXPECT_EQ(gm.companyLogo[0], 0);
    for (const auto& colour : gm.companyClassTable[0]) EXPECT_EQ(colour, (std::array<int32_t, 3>{255, 255, 255}));
    EXPECT_EQ(UiHarness::TextOf("AirportSceneScreen/TopBar/Caption"), "Showroom");
    ASSERT_NE(UiHarness::Find("AirportScene/Showroom/ShowroomAircraft1"), nullptr);
    ASSERT_TRUE(UiHarness::Click("AirportSceneScreen/BackButton"));
    UiHarness::Step(2);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::Title));
    // The flag must be cleared on the way out, or a later visit to the airport scene would still
    // be taken for the showroom.
    EXPECT_FALSE(gm.screens.airportShowroom);
}

// The title pointer stays in use throughout, because choosing a language changes the captions in
// place without loading the scene again.
TEST_F(TitleFlowTest, ALanguageChosenOnTheTitleRefreshesItsCaptionsAtOnce) {
    UseAssetsWithTables(kTitle2);
    BootToTitle();
    // The second panel appears a frame after the start, and its language button is needed below.
    UiHarness::Step();
    TitleScreen* title = Title();
    ASSERT_EQ(title->captionA->text(), "New game");
    ASSERT_TRUE(UiHarness::Click("TitleScreen/SubPanel/LanguageButton"));
    ASSERT_TRUE(UiHarness::Click("LanguagePicker/Sheet/Language2"));
    ASSERT_TRUE(UiHarness::Click("LanguagePicker/Sheet/OkButton"));
    UiHarness::Step();
    EXPECT_EQ(title->captionA->text(), "Neues Spiel");
    EXPECT_EQ(UiHarness::TextOf("TitleScreen/SubPanel/LanguageButton"), "Sprache");
    ASSERT_TRUE(UiHarness::Click("TitleScreen/SubPanel/LanguageButton"));
    ASSERT_TRUE(UiHarness::Click("LanguagePicker/Sheet/Language1"));  // no tables: English, at the smaller size
    ASSERT_TRUE(UiHarness::Click("LanguagePicker/Sheet/OkButton"));
    UiHarness::Step();
    EXPECT_EQ(title->captionA->text(), "New game");
    EXPECT_EQ(title->captionA->fontSize(), 34);
}

// Quitting only sets a flag in the runtime, so the test goes on running and can read it before and
// after the confirmation.
TEST_F(TitleFlowTest, QuitQuits) {
    BootToTitle();
    EXPECT_FALSE(engine::Runtime::quitRequested());
    ASSERT_TRUE(UiHarness::Click("TitleScreen/MainPanel/QuitButton"));
    EXPECT_FALSE(engine::Runtime::quitRequested());  // it asks first
    ASSERT_TRUE(UiHarness::Click("QuitDialog/Sheet/YesButton"));
    EXPECT_TRUE(engine::Runtime::quitRequested());
}

// Tries each condition for the pause save separately, checking continueSaved after each step. The
// slot file itself is checked only once the world is loaded.
TEST_F(TitleFlowTest, ContinueSaveOnPauseOnlyInTheWorldOncePerGameAndNeverDuringAPurchase) {
    GameManager& gm = BootToTitle();
    TitleFlow* flow = TitleFlow::instance();
    flow->OnApplicationPause(true);
    EXPECT_FALSE(gm.continueSaved) << "nothing is saved on the title";

    // Loads the world directly, without going through a menu; the pause handler cares about the
    // scene that is loaded.
    SceneManager::LoadScene(SceneNames::World);
    UiHarness::Step(1);
    gm.purchaseBusy = true;
    flow->OnApplicationPause(true);
    EXPECT_FALSE(gm.continueSaved);
    gm.purchaseBusy = false;
    flow->OnApplicationPause(false);
    EXPECT_FALSE(gm.continueSaved) << "resuming does nothing";
    EXPECT_FALSE(GameFiles::SlotExists(6));
    flow->OnApplicationPause(true);
    EXPECT_TRUE(gm.continueSaved);
    EXPECT_TRUE(GameFiles::SlotExists(6));
    // Deleting the file makes a second write visible: continueSaved is still true, so the next
    // pause must leave the slot absent.
    fs::remove(GameFiles::SlotPath(6));
    flow->OnApplicationPause(true);
    EXPECT_FALSE(GameFiles::SlotExists(6)) << "written once per game";

    // A new game clears the flag, which allows one more continue save.
    gm.NewGameReset();
    EXPECT_FALSE(gm.continueSaved);
}

// Quitting saves the continue slot even while a purchase runs (its receipt
// is kept on disk apart from the game).
TEST_F(TitleFlowTest, QuittingInTheWorldSavesTheContinueSlotAlsoDuringAPurchase) {
    GameManager& gm = BootToTitle();
    SceneManager::LoadScene(SceneNames::World);
    UiHarness::Step(1);
    gm.purchaseBusy = true;
    ASSERT_FALSE(GameFiles::SlotExists(6));
    // Called directly in place of a real quit. Unlike the pause handler in the test above, it must
    // not be held back by purchaseBusy.
    TitleFlow::instance()->OnApplicationQuit();
    EXPECT_TRUE(GameFiles::SlotExists(6));
    EXPECT_TRUE(gm.continueSaved);
    gm.purchaseBusy = false;
}

TEST_F(TitleFlowTest, TitleModeMessages) {
    GameManager& gm = BootToTitle();
    TitleFlow* flow = TitleFlow::instance();
    // Each title mode with its message id and dialog kind. An id of -1 stands for no message, so
    // modes 3 and 4 must open no popup.
    struct Case {
        int mode, id, kind;
    } cases[] = {{0, 14, 3}, {1, 75, 2}, {2, 196, 2}, {3, -1, 0}, {4, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        gm.titleMode = c.mode;
        // Resets the id so that a match below comes from this case and not from the one before.
        gm.dialogMessageId = -1;
        flow->ShowTitleModeMessage();
        UiHarness::Step(1);
        EXPECT_EQ(static_cast<bool>(flow->openPopup), c.id >= 0);
        if (c.id >= 0) {
            EXPECT_EQ(gm.dialogMessageId, c.id);
            EXPECT_EQ(gm.dialogKind, c.kind);
        }
        // A popup left open would make the following case see one even where none is expected, as
        // with mode 3 after mode 2.
        flow->CloseDialog();
        UiHarness::Step(1);
    }
}

// ---- music and effects ----

TEST_F(TitleFlowTest, EffectsFollowTheSwitchWithoutARestart) {
    PlayerPrefs::SetInt(PrefKey::PrefsInitialized, 1);  // not a first launch: no screen closed with a sound
    // Keeps the information screen away: closing it plays a sound, which would be counted among
    // the effects below.
    PlayerPrefs::SetInt(PrefKey::FirstLaunchNotice, 1);
    GameManager& gm = BootToTitle();
    gm.soundOn = 0;
    // Goes through the whole table, so no single sound can bypass the switch.
    for (int i = 0; i < GameConstants::SoundCount; ++i) gm.PlaySound(i);
    EXPECT_EQ(gm.soundSource->oneShotsPlaying(), 0);
    gm.soundOn = 1;
    // Nothing is rebooted after soundOn changes; the switch must be read at each play. Both
    // effects start in the same frame, so both are still sounding when counted.
    gm.PlaySound(SoundId::Press);
    gm.PlaySound(SoundId::GameStart);
    EXPECT_EQ(gm.soundSource->oneShotsPlaying(), 2) << "effects overlap";
    EXPECT_TRUE(gm.musicSource->isPlaying()) << "and do not stop the music";
    gm.PlaySound(24);  // outside the table: logged, nothing plays
    EXPECT_EQ(gm.soundSource->oneShotsPlaying(), 2);
}

TEST_F(TitleFlowTest, TitleTuneResumesOnASecondPlayAndWorldTracksNeverRepeatBackToBack) {
    // A fixed seed makes the random choice of tracks repeatable, so a failure can be reproduced.
    engine::Random::SeedForTests(7);
    GameManager& gm = BootToTitle();
    // Lets the tune run for about half a second, so that a restart would show as a smaller time.
    UiHarness::Step(15);
    const float t = gm.musicSource->time();
    gm.PlayMusic();
    EXPECT_GE(gm.musicSource->time(), t) << "the same tune is not restarted";

    SceneManager::LoadScene(SceneNames::World);
    // Additive, so the world stays loaded beside the HUD, as when the game is entered from the
    // title.
    SceneManager::LoadScene(SceneNames::Hud, engine::LoadSceneMode::Additive);
    UiHarness::Step(2);
    ASSERT_TRUE(gm.musicTrackCoroutine);
    std::vector<int> tracks{gm.GetMusicTrackNumber()};
    EXPECT_FALSE(gm.musicSource->loop());
    EXPECT_LT(gm.musicSource->time(), 0.5f) << "the first world track starts from its beginning";

    // Pause and play again: the same track goes on where it stopped.
    UiHarness::Step(10, 0.2);
    gm.PauseMusic();
    EXPECT_FALSE(gm.musicTrackCoroutine);
    const float paused = gm.musicSource->time();
    // Another second passes while paused; the position must not move with it.
    UiHarness::Step(5, 0.2);
    gm.PlayMusic();
    EXPECT_EQ(gm.GetMusicTrackNumber(), tracks[0]);
    EXPECT_NEAR(gm.musicSource->time(), paused, 0.01f);
    EXPECT_TRUE(gm.musicTrackCoroutine);

    float last = gm.musicSource->time();
    // Collects eight tracks, that is seven changes. Steps of 0.25 s keep it quick, yet a new track
    // is noticed within half a second of its start.
    while (tracks.size() < 8) {
        UiHarness::Step(1, 0.25);
        const float now = gm.musicSource->time();
        // A new number must come with a position near 0. If the number stays but the position
        // falls by over a second, say from 40 to 0.25, the same track has begun again.
        if (gm.GetMusicTrackNumber() != tracks.back()) {
            tracks.push_back(gm.GetMusicTrackNumber());
            EXPECT_LT(now, 0.5f) << "a new track starts from its beginning";
        } else if (now + 1.0f < last) {
            ADD_FAILURE() << "track " << tracks.back() << " played twice in a row";
        }
        last = now;
        // Ends the loop if no further change comes; otherwise a stalled playlist would hang the
        // test.
        ASSERT_LT(engine::Time::time(), 600.0f) << "the tracks stopped changing";
    }
    for (int n : tracks) EXPECT_TRUE(n >= 1 && n <= 4) << n;
}

// Checks the generated audio by its samples alone, with no scene or player involved, which is why
// it needs no fixture.
TEST(GameAudioTest, ClipsAreShortDistinctAndQuiet) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (int i = 0; i < GameConstants::SoundCount; ++i) {
        auto clip = GameAudio::MakeSound(i);
        ASSERT_NE(clip, nullptr) << i;
        EXPECT_GT(clip->length(), 0.02f) << i;
        EXPECT_LE(clip->length(), 1.0f) << i;
        // The peak is the largest absolute sample. Effects must lie above 0.1 and up to 0.35,
        // while the music below has a lower ceiling of 0.25.
        float peak = 0;
        for (float s : clip->samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.1f) << i << " is audible";
        EXPECT_LE(peak, 0.35f) << i << " is not loud";
        // Compares with each earlier clip, so clip 3 is held against 0, 1 and 2 and each pair is
        // tested once.
        for (size_t j = 0; j < clips.size(); ++j) EXPECT_NE(clips[j]->samples(), clip->samples()) << i << " " << j;
        clips.push_back(clip);
    }
    EXPECT_EQ(GameAudio::MakeSound(24), nullptr);
    std::vector<std::shared_ptr<engine::AudioClip>> music{GameAudio::MakeTitleTune(), GameAudio::MakeRankingTune()};
    // World tracks are numbered from 1, unlike the sounds, which start at 0.
    for (int t = 1; t <= GameAudio::WorldTrackCount; ++t) music.push_back(GameAudio::MakeWorldTrack(t));
    for (const auto& clip : music) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 10.0f) << clip->name();
        float peak = 0;
        for (float s : clip->samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_LE(peak, 0.25f) << clip->name();
        // A loop that begins and ends at rest has no click at its seam.
        EXPECT_LT(std::fabs(clip->samples().front()), 0.01f) << clip->name();
        EXPECT_LT(std::fabs(clip->samples().back()), 0.01f) << clip->name();
    }
}

// ---- the scene fader ----

class SceneFaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Two minimal scenes, enough to see which one is loaded. Their order in buildScenes gives
        // the index used by FadeToSceneIndex, so 0 is "a".
        SceneManager::RegisterScene("a", [] { engine::GameObject::Create("InA"); });
        SceneManager::RegisterScene("b", [] { engine::GameObject::Create("InB"); });
        SceneFader::buildScenes = {"a", "b"};
        SceneManager::LoadScene("a");
    }
};

TEST_F(SceneFaderTest, CoversInFifteenFramesLoadsThenUncoversAndIgnoresASecondRequest) {
    // Half a second to cover, a quarter to uncover. The alpha of 0.3 in the colour does not limit
    // cover(), which still has to reach 1.
    SceneFader::FadeToScene("b", 0.5f, 0.25f, {0, 0, 0, 0.3f});
    SceneFader* fader = SceneFader::Instance();
    EXPECT_TRUE(SceneFader::IsFading());
    SceneFader::FadeToScene("a", 0.1f, 0.1f, {1, 1, 1, 1});  // ignored
    EXPECT_EQ(fader->sceneName, "b");
    int coveredAt = -1;
    for (int frame = 1; frame <= 40 && coveredAt < 0; ++frame) {
        UiHarness::Step();
        if (fader->cover() >= 1.0f) coveredAt = frame;
        // The old scene must stay while it can still be seen. The frame that completes the cover
        // is left out, as the load may follow from then on.
        if (coveredAt < 0) {
            EXPECT_TRUE(SceneManager::IsLoaded("a")) << frame;
        }
    }
    // 0.5 s at 30 steps a second is 15 frames, with one either way for rounding. If the cover
    // never completed, -1 fails here.
    EXPECT_NEAR(coveredAt, 15, 1);
    UiHarness::Step();
    EXPECT_TRUE(SceneManager::IsLoaded("b"));
    EXPECT_FALSE(SceneManager::IsLoaded("a"));
    EXPECT_EQ(SceneFader::Instance(), fader) << "the fader survives the load";
    // Uncovering takes 0.25 x 30 = 7.5 frames, so ten are enough.
    UiHarness::Step(10);
    EXPECT_FALSE(SceneFader::IsFading());
    EXPECT_FLOAT_EQ(fader->cover(), 0.0f);

    SceneFader::FadeToSceneIndex(0, 0.1f, 0.1f, {0, 0, 0, 1});
    // A request by index must clear the name left from the earlier fade, or "b" would still be on
    // record as the target.
    EXPECT_TRUE(fader->sceneName.empty());
    // Both halves take 0.2 s together, about 6 frames; 12 leave room for the load between them.
    UiHarness::Step(12);
    EXPECT_TRUE(SceneManager::IsLoaded("a"));
}

TEST_F(SceneFaderTest, APausedGameDoesNotProgressAFade) {
    engine::Time::SetTimeScale(0);
    SceneFader::FadeToScene("b", 0.5f, 0.5f, {0, 0, 0, 1});
    // At normal speed 30 frames are a full second, enough for both halves of this fade. With the
    // scale at 0 the cover must not even begin.
    UiHarness::Step(30);
    EXPECT_FLOAT_EQ(SceneFader::Instance()->cover(), 0.0f);
    EXPECT_TRUE(SceneManager::IsLoaded("a"));
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

}  // namespace
