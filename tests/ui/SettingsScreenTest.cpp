// The settings screen, the title's options panel and the language picker,
// driven headless through the pointer: what they store, what they change at
// once, and what the globe and the distance labels show after Apply.
#include <gtest/gtest.h>

#include <string>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/UiHarness.h"
#include "map/GlobeMap.h"
#include "map/GlobePrefabs.h"
#include "state/GameAudio.h"
#include "state/GlobalRegistry.h"
#include "state/PrefKey.h"
#include "state/StoredSettings.h"
#include "ui/DistanceLabel.h"
#include "ui/LanguagePicker.h"
#include "ui/OptionsPanel.h"
#include "ui/SettingsScreen.h"
#include "ui/UiFixture.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::UiHarness;

namespace {

// Fixture for the settings windows: it registers their prefabs and sets known values in the game
// state, so that the numbers checked in the tests can be traced back to the ones set here.
class SettingsScreenTest : public UiTest {
protected:
    // The base set-up runs first, since gm, which the lines below write through, comes from that
    // base.
    void SetUp() override {
        UiTest::SetUp();
        SettingsScreen::RegisterPrefab();
        OptionsPanel::RegisterPrefab();
        LanguagePicker::RegisterPrefab();
        gm->musicOn = 1;
        // The volume sliders count in tenths: 0.6 stands at 6 on the music slider, and 0.4 at 4 on
        // the sound slider.
        gm->musicVolume = 0.6f;
        gm->soundOn = 1;
        gm->soundVolume = 0.4f;
        gm->autosaveInterval = 4;
        gm->qualityLevel = 0;
    }

    // Opens the screen and runs one frame before handing out its component. The result is null
    // when the prefab did not open, so callers check it before they touch the sliders.
    SettingsScreen* Open() {
        GameObject* root = UiHarness::Open(SettingsScreen::PrefabPath);
        UiHarness::Step();
        return root ? root->GetComponent<SettingsScreen>() : nullptr;
    }

    static std::string Sheet(const std::string& child) { return "SettingsScreen/Sheet/" + child; }
};

// Changes one control of each kind, applies, and then reads the values back twice: as raw
// preference keys, and through StoredSettings::Copy into a game state whose switches and choices
// were overwritten.
TEST_F(SettingsScreenTest, ApplyStoresEverySettingAndTheNextStartReadsThemBack) {
    SettingsScreen* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(UiHarness::TextOf(Sheet("Heading")), "Settings");
    EXPECT_EQ(UiHarness::TextOf(Sheet("AutosaveValue")), "every 4 months");

    // SetValue runs the same change handling as a drag, so the volume becomes 0.7, which is the
    // value expected after the reload.
    s->soundSlider->SetValue(7);  // as a drag does
    UiHarness::Click(Sheet("Distance1"));
    UiHarness::Click(Sheet("Trend1"));
    UiHarness::Click(Sheet("Quality2"));
    UiHarness::Click(Sheet("DetailCheckBox"));
    // Two presses take the interval from 4 to 6 months. The frames after each press let the
    // stepper count it before the next one begins.
    for (int press = 0; press < 2; ++press) {
        UiHarness::Click(Sheet("AutosavePlus"));
        UiHarness::Step(4);  // the stepper's tick
    }
    UiHarness::Click(Sheet("MusicSwitch"));
    EXPECT_EQ(UiHarness::TextOf(Sheet("AutosaveValue")), "every 6 months");
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKey::AutosaveInterval));  // nothing stored before Apply

    UiHarness::Click(Sheet("ApplyButton"));
    EXPECT_EQ(GameObject::Find("SettingsScreen"), nullptr);

    // What a later start of the game reads from the file.
    PlayerPrefs::UseFile(PlayerPrefs::path());
    // The default of -1 is none of the expected values, so a key that was not written fails here
    // instead of passing by its default.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::AutosaveInterval, -1), 6);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::QualityLevel, -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::GraphicsDetail, -1), 0);
    StoredSettings::ResetForTests();
    // The -1 marks wipe what the screen left in these fields, so the checks on them pass only if
    // Copy writes them again.
    gm->musicOn = gm->soundOn = -1;
    gm->optionValuePrimary = gm->optionValueSecondary = gm->qualityLevel = -1;
    ASSERT_TRUE(StoredSettings::Copy(*gm));
    EXPECT_EQ(gm->musicOn, 0);
    // Music was switched off before Apply, yet its volume is still 0.6: the switch and the volume
    // are stored apart.
    EXPECT_FLOAT_EQ(gm->musicVolume, 0.6f);
    EXPECT_EQ(gm->soundOn, 1);
    EXPECT_FLOAT_EQ(gm->soundVolume, 0.7f);
    EXPECT_EQ(gm->optionValuePrimary, 1);
    EXPECT_EQ(gm->optionValueSecondary, 1);
    EXPECT_EQ(gm->qualityLevel, 2);
}

// The screen has two levels of change: a choice reaches the game state when it is clicked, but the
// preferences only on Apply. Closing keeps the first and skips the second.
TEST_F(SettingsScreenTest, LeavingWithoutApplyKeepsTheChangesForThisRunOnly) {
    ASSERT_NE(Open(), nullptr);
    UiHarness::Click(Sheet("LanguageButton"));
    ASSERT_NE(GameObject::Find("LanguagePicker"), nullptr);  // the language is chosen over the settings
    UiHarness::PressKey(engine::KeyCode::Escape);  // the window on top takes the key, the one under it stays
    EXPECT_EQ(GameObject::Find("LanguagePicker"), nullptr);
    ASSERT_NE(GameObject::Find("SettingsScreen"), nullptr);
    UiHarness::Click(Sheet("Distance1"));
    UiHarness::Click(Sheet("AutoAssignCheckBox"));
    UiHarness::Click(Sheet("CloseButton"));
    UiHarness::Step();
    EXPECT_EQ(GameObject::Find("SettingsScreen"), nullptr);
    EXPECT_EQ(gm->optionValuePrimary, 1);
    EXPECT_EQ(gm->companies[0].autoAssign, 1);
    // The distance choice is already in gm, while its key is still absent from the preferences.
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKey::OptionValuePrimary));
}

TEST_F(SettingsScreenTest, MusicSwitchAndSliderActOnThePlayingMusicWithoutReenteringEachOther) {
    // The source has to exist and be playing a clip before the screen opens, or the paused and
    // playing checks below would say nothing.
    gm->EnsureAudio();
    gm->musicSource->SetClip(engine::Resources::Load<engine::AudioClip>(GameAudio::TitleTunePath));
    gm->musicSource->Play();
    SettingsScreen* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->musicSlider->value(), 6);

    // The switch sets the slider from code: that is no drag, so the volume stays.
    UiHarness::Click(Sheet("MusicSwitch"));
    EXPECT_EQ(gm->musicOn, 0);
    EXPECT_TRUE(gm->musicSource->isPaused());
    EXPECT_EQ(s->musicSlider->value(), 0);
    EXPECT_FLOAT_EQ(gm->musicVolume, 0.6f);
    EXPECT_EQ(UiHarness::TextOf(Sheet("MusicSwitch")), "Off");
    UiHarness::Click(Sheet("MusicSwitch"));
    EXPECT_EQ(gm->musicOn, 1);
    EXPECT_TRUE(gm->musicSource->isPlaying());
    EXPECT_EQ(s->musicSlider->value(), 6);  // back to the volume, not 0

    // Dragged to 0 the music stops; dragged up it plays at the new volume.
    s->musicSlider->SetValue(0);
    // Dragging to 0 acts as switching off: musicOn falls to 0 but the last audible volume of 0.6
    // is kept, so 0 is not stored as the volume.
    EXPECT_EQ(gm->musicOn, 0);
    EXPECT_TRUE(gm->musicSource->isPaused());
    EXPECT_FLOAT_EQ(gm->musicVolume, 0.6f);
    s->musicSlider->SetValue(3);
    EXPECT_EQ(gm->musicOn, 1);
    EXPECT_TRUE(gm->musicSource->isPlaying());
    EXPECT_FLOAT_EQ(gm->musicVolume, 0.3f);
    // The playing source is checked as well as the setting, since a new volume must be heard
    // without waiting for Apply.
    EXPECT_FLOAT_EQ(gm->musicSource->volume(), 0.3f);

    // Sound: the switch and the slider alike.
    UiHarness::Click(Sheet("SoundSwitch"));
    EXPECT_EQ(gm->soundOn, 0);
    EXPECT_EQ(s->soundSlider->value(), 0);
    // A drag up from 0 switches the sound on again by itself and sets the volume to 0.9.
    s->soundSlider->SetValue(9);
    EXPECT_EQ(gm->soundOn, 1);
    EXPECT_FLOAT_EQ(gm->soundVolume, 0.9f);
    s->soundSlider->SetValue(0);
    EXPECT_EQ(gm->soundOn, 0);
    EXPECT_EQ(UiHarness::TextOf(Sheet("SoundSwitch")), "Off");
}

// Sets up a globe with three routes and a label of 1234 km, and compares both before the choices,
// after the choices and after Apply.
TEST_F(SettingsScreenTest, ApplyRedrawsTheGlobeAndEveryDistanceInTheNewUnit) {
    GlobePrefabs::Register();
    for (auto& flag : gm->airportFlag) flag = 1;
    gm->currentMonth = 240;
    gm->companies[0].active = 1;
    for (int r = 0; r < 3; ++r) {
        // The route is emptied before its airports are set, so nothing from an earlier state can
        // affect whether it is drawn. The pairs are 0-100, 1-101 and 2-102.
        Route& route = gm->routes[0][static_cast<size_t>(r)];
        route = Route{};
        route.airports = {r, 100 + r};
    }
    gm->routeCount[0] = 3;
    GameObject* globeRoot = engine::Instantiate(*engine::Resources::LoadPrefab(GlobeMap::PrefabPath));
    UiHarness::Step();
    auto* globe = globeRoot->transform().Find("Globe")->gameObject().GetComponent<GlobeMap>();
    ASSERT_EQ(globe->routeLinesDrawn, 3);
    auto* renderer = globe->GetComponent<engine::MeshRenderer>();
    // Material 1 is the one in use before the detail box is clicked; after Apply the same renderer
    // must hold material 0.
    ASSERT_EQ(renderer->sharedMaterial(), globe->globeMaterials[1]);

    GameObject* canvas = GameObject::CreateUI("Labels");
    auto* text = GameObject::CreateUI("Range", &canvas->transform())->AddComponent<engine::Text>();
    DistanceLabel::Attach(*text, 1234);
    EXPECT_EQ(text->text(), "1,234 km");

    ASSERT_NE(Open(), nullptr);
    UiHarness::Click(Sheet("Quality2"));
    UiHarness::Click(Sheet("DetailCheckBox"));
    UiHarness::Click(Sheet("Distance1"));
    EXPECT_EQ(globe->routeLinesDrawn, 3);  // chosen, not applied yet
    UiHarness::Click(Sheet("ApplyButton"));
    UiHarness::Step();
    // Route display 2 draws no lines, so the count drops from 3 to 0 although the routes
    // themselves are unchanged.
    EXPECT_EQ(globe->routeLinesDrawn, 0);
    EXPECT_EQ(renderer->sharedMaterial(), globe->globeMaterials[0]);
    // The label was attached before the screen opened and is not touched by the test, so Apply has
    // to reach it. 1234 km is about 766.8 miles, shown as 767.
    EXPECT_EQ(text->text(), "767 mi");
}

// Switches each label between the units three times. Converting the shown number back would drift:
// 1000 km shows as 621 mi, which is about 999.4 km, and 999 km shows as 621 mi too.
TEST_F(SettingsScreenTest, DistancesConvertFromTheStoredValueSoNoRoundTripDrifts) {
    struct Case {
        int km;
        const char* kmText;
        const char* milesText;
    } const cases[] = {
        {0, "0 km", "0 mi"},           {1000, "1,000 km", "621 mi"},    {1234, "1,234 km", "767 mi"},
        {12345, "12,345 km", "7,671 mi"}, {999, "999 km", "621 mi"}, {20004, "20,004 km", "12,430 mi"},
    };
    GameObject* canvas = GameObject::CreateUI("Labels");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.km);
        auto* text = GameObject::CreateUI("Distance", &canvas->transform())->AddComponent<engine::Text>();
        DistanceLabel::Attach(*text, c.km);
        for (int round = 0; round < 3; ++round) {
            gm->optionValuePrimary = 1;
            // Changing the unit in gm does not alter the texts by itself; RefreshAll rewrites the
            // attached labels from their kilometres.
            DistanceLabel::RefreshAll();
            EXPECT_EQ(text->text(), c.milesText);
            gm->optionValuePrimary = 0;
            DistanceLabel::RefreshAll();
            EXPECT_EQ(text->text(), c.kmText);
        }
    }
    // Halves go to the even neighbour.
    EXPECT_EQ(DistanceLabel::ToMiles(0), 0);
    // About -621.4 goes to the nearest whole number, -621; rounding down would give -622.
    EXPECT_EQ(DistanceLabel::ToMiles(-1000), -621);
}

// The panel holds its choices to itself: neither gm nor the preferences may change until Apply,
// which writes both and closes the panel.
TEST_F(SettingsScreenTest, OptionsPanelKeepsItsChoiceUntilApply) {
    // Storing 1 before the panel opens fixes the box's starting state, so that one click on it
    // must lead to a stored 0.
    PlayerPrefs::SetInt(PrefKey::GraphicsDetail, 1);
    GameObject* root = UiHarness::Open(OptionsPanel::PrefabPath);
    UiHarness::Step();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(UiHarness::TextOf("OptionsPanel/Sheet/Quality1"), "Freight");
    UiHarness::Click("OptionsPanel/Sheet/Quality1");
    UiHarness::Click("OptionsPanel/Sheet/DetailCheckBox");
    EXPECT_EQ(gm->qualityLevel, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::GraphicsDetail), 1);
    UiHarness::Click("OptionsPanel/Sheet/ApplyButton");
    EXPECT_EQ(gm->qualityLevel, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::QualityLevel, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::GraphicsDetail, -1), 0);
    EXPECT_EQ(GameObject::Find("OptionsPanel"), nullptr);
}

}  // namespace
