// The language picker headless: the languages it offers and what it says of
// those without texts of their own, its buttons in the title scenes and in
// the world, and what choosing a language stores and refreshes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Selectable.h"
#include "engine/UiHarness.h"
#include "state/PrefKey.h"
#include "state/SceneNames.h"
#include "ui/LanguagePicker.h"
#include "ui/UiFixture.h"
#ifdef VELMORA_HAS_SDL
#include "engine/sdl/SdlPlatform.h"
#endif

using engine::GameObject;
using engine::UiHarness;

namespace {

// Stands in for the title's root: counts its text refreshes.
class TitleRootProbe : public engine::Behaviour {
public:
    // Counts deliveries of the refresh message, so a test can tell a missed refresh (0) from a
    // doubled one (2).
    int refreshes = 0;
    void RefreshTexts() { ++refreshes; }
    // The table is built on the first call and kept for later ones. Including the base's table
    // keeps Behaviour's own messages answered. The refresh arrives by message name, so its sender
    // needs no knowledge of this type.
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table = engine::MessageTable::For<TitleRootProbe>()
                                                      .Include(Behaviour::Messages())
                                                      .On(std::string(LanguagePicker::TitleRefreshMessage),
                                                          &TitleRootProbe::RefreshTexts);
        return table;
    }
};

class LanguagePickerTest : public UiTest {
protected:
    // The base set-up runs first because it resets the engine; the prefab and the scenes are
    // registered on the fresh state. Both scenes get an empty builder, so a test adds whatever
    // objects it needs after loading one.
    void SetUp() override {
        UiTest::SetUp();
        LanguagePicker::RegisterPrefab();
        for (std::string_view scene : {SceneNames::Title, SceneNames::World})
            engine::SceneManager::RegisterScene(std::string(scene), [] {});
    }

    // The scene is loaded before the picker opens because the picker behaves differently in the
    // title and in the world. The second step gives its components a frame to start before a test
    // reads them. Returns null when the prefab does not open, so callers assert on the result
    // first.
    LanguagePicker* OpenIn(std::string_view scene) {
        engine::SceneManager::LoadScene(scene);
        UiHarness::Step();
        GameObject* root = UiHarness::Open(LanguagePicker::PrefabPath);
        UiHarness::Step();
        return root ? root->GetComponent<LanguagePicker>() : nullptr;
    }
    static std::string Sheet(const std::string& child) { return "LanguagePicker/Sheet/" + child; }
};

TEST_F(LanguagePickerTest, OffersEveryLanguageAndSaysWhichAreShownInEnglish) {
    LanguagePicker* picker = OpenIn(SceneNames::World);
    ASSERT_NE(picker, nullptr);
    const std::vector<std::string> names{"English", "Deutsch", "Français", "Español",
                                         "日本語",  "简体中文", "繁體中文", "한국어"};
    const std::vector<std::string> notes{"The game's own language.", "Deutsche Texte.", "Textes en français.",
                                         "Textos en español.",       "日本語のテキスト。", "简体中文文本。",
                                         "繁體中文文字。",           "한국어 텍스트."};
    // Button number, language index and list position are one and the same: "Language2" reads
    // "Français" and its note is notes[2].
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(UiHarness::TextOf(Sheet("Language" + std::to_string(i))), names[i]);
    // Before any click the picker stands on the game's current language, 0.
    EXPECT_EQ(UiHarness::TextOf(Sheet("Name")), "English");
    EXPECT_EQ(UiHarness::TextOf(Sheet("Note")), notes[0]);
    for (int language = 0; language < LanguagePicker::LanguageCount; ++language) {
        EXPECT_TRUE(LanguagePicker::HasOwnTexts(language));
        UiHarness::Click(Sheet("Language" + std::to_string(language)));
        EXPECT_EQ(UiHarness::TextOf(Sheet("Name")), names[static_cast<size_t>(language)]);
        EXPECT_EQ(UiHarness::TextOf(Sheet("Note")), notes[static_cast<size_t>(language)]);
    }
}

TEST_F(LanguagePickerTest, InTheWorldOkWaitsForAnotherLanguageAndCancelCloses) {
    LanguagePicker* picker = OpenIn(SceneNames::World);
    ASSERT_NE(picker, nullptr);
    // The selection still equals the game's language, so there is nothing to confirm yet.
    EXPECT_FALSE(picker->okButton->IsInteractable());
    EXPECT_TRUE(UiHarness::Find(Sheet("CancelButton"))->activeInHierarchy());
    UiHarness::Click(Sheet("Language2"));
    EXPECT_TRUE(picker->okButton->IsInteractable());
    // Picking language 0 again turns OK off: what counts is the difference from the current
    // language, not that something was clicked.
    UiHarness::Click(Sheet("Language0"));
    EXPECT_FALSE(picker->okButton->IsInteractable());
    UiHarness::Click(Sheet("CancelButton"));
    UiHarness::Step();
    EXPECT_EQ(GameObject::Find("LanguagePicker"), nullptr);
    // The clicks on other languages were only a selection; without OK the game's language stays as
    // it was.
    EXPECT_EQ(gm->language, 0);
}

TEST_F(LanguagePickerTest, InTheTitleOkIsAlwaysThereAndChoosingStoresReloadsAndRefreshesTheTitle) {
    engine::SceneManager::LoadScene(SceneNames::Title);
    UiHarness::Step();
    // The probe bears the title root's name and exists before OK is clicked, so the refresh has a
    // receiver to find.
    auto* title = GameObject::CreateUI(std::string(LanguagePicker::TitleRootName))->AddComponent<TitleRootProbe>();
    GameObject* root = UiHarness::Open(LanguagePicker::PrefabPath);
    UiHarness::Step();
    auto* picker = root->GetComponent<LanguagePicker>();
    EXPECT_TRUE(picker->okButton->IsInteractable());
    EXPECT_FALSE(UiHarness::Find(Sheet("CancelButton"))->activeInHierarchy());  // the title has no way around a choice
    // The button is hidden here, so the handler is called directly; it must leave the picker open.
    picker->Cancel();
    EXPECT_NE(GameObject::Find("LanguagePicker"), nullptr);

    UiHarness::Click(Sheet("Language1"));
    UiHarness::Click(Sheet("OkButton"));
    UiHarness::Step();
    EXPECT_EQ(GameObject::Find("LanguagePicker"), nullptr);
    EXPECT_EQ(gm->language, 1);
    engine::PlayerPrefs::UseFile(engine::PlayerPrefs::path());  // as the next start reads it
    // The fallback -1 is no language index, so a value that never reached the file fails here
    // instead of passing for a choice.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::Language, -1), 1);
    // The world's texts of the new language.
    EXPECT_EQ(gm->monthNames[0], "Januar");
    EXPECT_EQ(gm->messageTexts[51], "Der Text ist zu kurz. Bitte geben Sie mindestens 3 Zeichen ein.");
    EXPECT_EQ(gm->countryNames[8], "Côte d’Ivoire");
    EXPECT_EQ(title->refreshes, 1);
}

#ifdef VELMORA_HAS_SDL
// With the fonts the window draws with (no window needed): every glyph of
// every language's name has a face that knows it and ink in the atlas.
TEST_F(LanguagePickerTest, EveryLanguageNameDrawsWithTheWindowsFonts) {
    // Puts the null font backend back when the test ends, also when an ASSERT returns early, so
    // later tests do not measure text with real fonts.
    struct BackToTheNullFont {
        ~BackToTheNullFont() { engine::Fonts::SetBackend(nullptr); }
    } restore;
    ASSERT_TRUE(engine::sdl::InstallTextBackend());
    ASSERT_NE(OpenIn(SceneNames::World), nullptr);
    for (int language = 0; language < LanguagePicker::LanguageCount; ++language) {
        const std::string name = UiHarness::TextOf(Sheet("Language" + std::to_string(language)));
        SCOPED_TRACE(name);
        // Goes by code point, not by byte: "日本語" gives three checks, though it is nine bytes long.
        for (const char32_t c : engine::DecodeUtf8(name)) {
            // A space has no ink, so it is exempt from the glyph checks.
            if (c == U' ') continue;
            EXPECT_TRUE(engine::Fonts::backend().HasGlyph(engine::FontStyle::Normal, c)) << static_cast<int>(c);
            EXPECT_NE(engine::Fonts::Glyph(engine::FontStyle::Normal, 24, c), nullptr) << static_cast<int>(c);
        }
    }
}
#endif

}  // namespace
