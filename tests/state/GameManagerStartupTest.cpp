/*
 * Checks what the world state holds right after start-up: settings copied from the preference
 * store, tables at full size, the registry entry, and the effects of the new-game reset that
 * start-up also runs. Stored values and the memory size are put in place before Start, because
 * start-up is when they are read. Statics outlive the object, so a test that starts twice must
 * reset the runtime and the manager's statics in between. The last fixture loads scenes instead of
 * calling Start, to bring a second instance into being.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"
#include "state/StateTest.h"
#include "state/StoredSettings.h"

using namespace engine;
using namespace GameConstants;

namespace {

using GameManagerStartupTest = StateTest;

TEST_F(GameManagerStartupTest, TheStoredLanguageSelectsTheFirstStringTablesLoaded) {
    PlayerPrefs::SetInt(PrefKey::Language, 3);
    GameManager& gm = Start();
    EXPECT_EQ(gm.language, 3);
    EXPECT_EQ(gm.textLanguage, 3);
    // The title flow's own start later finds the copy done and changes nothing.
    gm.qualityLevel = 1;
    // Copy works once and returns false afterwards. The 1 set above is neither of the memory
    // defaults (0 or 2), so a second copy taking a default would be visible in the next check.
    EXPECT_FALSE(StoredSettings::Copy(gm));
    EXPECT_EQ(gm.qualityLevel, 1);
}

TEST_F(GameManagerStartupTest, StartUpRegistersTheInstanceAndAllocatesEveryTableAtFullSize) {
    GameManager& gm = Start();
    EXPECT_EQ(GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager), &gm);
    EXPECT_EQ(GameManager::instance(), &gm);
    EXPECT_EQ(gm.gameObject().name(), GameManagerObjectName);
    EXPECT_EQ(gm.firstRun, 1);

    ASSERT_EQ(gm.companies.size(), 25u);
    // Company 0 has longer rows than the others (7000 against 3500 aircraft, 5000 against 2000
    // routes), so the loop below begins at 1.
    EXPECT_EQ(gm.fleets[0].size(), 7000u);
    EXPECT_EQ(gm.routes[0].size(), 5000u);
    for (int c = 1; c < CompanyCapacity; ++c) {
        EXPECT_EQ(gm.fleets[c].size(), 3500u) << c;
        EXPECT_EQ(gm.routes[c].size(), 2000u) << c;
    }
    EXPECT_EQ(gm.companyAircraftIndex.rows(), 25u);
    EXPECT_EQ(gm.companyAircraftIndex.columns(), 40000u);
    EXPECT_EQ(gm.companyRouteIndex.columns(), 20000u);
    EXPECT_EQ(gm.routeSnapshots.columns(), 5000u);
    EXPECT_EQ(gm.airportPairs.rows(), 487u);
    EXPECT_EQ(gm.airportPairs.columns(), 487u);
    EXPECT_EQ(gm.companyAirports.columns(), 487u);
    EXPECT_EQ(gm.airports.size(), 487u);
    EXPECT_EQ(gm.airportStates.size(), 487u);
    EXPECT_EQ(gm.aircraftTypes.size(), 155u);
    EXPECT_EQ(gm.worldEvents.size(), 100u);
    EXPECT_EQ(gm.eventLog.size(), 30u);
    // Only the capacity is checked, because the news list starts empty and grows by push_back. A
    // vector may reserve more than was asked for, hence "at least".
    EXPECT_GE(gm.news.capacity(), 50u);
    // The far corner of the table shows that the fill with -1 reaches the end; memory that was
    // merely zeroed would fail here.
    EXPECT_EQ(gm.companyAircraftIndex[24][39999], -1);

    // The new-game reset ran during start-up: a blank world with every company active.
    EXPECT_EQ(gm.companyCount, 0);
    EXPECT_EQ(gm.currentMonth, 0);
    for (const Company& c : gm.companies) EXPECT_EQ(c.active, 1);
    // Neither 403 nor 5.0 is what a zeroed table would hold, so these two catch a start-up that
    // only clears memory.
    EXPECT_EQ(gm.companyHomeAirport[0], 403);
    EXPECT_EQ(gm.classFareFactor[2], 5.0f);
}

// The autosave interval and the option flags are read by the world state itself.
TEST_F(GameManagerStartupTest, OwnPreferencesAndTheirDefaults) {
    {
        // The block keeps this reference from being used after the runtime reset below.
        GameManager& gm = Start();
        EXPECT_EQ(gm.autosaveInterval, 4);
        EXPECT_TRUE(gm.optionFlags[0]);
        EXPECT_TRUE(gm.optionFlags[1]);
        EXPECT_FALSE(gm.optionFlags[2]);
        EXPECT_EQ(gm.soundVolume, 1.0f);
        EXPECT_EQ(gm.musicVolume, 1.0f);
        EXPECT_EQ(gm.soundOn, 1);
        EXPECT_EQ(gm.musicOn, 1);
    }
    // Both resets must come before the second Start. With the first instance still known, a new
    // one would remove itself, as the singleton test further down shows.
    Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    // A stored -1 has to arrive as it stands; a clamp, or a fall back to the default 4, would show
    // in the check after Start.
    PlayerPrefs::SetInt(PrefKey::AutosaveInterval, -1);
    PlayerPrefs::SetInt(PrefKey::OptionFlag0, 2);  // only 1 turns a flag on
    PlayerPrefs::SetInt(PrefKey::OptionFlag1, 0);
    PlayerPrefs::SetInt(PrefKey::OptionFlag2, 1);
    PlayerPrefs::SetFloat(PrefKey::MusicVolume, 0.25f);
    PlayerPrefs::SetInt(PrefKey::SoundOn, 0);
    GameManager& gm = Start();
    EXPECT_EQ(gm.autosaveInterval, -1);
    // All three results are the opposite of the defaults seen in the first half (on, on, off), so
    // ignoring the stored values would fail each of them.
    EXPECT_FALSE(gm.optionFlags[0]);
    EXPECT_FALSE(gm.optionFlags[1]);
    EXPECT_TRUE(gm.optionFlags[2]);
    EXPECT_EQ(gm.musicVolume, 0.25f);
    EXPECT_EQ(gm.soundOn, 0);
}

// The graphics defaults depend on the memory: at least 520 MB means high detail
// and every route arc. The reset that start-up runs after the copy puts the
// route display level back to 0; the high-detail flag keeps the copied value.
TEST_F(GameManagerStartupTest, GraphicsDefaultsOnBothSidesOf520Megabytes) {
    struct Case {
        int megabytes;
        bool highQuality;
        int qualityLevel;
    };
    // 519 and 520 sit directly on both sides of the limit, so a comparison with "greater than"
    // instead of "at least" fails at 520.
    for (const Case& c : {Case{519, false, 2}, Case{520, true, 0}, Case{512, false, 2}, Case{4096, true, 0}}) {
        SCOPED_TRACE(c.megabytes);
        Runtime::ResetForTests();
        GameManager::ResetStaticsForTests();
        SystemInfo::SetSystemMemorySizeForTests(c.megabytes);
        // The defaults are functions that follow the current memory size, so each pass of the loop
        // gets its own answer and nothing may be cached from the pass before.
        EXPECT_EQ(PrefKey::HighQualityDefault(), c.highQuality ? 1 : 0);
        EXPECT_EQ(PrefKey::QualityLevelDefault(), c.qualityLevel);

        GameManager& gm = Start();
        EXPECT_EQ(gm.highQuality, c.highQuality);
        EXPECT_EQ(gm.qualityLevel, 0);

        // What the copy itself takes, before any reset.
        StoredSettings::ResetForTests();
        // Copy would return false here if its once-only state had not just been cleared. At 519 MB
        // the level goes from the 0 left by the reset to 2.
        ASSERT_TRUE(StoredSettings::Copy(gm));
        EXPECT_EQ(gm.highQuality, c.highQuality);
        EXPECT_EQ(gm.qualityLevel, c.qualityLevel);
    }
}

TEST_F(GameManagerStartupTest, StoredGraphicsSettingsWinOverTheMemoryDefaults) {
    // With 512 MB the defaults would be low detail and level 2, so the stored 1 and 1 cannot be
    // mistaken for them.
    SystemInfo::SetSystemMemorySizeForTests(512);
    PlayerPrefs::SetInt(PrefKey::HighQuality, 1);
    PlayerPrefs::SetInt(PrefKey::QualityLevel, 1);
    GameManager& gm = Start();
    EXPECT_TRUE(gm.highQuality);
    StoredSettings::ResetForTests();
    StoredSettings::Copy(gm);
    EXPECT_EQ(gm.qualityLevel, 1);
}

TEST_F(GameManagerStartupTest, TheOnlineCredentialsAreReadButNeverLogged) {
    PlayerPrefs::SetString(PrefKey::OnlineIdPrimary, "cred-ALPHA-77811");
    PlayerPrefs::SetString(PrefKey::OnlineIdSecondary, "cred-BETA-99235");
    // The capture has to exist before Start, or the lines written during start-up would be missed.
    LogCapture log;
    GameManager& gm = Start();
    gm.NewGameReset();
    EXPECT_EQ(gm.onlineIdPrimary, "cred-ALPHA-77811");
    EXPECT_EQ(gm.onlineIdSecondary, "cred-BETA-99235");
    // This line proves that the capture works; on an empty log the two checks after it would pass
    // without showing anything.
    ASSERT_TRUE(log.Contains("world state ready"));
    EXPECT_FALSE(log.Contains("cred-ALPHA"));
    EXPECT_FALSE(log.Contains("cred-BETA"));
    // The game writes no string key: the store still holds what it held.
    EXPECT_EQ(PlayerPrefs::GetString(PrefKey::OnlineIdPrimary), "cred-ALPHA-77811");
}

// Only the "title" scene creates a manager, so loading title, world and title again produces a
// second one while the first has to live through each change of scene.
class SingletonGuardTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        SceneManager::RegisterScene("title", [] {
            GameManager::CreateSceneObject();
            GameObject::Create("TitleScreen");
        });
        SceneManager::RegisterScene("world", [] { GameObject::Create("Globe"); });
    }
};

TEST_F(SingletonGuardTest, ASecondInstanceDestroysItselfAndTheFirstKeepsItsStateAcrossSceneLoads) {
    PlayerPrefs::SetString(PrefKey::ServerUrl, "https://games.example/v1");
    SceneManager::LoadScene("title");
    GameManager* first = GameManager::instance();
    ASSERT_NE(first, nullptr);
    first->currentMonth = 77;
    first->fleetCount[0] = 2;
    first->fleets[0][1].id = 9;
    first->companyNames[0] = "Blue Sky";
    const Aircraft* record = &first->fleets[0][1];
    // The stored address has no final slash; the wake-up adds it. The static is then overwritten,
    // so that a later wake-up setting it again can be seen.
    EXPECT_EQ(GameManager::serverBaseUrl, "https://games.example/v1/");
    GameManager::serverBaseUrl = std::string(SecondServerUrl);

    LogCapture log;
    SceneManager::LoadScene("world");
    SceneManager::LoadScene("title");  // brings a second copy of the object
    // One frame runs before the checks, so that the copy's removal of itself has taken effect when
    // objects are searched by tag.
    Runtime::Step(1.0 / 30.0);

    EXPECT_EQ(GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager), first);
    // The counter counts wake-ups, not living objects: it reads 2 although the tag search finds
    // one.
    EXPECT_EQ(GameManager::instanceCounter, 2);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(GameManagerTag).size(), 1u);
    EXPECT_EQ(first->currentMonth, 77);
    EXPECT_EQ(first->fleetCount[0], 2);
    EXPECT_EQ(&first->fleets[0][1], record);
    EXPECT_EQ(first->fleets[0][1].id, 9);
    EXPECT_EQ(first->companyNames[0], "Blue Sky");
    // The copy never initialised, but its wake-up set the configured server address again.
    EXPECT_FALSE(log.Contains("world state ready"));
    EXPECT_EQ(GameManager::serverBaseUrl, "https://games.example/v1/");
}

}  // namespace
