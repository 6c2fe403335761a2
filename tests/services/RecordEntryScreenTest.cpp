// The record entry form as the status bar opens it and as an empty one:
// when submit may be pressed, which confirmation it asks, the milestone
// switch, typed separators, and the composed entry.
#include <gtest/gtest.h>

#include "engine/InputField.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/UiHarness.h"
#include "services/RecordEntryScreen.h"
#include "state/GameConstants.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

// The tests open the form the way its callers do, with a mode set by SetField and a title and
// number packed into one string for Setup. They then type through the input fields and read the
// results at once, since the fields' change handlers update the submit button and clean the text
// without a frame passing. Message windows do need a frame, so a Step stands between pressing
// submit and looking at Window.
class RecordEntryScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RecordEntryScreen::RegisterPrefab();
        gm->companyNames[0] = "Kestrel Air";
        gm->companyNames[1] = "Rival Lines";
    }
    RecordEntryScreen* Open(const std::string& title, int number, bool frame) {
        GameObject* root = UiHarness::Open(RecordEntryScreen::PrefabPath);
        auto* screen = root->GetComponent<RecordEntryScreen>();
        // The mode is set before Setup fills in the title, the same order the screenshot test
        // uses.
        screen->SetField(frame ? 1 : 0);
        // An empty title with number 0 leaves just the separator and the 0, which gives the free
        // form.
        screen->Setup(title + std::string(GameConstants::NetSeparator) + std::to_string(number));
        UiHarness::Step();
        return screen;
    }
    static MessagePopup* Window() {
        const auto windows = OpenWindows();
        // The last window in the list is taken, and null means that none is open.
        return windows.empty() ? nullptr : windows.back();
    }
};

TEST_F(RecordEntryScreenTest, FromTheStatusBarTheTitleIsLockedAndTheEntryIsSignedByThePlayersCompany) {
    RecordEntryScreen* screen = Open(std::string(RecordEntryScreen::FixedTitle), 0, true);
    EXPECT_FALSE(screen->titleInput->interactable());
    EXPECT_FALSE(screen->toggleButton->gameObject().activeSelf());
    EXPECT_FALSE(screen->submitButton->enabled()) << "no text yet";
    screen->bodyInput->SetText("Our first jet.");
    EXPECT_TRUE(screen->submitButton->enabled());
    screen->OnSubmitPressed();
    UiHarness::Step();
    ASSERT_NE(Window(), nullptr);
    // The locked form asks with message 184; the free form below uses 54, or 118 for the milestone
    // title.
    EXPECT_EQ(Window()->messageId, 184);
    ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Yes"));
    UiHarness::Step();
    EXPECT_EQ(screen->entryTitle, RecordEntryScreen::FixedTitle);
    // The company name comes from company 0, and the typed text follows on a new line after it.
    EXPECT_EQ(screen->entryText, "From Kestrel Air:\nOur first jet.");
}

TEST_F(RecordEntryScreenTest, SubmitNeedsThreeTitleCharactersAndATextAndAsksByTitleAndNumber) {
    RecordEntryScreen* screen = Open("", 0, false);
    EXPECT_TRUE(screen->titleInput->interactable());
    EXPECT_TRUE(screen->toggleButton->gameObject().activeSelf());
    // Three characters are just enough and two are one short; a good title without a text is
    // refused too. The accented title is three characters long, though five bytes in UTF-8.
    struct Case {
        const char* title;
        const char* body;
        bool submit;
    } const cases[] = {{"Abc", "x", true}, {"Ab", "x", false}, {"Abc", "", false}, {"Ünï", "x", true}};
    for (const Case& c : cases) {
        screen->titleInput->SetText(c.title);
        screen->bodyInput->SetText(c.body);
        EXPECT_EQ(screen->submitButton->enabled(), c.submit) << c.title << "/" << c.body;
    }
    // The text is still the "x" of the last case, so the form can be submitted.
    screen->titleInput->SetText("Our year");
    screen->OnSubmitPressed();
    UiHarness::Step();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->messageId, 54);
    screen->CloseDialog();

    // The switch shows the milestone title and gives the player's own back.
    screen->OnTogglePressed();
    EXPECT_EQ(screen->titleInput->text(), RecordEntryScreen::SpecialTitle);
    EXPECT_TRUE(screen->specialTitleOn);
    screen->OnSubmitPressed();
    UiHarness::Step();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->messageId, 118);
    screen->CloseDialog();
    screen->OnTogglePressed();
    // The player's title must survive the switch, which overwrote the same input field.
    EXPECT_EQ(screen->titleInput->text(), "Our year");
    EXPECT_FALSE(screen->specialTitleOn);
}

TEST_F(RecordEntryScreenTest, TypedSeparatorsAreTakenOutWithTheNotice) {
    RecordEntryScreen* screen = Open("", 0, false);
    screen->titleInput->SetText("Ti`tle");
    screen->bodyInput->SetText("a|b`c");
    // The separators are dropped and the characters around them close up, so "a|b`c" becomes
    // "abc"; the mirror holds the cleaned text, not what was typed.
    EXPECT_EQ(screen->titleInput->text(), "Title");
    EXPECT_EQ(screen->bodyInput->text(), "abc");
    EXPECT_EQ(screen->bodyMirror, "abc");
}

}  // namespace
