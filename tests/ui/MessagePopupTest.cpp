// The message window: layout by kind and id, the texts with their argument,
// the font size by language, its keys and the tutorial step on close.
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Selectable.h"
#include "engine/UiHarness.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "ui/UiFixture.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::UiHarness;
using engine::Vector2;

namespace {

// Opens the message window through a screen, the way the game does, and checks what it shows and
// what it answers. Open puts the argument into the game state, has a new AskingScreen show the
// message and steps one frame, after which the popup can be inspected. Answers come back in the
// screen's answers list. Tests that open several windows close each one and step again before the
// next, because the lookups go by object name.
class MessagePopupTest : public UiTest {
protected:
    MessagePopup* Open(int kind, int id, const std::string& argument = {}) {
        // ShowMessage takes no argument text; the window finds it in the game state, so it has to
        // be there first. The empty default also clears what an earlier call left behind.
        gm->dialogArgument = argument;
        screen = NewScreen("Screen");
        screen->ShowMessage(kind, id);
        UiHarness::Step();
        return screen->openPopup.get();
    }
    // A missing object counts as not shown, and so does one whose parent is switched off, since
    // the check covers the whole hierarchy.
    static bool Shown(const std::string& path) {
        const GameObject* o = UiHarness::Find(path);
        return o && o->activeInHierarchy();
    }
    uitest::AskingScreen* screen = nullptr;
};

TEST_F(MessagePopupTest, EachKindAndSpecialIdLaysItselfOut) {
    enum Frame { Plain, Question, Picture };
    struct Case {
        int kind, id;
        Vector2 plate;
        bool errorPlate, ok, yesNo;
        Frame frame;
        int icon;  // element of kindIcons, or -1 for the picture
    };
    // Kind 3 brings Yes and No, the others OK, and kind 2 the error plate. Some ids override the
    // look: 55 and 111 get a picture and a smaller plate, and 195 takes icon 1 under kind 1 and
    // kind 3 alike, where ids 4 and 8 show icons 0 and 2.
    const Case cases[] = {
        {3, 8, {808, 258}, false, false, true, Question, 2},   {2, 44, {808, 188}, true, true, false, Plain, 1},
        {1, 4, {808, 188}, false, true, false, Plain, 0},      {1, 55, {740, 168}, false, true, false, Picture, -1},
        {3, 111, {740, 168}, false, false, true, Picture, -1}, {2, 196, {808, 188}, true, true, false, Plain, 1},
        {1, 195, {808, 188}, false, true, false, Plain, 1},    {3, 195, {808, 258}, false, false, true, Question, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " id " << c.id);
        MessagePopup* p = Open(c.kind, c.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->kind, c.kind);
        EXPECT_EQ(p->messageId, c.id);
        EXPECT_EQ(p->background->rectTransform()->sizeDelta(), c.plate);
        EXPECT_EQ(p->background->sprite(), c.errorPlate ? p->errorPlate : p->plainPlate);
        EXPECT_EQ(Shown("MessagePopup/Window/Plate/Ok"), c.ok);
        EXPECT_EQ(Shown("MessagePopup/Window/Plate/Yes"), c.yesNo);
        EXPECT_EQ(Shown("MessagePopup/Window/Plate/No"), c.yesNo);
        if (c.yesNo) {
            EXPECT_EQ(UiHarness::TextOf("MessagePopup/Window/Plate/Yes"), "Yes");
            EXPECT_EQ(UiHarness::TextOf("MessagePopup/Window/Plate/No"), "No");
        }
        const auto* text = p->messageText->rectTransform();
        // The text takes over size and position from one of three frame objects in the prefab, so
        // the test compares it with the frame and not with fixed numbers.
        const auto* frame = c.frame == Picture    ? p->pictureTextFrame
                            : c.frame == Question ? p->questionTextFrame
                                                  : p->textFrame;
        EXPECT_EQ(text->sizeDelta(), frame->sizeDelta());
        EXPECT_EQ(text->anchoredPosition(), frame->anchoredPosition());
        const auto* icon = p->iconImage->rectTransform();
        if (c.icon < 0) {
            // Of the two picture cases, id 55 shows pictureA and id 111 pictureC.
            EXPECT_EQ(p->iconImage->sprite(), c.id == 55 ? p->pictureA : p->pictureC);
            EXPECT_EQ(icon->sizeDelta(), p->pictureFrame->sizeDelta());
            EXPECT_EQ(icon->anchoredPosition(), p->pictureFrame->anchoredPosition());
        } else {
            EXPECT_EQ(p->iconImage->sprite(), p->kindIcons[static_cast<size_t>(c.icon)]);
            // The icon's size comes from iconFrame for questions too; only its position is taken
            // from questionIconFrame.
            EXPECT_EQ(icon->sizeDelta(), p->iconFrame->sizeDelta());
            EXPECT_EQ(icon->anchoredPosition(),
                      (c.kind == 3 ? p->questionIconFrame : p->iconFrame)->anchoredPosition());
        }
        // Open was called without an argument, so the expected text is composed with an empty one.
        EXPECT_EQ(UiHarness::TextOf("MessagePopup/Window/Plate/Message"),
                  MessagePopup::ComposeText(c.id, gm->messageTexts[static_cast<size_t>(c.id)], "",
                                            MessagePopup::DefaultPattern));
        // The step lets the closed window go. Without it the next case could find the old window
        // under the same name.
        screen->CloseDialog();
        UiHarness::Step();
        EXPECT_EQ(UiHarness::Find("MessagePopup"), nullptr);
    }
}

TEST_F(MessagePopupTest, TheArgumentGoesInByIdAndNeverAsAFormat) {
    const std::string t73 = gm->messageTexts[73];
    // With an empty text 73 the next check would no longer show that the argument is added after
    // the message.
    ASSERT_FALSE(t73.empty());
    Open(2, 73, "7000");
    EXPECT_EQ(UiHarness::TextOf("MessagePopup/Window/Plate/Message"), t73 + " 7000");
    screen->CloseDialog();
    UiHarness::Step();

    // Id -1 shows the argument alone, with the icon of its kind.
    MessagePopup* p = Open(2, -1, "The store could not be reached.");
    EXPECT_EQ(UiHarness::TextOf("MessagePopup/Window/Plate/Message"), "The store could not be reached.");
    // Kind 2 uses element 1, so an id without a text of its own still gets the normal icon.
    EXPECT_EQ(p->iconImage->sprite(), p->kindIcons[1]);

    struct Case {
        int id;
        std::string text, argument, shown;
    };
    // The id decides how the argument goes in: 14, 57 and 76 replace {0}, 15 adds it after a
    // space, and 8 ignores it. In the case of 163, {0:N0} is not exactly {0} and so is left alone.
    // Id -1 drops the text, which leaves nothing when the argument is empty too.
    const Case cases[] = {
        {14, "Continue? {0}", "Slot 2", "Continue? Slot 2"},
        // Placeholders that do not match stay as they stand; nothing throws.
        {57, "Paid {1} of {0} {", "40", "Paid {1} of 40 {"},
        {63, "No placeholder here.", "5", "No placeholder here."},
        {163, "{0:N0} or {x} or {}", "12", "{0:N0} or {x} or {}"},
        // The argument is copied verbatim, even when it looks like a format.
        {76, "Commit {0}?", "{0}{1}{99999999999}", "Commit {0}{1}{99999999999}?"},
        {15, "Refused:", "{1} {0}", "Refused: {1} {0}"},
        {8, "End the month? {0}", "x", "End the month? {0}"},
        {-1, "ignored", "", ""},
    };
    // ComposeText is called directly here, without a window, so the texts can be made up freely.
    for (const Case& c : cases)
        EXPECT_EQ(MessagePopup::ComposeText(c.id, c.text, c.argument, MessagePopup::DefaultPattern), c.shown) << c.id;
}

TEST_F(MessagePopupTest, LanguagesWithLongWordsGetTheLargerFont) {
    for (const auto& [language, size] : {std::pair{4, 26}, {1, 26}, {2, 24}, {0, 24}}) {
        // Set before Open, because the size is checked on the newly opened window and not on one
        // that is already showing.
        gm->language = language;
        MessagePopup* p = Open(1, 4);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->messageText->fontSize(), size) << "language " << language;
        EXPECT_EQ(UiHarness::TextOf("MessagePopup/Window/Plate/Ok"), "OK");
        screen->CloseDialog();
        UiHarness::Step();
    }
}

TEST_F(MessagePopupTest, ReturnAnswersYesOrOkEscapeNoOrOkAndTheWindowDimsAndHoldsWhatIsUnder) {
    struct Case {
        int kind, id;
        engine::KeyCode key;
        // The name of the answer the screen must receive, or null when closing the window must not
        // send one.
        const char* answer;
    };
    // Escape on a question is not always silent: id 8 just closes, while AskTryAgain sends
    // "extra". On a window with only OK, both keys close it without an answer.
    const Case cases[] = {
        {3, 8, engine::KeyCode::Return, "yes"},
        {3, 8, engine::KeyCode::Escape, nullptr},  // No, which only closes this question
        {3, MessageId::AskTryAgain, engine::KeyCode::Escape, "extra"},
        {1, 4, engine::KeyCode::Return, nullptr},
        {2, 44, engine::KeyCode::Escape, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " key " << static_cast<int>(c.key));
        ASSERT_NE(Open(c.kind, c.id), nullptr);
        // A click beside the plate, meant for the screen under the window, lands on the shade.
        GameObject* screenUnder = GameObject::CreateUI("Under");
        // It gets a canvas and a button of its own, so it could take the click if the window's
        // shade did not catch it first.
        screenUnder->AddComponent<engine::Canvas>();
        engine::Button* under = UiKit::Button(*screenUnder, "Button", "Under");
        int pressed = 0;
        under->onClick.AddListener(*under, [&pressed] { ++pressed; });
        UiHarness::ClickAt({10, 10});
        EXPECT_EQ(pressed, 0);
        EXPECT_NE(UiHarness::Find("MessagePopup/Shade"), nullptr);

        UiHarness::PressKey(c.key);
        UiHarness::Step();
        EXPECT_EQ(UiHarness::Find("MessagePopup"), nullptr);
        if (c.answer) {
            // Exactly one answer, so a key that was handled twice would fail here. The message id
            // comes with it.
            ASSERT_EQ(screen->answers.size(), 1u);
            EXPECT_EQ(screen->answers[0].first, c.answer);
            EXPECT_EQ(screen->answers[0].second, c.id);
        } else {
            EXPECT_TRUE(screen->answers.empty());
        }
        // The button's listener refers to the local counter, so the object goes before the counter
        // does.
        GameObject::Destroy(screenUnder);
        GameObject::Destroy(&screen->gameObject());
        UiHarness::Step();
    }
}

// Stands in for the tutorial and counts how often it is asked to show a step. The request arrives
// by message name, so the table must list "ShowStep" for the count to move.
class FakeTutorial : public engine::Behaviour {
public:
    int shown = 0;
    void ShowStep() { ++shown; }
    const engine::MessageTable& Messages() const override {
        static const engine::MessageTable table =
            engine::MessageTable::For<FakeTutorial>().On("ShowStep", &FakeTutorial::ShowStep);
        return table;
    }
};

TEST_F(MessagePopupTest, ClosingMessage56AtStep21OrAnyMessageAtStep14AdvancesTheTutorial) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<FakeTutorial>();
    GlobalRegistry::tutorial = tutorial->handle<engine::Behaviour>();
    gm->tutorialActive = true;
    struct Case {
        // Serves as the expected number of ShowStep calls and as the expected increase of the
        // step: 0 or 1.
        int step, id, advanced;
    };
    // At step 21 message 56 counts and 55 does not; at step 14 an ordinary message is enough; at
    // step 20 even 56 changes nothing.
    for (const Case c : {Case{21, 56, 1}, Case{21, 55, 0}, Case{14, 4, 1}, Case{20, 56, 0}}) {
        // One tutorial object serves the four cases, so its count starts again for each.
        tutorial->shown = 0;
        gm->tutorialStep = c.step;
        Open(1, c.id);
        ASSERT_TRUE(UiHarness::Click("MessagePopup/Window/Plate/Ok"));
        UiHarness::Step();
        EXPECT_EQ(UiHarness::Find("MessagePopup"), nullptr);
        EXPECT_EQ(tutorial->shown, c.advanced) << "step " << c.step << " id " << c.id;
        EXPECT_EQ(gm->tutorialStep, c.step + c.advanced);
    }
    // Step and message are those of the first case, which did advance, so the flag alone must hold
    // the tutorial back.
    gm->tutorialActive = false;
    gm->tutorialStep = 21;
    Open(1, 56);
    UiHarness::Click("MessagePopup/Window/Plate/Ok");
    EXPECT_EQ(tutorial->shown, 0);
}

}  // namespace
